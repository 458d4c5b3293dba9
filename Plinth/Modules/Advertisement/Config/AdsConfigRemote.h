#pragma once
// The remote record under "AdsConfig": interstitial show rules, per-event probabilities,
// interstitial unit overrides and the banner and medium-rectangle switches. A member missing
// from the JSON keeps the default below.
#include "Plinth/Modules/Advertisement/InterstitialShowEvent.h"
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Plinth::Modules::Advertisement {

class AdsConfigRemote {
public:
    static constexpr const char* KeyName = "AdsConfig";
    static constexpr float DEFAULT_INTERSTITIAL_PROBABILITY = 0.8f;

    std::int32_t MinDaysSinceInstall = 0;
    std::int32_t MinGamesStartedSinceInstall = 0;
    std::int32_t MinAppLaunchesSinceInstall = 0;
    float MinSecondsBetweenInterstitials = 10.0f;
    float NewGameInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameBeforeResultsInterstitialProbability = DEFAULT_INTERSTITIAL_PROBABILITY;
    float EndGameAfterResultsInterstitialProbability = 0.0f;
    float EndRoundBeforeResultsInterstitialProbability = 0.0f;
    float EndRoundAfterResultsInterstitialProbability = 0.0f;
    float CloseMenuInterstitialProbability = 0.0f;
    float BackToMainMenuInterstitialProbability = 0.0f;
    float BackFromBackgroundInterstitialProbability = 0.0f;
    /// Custom show events: event name to the number of occurrences per interstitial.
    std::map<std::string, std::int32_t> InterstitialEvents;
    /// Show probability by custom event name.
    std::map<std::string, float> InterstitialProbabilities;
    /// Each replaces the app configuration's interstitial unit id when not empty.
    std::optional<std::string> AndroidInterstitialAdUnit;
    std::optional<std::string> IPhoneInterstitialAdUnit;
    std::optional<std::string> IPadInterstitialAdUnit;
    bool ShowBanners = true;
    bool ShowMrec = true;

    /// The probability field of a show event; 0 for a value outside the enumeration.
    float GetInterstitialProbability(InterstitialShowEvent showEvent) const;
    /// The probability of a custom event name; none when it has no entry (not 0).
    std::optional<float> GetInterstitialProbability(const std::string& eventName) const;

    PLINTH_JSON_FIELDS(MinDaysSinceInstall, MinGamesStartedSinceInstall, MinAppLaunchesSinceInstall,
                       MinSecondsBetweenInterstitials, NewGameInterstitialProbability,
                       EndGameBeforeResultsInterstitialProbability, EndGameAfterResultsInterstitialProbability,
                       EndRoundBeforeResultsInterstitialProbability, EndRoundAfterResultsInterstitialProbability,
                       CloseMenuInterstitialProbability, BackToMainMenuInterstitialProbability,
                       BackFromBackgroundInterstitialProbability, InterstitialEvents, InterstitialProbabilities,
                       AndroidInterstitialAdUnit, IPhoneInterstitialAdUnit, IPadInterstitialAdUnit, ShowBanners,
                       ShowMrec)
};

} // namespace Plinth::Modules::Advertisement
