#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include "Plinth/Modules/AnalyticsSystem/AnalyticsManager.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <string>

namespace Plinth::Modules::AnalyticsSystem {

std::unique_ptr<AnalyticsManager> Analytics::_manager;

void Analytics::Initialize(RemoteConfig::IRemoteConfigSystem* /*remoteConfigSystem*/,
                           Facebook::FacebookManager* /*facebookManager*/, const AnalyticsConfig* /*config*/) {
    if (_manager) {
        return;
    }
    _manager = std::make_unique<AnalyticsManager>();
    Firebase::Crashlytics::Log("Anltcs init");
}

bool Analytics::IsReady() { return _manager && _manager->IsInitialized(); }

namespace {
void SetPropertyAndSendOnce(AnalyticsManager* manager, const char* property, const std::string& value,
                            const char* event) {
    if (manager == nullptr) {
        return;
    }
    manager->SetUserProperty(property, value);
    if (manager->SendsSingleEventsTwice()) {
        manager->SendEvent(event, "application");
    }
}
} // namespace

void Analytics::NotificationPermissionAllowed() {
    SetPropertyAndSendOnce(_manager.get(), "brask_notification_permission", "True",
                           "brask_notification_permission_granted");
}

void Analytics::NotificationPermissionDenied() {
    SetPropertyAndSendOnce(_manager.get(), "brask_notification_permission", "False",
                           "brask_notification_permission_not_granted");
}

void Analytics::AppOpenedByNotification(int count) {
    SetPropertyAndSendOnce(_manager.get(), "brask_open_app_by_notification", std::to_string(count),
                           "brask_app_opened_by_notification");
}

} // namespace Plinth::Modules::AnalyticsSystem
