#pragma once
// The Android side of local notifications over the notifications library: one channel,
// scheduling with the configured icons, and the notification permission of Android 13 and
// later, asked only after a number of "can distract user" moments (the app configuration's
// RoundsPlayedBeforePermissionRequest) and at most once per calendar day. Main thread.
#include "Plinth/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Plinth/Time/DateTime.h"
#include "platform/engine/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::LocalNotifications {

/// What the platform takes from the app configuration.
struct AndroidLocalNotificationsPlatformDef {
    int RoundsToWait = 7;
    std::vector<std::string> SmallIconIds; ///< NotificationsIcons; empty: always the default
    std::vector<std::string> LargeIconIds; ///< LargeNotificationsIcons
    bool HasSmallIconList = false;
    bool HasLargeIconList = false;
    /// The local clock; empty: the device's.
    std::function<Time::DateTime()> Now;
};

class AndroidLocalNotificationsPlatform final : public ILocalNotificationsPlatform {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ChannelName = "Default Channel";
    static constexpr const char* ChannelDescription = "Game notification";
    static constexpr const char* LastRequestDateTimeKey = "notifications_last_requested";
    static constexpr const char* EndRoundEventsKey = "notifications_endround_events";
    static constexpr const char* DefaultIconId = "app_notification_icon_small";
    static constexpr const char* DefaultLargeIconId = "app_notification_icon_large";

    explicit AndroidLocalNotificationsPlatform(AndroidLocalNotificationsPlatformDef def = {});

    PermissionStatus GetPermissionStatus() override;
    void Initialize(bool isHandledManually) override;
    std::optional<LocalNotificationData> GetLastReceivedNotification() override;
    ::Firebase::Task<bool> RequestNotificationPermissionAsync() override;
    void ScheduleNotification(const LocalNotificationData& data) override;
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() override;
    void UnscheduleAll() override;
    void RemoveDeliveredNotifications() override;
    void TriggerEvent() override;
    bool IsHandledManually() const override { return _isHandledManually; }

    /// "Can distract user" moments counted so far, for tests and the debug page.
    int GetTriggerEventsReceived() const { return _triggerEventsReceived; }

private:
    void EventRegisteredHandler();
    void CreateChannel();
    Time::DateTime Now() const;
    static std::string ChooseIcon(const std::string& requested, bool hasList, const std::vector<std::string>& ids,
                                  const char* fallback);

    AndroidLocalNotificationsPlatformDef _def;
    bool _isHandledManually = false;
    int _triggerEventsReceived = 0;
    Time::DateTime _lastRequestDateTime;
    int _roundsToWait = 7;
    std::shared_ptr<::Firebase::TaskCompletionSource<bool>> _requestPermissionTcs;
    Engine::Subscription _canDistractUser;
};

} // namespace Plinth::Modules::LocalNotifications
