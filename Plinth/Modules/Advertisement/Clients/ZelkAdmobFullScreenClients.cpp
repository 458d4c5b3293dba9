/*
 * Connects the interstitial and rewarded clients to their platform clients: operations go straight
 * down, events come back through the relay on the main thread. Construction creates the platform
 * client first and then subscribes to it; Destroy cuts the relay before it touches the platform. A
 * rewarded client can also exist without a platform client, and its operations then do nothing.
 */
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobFullScreenClients.h"

#include "Plinth/Modules/Advertisement/Android/ZelkAdmobFullScreenClients.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

using Api::Clients::IAdmobFullScreenClient;
using Api::Clients::IAdmobRewardedClient;

namespace {

// Templated on the relay's client type so that one list serves both formats; pointers to the base
// interface's events convert to pointers to members of the derived client. An event left out here
// would never reach a unit.
template <class Client>
void ConnectFullScreen(Internal::ClientRelay<Client>& relay, Platforms::Common::IZelkFullScreenClient& platform) {
    relay.Connect(platform.OnAdLoaded, &IAdmobFullScreenClient::OnAdLoaded);
    relay.Connect(platform.OnAdFailedToLoad, &IAdmobFullScreenClient::OnAdFailedToLoad);
    relay.Connect(platform.OnAdOpening, &IAdmobFullScreenClient::OnAdOpening);
    relay.Connect(platform.OnAdClosed, &IAdmobFullScreenClient::OnAdClosed);
    relay.Connect(platform.OnPaidEvent, &IAdmobFullScreenClient::OnPaidEvent);
    relay.Connect(platform.OnAdClicked, &IAdmobFullScreenClient::OnAdClicked);
    relay.Connect(platform.OnAdImpressionRecorded, &IAdmobFullScreenClient::OnAdImpressionRecorded);
}

} // namespace

ZelkAdmobInterstitial::ZelkAdmobInterstitial(std::string adUnitId)
    : ZelkAdmobInterstitial(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobInterstitialClient>()) {}

ZelkAdmobInterstitial::ZelkAdmobInterstitial(std::string adUnitId,
                                             std::shared_ptr<Platforms::Common::IZelkInterstitialClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    // Called unchecked, so the platform client must not be null. Events raised during Create are
    // not relayed, as the subscriptions follow it.
    _client->Create(_adUnitId);
    ConnectFullScreen(_relay, *_client);
}

ZelkAdmobInterstitial::~ZelkAdmobInterstitial() { Destroy(); }

// Handlers should be subscribed before loading: the relay drops a platform event that fires while
// the matching client event has no handler, and does not keep it for later.
void ZelkAdmobInterstitial::LoadAd() { _client->Load(); }
bool ZelkAdmobInterstitial::IsLoaded() { return _client->IsLoaded(); }
void ZelkAdmobInterstitial::Show() { _client->Show(); }
std::string ZelkAdmobInterstitial::GetMediationAdapterClassName() { return _client->GetMediationAdapterClassName(); }

void ZelkAdmobInterstitial::Destroy() {
    // The exchange makes teardown run once: after an explicit Destroy, the destructor's call
    // returns here.
    if (std::exchange(_destroyed, true)) {
        return;
    }
    // Closed first, so neither a queued call nor an event raised during the platform's Destroy
    // reaches a handler.
    _relay.Close();
    ClearEvents();
    if (_client) {
        _client->Destroy();
    }
}

std::unique_ptr<ZelkAdmobRewarded> ZelkAdmobRewarded::CreateNormal(const std::string& adUnitId) {
    // Uses the two-argument constructor, since the one taking only an id makes no platform client.
    return std::make_unique<ZelkAdmobRewarded>(adUnitId, std::make_shared<Platforms::Android::ZelkAdmobRewardedClient>());
}

std::unique_ptr<ZelkAdmobRewarded> ZelkAdmobRewarded::CreateFast(const std::string& adUnitId) {
    return std::make_unique<ZelkAdmobRewarded>(adUnitId, std::make_shared<Platforms::Android::ZelkAdmobRewardedClient>());
}

// Leaves _client null, which is why the methods below test it: loading and showing do nothing,
// IsLoaded is false and the adapter name is empty.
ZelkAdmobRewarded::ZelkAdmobRewarded(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

ZelkAdmobRewarded::ZelkAdmobRewarded(std::string adUnitId,
                                     std::shared_ptr<Platforms::Common::IZelkRewardedClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    _client->Create(_adUnitId);
    ConnectFullScreen(_relay, *_client);
    // The reward exists only on the rewarded interfaces, so it is connected apart from the shared
    // list.
    _relay.Connect(_client->OnUserEarnedReward, &IAdmobRewardedClient::OnUserEarnedReward);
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
    // Same order as for the interstitial: the relay is silenced, the handlers dropped, and only
    // then the platform client destroyed, if there is one.
    _relay.Close();
    ClearEvents();
    if (_client) {
        _client->Destroy();
    }
}

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
