/*
 * Runs one rewarded request from the network check to the close. Show stores the caller's
 * callbacks and either shows the ad already loaded or enters Load, which subscribes to a new
 * client, starts the time-out and asks for the ad. From there the client's events and the timer
 * drive the unit: an arriving ad is shown at once, an earned reward is only noted, and the close
 * settles it. The flags _failureReported, _timedOut and _finished carry the request's state
 * between the handlers. Handlers that run the caller's callbacks first lock a shared pointer to
 * the unit, because its owner may drop it meanwhile.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/FullScreenSteps.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/RewardedSteps.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Native/Native.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::AdvertisementType;
using AnalyticsSystem::Analytics;
using Api::AdUnits::FastRewardedFailureCause;
using Api::AdUnits::RewardedAdCallbacks;

namespace {
constexpr const char* UnitName = "AdmobFastRewarded";

// Asked again at each failure, so the cause reflects the network at that moment: if it was up at
// the start but is gone when the time-out fires, the caller is told NoInternet, not Timeout.
bool IsNetworkAvailable() { return Native::Native::IsNetworkAvailable(); }
} // namespace

// Starts no request: weak_from_this yields nothing until a shared pointer owns the unit, so a load
// begun here would run without the self reference Load relies on.
AdmobFastRewarded::AdmobFastRewarded(ClientCreator clientCreator, Common::PaidEventsSender* paidEventsSender,
                                     std::function<void()> defaultOnShowAction,
                                     std::function<void()> defaultOnCloseAction)
    : _clientCreator(std::move(clientCreator)),
      _paidEventsSender(paidEventsSender),
      _timeoutTimer(DefaultTimeout, [this] { HandleTimeout(); }, "TimeoutTimer"),
      _defaultOnShowAction(std::move(defaultOnShowAction)),
      _defaultOnCloseAction(std::move(defaultOnCloseAction)) {
    Debug::Log("AdmobFastRewarded: CREATED");
}

// The timer's callback captures this, so the timer must end with the unit. After DestroyAdUnit
// both calls simply come a second time.
AdmobFastRewarded::~AdmobFastRewarded() {
    _timeoutTimer.DestroyTimer();
    _client.Release();
}

std::string AdmobFastRewarded::GetAdUnitId() const { return _client.GetAdUnitId(); }

bool AdmobFastRewarded::IsLoaded() const { return _client.IsLoaded(); }

std::string AdmobFastRewarded::GetMediationAdapterClassName() const { return _client.GetMediationAdapterClassName(); }

void AdmobFastRewarded::DestroyAdUnit() {
    if (_destroyed) {
        return;
    }
    // Set before anything is torn down, so a nested call returns early and a Load or
    // HandleAdLoaded still on the stack sees it at its next check.
    _destroyed = true;
    _timeoutTimer.DestroyTimer();
    _client.Release();
    _callbacks = {};
}

bool AdmobFastRewarded::Show(const RewardedAdCallbacks& rewardedAdCallbacks) {
    if (_destroyed) {
        return false;
    }
    const auto keepAlive = weak_from_this().lock();
    // Stored before Load, which may run OnFastAdRequested or OnFastAdFailed from this copy before
    // it returns.
    _callbacks = rewardedAdCallbacks;
    if (_hasExpired || !IsLoaded()) {
        Load();
    } else {
        Debug::Log("AdmobFastRewarded: SHOW");
        // Clears the reward of an earlier showing, which would otherwise be credited when this one
        // closes.
        _mustReward = false;
        _client.Get()->Show();
    }
    return true;
}

void AdmobFastRewarded::Load() {
    if (_destroyed) {
        return;
    }
    // A callback below may make the owner let go of this unit.
    const auto keepAlive = weak_from_this().lock();
    // Both flags are cleared ahead of the network check, so a unit used for a second request can
    // report that request's failure too.
    _failureReported = false;
    _finished = false;
    if (!IsNetworkAvailable()) {
        _finished = true;
        ReportFailure(FastRewardedFailureCause::NoInternet, {});
        return;
    }
    Internal::InvokeGuarded(UnitName, "OnFastAdRequested", _callbacks.OnFastAdRequested);
    // OnFastAdRequested may have destroyed the unit; going on would create a client and start a
    // load for it.
    if (_destroyed) {
        return;
    }
    auto* client = _client.Renew(_clientCreator, UnitName);
    if (client == nullptr) {
        _finished = true;
        ReportFailure(FastRewardedFailureCause::Other, {});
        return;
    }
    // All subscriptions are in place before LoadAd, so a result raised during that call is not
    // missed.
    _client.SubscribeShared(*this);
    _client.Keep(
        client->OnAdFailedToShow.Subscribe([this](const std::string& error) { HandleAdFailedToShow(error); }));
    _client.Keep(client->OnUserEarnedReward.Subscribe([this] { HandleUserEarnedReward(); }));
    _timedOut = false;
    // Started before LoadAd because both load results stop the timer. Started afterwards, it would
    // run on past a result that came during the call.
    _timeoutTimer.Start();
    client->LoadAd();
}

void AdmobFastRewarded::ReportFailure(FastRewardedFailureCause cause, const std::string& error) {
    if (_failureReported) {
        Debug::LogFormat("AdmobFastRewarded: the failure of this request was already reported; {0} is not",
                         Api::AdUnits::ToString(cause));
        return;
    }
    // Set before the callback runs: if the callback starts another request, Load clears the flag,
    // and setting it afterwards would silence that new request's failure.
    _failureReported = true;
    Internal::InvokeGuarded(UnitName, "OnFastAdFailed", _callbacks.OnFastAdFailed, cause, error);
}

void AdmobFastRewarded::HandleTimeout() {
    if (_destroyed) {
        return;
    }
    // The failure callback may make the owner release the unit while this handler is still
    // running.
    const auto keepAlive = weak_from_this().lock();
    _timedOut = true; // the load goes on; its late result only ends the request
    ReportFailure(IsNetworkAvailable() ? FastRewardedFailureCause::Timeout : FastRewardedFailureCause::NoInternet, {});
}

void AdmobFastRewarded::HandleAdLoaded() {
    const auto keepAlive = weak_from_this().lock();
    Debug::Log("AdmobFastRewarded: RECEIVED (" + GetMediationAdapterClassName() + ")");
    _timeoutTimer.Stop();
    // With the 10 s limit, an ad arriving at 12 s ends here: the caller was told of the failure at
    // 10 s and may have moved on.
    if (_timedOut) {
        _finished = true; // too late: neither announced nor shown
        return;
    }
    EventManager::Instance().EmitRewardedVideoReady();
    // Listeners of the ready event may have destroyed the unit, which releases the client used
    // below.
    if (_destroyed || _client.Get() == nullptr) {
        return;
    }
    Debug::Log("AdmobFastRewarded: SHOW");
    _mustReward = false;
    _client.Get()->Show();
}

void AdmobFastRewarded::HandleAdFailedToLoad(const std::string& error) {
    const auto keepAlive = weak_from_this().lock();
    Debug::Log("AdmobFastRewarded: NO FILL (" + error + ")");
    // Set before the report, so the callback already sees the request as over. After a time-out
    // the report itself is only logged, but the unit still becomes finished.
    _finished = true;
    ReportFailure(IsNetworkAvailable() ? FastRewardedFailureCause::Other : FastRewardedFailureCause::NoInternet, error);
    _timeoutTimer.Stop();
}

void AdmobFastRewarded::HandleAdFailedToShow(const std::string& error) {
    Debug::LogFormat("AdmobFastRewarded: failed to show ({0})", error);
    _hasExpired = true;
    _finished = true; // no close will follow
}

void AdmobFastRewarded::HandleAdOpening() {
    const auto keepAlive = weak_from_this().lock();
    Internal::InvokeGuarded(UnitName, "defaultOnShowAction", _defaultOnShowAction);
    Internal::InvokeGuarded(UnitName, "OnAdShown", _callbacks.OnAdShown, true);
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionFastRewardedVideo();
}

// Only records the reward; HandleAdClosed passes it on, so the reward is handled after the ad has
// left the screen.
void AdmobFastRewarded::HandleUserEarnedReward() { _mustReward = true; }

void AdmobFastRewarded::HandleAdClosed() {
    const auto keepAlive = weak_from_this().lock();
    _finished = true;
    Internal::CloseRewarded(UnitName, _callbacks, _mustReward, _defaultOnCloseAction, true);
    Analytics::SendAdAnalytics(AdvertisementType::FastRewarded, AdvertisementEvent::Close);
}

void AdmobFastRewarded::HandlePaidEvent(std::int64_t valueMicros, const std::string& currency) {
    Internal::ReportRewardedPaidEvent(_paidEventsSender, valueMicros, currency, GetAdUnitId(),
                                      GetMediationAdapterClassName());
}

void AdmobFastRewarded::HandleImpressionRecorded() {
    Internal::ReportImpressionRecorded(UnitName, AdvertisementType::FastRewarded);
}

void AdmobFastRewarded::HandleAdClicked() {
    Internal::ReportAdClicked(UnitName, AdvertisementType::FastRewarded);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
