/*
 * Converts the two stored date forms, Unix seconds and eight-digit text, into DateTime, and builds
 * the sample data for the mock reader. Both parsers check their input before any arithmetic or
 * conversion, and answer unusable input with a logged warning and an empty optional, so callers
 * need no exception handling for it.
 */
#include "Plinth/Utilities/iOSNativeMigration/IosMigrationUtility.h"

#include "Plinth/Debug.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <string>

namespace iOSNativeMigration {

using Plinth::Time::DateTime;

std::optional<DateTime> IosMigrationUtility::ParseFrom1970(std::int64_t unixTimeStamp) {
    constexpr std::int64_t maxSeconds = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond;
    constexpr std::int64_t minSeconds = -DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
    // The limits are in whole seconds and tested first because the multiplication below could
    // otherwise overflow int64. The sample value 1568735559 passes and gives 2019-09-17 15:52:39
    // UTC.
    if (unixTimeStamp > maxSeconds || unixTimeStamp < minSeconds) {
        Plinth::Debug::LogWarningFormat("[iOSMigration] {0} seconds after 1970 is outside the date range: skipped",
                                        unixTimeStamp);
        return std::nullopt;
    }
    return DateTime::UnixEpoch() + Plinth::Time::TimeSpan(unixTimeStamp * DateTime::TicksPerSecond);
}

std::optional<DateTime> IosMigrationUtility::ParseFromYyyyMmDd(std::string_view value) {
    // The digit test is needed because stoi accepts leading blanks and signs, so "2019+9+1" would
    // otherwise pass as a date. The cast is there because isdigit is undefined for negative char
    // values.
    const bool digits = value.size() == 8 && std::all_of(value.begin(), value.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    if (digits) {
        const std::string text(value);
        try {
            // "20190918" splits into 2019, 9 and 18. An exception from here ends in the same
            // warning as malformed text.
            return DateTime::FromParts(std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)),
                                       std::stoi(text.substr(6, 2)));
        } catch (const std::exception&) {
            // not a day of the calendar: reported below
        }
    }
    Plinth::Debug::LogWarningFormat("[iOSMigration] \"{0}\" is not a date written yyyyMMdd: skipped", value);
    return std::nullopt;
}

// Builds a new set on every call, so a mock can change its copy freely. Booleans stays empty, so
// the mock answers nothing for bool keys until other data is injected.
MockiOSPrefsSystem::Data IosMigrationUtility::GetData() {
    MockiOSPrefsSystem::Data data;
    for (const char* key : {"BraskApStNOK", "BraskApStNdpK", "BraskApStmpk", "BraskApStNGSK", "BraskApStNGFK"}) {
        data.Integers[key] = 1;
    }
    data.Strings["BraskApStLDOk"] = "20190918";
    data.Doubles["BraskApStIDk"] = 1568735559;
    data.CustomEventsValues = {
        "evt_LD3_OpenAppD5", "evt_LD4_OpenAppD10", "evt_OpenAppD1", "evt_OpenAppD2", "evt_OpenAppD3",
        "evt_OpenAppD5", "evt_OpenAppD7", "evt_OpenAppD10", "evt_OpenAppD15", "evt_OpenAppD20",
        "evt_OpenAppD25", "evt_OpenAppD30", "evt_EGS1_LimitD1", "evt_EGS2_LimitD1", "evt_EGS2_LimitD2",
        "evt_EGS1_LimitD2", "event_5EndGame_BeforeD8", "evt_EGS5_LimitD8", "evt_MP30_LimitD2",
        "evt_LD2_IR75_LimitD2", "evt_LD6_IR75_LimitD8", "evt_IR75_LimitM60", "evt_IR5_LimitM60",
        "evt_EGS6_LimitD2", "L2_LimitD2", "evt_L5_IR75_LimitD10", "evt_L2_IR75_LimitD3", "evt_L2_IR75_LimitD5",
        "evt_LD2_IR01_LimitD2", "evt_LD5_IR75_AR75_LimitM120", "evt_LD5_L7_MP60_LimitD11", "evt_L2_EGS6_LimitD2",
        "evt_L2_MP30_LimitD2", "evt_L2_IR75_LimitD2", "evt_MP45_LimitD2"};
    return data;
}

} // namespace iOSNativeMigration
