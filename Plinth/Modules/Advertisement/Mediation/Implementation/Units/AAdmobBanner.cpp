/*
 * Drives one banner-like ad through its client: requests it, records the outcome, retries after
 * failures and reports shows, clicks, impressions and revenue. Begin must follow construction; it
 * connects the client's events, creates the timers and sends the first request. A failure picks a
 * wait and starts a retry timer that calls LoadAd, and a success stops it. Visibility is tracked
 * apart from loading. DestroyAdUnit releases the client, and a null client marks an empty or
 * destroyed unit, which answers false, empty or zero.
 */
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"

#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Plinth/Modules/Advertisement/Timer/AdTimer.h"
#include "Plinth/Modules/AnalyticsSystem/Analytics.h"
#include "Plinth/Modules/Native/Native.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units {

using Api::LoadingState;
using AnalyticsSystem::AdvertisementEvent;
using AnalyticsSystem::Analytics;

namespace {

const char* AdTypeName(AnalyticsSystem::AdvertisementType type) {
    switch (type) {
    case AnalyticsSystem::AdvertisementType::Banner:
        return "Banner";
    case AnalyticsSystem::AdvertisementType::MediumRect:
        return "MediumRect";
    case AnalyticsSystem::AdvertisementType::Interstitial:
        return "Interstitial";
    case AnalyticsSystem::AdvertisementType::Rewarded:
        return "Rewarded";
    case AnalyticsSystem::AdvertisementType::FastRewarded:
        return "FastRewarded";
    }
    return "Unknown";
}

} // namespace

// Covers just the two types this class serves; the lookup with at() in HandleOnPaidEvent throws
// for any other.
const std::map<AAdmobBanner::AdvertisementType, std::pair<BraskAdType, std::string>>& AAdmobBanner::FmAdTypeMap() {
    static const std::map<AdvertisementType, std::pair<BraskAdType, std::string>> map = {
        {AdvertisementType::Banner, {BraskAdType::Banner, "banner"}},
        {AdvertisementType::MediumRect, {BraskAdType::MediumRect, "medium_rect"}},
    };
    return map;
}

AAdmobBanner::AAdmobBanner(std::unique_ptr<Api::Clients::IAdmobFooterClient> client,
                           Common::PaidEventsSender* paidEventsSender, float refreshTimeInSeconds,
                           float tryAgainTimeInSeconds)
    : _client(std::move(client)), _paidEventsSender(paidEventsSender), _refreshTime(refreshTimeInSeconds),
      _tryAgainTime(tryAgainTimeInSeconds), _lastTimesMap(Api::MakeLoadingStateTimes()) {}

AAdmobBanner::~AAdmobBanner() {
    // Ends the timers and drops the handlers; the client itself goes with the unit.
    _subscriptions.clear();
    DestroyTimers();
}

// The handlers are connected before LoadAd, so an outcome reported at once is not missed. The
// timers come before it too: CreateTimers first destroys existing ones and would cancel a retry
// already started by an immediate failure.
void AAdmobBanner::Begin() {
    if (_client == nullptr) {
        Debug::LogError("AdmobBanner: created without a client; the unit stays empty");
        return;
    }
    _subscriptions.push_back(_client->OnAdLoaded.Subscribe([this] { HandleOnAdLoaded(); }));
    _subscriptions.push_back(
        _client->OnAdFailedToLoad.Subscribe([this](const std::string& error) { HandleOnAdFailedToLoad(error); }));
    _subscriptions.push_back(_client->OnPaidEvent.Subscribe(
        [this](std::int64_t value, const std::string& currency) { HandleOnPaidEvent(value, currency); }));
    _subscriptions.push_back(_client->OnAdOpening.Subscribe([this] { HandleOnAdOpening(); }));
    _subscriptions.push_back(_client->OnAdClicked.Subscribe([this] { HandleOnAdClicked(); }));
    _subscriptions.push_back(_client->OnAdImpressionRecorded.Subscribe([this] { HandleOnAdImpressionRecorded(); }));
    CreateTimers();
    LoadAd();
    // A banner is never on screen before its wrapper shows it.
    _client->Hide();
}

std::string AAdmobBanner::GetAdUnitId() const { return _client != nullptr ? _client->GetAdUnitId() : std::string(); }

