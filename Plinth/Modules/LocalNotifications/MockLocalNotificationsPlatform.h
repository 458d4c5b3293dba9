#pragma once
// A notifications platform that keeps everything in memory: permission always allowed, the
// question answered yes at once, nothing ever opened the app. Nothing in the app builds it.
#include "Plinth/Modules/LocalNotifications/ILocalNotificationsPlatform.h"

namespace Plinth::Modules::LocalNotifications {

class MockLocalNotificationsPlatform final : public ILocalNotificationsPlatform {
public:
    PermissionStatus GetPermissionStatus() override { return PermissionStatus::Allowed; }
    void Initialize(bool isHandledManually) override { _isHandledManually = isHandledManually; }
    std::optional<LocalNotificationData> GetLastReceivedNotification() override { return std::nullopt; }
    ::Firebase::Task<bool> RequestNotificationPermissionAsync() override { return ::Firebase::FromResult(true); }
    void ScheduleNotification(const LocalNotificationData& data) override { _notifications.push_back(data); }
    std::vector<LocalNotificationData> GetFutureScheduledNotifications() override { return _notifications; }
    void UnscheduleAll() override { _notifications.clear(); }
    void RemoveDeliveredNotifications() override {}
    void TriggerEvent() override {}

    bool IsHandledManually() const override { return _isHandledManually; }

private:
    std::vector<LocalNotificationData> _notifications;
    bool _isHandledManually = false;
};

} // namespace Plinth::Modules::LocalNotifications
