/*
 * Builds the local notifications page afresh each time it shows, with polled rows for the module's
 * state and buttons that call the module. Rows and buttons reach the module through one lookup,
 * which also decides whether the cached platform and record still belong to it. The accessors for
 * those two run that lookup first and fill their cache on first need. Without a module, buttons
 * log a warning.
 */
#include "debug/Pages/Native/LocalNotificationsDebugMenu.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"
#include "debug/DebugColorHelper.h"

namespace Plinth::Debugging::NativePages {

using Modules::LocalNotifications::BraskLocalNotificationsHelper;
using Modules::LocalNotifications::ILocalNotificationsPlatform;
using Modules::LocalNotifications::LocalNotifications;
using Modules::LocalNotifications::PermissionStatus;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

} // namespace

void LocalNotificationsDebugMenu::OnPageShown() { Rebuild(); }

LocalNotifications* LocalNotificationsDebugMenu::Module() {
    // UnsafeInstance: reading the page must not create the module.
    LocalNotifications* module = LocalNotifications::UnsafeInstance();
    // The cached pointers come from one particular module. When another instance turns up, both
    // are reset here, so the next Platform() or Record() call takes them from the new one.
    if (module != _module.Get()) {
        _module = Engine::Handle<LocalNotifications>(module);
        _platform = nullptr;
        _data = nullptr;
    }
    return module;
}

ILocalNotificationsPlatform* LocalNotificationsDebugMenu::Platform() {
    // Module() has to run before _platform is tested, since it may reset that pointer. Testing
    // first could return the platform of a previous module.
    LocalNotifications* module = Module();
    if (module != nullptr && _platform == nullptr) {
        _platform = module->GetPlatform();
    }
    return _platform;
}

const Modules::LocalNotifications::Data* LocalNotificationsDebugMenu::Record() {
    LocalNotifications* module = Module();
    if (module != nullptr && _data == nullptr) {
        // Keeps the address of the module's own record, not a copy, so later reads see its current
        // values.
        _data = &module->GetSavedData();
    }
    return _data;
}

void LocalNotificationsDebugMenu::Rebuild() {
    // The rows of the previous showing must go first, or each visit to the page would add a second
    // set.
    ClearPage();
    // A button of the module's own: nothing happens without the module.
    auto onModule = [this](const char* method, std::function<void(LocalNotifications&)> action) -> DebugAction {
        // The action is moved into the closure, since the button outlives this call, and the
        // module is looked up at the press. The closure holds the page pointer because Module()
        // updates the page's cache.
        return {method, [this, action = std::move(action)] {
                    if (LocalNotifications* module = Module()) {
                        action(*module);
                    } else {
                        Debug::LogWarning("LocalNotificationsDebugMenu: no local notifications module in this run");
                    }
                }};
    };
    AddButton("Clear Data", onModule("ClearData", [](LocalNotifications& m) { m.ClearData(); }));
    AddText("Permission status:", [this] { return PermissionStatusText(); });
    AddText("Handled Manually", [this]() -> std::string {
        ILocalNotificationsPlatform* platform = Platform();
        return platform != nullptr ? BoolText(platform->IsHandledManually()) : "";
    });
    AddButton("Force Trigger Event",
              onModule("TriggerEvent", [](LocalNotifications& m) { m.TriggerEvent(); }));
    // Asks a static helper and not the module, so this row does not depend on a module being
    // there.
    AddText("Permission declined once: ",
            [] { return std::string(BoolText(BraskLocalNotificationsHelper::ShouldShowRequestPermissionRationale())); });
    AddText("Open from notification:", [this] { return OpenedFromNotificationText(); });
    AddButton("Schedule notifications",
              onModule("ScheduleNotifications", [](LocalNotifications& m) { m.ScheduleNotifications(); }));
    // Delays are in seconds. Below 60 the label keeps them, so 10 gives "Test in 10s"; from 60 on
    // it shows minutes, so 120 gives "Test in 2m". The division drops any remainder: a new entry
    // of 90 would be labelled "1m" although it still waits 90 seconds.
    for (const int seconds : {1, 5, 10, 120, 300}) {
        const std::string label = seconds < 60 ? "Test in " + std::to_string(seconds) + "s"
                                               : "Test in " + std::to_string(seconds / 60) + "m";
        // The delay is captured by value because the loop variable is gone by the time the button
        // is pressed.
        AddButton(label, onModule(
                             "SendTestNotification",
                             [seconds](LocalNotifications& m) { m.SendTestNotification(static_cast<float>(seconds)); }));
    }
    AddButton("Remove Pending", onModule("ClearScheduledNotifications",
                                         [](LocalNotifications& m) { m.ClearScheduledNotifications(); }));
    AddButton("Dismiss Delivered", onModule("RemoveDeliveredNotifications",
                                            [](LocalNotifications& m) { m.RemoveDeliveredNotifications(); }));
    AddText("Next:", [this]() -> std::string {
        LocalNotifications* module = Module();
        return module != nullptr ? module->GetNextNotification() : "";
    });
    AddText("Upcoming: ", [this]() -> std::string {
        LocalNotifications* module = Module();
        return module != nullptr ? module->GetScheduledString() : "";
    });
}

std::string LocalNotificationsDebugMenu::PermissionStatusText() {
    ILocalNotificationsPlatform* platform = Platform();
    if (platform == nullptr) {
        return "";
    }
    const PermissionStatus status = platform->GetPermissionStatus();
    // Each known status returns from its case, so the code after the switch is reached just for
    // values the enum does not name.
    switch (status) {
    case PermissionStatus::NotRequested: return DebugColorHelper::Yellow("NotRequested");
    case PermissionStatus::Allowed: return DebugColorHelper::Green("Allowed");
    case PermissionStatus::Denied: return DebugColorHelper::Red("Denied");
    }
    // Polled every frame: the same unknown value is logged once.
    const int value = static_cast<int>(status);
    // Only the last unknown value is remembered: polls that read 7, 7, 8 log two errors, one for 7
    // and one for 8.
    if (value != _unknownStatusLogged) {
        _unknownStatusLogged = value;
        Debug::LogError("Unknown permission status: " + std::to_string(value));
    }
    return "";
}

std::string LocalNotificationsDebugMenu::OpenedFromNotificationText() {
    LocalNotifications* module = Module();
    // Covers both a missing module and a start that did not come from a notification; the row
    // reads "None" for either.
    if (module == nullptr || !module->GetLastOpenedByNotification()) {
        return "None";
    }
    const auto& notification = *module->GetLastOpenedByNotification();
    const Modules::LocalNotifications::Data* record = Record();
    // Title and id come from the notification, the count from the saved record. Without a record
    // the count is shown as 0.
    const int count = record != nullptr ? record->CountOfOpenAppByNotification : 0;
    return notification.Title + "\nRequestId: " + std::to_string(notification.Id) + "\nCount: " + std::to_string(count);
}

} // namespace Plinth::Debugging::NativePages
