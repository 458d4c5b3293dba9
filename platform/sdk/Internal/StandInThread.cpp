/*
 * Runs posted jobs one at a time on a single thread. Post queues a job together with its pending
 * token, and Run takes it out and calls it without the lock. The queue, _busy and _stop are shared
 * under _mutex.
 */
#include "platform/sdk/Internal/StandInThread.h"

#include "platform/engine/Log.h"
#include "platform/engine/OutsideWork.h"

#include <exception>
#include <memory>
#include <utility>

namespace Sdk::Internal {

StandInThread::StandInThread(std::string name, std::string logCategory, std::function<void()> onStopping)
    : _name(std::move(name)), _logCategory(std::move(logCategory)), _onStopping(std::move(onStopping)),
      _thread([this] { Run(); }) {
    _id.store(_thread.get_id());
}

StandInThread::~StandInThread() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    if (_onStopping) {
        // Called without the lock, since a hook that calls Post would otherwise block on the mutex
        // for good.
        _onStopping();
    }
    _wake.notify_all();
    _thread.join();
}

void StandInThread::Post(std::function<void()> job) {
    if (!job) {
        return;
    }
    // Pending from now until the job has run (and with it whatever it queued for the main thread).
    auto pending = std::make_shared<Engine::OutsideWork::Token>(Engine::OutsideWork::Begin());
    {
        std::lock_guard lock(_mutex);
        // std::function needs a copyable callable, so the token is held by a shared pointer and
        // copies of the closure share it.
        _jobs.push_back([job = std::move(job), pending] {
            Engine::OutsideWork::WaitForTurn();
            job();
            pending->Release();
        });
    }
    _wake.notify_all();
}

bool StandInThread::WaitIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough: the job being run has already left it, and only _busy shows
    // it.
    return _idle.wait_for(lock, timeout, [this] { return _jobs.empty() && !_busy; });
}

void StandInThread::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || !_jobs.empty(); });
        if (_jobs.empty()) {
            return; // stopping and nothing left
        }
        auto job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        // Unlocked while the job runs, so the job can post further jobs and other threads are not
        // held up.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& error) {
            Engine::WriteLog(Engine::LogType::Error, _name + " job failed: " + error.what(), _logCategory);
        } catch (...) {
            Engine::WriteLog(Engine::LogType::Error, _name + " job failed", _logCategory);
        }
        lock.lock();
        _busy = false;
        if (_jobs.empty()) {
            _idle.notify_all();
        }
    }
}

} // namespace Sdk::Internal
