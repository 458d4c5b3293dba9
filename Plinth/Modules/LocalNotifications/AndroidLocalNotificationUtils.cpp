/*
 * Answers how notifications stand on this device and folds it into one PermissionStatus. Below API
 * level 33 the app's notification switch decides; from there on the runtime permission does,
 * together with a refusal flag kept in DataCache. RequestPermission writes that flag and
 * GetPermissionStatus reads it, so a refusal for good outlives the run of the app.
 */
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"

#include "Plinth/DataCache.h"
#include "Plinth/Modules/Native/NativeAndroid.h"
#include "Plinth/ThreadManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/android/NotificationPermission.h"
#include "platform/sdk/notifications/MobileNotifications.h"

namespace Plinth::Modules::LocalNotifications {

bool BraskLocalNotificationsHelper::AreNotificationsEnabled() {
    return Android::NotificationPermission::AreNotificationsEnabled();
}

bool BraskLocalNotificationsHelper::ShouldShowRequestPermissionRationale() {
    return Android::NotificationPermission::ShouldShowRequestPermissionRationale();
}

std::vector<SavedNotificationIntent> BraskLocalNotificationsHelper::GetSavedNotificationIntents() {
    std::vector<SavedNotificationIntent> intents;
    for (const auto& entry : ::Notifications::MobileNotifications::GetAllEntries()) {
        // Delivered entries are left out, but the fire time is not compared with the clock here;
        // GetFutureScheduledNotifications does that.
        if (!entry.Delivered) {
            intents.push_back({entry.Id, entry.Title, entry.Text, entry.FireTimeMs});
        }
    }
    return intents;
}

bool AndroidLocalNotificationUtils::IsBelowAndroid13() { return Native::NativeAndroid::GetDeviceOsVersion() <= 32; }

PermissionStatus AndroidLocalNotificationUtils::GetPermissionStatus() {
    if (IsBelowAndroid13()) {
        return BraskLocalNotificationsHelper::AreNotificationsEnabled() ? PermissionStatus::Allowed
                                                                        : PermissionStatus::Denied;
    }
    // The grant is tested first, so a refusal flag left from earlier cannot hide a permission
    // given since.
    if (Android::NotificationPermission::IsGranted()) {
        return PermissionStatus::Allowed;
    }
    if (BraskLocalNotificationsHelper::ShouldShowRequestPermissionRationale() ||
        DataCache::GetInt(RefusedForGoodKey) != 0) {
        return PermissionStatus::Denied;
    }
    return PermissionStatus::NotRequested;
}

void AndroidLocalNotificationUtils::RequestPermission(std::function<void(ResponseType)> onResponse) {
    Android::NotificationPermission::RequestPermission([onResponse = std::move(onResponse)](auto answer) {
        // Android answers on its UI thread; the module lives on the main thread.
        ThreadManager::RunOnMainThread([onResponse, answer] {
            using Answer = Android::NotificationPermission::Answer;
            // Starts as Denied, so an answer that is neither a grant nor a refusal for good leaves
            // the flag untouched.
            ResponseType response = ResponseType::Denied;
            if (answer == Answer::Granted) {
                response = ResponseType::Accepted;
                if (DataCache::GetInt(RefusedForGoodKey) != 0) {
                    DataCache::SaveInt(RefusedForGoodKey, 0); // granted later in Android's settings
                }
            } else if (answer == Answer::DeniedForGood) {
                // SwipedAway makes the platform cancel its task; the flag turns later status reads
                // into Denied.
                response = ResponseType::SwipedAway;
                DataCache::SaveInt(RefusedForGoodKey, 1);
            }
            if (onResponse) {
                onResponse(response);
            }
        });
    });
}

// Removes only the PlayerPrefs entry; the refusal flag lives in DataCache under another key and
// stays.
void AndroidLocalNotificationUtils::ClearSavedStatus() { Engine::PlayerPrefs::DeleteKey(PermissionStatusPrefsKey); }

} // namespace Plinth::Modules::LocalNotifications
