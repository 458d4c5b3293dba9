/*
 * Plans the game's local notifications and keeps the saved record that goes with them. Initialize
 * must run first: it sets up the platform, asks for the permission if that is still open, and
 * counts a start by notification. Custom notifications are only queued while the app runs; when it
 * loses focus, the old schedule is cleared and the queue and the daily series go to the platform
 * together. The record notes which series messages were planned, so the next series can continue
 * from them.
 */
#include "Plinth/Modules/LocalNotifications/LocalNotifications.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Exceptions.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"
#include "Plinth/Modules/Localization/LocalizationController.h"
#include "Plinth/TaskExtensions.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <stdexcept>

namespace Plinth::Modules::LocalNotifications {
namespace {

using RevizIvuvo::Localization::Core::LocalizationController;

constexpr const char* Tag = "[LocalNotifications] ";

// Turns a std::exception into a log entry, so the caller goes on with its next step. Results go
// into variables outside the action, which keep their initial value when the platform call throws.
template <class F>
void Guarded(const LocalNotifications* self, const char* failure, F&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Debug::LogHandledException(HandledException(self, &error, failure));
    }
}

std::unique_ptr<ILocalNotificationsPlatform> CreateAndroidPlatform(std::function<Time::DateTime()> now) {
    AndroidLocalNotificationsPlatformDef def;
    def.Now = std::move(now);
    // Without a manager the defaults stay: 7 rounds and no icon lists, so ChooseIcon returns the
    // default icons. With one, the lists count as present even when empty, which leads to the
    // default icons as well.
    if (const auto* manager = AppDeclinations::AppDeclinationManager::Instance()) {
        const auto& configuration = manager->GetDeclinationForCurrentPlatform();
        def.RoundsToWait = configuration.RoundsPlayedBeforePermissionRequest;
        def.HasSmallIconList = true;
        def.HasLargeIconList = true;
        for (const auto& icon : configuration.NotificationsIcons) {
            def.SmallIconIds.push_back(icon.Id);
        }
        for (const auto& icon : configuration.LargeNotificationsIcons) {
            def.LargeIconIds.push_back(icon.Id);
        }
    }
    return std::make_unique<AndroidLocalNotificationsPlatform>(std::move(def));
}

// Zero-padded to a fixed width: 9:07 on 5 March 2024 becomes 2024-03-05 09:07, 16 characters,
// which fits the buffer.
std::string FormatDate(const Time::DateTime& local) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.GetYear(), local.GetMonth(), local.GetDay(),
                  local.GetHour(), local.GetMinute());
    return text;
}

} // namespace

void LocalNotifications::Initialize(bool isHandledManually, std::string title,
                                    std::vector<AppDeclinations::LocalizedNotificationDefinition> notifications) {
    // Checked before a field changes, so a rejected call leaves the module as it was. An empty
    // list of notifications is allowed and means no series.
    if (title.empty()) {
        throw std::invalid_argument("Title can't be null or empty!");
    }
    _status = ModuleStatus::Initializing;
    _isHandledManually = isHandledManually;
    _title = std::move(title);
    _notifications = std::move(notifications);
    _customNotifications.clear();

    if (!_platform) {
        _platform = CreateAndroidPlatform(_now);
    }
    // The platform must load its stored count and date before RequestPermission lets it listen for
    // moments, as those values decide when the question appears.
    Guarded(this, "Notifications platform failed to initialize", [&] { _platform->Initialize(isHandledManually); });
    RequestPermission();
    RemoveDeliveredNotifications();
    CheckIfAppWasOpenedByNotification();

    // _title is a localization key, so it is kept and looked up again when the language changes.
    _localizedTitle = LocalizationController::Get(_title);
    _languageChanged = LocalizationController::OnLocalizationUpdateEvent.Subscribe(
        [this] { _localizedTitle = LocalizationController::Get(_title); });
    _status = ModuleStatus::Ready;
    ::Firebase::Crashlytics::Log("Ln init");
}

Time::DateTime LocalNotifications::Now() const { return _now ? _now().ToLocalTime() : Time::DateTime::Now(); }

void LocalNotifications::RequestPermission() {
    Debug::Log(std::string(Tag) + "Request notification permission");
    try {
        if (_platform->GetPermissionStatus() != PermissionStatus::NotRequested) {
            return;
        }
        auto task = _platform->RequestNotificationPermissionAsync();
        // The continuation captures nothing of the module, as the answer can come long after this
        // call; hence the null source in its failure log.
        task.ContinueWith([](const ::Firebase::Task<bool>& ended) {
            // The answer comes from Android's thread; log on the main thread.
            ThreadManager::RunOnMainThread([ended] {
                if (ended.IsCanceled()) {
                    return; // refused for good or dismissed: silent
                }
                try {
                    const bool given = ended.GetResult();
                    Debug::Log(std::string(Tag) + "Requested notification permission finished, given: " +
                               (given ? "True" : "False"));
                    if (given) {
                        AnalyticsSystem::Analytics::NotificationPermissionAllowed();
                    } else {
                        AnalyticsSystem::Analytics::NotificationPermissionDenied();
                    }
                } catch (const std::exception& error) {
                    Debug::LogHandledException(
                        HandledException(nullptr, &error, "Notification permission request failed"));
                }
            });
        });
    } catch (const std::exception& error) {
        Debug::LogHandledException(HandledException(this, &error, "Notification permission request failed"));
    }
}

