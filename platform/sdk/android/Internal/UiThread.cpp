#include "platform/sdk/android/Internal/UiThread.h"

#include "platform/engine/Log.h"
#include "platform/engine/OutsideWork.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>

namespace Android::Internal {
namespace {

std::atomic<std::thread::id> g_threadId{};

class Loop {
public:
    Loop() : _thread([this] { Run(); }) {}
    ~Loop() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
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
        g_threadId.store(std::this_thread::get_id());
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
                Engine::WriteLog(Engine::LogType::Error, std::string("Android UI thread job failed: ") + error.what(),
                                 "android");
            } catch (...) {
                Engine::WriteLog(Engine::LogType::Error, "Android UI thread job failed", "android");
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

Loop& TheLoop() {
    // Made on first use, so it is destroyed (and joined) before the statics it relies on.
    static Loop loop;
    return loop;
}

} // namespace

void UiThread::Post(std::function<void()> job) {
    if (!job) {
        return;
    }
    // Pending from now until the job has run (and with it whatever it queued for the main thread).
    auto pending = std::make_shared<Engine::OutsideWork::Token>(Engine::OutsideWork::Begin());
    TheLoop().Post([job = std::move(job), pending] {
        Engine::OutsideWork::WaitForTurn();
        job();
        pending->Release();
    });
}

bool UiThread::WaitIdle(std::chrono::milliseconds timeout) { return TheLoop().WaitIdle(timeout); }

std::thread::id UiThread::GetId() { return g_threadId.load(); }

} // namespace Android::Internal
