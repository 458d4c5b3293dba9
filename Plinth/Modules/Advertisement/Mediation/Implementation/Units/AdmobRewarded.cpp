#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobFastRewarded.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/RewardedSteps.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Time/DateTime.h"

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
    ReleaseClient();
    // Pending on-demand requests end with their creator: nothing of theirs runs later.
    for (const auto& unit : std::exchange(_fastUnits, {})) {
        unit->DestroyAdUnit();
    }
}

std::string AdmobRewarded::GetAdUnitId() const { return _client ? _client->GetAdUnitId() : std::string(); }

bool AdmobRewarded::IsLoaded() const { return _client && _client->IsLoaded(); }

std::string AdmobRewarded::GetMediationAdapterClassName() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AdmobRewarded::DestroyAdUnit() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    _tryAgainTimer.DestroyTimer();
    ReleaseClient();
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
        _callbacks = rewardedAdCallbacks;
        Debug::Log("AdmobRewarded: SHOW");
        _mustReward = false;
        _client->Show();
        return true;
    }
    return ShowFastRewarded(rewardedAdCallbacks);
}

bool AdmobRewarded::ShowFastRewarded(const RewardedAdCallbacks& rewardedAdCallbacks) {
    if (_destroyed || !_fastClientCreator) {
        return false;
    }
    PruneFastUnits();
    auto unit = std::make_shared<AdmobFastRewarded>(_fastClientCreator, _paidEventsSender, _defaultOnShowAction,
                                                    _defaultOnCloseAction);
    _fastUnits.push_back(unit);
    unit->Show(rewardedAdCallbacks);
    return true;
}

std::size_t AdmobRewarded::GetPendingFastRewardedCount() const {
    return static_cast<std::size_t>(
        std::count_if(_fastUnits.begin(), _fastUnits.end(), [](const auto& unit) { return !unit->IsFinished(); }));
}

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
    _tryAgainTimer.Stop();
    ReleaseClient();
    _client = _clientCreator ? _clientCreator() : nullptr;
    if (!_client) {
        Debug::LogError("AdmobRewarded: no ad client could be made; nothing is requested");
        return;
    }
    auto& client = *_client;
    _subscriptions.push_back(client.OnAdLoaded.Subscribe([this] { HandleAdLoaded(); }));
    _subscriptions.push_back(
        client.OnAdFailedToLoad.Subscribe([this](const std::string& error) { HandleAdFailedToLoad(error); }));
    _subscriptions.push_back(client.OnAdOpening.Subscribe([this] { HandleAdOpening(); }));
    _subscriptions.push_back(client.OnUserEarnedReward.Subscribe([this] { HandleUserEarnedReward(); }));
    _subscriptions.push_back(client.OnAdClosed.Subscribe([this] { HandleAdClosed(); }));
    _subscriptions.push_back(client.OnPaidEvent.Subscribe(
        [this](std::int64_t valueMicros, const std::string& currency) { HandlePaidEvent(valueMicros, currency); }));
    _subscriptions.push_back(client.OnAdClicked.Subscribe([this] { HandleAdClicked(); }));
    _subscriptions.push_back(client.OnAdImpressionRecorded.Subscribe([this] { HandleImpressionRecorded(); }));
    client.LoadAd();
    SetState(LoadingState::Requested);
}

void AdmobRewarded::ReleaseClient() {
    _subscriptions.clear();
    if (_client) {
        _client->Destroy();
        _retiredClient = std::move(_client);
    }
}

void AdmobRewarded::SetState(LoadingState state) {
    _loadingState = state;
    _lastTimesMap[state] = Time::DateTime::Now();
}

void AdmobRewarded::HandleAdLoaded() {
    Debug::Log("AdmobRewarded: RECEIVED (" + GetMediationAdapterClassName() + ")");
    SetState(LoadingState::Loaded);
    _tryAgainTimer.Stop();
    EventManager::Instance().EmitRewardedVideoReady();
}

void AdmobRewarded::HandleAdFailedToLoad(const std::string& error) {
    Debug::LogFormat("AdmobRewarded: NO FILL ({0}). Try again in {1}s", error, _tryAgainTimer.GetDurationInSeconds());
    SetState(LoadingState::Failed);
    _tryAgainTimer.Start();
}

void AdmobRewarded::HandleAdOpening() {
    Internal::InvokeGuarded(UnitName, "defaultOnShowAction", _defaultOnShowAction);
    Internal::InvokeGuarded(UnitName, "OnAdShown", _callbacks.OnAdShown, false);
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionRewardedVideo();
}

void AdmobRewarded::HandleUserEarnedReward() { _mustReward = true; }

void AdmobRewarded::HandleAdClosed() {
    // Taken, so the callbacks of this show run once however many closes the client reports.
    const RewardedAdCallbacks callbacks = std::exchange(_callbacks, {});
    const bool mustReward = std::exchange(_mustReward, false);
    Internal::InvokeGuarded(UnitName, "defaultOnCloseAction", _defaultOnCloseAction);
    Internal::InvokeGuarded(UnitName, "OnAdClosed", callbacks.OnAdClosed, false);
    Internal::RewardOrCancel(UnitName, callbacks, mustReward);
    Load(); // nothing when a callback tore advertising down
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Close);
}

void AdmobRewarded::HandlePaidEvent(std::int64_t valueMicros, const std::string& currency) {
    Internal::ReportRewardedPaidEvent(_paidEventsSender, valueMicros, currency, GetAdUnitId(),
                                      GetMediationAdapterClassName());
}

void AdmobRewarded::HandleImpressionRecorded() {
    Debug::Log("AdmobRewarded: Ad Impression Recorded.");
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Impression);
}

void AdmobRewarded::HandleAdClicked() {
    Debug::Log("AdmobRewarded: Ad Clicked.");
    Analytics::SendAdAnalytics(AdvertisementType::Rewarded, AdvertisementEvent::Click);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