void LocalNotifications::CheckIfAppWasOpenedByNotification() {
    std::optional<LocalNotificationData> last;
    Guarded(this, "Couldn't read the notification that opened the app",
            [&] { last = _platform->GetLastReceivedNotification(); });
    // The platform reports a tap once, so checking at start and again on a loss of focus does not
    // count it twice.
    if (!last) {
        return;
    }
    _lastOpenedBy = last;
    RemoveDeliveredNotifications();
    Data& data = SavedData();
    data.CountOfOpenAppByNotification += 1;
    ::Firebase::Crashlytics::Log("App has been opened by notification. Total count is " +
                                 std::to_string(data.CountOfOpenAppByNotification));
    SaveData();
    AnalyticsSystem::Analytics::AppOpenedByNotification(data.CountOfOpenAppByNotification);
}

void LocalNotifications::OnApplicationFocus(bool hasFocus) {
    // The work is done when the app loses focus, since the schedule is for the time the player is
    // away. The tap check runs here too because a notification can bring a running app to the
    // front without Initialize.
    if (hasFocus || _status != ModuleStatus::Ready) {
        return;
    }
    CheckIfAppWasOpenedByNotification();
    ScheduleNotifications();
}

bool LocalNotifications::HasPermission() {
    try {
        // No platform and a failing status query both count as no permission.
        return _platform && _platform->GetPermissionStatus() == PermissionStatus::Allowed;
    } catch (const std::exception& error) {
        Debug::LogHandledException(HandledException(this, &error, "Couldn't get the notification permission status"));
        return false;
    }
}

void LocalNotifications::TriggerEvent() {
    if (_platform) {
        _platform->TriggerEvent();
    }
}

// Only queues; the platform gets the entry at a later loss of focus. The due time is fixed now, so
// 60 seconds count from this call. Clearing the flag forces a full rebuild, in which entries
// queued earlier are handed over again.
void LocalNotifications::ScheduleNotification(int requestId, const std::string& text, std::chrono::seconds inTime,
                                              const std::string& smallIcon, const std::string& largeIcon) {
    LocalNotificationData data;
    data.Id = requestId;
    data.Title = _localizedTitle;
    data.Body = text;
    data.ScheduledTime = Now() + inTime;
    data.SmallIcon = smallIcon;
    data.LargeIcon = largeIcon;
    _customNotifications.push_back(std::move(data));
    _notificationsWereScheduled = false;
}

void LocalNotifications::ScheduleNotifications() {
    // One schedule serves until a new custom notification clears the flag. Without permission the
    // flag stays false, so a later grant is picked up at the next loss of focus.
    if (_notificationsWereScheduled || !HasPermission()) {
        return;
    }
    Data& data = SavedData();
    // Both updates come before the clear: Build reads the hour and the target message, and the
    // clear empties the saved list of planned messages.
    _preferredHour = NotificationSeries::UpdatePreferredHour(data.AppOpenedHourCounter, Now().GetHour(), _preferredHour);
    if (NotificationSeries::UpdateTargetMessageId(data, Now())) {
        SaveData();
    }
    ClearAndScheduleNotifications();
    _notificationsWereScheduled = true;
}

