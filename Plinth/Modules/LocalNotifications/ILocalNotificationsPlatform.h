#pragma once
// What the local notifications module needs of the phone: the permission, scheduling and
// the notification that opened the app. AndroidLocalNotificationsPlatform is the real one;
// MockLocalNotificationsPlatform keeps everything in memory. Main thread.
#include "Plinth/Modules/LocalNotifications/LocalNotificationData.h"
#include "Plinth/Modules/LocalNotifications/PermissionStatus.h"
#include "platform/sdk/firebase/Task.h"

#include <optional>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

class ILocalNotificationsPlatform {
public:
    virtual ~ILocalNotificationsPlatform() = default;

    virtual PermissionStatus GetPermissionStatus() = 0;
    virtual void Initialize(bool isHandledManually) = 0;
    /// The notification whose tap opened the app, once; nothing when the app was not opened
    /// by one.
    virtual std::optional<LocalNotificationData> GetLastReceivedNotification() = 0;
    /// Ends true when the player allows, false when refused; cancelled when the question was
    /// refused for good or dismissed. Ends on the main thread.
    virtual ::Firebase::Task<bool> RequestNotificationPermissionAsync() = 0;
    virtual void ScheduleNotification(const LocalNotificationData& data) = 0;
    /// The scheduled notifications still to come, in time order.
    virtual std::vector<LocalNotificationData> GetFutureScheduledNotifications() = 0;
    virtual void UnscheduleAll() = 0;
    virtual void RemoveDeliveredNotifications() = 0;
    /// One "can distract user" moment, when the game asks for the permission itself.
    virtual void TriggerEvent() = 0;
    /// Whether the game asks for the permission itself (as given to Initialize).
    virtual bool IsHandledManually() const = 0;
};

} // namespace Plinth::Modules::LocalNotifications
