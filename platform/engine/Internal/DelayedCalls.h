#pragma once
// The queue behind CallLater.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Internal/FrameClock.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class DelayedCallQueue {
public:
    DelayedCallQueue() = default;
    DelayedCallQueue(const DelayedCallQueue&) = delete;
    DelayedCallQueue& operator=(const DelayedCallQueue&) = delete;
    ~DelayedCallQueue() { Clear(); }

    DelayedCall Add(const FrameClock& clock, double seconds, std::function<void()> action, DelayClock kind,
                    Component* owner);
    /// Runs every call that is due; calls added meanwhile wait for the next run.
    void RunDue(const FrameClock& clock);
    /// Drops every call; their handles stop being pending.
    void Clear();

private:
    struct Entry {
        std::shared_ptr<Detail::DelayedCallState> State;
        std::function<void()> Action;
        double Due = 0.0;
        DelayClock Kind = DelayClock::GameTime;
        bool Bound = false;
        Handle<Component> Owner;
    };
    std::vector<Entry> _entries;
};

} // namespace Engine
