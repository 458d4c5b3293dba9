/*
 * Counts down in unscaled time with a coroutine that wakes once per frame and calls the callback
 * when the duration has passed. AdTimer is a thin handle: its data sits in a shared State, which
 * the coroutine and any posted work also own, so they can finish after the handle is gone. Start,
 * Stop, Pause and destruction act directly on the main thread and are posted there from other
 * threads. A negative Remaining marks the timer as idle, and the state queries rely on it.
 */
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"

#include "Plinth/DebugPalette.h"
#include "Plinth/StringFormat.h"
#include "Plinth/UiUtility.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

#include <cmath>
#include <utility>

namespace Plinth::Modules::Advertisement::Common {

// With no default case a compiler can warn about an unhandled enumerator; the final return covers
// values outside the enumeration.
const char* ToString(TimerState state) {
    switch (state) {
    case TimerState::Idle:
        return "Idle";
    case TimerState::Paused:
        return "Paused";
    case TimerState::Running:
        return "Running";
    }
    return "Idle";
}

// Everything the routine touches. Main thread only.
struct AdTimer::State {
    std::string Name;
    float Duration = 0.0f;
    float Remaining = -1.0f;
    float Elapsed = 0.0f;
    bool Paused = false;
    bool InCallback = false; ///< the time-out callback is running now
    bool Destroyed = false;
    std::function<void()> Callback;
    MainThreadRoutine Routine;
    double StartTime = 0.0; ///< unscaled seconds from which elapsed time counts

    void Start(const std::shared_ptr<State>& self) {
        // A Start posted from another thread may arrive after the timer was destroyed.
        if (Destroyed) {
            return;
        }
        // Cleared here as well because Stop returns early, leaving the flag untouched, when there
        // is no routine.
        Paused = false;
        Stop();
        Remaining = Duration;
        Elapsed = 0.0f;
        // The fields are set before the launch because the routine's first step may already change
        // them. InCallback is passed by value: it tells whether this very Start came from the
        // callback, and the flag itself is cleared once the callback returns.
        Routine = ThreadManager::RunOnMainThread(Run(self, InCallback));
    }

    bool Stop() {
        if (Routine.IsNull()) {
            return false;
        }
        ThreadManager::StopRunningOnMainThread(Routine);
        Routine = {};
        Paused = false;
        Remaining = -1.0f;
        Elapsed = 0.0f;
        return true;
    }

    void TimeOut() {
        // Back to idle before the callback runs, so that a callback that starts the timer again
        // does not have its new values overwritten.
        Paused = false;
        Remaining = -1.0f;
        Elapsed = 0.0f;
        // A copy: the callback may destroy the timer, which drops the stored one.
        auto callback = Callback;
        if (callback) {
            // The destructor clears the flag even when the callback throws. The State outlives a
            // callback that destroys the timer because Run still holds it.
            struct Reset {
                bool& Flag;
                ~Reset() { Flag = false; }
            } reset{InCallback};
            InCallback = true;
            callback();
        }
    }

    static Engine::Routine Run(std::shared_ptr<State> self, bool fromOwnCallback) {
        // Restarted from its own time-out with nothing to count: wait a frame, else a
        // callback that restarts a duration-0 timer would recurse inside Start.
        if (fromOwnCallback && self->Duration <= 0.0f) {
            co_await Engine::NextFrame();
        }
        // Taken after the optional wait, so the skipped frame does not count.
        self->StartTime = Engine::Time::GetUnscaledTime();
        self->Elapsed = 0.0f;
        while (true) {
            // Tested before measuring: a duration of 0 ends on the first pass, and otherwise a
            // time measured in one frame is judged in the next.
            if (self->Elapsed >= self->Duration) {
                self->TimeOut();
                co_return;
            }
            if (!self->Paused) {
                // Subtracted in double and only then narrowed, so precision does not suffer when
                // the app has been running for long.
                self->Elapsed = static_cast<float>(Engine::Time::GetUnscaledTime() - self->StartTime);
                self->Remaining = self->Duration - self->Elapsed;
            }
            co_await Engine::NextFrame();
        }
    }
};

AdTimer::AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name)
    : _state(std::make_shared<State>()) {
    _state->Name = std::move(name);
    _state->Duration = durationInSeconds;
    _state->Callback = std::move(timeoutCallback);
}

