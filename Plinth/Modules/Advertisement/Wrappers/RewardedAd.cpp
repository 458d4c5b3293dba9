/*
 * Runs a rewarded request from the caller's actions to the unit and back. Show wraps the actions
 * in callbacks, hands them to the unit and raises OnAdShown once the unit accepts; the close or
 * failure callback later leads to OnAdHidden. One ShowState, shared by Show and those callbacks,
 * keeps the two events paired even when the on-demand load fails before the unit's Show has
 * returned.
 */
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/Wrappers/Internal/Guarded.h"

namespace Plinth::Modules::Advertisement::Wrappers {
namespace {

constexpr const char* Format = "rewarded";

template <class Action, class... Args>
void CallAction(const Action& action, const char* field, Args&&... args) {
    // The field name becomes part of the label given to the guard, such as "actions.OnAdClosed".
    Internal::InvokeGuarded(action, std::string("actions.") + field, Format, std::forward<Args>(args)...);
}

} // namespace

/// One accepted request: OnAdHidden follows its OnAdShown once.
struct RewardedAd::ShowState {
    // Tells the failure callback whether OnAdShown has been reached; until then it leaves the
    // hidden event to Show.
    bool ShownRaised = false;
    bool HiddenRaised = false;
    bool FastFailed = false;
};

// The wrapper holds the one lasting reference to this cell, so the callbacks' weak pointers expire
// when it is destroyed.
RewardedAd::RewardedAd() : _self(std::make_shared<RewardedAd*>(this)) {}

RewardedAd::~RewardedAd() = default;

std::string RewardedAd::GetAdUnitId() const { return _rewardedUnit ? _rewardedUnit->GetAdUnitId() : std::string(); }

bool RewardedAd::IsAvailable() const { return _rewardedUnit && _rewardedUnit->IsLoaded(); }

void RewardedAd::Initialize(std::shared_ptr<Mediation::Api::AdUnits::IRewardedUnit> rewardedUnit,
                            bool hasFastRewardedVideos, AdsUi* adsUi) {
    _rewardedUnit = std::move(rewardedUnit);
    _hasFastRewardedVideos = hasFastRewardedVideos;
    _adsUi = adsUi;
}

bool RewardedAd::Show(const RewardedActions& actions) {
    EventManager::Instance().EmitDesiredImpressionRewardedVideo();
    // With the on-demand fallback a request goes on to the unit even when nothing is preloaded.
    if (!IsAvailable() && !_hasFastRewardedVideos) {
        Debug::Log("[BraskAds]: Rewarded video not available");
        return false;
    }
    // Still needed after the test above, which the fallback lets through with no unit bound.
    if (!_rewardedUnit) {
        return false;
    }
    auto show = std::make_shared<ShowState>();
    // A refusal raises neither event, so listeners are not left with a shown ad that never hides.
    if (!_rewardedUnit->Show(BuildCallbacks(actions, show))) {
        return false;
    }
    // Set before raising, so a failure reported from inside a listener can already raise the
    // hidden event; the check below then finds it done.
    show->ShownRaised = true;
    Internal::RaiseGuarded(OnAdShown, "OnAdShown", Format);
    if (show->FastFailed) {
        // The on-demand load failed while the request was still being taken (no network):
        // the ban just raised ends with it.
        RaiseHiddenOnce(*show);
    }
    return true;
}

void RewardedAd::RaiseHiddenOnce(ShowState& show) {
    if (show.HiddenRaised) {
        return;
    }
    // Marked before raising, so a listener that leads back here cannot raise it twice.
    show.HiddenRaised = true;
    Internal::RaiseGuarded(OnAdHidden, "OnAdHidden", Format);
}

Mediation::Api::AdUnits::RewardedAdCallbacks RewardedAd::BuildCallbacks(const RewardedActions& actions,
                                                                        const std::shared_ptr<ShowState>& show) {
    Mediation::Api::AdUnits::RewardedAdCallbacks callbacks;
    std::weak_ptr<RewardedAd*> self = _self;
    // The actions are captured by value, because the ad may open or close long after the caller's
    // object is gone.
    callbacks.OnAdShown = [self, actions](bool isFast) {
        CallAction(actions.OnAdShown, "OnAdShown", isFast);
        if (auto wrapper = self.lock(); wrapper && (*wrapper)->_adsUi != nullptr) {
            (*wrapper)->_adsUi->HideLoadingScreen();
        }
    };
    callbacks.OnRewardUser = [actions] { CallAction(actions.OnRewardUser, "OnRewardUser"); };
    callbacks.OnAdCanceled = [actions] { CallAction(actions.OnAdCancelled, "OnAdCancelled"); };
    callbacks.OnAdClosed = [self, actions, show](bool isFast) {
        // The caller's close action runs before OnAdHidden, so the ban on banners still holds
        // while it runs.
        CallAction(actions.OnAdClosed, "OnAdClosed", isFast);
        if (auto wrapper = self.lock()) {
            (*wrapper)->RaiseHiddenOnce(*show);
        }
    };
    // Without the fallback these two callbacks stay empty.
    if (_hasFastRewardedVideos) {
        callbacks.OnFastAdFailed = [self, actions, show](Mediation::Api::AdUnits::FastRewardedFailureCause cause,
                                                         const std::string& error) {
            auto wrapper = self.lock();
            // The loading screen goes before the caller hears of the failure, so whatever the
            // caller opens in response is not behind it.
            if (wrapper && (*wrapper)->_adsUi != nullptr) {
                (*wrapper)->_adsUi->HideLoadingScreen();
            }
            CallAction(actions.OnFastAdFailed, "OnFastAdFailed", cause, error);
            show->FastFailed = true;
            // The failed attempt lifts the full-screen ban its OnAdShown raised; reported
            // before that (still inside Show), Show lifts it right after raising.
            if (wrapper && show->ShownRaised) {
                (*wrapper)->RaiseHiddenOnce(*show);
            }
        };
        callbacks.OnFastAdRequested = [self] {
            if (auto wrapper = self.lock(); wrapper && (*wrapper)->_adsUi != nullptr) {
                (*wrapper)->_adsUi->ShowLoadingScreen();
            }
        };
    }
    return callbacks;
}

} // namespace Plinth::Modules::Advertisement::Wrappers
