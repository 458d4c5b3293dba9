#pragma once
// The callback interfaces of the ad-mediation library's Java side, which the game's bridge
// implements. The library calls them on its own thread, never on the main thread.
#include <cstdint>
#include <string>

namespace Mediation {

/// The Java interface IZelkAdCallback, of banners and interstitials.
class IZelkAdCallback {
public:
    virtual ~IZelkAdCallback() = default;
    virtual void onAdLoaded() = 0;
    virtual void onAdFailedToLoad(const std::string& reason) = 0;
    virtual void onAdOpened() = 0;
    virtual void onAdClosed() = 0;
    virtual void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) = 0;
    virtual void onAdClicked() = 0;
    virtual void onAdImpressionRecorded() = 0;
};

/// The Java interface IZelkRewardAdCallback.
class IZelkRewardAdCallback : public IZelkAdCallback {
public:
    virtual void onUserEarnedReward() = 0;
};

/// The Java interface IZelkMediationCallbacks.
class IZelkMediationCallbacks {
public:
    virtual ~IZelkMediationCallbacks() = default;
    virtual void OnMediationInitialized() = 0;
    virtual void onAdInspectorFailedToOpen(const std::string& error) = 0;
};

} // namespace Mediation
