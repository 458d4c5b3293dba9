#include "game/presentation/Adapters/AdsModuleAccess.h"

#include "Plinth/Modules/Advertisement/Ads.h"

namespace BlockPuzzle {

using Plinth::Modules::Advertisement::Ads;

bool AdsModuleAccess::IsReady() const {
    const Ads* ads = Ads::UnsafeInstance();
    return ads != nullptr && ads->GetStatus() == Plinth::ModuleStatus::Ready;
}

bool AdsModuleAccess::HasInterstitial() const { return Ads::Interstitial() != nullptr; }

bool AdsModuleAccess::ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> closeAction) {
    Plinth::Modules::Advertisement::Wrappers::InterstitialAd* unit = Ads::Interstitial();
    return unit != nullptr && unit->Show(showEvent, closeAction);
}

bool AdsModuleAccess::HasRewarded() const { return Ads::Rewarded() != nullptr; }

bool AdsModuleAccess::IsRewardedAvailable() const {
    const Plinth::Modules::Advertisement::Wrappers::RewardedAd* unit = Ads::Rewarded();
    return unit != nullptr && unit->IsAvailable();
}

bool AdsModuleAccess::ShowRewarded(const RewardedActions& actions) {
    Plinth::Modules::Advertisement::Wrappers::RewardedAd* unit = Ads::Rewarded();
    return unit != nullptr && unit->Show(actions);
}

} // namespace BlockPuzzle