AdTimer::~AdTimer() { DestroyTimer(); }

const std::string& AdTimer::GetName() const { return _state->Name; }
float AdTimer::GetDurationInSeconds() const { return _state->Duration; }
float AdTimer::GetRemainingTimeInSeconds() const { return _state->Remaining; }
float AdTimer::GetElapsedTimeInSeconds() const { return _state->Elapsed; }
bool AdTimer::IsPaused() const { return _state->Paused; }
bool AdTimer::IsIdle() const { return _state->Remaining < 0.0f; }
bool AdTimer::IsRunning() const { return !IsPaused() && !IsIdle(); }

TimerState AdTimer::GetState() const {
    // Idle is tested first and so wins over the paused flag.
    if (IsIdle()) {
        return TimerState::Idle;
    }
    return IsPaused() ? TimerState::Paused : TimerState::Running;
}

void AdTimer::Start() {
    if (!ThreadManager::IsMainThread()) {
        ThreadManager::RunOnMainThread([state = _state] { state->Start(state); });
        return;
    }
    _state->Start(_state);
}

bool AdTimer::Stop() {
    if (!ThreadManager::IsMainThread()) {
        // The result is not known yet on another thread, so false here does not mean that the
        // timer was not running.
        ThreadManager::RunOnMainThread([state = _state] { state->Stop(); });
        return false;
    }
    return _state->Stop();
}

bool AdTimer::Pause() {
    if (!ThreadManager::IsMainThread()) {
        ThreadManager::RunOnMainThread([state = _state] {
            // The conditions are tested when the posted work runs, since the timer may have
            // changed in the meantime.
            if (!state->Paused && state->Remaining >= 0.0f) {
                state->Paused = true;
            }
        });
        return false;
    }
    if (_state->Paused || IsIdle()) {
        return false;
    }
    _state->Paused = true;
    return true;
}

void AdTimer::Resume() {
    if (ThreadManager::IsMainThread() && !_state->Paused) {
        return;
    }
    ThreadManager::RunOnMainThread([state = _state] {
        if (!state->Paused) {
            return;
        }
        state->Paused = false;
        // Moves the start forward by the length of the pause: paused with 2 s elapsed and resumed
        // at time 130, it becomes 128 and counting goes on from 2 s.
        state->StartTime = Engine::Time::GetUnscaledTime() - state->Elapsed;
    });
}

void AdTimer::DestroyTimer() {
    auto destroy = [state = _state] {
        // Never reset, so a Start still waiting in the queue, or one made later, does nothing.
        state->Destroyed = true;
        ThreadManager::StopRunningOnMainThread(state->Routine);
        state->Callback = nullptr;
    };
    if (!ThreadManager::IsMainThread()) {
        ThreadManager::RunOnMainThread(std::move(destroy));
        return;
    }
    destroy();
}

std::string AdTimer::ToString() const {
    const TimerState state = GetState();
    if (state == TimerState::Idle) {
        // Qualified because the member ToString hides the free function of the same name. Idle
        // returns here, before the -1 in Remaining could be shown as seconds.
        return UiUtility::ColoredText(Format("{0} is {1}", _state->Name, Common::ToString(state)), DebugPalette::White);
    }
    // Rounds to the nearest second, halves upward: 2.4 shows as 2s and 2.5 as 3s.
    const long seconds = std::lround(_state->Remaining);
    return UiUtility::ColoredText(Format("{0} is {1}: {2}s", _state->Name, Common::ToString(state), seconds),
                                  state == TimerState::Paused ? DebugPalette::Yellow : DebugPalette::Green);
}

} // namespace Plinth::Modules::Advertisement::Common
