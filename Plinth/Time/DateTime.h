#pragma once
// Dates as the system stores them: 100-nanosecond ticks since 0001-01-01 00:00:00 with a
// kind (UTC, local or unspecified), from 0001-01-01 to 9999-12-31 23:59:59.9999999.
// Comparisons and differences use the ticks alone, whatever the kinds.
//
// The binary form (ToBinary/FromBinary, the 64-bit value that the file cache, the
// inventory, local notifications and app rating store):
//   bits 63-62  kind: 0 unspecified, 1 UTC, 2 local
//   bits 61-0   ticks
// A local date is stored as the ticks of the same instant in UTC under kind 2 (a negative
// instant wraps by adding 2^62) and is turned back into the device's local time when read.
//
// Local time follows the device's time zone (TZ, else /etc/localtime), read through the
// C library at each conversion. Main thread, as the C library's zone state is global.
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Plinth::Time {

/// A span of ticks (100 ns); works with every std::chrono duration.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

/// A date outside 0001-01-01 .. 9999-12-31, or a binary form that holds none.
class DateTimeRangeException : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; ///< 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000; ///< 1970-01-01

    /// 0001-01-01 00:00:00, unspecified: the smallest date.
    constexpr DateTime() = default;
    /// Throws DateTimeRangeException for ticks outside 0 .. MaxTicks.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);

    /// The date of a calendar day and time of day. Throws DateTimeRangeException for a day
    /// or time that does not exist.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// 1970-01-01 00:00:00 UTC.
    static DateTime UnixEpoch() { return DateTime(UnixEpochTicks, DateTimeKind::Utc); }

    /// The device clock, as UTC.
    static DateTime UtcNow();
    /// The device clock, as local time.
    static DateTime Now();

    std::int64_t GetTicks() const { return _ticks; }
    DateTimeKind GetKind() const { return _kind; }

    /// This instant in UTC; a local or unspecified date is taken as local time.
    DateTime ToUniversalTime() const;
    /// This instant in local time; a UTC or unspecified date is taken as UTC.
    DateTime ToLocalTime() const;
    /// The same ticks under another kind.
    DateTime WithKind(DateTimeKind kind) const;

    /// The binary form described above.
    std::int64_t ToBinary() const;
    /// Reads the binary form. Throws DateTimeRangeException when it holds no valid date.
    static DateTime FromBinary(std::int64_t data);

    int GetYear() const;
    int GetMonth() const;  ///< 1-12
    int GetDay() const;    ///< 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetMillisecond() const;

    /// Round-trip text: "2000-01-01T00:00:00.0000000" followed by "Z" for UTC, the
    /// device's offset ("+01:00") for local time, nothing for unspecified.
    std::string ToIsoString() const;

    /// Throw DateTimeRangeException when the result leaves the range.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }

    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Plinth::Time
