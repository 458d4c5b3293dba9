#pragma once
// The wrappers run game callbacks and the handlers of their own events inside a guard: a
// failing handler is logged and the ad flow goes on. Included only from Wrappers/.
#include "Plinth/Debug.h"
#include "platform/engine/Event.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace Plinth::Modules::Advertisement::Wrappers::Internal {

/// "Error invoking `{what}` of {format} ad: {error}".
inline void LogInvokeError(std::string_view what, std::string_view format, std::string_view error) {
    Debug::LogError(std::string("Error invoking `") + std::string(what) + "` of " + std::string(format) +
                    " ad: " + std::string(error));
}

/// Calls `action` (skipped when empty) and logs whatever it throws.
template <class Action, class... Args>
void InvokeGuarded(const Action& action, std::string_view what, std::string_view format, Args&&... args) {
    if (!action) {
        return;
    }
    try {
        action(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        LogInvokeError(what, format, e.what());
    } catch (...) {
        LogInvokeError(what, format, "unknown exception");
    }
}

/// Raises `event` and logs whatever a handler throws.
inline void RaiseGuarded(const Engine::Event<>& event, std::string_view what, std::string_view format) {
    try {
        event.Raise();
    } catch (const std::exception& e) {
        LogInvokeError(what, format, e.what());
    } catch (...) {
        LogInvokeError(what, format, "unknown exception");
    }
}

} // namespace Plinth::Modules::Advertisement::Wrappers::Internal
