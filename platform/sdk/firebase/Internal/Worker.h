#pragma once
// The stand-in SDK's worker thread: jobs run one after another, in the order posted, as
// the real SDK runs its calls on a thread of its own. Started on the first post; stopped
// and joined at exit, after asking running jobs to give up (IsStopping). Thread-safe.
#include <chrono>
#include <functional>

namespace Firebase::Internal {

class Worker {
public:
    static void Post(std::function<void()> job);
    /// Blocks until no job is queued or running, or `timeout` passed; true when idle.
    /// For tests: a short, bounded wait for work the stand-in does off the main thread.
    static bool WaitIdle(std::chrono::milliseconds timeout);
    /// True once the process is shutting the worker down; long jobs check it.
    static bool IsStopping();
};

} // namespace Firebase::Internal
