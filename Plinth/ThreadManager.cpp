/*
 * Runs work at once on the main thread and passes work from other threads through a locked queue
 * that Update drains. Starts and stops of routines travel the same queue, so they keep their
 * order. A shared State links the caller's MainThreadRoutine to the queued start, which lets a
 * stop reach a routine that has not begun.
 */
#include "Plinth/ThreadManager.h"

#include "Plinth/Debug.h"
#include "platform/engine/EngineContext.h"

#include <utility>

namespace Plinth {

std::thread::id ThreadManager::GetMainThreadId() {
    return Engine::EngineContext::GetMainThreadId();
}

bool ThreadManager::IsMainThread() {
    // Without an engine context the id is the default one, which names no running thread; the
    // first test states that case outright.
    const std::thread::id main = Engine::EngineContext::GetMainThreadId();
    return main != std::thread::id() && main == std::this_thread::get_id();
}

void ThreadManager::RunOnMainThread(std::function<void()> action) {
    if (!action) {
        return;
    }
    if (IsMainThread()) {
        action();
        return;
    }
    (void)RunOnMainThread(ActionWrapper(std::move(action)));
}

MainThreadRoutine ThreadManager::RunOnMainThread(Engine::Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    // Created before the start so that the returned handle and the queued start refer to the same
    // object; StartNow fills in its Handle later.
    auto state = std::make_shared<MainThreadRoutine::State>();
    // std::function needs a copyable callable; the routine itself is move-only.
    auto holder = std::make_shared<Engine::Routine>(std::move(routine));
    if (IsMainThread()) {
        StartNow(holder, state);
    } else {
        Enqueue([holder, state] { StartNow(holder, state); });
    }
    return MainThreadRoutine(std::move(state));
}

void ThreadManager::StopRunningOnMainThread(const MainThreadRoutine& routine) {
    if (routine.IsNull()) {
        return;
    }
    if (IsMainThread()) {
        StopNow(routine._state);
    } else {
        Enqueue([state = routine._state] { StopNow(state); });
    }
}

std::size_t ThreadManager::GetQueuedCount() {
    std::lock_guard lock(_queueLock);
    return _executionQueue.size();
}

void ThreadManager::Enqueue(std::function<void()> action) {
    std::lock_guard lock(_queueLock);
    _executionQueue.push_back(std::move(action));
}

void ThreadManager::StartNow(const std::shared_ptr<Engine::Routine>& routine,
                             const std::shared_ptr<MainThreadRoutine::State>& state) {
    // Checked when the start is run, not when it is queued, because a stop may have arrived in
    // between.
    if (state->StopRequested || !routine->IsValid()) {
        return;
    }
    ThreadManager* instance = Instance();
    if (instance == nullptr) {
        Debug::LogError("ThreadManager: no instance to run the routine on (no engine context, or quitting); dropped");
        return;
    }
    state->Handle = instance->StartRoutine(std::move(*routine));
}

void ThreadManager::StopNow(const std::shared_ptr<MainThreadRoutine::State>& state) {
    // A stop that overtakes its start (stopped on the main thread while the start waits in
    // the queue) keeps the start from running.
    state->StopRequested = true;
    if (state->Handle.IsNull()) {
        return;
    }
    if (ThreadManager* instance = UnsafeInstance()) {
        instance->StopRoutine(state->Handle);
    }
}

// The action is taken by value so that the coroutine frame owns it until it has run. The co_await
// is what makes this function a coroutine.
Engine::Routine ThreadManager::ActionWrapper(std::function<void()> action) {
    action();
    co_await Engine::NextFrame();
}

void ThreadManager::Update() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(_queueLock);
        batch.swap(_executionQueue);
    }
    while (!batch.empty()) {
        // Taken off the batch before it runs, so an action that throws is not run again.
        std::function<void()> action = std::move(batch.front());
        batch.pop_front();
        try {
            action();
        } catch (...) {
            // The failure leaves this frame's drain; what was behind it runs next frame,
            // still ahead of anything queued since.
            std::lock_guard lock(_queueLock);
            // Goes from back to front because each push_front lands ahead of the last: with B and
            // C left over and D newly queued, C then B are pushed, giving B, C, D.
            while (!batch.empty()) {
                _executionQueue.push_front(std::move(batch.back()));
                batch.pop_back();
            }
            throw;
        }
    }
}

void ThreadManager::OnDestruction() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(_queueLock);
        dropped.swap(_executionQueue);
    }
    // Destroyed here, outside the lock: a captured object's destructor may queue again.
}

} // namespace Plinth
