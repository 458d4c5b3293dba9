#pragma once
// The stand-in's Android UI thread: the Java side reports a dialog's button press from
// here, off the game's main thread, as the real alert reports from Android's UI thread.
// Jobs run one after another in the order posted. Each posted job counts as an answer the
// game waits for (OutsideWork) until it has run, so a frames run sees it on the same
// frame every time. Started on the first post; stopped and joined at exit. Thread-safe.
#include <chrono>
#include <functional>
#include <thread>

namespace Android::Internal {

class UiThread {
public:
    static void Post(std::function<void()> job);
    /// Blocks until no job is queued or running, or `timeout` passed (monotonic clock);
    /// true when idle. For tests and tools.
    static bool WaitIdle(std::chrono::milliseconds timeout);
    /// The thread's id once it has started; a default id before.
    static std::thread::id GetId();
};

} // namespace Android::Internal
