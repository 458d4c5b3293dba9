#pragma once
// Guards and debug texts over module statuses.
#include <string>

#include "Plinth/ModuleStatus.h"

namespace Plinth {

class ModuleStatusHelper {
public:
    /// Throws ModuleNotInitializedException(module) unless the status is exactly Ready
    /// (Warning fails too, although the module counts as ready).
    static void AssertReadyStatus(const IModuleStatus& module);
    /// The member name in a debug colour: yellow for WaitingInitialization and Warning, cyan
    /// for Initializing, green for Ready, red for Error; Disabled (or any other value) plain.
    static std::string ToStringColored(ModuleStatus status);
};

} // namespace Plinth
