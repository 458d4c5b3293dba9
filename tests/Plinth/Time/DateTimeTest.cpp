// The 64-bit date form is an outside format: these values are what earlier runs stored.
#include "Plinth/Time/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using Plinth::Time::DateTime;
using Plinth::Time::DateTimeKind;
using Plinth::Time::DateTimeRangeException;
using Plinth::Time::TimeSpan;

// The stored form keeps the kind in the top two bits and the ticks in the lower 62. Unspecified is
// 0, Utc is 1, which is this bit, and Local is 2, which is bit 63.
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;

// Runs the test in a fixed zone given as a POSIX rule, so it needs no zone database:
// Central European Time, +1 in winter and +2 from the last Sunday of March to the last of
// October.
class InZone : public ::testing::Test {
protected:
    void SetUp() override {
        // The old value is copied into a string because the pointer from getenv may not survive
        // the setenv below.
        if (const char* tz = std::getenv("TZ")) {
            _saved = tz;
        }
        ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        ::tzset();
    }
    // Puts back the earlier state, including the case where TZ was not set at all, since the
    // variable belongs to the whole process and later tests would otherwise run in this zone.
    void TearDown() override {
        if (_saved) {
            ::setenv("TZ", _saved->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> _saved;
};

// One date in three forms: its calendar parts, its ticks of 100 ns since 0001-01-01, and the
// stored value that adds the kind bits to those ticks.
struct BinaryCase {
    int Year, Month, Day, Hour, Minute, Second;
    DateTimeKind Kind;
    std::int64_t Ticks;
    std::int64_t Binary;
};

class DateTimeBinaryTest : public ::testing::TestWithParam<BinaryCase> {};

TEST_P(DateTimeBinaryTest, KnownValues) {
    const auto& c = GetParam();
    const DateTime date = DateTime::FromParts(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, c.Kind);
    EXPECT_EQ(date.GetTicks(), c.Ticks);
    EXPECT_EQ(date.ToBinary(), c.Binary);
    // Read back from the expected constant and not from ToBinary's result, so matching mistakes in
    // the two directions cannot cancel out.
    const DateTime back = DateTime::FromBinary(c.Binary);
    EXPECT_EQ(back.GetTicks(), c.Ticks);
    EXPECT_EQ(back.GetKind(), c.Kind);
}

// For 2000-01-01 the ticks are 630822816000000000. Adding 2^62, or 4611686018427387904, gives
// 5242508834427387904 for Utc, while the Unspecified form is the bare tick count.
INSTANTIATE_TEST_SUITE_P(
    Utc, DateTimeBinaryTest,
    ::testing::Values(BinaryCase{1, 1, 1, 0, 0, 0, DateTimeKind::Utc, 0, UtcBit},
                      BinaryCase{1970, 1, 1, 0, 0, 0, DateTimeKind::Utc, 621355968000000000, 621355968000000000 | UtcBit},
                      BinaryCase{2000, 1, 1, 0, 0, 0, DateTimeKind::Utc, 630822816000000000, 5242508834427387904},
                      BinaryCase{2000, 1, 1, 0, 0, 0, DateTimeKind::Unspecified, 630822816000000000, 630822816000000000},
                      BinaryCase{2024, 2, 29, 12, 30, 15, DateTimeKind::Utc, 638448066150000000,
                                 638448066150000000 | UtcBit}));

TEST(DateTimeTest, RangeEdges) {
    const DateTime last = DateTime::MaxValue().WithKind(DateTimeKind::Utc);
    EXPECT_EQ(last.GetTicks(), 3155378975999999999);
    EXPECT_EQ(last.ToIsoString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(DateTime::FromBinary(last.ToBinary()), last);
    // One tick past the last date still fits in the lower 62 bits, so the kind bits stay intact
    // and it is the range check that throws.
    EXPECT_THROW(DateTime::FromBinary(UtcBit | (DateTime::MaxTicks + 1)), DateTimeRangeException);
    EXPECT_THROW(DateTime(-1), DateTimeRangeException);
    EXPECT_THROW(last + TimeSpan(1), DateTimeRangeException);
    // 2023 is not a leap year, so February ends on the 28th; hour 24 below is likewise refused and
    // not carried into the next day.
    EXPECT_THROW(DateTime::FromParts(2023, 2, 29), DateTimeRangeException);
    EXPECT_THROW(DateTime::FromParts(2000, 1, 1, 24), DateTimeRangeException);
}

TEST(DateTimeTest, PartsAndText) {
    const DateTime date =
        DateTime::FromParts(2024, 2, 29, 12, 30, 15, DateTimeKind::Utc) + TimeSpan(1234567); // + 0.1234567 s
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetMonth(), 2);
    EXPECT_EQ(date.GetDay(), 29);
    EXPECT_EQ(date.GetHour(), 12);
    EXPECT_EQ(date.GetMinute(), 30);
    EXPECT_EQ(date.GetSecond(), 15);
    // 1234567 ticks are 123.4567 ms, and the part is cut to whole milliseconds.
    EXPECT_EQ(date.GetMillisecond(), 123);
    EXPECT_EQ(date.ToIsoString(), "2024-02-29T12:30:15.1234567Z");
    // A default date is tick 0 with no kind, so its text carries neither a Z nor an offset.
    EXPECT_EQ(DateTime().ToIsoString(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::UnixEpoch() - DateTime(), TimeSpan(621355968000000000));
}

TEST(DateTimeTest, UtcNowFollowsTheSystemClock) {
    // The reading is bracketed by two of the system clock, so no fixed tolerance in seconds is
    // needed. Both are cut to 100 ns ticks, and the upper bound allows one tick more.
    const auto before = std::chrono::system_clock::now();
    const DateTime now = DateTime::UtcNow();
    const auto after = std::chrono::system_clock::now();
    EXPECT_EQ(now.GetKind(), DateTimeKind::Utc);
    const auto sinceEpoch = now - DateTime::UnixEpoch();
    EXPECT_GE(sinceEpoch, std::chrono::duration_cast<TimeSpan>(before.time_since_epoch()));
    EXPECT_LE(sinceEpoch, std::chrono::duration_cast<TimeSpan>(after.time_since_epoch()) + TimeSpan(1));
}

TEST_F(InZone, LocalDatesAreStoredAsTheirUtcInstant) {
    const DateTime winter = DateTime::FromParts(2000, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // 1999-12-31 23:00 UTC under kind 2 (bit 63)
    const std::int64_t expected = static_cast<std::int64_t>(630822780000000000ULL | (1ULL << 63));
    EXPECT_EQ(winter.ToBinary(), expected);
    EXPECT_EQ(expected, -8592549256854775808LL);
    const DateTime back = DateTime::FromBinary(expected);
    EXPECT_EQ(back.GetKind(), DateTimeKind::Local);
    EXPECT_EQ(back, winter);

    // Summer time is two hours ahead, so 12:00 local is 10:00 UTC. Together with the winter date
    // this shows that the offset is looked up for the date itself.
    const DateTime summer = DateTime::FromParts(2000, 7, 1, 12, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summer.ToUniversalTime(), DateTime::FromParts(2000, 7, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::FromBinary(summer.ToBinary()), summer);
    EXPECT_EQ(summer.ToIsoString(), "2000-07-01T12:00:00.0000000+02:00");
}

TEST_F(InZone, ALocalDateBeforeTheFirstUtcInstantWraps) {
    const DateTime first = DateTime::FromParts(1, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // One hour before 0001-01-01 UTC: -36000000000 ticks + 2^62, under kind 2.
    const std::uint64_t raw = static_cast<std::uint64_t>(first.ToBinary());
    EXPECT_EQ(raw >> 62, 2u);
    // The wrapped value, 4611685982427387904, lies far above the largest tick count of
    // 3155378975999999999, so it cannot be mistaken for an ordinary date when read back.
    EXPECT_EQ(static_cast<std::int64_t>(raw & (UtcBit - 1)), UtcBit - 36000000000);
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()), first);
}

TEST_F(InZone, ConversionsBetweenUtcAndLocal) {
    const DateTime utc = DateTime::FromParts(2021, 3, 28, 1, 30, 0, DateTimeKind::Utc); // half an hour after the switch to summer time
    // The expected date has no kind while the result is Local, so equality here compares ticks
    // alone. That is why the kind gets its own check on the next line.
    EXPECT_EQ(utc.ToLocalTime(), DateTime::FromParts(2021, 3, 28, 3, 30, 0)); // now +2
    EXPECT_EQ(utc.ToLocalTime().GetKind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    // An unspecified date counts as local time when converted to UTC.
    EXPECT_EQ(DateTime::FromParts(2021, 1, 1).ToUniversalTime(), DateTime::FromParts(2020, 12, 31, 23, 0, 0));
    EXPECT_EQ(DateTime::FromBinary(DateTime::FromParts(2021, 1, 1).ToBinary()).GetKind(), DateTimeKind::Unspecified);
}

} // namespace
