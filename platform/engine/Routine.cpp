/*
 * Drives coroutine routines for components: starting one takes over its frame and runs the first
 * step at once, and later phases resume it when its wait is over. Each run tracks two frames, the
 * root it owns and the leaf that executes next; awaiting a nested routine moves the leaf down, and
 * finishing one moves it back up. A wait reaches the runner through the run pointer in the
 * awaiting promise, which records the frame and the due time before control returns to the step.
 * Ended runs give up their frame first and leave the list later, so a phase can walk the list by
 * index.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Internal/RoutineRunner.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {
// Shared by all engine contexts, so a handle from one context cannot match a routine of another.
// It starts at 1 because 0 marks a null handle.
std::atomic<std::uint64_t> g_nextRoutineId{1};

std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}
} // namespace

// ---- the coroutine type -------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(HandleType self) noexcept {
    promise_type& promise = self.promise();
    if (promise.Continuation) {
        // Without this the next Step would resume the finished child instead of the routine that
        // awaited it.
        if (promise.Run != nullptr) {
            promise.Run->Leaf = promise.Continuation;
        }
        return promise.Continuation;
    }
    // A root has nobody to continue, so control returns to the resume call in Step, which then
    // finds the root done.
    return std::noop_coroutine();
}

// Links the child below its parent and makes it the leaf, so later steps resume the innermost
// routine directly. With A awaiting B awaiting C, the leaf is C until C ends, then B, then A.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(HandleType parent) noexcept {
    promise_type& child = Child.promise();
    child.Continuation = parent;
    child.Run = parent.promise().Run;
    if (child.Run != nullptr) {
        child.Run->Leaf = Child;
    }
    // The nested routine's first step runs at once, in the awaiting routine's step.
    return Child;
}

void Routine::NestedAwaiter::await_resume() const {
    // Runs inside the parent, so a child's exception surfaces at its co_await and can be caught
    // there. Uncaught, it climbs one routine at a time until the root holds it and Step logs it.
    if (Child && Child.promise().Exception) {
        std::rethrow_exception(Child.promise().Exception);
    }
}

void RoutineWait::await_suspend(Routine::HandleType routine) const {
    Detail::SetRoutineWait(routine.promise().Run, Spec);
}

// These functions only describe a wait. Clocks are read in SetWait when the co_await suspends, so
// a wait that is built early and awaited later counts from the await.
RoutineWait NextFrame() { return {{Detail::WaitKind::NextFrame, 0.0, {}}}; }
RoutineWait WaitForSeconds(float seconds) { return {{Detail::WaitKind::Seconds, seconds, {}}}; }
RoutineWait WaitForSecondsRealtime(float seconds) { return {{Detail::WaitKind::SecondsRealtime, seconds, {}}}; }
RoutineWait WaitUntil(std::function<bool()> predicate) {
    return {{Detail::WaitKind::Until, 0.0, std::move(predicate)}};
}
RoutineWait WaitWhile(std::function<bool()> predicate) {
    return {{Detail::WaitKind::While, 0.0, std::move(predicate)}};
}
RoutineWait EndOfFrame() { return {{Detail::WaitKind::EndOfFrame, 0.0, {}}}; }

bool RoutineHandle::IsRunning() const {
    EngineState* state = CurrentState();
    return _id != 0 && state != nullptr && state->Routines.IsRunning(_id);
}

namespace Detail {
void SetRoutineWait(RoutineRun* run, WaitSpec spec) {
    EngineState* state = CurrentState();
    if (run == nullptr || state == nullptr) {
        return; // resumed outside the runner; it simply stays suspended
    }
    state->Routines.SetWait(*run, std::move(spec));
}
} // namespace Detail

// ---- the runner ---------------------------------------------------------------------------

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.IsValid() || routine.IsDone()) {
        return {};
    }
    auto run = std::make_unique<Detail::RoutineRun>();
    // Relaxed order is enough, as the counter only has to give distinct values and orders no other
    // data.
    run->Id = g_nextRoutineId.fetch_add(1, std::memory_order_relaxed);
    run->Owner = MakeHandle(&owner);
    run->OwnerPtr = &owner;
    run->Root = routine.Release();
    // Must be set before the first step, because the awaiters find the run through the promise.
    run->Root.promise().Run = run.get();
    run->Leaf = run->Root;
    // The run lives on the heap, so this reference survives the list growing when the first step
    // starts further routines.
    Detail::RoutineRun& ref = *run;
    _runs.push_back(std::move(run));
    const RoutineHandle handle(ref.Id);
    Step(ref);
    // The first step may already have ended the routine; the handle is then not null but reports
    // that it is not running.
    return handle;
}

void RoutineRunner::SetWait(Detail::RoutineRun& run, Detail::WaitSpec spec) {
    run.SuspendFrame = _clock.FrameCount;
    run.SuspendedAtEndOfFrame = _inEndOfFramePhase;
    if (spec.Kind == Detail::WaitKind::Seconds) {
        run.ResumeAt = _clock.Time + spec.Seconds;
    } else if (spec.Kind == Detail::WaitKind::SecondsRealtime) {
        run.ResumeAt = _clock.ReadRealtime() + spec.Seconds;
    }
    run.Wait = std::move(spec);
}

// Resumes the leaf until the next wait or the end of the root. Running tells End that the frame is
// executing and must not be destroyed yet.
void RoutineRunner::Step(Detail::RoutineRun& run) {
    run.Running = true;
    run.Leaf.resume();
    run.Running = false;
    if (run.Ended) {
        End(run); // stopped during its own step: free the frame now that it is suspended
        return;
    }
    if (run.Root.done()) {
        if (run.Root.promise().Exception) {
            // The routine may have destroyed its own component during the step, so the owner can
            // be null here.
            Component* owner = run.Owner.Get();
            WriteLog(LogType::Exception,
                     "Routine of " + (owner != nullptr ? "\"" + owner->GetName() + "\"" : std::string("a destroyed component")) +
                         " ended by an exception: " + DescribeException(run.Root.promise().Exception),
                     "engine", owner != nullptr ? owner->GetGameObject() : nullptr);
        }
        End(run);
    }
}

void RoutineRunner::End(Detail::RoutineRun& run) {
    run.Ended = true;
    // A routine that stops itself is only marked here; Step calls End again once the frame is
    // suspended. The test on Root makes repeated calls harmless.
    if (run.Running || !run.Root) {
        return;
    }
    // Destroying the root frame destroys the nested frames it holds.
    auto root = std::exchange(run.Root, nullptr);
    run.Leaf = nullptr;
    run.Wait.Predicate = nullptr;
    root.destroy();
}

void RoutineRunner::Stop(const Component& owner, RoutineHandle handle) {
    for (auto& run : _runs) {
        if (run->Id == handle.GetId() && run->OwnerPtr == &owner && !run->Ended) {
            End(*run);
            return;
        }
    }
}

void RoutineRunner::StopAllFor(const Component& owner) {
    // Indexed: ending a routine may destroy frames whose destructors start other routines.
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        Detail::RoutineRun& run = *_runs[i];
        if (run.OwnerPtr == &owner && !run.Ended) {
            End(run);
        }
    }
}

bool RoutineRunner::IsRunning(std::uint64_t id) const {
    return std::any_of(_runs.begin(), _runs.end(), [id](const auto& run) { return run->Id == id && !run->Ended; });
}

std::size_t RoutineRunner::GetRunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(_runs.begin(), _runs.end(), [](const auto& run) { return !run->Ended; }));
}

bool RoutineRunner::IsReady(Detail::RoutineRun& run, bool endOfFrame) {
    using Detail::WaitKind;
    const WaitKind kind = run.Wait.Kind;
    if (kind == WaitKind::EndOfFrame) {
        // A wait begun before the end phase of frame 7 resumes in that phase. One begun during it
        // has to wait for frame 8, or a loop on EndOfFrame could resume again within the same
        // frame.
        return endOfFrame && (run.SuspendFrame < _clock.FrameCount || !run.SuspendedAtEndOfFrame);
    }
    // Other waits never end in the end phase or in the frame they began in, even with zero seconds
    // or a condition that already holds.
    if (endOfFrame || run.SuspendFrame >= _clock.FrameCount) {
        return false;
    }
    switch (kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return _clock.Time >= run.ResumeAt;
    case WaitKind::SecondsRealtime:
        return _clock.Realtime >= run.ResumeAt;
    case WaitKind::Until:
    case WaitKind::While: {
        // An empty predicate counts as met, so the routine goes on in the next frame.
        if (!run.Wait.Predicate) {
            return true;
        }
        const bool value = run.Wait.Predicate();
        return kind == WaitKind::Until ? value : !value;
    }
    case WaitKind::EndOfFrame:
        break;
    }
    return false;
}

void RoutineRunner::RunPhase(bool endOfFrame) {
    ++_phaseDepth;
    // Saved and restored so that a phase run inside another leaves the outer one's flag intact for
    // SetWait.
    const bool outerEndOfFrame = _inEndOfFramePhase;
    _inEndOfFramePhase = endOfFrame;
    // Routines started during the phase already ran their first step; they wait for the next.
    const std::size_t count = _runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Detail::RoutineRun& run = *_runs[i];
        if (run.Ended) {
            continue;
        }
        if (!run.Owner.IsValid()) {
            End(run);
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(run, endOfFrame);
        } catch (const std::exception& e) {
            Component* owner = run.Owner.Get();
            Detail::LogCallbackException(e.what(), "the wait condition of a routine of \"" + owner->GetName() + "\"",
                                         owner->GetGameObject());
            End(run);
            continue;
        } catch (...) {
            Component* owner = run.Owner.Get();
            Detail::LogCallbackException("unknown exception",
                                         "the wait condition of a routine of \"" + owner->GetName() + "\"",
                                         owner->GetGameObject());
            End(run);
            continue;
        }
        // The wait condition may itself have stopped this routine, and End has then cleared the
        // leaf.
        if (ready && !run.Ended) {
            Step(run);
        }
    }
    _inEndOfFramePhase = outerEndOfFrame;
    --_phaseDepth;
    Compact();
}

void RoutineRunner::Compact() {
    // Erasing would shift the indexes of a phase still walking the list, so only the outermost
    // phase compacts.
    if (_phaseDepth > 0) {
        return;
    }
    // An ended run that still has its root is inside its own step, and Step needs it to free the
    // frame.
    std::erase_if(_runs, [](const auto& run) { return run->Ended && !run->Root; });
}

void RoutineRunner::Clear() {
    for (std::size_t i = 0; i < _runs.size(); ++i) {
        if (!_runs[i]->Ended || _runs[i]->Root) {
            // End would only mark a run flagged as running and keep its frame, so the flag is
            // dropped first.
            _runs[i]->Running = false;
            End(*_runs[i]);
        }
    }
    _runs.clear();
}

} // namespace Engine
