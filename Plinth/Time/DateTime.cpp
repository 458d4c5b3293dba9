/*
 * Keeps a date as a count of 100 ns ticks since 0001-01-01 plus a kind, and derives calendar
 * fields, zone conversions and stored forms from that pair. Split turns ticks into fields and
 * FromParts goes the other way. Conversions between local time and UTC rest on the C library's
 * zone data through LocalOffsetAtUtc and LocalToUtcTicks. New tick values pass through the
 * constructor's range check, so conversions that may leave the range either clamp first or let it
 * throw.
 */
#include "Plinth/Time/DateTime.h"

#include <cstdio>
#include <ctime>

namespace Plinth::Time {

namespace {

// Layout of the binary form: the low 62 bits hold the ticks and the top two bits the kind, with
// neither bit set for Unspecified. The largest date stays below the ceiling, so ticks and kind
// bits do not overlap.
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::int64_t TicksMask = TicksCeiling - 1;
constexpr std::uint64_t KindUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t KindLocalBit = std::uint64_t{1} << 63;

using Days = std::chrono::days;

// Day 0 is 0001-01-01 (proleptic Gregorian).
const std::chrono::sys_days FirstDay = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// Rounds toward negative infinity, where plain division rounds toward zero. Half a second before
// 1970 is -5,000,000 ticks; divided by 10,000,000 this gives second -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) {
        --q;
    }
    return q;
}

struct Parts {
    int Year, Month, Day, Hour, Minute, Second;
    std::int64_t SubSecondTicks;
};

// Needs ticks of zero or more, as / and % round toward zero. One and a half days of ticks give day
// number 1, so 0001-01-02, with a rest of 12 hours.
Parts Split(std::int64_t ticks) {
    const std::int64_t dayNumber = ticks / DateTime::TicksPerDay;
    std::int64_t rest = ticks % DateTime::TicksPerDay;
    const std::chrono::year_month_day ymd(FirstDay + Days(dayNumber));
    Parts parts{};
    parts.Year = static_cast<int>(ymd.year());
    parts.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    parts.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    parts.Hour = static_cast<int>(rest / (3600 * DateTime::TicksPerSecond));
    rest %= 3600 * DateTime::TicksPerSecond;
    parts.Minute = static_cast<int>(rest / (60 * DateTime::TicksPerSecond));
    rest %= 60 * DateTime::TicksPerSecond;
    parts.Second = static_cast<int>(rest / DateTime::TicksPerSecond);
    parts.SubSecondTicks = rest % DateTime::TicksPerSecond;
    return parts;
}

std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) {
        throw DateTimeRangeException("The date is outside 0001-01-01 .. 9999-12-31: " + std::to_string(ticks) +
                                     " ticks");
    }
    return ticks;
}

/// The device zone's offset from UTC at the UTC instant `utcTicks`, in ticks.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
    ::tzset(); // pick up a changed zone; localtime_r alone need not
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, DateTime::TicksPerSecond));
    std::tm local{};
    // If the C library cannot convert the instant, the offset counts as zero and local time equals
    // UTC.
    if (::localtime_r(&seconds, &local) == nullptr) {
        return 0;
    }
    return static_cast<std::int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

/// The UTC ticks of the local wall-clock time `localTicks`. A time that falls into a gap
/// or an overlap of the zone is placed by the C library's mktime rules.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    const Parts parts = Split(localTicks);
    std::tm local{};
    // std::tm counts years from 1900 and months from 0.
    local.tm_year = parts.Year - 1900;
    local.tm_mon = parts.Month - 1;
    local.tm_mday = parts.Day;
    local.tm_hour = parts.Hour;
    local.tm_min = parts.Minute;
    local.tm_sec = parts.Second;
    // A negative value leaves it to mktime to work out whether daylight saving time applies.
    local.tm_isdst = -1;
    local.tm_wday = -1; // mktime sets it on success; -1 is also a valid result
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) && local.tm_wday == -1) {
        // No answer from the C library: fall back to the offset at this time taken as UTC.
        return localTicks - LocalOffsetAtUtc(localTicks);
    }
    // mktime works in whole seconds, so the fraction split off above is added back here.
    return DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds) * DateTime::TicksPerSecond +
           parts.SubSecondTicks;
}

} // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : _ticks(CheckedTicks(ticks)), _kind(kind) {}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // ymd.ok() refuses days that the month lacks, such as 30 February. Second 60 is refused too,
    // so a leap second cannot be expressed.
    if (year < 1 || year > 9999 || month < 1 || day < 1 || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59) {
        throw DateTimeRangeException("Not a valid date and time: " + std::to_string(year) + "-" +
                                     std::to_string(month) + "-" + std::to_string(day) + " " + std::to_string(hour) +
                                     ":" + std::to_string(minute) + ":" + std::to_string(second));
    }
    // Whole days since day 0, then the time of day: 0001-01-02 01:00:00 is one day plus 3600
    // seconds of ticks.
    const std::int64_t days = (std::chrono::sys_days(ymd) - FirstDay).count();
    const std::int64_t ticks = days * TicksPerDay +
                               (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime(UnixEpochTicks + std::chrono::duration_cast<TimeSpan>(sinceEpoch).count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

// An Unspecified date is read as local time here, whereas ToLocalTime reads it as UTC. Converting
// one in both directions therefore starts from different assumptions.
DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) {
        return *this;
    }
    const std::int64_t utc = LocalToUtcTicks(_ticks);
    // Near the ends of the range the instant may leave it; keep the edge, as the date
    // cannot be written otherwise.
    return DateTime(utc < 0 ? 0 : (utc > MaxTicks ? MaxTicks : utc), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) {
        return *this;
    }
    const std::int64_t local = _ticks + LocalOffsetAtUtc(_ticks);
    // Clamped like the UTC conversion: 9999-12-31 23:00 UTC at an offset of +2 hours becomes
    // MaxTicks instead of throwing.
    return DateTime(local < 0 ? 0 : (local > MaxTicks ? MaxTicks : local), DateTimeKind::Local);
}

