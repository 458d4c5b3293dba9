#pragma once
// The rules that turn the stored record into the next series of reminders: the preferred hour
// learnt from when the app goes to the background, where the message rotation continues, and
// the series itself, one notification per day offset. Pure: the clock, the random source and
// the texts come from the caller. All hours are local hours.
#include "Plinth/Modules/LocalNotifications/LocalNotificationData.h"
#include "Plinth/Modules/LocalNotifications/LocalNotificationsRecord.h"
#include "Plinth/Time/DateTime.h"

#include <array>
#include <functional>
#include <random>
#include <vector>

namespace Plinth::Modules::LocalNotifications {

/// One notification to schedule with the message index it shows (-1 for a custom one).
struct SeriesEntry {
    LocalNotificationData Data;
    int MessageIndex = -1;
};

class NotificationSeries {
public:
    static constexpr std::array<int, 39> DaysRange = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 23, 25,
                                                      27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49, 51,
                                                      53, 55, 57, 59, 61, 63, 65, 67, 69, 71, 73, 75, 77};
    static constexpr std::array<int, 3> HoursRange = {13, 19, 20};
    static constexpr int MaxNotificationsToSchedule = 64;
    static constexpr int CustomNotificationStartId = static_cast<int>(DaysRange.size());
    /// A count the hour must pass before it becomes the preferred one.
    static constexpr int PreferredHourMinimumCount = 5;

    /// Counts `localHour` and returns the hour with the strictly greatest count, the first seen
    /// on a tie, when that count is above 5; else `current`.
    static int UpdatePreferredHour(HourCounter& counter, int localHour, int current);
    /// `preferredHour` when there is one, else an hour of HoursRange drawn from `random`. The
    /// draw happens either way, as each notification draws anew.
    static int PickHour(int preferredHour, std::mt19937& random);
    /// Moves TargetMessageId to the message of the last stored notification that fired before
    /// `now`; true when the record changed.
    static bool UpdateTargetMessageId(Data& data, const Time::DateTime& now);

    /// The configured series: for each day offset the next message of `messageCount` after
    /// `targetMessageId` (wrapping to 0), at `today` + offset days + PickHour hours + a random
    /// minute. `bodyOf(index)` gives the localized text of a message; `iconsOf` its icons.
    struct Messages {
        int Count = 0;
        std::function<std::string(int)> BodyOf;
        std::function<std::pair<std::string, std::string>(int)> IconsOf; ///< small, large
    };
    static std::vector<SeriesEntry> Build(const Time::DateTime& localToday, int targetMessageId,
                                          const Messages& messages, const std::string& title, int preferredHour,
                                          std::mt19937& random);

    /// Sorts by time (stable) and keeps the first MaxNotificationsToSchedule; returns how
    /// many there were before.
    static std::size_t SortAndCap(std::vector<SeriesEntry>& entries);
};

} // namespace Plinth::Modules::LocalNotifications
