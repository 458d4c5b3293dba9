#pragma once
// The rewarded placement (in this game: the revive). It says whether a preloaded rewarded
// ad is ready, counts every request as a desired impression, hands the caller's callbacks
// to the unit inside guards, shows the loading screen while an on-demand ad loads, and
// raises OnAdShown when the unit took the request and OnAdHidden once when the ad closed
// or the on-demand load failed, so the full-screen ban on banners always ends. Before the
// ads module binds a unit nothing is available and nothing shows. Main thread only.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Wrappers/IAdWrapper.h"

#include <functional>
#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement {
class AdsUi;
}

namespace Plinth::Modules::Advertisement::Wrappers {

class RewardedAd final : public IAdWrapper {
public:
    /// The caller's callbacks of one show; every one may be empty.
    struct RewardedActions {
        using FastRewardedFailureCause = Mediation::Api::AdUnits::FastRewardedFailureCause;

        std::function<void()> OnRewardUser;          ///< closed after the reward was earned
        std::function<void()> OnAdCancelled;         ///< closed without the reward
        std::function<void(bool isFast)> OnAdShown;  ///< opened; true for the on-demand ad
        std::function<void(bool isFast)> OnAdClosed; ///< closed, before the reward or cancel
        /// The on-demand ad failed to load; `error` is empty for a time-out or no network.
        std::function<void(FastRewardedFailureCause cause, const std::string& error)> OnFastAdFailed;
    };

    RewardedAd();
    ~RewardedAd() override;
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    std::string GetAdUnitId() const override;
    /// A preloaded rewarded ad is ready (the on-demand fallback does not count).
    bool IsAvailable() const;
    const std::shared_ptr<Mediation::Api::AdUnits::IRewardedUnit>& GetUnit() const { return _rewardedUnit; }

    /// Binds a setup: the unit, whether the on-demand fallback is offered, and the loading
    /// screen's owner (may be null; the ads module owns it).
    void Initialize(std::shared_ptr<Mediation::Api::AdUnits::IRewardedUnit> rewardedUnit, bool hasFastRewardedVideos,
                    AdsUi* adsUi);
    /// True when the unit took the request.
    bool Show(const RewardedActions& actions);

private:
    struct ShowState;

    Mediation::Api::AdUnits::RewardedAdCallbacks BuildCallbacks(const RewardedActions& actions,
                                                                 const std::shared_ptr<ShowState>& show);
    void RaiseHiddenOnce(ShowState& show);

    std::shared_ptr<Mediation::Api::AdUnits::IRewardedUnit> _rewardedUnit;
    bool _hasFastRewardedVideos = false;
    AdsUi* _adsUi = nullptr; ///< owned by the ads module; may be null
    /// Callbacks handed to the unit hold this weakly: after the wrapper is gone they still
    /// reach the caller, but nothing of the wrapper's.
    std::shared_ptr<RewardedAd*> _self;
};

} // namespace Plinth::Modules::Advertisement::Wrappers
