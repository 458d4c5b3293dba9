/*
 * Keeps a list of pending waits, each with an answer test, a deadline and an end callback, and
 * runs the callback once the test passes or the deadline is reached. The static functions forward
 * to one process-wide Waits object. Ended waits are found on two paths, a check on the caller's
 * thread and the loop of a background thread. Both take them off the list under one mutex and run
 * the callbacks after releasing it, so no wait ends twice.
 */
#include "platform/sdk/appsflyer/Internal/TimedWait.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace AppsFlyerSdk::Internal {
namespace {

struct Pending {
    std::chrono::steady_clock::time_point Deadline;
    std::function<bool()> Answered;
    std::function<void(bool)> OnEnd;
};

class Waits {
public:
    ~Waits() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        // There is no thread to join if nothing was ever started. A running one finishes its
        // current callbacks, sees _stop and leaves; waits still pending are dropped without their
        // OnEnd.
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    void Start(std::chrono::milliseconds timeout, std::function<bool()> answered, std::function<void(bool)> onEnd) {
        {
            std::lock_guard lock(_mutex);
            // A wait of 500 ms started at 10.0 s gets the deadline 10.5 s, on whichever clock is
            // set at this moment.
            _pending.push_back({NowLocked() + timeout, std::move(answered), std::move(onEnd)});
            if (!_thread.joinable()) {
                // Created under the lock, so two first starts cannot both create it. Run blocks on
                // the same mutex until this block ends.
                _thread = std::thread([this] { Run(); });
            }
        }
        _wake.notify_all();
        Check();
    }

    void Check() {
        std::vector<std::pair<std::function<void(bool)>, bool>> ended;
        {
            std::lock_guard lock(_mutex);
            ended = TakeEndedLocked();
        }
        for (auto& [onEnd, timedOut] : ended) {
            onEnd(timedOut);
        }
        _wake.notify_all();
        // The waits' thread may have taken an ended wait first: a check returns only once its
        // end has run, so what the end posts is on its way when the caller looks.
        std::unique_lock lock(_mutex);
        // An OnEnd running on the waits' thread may call Start or Wake. Waiting here would then
        // deadlock, since only that thread sets _ending back to 0.
        if (std::this_thread::get_id() != _threadId) {
            _idle.wait(lock, [this] { return _ending == 0; });
        }
    }

    void SetClock(TimedWait::Clock clock) {
        {
            std::lock_guard lock(_mutex);
            _clock = std::move(clock);
        }
        _wake.notify_all();
    }

    std::size_t Count() {
        std::lock_guard lock(_mutex);
        return _pending.size();
    }

private:
    std::chrono::steady_clock::time_point NowLocked() const {
        return _clock ? _clock() : std::chrono::steady_clock::now();
    }

    std::vector<std::pair<std::function<void(bool)>, bool>> TakeEndedLocked() {
        std::vector<std::pair<std::function<void(bool)>, bool>> ended;
        const auto now = NowLocked();
        for (auto it = _pending.begin(); it != _pending.end();) {
            // The answer is asked before the deadline, so a wait both answered and overdue ends
            // with timedOut false. An empty Answered makes a plain timer.
            if (it->Answered && it->Answered()) {
                ended.emplace_back(std::move(it->OnEnd), false);
            } else if (now >= it->Deadline) {
                ended.emplace_back(std::move(it->OnEnd), true);
            } else {
                ++it;
                continue;
            }
            it = _pending.erase(it);
        }
        return ended;
    }

    void Run() {
        std::unique_lock lock(_mutex);
        _threadId = std::this_thread::get_id();
        while (!_stop) {
            auto ended = TakeEndedLocked();
            if (!ended.empty()) {
                // Set before unlocking, so a Check that gets the lock while these callbacks run
                // knows it has to wait for them.
                _ending = ended.size();
                lock.unlock();
                for (auto& [onEnd, timedOut] : ended) {
                    onEnd(timedOut);
                }
                lock.lock();
                _ending = 0;
                _idle.notify_all();
                continue;
            }
            // A set clock may stand still or jump, so real time says nothing about its deadlines.
            // The empty test also protects front() below.
            if (_pending.empty() || _clock) {
                _wake.wait(lock); // a start, a check or the end wakes it
                continue;
            }
            auto earliest = _pending.front().Deadline;
            for (const auto& pending : _pending) {
                earliest = std::min(earliest, pending.Deadline);
            }
            _wake.wait_until(lock, earliest);
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::size_t _ending = 0; ///< ends the waits' thread is running now
    std::thread::id _threadId;
    std::vector<Pending> _pending;
    TimedWait::Clock _clock;
    bool _stop = false;
    std::thread _thread;
};

Waits& Instance() {
    static Waits waits;
    return waits;
}

} // namespace

void TimedWait::Start(std::chrono::milliseconds timeout, std::function<bool()> answered,
                      std::function<void(bool timedOut)> onEnd) {
    Instance().Start(timeout, std::move(answered), std::move(onEnd));
}

void TimedWait::Wake() { Instance().Check(); }

void TimedWait::SetClock(Clock clock) { Instance().SetClock(std::move(clock)); }

std::size_t TimedWait::GetPendingCount() { return Instance().Count(); }

} // namespace AppsFlyerSdk::Internal
