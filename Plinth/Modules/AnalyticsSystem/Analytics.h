#pragma once
// The static analytics facade. For now it creates the analytics manager, which has no
// providers yet, so the events below are composed and go nowhere; the event catalogue and
// the providers come with the rest of the subsystem. Main thread.
#include "Plinth/Modules/AnalyticsSystem/AnalyticsEnums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::Facebook {
class FacebookManager;
}

namespace Plinth::Modules::AnalyticsSystem {

class AnalyticsManager;
/// Which providers to use; none given means every provider.
class AnalyticsConfig;

class Analytics {
public:
    /// Does nothing when the manager exists; otherwise creates it and writes "Anltcs init"
    /// to the crash-report log. Any argument may be null.
    static void Initialize(RemoteConfig::IRemoteConfigSystem* remoteConfigSystem,
                           Facebook::FacebookManager* facebookManager, const AnalyticsConfig* config);

    /// The manager, null before Initialize. It lives for the rest of the run.
    static AnalyticsManager* GetManager() { return _manager.get(); }
    /// The manager exists and its providers have finished initializing.
    static bool IsReady();

    /// The notification permission was given: the user property
    /// "brask_notification_permission" becomes "True" and, when single events are sent twice,
    /// "brask_notification_permission_granted" goes out. Nothing before Initialize.
    static void NotificationPermissionAllowed();
    /// The same with "False" and "brask_notification_permission_not_granted".
    static void NotificationPermissionDenied();
    /// The app was opened by a notification, `count` times in all: the user property
    /// "brask_open_app_by_notification" and "brask_app_opened_by_notification".
    static void AppOpenedByNotification(int count);

    // The game's moments. Each does nothing before Initialize; none returns a result or
    // throws to the caller.
    /// "brask_ads" (group "ads") with "type", "event", "screen" and "mode".
    static void Advertisement(AdvertisementType ads, AdvertisementEvent adsEvent, AppScreen screen, GameMode mode);
    /// Makes `screen` the current screen and sends "brask_screen_show" (group "game") with "screen".
    static void ShowScreen(AppScreen screen);
    /// "brask_game" (group "game") with "event" and "score", then "brask_game_" and the
    /// event's name. The game passes no extra parameters.
    static void Game(GameEvent gameEvent, std::int32_t score,
                     const std::vector<std::pair<std::string, std::string>>& extraParams = {});
    /// "brask_show_revive" (group "revive").
    static void ShowRevive();
    /// "brask_accept_revive" (group "revive") with "accepted" as "True" or "False".
    static void AcceptRevive(bool accepted);
    /// The screen last given to ShowScreen while the manager existed.
    static AppScreen GetCurrentScreen() { return _currentScreen; }

private:
    static std::unique_ptr<AnalyticsManager> _manager;
    static inline AppScreen _currentScreen = AppScreen::Game;
};

} // namespace Plinth::Modules::AnalyticsSystem
