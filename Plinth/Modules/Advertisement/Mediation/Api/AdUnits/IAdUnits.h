#pragma once
// What the placement wrappers and the mediation see of an ad unit: one unit per format,
// real (it loads and shows through its ad client) or inert (a format that is not allowed:
// it never loads, never shows and calls nothing). Main thread only.
#include "Plinth/Modules/Advertisement/Mediation/Api/IAdTypeSizeInfo.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits {

class IAdMediationUnit {
public:
    virtual ~IAdMediationUnit() = default;
    /// The ad unit id the unit loads; empty without a client or id.
    virtual std::string GetAdUnitId() const = 0;
    /// An ad is ready to show (banners: one was received at least once).
    virtual bool IsLoaded() const = 0;
    /// Releases the native ad; nothing of the unit runs afterwards (no timer, no event),
    /// and every later call is a no-op that answers false or empty.
    virtual void DestroyAdUnit() = 0;
};

class IBannerUnit : public IAdTypeSizeInfo, public IAdMediationUnit {
public:
    virtual bool IsCurrentlyVisible() const = 0;
    /// The class name of the mediation adapter that served the current ad.
    virtual std::string GetLatestAdResponseInfo() const = 0;
    virtual void SetPositionToTop() = 0;
    virtual void SetPositionToBottom() = 0;
    /// False when nothing changed (already so, or an inert unit).
    virtual bool SetVisibility(bool setToVisible) = 0;
};

// Virtual, so a banner unit's base and the medium rectangle's interface share one IBannerUnit.
class IMrecUnit : public virtual IBannerUnit {
public:
    /// Screen pixels from the top-left; with the flag, (x, y) is the ad's centre.
    virtual void SetPosition(int x, int y, bool shouldTransposePivotOnTopLeft) = 0;
    virtual void SetPositionBasedOnPercentage(float horizontalPercentageFromLeft, float verticalPercentageFromTop) = 0;
};

class IInterstitialUnit : public IAdMediationUnit {
public:
    virtual std::string GetLatestAdResponseInfo() const = 0;
    /// Keeps `onCloseInterstitial` as this show's close action (also when it then fails);
    /// false when no ad is loaded (or an inert unit, which keeps nothing).
    virtual bool Show(std::function<void()> onCloseInterstitial) = 0;
};

/// Why an on-demand rewarded ad could not be shown.
enum class FastRewardedFailureCause : std::uint8_t { None = 0, NoInternet = 1, Timeout = 2, Other = 3 };

const char* ToString(FastRewardedFailureCause cause);

/// The callbacks of one rewarded show; each may be empty. `isFast` tells the on-demand ad
/// from the preloaded one. OnAdClosed comes before OnRewardUser or OnAdCanceled.
struct RewardedAdCallbacks {
    std::function<void(bool isFast)> OnAdShown;
    std::function<void()> OnRewardUser;
    std::function<void()> OnAdCanceled;
    std::function<void(bool isFast)> OnAdClosed;
    /// The on-demand load failed or timed out; `error` is the library's text, empty for a
    /// time-out or when no load could start.
    std::function<void(FastRewardedFailureCause cause, const std::string& error)> OnFastAdFailed;
    /// An on-demand load has started.
    std::function<void()> OnFastAdRequested;
};

class IRewardedUnit : public IAdMediationUnit {
public:
    virtual std::string GetMediationAdapterClassName() const = 0;
    /// True when the unit took the request: a preloaded ad shows, or an on-demand load
    /// starts (its outcome then comes through the callbacks).
    virtual bool Show(const RewardedAdCallbacks& rewardedAdCallbacks) = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api::AdUnits
