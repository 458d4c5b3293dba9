#pragma once
// The ads page's "Rewarded" view: show a rewarded video, or force the on-demand one past
// the preloaded ad, with callbacks that only log what happened; and read its statistics,
// events, ad unit ids and bans. Main thread only.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "debug/Pages/Ads/AAdsDebugPageData.h"

namespace Plinth::Modules::Advertisement::DebugPages {

class RewardedAdDebugPageData final : public AAdsDebugPageData {
public:
    RewardedAdDebugPageData(AdsDebugPageCommons& commons, Debugging::DebugMenuPage& page,
                            Debugging::DebugMenuSystem* menuSystem, std::string& stringBuilder);

    std::string Name() const override { return "Rewarded"; }
    void PopulatePage() override;
    std::string CommonlyNeededInfo() override;

    /// The rewarded wrapper's Show with the logging callbacks; false when nothing took it.
    bool ShowRewarded() const;
    /// The on-demand ad of the mediation's rewarded unit, skipping the preloaded one; a unit
    /// that has none is logged. False when nothing was requested.
    bool ForceShowFastRewarded() const;

    std::string GetEvents();
    static std::string GetAdUnitIds();

private:
    Wrappers::RewardedAd::RewardedActions _loggingRewardedActions;
    Mediation::Api::AdUnits::RewardedAdCallbacks _loggingFastRewardedCallbacks;
};

} // namespace Plinth::Modules::Advertisement::DebugPages
