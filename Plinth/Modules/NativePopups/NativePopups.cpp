/*
 * Notify and Question look up the implementation through Registered at every call and pass their
 * arguments on unchanged. When there is none, the request ends after the log entry and its
 * callbacks are destroyed without running.
 */
#include "Plinth/Modules/NativePopups/NativePopups.h"

#include "Plinth/Debug.h"

#include <utility>

namespace Plinth::Modules::NativePopups {
namespace {

// Returns null after logging, so callers must test the result. `call` only completes the log text:
// "Notify" starts it with "NativePopups.Notify".
INativePopups* Registered(const char* call) {
    INativePopups* popups = NativePopups::Instance();
    if (popups == nullptr) {
        Debug::LogError(std::string("NativePopups.") + call +
                        ": no implementation registered yet; dialogs can be shown once the start-up has registered "
                        "\"NativePopups\"");
    }
    return popups;
}

} // namespace

// Notify takes its callback by value, so each Notify(message) moves on a copy and this shared
// object stays intact.
const std::function<void()> NativePopups::emptyCall = [] {};

void NativePopups::Notify(const std::string& title, const std::string& message, const std::string& buttonText,
                          std::function<void()> onButtonClicked) {
    if (INativePopups* popups = Registered("Notify")) {
        popups->Notify(title, message, buttonText, std::move(onButtonClicked));
    }
}

void NativePopups::Notify(const std::string& message) { Notify("", message, "OK", emptyCall); }

void NativePopups::Question(const std::string& title, const std::string& message, const std::string& positiveButtonText,
                            std::function<void()> onPositiveButtonClicked, const std::string& negativeButtonText,
                            std::function<void()> onNegativeButtonClicked) {
    if (INativePopups* popups = Registered("Question")) {
        popups->Question(title, message, positiveButtonText, std::move(onPositiveButtonClicked), negativeButtonText,
                         std::move(onNegativeButtonClicked));
    }
}

} // namespace Plinth::Modules::NativePopups
