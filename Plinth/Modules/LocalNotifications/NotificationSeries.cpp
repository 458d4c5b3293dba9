/*
 * Computes when reminders fire and which message each one shows. UpdatePreferredHour and
 * UpdateTargetMessageId bring the record up to date, their results feed Build, and SortAndCap
 * trims the finished list. State lives in the caller's record and random generator, so equal
 * inputs and an equal generator state give the same series.
 */
#include "Plinth/Modules/LocalNotifications/NotificationSeries.h"

#include <algorithm>

namespace Plinth::Modules::LocalNotifications {

int NotificationSeries::UpdatePreferredHour(HourCounter& counter, int localHour, int current) {
    counter.Add(localHour);
    int bestHour = -1;
    int bestCount = 0;
    for (const auto& [hour, count] : counter.Entries) {
        // Strictly greater keeps the earlier entry on a tie: with 9 and 20 both at 6, in that
        // order, 9 wins.
        if (count > bestCount) {
            bestHour = hour;
            bestCount = count;
        }
    }
    // A count of 5 still returns `current`; the sixth one makes the hour preferred.
    return bestCount > PreferredHourMinimumCount ? bestHour : current;
}

int NotificationSeries::PickHour(int preferredHour, std::mt19937& random) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(HoursRange.size()) - 1);
    // Drawn even when unused, so the minutes that follow come out the same for a given seed with
    // or without a preferred hour.
    const int drawn = HoursRange[static_cast<std::size_t>(pick(random))];
    return preferredHour >= 0 ? preferredHour : drawn;
}

bool NotificationSeries::UpdateTargetMessageId(Data& data, const Time::DateTime& now) {
    const int before = data.TargetMessageId;
    const Time::DateTime nowUtc = now.ToUniversalTime();
    // Relies on time order: the loop stops at the first notification at or after now, and the last
    // one passed sets the rotation.
    for (const Notification& notification : data.ScheduledNotifications) {
        // Compared as UTC instants, so a change of zone since scheduling does not move it.
        if (Time::DateTime::FromBinary(notification.FireTime).ToUniversalTime() >= nowUtc) {
            break;
        }
        data.TargetMessageId = notification.MessageId;
    }
    return data.TargetMessageId != before;
}

std::vector<SeriesEntry> NotificationSeries::Build(const Time::DateTime& localToday, int targetMessageId,
                                                   const Messages& messages, const std::string& title,
                                                   int preferredHour, std::mt19937& random) {
    std::vector<SeriesEntry> series;
    if (messages.Count <= 0) {
        return series;
    }
    int m = targetMessageId;
    std::uniform_int_distribution<int> minute(0, 59);
    for (std::size_t i = 0; i < DaysRange.size(); ++i) {
        // With 3 messages and a target of 1 the indexes run 2, 0, 1, 2. A stale target of 7, left
        // from a longer list, restarts at 0.
        m = m + 1 < messages.Count && m + 1 >= 0 ? m + 1 : 0;
        const int hour = PickHour(preferredHour, random);
        const int minutes = minute(random); // drawn after the hour
        SeriesEntry entry;
        entry.MessageIndex = m;
        // Ids run from 0 to 38, just below CustomNotificationStartId, so the series never takes a
        // custom id.
        entry.Data.Id = static_cast<int>(i);
        entry.Data.Title = title;
        entry.Data.Body = messages.BodyOf ? messages.BodyOf(m) : std::string();
        // `localToday` has to be midnight, as the hour and minute are added to it: offset 3, hour
        // 19 and minute 25 give 19:25 three days on.
        entry.Data.ScheduledTime = localToday + std::chrono::days(DaysRange[i]) + std::chrono::hours(hour) +
                                   std::chrono::minutes(minutes);
        if (messages.IconsOf) {
            auto [small, large] = messages.IconsOf(m);
            entry.Data.SmallIcon = std::move(small);
            entry.Data.LargeIcon = std::move(large);
        }
        series.push_back(std::move(entry));
    }
    return series;
}

std::size_t NotificationSeries::SortAndCap(std::vector<SeriesEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const SeriesEntry& a, const SeriesEntry& b) {
        return a.Data.ScheduledTime < b.Data.ScheduledTime;
    });
    // Taken before the cut, so 39 series entries plus 30 custom ones return 69 while 64 remain.
    const std::size_t count = entries.size();
    if (count > static_cast<std::size_t>(MaxNotificationsToSchedule)) {
        entries.resize(MaxNotificationsToSchedule);
    }
    return count;
}

} // namespace Plinth::Modules::LocalNotifications
