#include "platform/engine/Scheduler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/DelayedCalls.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/Misuse.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {

DelayedCall DelayedCallQueue::Add(const FrameClock& clock, float seconds, std::function<void()> action,
                                  bool unscaled, Component* owner) {
    auto state = std::make_shared<Detail::DelayedCallState>();
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        seconds = 0.0f;
    }
    Entry entry;
    entry.State = state;
    entry.Action = std::move(action);
    entry.Unscaled = unscaled;
    entry.Due = (unscaled ? clock.UnscaledTime : clock.Time) + seconds;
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
        if (!entry.State->Pending) {
            continue;
        }
        const double now = entry.Unscaled ? clock.UnscaledTime : clock.Time;
        if (now < entry.Due) {
            waiting.push_back(std::move(entry));
            continue;
        }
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
    for (Entry& added : _entries) {
        waiting.push_back(std::move(added));
    }
    _entries = std::move(waiting);
}

void DelayedCallQueue::Clear() {
    for (Entry& entry : _entries) {
        entry.State->Pending = false;
    }
    _entries.clear();
}

namespace {
DelayedCall Schedule(Component* owner, float seconds, std::function<void()> action, bool unscaledTime) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        WriteLog(LogType::Error, "CallLater refused: no engine context is current", "engine");
        return {};
    }
    if (!Detail::IsMainThread()) {
        Detail::ReportMisuse("CallLater refused: called off the main thread; queue it to the main thread instead");
        return {};
    }
    if (!action) {
        return {};
    }
    return state->DelayedCalls.Add(state->Clock, seconds, std::move(action), unscaledTime, owner);
}
} // namespace

DelayedCall CallLater(float seconds, std::function<void()> action, bool unscaledTime) {
    return Schedule(nullptr, seconds, std::move(action), unscaledTime);
}

DelayedCall CallLater(Component* owner, float seconds, std::function<void()> action, bool unscaledTime) {
    if (owner == nullptr || owner->IsDestroyed()) {
        return {}; // bound to nothing: it would only be skipped
    }
    return Schedule(owner, seconds, std::move(action), unscaledTime);
}

} // namespace Engine
