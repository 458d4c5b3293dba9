#pragma once
// The Android facts the notifications platform decides by: the API level, the app's
// notification switch, the runtime permission and its question. BraskLocalNotificationsHelper
// wraps the Java helper of the notifications library (here the desktop's stand-ins).
// Main thread.
#include "Plinth/Modules/LocalNotifications/PermissionStatus.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

/// One notification the library has scheduled, as its Java helper reports it.
struct SavedNotificationIntent {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::int64_t FireTime = 0; ///< milliseconds since 1970-01-01 00:00 UTC
};

class BraskLocalNotificationsHelper {
public:
    static bool AreNotificationsEnabled();
    static bool ShouldShowRequestPermissionRationale();
    static std::vector<SavedNotificationIntent> GetSavedNotificationIntents();
};

class AndroidLocalNotificationUtils {
public:
    static constexpr const char* PermissionStatusPrefsKey = "NotificationPermissionStatus";
    static constexpr const char* PermissionPostNotifications = "android.permission.POST_NOTIFICATIONS";
    /// Set when the player refused the question for good, so the status reads Denied from
    /// then on instead of NotRequested (Android tells the two apart to nobody).
    static constexpr const char* RefusedForGoodKey = "notifications_permission_refused";

    enum class ResponseType { SwipedAway = 0, Accepted = 1, Denied = 2 };

    /// API level 32 or lower.
    static bool IsBelowAndroid13();
    /// Below 33: Allowed when notifications are on, else Denied. From 33: Allowed when
    /// granted; Denied when a rationale is due or the question was refused for good; else
    /// NotRequested.
    static PermissionStatus GetPermissionStatus();
    /// Asks Android; `onResponse` runs on the main thread. A refusal for good is remembered.
    static void RequestPermission(std::function<void(ResponseType)> onResponse);
    static void ClearSavedStatus();
};

} // namespace Plinth::Modules::LocalNotifications
