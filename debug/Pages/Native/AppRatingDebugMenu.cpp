/*
 * Shows the rating module's mode and stored record, and offers buttons that call the module
 * directly. The rows and buttons ask for the module instance when they are read or pressed, not
 * when the page is built, so the page can exist before the module does and picks it up once it
 * appears. Without a module the rows show a notice and the buttons log a warning.
 */
#include "debug/Pages/Native/AppRatingDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/AppRating/AppRatingModule.h"
#include "Plinth/UiUtility.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Debugging::NativePages {

using Modules::AppRating::AppRatingModule;

namespace {

// Writes one "name: value" line. The field's name goes to ToColoredString too, so it serves both
// as the label and as an argument of the formatting.
template <class T>
void AppendField(std::string& report, const char* name, const T& value) {
    report.append(name).append(": ").append(UiUtility::ToColoredString(value, name)).append("\n");
}

// A button of the module's own: nothing happens without the module.
DebugAction OnModule(const char* method, void (AppRatingModule::*action)()) {
    // The closure keeps just the member pointer, never a module pointer, so nothing stale is held
    // between building the page and the press.
    return {method, [action] {
                if (AppRatingModule* module = AppRatingModule::Instance()) {
                    (module->*action)();
                } else {
                    Debug::LogWarning("AppRatingDebugMenu: no app rating module in this run");
                }
            }};
}

} // namespace

void AppRatingDebugMenu::BuildPage() {
    AddText("Handled Manually", []() -> std::string {
        const AppRatingModule* module = AppRatingModule::Instance();
        if (module == nullptr) {
            return "NULL";
        }
        return module->IsHandledManually() ? "True" : "False";
    });
    AddButton("Force Trigger Event", OnModule("TriggerEvent", &AppRatingModule::TriggerEvent));
    AddLongText("Data", [] { return DataReport(); });
    AddButton("Show Popup", OnModule("ShowRatingPopup", &AppRatingModule::ShowRatingPopup));
}

std::string AppRatingDebugMenu::DataReport() {
    const AppRatingModule* module = AppRatingModule::Instance();
    if (module == nullptr) {
        return DebugColorHelper::Yellow("Module is NULL");
    }
    const AppRatingModule::StoredData& data = module->GetData();
    // The buffer is bound by reference and keeps its text between calls. Without the clear, each
    // poll would append another seven lines to the previous report.
    std::string& report = StringBuilder;
    report.clear();
    // The record's public fields in declaration order; the dates are 64-bit date forms.
    AppendField(report, "LaunchCount", data.LaunchCount);
    AppendField(report, "EventCount", data.EventCount);
    AppendField(report, "RateClicked", data.RateClicked);
    AppendField(report, "DontShow", data.DontShow);
    AppendField(report, "DateReminderPressed", data.DateReminderPressed);
    AppendField(report, "DateFirstLaunched", data.DateFirstLaunched);
    AppendField(report, "AppVersion", data.AppVersion);
    return DebugColorHelper::Gray(report);
}

} // namespace Plinth::Debugging::NativePages
