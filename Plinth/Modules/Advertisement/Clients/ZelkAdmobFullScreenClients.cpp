#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"

#include "Plinth/Modules/Advertisement/Android/ZelkAdmobFullScreenClients.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

using Api::Clients::IAdmobInterstitialClient;
using Api::Clients::IAdmobRewardedClient;

ZelkAdmobInterstitial::ZelkAdmobInterstitial(std::string adUnitId)
    : ZelkAdmobInterstitial(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobInterstitialClient>()) {}

ZelkAdmobInterstitial::ZelkAdmobInterstitial(std::string adUnitId,
                                             std::shared_ptr<Platforms::Common::IZelkInterstitialClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    _client->Create(_adUnitId);
    _relay.Connect(_client->OnAdLoaded, &IAdmobInterstitialClient::OnAdLoaded);
    _relay.Connect(_client->OnAdOpening, &IAdmobInterstitialClient::OnAdOpening);
    _relay.Connect(_client->OnAdFailedToLoad, &IAdmobInterstitialClient::OnAdFailedToLoad);
    _relay.Connect(_client->OnAdClosed, &IAdmobInterstitialClient::OnAdClosed);
    _relay.Connect(_client->OnPaidEvent, &IAdmobInterstitialClient::OnPaidEvent);
    _relay.Connect(_client->OnAdClicked, &IAdmobInterstitialClient::OnAdClicked);
    _relay.Connect(_client->OnAdImpressionRecorded, &IAdmobInterstitialClient::OnAdImpressionRecorded);
}

ZelkAdmobInterstitial::~ZelkAdmobInterstitial() { Destroy(); }

void ZelkAdmobInterstitial::LoadAd() { _client->Load(); }
bool ZelkAdmobInterstitial::IsLoaded() { return _client->IsLoaded(); }
void ZelkAdmobInterstitial::Show() { _client->Show(); }
std::string ZelkAdmobInterstitial::GetMediationAdapterClassName() { return _client->GetMediationAdapterClassName(); }

void ZelkAdmobInterstitial::Destroy() {
    if (std::exchange(_destroyed, true)) {
        return;
    }
    _relay.Close();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdOpening.Clear();
    OnAdClosed.Clear();
    OnPaidEvent.Clear();
    OnAdClicked.Clear();
    OnAdImpressionRecorded.Clear();
    if (_client) {
        _client->Destroy();
    }
}

std::unique_ptr<ZelkAdmobRewarded> ZelkAdmobRewarded::CreateNormal(const std::string& adUnitId) {
    return std::make_unique<ZelkAdmobRewarded>(adUnitId, std::make_shared<Platforms::Android::ZelkAdmobRewardedClient>());
}

std::unique_ptr<ZelkAdmobRewarded> ZelkAdmobRewarded::CreateFast(const std::string& adUnitId) {
    return std::make_unique<ZelkAdmobRewarded>(adUnitId, std::make_shared<Platforms::Android::ZelkAdmobRewardedClient>());
}

ZelkAdmobRewarded::ZelkAdmobRewarded(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

ZelkAdmobRewarded::ZelkAdmobRewarded(std::string adUnitId,
                                     std::shared_ptr<Platforms::Common::IZelkRewardedClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    _client->Create(_adUnitId);
    _relay.Connect(_client->OnAdLoaded, &IAdmobRewardedClient::OnAdLoaded);
    _relay.Connect(_client->OnAdFailedToLoad, &IAdmobRewardedClient::OnAdFailedToLoad);
    _relay.Connect(_client->OnAdOpening, &IAdmobRewardedClient::OnAdOpening);
    _relay.Connect(_client->OnAdClosed, &IAdmobRewardedClient::OnAdClosed);
    _relay.Connect(_client->OnUserEarnedReward, &IAdmobRewardedClient::OnUserEarnedReward);
    _relay.Connect(_client->OnPaidEvent, &IAdmobRewardedClient::OnPaidEvent);
    _relay.Connect(_client->OnAdClicked, &IAdmobRewardedClient::OnAdClicked);
    _relay.Connect(_client->OnAdImpressionRecorded, &IAdmobRewardedClient::OnAdImpressionRecorded);
}

ZelkAdmobRewarded::~ZelkAdmobRewarded() { Destroy(); }

void ZelkAdmobRewarded::LoadAd() {
    if (_client) {
        _client->Load();
    }
}
bool ZelkAdmobRewarded::IsLoaded() { return _client && _client->IsLoaded(); }
void ZelkAdmobRewarded::Show() {
    if (_client) {
        _client->Show();
    }
}
std::string ZelkAdmobRewarded::GetMediationAdapterClassName() {
    return _client ? _client->GetMediationAdapterClassName() : std::string();
}

void ZelkAdmobRewarded::Destroy() {
    if (std::exchange(_destroyed, true)) {
        return;
    }
    _relay.Close();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnAdFailedToShow.Clear();
    OnAdOpening.Clear();
    OnAdClosed.Clear();
    OnUserEarnedReward.Clear();
    OnPaidEvent.Clear();
    OnAdClicked.Clear();
    OnAdImpressionRecorded.Clear();
    if (_client) {
        _client->Destroy();
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
