#pragma once
// An engine context for one test: its own temporary data folder, the null device and
// in-memory preferences unless the test changes the definition. Steps whole frames.
// Real time (the clock of waits on the outside world) is the system's steady clock, or a
// hand clock that follows the stepped frames or moves only when the test says.
#include "platform/engine/Application.h"
#include "platform/engine/EngineContext.h"
#include "platform/engine/NullDevice.h"
#include "support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace BpTest {

enum class RealTime : std::uint8_t {
    System,       ///< the steady clock, as in the game
    FollowsSteps, ///< a hand clock moved by each stepped frame's unscaled delta, as in a paced run
    Manual,       ///< a hand clock moved only by AdvanceRealTime: frames stepped fast, the world slow
};

class EngineTestContext {
public:
    /// `configure` may change the definition before the context is built.
    explicit EngineTestContext(const std::function<void(Engine::EngineContextDef&)>& configure = {},
                               RealTime realTime = RealTime::System)
        : _folder("bp-engine"), _realTime(realTime) {
        Engine::EngineContextDef def;
        def.DataFolder = _folder.Path();
        def.DeviceName = "null";
        def.Prefs = Engine::PrefsStorage::Memory;
        if (realTime != RealTime::System) {
            def.RealClock = [clock = _handClock] {
                return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(clock->load()));
            };
        }
        if (configure) {
            configure(def);
        }
        _context = std::make_unique<Engine::EngineContext>(std::move(def));
    }

    /// Moves the hand clock on (not the system clock).
    void AdvanceRealTime(std::chrono::nanoseconds by) { _handClock->fetch_add(by.count()); }

    Engine::EngineContext& Context() { return *_context; }
    /// The null device; only when the test did not pick another one.
    Engine::NullDevice& Device() { return static_cast<Engine::NullDevice&>(_context->GetDevice()); }
    const TempFolder& Folder() const { return _folder; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const int fps = Engine::Application::GetTargetFrameRate();
            Follow(1.0 / (fps > 0 ? fps : 60));
            _context->StepFrame();
        }
    }
    void StepSeconds(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Follow(delta > 0.0f ? delta : 0.0);
            _context->StepFrame(delta);
        }
    }
    /// Ends the context now (the folder stays until this object goes).
    void End() { _context.reset(); }

private:
    void Follow(double seconds) {
        if (_realTime == RealTime::FollowsSteps) {
            AdvanceRealTime(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds)));
        }
    }

    TempFolder _folder;                            // declared first: outlives the context
    RealTime _realTime;
    std::shared_ptr<std::atomic<std::int64_t>> _handClock = std::make_shared<std::atomic<std::int64_t>>(0);
    std::unique_ptr<Engine::EngineContext> _context;
};

} // namespace BpTest
