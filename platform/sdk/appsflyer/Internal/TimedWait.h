#pragma once
// Waits of the attribution stand-in on the outside world (the tracking-permission answer):
// each ends once, when its answer is there or its time-out has passed on the monotonic
// clock, whichever a check finds first. A thread of its own sleeps until the earliest
// time-out; Wake checks at once on the caller's thread (an answer came, a test moved its
// clock). With a clock set for tests the thread never sleeps on a deadline: the test moves
// its clock and calls Wake, which returns once every end it or the thread found has run.
// Thread-safe.
#include <chrono>
#include <functional>

namespace AppsFlyerSdk::Internal {

class TimedWait {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    /// `onEnd(timedOut)` runs once, on the thread whose check found the end; `answered` is
    /// asked under the waits' lock and must only read.
    static void Start(std::chrono::milliseconds timeout, std::function<bool()> answered,
                      std::function<void(bool timedOut)> onEnd);
    /// Checks every wait now.
    static void Wake();
    /// The clock of later checks and starts; empty: std::chrono::steady_clock.
    static void SetClock(Clock clock);
    /// Waits not ended yet.
    static std::size_t GetPendingCount();
};

} // namespace AppsFlyerSdk::Internal
