#pragma once
// Unix seconds to and from dates.
#include "Plinth/Time/DateTime.h"

#include <cstdint>

namespace Plinth::Time {

class TimeHelper {
public:
    /// 1970-01-01 00:00:00 UTC plus `timestamp` seconds, as UTC. Throws
    /// DateTimeRangeException beyond the date range.
    static DateTime ToDateTime(std::int64_t timestamp);
    /// Whole seconds since 1970-01-01 00:00:00 UTC, the fraction dropped toward zero; a
    /// date not marked UTC is taken as local time.
    static std::int64_t ToUnixTime(const DateTime& date);
};

} // namespace Plinth::Time
