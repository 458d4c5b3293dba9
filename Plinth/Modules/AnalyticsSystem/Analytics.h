#pragma once
// The static analytics facade. For now it creates the analytics manager; the event
// catalogue and the providers come with the rest of the subsystem. Main thread.
#include <memory>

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

private:
    static std::unique_ptr<AnalyticsManager> _manager;
};

} // namespace Plinth::Modules::AnalyticsSystem
