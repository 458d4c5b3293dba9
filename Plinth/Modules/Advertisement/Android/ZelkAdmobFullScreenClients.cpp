/*
 * Drives interstitial and rewarded ads through two parallel clients, each wrapping a native object
 * made in Create and used by Load, IsLoaded and Show. Native callbacks are logged and raised as
 * events on the calling thread. Show and onAdClosed share a flag, which limits each showing to one
 * close event however often the library reports it. The rewarded client adds a separate reward
 * event, and a change to the common behaviour has to be made in both classes.
 */
#include "Plinth/Modules/Advertisement/Android/ZelkAdmobFullScreenClients.h"

#include "Plinth/Debug.h"
#include "Plinth/StringFormat.h"
#include "platform/sdk/mediation/ZelkAdmobAds.h"

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

namespace {

// Covers the events common to both clients. An event that only one client has, such as the reward,
// must be cleared by that client itself.
void ClearEvents(Common::IZelkAdEvents& events) {
    events.OnAdLoaded.Clear();
    events.OnAdFailedToLoad.Clear();
    events.OnPaidEvent.Clear();
    events.OnAdClosed.Clear();
    events.OnAdOpening.Clear();
    events.OnAdClicked.Clear();
    events.OnAdImpressionRecorded.Clear();
}

} // namespace

ZelkAdmobInterstitialClient::ZelkAdmobInterstitialClient() = default;
ZelkAdmobInterstitialClient::~ZelkAdmobInterstitialClient() = default;

void ZelkAdmobInterstitialClient::Create(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        Debug::LogWarning("Could not create Interstitial: null adUnitId");
        return;
    }
    // The native object receives this client as its callback target, so a shared_ptr must already
    // own the client when Create runs.
    _nativeInterstitial = std::make_unique<::Mediation::ZelkAdmobInterstitial>(adUnitId, shared_from_this());
}

void ZelkAdmobInterstitialClient::Load() {
    if (_nativeInterstitial) {
        _nativeInterstitial->Load();
    }
}

// False before a successful Create as well, so a false result does not tell a missing ad unit from
// an ad still loading.
bool ZelkAdmobInterstitialClient::IsLoaded() { return _nativeInterstitial && _nativeInterstitial->IsLoaded(); }

void ZelkAdmobInterstitialClient::Show() {
    // Rearms the close report and must come before both paths below. The first close turns the
    // flag from false to true and raises the event; without this reset, the close of a second
    // showing would find true and be dropped as a repeat.
    _closeReported.store(false);
    // Here OnAdClosed is raised before Show returns, so a caller waiting for the close must
    // subscribe before calling Show.
    if (!_nativeInterstitial) {
        onAdClosed(); // nothing to show: closed at once, on this thread
        return;
    }
    _nativeInterstitial->Show();
}

void ZelkAdmobInterstitialClient::Destroy() {
    // Clearing first means that a close or failure reported while the native ad is being destroyed
    // no longer reaches the old subscribers.
    ClearEvents(*this);
    if (_nativeInterstitial) {
        _nativeInterstitial->Destroy();
    }
}

std::string ZelkAdmobInterstitialClient::GetMediationAdapterClassName() {
    return _nativeInterstitial ? _nativeInterstitial->GetMediationAdapterClassName() : std::string();
}

void ZelkAdmobInterstitialClient::onAdLoaded() {
    Debug::Log("Ads Interstitial: onLoaded Callback");
    OnAdLoaded.Raise();
}

void ZelkAdmobInterstitialClient::onAdFailedToLoad(const std::string& reason) {
    Debug::Log("Ads Interstitial: onFailed Callback: " + reason);
    OnAdFailedToLoad.Raise(reason);
}

void ZelkAdmobInterstitialClient::onAdOpened() {
    Debug::Log("Ads Interstitial: onAdOpened Callback");
    OnAdOpening.Raise();
}

void ZelkAdmobInterstitialClient::onAdClosed() {
    Debug::Log("Ads Interstitial: onAdClosed Callback");
    // exchange sets the flag and returns its previous value in one step, so of two close callbacks
    // racing each other only one sees false and goes on to raise the event.
    if (_closeReported.exchange(true)) {
        Debug::LogWarning("Ads Interstitial: repeated close ignored");
        return;
    }
    OnAdClosed.Raise();
}

