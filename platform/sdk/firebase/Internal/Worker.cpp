#include "platform/sdk/firebase/Internal/Worker.h"

#include "platform/engine/Log.h"
#include "platform/engine/OutsideWork.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace Firebase::Internal {
namespace {

std::atomic<bool> g_stopping{false};

class WorkerThread {
public:
    WorkerThread() : _thread([this] { Run(); }) {}
    ~WorkerThread() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        g_stopping.store(true);
        _wake.notify_all();
        _thread.join();
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _wake.notify_all();
    }

    bool WaitIdle(std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        return _idle.wait_for(lock, timeout, [this] { return _jobs.empty() && !_busy; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
            if (_jobs.empty()) {
                return; // stopping and nothing left
            }
            auto job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            lock.unlock();
            try {
                job();
            } catch (const std::exception& error) {
                Engine::WriteLog(Engine::LogType::Error, std::string("Firebase worker job failed: ") + error.what(),
                                 "firebase");
            } catch (...) {
                Engine::WriteLog(Engine::LogType::Error, "Firebase worker job failed", "firebase");
            }
            lock.lock();
            _busy = false;
            if (_jobs.empty()) {
                _idle.notify_all();
            }
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<std::function<void()>> _jobs;
    bool _busy = false;
    bool _stop = false;
    std::thread _thread; // last: starts after the fields it uses exist
};

WorkerThread& Thread() {
    // Made on first use, so it is destroyed (and joined) before the statics it relies on.
    static WorkerThread thread;
    return thread;
}

} // namespace

void Worker::Post(std::function<void()> job) {
    if (!job) {
        return;
    }
    // The game waits for this answer: it is pending from now until the job has run (and
    // with it the continuations that queue the answer for the main thread).
    auto pending = std::make_shared<Engine::OutsideWork::Token>(Engine::OutsideWork::Begin());
    Thread().Post([job = std::move(job), pending] {
        Engine::OutsideWork::WaitForTurn();
        job();
        pending->Release();
    });
}

bool Worker::WaitIdle(std::chrono::milliseconds timeout) { return Thread().WaitIdle(timeout); }

bool Worker::IsStopping() { return g_stopping.load(); }

} // namespace Firebase::Internal
