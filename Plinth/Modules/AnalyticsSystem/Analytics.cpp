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

void Analytics::Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, GameMode mode) {
    if (!_manager) {
        return;
    }
    _manager->SendEvent("brask_ads", "ads",
                        {{"type", ToAnalyticsName(ads)},
                         {"event", ToAnalyticsName(adsEvent)},
                         {"screen", ToAnalyticsName(screen)},
                         {"mode", ToAnalyticsName(mode)}});
}

void Analytics::ShowScreen(AppScreen screen) {
    if (!_manager) {
        return;
    }
    _currentScreen = screen;
    _manager->SendEvent("brask_screen_show", "game", {{"screen", ToAnalyticsName(screen)}});
}

void Analytics::Game(GameEvent gameEvent, std::int32_t score,
                     const std::vector<std::pair<std::string, std::string>>& extraParams) {
    if (!_manager) {
        return;
    }
    AnalyticsManager::Parameters parameters{{"event", ToAnalyticsName(gameEvent)}, {"score", std::to_string(score)}};
    parameters.insert(parameters.end(), extraParams.begin(), extraParams.end());
    _manager->SendEvent("brask_game", "game", parameters);
    _manager->SendEvent(std::string("brask_game_") + ToAnalyticsName(gameEvent), "game", extraParams);
}

void Analytics::ShowRevive() {
    if (_manager) {
        _manager->SendEvent("brask_show_revive", "revive");
    }
}

void Analytics::AcceptRevive(bool accepted) {
    if (_manager) {
        _manager->SendEvent("brask_accept_revive", "revive", {{"accepted", accepted ? "True" : "False"}});
    }
}

} // namespace Plinth::Modules::AnalyticsSystem
