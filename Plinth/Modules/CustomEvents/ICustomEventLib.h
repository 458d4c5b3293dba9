#pragma once
// The custom event library's lifetime counters of the player, as the rules and the
// interstitial show rules read them. A counter the library never counted reads 0.
// Main thread.
#include <cstdint>

namespace Plinth::Modules::CustomEvents {

class ICustomEventLib {
public:
    virtual ~ICustomEventLib() = default;
    /// Whole days since the library first created its record (UTC), truncated.
    virtual std::int32_t NumDaysSinceInstallation() const = 0;
    virtual std::int64_t TotalDailySessions() const = 0;
    /// Seconds played divided by 60, rounded down.
    virtual std::int64_t TotalMinutesPlayed() const = 0;
    /// App starts.
    virtual std::int64_t NumSessionsPlayedSinceInstallation() const = 0;
    virtual std::int64_t TotalStartGame() const = 0;
    virtual std::int64_t TotalEndGame() const = 0;
    virtual float InterstitialRatio() const = 0;
    virtual float AllAdsRatio() const = 0;
    /// Cumulative ad revenue, in micros.
    virtual std::int64_t CumulativeLtv() const = 0;
};

} // namespace Plinth::Modules::CustomEvents
