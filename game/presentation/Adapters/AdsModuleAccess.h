#pragma once
// What the game's ads wrapper uses of the framework's ads module: its status and its
// interstitial and rewarded units. The default reads the module (Ads); tests give a
// recording stand-in. Main thread only.
#include "Plinth/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"

#include <functional>

namespace BlockPuzzle {

class IAdsModuleAccess {
public:
    using InterstitialShowEvent = Plinth::Modules::Advertisement::InterstitialShowEvent;
    using RewardedActions = Plinth::Modules::Advertisement::Wrappers::RewardedAd::RewardedActions;

    virtual ~IAdsModuleAccess() = default;

    /// The module exists and its status is Ready.
    virtual bool IsReady() const = 0;
    virtual bool HasInterstitial() const = 0;
    /// InterstitialAd::Show: `closeAction` after the ad closed or at once when none shows.
    virtual bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> closeAction) = 0;
    virtual bool HasRewarded() const = 0;
    virtual bool IsRewardedAvailable() const = 0;
    /// RewardedAd::Show; true when the unit started a show.
    virtual bool ShowRewarded(const RewardedActions& actions) = 0;
};

/// The framework's ads module itself.
class AdsModuleAccess final : public IAdsModuleAccess {
public:
    bool IsReady() const override;
    bool HasInterstitial() const override;
    bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> closeAction) override;
    bool HasRewarded() const override;
    bool IsRewardedAvailable() const override;
    bool ShowRewarded(const RewardedActions& actions) override;
};

} // namespace BlockPuzzle