// Changes the label only; the ticks stay, so 12:00 remains 12:00 whatever the kind.
DateTime DateTime::WithKind(DateTimeKind kind) const {
    DateTime copy = *this;
    copy._kind = kind;
    return copy;
}

std::int64_t DateTime::ToBinary() const {
    if (_kind == DateTimeKind::Local) {
        // The UTC instant of this local time, so the value means the same in any zone.
        std::int64_t ticks = LocalToUtcTicks(_ticks);
        // Early local times east of UTC have an instant before day 0. 01:00 on day 0 at +2 hours
        // is minus one hour, stored as the ceiling minus one hour.
        if (ticks < 0) {
            ticks += TicksCeiling;
        }
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks & TicksMask) | KindLocalBit);
    }
    if (_kind == DateTimeKind::Utc) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(_ticks) | KindUtcBit);
    }
    return _ticks;
}

DateTime DateTime::FromBinary(std::int64_t data) {
    const auto bits = static_cast<std::uint64_t>(data);
    std::int64_t ticks = data & TicksMask;
    // The local bit is tested first, so the UTC bit has no effect when both are set.
    if ((bits & KindLocalBit) != 0) {
        // Wrapped negative instants sit just below the ceiling.
        if (ticks > TicksCeiling - TicksPerDay) {
            ticks -= TicksCeiling;
        }
        // Uses the offset of the zone in force at reading, so the clock time may differ from the
        // one saved while the instant is the same.
        std::int64_t local = ticks + LocalOffsetAtUtc(ticks);
        // A zone further west than the saving one can put the result before day 0; it is then
        // moved on by a day. Minus one hour at offset 0 becomes 23:00 on day 0.
        if (local < 0) {
            local += TicksPerDay;
        }
        if (local < 0 || local > MaxTicks) {
            throw DateTimeRangeException("The stored local date is outside the date range: " + std::to_string(data));
        }
        return DateTime(local, DateTimeKind::Local);
    }
    if (ticks > MaxTicks) {
        throw DateTimeRangeException("The stored date is outside the date range: " + std::to_string(data));
    }
    return DateTime(ticks, (bits & KindUtcBit) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

int DateTime::GetYear() const { return Split(_ticks).Year; }
int DateTime::GetMonth() const { return Split(_ticks).Month; }
int DateTime::GetDay() const { return Split(_ticks).Day; }
int DateTime::GetHour() const { return Split(_ticks).Hour; }
int DateTime::GetMinute() const { return Split(_ticks).Minute; }
int DateTime::GetSecond() const { return Split(_ticks).Second; }
// Drops what is below a millisecond: 19,999 ticks give 1.
int DateTime::GetMillisecond() const { return static_cast<int>(Split(_ticks).SubSecondTicks / 10'000); }

std::string DateTime::ToIsoString() const {
    const Parts p = Split(_ticks);
    char buffer[64];
    // Seven digits show every tick, so one millisecond prints as .0010000.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", p.Year, p.Month, p.Day, p.Hour,
                  p.Minute, p.Second, static_cast<long long>(p.SubSecondTicks));
    std::string text = buffer;
    if (_kind == DateTimeKind::Utc) {
        text += 'Z';
    } else if (_kind == DateTimeKind::Local) {
        // The offset is the local ticks minus their UTC ticks, cut to whole minutes. The sign is
        // written apart from the magnitude, so -330 minutes gives "-05:30" and -30 keeps its minus
        // sign as "-00:30".
        const std::int64_t offsetMinutes = (_ticks - LocalToUtcTicks(_ticks)) / (60 * TicksPerSecond);
        const std::int64_t magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
        std::snprintf(buffer, sizeof buffer, "%c%02lld:%02lld", offsetMinutes < 0 ? '-' : '+',
                      static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
        text += buffer;
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t ticks = 0;
    // Signed overflow is undefined behaviour, so the sum is checked as it is made. The -1 set on
    // overflow makes the constructor throw the same exception as any other result out of range.
    if (__builtin_add_overflow(_ticks, span.count(), &ticks)) {
        ticks = -1; // out of range either way
    }
    return DateTime(ticks, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t ticks = 0;
    if (__builtin_sub_overflow(_ticks, span.count(), &ticks)) {
        ticks = -1;
    }
    return DateTime(ticks, _kind);
}

} // namespace Plinth::Time
