#pragma once
// The values a custom event rule can test. The numbers are fixed: the remote rules may
// give them as numbers, and the older rule format shares them.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace Plinth::Modules::CustomEvents {

enum class Metric : std::int32_t {
    LaunchDays = 0,        ///< days with a start (daily sessions)
    MinutesPlayed = 1,
    Launches = 2,          ///< app starts
    EndGameScreen = 3,     ///< games ended
    InterstitialRatio = 4,
    AllAdsRatio = 5,
    DaysAfterInstall = 6,
    AdRevenue = 7,         ///< cumulative ad revenue in currency units
};
PLINTH_JSON_ENUM(Metric, LaunchDays, MinutesPlayed, Launches, EndGameScreen, InterstitialRatio, AllAdsRatio,
                 DaysAfterInstall, AdRevenue)

} // namespace Plinth::Modules::CustomEvents
