// The series rules: message rotation, where it continues after fired notifications, the
// preferred hour, local times across time zones and the cap of 64.
#include "Plinth/Modules/LocalNotifications/NotificationSeries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace {

using Plinth::Modules::LocalNotifications::Data;
using Plinth::Modules::LocalNotifications::HourCounter;
using Plinth::Modules::LocalNotifications::NotificationSeries;
using Plinth::Modules::LocalNotifications::SeriesEntry;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;

/// Sets TZ for the test's lifetime, as a player who travels or a device set to another zone.
class ScopedZone {
public:
    // TZ belongs to the whole process, so the zone applies to all local times made while this
    // object lives. The old value is copied before setenv, which may invalidate the pointer that
    // getenv returned.
    explicit ScopedZone(const char* zone) {
        if (const char* tz = std::getenv("TZ")) {
            _saved = tz;
        }
        ::setenv("TZ", zone, 1);
    }
    ~ScopedZone() {
        // A variable that was not set before is removed again, not left behind as an empty text.
        if (_saved) {
            ::setenv("TZ", _saved->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty text.
    std::optional<std::string> _saved;
};

// Bodies are made from the index on request, so the text of an entry tells which message was
// picked for it.
NotificationSeries::Messages CountedMessages(int count) {
    NotificationSeries::Messages messages;
    messages.Count = count;
    messages.BodyOf = [](int m) { return "message " + std::to_string(m); };
    return messages;
}

TEST(NotificationSeriesRotation, TenMessagesRunThroughTheThirtyNineDaysAndWrap) {
    std::mt19937 random(7);
    const DateTime today = DateTime::FromParts(2026, 3, 10, 0, 0, 0, DateTimeKind::Local);
    // A target of -1 means that no message has fired yet, so the rotation begins at -1 + 1 = 0.
    const auto series = NotificationSeries::Build(today, -1, CountedMessages(10), "Title", -1, random);
    ASSERT_EQ(series.size(), 39u);
    for (std::size_t i = 0; i < series.size(); ++i) {
        // Entry 9 shows message 9, entry 10 is back at 0, and the last one, entry 38, shows 8.
        EXPECT_EQ(series[i].MessageIndex, static_cast<int>(i % 10)) << "day index " << i;
        EXPECT_EQ(series[i].Data.Id, static_cast<int>(i));
        EXPECT_EQ(series[i].Data.Body, "message " + std::to_string(i % 10));
        EXPECT_EQ(series[i].Data.Title, "Title");
        // Today is midnight, so a time drawn within the day cannot push an entry into the next
        // date. The offset comes from DaysRange, not from the entry's index.
        EXPECT_EQ(series[i].Data.ScheduledTime.GetDay(),
                  (today + std::chrono::days(NotificationSeries::DaysRange[i])).GetDay());
    }
}

TEST(NotificationSeriesRotation, TheNextSeriesContinuesAfterTheLastMessageThatFired) {
    // The stored entries keep message indexes; ids 0 and 1 showed messages 7 and 8.
    Data data;
    const DateTime now = DateTime::FromParts(2026, 3, 20, 12, 0, 0, DateTimeKind::Local);
    // Two entries lie in the past, 48 hours and one hour ago, and the third is still an hour
    // ahead. The latest past one sets the target to message 8.
    data.ScheduledNotifications = {{7, (now - std::chrono::hours(48)).ToBinary()},
                                   {8, (now - std::chrono::hours(1)).ToBinary()},
                                   {9, (now + std::chrono::hours(1)).ToBinary()}};
    EXPECT_TRUE(NotificationSeries::UpdateTargetMessageId(data, now));
    EXPECT_EQ(data.TargetMessageId, 8);
    // The return value tells whether the target moved, so the same data at the same time gives
    // false.
    EXPECT_FALSE(NotificationSeries::UpdateTargetMessageId(data, now)) << "nothing new has fired";

    std::mt19937 random(1);
    const auto series = NotificationSeries::Build(
        DateTime::FromParts(2026, 3, 20, 0, 0, 0, DateTimeKind::Local), data.TargetMessageId, CountedMessages(10),
        "T", -1, random);
    // The rotation goes on at 8 + 1 = 9 and then wraps, since (9 + 1) % 10 is 0.
    EXPECT_EQ(series.front().MessageIndex, 9);
    EXPECT_EQ(series[1].MessageIndex, 0);
    EXPECT_EQ(series.front().Data.ScheduledTime.GetDay(), 21) << "day offset 1 from the new today";
}

TEST(NotificationSeriesRotation, AStoredTargetBeyondTheMessagesStartsOver) {
    std::mt19937 random(1);
    const auto series = NotificationSeries::Build(DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Local), 12,
                                                  CountedMessages(3), "T", -1, random);
    // Target 12 does not fit three messages, so the series starts at 0. Simply wrapping would give
    // 13 % 3 = 1 instead.
    EXPECT_EQ(series[0].MessageIndex, 0);
    EXPECT_EQ(series[1].MessageIndex, 1);
}

struct PreferredHourCase {
    const char* Name;
    // A list of pairs and not a map, because the order in which hours were first seen decides
    // ties.
    std::vector<std::pair<int, int>> Before; ///< the counter before this background, in order
    int Now;                                 ///< the local hour counted now
    int Expected;
};

class PreferredHourTable : public ::testing::TestWithParam<PreferredHourCase> {};

TEST_P(PreferredHourTable, TheFirstStrictlyGreatestCountAboveFiveWins) {
    HourCounter counter;
    counter.Entries = GetParam().Before;
    // The current hour is counted first and the choice is made after that. The -1 passed in comes
    // back when no hour has more than five counts.
    EXPECT_EQ(NotificationSeries::UpdatePreferredHour(counter, GetParam().Now, -1), GetParam().Expected);
    // The hour is counted even if it is not the one chosen, and an hour not seen before gets an
    // entry.
    EXPECT_GE(counter.Get(GetParam().Now), 1);
}

// In the first row 19 rises from 5 to 6 and ties with 13, which stands first and wins. In the
// second, 13 ties with 19 and loses although it is the smaller number. A count going from 4 to 5
// is not enough; from 5 to 6 is.
INSTANTIATE_TEST_SUITE_P(
    Counter, PreferredHourTable,
    ::testing::Values(PreferredHourCase{"TieGoesToTheHourSeenFirst", {{13, 6}, {19, 5}}, 19, 13},
                      PreferredHourCase{"TieKeepsInsertionOrderNotKeyOrder", {{19, 6}, {13, 5}}, 13, 19},
                      PreferredHourCase{"FiveIsNotEnough", {{13, 4}, {19, 2}}, 13, -1},
                      PreferredHourCase{"SixthTimeMakesIt", {{8, 5}}, 8, 8},
                      PreferredHourCase{"NewHourIsAppended", {}, 22, -1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(NotificationSeriesHours, WithoutAPreferredHourEachNotificationDrawsAUsualHour) {
    std::mt19937 random(42);
    const auto series = NotificationSeries::Build(DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Local), -1,
                                                  CountedMessages(4), "T", -1, random);
    std::set<int> hours;
    for (const SeriesEntry& entry : series) {
        hours.insert(entry.Data.ScheduledTime.GetHour());
        EXPECT_LE(entry.Data.ScheduledTime.GetMinute(), 59);
    }
    // Equal sets mean that no other hour was drawn and that each of the three came up at least
    // once in the series. The second part rests on the fixed seed.
    EXPECT_EQ(hours, (std::set<int>{13, 19, 20}));
}

struct ZoneCase {
    const char* Name;
    // A zone in the POSIX form, where the sign is turned round: "JST-9" is nine hours ahead of
    // UTC, and "NPT-5:45" is five hours and 45 minutes ahead.
    const char* Zone;
};

class PreferredHourInZones : public ::testing::TestWithParam<ZoneCase> {};

// The hour is a local hour: a player who leaves at 21:00 in their own zone gets reminders at
// 21:00 there, whatever the zone's offset, and the stored instant reads back the same.
TEST_P(PreferredHourInZones, TheSeriesFiresAtThePreferredLocalHour) {
    // Must come before the first local time is made, or that time would be read in the zone of the
    // machine.
    ScopedZone zone(GetParam().Zone);
    HourCounter counter;
    // Leaving at 21:30 raises hour 21 from 5 to 6, just enough to make it the preferred hour.
    counter.Entries = {{21, 5}};
    const DateTime leaving = DateTime::FromParts(2026, 7, 1, 21, 30, 0, DateTimeKind::Local);
    const int preferred = NotificationSeries::UpdatePreferredHour(counter, leaving.GetHour(), -1);
    ASSERT_EQ(preferred, 21);

    std::mt19937 random(3);
    const auto series = NotificationSeries::Build(DateTime::FromParts(2026, 7, 1, 0, 0, 0, DateTimeKind::Local), -1,
                                                  CountedMessages(2), "T", preferred, random);
    for (const SeriesEntry& entry : series) {
        // The trip through the binary form is the one that stored fire times take, so kind and
        // hour must both survive it.
        const DateTime stored = DateTime::FromBinary(entry.Data.ScheduledTime.ToBinary());
        EXPECT_EQ(stored.GetKind(), DateTimeKind::Local);
        EXPECT_EQ(stored.GetHour(), 21) << entry.Data.Id;
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, PreferredHourInZones,
                         ::testing::Values(ZoneCase{"Utc", "UTC0"}, ZoneCase{"Tokyo", "JST-9"},
                                           ZoneCase{"NewYork", "EST5EDT,M3.2.0,M11.1.0"},
                                           ZoneCase{"Kathmandu", "NPT-5:45"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NotificationSeriesCap, SixtyFourAreKeptInTimeOrderAndTheLatestDropped) {
    std::vector<SeriesEntry> entries;
    const DateTime base = DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // The reverse order makes the test depend on real sorting. Each id equals the hours after
    // base, so ids show the time order.
    for (int i = 64; i >= 0; --i) { // 65, latest first
        SeriesEntry entry;
        entry.Data.Id = i;
        entry.Data.ScheduledTime = base + std::chrono::hours(i);
        entries.push_back(entry);
    }
    // The result is the number of entries before the cut, 65, while 64 stay in the list. A caller
    // can tell from the difference that something was dropped.
    EXPECT_EQ(NotificationSeries::SortAndCap(entries), 65u);
    ASSERT_EQ(entries.size(), 64u);
    EXPECT_EQ(entries.front().Data.Id, 0);
    // Ids 0 to 63 remain; 64, the latest, is the one dropped.
    EXPECT_EQ(entries.back().Data.Id, 63);

    // Below the cap nothing is removed, and the returned number equals the size.
    entries.pop_back();
    EXPECT_EQ(NotificationSeries::SortAndCap(entries), 63u);
    EXPECT_EQ(entries.size(), 63u);
}

} // namespace
