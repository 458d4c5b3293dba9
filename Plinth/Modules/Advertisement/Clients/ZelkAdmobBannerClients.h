#pragma once
// The ad clients of the banners: the footer banner and the medium rectangle (300 by 250).
// Each forwards to its platform client (the Android bridge unless one is handed in) and
// raises the platform's events again on the main thread. Banners relay no close. After
// Destroy, or once the client is gone, no event reaches its handlers, not even one already
// queued. Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "Plinth/Modules/Advertisement/Clients/Internal/ClientRelay.h"

#include <memory>
#include <string>
#include <utility>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

/// What the two banner clients share, over the unit-facing interface `Interface` and the
/// platform client `Platform`.
template <class Interface, class Platform>
class ZelkAdmobBannerClient : public Interface {
public:
    ~ZelkAdmobBannerClient() override { Destroy(); }

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override { _client->Load(); }
    void PutOnTop() override { _client->PutOnTop(); }
    void PutOnBottom() override { _client->PutOnBottom(); }
    float GetHeightInPixels() override { return _client->GetHeightInPixels(); }
    float GetWidthInPixels() override { return _client->GetWidthInPixels(); }
    std::string GetMediationAdapterClassName() override { return _client->GetMediationAdapterClassName(); }

    void Destroy() override {
        if (std::exchange(_destroyed, true)) {
            return;
        }
        _relay.Close();
        this->ClearEvents();
        _client->Destroy();
    }

protected:
    ZelkAdmobBannerClient(std::string adUnitId, std::shared_ptr<Platform> platformClient)
        : _adUnitId(std::move(adUnitId)), _client(std::move(platformClient)) {
        using Api::Clients::IAdmobFooterClient;
        _client->Create(_adUnitId);
        _relay.Connect(_client->OnAdLoaded, &IAdmobFooterClient::OnAdLoaded);
        _relay.Connect(_client->OnAdOpening, &IAdmobFooterClient::OnAdOpening);
        _relay.Connect(_client->OnAdFailedToLoad, &IAdmobFooterClient::OnAdFailedToLoad);
        _relay.Connect(_client->OnPaidEvent, &IAdmobFooterClient::OnPaidEvent);
        _relay.Connect(_client->OnAdClicked, &IAdmobFooterClient::OnAdClicked);
        _relay.Connect(_client->OnAdImpressionRecorded, &IAdmobFooterClient::OnAdImpressionRecorded);
    }

    std::string _adUnitId;
    std::shared_ptr<Platform> _client;

private:
    Internal::ClientRelay<Api::Clients::IAdmobFooterClient> _relay{this};
    bool _destroyed = false;
};

class ZelkAdmobFooter final
    : public ZelkAdmobBannerClient<Api::Clients::IAdmobFooterClient, Platforms::Common::IZelkFooterClient> {
public:
    explicit ZelkAdmobFooter(std::string adUnitId);
    /// Over `platformClient` (tests, other platforms); it is created for `adUnitId` here.
    ZelkAdmobFooter(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkFooterClient> platformClient);

    void Show() override;
    void SetPosition(int x, int y);
    void Hide() override;
};

class ZelkAdmobMrec final
    : public ZelkAdmobBannerClient<Api::Clients::IAdmobMrecClient, Platforms::Common::IZelkMrecClient> {
public:
    explicit ZelkAdmobMrec(std::string adUnitId);
    ZelkAdmobMrec(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkMrecClient> platformClient);

    void Show() override;
    void Show(int x, int y) override;
    void SetPosition(int x, int y) override;
    void Hide() override;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
