/*
 * Turns the initializer's state into coloured text and a single colour. ModulesReport joins
 * StartupStatusLine's summary with one ModuleInfoText line per module, and StartupStateColour
 * gives the same state as a colour. They only read the initializer, accept a null one, and test
 * for a failure before progress, so a failed start is never shown as an unfinished or finished
 * one.
 */
#include "debug/Pages/BuiltIn/StartupReport.h"

#include "Plinth/StringFormat.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

#include <array>
#include <exception>

namespace Plinth::Debugging::Pages {

namespace {

// The pointer must not be null, as rethrowing a null one is undefined; both callers test it first.
// Rethrowing is the way to reach the message, and what is not a std::exception gets a fixed text.
std::string ExceptionText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::string StatusColoured(ModuleStatus status) {
    const std::string name = ToString(status);
    switch (status) {
    case ModuleStatus::Initializing: return DebugColorHelper::Cyan(name);
    case ModuleStatus::Ready: return DebugColorHelper::Green(name);
    case ModuleStatus::Error: return DebugColorHelper::Red(name);
    case ModuleStatus::Disabled: return DebugColorHelper::White(name);
    case ModuleStatus::WaitingInitialization:
    case ModuleStatus::Warning: return DebugColorHelper::Yellow(name);
    }
    // Reached only by a status value outside the cases above.
    return UiUtility::ColoredText(name, Engine::Color::White());
}

} // namespace

std::string StartupStatusLine(const PlinthInitializer* initializer) {
    if (initializer == nullptr) {
        return DebugColorHelper::Yellow("Instance is NULL");
    }
    if (const std::exception_ptr failure = initializer->GetException()) {
        return DebugColorHelper::Red(ExceptionText(failure));
    }
    // The module list is counted only once it has been collected.
    if (!initializer->IsModulesCollected()) {
        return DebugColorHelper::Yellow("Modules haven't been Collected yet");
    }
    int waiting = 0, initializing = 0, ready = 0, error = 0, warning = 0, disabled = 0;
    for (const auto& module : initializer->GetAllModules()) {
        switch (module->GetStatus()) {
        case ModuleStatus::WaitingInitialization: ++waiting; break;
        case ModuleStatus::Initializing: ++initializing; break;
        case ModuleStatus::Ready: ++ready; break;
        case ModuleStatus::Error: ++error; break;
        case ModuleStatus::Warning: ++warning; break;
        case ModuleStatus::Disabled: ++disabled; break;
        }
    }
    // Waiting and disabled modules alone don't count as a start: three waiting and one disabled
    // still give this text.
    if (ready == 0 && warning == 0 && initializing == 0 && error == 0) {
        return DebugColorHelper::Yellow("Modules haven't been Initialized yet");
    }
    std::string line;
    // Zero counts are left out. The formats after the first carry their own leading space as
    // separator, so one error and two ready modules give "Error 1 Ready 2", each part in its
    // colour.
    auto add = [&line](int count, const char* format, std::string (*colour)(std::string_view)) {
        if (count > 0) {
            line += colour(Format(format, count));
        }
    };
    add(error, "Error {0}", &DebugColorHelper::Red);
    add(initializing, " Initializing {0}", &DebugColorHelper::Cyan);
    add(disabled, " Disabled {0}", &DebugColorHelper::White);
    add(warning, " Warning {0}", &DebugColorHelper::Yellow);
    add(ready, " Ready {0}", &DebugColorHelper::Green);
    add(waiting, " Waiting {0}", &DebugColorHelper::Yellow);
    return line;
}

std::string ModuleInfoText(const PlinthInitializer::ModuleInfo& module) {
    // A stored exception replaces both the status and the module's message, whatever the status
    // says.
    if (module.InitializingException) {
        return DebugColorHelper::Red(ExceptionText(module.InitializingException));
    }
    std::string text = StatusColoured(module.GetStatus());
    if (module.ModuleMessageProvider) {
        text += DebugColorHelper::White(" " + module.ModuleMessageProvider());
    } else {
        text += DebugColorHelper::White(std::string_view());
    }
    return text;
}

std::string ModulesReport(const PlinthInitializer* initializer) {
    std::string report = "Status: " + StartupStatusLine(initializer) + "\n\n";
    // Before collection, or without an initializer, the report is the status line alone.
    if (initializer != nullptr && initializer->IsModulesCollected()) {
        for (const auto& module : initializer->GetAllModules()) {
            report += module->Name + " - " + ModuleInfoText(*module) + "\n";
        }
    }
    return DebugColorHelper::Gray(report);
}

Engine::Color StartupStateColour(const PlinthInitializer* initializer) {
    if (initializer == nullptr) {
        return StartupWarningColour;
    }
    if (initializer->GetException()) {
        return Engine::Color::Red();
    }
    // Tested before the plain initialized state, so green wins when both hold; cyan is left for a
    // start whose asynchronous part is still open.
    if (initializer->IsModulesCollected() && initializer->IsAsyncInitialized()) {
        return Engine::Color::Green();
    }
    if (initializer->IsModulesCollected() && initializer->IsInitialized()) {
        return Engine::Color{0.0f, 1.0f, 1.0f, 1.0f}; // pure cyan
    }
    return StartupWarningColour;
}

} // namespace Plinth::Debugging::Pages
