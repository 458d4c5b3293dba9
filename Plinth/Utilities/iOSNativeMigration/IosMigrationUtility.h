#pragma once
// The date forms the native iOS edition stored, and its sample data. Dates that cannot be
// read give nothing (logged) rather than a wrong date.
#include "Plinth/Time/DateTime.h"
#include "Plinth/Utilities/iOSNativeMigration/IosPreferences.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace iOSNativeMigration {

class IosMigrationUtility {
public:
    /// That many seconds after 1970-01-01 00:00:00 UTC, as a UTC time; nothing past the
    /// date range.
    static std::optional<Plinth::Time::DateTime> ParseFrom1970(std::int64_t unixTimeStamp);
    /// A date written exactly "yyyyMMdd" (time 00:00); nothing for any other text.
    static std::optional<Plinth::Time::DateTime> ParseFromYyyyMmDd(std::string_view value);
    /// The sample data the mock reader loads.
    static MockiOSPrefsSystem::Data GetData();
};

} // namespace iOSNativeMigration
