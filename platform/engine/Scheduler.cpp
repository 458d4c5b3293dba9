/*
 * Holds functions until their chosen clock reaches a due time, then runs each at most once.
 * Scheduling checks the context, the thread and the action before it adds an entry to the
 * context's queue. Entry and handle share one small state, through which a cancel reaches the
 * queue and the end of a call reaches the handle.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/DelayedCalls.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
double Now(const FrameClock& clock, DelayClock kind, bool scheduling) {
    switch (kind) {
    case DelayClock::UnscaledTime:
        return clock.UnscaledTime;
    case DelayClock::RealTime:
        // Due times are counted from the real clock read now, and compared with the frame's
        // sample of it, so a call never ends early.
        return scheduling ? clock.ReadRealtime() : clock.Realtime;
    case DelayClock::GameTime:
        break;
    }
    return clock.Time;
}
} // namespace

DelayedCall DelayedCallQueue::Add(const FrameClock& clock, double seconds, std::function<void()> action,
                                  DelayClock kind, Component* owner) {
    auto state = std::make_shared<Detail::DelayedCallState>();
    // A negative, infinite or NaN delay becomes zero, so the call is due at the next run. A NaN
    // due time would break the comparison in RunDue.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        seconds = 0.0;
    }
    Entry entry;
    entry.State = state;
    entry.Action = std::move(action);
    entry.Kind = kind;
    entry.Due = Now(clock, kind, true) + seconds;
    // Tells a call that never had an owner, which always may run, from one whose owner has since
    // been destroyed.
    entry.Bound = owner != nullptr;
    entry.Owner = MakeHandle(owner);
    _entries.push_back(std::move(entry));
    return DelayedCall(std::move(state));
}

void DelayedCallQueue::RunDue(const FrameClock& clock) {
    // Taken out first: a call may schedule more, which must wait for the next run.
    std::vector<Entry> batch = std::move(_entries);
    _entries.clear();
    std::vector<Entry> waiting;
    for (Entry& entry : batch) {
        // Cancelled entries are dropped here. As this is tested just before each call, an action
        // can still cancel a later one of the same batch.
        if (!entry.State->Pending) {
            continue;
        }
        const double now = Now(clock, entry.Kind, false);
        if (now < entry.Due) {
            waiting.push_back(std::move(entry));
            continue;
        }
        // Cleared before the action runs, so its own handle already reads as not pending inside
        // it, even if it throws.
        entry.State->Pending = false;
        Component* owner = entry.Bound ? entry.Owner.Get() : nullptr;
        if (entry.Bound && owner == nullptr) {
            continue; // its component is gone
        }
        try {
            entry.Action();
        } catch (const std::exception& e) {
            Detail::LogCallbackException(e.what(), "a delayed call", owner != nullptr ? owner->GetGameObject() : nullptr);
        } catch (...) {
            Detail::LogCallbackException("unknown exception", "a delayed call",
                                         owner != nullptr ? owner->GetGameObject() : nullptr);
        }
    }
    // Older waiting calls stay ahead of new ones. Calls that come due in the same run go in the
    // order they were added, not by due time: due times 5.2 and then 5.1 both run at 5.3, the 5.2
    // one first.
    for (Entry& added : _entries) {
        waiting.push_back(std::move(added));
    }
    _entries = std::move(waiting);
}

void DelayedCallQueue::Clear() {
    // Handles can outlive the queue, so they are told that their calls will not run.
    for (Entry& entry : _entries) {
        entry.State->Pending = false;
    }
    _entries.clear();
}

namespace {
DelayedCall Schedule(Component* owner, double seconds, std::function<void()> action, DelayClock kind) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        WriteLog(LogType::Error, "CallLater refused: no engine context is current", "engine");
        return {};
    }
    if (!Detail::IsMainThread()) {
        Detail::ReportMisuse("CallLater refused: called off the main thread; queue it to the main thread instead");
        return {};
    }
    // An empty action gives an empty handle without a log line.
    if (!action) {
        return {};
    }
    return state->DelayedCalls.Add(state->Clock, seconds, std::move(action), kind, owner);
}
} // namespace

DelayedCall CallLater(float seconds, std::function<void()> action, bool unscaledTime) {
    return Schedule(nullptr, seconds, std::move(action), unscaledTime ? DelayClock::UnscaledTime : DelayClock::GameTime);
}

DelayedCall CallLater(Component* owner, float seconds, std::function<void()> action, bool unscaledTime) {
    if (owner == nullptr || owner->IsDestroyed()) {
        return {}; // bound to nothing: it would only be skipped
    }
    return Schedule(owner, seconds, std::move(action), unscaledTime ? DelayClock::UnscaledTime : DelayClock::GameTime);
}

DelayedCall CallLaterRealtime(Component* owner, std::chrono::milliseconds delay, std::function<void()> action) {
    if (owner == nullptr || owner->IsDestroyed()) {
        return {};
    }
    // The conversion keeps fractions: 1500 milliseconds become 1.5 seconds.
    return Schedule(owner, std::chrono::duration<double>(delay).count(), std::move(action), DelayClock::RealTime);
}

} // namespace Engine
