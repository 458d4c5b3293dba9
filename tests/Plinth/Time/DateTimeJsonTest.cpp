/*
 * Checks how dates are written to and read from JSON text. A small struct with one date goes
 * through DataCache in both directions, while ParseIsoDateTime is tested directly: it returns an
 * empty optional for text it refuses, and the JSON layer turns a bad value into a JsonException.
 */
#include "Plinth/Time/DateTimeJson.h"

#include "Plinth/DataCache.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Plinth::DataCache;
using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using Plinth::Time::ParseIsoDateTime;

struct Dated {
    DateTime When;
    PLINTH_JSON_FIELDS(When)
};

TEST(DateTimeJsonTest, UtcDatesRoundTripAsText) {
    // 1234567 ticks of 100 ns are 0.1234567 s, which fills all seven fraction digits and would
    // reveal any rounding.
    const DateTime date = DateTime::FromParts(2024, 3, 1, 10, 20, 30, DateTimeKind::Utc) + Plinth::Time::TimeSpan(1234567);
    const std::string json = DataCache::Serialize(Dated{date});
    EXPECT_EQ(json, R"({"When":"2024-03-01T10:20:30.1234567Z"})");
    const Dated back = DataCache::Deserialize<Dated>(json);
    EXPECT_EQ(back.When, date);
    EXPECT_EQ(back.When.GetKind(), DateTimeKind::Utc);
}

TEST(DateTimeJsonTest, ReadsTheRoundTripFormsAndRefusesOthers) {
    const DateTime noon = DateTime::FromParts(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T12:00:00Z"), noon);
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T12:00:00.5Z"), noon + std::chrono::milliseconds(500));
    // 14:00 at two hours ahead of UTC is 12:00 UTC: the offset is applied and then dropped,
    // leaving a Utc date.
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T14:00:00+02:00"), noon);
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T14:00:00+02:00")->GetKind(), DateTimeKind::Utc);
    EXPECT_EQ(ParseIsoDateTime("2024-03-01T12:00:00")->GetKind(), DateTimeKind::Unspecified);
    // Among these are a day that February lacks, eight fraction digits where seven is the limit,
    // an unknown suffix, hour 25 and a date without a time.
    for (const char* bad : {"", "yesterday", "2024-02-30T00:00:00Z", "2024-03-01T12:00:00.12345678Z",
                            "2024-03-01T12:00:00Q", "2024-03-01T25:00:00Z", "2024-03-01"}) {
        EXPECT_FALSE(ParseIsoDateTime(bad).has_value()) << bad;
    }
    EXPECT_THROW(DataCache::Deserialize<Dated>(R"({"When":12})"), Plinth::Serialization::JsonException);
    EXPECT_THROW(DataCache::Deserialize<Dated>(R"({"When":"soon"})"), Plinth::Serialization::JsonException);
}

} // namespace
