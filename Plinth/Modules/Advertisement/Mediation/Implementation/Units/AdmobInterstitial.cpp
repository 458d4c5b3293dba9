/*
 * Keeps one interstitial loaded ahead of need. The constructor requests the first ad, the load
 * handlers pass the outcome to shared helpers along with the loading state and the retry timer,
 * and each close requests the next ad. Show only displays what is already there. Load is the
 * single entry for the constructor, the retry timer and the close, and the _destroyed flag turns
 * it into a no-op once the unit is torn down.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/Internal/GuardedCall.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::AdvertisementType;
using AnalyticsSystem::Analytics;
using Api::LoadingState;

namespace {
constexpr const char* UnitName = "AdmobInterstitial";
}

// The first load runs in the body, when the client holder, the retry timer and the loading state
// it uses are all constructed.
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
    // The timer's callback calls Load on this object, so it must not outlive it.
    _tryAgainTimer.DestroyTimer();
    _client.Release();
}

std::string AdmobInterstitial::GetAdUnitId() const { return _client.GetAdUnitId(); }

bool AdmobInterstitial::IsLoaded() const { return _client.IsLoaded(); }

std::string AdmobInterstitial::GetLatestAdResponseInfo() const { return _client.GetMediationAdapterClassName(); }

void AdmobInterstitial::DestroyAdUnit() {
    if (_destroyed) {
        return;
    }
    // Set first, so that a Load reached later, for instance from a close still being handled,
    // finds the unit destroyed and creates no client.
    _destroyed = true;
    _tryAgainTimer.DestroyTimer();
    _client.Release();
    _onCloseInterstitial = nullptr;
}

// False means that nothing was shown. A miss starts no load here.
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
    _client.Get()->Show();
    return true;
}

void AdmobInterstitial::Load() {
    if (_destroyed) {
        return;
    }
    // Ends a pending retry, which would otherwise fire later and replace the client that is about
    // to load.
    _tryAgainTimer.Stop();
    auto* client = _client.Renew(_clientCreator, UnitName);
    if (client == nullptr) {
        return;
    }
    // Subscribed before LoadAd, so a result raised during that call reaches the handlers.
    _client.SubscribeShared(*this);
    client->LoadAd();
    _loading.Set(LoadingState::Requested);
}

void AdmobInterstitial::HandleAdLoaded() {
    Internal::RecordAdLoaded(UnitName, GetLatestAdResponseInfo(), _loading, _tryAgainTimer);
}

void AdmobInterstitial::HandleAdFailedToLoad(const std::string& error) {
    Internal::RecordNoFill(UnitName, error, _loading, _tryAgainTimer);
}

// Runs the default action alone, since a caller of Show supplies only a close action. It comes
// before the analytics and the global events.
void AdmobInterstitial::HandleAdOpening() {
    Debug::Log("AdmobInterstitial HandleOnAdOpened");
    Internal::InvokeGuarded(UnitName, "defaultOnShowAction", _defaultOnShowAction);
    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Show);
    EventManager::Instance().EmitImpressionInterstitial();
    EventManager::Instance().EmitShowInterstitial();
}

// The order is the default action, the caller's action, the next load, and then analytics and the
// global close event. Those last two are sent even if an action destroyed the unit.
void AdmobInterstitial::HandleAdClosed() {
    Internal::InvokeGuarded(UnitName, "defaultOnCloseAction", _defaultOnCloseAction);
    Debug::Log("AdmobInterstitial HandleOnAdClosed");
    // Taken, so a show's close action runs once however many closes the client reports.
    const auto onClose = std::exchange(_onCloseInterstitial, nullptr);
    // Runs from the local copy: if the action calls DestroyAdUnit, only the member is cleared and
    // not the function being executed, and a callback stored by a nested Show is kept.
    Internal::InvokeGuarded(UnitName, "onCloseInterstitial", onClose);
    Debug::Log("AdmobInterstitial Load()");
    Load(); // nothing when the close action tore advertising down

    Analytics::SendAdAnalytics(AdvertisementType::Interstitial, AdvertisementEvent::Close);
    EventManager::Instance().EmitCloseInterstitial();
}

void AdmobInterstitial::HandlePaidEvent(std::int64_t valueMicros, const std::string& currency) {
    // Read once, so the revenue report and the global event name the same adapter.
    const std::string adapter = GetLatestAdResponseInfo();
    if (_paidEventsSender != nullptr) {
        _paidEventsSender->SendLtvEvent(valueMicros, currency, "interstitial", GetAdUnitId(), adapter,
                                        EventManager::Instance().GetImpressionInterstitial());
    }
    // Sent with or without a sender, so listeners still hear of the revenue when no report goes
    // out. The value stays in micros: 12500 stands for 0.0125 of the currency and is passed on as
    // 12500.
    EventManager::Instance().EmitAdPaidEvent(BraskAdType::Interstitial, valueMicros, currency, adapter);
}

void AdmobInterstitial::HandleImpressionRecorded() {
    Internal::ReportImpressionRecorded(UnitName, AdvertisementType::Interstitial);
}

void AdmobInterstitial::HandleAdClicked() {
    Internal::ReportAdClicked(UnitName, AdvertisementType::Interstitial);
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
