#pragma once
// The local notifications component, kept for the whole run. When the app goes to the
// background it schedules one series of reminders (one per day offset, at the player's
// preferred local hour or a usual one, with rotating messages), counts opens that came from a
// notification and asks for the permission through its platform. The record lives under
// "local_notifications_data". The debug menu reaches the operations below by name.
// Main thread.
#include "Plinth/AppDeclinations/AppDeclinationRecords.h"
#include "Plinth/ModuleStatus.h"
#include "Plinth/Modules/LocalNotifications/ILocalNotificationsPlatform.h"
#include "Plinth/Modules/LocalNotifications/LocalNotificationsRecord.h"
#include "Plinth/Modules/LocalNotifications/NotificationSeries.h"
#include "Plinth/PersistentSingletonComponent.h"
#include "platform/engine/Event.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

class LocalNotifications final : public PersistentSingletonComponent<LocalNotifications>, public IModuleStatus {
public:
    static constexpr const char* DataSaveId = NotificationDataMigrator::DataSaveId;

    /// `title` is a localization key or a text; `notifications` are the configured messages.
    /// Throws std::invalid_argument for an empty title.
    void Initialize(bool isHandledManually, std::string title,
                    std::vector<AppDeclinations::LocalizedNotificationDefinition> notifications);

    /// For tests, before Initialize: the platform to use instead of Android's, the local
    /// clock and the seed of the hour and minute draws.
    void SetPlatform(std::unique_ptr<ILocalNotificationsPlatform> platform) { _platform = std::move(platform); }
    void SetClock(std::function<Time::DateTime()> nowLocal) { _now = std::move(nowLocal); }
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

    ModuleStatus GetStatus() const override { return _status; }
    ILocalNotificationsPlatform* GetPlatform() const { return _platform.get(); }

    void TriggerEvent();
    /// A custom notification `requestId` (from 39 up) with `text`, `inTime` from now; the next
    /// time the app goes to the background schedules again.
    void ScheduleNotification(int requestId, const std::string& text, std::chrono::seconds inTime,
                              const std::string& smallIcon, const std::string& largeIcon);
    void ClearCustomScheduledNotifications() { _customNotifications.clear(); }

    // The debug menu's operations.
    void ClearData();
    void ScheduleNotifications();
    void SendTestNotification(float inSeconds);
    void ClearScheduledNotifications();
    void RemoveDeliveredNotifications();
    std::string GetNextNotification();
    std::string GetScheduledString();
    std::vector<LocalNotificationData> GetScheduledNotifications();

    /// The stored record (loaded on first use).
    const Data& GetSavedData() { return SavedData(); }
    int GetPreferredHour() const { return _preferredHour; }
    bool IsHandledManually() const { return _isHandledManually; }
    const std::string& GetTitle() const { return _title; }
    /// The notification whose tap opened the app in this run, as the module took it from the
    /// platform (which hands it out once); nothing when none did. Read by the debug page.
    const std::optional<LocalNotificationData>& GetLastOpenedByNotification() const { return _lastOpenedBy; }

    void OnApplicationFocus(bool hasFocus) override;

private:
    Data& SavedData();
    void SaveData();
    Time::DateTime Now() const;
    bool HasPermission();
    void RequestPermission();
    void CheckIfAppWasOpenedByNotification();
    void ClearAndScheduleNotifications();

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    bool _isHandledManually = false;
    std::string _title;
    std::string _localizedTitle;
    std::vector<AppDeclinations::LocalizedNotificationDefinition> _notifications;
    std::vector<LocalNotificationData> _customNotifications;
    std::unique_ptr<ILocalNotificationsPlatform> _platform;
    std::optional<Data> _data;
    std::optional<LocalNotificationData> _lastOpenedBy;
    int _preferredHour = -1;
    bool _notificationsWereScheduled = false;
    std::function<Time::DateTime()> _now;
    std::mt19937 _random{std::random_device{}()};
    Engine::Subscription _languageChanged;
};

} // namespace Plinth::Modules::LocalNotifications
