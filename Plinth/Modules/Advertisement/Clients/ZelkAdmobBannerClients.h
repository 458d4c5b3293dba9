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

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

class ZelkAdmobFooter final : public Api::Clients::IAdmobFooterClient {
public:
    explicit ZelkAdmobFooter(std::string adUnitId);
    /// Over `platformClient` (tests, other platforms); it is created for `adUnitId` here.
    ZelkAdmobFooter(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkFooterClient> platformClient);
    ~ZelkAdmobFooter() override;

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override;
    void Show() override;
    void PutOnTop() override;
    void PutOnBottom() override;
    void SetPosition(int x, int y);
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() override;
    float GetWidthInPixels() override;
    std::string GetMediationAdapterClassName() override;

private:
    std::string _adUnitId;
    std::shared_ptr<Platforms::Common::IZelkFooterClient> _client;
    Internal::ClientRelay<Api::Clients::IAdmobFooterClient> _relay{this};
    bool _destroyed = false;
};

class ZelkAdmobMrec final : public Api::Clients::IAdmobMrecClient {
public:
    explicit ZelkAdmobMrec(std::string adUnitId);
    ZelkAdmobMrec(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkMrecClient> platformClient);
    ~ZelkAdmobMrec() override;

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override;
    void Show() override;
    void Show(int x, int y) override;
    void SetPosition(int x, int y) override;
    void PutOnTop() override;
    void PutOnBottom() override;
    void Hide() override;
    void Destroy() override;
    float GetHeightInPixels() override;
    float GetWidthInPixels() override;
    std::string GetMediationAdapterClassName() override;

private:
    std::string _adUnitId;
    std::shared_ptr<Platforms::Common::IZelkMrecClient> _client;
    Internal::ClientRelay<Api::Clients::IAdmobFooterClient> _relay{this};
    bool _destroyed = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
