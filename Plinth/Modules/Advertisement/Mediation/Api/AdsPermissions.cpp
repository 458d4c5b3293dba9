/*
 * Derives the permissions from the configuration and prints them for display.
 */
#include "Plinth/Modules/Advertisement/Mediation/Api/AdsPermissions.h"

#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"
#include "Plinth/UiUtility.h"

namespace Plinth::Modules::Advertisement::Mediation::Api {

AdsPermissions AdsPermissions::FromConfig(const AdsConfig& config) {
    // Four bools in a row: swapping two still compiles. ShowMrec true with ShowBanners false gives
    // IsMrecAllowed true and IsFooterAllowed false.
    return AdsPermissions(config.Remote.ShowMrec, config.Remote.ShowBanners, true, config.IsRewardedVideoEnabled);
}

std::string AdsPermissions::ToString() const {
    return "Footer Allowed: " + UiUtility::ToColoredString(IsFooterAllowed) +
           "\nMrec Allowed: " + UiUtility::ToColoredString(IsMrecAllowed) +
           "\nInterstitial Allowed: " + UiUtility::ToColoredString(IsInterstitialAllowed) +
           "\nRewarded Allowed: " + UiUtility::ToColoredString(IsRewardedAllowed);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Api
