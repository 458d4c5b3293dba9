#pragma once
// The readiness event of remote configuration. Like Engine::Event<> (subscribe from any
// thread, the token unsubscribes when dropped, raised handlers in subscription order), but
// each listener runs inside a guard: one that throws is logged and reported to the crash
// service, and the listeners after it still run.
#include "platform/engine/Event.h"

#include <cstddef>
#include <functional>

namespace Plinth::Modules::RemoteConfig {

class ConfigReadyEvent {
public:
    [[nodiscard]] Engine::Subscription Subscribe(std::function<void()> handler);
    /// Calls every listener; never throws.
    void Raise() const;
    std::size_t GetHandlerCount() const { return _event.GetHandlerCount(); }
    void Clear() { _event.Clear(); }

private:
    Engine::Event<> _event;
};

} // namespace Plinth::Modules::RemoteConfig
