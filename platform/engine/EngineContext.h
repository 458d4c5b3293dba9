#pragma once
// The engine context: the scene, its objects, the clock, routines, delayed calls, scenes,
// input and the device, for one run. Constructing it makes it current (one at a time) and
// sets up the services (Application, the log file, PlayerPrefs, Resources); destroying it
// destroys every object (OnDisable/OnDestroy children-first; every handle goes stale),
// drops routines and delayed calls, and restores nothing global. Tests build one per test
// with a temporary data folder and step frames by hand. Main thread only.
//
// One frame (StepFrame), in this order:
//   1. clock: frame count + 1, delta and time advance (game time by the time scale); the
//      real clock is sampled
//   2. input: device events; pointer/key state; focus, pause, quit and low memory are
//      reported to Application (components get OnApplicationFocus/Pause at once); a
//      back-key press while a modal dialog is open goes to that dialog and is taken out
//      of the frame's input (ModalDialogs.h)
//   3. Start for components that became enabled and active since the last frame, then
//      pointer presses, drags and releases to the objects under the pointers
//   4. Update
//   5. delayed calls that are due
//   6. routines whose wait is over
//   7. LateUpdate
//   8. the tween hook, then particles
//   9. routines waiting for EndOfFrame
//  10. destroy flush: OnDisable/OnDestroy of everything Destroy() marked, then freed
//  11. the pending scene load (destroy what is not kept, build, OnSceneLoaded), then flush;
//      then Start for the new scene's components (so its first draw shows them started)
//  12. draw through the device: the main camera's view of every renderer, back to front
// Deletion comes after everything that may still hold a raw pointer from this frame.
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Engine {

class EngineState;

enum class PrefsStorage : std::uint8_t {
    Sqlite, ///< "prefs.sqlite" in the data folder
    Memory, ///< in memory only (tests)
};

/// How a context starts; read by the constructor and not kept.
struct EngineContextDef {
    std::filesystem::path DataFolder; ///< required; created when missing
    /// Device row by name ("" picks the first row that starts, never "null"; tests ask for "null").
    std::string DeviceName;
    /// A ready device, used instead of DeviceName when set.
    std::unique_ptr<IDevice> Device;
    DeviceDef DeviceSettings;
    int TargetFrameRate = 60;         ///< frames per second of StepFrame() and RunUntilQuit()
    std::optional<RuntimePlatform> Platform; ///< default: Application's (Android)
    PrefsStorage Prefs = PrefsStorage::Sqlite;
    /// The other application settings; DataFolder, TargetFrameRate and Platform above win.
    ApplicationDef Application;
    /// The monotonic clock of real-time waits (time-outs on the outside world); empty:
    /// std::chrono::steady_clock. Tests give a hand-stepped one.
    std::function<std::chrono::steady_clock::time_point()> RealClock;
    /// RunFrames waits, before each frame, for the outside world's pending answers
    /// (OutsideWork), so that N frames show the same thing however loaded the machine is.
    bool FramesWaitForOutsideWork = false;
};

/// Thrown by the constructor when a context cannot start (another one is current, no data
/// folder, no device). The message says what to change.
class EngineContextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EngineContext {
public:
    explicit EngineContext(EngineContextDef def);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// The current context, or null. Main thread only.
    static EngineContext* GetCurrent();
    /// The thread that runs the current context's frames; a default id when no context is
    /// current. Any thread may call it.
    static std::thread::id GetMainThreadId();

    /// One frame of 1 / target frame rate seconds (Application's target frame rate).
    void StepFrame();
    /// One frame of `deltaSeconds` (unscaled). Refused (logged) when called from inside a
    /// frame; a negative or non-finite delta counts as 0.
    void StepFrame(float deltaSeconds);
    /// `count` frames back to back; with FramesWaitForOutsideWork, each waits first for the
    /// outside world's pending answers (on the real clock, bounded).
    void RunFrames(int count);
    /// Frames until Application::Quit() or the device reports quit, paced by the wall clock
    /// when the device has one; then Application::NotifyQuitting().
    void RunUntilQuit();
    /// Frames as RunUntilQuit runs them until `done` (asked before each frame and after it)
    /// is true. Until a frame draws something (at most for the first second), frames
    /// follow each other a millisecond apart instead of at the frame rate.
    void RunUntil(const std::function<bool()>& done);

    /// The tween library's per-frame step, called after LateUpdate with the scaled and the
    /// unscaled delta. Empty: none.
    void SetTweenHook(std::function<void(float deltaTime, float unscaledDeltaTime)> hook);

    IDevice& GetDevice();
    const std::filesystem::path& GetDataFolder() const;
    /// True while StepFrame runs.
    bool IsInFrame() const;

    /// Objects alive (not yet freed) now, for tests and leak checks.
    std::size_t GetObjectCount() const;

    /// The internal state, for the engine's own sources.
    EngineState& GetState() { return *_state; }

private:
    std::unique_ptr<EngineState> _state;
};

} // namespace Engine
