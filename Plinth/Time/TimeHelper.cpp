/*
 * Converts between Unix seconds and dates by scaling to ticks and shifting by the 1970 epoch.
 */
#include "Plinth/Time/TimeHelper.h"

#include <limits>

namespace Plinth::Time {

DateTime TimeHelper::ToDateTime(std::int64_t timestamp) {
    // Bounds the multiplication below, which would otherwise overflow; the narrower calendar range
    // is left to the addition.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / DateTime::TicksPerSecond;
    if (timestamp > limit || timestamp < -limit) {
        throw DateTimeRangeException("The timestamp is outside the date range: " + std::to_string(timestamp));
    }
    return DateTime::UnixEpoch() + TimeSpan(timestamp * DateTime::TicksPerSecond);
}

std::int64_t TimeHelper::ToUnixTime(const DateTime& date) {
    const DateTime utc = date.GetKind() == DateTimeKind::Utc ? date : date.ToUniversalTime();
    // One and a half seconds before 1970 gives -1, not -2.
    return (utc.GetTicks() - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond; // truncates toward zero
}

} // namespace Plinth::Time
