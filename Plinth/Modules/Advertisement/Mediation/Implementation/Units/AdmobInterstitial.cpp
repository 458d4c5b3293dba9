#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Time/DateTime.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::AdvertisementType;
using AnalyticsSystem::Analytics;
using Api::LoadingState;

namespace {
constexpr const char* UnitName = "AdmobInterstitial";
}

AdmobInterstitial::AdmobInterstitial(ClientCreator clientCreator, Common::PaidEventsSender* paidEventsSender,
                                     std::function<void()> defaultOnShowAction,
                                     std::function<void()> defaultOnCloseAction)
    : _clientCreator(std::move(clientCreator)),
      _paidEventsSender(paidEventsSender),
      _tryAgainTimer(DefaultTryAgainTimeInSeconds, [this] { Load(); }, "TryAgainTimer"),
      _defaultOnShowAction(std::move(defaultOnShowAction)),
      _defaultOnCloseAction(std::move(defaultOnCloseAction)) {
    Debug::Log("AdmobInterstitial: CREATED");
    Load();
}

AdmobInterstitial::~AdmobInterstitial() {
    _tryAgainTimer.DestroyTimer();
    ReleaseClient();
}

std::string AdmobInterstitial::GetAdUnitId() const { return _client ? _client->GetAdUnitId() : std::string(); }

bool AdmobInterstitial::IsLoaded() const { return _client && _client->IsLoaded(); }

std::string AdmobInterstitial::GetLatestAdResponseInfo() const {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void AdmobInterstitial::DestroyAdUnit() {
    if (_destroyed) {
        return;
    }
    _destroyed = true;
    _tryAgainTimer.DestroyTimer();
    ReleaseClient();
    _onCloseInterstitial = nullptr;
}

bool AdmobInterstitial::Show(std::function<void()> onCloseInterstitial) {
    if (_destroyed) {
        return false;
    }
    // Kept even when the show fails: the next show replaces it.
    _onCloseInterstitial = std::move(onCloseInterstitial);
    if (!IsLoaded()) {
        return false;
    }
    Debug::Log("AdmobInterstitial: SHOW");
    _client->Show();
    return true;
}

void AdmobInterstitial::Load() {
    if (_destroyed) {
        return;
    }
    _tryAgainTimer.Stop();
    ReleaseClient();
    _client = _clientCreator ? _clientCreator() : nullptr;
    if (!_client) {
        Debug::LogError("AdmobInterstitial: no ad client could be made; nothing is requested");
        return;
    }
    auto& client = *_client;
    _subscriptions.push_back(client.OnAdLoaded.Subscribe([this] { HandleAdLoaded(); }));
    _subscriptions.push_back(
        client.OnAdFailedToLoad.Subscribe([this](const std::string& error) { HandleAdFailedToLoad(error); }));
    _subscriptions.push_back(client.OnAdOpening.Subscribe([this] { HandleAdOpening(); }));
    _subscriptions.push_back(client.OnAdClosed.Subscribe([this] { HandleAdClosed(); }));
    _subscriptions.push_back(client.OnPaidEvent.Subscribe(
        [this](std::int64_t valueMicros, const std::string& currency) { HandlePaidEvent(valueMicros, currency); }));
    _subscriptions.push_back(client.OnAdClicked.Subscribe([this] { HandleAdClicked(); }));
    _subscriptions.push_back(client.OnAdImpressionRecorded.Subscribe([this] { HandleImpressionRecorded(); }));
    client.LoadAd();
    SetState(LoadingState::Requested);
}

void AdmobInterstitial::ReleaseClient() {
    _subscriptions.clear();
    if (_client) {
        _client->Destroy();
        _retiredClient = std::move(_client);
    }
}

void AdmobInterstitial::SetState(LoadingState state) {
    _loadingState = state;
    _lastTimesMap[state] = Time::DateTime::Now();
}

void AdmobInterstitial::HandleAdLoaded() {
    Debug::Log("AdmobInterstitial: RECEIVED (" + GetLatestAdResponseInfo() + ")");
    SetState(LoadingState::Loaded);
    _tryAgainTimer.Stop();
}

void AdmobInterstitial::HandleAdFailedToLoad(const std::string& error) {
    Debug::LogFormat("AdmobInterstitial: NO FILL ({0}). Try again in {1}s", error,
                     _tryAgainTimer.GetDurationInSeconds());
    SetState(LoadingState::Failed);
    _tryAgainTimer.Start();
}

void AdmobInterstitial::HandleAdOpening() {
    Debug::Log("AdmobInterstitial HandleOnAdOpened");
    Internal::InvokeGuarded(UnitName, "defaultOnShowAction", _defaultOnShowAction);
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionInterstitial();
    EventManager::Instance().EmitShowInterstitial();
}

void AdmobInterstitial::HandleAdClosed() {
    Internal::InvokeGuarded(UnitName, "defaultOnCloseAction", _defaultOnCloseAction);
    Debug::Log("AdmobInterstitial HandleOnAdClosed");
    // Taken, so a show's close action runs once however many closes the client reports.
    const auto onClose = std::exchange(_onCloseInterstitial, nullptr);
    Internal::InvokeGuarded(UnitName, "onCloseInterstitial", onClose);
    Debug::Log("AdmobInterstitial Load()");
    Load(); // nothing when the close action tore advertising down

    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Close);
    EventManager::Instance().EmitCloseInterstitial();
}

void AdmobInterstitial::HandlePaidEvent(std::int64_t valueMicros, const std::string& currency) {
    const std::string adapter = GetLatestAdResponseInfo();
    if (_paidEventsSender != nullptr) {
        _paidEventsSender->SendLtvEvent(valueMicros, currency, "interstitial", GetAdUnitId(), adapter,
                                        EventManager::Instance().GetImpressionInterstitial());
    }
    EventManager::Instance().EmitAdPaidEvent(BraskAdType::Interstitial, valueMicros, currency, adapter);
}

void AdmobInterstitial::HandleImpressionRecorded() {
    Debug::Log("AdmobInterstitial: Ad Impression Recorded.");
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Impression);
}

void AdmobInterstitial::HandleAdClicked() {
    Debug::Log("AdmobInterstitial: Ad Clicked.");
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Click);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
