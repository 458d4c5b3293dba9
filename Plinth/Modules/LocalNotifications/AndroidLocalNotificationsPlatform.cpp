/*
 * Schedules notifications through the notifications library and decides when the player may be
 * asked for the permission. Initialize loads the stored moment count and the date of the last
 * question; RequestNotificationPermissionAsync then hands out a task and, in automatic mode,
 * listens for moments. EventRegisteredHandler counts the moments and asks Android once there are
 * enough and the day is new; the answer ends the task. Times are local in LocalNotificationData
 * and Unix milliseconds at the library, so both directions convert.
 */
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationsPlatform.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/LocalNotifications/AndroidLocalNotificationUtils.h"
#include "Plinth/Time/TimeHelper.h"
#include "platform/sdk/notifications/MobileNotifications.h"

#include <algorithm>

namespace Plinth::Modules::LocalNotifications {
namespace {

// A tick is 100 ns, so 10,000 ticks make a millisecond: one second past the epoch is 10,000,000
// ticks and gives 1,000. Without the step to UTC the result would be off by the zone's offset.
std::int64_t ToUnixMs(const Time::DateTime& local) {
    return (local.ToUniversalTime().GetTicks() - Time::DateTime::UnixEpochTicks) / 10'000;
}

} // namespace

AndroidLocalNotificationsPlatform::AndroidLocalNotificationsPlatform(AndroidLocalNotificationsPlatformDef def)
    : _def(std::move(def)) {}

Time::DateTime AndroidLocalNotificationsPlatform::Now() const {
    return _def.Now ? _def.Now().ToLocalTime() : Time::DateTime::Now();
}

PermissionStatus AndroidLocalNotificationsPlatform::GetPermissionStatus() {
    return AndroidLocalNotificationUtils::GetPermissionStatus();
}

void AndroidLocalNotificationsPlatform::CreateChannel() {
    ::Notifications::MobileNotifications::RegisterChannel({ChannelId, ChannelName, ChannelDescription, 3});
}

void AndroidLocalNotificationsPlatform::Initialize(bool isHandledManually) {
    _isHandledManually = isHandledManually;
    AndroidLocalNotificationUtils::ClearSavedStatus();
    // No question is needed in these cases, so the count and date are not loaded. Otherwise the
    // channel waits until the player accepts.
    if (AndroidLocalNotificationUtils::IsBelowAndroid13() || GetPermissionStatus() == PermissionStatus::Allowed) {
        CreateChannel();
        return;
    }
    // A negative stored count would lengthen the wait, so it is taken as 0.
    _triggerEventsReceived = std::max(0, DataCache::GetInt(EndRoundEventsKey));
    const std::int64_t ticks = DataCache::GetLong(LastRequestDateTimeKey);
    // Ticks outside the range of DateTime are caught before one is built from them; the earliest
    // date then lets the day check pass.
    if (ticks >= 0 && ticks <= Time::DateTime::MaxTicks) {
        _lastRequestDateTime = Time::DateTime(ticks, Time::DateTimeKind::Local);
    } else {
        Debug::LogWarning("[LocalNotifications] the stored date of the last permission request (" +
                          std::to_string(ticks) + ") is no date; taken as never");
        _lastRequestDateTime = Time::DateTime::MinValue();
    }
    _roundsToWait = _def.RoundsToWait;
}

std::optional<LocalNotificationData> AndroidLocalNotificationsPlatform::GetLastReceivedNotification() {
    const auto intent = ::Notifications::MobileNotifications::GetLastNotificationIntent();
    if (!intent) {
        return std::nullopt;
    }
    LocalNotificationData data;
    data.Id = intent->Id;
    data.Title = intent->Title;
    data.Body = intent->Text;
    data.SmallIcon = intent->SmallIcon;
    data.LargeIcon = intent->LargeIcon;
    data.ScheduledTime = Time::DateTime::MinValue();
    return data;
}

::Firebase::Task<bool> AndroidLocalNotificationsPlatform::RequestNotificationPermissionAsync() {
    _requestPermissionTcs = std::make_shared<::Firebase::TaskCompletionSource<bool>>();
    if (!_isHandledManually) {
        _canDistractUser = EventManager::Instance().OnCanDistractUser().Subscribe([this] { EventRegisteredHandler(); });
    }
    return _requestPermissionTcs->GetTask();
}

void AndroidLocalNotificationsPlatform::TriggerEvent() {
    if (_isHandledManually) {
        EventRegisteredHandler();
    } else {
        Debug::LogError("Notifications popup set to be handled automatically, but event triggered manually.");
    }
}

void AndroidLocalNotificationsPlatform::EventRegisteredHandler() {
    ++_triggerEventsReceived;
    // With 7 rounds, moments 1 to 6 are stored and end here. The seventh goes on without being
    // stored, so after a restart the count resumes at 6 and the next moment reaches the threshold
    // again.
    if (_triggerEventsReceived < _roundsToWait) {
        DataCache::SaveInt(EndRoundEventsKey, _triggerEventsReceived);
        return;
    }
    const Time::DateTime now = Now();
    const auto dayOf = [](const Time::DateTime& t) { return t.GetTicks() / Time::DateTime::TicksPerDay; };
    // Calendar dates are compared, not spans of 24 hours: after a question at 23:50, one at 00:10
    // is allowed. A last date that lies ahead, as after the clock was set back, also blocks.
    if (dayOf(now) <= dayOf(_lastRequestDateTime)) {
        return; // at most one question per calendar day
    }
    if (!_isHandledManually) {
        _canDistractUser.Reset();
    }
    // The callback holds the source weakly, so an answer that comes after the platform is gone is
    // dropped.
    std::weak_ptr<::Firebase::TaskCompletionSource<bool>> pending = _requestPermissionTcs;
    // The date is saved before the question opens, so it counts for its day even when the app ends
    // without an answer.
    _lastRequestDateTime = now;
    DataCache::SaveLong(LastRequestDateTimeKey, now.GetTicks());
    AndroidLocalNotificationUtils::RequestPermission([pending](AndroidLocalNotificationUtils::ResponseType response) {
        const auto source = pending.lock();
        if (!source) {
            return;
        }
        switch (response) {
        case AndroidLocalNotificationUtils::ResponseType::SwipedAway:
            source->SetCanceled();
            break;
        case AndroidLocalNotificationUtils::ResponseType::Denied:
            source->SetResult(false);
            break;
        // The callback does not capture the platform, so it registers the channel itself instead
        // of calling CreateChannel, and does so before the result lets waiting code go on.
        case AndroidLocalNotificationUtils::ResponseType::Accepted:
            ::Notifications::MobileNotifications::RegisterChannel({ChannelId, ChannelName, ChannelDescription, 3});
            source->SetResult(true);
            break;
        }
    });
}

std::string AndroidLocalNotificationsPlatform::ChooseIcon(const std::string& requested, bool hasList,
                                                          const std::vector<std::string>& ids, const char* fallback) {
    // An id outside the configured list falls back too, and so does any id when the list is
    // present but empty.
    if (requested.empty() || !hasList) {
        return fallback;
    }
    return std::find(ids.begin(), ids.end(), requested) != ids.end() ? requested : std::string(fallback);
}

void AndroidLocalNotificationsPlatform::ScheduleNotification(const LocalNotificationData& data) {
    ::Notifications::NotificationDef def;
    def.Title = data.Title;
    def.Text = data.Body;
    def.FireTimeMs = ToUnixMs(data.ScheduledTime);
    def.SmallIcon = ChooseIcon(data.SmallIcon, _def.HasSmallIconList, _def.SmallIconIds, DefaultIconId);
    def.LargeIcon = ChooseIcon(data.LargeIcon, _def.HasLargeIconList, _def.LargeIconIds, DefaultLargeIconId);
    ::Notifications::MobileNotifications::SendNotification(def, ChannelId);
}

std::vector<LocalNotificationData> AndroidLocalNotificationsPlatform::GetFutureScheduledNotifications() {
    std::vector<LocalNotificationData> future;
    const Time::DateTime nowUtc = Now().ToUniversalTime();
    for (const auto& intent : BraskLocalNotificationsHelper::GetSavedNotificationIntents()) {
        const std::int64_t ticks = Time::DateTime::UnixEpochTicks + intent.FireTime * 10'000;
        if (intent.FireTime < 0 || ticks > Time::DateTime::MaxTicks) {
            continue;
        }
        const Time::DateTime utc(ticks, Time::DateTimeKind::Utc);
        // Undelivered entries whose time has come are skipped; a time equal to now counts as past.
        if (utc <= nowUtc) {
            continue;
        }
        LocalNotificationData data;
        data.Id = intent.Id;
        data.Title = intent.Title;
        data.Body = intent.Body;
        data.ScheduledTime = utc.ToLocalTime();
        future.push_back(std::move(data));
    }
    // GetNextNotification takes the front as the next one; equal times keep the library's order.
    std::stable_sort(future.begin(), future.end(), [](const LocalNotificationData& a, const LocalNotificationData& b) {
        return a.ScheduledTime < b.ScheduledTime;
    });
    return future;
}

void AndroidLocalNotificationsPlatform::UnscheduleAll() {
    ::Notifications::MobileNotifications::CancelAllScheduledNotifications();
}

void AndroidLocalNotificationsPlatform::RemoveDeliveredNotifications() {
    ::Notifications::MobileNotifications::CancelAllDisplayedNotifications();
}

} // namespace Plinth::Modules::LocalNotifications