bool AAdmobBanner::IsLoaded() const { return _client != nullptr && _isLoaded; }

// The handlers and timers go first, so nothing that Hide or Destroy sets off can come back into
// the unit. Resetting the client makes a second call return at once.
void AAdmobBanner::DestroyAdUnit() {
    if (_client == nullptr) {
        return;
    }
    _subscriptions.clear();
    DestroyTimers();
    _client->Hide();
    _client->Destroy();
    _client.reset();
    _currentlyVisible = false;
}

Engine::Vector2 AAdmobBanner::GetAdSizeInPixels() const {
    return _client != nullptr ? _adSizeInPixels.value_or(Engine::Vector2{}) : Engine::Vector2{};
}

Engine::Vector2 AAdmobBanner::GetAdSizeInDp() const {
    return _client != nullptr ? _adSizeInDp.value_or(Engine::Vector2{}) : Engine::Vector2{};
}

bool AAdmobBanner::IsCurrentlyVisible() const { return _client != nullptr && _currentlyVisible; }

std::string AAdmobBanner::GetLatestAdResponseInfo() const {
    return _client != nullptr ? _client->GetMediationAdapterClassName() : std::string();
}

void AAdmobBanner::SetPositionToTop() {
    if (_client != nullptr) {
        _client->PutOnTop();
    }
}

void AAdmobBanner::SetPositionToBottom() {
    if (_client != nullptr) {
        _client->PutOnBottom();
    }
}

// Only a real change reaches the client and counts as a show. From hidden, the calls true, true,
// false return true, false, true and send one Show event. No loaded ad is required.
bool AAdmobBanner::SetVisibility(bool setToVisible) {
    if (_client == nullptr || _currentlyVisible == setToVisible) {
        return false;
    }
    _currentlyVisible = setToVisible;
    if (setToVisible) {
        _client->Show();
        EmitShowImpression();
    } else {
        _client->Hide();
    }
    return true;
}

void AAdmobBanner::LoadAd() {
    if (_client == nullptr) {
        return;
    }
    _client->LoadAd();
    SetLoadingState(LoadingState::Requested);
}

void AAdmobBanner::HandleOnAdLoaded() {
    if (_client == nullptr) {
        return;
    }
    Debug::LogFormat("{0}: RECEIVED from ({1})", AdTypeName(GetAdType()), _client->GetMediationAdapterClassName());
    SetLoadingState(LoadingState::Loaded);
    _lastLoadedGameTime = Engine::Time::GetUnscaledTime();
    // The size is taken from the first ad received and then kept. One converted pixel serves as
    // the factor: at 0.5 dp per pixel, 640 x 100 pixels become 320 x 50 dp.
    if (!_adSizeInPixels) {
        const Engine::Vector2 pixels{_client->GetWidthInPixels(), _client->GetHeightInPixels()};
        const float dpPerPixel = Native::Native::ConvertPixelsToDP(1.0f);
        _adSizeInPixels = pixels;
        _adSizeInDp = Engine::Vector2{pixels.x * dpPerPixel, pixels.y * dpPerPixel};
    }
    _isLoaded = true;
    _consecutiveOfflineFailures = 0;
    // A retry still pending would request another ad although one has just arrived.
    if (_tryAgainTimer != nullptr && !_tryAgainTimer->IsIdle()) {
        _tryAgainTimer->Stop();
    }
}

void AAdmobBanner::HandleOnAdFailedToLoad(const std::string& error) {
    if (_client == nullptr) {
        return;
    }
    // Asked once per failure, because the call also advances the count of offline failures.
    const float wait = NextTryAgainTime();
    Debug::LogFormat("{0}: NO FILL ({1}). Try again in {2}s", AdTypeName(GetAdType()), error, wait);
    // _isLoaded keeps its value: an ad received earlier still counts after a later request fails.
    SetLoadingState(LoadingState::Failed);
    if (_refreshTimer != nullptr && !_refreshTimer->IsIdle()) {
        _refreshTimer->Stop();
    }
    UseTryAgainTimer(wait);
    _tryAgainTimer->Start();
}

