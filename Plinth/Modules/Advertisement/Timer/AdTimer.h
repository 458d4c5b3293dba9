#pragma once
// The one-shot countdown behind every wait of the ad units: the banner refresh, the retry
// after a failed load, the time-out of an on-demand load. It counts the engine's unscaled
// game time (a slowed or paused time scale does not touch it), steps once per frame as a
// routine on the main thread, can be paused so that paused time does not count, and calls
// its time-out callback once, one frame after the duration has passed.
//
// The fields are reset before the callback runs, so the callback may start or stop its
// own timer. A duration-0 timer restarted from its own callback times out on the next
// frame instead of at once, so such a callback cannot recurse without end.
//
// Threads: the timer lives on the main thread. Start, Stop, Pause, Resume and DestroyTimer
// called on another thread are handed to the main thread (ThreadManager) and take effect
// at its next drain; Stop and Pause then report false, as nothing has changed yet.
#include "Plinth/ThreadManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement::Common {

enum class TimerState : std::uint8_t { Idle = 0, Paused = 1, Running = 2 };

const char* ToString(TimerState state);

class AdTimer {
public:
    /// Leaves the timer idle. A duration of 0 (or less) times out on the first step.
    AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name);
    /// Ends the routine, as DestroyTimer.
    ~AdTimer();
    AdTimer(const AdTimer&) = delete;
    AdTimer& operator=(const AdTimer&) = delete;

    const std::string& GetName() const;
    float GetDurationInSeconds() const;
    /// -1 while idle; otherwise the duration minus the counted time of the last step.
    float GetRemainingTimeInSeconds() const;
    /// Counted seconds, paused time excluded; 0 while idle.
    float GetElapsedTimeInSeconds() const;
    bool IsPaused() const;
    bool IsIdle() const;
    bool IsRunning() const;
    TimerState GetState() const;

    /// Restarts from zero, whatever the state; the first step runs inside this call on the
    /// main thread.
    void Start();
    /// Ends the run without calling the callback; false when no run was ever started.
    bool Stop();
    /// False when already paused or idle.
    bool Pause();
    /// Counts on from where the pause began; nothing unless paused.
    void Resume();
    /// Ends the routine for good and drops the callback; used when the owner goes.
    void DestroyTimer();

    /// One coloured status line for the timer overlay.
    std::string ToString() const;

private:
    struct State;
    std::shared_ptr<State> _state; ///< shared with the routine, so a step never outlives it
};

} // namespace Plinth::Modules::Advertisement::Common
