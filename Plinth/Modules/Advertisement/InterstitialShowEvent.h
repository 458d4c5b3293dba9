#pragma once
// The moments of a game that may show an interstitial; each has its own show probability
// in the remote "AdsConfig" record.
#include <cstdint>

namespace Plinth::Modules::Advertisement {

enum class InterstitialShowEvent : std::int32_t {
    NewGame = 0,
    EndGameBeforeResults = 1,
    EndGameAfterResults = 2,
    EndRoundBeforeResults = 3,
    EndRoundAfterResults = 4,
    CloseMenu = 5,
    BackFromBackground = 6,
    BackToMainMenu = 7,
};

} // namespace Plinth::Modules::Advertisement
