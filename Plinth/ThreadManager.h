#pragma once
// The way back to the main thread. Work handed over on the main thread runs at once;
// work handed over on any other thread (SDK callbacks, task continuations) is queued and
// run on the main thread when the ThreadManager component drains its queue, once per
// frame in its Update, in the order it was queued.
//
// The main thread is the engine's: the thread that built the current engine context.
// Without a current context no thread counts as main, so everything is queued.
//
// The queue is static, shared by the whole process. It is drained by the ThreadManager
// instance, which the start-up creates early (second module); work queued before it exists
// waits for it. When the instance is destroyed (the engine context ends) the queue is
// dropped, so nothing queued for one run reaches objects of the next.
#include "Plinth/PersistentSingletonComponent.h"
#include "platform/engine/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Plinth {

/// Names a routine handed to ThreadManager::RunOnMainThread, also while its start is still
/// queued. Copies name the same routine. An empty one names nothing. Read on the main thread.
class MainThreadRoutine {
public:
    MainThreadRoutine() = default;

    bool IsNull() const { return !_state; }
    /// The engine's handle once the routine has started; null before (and for an empty one).
    Engine::RoutineHandle GetHandle() const { return _state ? _state->Handle : Engine::RoutineHandle(); }
    /// Started and not yet ended.
    bool IsRunning() const { return _state && _state->Handle.IsRunning(); }

private:
    friend class ThreadManager;
    // Written only on the main thread: by the start and by a stop that comes first.
    struct State {
        Engine::RoutineHandle Handle;
        bool StopRequested = false;
    };
    explicit MainThreadRoutine(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

class ThreadManager final : public PersistentSingletonComponent<ThreadManager> {
public:
    /// True on the thread that built the current engine context. Any thread.
    static bool IsMainThread();
    /// That thread's id; a default id while no engine context is current. Any thread.
    static std::thread::id GetMainThreadId();

    /// Any thread. An empty action is ignored. On the main thread the action runs at once,
    /// inside this call; elsewhere it is wrapped in a one-step routine whose start is queued,
    /// so it runs during the next drain (its exception is logged by the routine runner).
    static void RunOnMainThread(std::function<void()> action);
    /// Any thread. An empty routine is ignored (empty result). On the main thread the
    /// routine starts at once on the ThreadManager instance (created if needed), its first
    /// step inside this call; elsewhere its start is queued for the next drain.
    static MainThreadRoutine RunOnMainThread(Engine::Routine routine);
    /// Any thread. An empty handle is ignored. On the main thread the routine is stopped at
    /// once (a start still queued will not run); elsewhere the stop is queued behind
    /// whatever was queued before it.
    static void StopRunningOnMainThread(const MainThreadRoutine& routine);

    /// Actions waiting for the next drain (tests, debug display). Any thread; a snapshot.
    static std::size_t GetQueuedCount();

protected:
    /// Drains the queue: takes out what was queued so far and runs it after releasing the
    /// lock, so a queued action may hand over more work without blocking anyone.
    void Update() override;
    void OnDestruction() override;

private:
    static void Enqueue(std::function<void()> action);
    static void StartNow(const std::shared_ptr<Engine::Routine>& routine,
                         const std::shared_ptr<MainThreadRoutine::State>& state);
    static void StopNow(const std::shared_ptr<MainThreadRoutine::State>& state);
    static Engine::Routine ActionWrapper(std::function<void()> action);

    static inline std::mutex _queueLock;
    static inline std::deque<std::function<void()>> _executionQueue; ///< guarded by _queueLock
};

} // namespace Plinth
