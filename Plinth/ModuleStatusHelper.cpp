/*
 * Turns a module's status into either an exception or a coloured debug text, keeping no state of
 * its own.
 */
#include "Plinth/ModuleStatusHelper.h"

#include "Plinth/DebugPalette.h"
#include "Plinth/Exceptions.h"
#include "Plinth/UiUtility.h"

namespace Plinth {

void ModuleStatusHelper::AssertReadyStatus(const IModuleStatus& module) {
    if (module.GetStatus() != ModuleStatus::Ready) {
        // The exception is built from the module itself, not from the status just read.
        throw ModuleNotInitializedException(module);
    }
}

std::string ModuleStatusHelper::ToStringColored(ModuleStatus status) {
    std::string name = ToString(status);
    switch (status) {
    case ModuleStatus::WaitingInitialization:
    case ModuleStatus::Warning:
        return UiUtility::ColoredText(name, DebugPalette::Yellow);
    case ModuleStatus::Initializing:
        return UiUtility::ColoredText(name, DebugPalette::Cyan);
    case ModuleStatus::Ready:
        return UiUtility::ColoredText(name, DebugPalette::Green);
    case ModuleStatus::Error:
        return UiUtility::ColoredText(name, DebugPalette::Red);
    case ModuleStatus::Disabled:
        // Leaves the switch rather than returning, so Disabled shares the uncoloured return with
        // values outside the enumeration.
        break;
    }
    return name;
}

} // namespace Plinth
