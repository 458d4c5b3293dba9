/*
 * Serves rewarded ads from one preloaded client and falls back to separate on-demand units when
 * that client has nothing ready. Load replaces the client, wires its events to the handlers and
 * sends the request; a close leads back to Load, as does the retry timer. The reward is only noted
 * when earned and is settled when the ad closes. The destroyed flag is checked by Load and both
 * show methods, so a callback may tear the unit down while a handler is still running.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/RewardedSteps.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include <algorithm>
#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::AdvertisementType;
using AnalyticsSystem::Analytics;
using Api::LoadingState;
using Api::AdUnits::RewardedAdCallbacks;

namespace {
constexpr const char* UnitName = "AdmobRewarded";
}

// The retry callback captures this, so the unit must stay at one address; copying is deleted in
// the class. Load is called from the body because it needs the timer and the client creator
// already built.
AdmobRewarded::AdmobRewarded(ClientCreator clientCreator, ClientCreator fastClientCreator,
                             Common::PaidEventsSender* paidEventsSender, std::function<void()> defaultOnShowAction,
                             std::function<void()> defaultOnCloseAction)
    : _clientCreator(std::move(clientCreator)),
      _fastClientCreator(std::move(fastClientCreator)),
      _paidEventsSender(paidEventsSender),
      _tryAgainTimer(DefaultTryAgainTimeInSeconds, [this] { Load(); }, "TryAgainTimer"),
      _defaultOnShowAction(std::move(defaultOnShowAction)),
      _defaultOnCloseAction(std::move(defaultOnCloseAction)) {
    Debug::Log("AdmobRewarded: CREATED");
    Load();
}

AdmobRewarded::~AdmobRewarded() {
    _tryAgainTimer.DestroyTimer();
    _client.Release();
    // Pending on-demand requests end with their creator: nothing of theirs runs later.
    for (const auto& unit : std::exchange(_fastUnits, {})) {
        unit->DestroyAdUnit();
    }
}

std::string AdmobRewarded::GetAdUnitId() const { return _client.GetAdUnitId(); }

bool AdmobRewarded::IsLoaded() const { return _client.IsLoaded(); }

std::string AdmobRewarded::GetMediationAdapterClassName() const { return _client.GetMediationAdapterClassName(); }

// The flag is set before anything is released, so a call that comes back in during the teardown
// returns at once. Swapping the list out first means the loop walks a local vector that such a
// call cannot change.
void AdmobRewarded::DestroyAdUnit() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    _tryAgainTimer.DestroyTimer();
    _client.Release();
    _callbacks = {};
    for (const auto& unit : std::exchange(_fastUnits, {})) {
        unit->DestroyAdUnit();
    }
}

bool AdmobRewarded::Show(const RewardedAdCallbacks& rewardedAdCallbacks) {
    if (_destroyed) {
        return false;
    }
    if (IsLoaded()) {
        // Stored before the client shows, because the opening and closing handlers read these
        // callbacks.
        _callbacks = rewardedAdCallbacks;
        Debug::Log("AdmobRewarded: SHOW");
        // Clears what an earlier show may have left, so a reward earned then cannot count for this
        // one.
        _mustReward = false;
        _client.Get()->Show();
        return true;
    }
    return ShowFastRewarded(rewardedAdCallbacks);
}

// True means that a request was started, not that an ad appeared; the outcome reaches the caller
// through the callbacks. The preloaded client and its callbacks are left untouched.
bool AdmobRewarded::ShowFastRewarded(const RewardedAdCallbacks& rewardedAdCallbacks) {
    if (_destroyed || !_fastClientCreator) {
        return false;
    }
    PruneFastUnits();
    auto unit = std::make_shared<AdmobFastRewarded>(_fastClientCreator, _paidEventsSender, _defaultOnShowAction,
                                                    _defaultOnCloseAction);
    // Listed before Show so the teardown can find the unit even if its callbacks run during that
    // call.
    _fastUnits.push_back(unit);
    unit->Show(rewardedAdCallbacks);
    return true;
}

// Timed-out units still count until they finish or are pruned, since their late result may yet
// arrive.
std::size_t AdmobRewarded::GetPendingFastRewardedCount() const {
    return static_cast<std::size_t>(
        std::count_if(_fastUnits.begin(), _fastUnits.end(), [](const auto& unit) { return !unit->IsFinished(); }));
}

// With one finished, one timed-out and one running unit, the first is dropped, the second
// destroyed and dropped, and only the third is kept.
void AdmobRewarded::PruneFastUnits() {
    // A unit still running one of its handlers holds itself, so letting go here is safe.
    // A timed-out request whose late result never came is given up for the new one.
    std::vector<std::shared_ptr<AdmobFastRewarded>> kept;
    for (auto& unit : _fastUnits) {
        if (unit->IsFinished()) {
            continue;
        }
        if (unit->HasTimedOut()) {
            unit->DestroyAdUnit();
            continue;
        }
        kept.push_back(std::move(unit));
    }
    _fastUnits = std::move(kept);
}

void AdmobRewarded::Load() {
    if (_destroyed) {
        return;
    }
    // Load can also be called from outside while a retry is pending; without this stop the timer
    // would later throw away the new client and its request.
    _tryAgainTimer.Stop();
    auto* client = _client.Renew(_clientCreator, UnitName);
    if (client == nullptr) {
        return;
    }
    // Handlers are attached before LoadAd so that no event raised during the request is missed.
    // They go on the new client each time, since Renew replaces the previous one.
    _client.SubscribeShared(*this);
    _client.Keep(client->OnUserEarnedReward.Subscribe([this] { HandleUserEarnedReward(); }));
    client->LoadAd();
    _loading.Set(LoadingState::Requested);
}

void AdmobRewarded::HandleAdLoaded() {
    Internal::RecordAdLoaded(UnitName, GetMediationAdapterClassName(), _loading, _tryAgainTimer);
    EventManager::Instance().EmitRewardedVideoReady();
}

void AdmobRewarded::HandleAdFailedToLoad(const std::string& error) {
    Internal::RecordNoFill(UnitName, error, _loading, _tryAgainTimer);
}

// The unit's default action runs before the caller's own callback, and analytics and the
// impression event follow both.
void AdmobRewarded::HandleAdOpening() {
    Internal::InvokeGuarded(UnitName, "defaultOnShowAction", _defaultOnShowAction);
    Internal::InvokeGuarded(UnitName, "OnAdShown", _callbacks.OnAdShown, false);
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionRewardedVideo();
}

// Only sets the flag; HandleAdClosed passes it on, so the caller hears about the reward once the
// ad is gone.
void AdmobRewarded::HandleUserEarnedReward() { _mustReward = true; }

void AdmobRewarded::HandleAdClosed() {
    // Must come before Load: the callbacks and the reward flag belong to the show that is ending,
    // and a callback may start a teardown that Load then has to see.
    Internal::CloseRewarded(UnitName, _callbacks, _mustReward, _defaultOnCloseAction, false);
    Load(); // nothing when a callback tore advertising down
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Close);
}

void AdmobRewarded::HandlePaidEvent(std::int64_t valueMicros, const std::string& currency) {
    // The id and adapter name are read from the current client at the time of the event, so they
    // describe the ad that was paid for.
    Internal::ReportRewardedPaidEvent(_paidEventsSender, valueMicros, currency, GetAdUnitId(),
                                      GetMediationAdapterClassName());
}

void AdmobRewarded::HandleImpressionRecorded() {
    Internal::ReportImpressionRecorded(UnitName, AdvertisementType::Rewarded);
}

void AdmobRewarded::HandleAdClicked() {
    Internal::ReportAdClicked(UnitName, AdvertisementType::Rewarded);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