void ZelkAdmobInterstitialClient::onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) {
    Debug::Log(Format("Ads Interstitial: onPaid Callback. Precision: {0}, valueInMicro: {1}, currencyCode: {2}", precision,
                      valueInMicros, currencyCode));
    OnPaidEvent.Raise(valueInMicros, currencyCode);
}

void ZelkAdmobInterstitialClient::onAdClicked() {
    Debug::Log("Ads Interstitial: onClicked Callback.");
    OnAdClicked.Raise();
}

void ZelkAdmobInterstitialClient::onAdImpressionRecorded() {
    Debug::Log("Ads Interstitial: onImpressionRecorded Callback.");
    OnAdImpressionRecorded.Raise();
}

ZelkAdmobRewardedClient::ZelkAdmobRewardedClient() = default;
ZelkAdmobRewardedClient::~ZelkAdmobRewardedClient() = default;

void ZelkAdmobRewardedClient::Create(const std::string& adUnitId) {
    if (adUnitId.empty()) {
        Debug::LogWarning("Could not create Rewarded: null adUnitId");
        return;
    }
    _nativeRewarded = std::make_unique<::Mediation::ZelkAdmobRewarded>(adUnitId, shared_from_this());
}

void ZelkAdmobRewardedClient::Load() {
    if (_nativeRewarded) {
        _nativeRewarded->Load();
    }
}

bool ZelkAdmobRewardedClient::IsLoaded() { return _nativeRewarded && _nativeRewarded->IsLoaded(); }

void ZelkAdmobRewardedClient::Show() {
    _closeReported.store(false);
    if (!_nativeRewarded) {
        // Without a native ad the caller gets a close and no reward event, so an ad that could not
        // be shown never counts as watched.
        onAdClosed();
        return;
    }
    _nativeRewarded->Show();
}

void ZelkAdmobRewardedClient::Destroy() {
    ClearEvents(*this);
    // The reward event is not among those ClearEvents handles; without this line its subscribers
    // would outlast Destroy.
    OnUserEarnedReward.Clear();
    if (_nativeRewarded) {
        _nativeRewarded->Destroy();
    }
}

std::string ZelkAdmobRewardedClient::GetMediationAdapterClassName() {
    return _nativeRewarded ? _nativeRewarded->GetMediationAdapterClassName() : std::string();
}

void ZelkAdmobRewardedClient::onAdLoaded() {
    Debug::Log("Ads Rewarded: onLoaded Callback");
    OnAdLoaded.Raise();
}

void ZelkAdmobRewardedClient::onAdFailedToLoad(const std::string& reason) {
    Debug::Log("Ads Rewarded: onFailed Callback: " + reason);
    OnAdFailedToLoad.Raise(reason);
}

void ZelkAdmobRewardedClient::onAdOpened() {
    Debug::Log("Ads Rewarded: onAdOpened Callback");
    OnAdOpening.Raise();
}

void ZelkAdmobRewardedClient::onAdClosed() {
    Debug::Log("Ads Rewarded: onAdClosed Callback");
    // Same rule as for the interstitial: the first close after a Show is raised, later ones are
    // only logged until the next Show.
    if (_closeReported.exchange(true)) {
        Debug::LogWarning("Ads Rewarded: repeated close ignored");
        return;
    }
    OnAdClosed.Raise();
}

void ZelkAdmobRewardedClient::onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) {
    Debug::Log(Format("Ads Rewarded: onPaid Callback. Precision: {0}, valueInMicro: {1}, currencyCode: {2}", precision,
                      valueInMicros, currencyCode));
    OnPaidEvent.Raise(valueInMicros, currencyCode);
}

void ZelkAdmobRewardedClient::onAdClicked() {
    Debug::Log("Ads Rewarded: onClicked Callback.");
    OnAdClicked.Raise();
}

void ZelkAdmobRewardedClient::onAdImpressionRecorded() {
    Debug::Log("Ads Rewarded: onImpressionRecorded Callback.");
    OnAdImpressionRecorded.Raise();
}

// Earning the reward is reported apart from closing and does not touch the close flag. Grant
// rewards from this event, since OnAdClosed alone does not show that one was earned.
void ZelkAdmobRewardedClient::onUserEarnedReward() {
    Debug::Log("Ads Rewarded: onOnUserEarnedReward Callback");
    OnUserEarnedReward.Raise();
}

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
