#pragma once
// The null device: no window, no audio, a stepped clock and input scripted by the test.
// Events queued here are delivered at the start of the next frame. It counts the frames
// it was asked to draw, so tests can see the draw phase run.
#include "platform/engine/Device.h"

#include <string>
#include <vector>

namespace Engine {

class NullDevice final : public IDevice {
public:
    explicit NullDevice(const DeviceDef& def = {});

    std::string_view GetName() const override { return "null"; }
    void PollEvents(std::vector<DeviceEvent>& out) override;
    void Draw() override { ++_drawCount; }
    void SetTextInputActive(bool active) override { _textInputActive = active; }

    void QueueEvent(const DeviceEvent& event) { _queued.push_back(event); }
    void QueuePointer(PointerPhase phase, Vector2 position, int pointerId = 0);
    void QueueKeyDown(Key key);
    void QueueKeyUp(Key key);
    /// Characters typed (UTF-8), as a keyboard's text input delivers them.
    void QueueText(std::string text);
    void QueueFocus(bool hasFocus);
    void QueuePause(bool paused);
    void QueueQuit();

    int GetDrawCount() const { return _drawCount; }
    /// What the engine last asked: whether typed characters are wanted.
    bool IsTextInputActive() const { return _textInputActive; }
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }

private:
    std::vector<DeviceEvent> _queued;
    int _drawCount = 0;
    bool _textInputActive = false;
    int _width;
    int _height;
};

} // namespace Engine
