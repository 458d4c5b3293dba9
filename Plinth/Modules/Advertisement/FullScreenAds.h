#pragma once
// The full-screen ad wrappers: the interstitial and the rewarded video. Until the mediation
// layer gives them units there is none: no ad is ever loaded, so an interstitial never
// shows (its close action runs at once) and a rewarded video is never available. Main
// thread only.
#include "Plinth/Modules/Advertisement/InterstitialShowEvent.h"

#include <functional>
#include <string>

namespace Plinth::Modules::Advertisement {

class InterstitialAd final {
public:
    /// Shows an interstitial for `showEvent` when its show rules allow and calls `onClose`
    /// once it has closed; otherwise calls `onClose` at once. An exception of `onClose` is
    /// logged and swallowed. True when a show began.
    bool Show(InterstitialShowEvent showEvent, const std::function<void()>& onClose);
};

class RewardedAd final {
public:
    /// The callbacks of one show; any may be empty.
    struct RewardedActions {
        std::function<void()> OnRewardUser;
        std::function<void()> OnAdCancelled;
        std::function<void(bool)> OnAdShown;  ///< whether a fast rewarded ad was shown
        std::function<void(bool)> OnAdClosed; ///< the same
        std::function<void(const std::string& cause, const std::string& message)> OnFastAdFailed;
    };

    /// The rewarded unit has an ad loaded now.
    bool IsAvailable() const { return false; }
    /// Raises the desired rewarded impression; without a loaded ad logs "[BraskAds]:
    /// Rewarded video not available" and returns false, calling no action. Otherwise asks
    /// the unit to show and returns whether it started.
    bool Show(const RewardedActions& actions);
};

} // namespace Plinth::Modules::Advertisement
