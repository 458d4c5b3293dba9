#pragma once
// The thread an SDK stand-in answers on, as the real SDK answers on a thread of its own:
// jobs run one after another in the order posted. Each posted job counts as an answer the
// game waits for (OutsideWork) until it has run, and waits for its turn first, so a frames
// run sees the answer on the same frame every time. A job that throws is logged under the
// stand-in's category and the thread goes on. Started when made; a destroyed thread runs
// what is queued, then joins. Thread-safe.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Sdk::Internal {

class StandInThread {
public:
    /// `name` and `logCategory` word the log line of a failed job ("<name> job failed").
    /// `onStopping` (may be empty) runs first thing in the destructor, before the queued
    /// jobs finish, so they can tell the process is ending.
    StandInThread(std::string name, std::string logCategory, std::function<void()> onStopping = {});
    ~StandInThread();
    StandInThread(const StandInThread&) = delete;
    StandInThread& operator=(const StandInThread&) = delete;

    void Post(std::function<void()> job);
    /// Blocks until no job is queued or running, or `timeout` passed (monotonic clock);
    /// true when idle.
    bool WaitIdle(std::chrono::milliseconds timeout);
    /// The thread's id.
    std::thread::id GetId() const { return _id.load(); }

private:
    void Run();

    const std::string _name;
    const std::string _logCategory;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::function<void()> _onStopping;
    std::atomic<std::thread::id> _id{};
    std::thread _thread; // last: starts after the fields it uses exist
};

} // namespace Sdk::Internal
