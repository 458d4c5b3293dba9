#pragma once
// The framework's start-up as the debug menu shows it: the status line counting the modules
// by status, each module's info, the Main page's module report and the Info page's lamp.
// Every function takes the initializer or null (none in this run) and never creates one.
// Main thread only.
#include "Plinth/PlinthInitializer.h"
#include "platform/engine/Math.h"

#include <string>

namespace Plinth::Debugging::Pages {

/// "Instance is NULL", the collection failure, "Modules haven't been Collected yet",
/// "Modules haven't been Initialized yet", or the counts ("Error 2 Ready 7"), coloured.
std::string StartupStatusLine(const PlinthInitializer* initializer);
/// The module's failure in red, else its coloured status name and, in white, its message.
std::string ModuleInfoText(const PlinthInitializer::ModuleInfo& module);
/// "Status: " and the status line, an empty line, then "<name> - <info>" per module; grey.
std::string ModulesReport(const PlinthInitializer* initializer);

/// The lamp's colour when no initializer exists or start-up is on its way.
inline constexpr Engine::Color StartupWarningColour = Engine::Color::Yellow();
/// Warning without an initializer, red on a collection failure, green once the asynchronous
/// table is done, cyan once the synchronous one is, else warning.
Engine::Color StartupStateColour(const PlinthInitializer* initializer);

} // namespace Plinth::Debugging::Pages
