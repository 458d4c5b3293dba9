#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobBannerClients.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/Android/AZelkAdmobBannerClient.h"

#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

using Api::Clients::IAdmobFooterClient;

namespace {

template <class Platform>
void ConnectBanner(Internal::ClientRelay<IAdmobFooterClient>& relay, Platform& platform) {
    relay.Connect(platform.OnAdLoaded, &IAdmobFooterClient::OnAdLoaded);
    relay.Connect(platform.OnAdOpening, &IAdmobFooterClient::OnAdOpening);
    relay.Connect(platform.OnAdFailedToLoad, &IAdmobFooterClient::OnAdFailedToLoad);
    relay.Connect(platform.OnPaidEvent, &IAdmobFooterClient::OnPaidEvent);
    relay.Connect(platform.OnAdClicked, &IAdmobFooterClient::OnAdClicked);
    relay.Connect(platform.OnAdImpressionRecorded, &IAdmobFooterClient::OnAdImpressionRecorded);
}

} // namespace

ZelkAdmobFooter::ZelkAdmobFooter(std::string adUnitId)
    : ZelkAdmobFooter(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobFooterClient>()) {}

ZelkAdmobFooter::ZelkAdmobFooter(std::string adUnitId,
                                 std::shared_ptr<Platforms::Common::IZelkFooterClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    _client->Create(_adUnitId);
    ConnectBanner(_relay, *_client);
}

ZelkAdmobFooter::~ZelkAdmobFooter() { Destroy(); }

void ZelkAdmobFooter::LoadAd() { _client->Load(); }

void ZelkAdmobFooter::Show() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB SHOW FUNC FOR BANNER");
    _client->Show();
}

void ZelkAdmobFooter::PutOnTop() { _client->PutOnTop(); }
void ZelkAdmobFooter::PutOnBottom() { _client->PutOnBottom(); }
void ZelkAdmobFooter::SetPosition(int x, int y) { _client->SetPosition(x, y); }

void ZelkAdmobFooter::Hide() {
    Debug::Log("[NATIVE_ADMOB] : CALL THE ADMOB HIDE FUNC FOR BANNER");
    _client->Hide();
}

void ZelkAdmobFooter::Destroy() {
    if (std::exchange(_destroyed, true)) {
        return;
    }
    _relay.Close();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnPaidEvent.Clear();
    OnAdOpening.Clear();
    OnAdClicked.Clear();
    OnAdImpressionRecorded.Clear();
    _client->Destroy();
}

float ZelkAdmobFooter::GetHeightInPixels() { return _client->GetHeightInPixels(); }
float ZelkAdmobFooter::GetWidthInPixels() { return _client->GetWidthInPixels(); }
std::string ZelkAdmobFooter::GetMediationAdapterClassName() { return _client->GetMediationAdapterClassName(); }

ZelkAdmobMrec::ZelkAdmobMrec(std::string adUnitId)
    : ZelkAdmobMrec(std::move(adUnitId), std::make_shared<Platforms::Android::ZelkAdmobMrecClient>()) {}

ZelkAdmobMrec::ZelkAdmobMrec(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkMrecClient> platformClient)
    : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
    _client->Create(_adUnitId);
    ConnectBanner(_relay, *_client);
}

ZelkAdmobMrec::~ZelkAdmobMrec() { Destroy(); }

void ZelkAdmobMrec::LoadAd() { _client->Load(); }
void ZelkAdmobMrec::Show() { _client->Show(); }
void ZelkAdmobMrec::Show(int x, int y) { _client->Show(x, y); }
void ZelkAdmobMrec::SetPosition(int x, int y) { _client->SetPosition(x, y); }
void ZelkAdmobMrec::PutOnTop() { _client->PutOnTop(); }
void ZelkAdmobMrec::PutOnBottom() { _client->PutOnBottom(); }
void ZelkAdmobMrec::Hide() { _client->Hide(); }

void ZelkAdmobMrec::Destroy() {
    if (std::exchange(_destroyed, true)) {
        return;
    }
    _relay.Close();
    OnAdLoaded.Clear();
    OnAdFailedToLoad.Clear();
    OnPaidEvent.Clear();
    OnAdOpening.Clear();
    OnAdClicked.Clear();
    OnAdImpressionRecorded.Clear();
    _client->Destroy();
}

float ZelkAdmobMrec::GetHeightInPixels() { return _client->GetHeightInPixels(); }
float ZelkAdmobMrec::GetWidthInPixels() { return _client->GetWidthInPixels(); }
std::string ZelkAdmobMrec::GetMediationAdapterClassName() { return _client->GetMediationAdapterClassName(); }

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
