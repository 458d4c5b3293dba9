/*
 * Looks up show probabilities in two separate places: the enumeration overload reads the fixed
 * fields, the name overload reads the `InterstitialProbabilities` map. Neither falls back on the
 * other, so the name "NewGame" finds nothing unless the map has that entry.
 */
#include "Plinth/Modules/Advertisement/Config/AdsConfigRemote.h"

namespace Plinth::Modules::Advertisement {

float AdsConfigRemote::GetInterstitialProbability(InterstitialShowEvent showEvent) const {
    // There is no default branch, so a compiler that checks enumeration switches can point out a
    // new event without a case; until it gets one, its probability is 0.
    switch (showEvent) {
    case InterstitialShowEvent::NewGame:
        return NewGameInterstitialProbability;
    case InterstitialShowEvent::EndGameBeforeResults:
        return EndGameBeforeResultsInterstitialProbability;
    case InterstitialShowEvent::EndGameAfterResults:
        return EndGameAfterResultsInterstitialProbability;
    case InterstitialShowEvent::EndRoundBeforeResults:
        return EndRoundBeforeResultsInterstitialProbability;
    case InterstitialShowEvent::EndRoundAfterResults:
        return EndRoundAfterResultsInterstitialProbability;
    case InterstitialShowEvent::CloseMenu:
        return CloseMenuInterstitialProbability;
    case InterstitialShowEvent::BackFromBackground:
        return BackFromBackgroundInterstitialProbability;
    case InterstitialShowEvent::BackToMainMenu:
        return BackToMainMenuInterstitialProbability;
    }
    return 0.0f;
}

std::optional<float> AdsConfigRemote::GetInterstitialProbability(const std::string& eventName) const {
    // `find` adds no entry and matches the exact spelling, including case. An entry of 0 comes
    // back as 0, which a caller can tell from none.
    const auto found = InterstitialProbabilities.find(eventName);
    if (found == InterstitialProbabilities.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace Plinth::Modules::Advertisement
