#pragma once
// The device under the engine: what the frame loop asks of a window, input source and
// renderer. Every call has a harmless default and each ability a capability query, so a
// backend writes only what it really has. Called on the main thread by the frame loop.
#include "platform/engine/Input.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How a device starts; read by the device's create function and not kept.
struct DeviceDef {
    int Width = 720;              ///< window or surface size in pixels
    int Height = 1280;
    std::string Title = "Block Puzzle";
    bool Offscreen = false;       ///< draw to an offscreen surface instead of a window
};

enum class DeviceEventType : std::uint8_t { Pointer, KeyDown, KeyUp, Focus, Pause, Quit, LowMemory };

/// One thing the device saw since the last poll.
struct DeviceEvent {
    DeviceEventType Type = DeviceEventType::Quit;
    PointerEvent Pointer;  ///< for Pointer
    Key KeyCode = Key::None; ///< for KeyDown and KeyUp
    bool Flag = false;     ///< for Focus (has focus) and Pause (paused)
};

class IDevice {
public:
    virtual ~IDevice() = default;

    /// The name of its row in the device table, e.g. "null".
    virtual std::string_view GetName() const = 0;

    virtual bool HasWindow() const { return false; }
    virtual bool HasAudio() const { return false; }
    /// True when frames should be paced by the wall clock (a window a person looks at).
    virtual bool HasRealClock() const { return false; }

    /// Appends what happened since the last call. Called once per frame, first.
    virtual void PollEvents(std::vector<DeviceEvent>& /*out*/) {}
    /// Draws the frame; last in the frame.
    virtual void Draw() {}
};

} // namespace Engine