void LocalNotifications::ClearAndScheduleNotifications() {
    ClearScheduledNotifications();

    std::vector<SeriesEntry> entries;
    for (const auto& custom : _customNotifications) {
        // The index -1 marks an entry outside the series, which keeps it out of the saved list
        // below.
        entries.push_back({custom, -1});
    }
    if (!_notifications.empty()) {
        const Time::DateTime now = Now();
        const Time::DateTime today =
            Time::DateTime::FromParts(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0, Time::DateTimeKind::Local);
        NotificationSeries::Messages messages;
        messages.Count = static_cast<int>(_notifications.size());
        // The text is looked up when Build asks for it, so it is in the current language. The
        // index must lie in 0 to Count - 1, as it goes straight into _notifications.
        messages.BodyOf = [this](int m) { return LocalizationController::Get(_notifications[static_cast<std::size_t>(m)].Message); };
        messages.IconsOf = [this](int m) {
            const auto& definition = _notifications[static_cast<std::size_t>(m)];
            return std::pair{definition.IconId, definition.LargeIconId};
        };
        auto series = NotificationSeries::Build(today, SavedData().TargetMessageId, messages, _localizedTitle,
                                                _preferredHour, _random);
        entries.insert(entries.end(), std::make_move_iterator(series.begin()), std::make_move_iterator(series.end()));
    }
    // SortAndCap returns the number before the cut, so a total above the remaining size means that
    // entries were dropped.
    const std::size_t total = NotificationSeries::SortAndCap(entries);
    if (total > entries.size()) {
        Debug::LogWarning(std::string(Tag) + "Max notification count was exceeded, amount of notifications: " +
                          std::to_string(total));
    }

    Data& data = SavedData();
    std::size_t handed = 0;
    try {
        for (const SeriesEntry& entry : entries) {
            if (entry.Data.Id < NotificationSeries::CustomNotificationStartId && entry.MessageIndex >= 0) {
                // The message index, not the id: the rotation continues after the last message shown.
                data.ScheduledNotifications.push_back({entry.MessageIndex, entry.Data.ScheduledTime.ToBinary()});
            }
            _platform->ScheduleNotification(entry.Data);
            // Counted only after the platform call returns: with five entries and a failure at the
            // third, the log says 2 out of 5 and the last two are not tried.
            ++handed;
        }
    } catch (const std::exception& error) {
        Debug::LogHandledException(HandledException(this, &error,
                                                    "Failed to schedule, " + std::to_string(handed) + " out of " +
                                                        std::to_string(entries.size()) +
                                                        " notifications were scheduled"));
    }
    ::Firebase::Crashlytics::Log("Scheduled notifications: " + std::to_string(handed));
    SaveData();
}

void LocalNotifications::ClearScheduledNotifications() {
    if (_platform) {
        Guarded(this, "Couldn't clear scheduled notifications", [&] { _platform->UnscheduleAll(); });
    }
    // The saved list is emptied even when there is no platform or it fails to unschedule.
    SavedData().ScheduledNotifications.clear();
    SaveData();
}

void LocalNotifications::ClearData() {
    DataCache::RemoveData(DataSaveId);
    // A fresh record replaces the cached one, so SavedData does not bring back old values;
    // ClearScheduledNotifications then writes this default record to storage.
    _data = Data{};
    ClearScheduledNotifications();
}

// Goes straight to the platform, past the queue, the permission check and the saved list.
// Milliseconds keep fractions of a second: 1.5 becomes 1,500.
void LocalNotifications::SendTestNotification(float inSeconds) {
    if (!_platform) {
        return;
    }
    LocalNotificationData data;
    data.Id = 0;
    data.Title = _localizedTitle;
    data.Body = "Test notification";
    data.ScheduledTime = Now() + std::chrono::milliseconds(static_cast<std::int64_t>(inSeconds * 1000.0f));
    Guarded(this, "Couldn't send a test notification", [&] { _platform->ScheduleNotification(data); });
}

void LocalNotifications::RemoveDeliveredNotifications() {
    if (_platform) {
        Guarded(this, "Couldn't remove delivered notifications", [&] { _platform->RemoveDeliveredNotifications(); });
    }
}

std::vector<LocalNotificationData> LocalNotifications::GetScheduledNotifications() {
    std::vector<LocalNotificationData> scheduled;
    if (_platform) {
        Guarded(this, "Couldn't get scheduled notifications",
                [&] { scheduled = _platform->GetFutureScheduledNotifications(); });
    }
    return scheduled;
}

std::string LocalNotifications::GetScheduledString() {
    std::string text;
    int position = 1;
    for (const auto& notification : GetScheduledNotifications()) {
        text += notification.Body + "\n";
        text += "Date: " + FormatDate(notification.ScheduledTime) + "\n";
        text += "Position: " + std::to_string(position++) + "\n";
        text += "Id: " + std::to_string(notification.Id) + "\n\n";
    }
    return text;
}

std::string LocalNotifications::GetNextNotification() {
    const auto scheduled = GetScheduledNotifications();
    if (scheduled.empty()) {
        return {};
    }
    // The platform returns the list in time order, so the front is the earliest.
    return FormatDate(scheduled.front().ScheduledTime) + "\n" + scheduled.front().Body;
}

// Loads on first use and then works on the cached copy; changes reach storage only through
// SaveData.
Data& LocalNotifications::SavedData() {
    if (!_data) {
        _data = NotificationDataMigrator::LoadData();
    }
    return *_data;
}

// Going through SavedData loads the stored record first if needed, so an early save does not
// replace it with defaults.
void LocalNotifications::SaveData() { NotificationDataMigrator::SaveData(SavedData()); }

} // namespace Plinth::Modules::LocalNotifications
