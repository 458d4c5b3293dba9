/*
 * Turns a status into its member name for logs and messages.
 */
#include "Plinth/ModuleStatus.h"

namespace Plinth {

std::string ToString(ModuleStatus status) {
    switch (status) {
    case ModuleStatus::WaitingInitialization:
        return "WaitingInitialization";
    case ModuleStatus::Initializing:
        return "Initializing";
    case ModuleStatus::Ready:
        return "Ready";
    case ModuleStatus::Error:
        return "Error";
    case ModuleStatus::Warning:
        return "Warning";
    case ModuleStatus::Disabled:
        return "Disabled";
    }
    // Reached only by a number cast into the enumeration from outside its members: 9 gives "9".
    return std::to_string(static_cast<std::int32_t>(status));
}

} // namespace Plinth
