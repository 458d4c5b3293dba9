#pragma once
// What the game needs of the advertising module: whether it is ready, the rewarded video
// (availability and show), the interstitial show for a game moment, and the named
// visibility bans that keep an ad format hidden while a screen is open. An adapter over the
// ads module implements it. Every callback arrives on the main thread.
#include "Plinth/Modules/Advertisement/BraskAdType.h"
#include "Plinth/Modules/Advertisement/InterstitialShowEvent.h"

#include <cstdint>
#include <functional>
#include <string>

namespace BlockPuzzle {

/// The ad formats; visibility bans are kept per format.
using Plinth::Modules::Advertisement::BraskAdType;

/// The moments that may show an interstitial; the game uses NewGame, EndGameBeforeResults
/// and BackFromBackground.
using Plinth::Modules::Advertisement::InterstitialShowEvent;

class IGameAds {
public:
    virtual ~IGameAds() = default;

    /// The module's status is Ready.
    virtual bool IsReady() const = 0;

    /// The module has made its rewarded unit.
    virtual bool HasRewarded() const = 0;
    /// The rewarded unit has an ad loaded now.
    virtual bool IsRewardedAvailable() const = 0;
    /// Shows the rewarded video: later `onRewardUser` when the player earned the reward, or
    /// `onAdCancelled` when it ended without one. False when no show began; then neither
    /// runs.
    virtual bool ShowRewarded(std::function<void()> onRewardUser, std::function<void()> onAdCancelled) = 0;

    /// The module has made its interstitial unit.
    virtual bool HasInterstitial() const = 0;
    /// Shows an interstitial for `showEvent` when its rules allow; `onClose` runs once,
    /// after the ad closed or at once when none shows. True when a show began.
    virtual bool ShowInterstitial(InterstitialShowEvent showEvent, std::function<void()> onClose) = 0;

    /// Keeps the ads of `adType` hidden while a ban of that name is registered; false when
    /// it already was.
    virtual bool AddVisibilityBan(BraskAdType adType, const std::string& reason) = 0;
    /// False when no such ban was registered.
    virtual bool RemoveVisibilityBan(BraskAdType adType, const std::string& reason) = 0;
};

} // namespace BlockPuzzle