// Gives the seconds to wait before the next request and updates the offline count. A failure with
// the network available resets the count, so the next offline one starts again from the first
// doubling.
float AAdmobBanner::NextTryAgainTime() {
    if (Native::Native::IsNetworkAvailable()) {
        _consecutiveOfflineFailures = 0;
        return _tryAgainTime;
    }
    // Offline, every request fails at once: wait twice as long after each such failure.
    _consecutiveOfflineFailures = std::min(_consecutiveOfflineFailures + 1, 16);
    // With a try-again time of 10 s, offline failures in a row give 20, 40, 80 s and so on up to
    // the maximum. The outer max matters when the normal time is itself above that maximum: the
    // wait is then never shorter than normal. The count stops at 16, which bounds the factor at
    // 65536.
    const float doubled = _tryAgainTime * std::ldexp(1.0f, _consecutiveOfflineFailures);
    return std::max(_tryAgainTime, std::min(doubled, MaxOfflineTryAgainTimeInSeconds));
}

// Reports the revenue twice: to the sender, when there is one, and as an event inside the game,
// which goes out even without a sender.
void AAdmobBanner::HandleOnPaidEvent(std::int64_t valueMicros, const std::string& currency) {
    if (_client == nullptr) {
        return;
    }
    const std::string adapter = _client->GetMediationAdapterClassName();
    const auto& [braskType, adTypeText] = FmAdTypeMap().at(GetAdType());
    if (_paidEventsSender != nullptr) {
        _paidEventsSender->SendLtvEvent(valueMicros, currency, adTypeText, _client->GetAdUnitId(), adapter,
                                        GetImpressionCount());
    }
    EventManager::Instance().EmitAdPaidEvent(braskType, valueMicros, currency, adapter);
}

void AAdmobBanner::HandleOnAdClicked() {
    Debug::Log("AdmobBanner: Ad Clicked.");
    Analytics::SendAdAnalytics(GetAdType(), AdvertisementEvent::Click);
}

void AAdmobBanner::HandleOnAdImpressionRecorded() {
    Debug::Log("AdmobBanner: Ad Impression Recorded.");
    Analytics::SendAdAnalytics(GetAdType(), AdvertisementEvent::Impression);
}

void AAdmobBanner::EmitShowImpression() { Analytics::SendAdAnalytics(GetAdType(), AdvertisementEvent::Show); }

void AAdmobBanner::CreateTimers() {
    DestroyTimers();
    // A refresh time of zero or less means no refresh timer, so users of the pointer must test it
    // for null.
    if (_refreshTime > 0.0f) {
        _refreshTimer = std::make_unique<Common::AdTimer>(
            _refreshTime, [this] { LoadAd(); }, std::string(GetClassName()) + "_RefreshTimer");
    }
    // Selects the timer for the normal wait without calling Start on it; the failure handler does
    // that.
    UseTryAgainTimer(_tryAgainTime);
}

// _tryAgainTimer only points into the map, which owns the timers, so it must be cleared together
// with the map.
void AAdmobBanner::DestroyTimers() {
    if (_refreshTimer != nullptr) {
        _refreshTimer->DestroyTimer();
        _refreshTimer.reset();
    }
    for (auto& [wait, timer] : _tryAgainTimers) {
        timer->DestroyTimer();
    }
    _tryAgainTimers.clear();
    _tryAgainTimer = nullptr;
}

// Keeps one timer for each distinct wait and makes it the current one, so a repeated wait reuses
// its timer. The caller still has to start it.
void AAdmobBanner::UseTryAgainTimer(float seconds) {
    auto& slot = _tryAgainTimers[seconds];
    if (slot == nullptr) {
        slot = std::make_unique<Common::AdTimer>(
            seconds, [this] { LoadAd(); }, std::string(GetClassName()) + "_TryAgainTimer");
    }
    if (_tryAgainTimer != nullptr && _tryAgainTimer != slot.get() && !_tryAgainTimer->IsIdle()) {
        _tryAgainTimer->Stop(); // one retry at a time
    }
    _tryAgainTimer = slot.get();
}

// Overwrites the time at each entry into a state. The callers pass Requested, Loaded and Failed
// only, so the map keeps its three keys.
void AAdmobBanner::SetLoadingState(LoadingState state) {
    _loadingState = state;
    _lastTimesMap[state] = Plinth::Time::DateTime::Now();
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Units
