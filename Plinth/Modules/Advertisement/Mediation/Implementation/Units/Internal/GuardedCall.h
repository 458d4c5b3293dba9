#pragma once
// The full-screen units call actions they do not own (the audio reset, the caller's close
// action, the rewarded callbacks). One that throws is logged and the unit's own steps after
// it (reload, analytics, global events) still run. Included only from this folder.
#include "Plinth/Debug.h"

#include <exception>
#include <string_view>
#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal {

/// Calls `action` with `args` when it is set; an exception is logged as
/// "<unit>: error invoking `<name>`: <what>" and swallowed. The action is a copy: it may
/// destroy the unit that stored it (and so the stored one) while it runs.
template <class Action, class... Args>
void InvokeGuarded(std::string_view unitName, std::string_view actionName, Action action, Args&&... args) {
    if (!action) {
        return;
    }
    try {
        action(std::forward<Args>(args)...);
    } catch (const std::exception& exception) {
        Debug::LogErrorFormat("{0}: error invoking `{1}`: {2}", unitName, actionName, exception.what());
    } catch (...) {
        Debug::LogErrorFormat("{0}: error invoking `{1}`: unknown exception", unitName, actionName);
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units::Internal
