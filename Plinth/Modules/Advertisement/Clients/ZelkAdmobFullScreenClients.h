#pragma once
// The ad clients of the full-screen formats: the interstitial and the rewarded video. Each
// forwards to its platform client (the Android bridge unless one is handed in) and raises
// the platform's events again on the main thread. After Destroy, or once the client is
// gone, no event reaches its handlers, not even one already queued. Main thread only.
#include "Plinth/Modules/Advertisement/Clients/IAdmobClients.h"
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "Plinth/Modules/Advertisement/Clients/Internal/ClientRelay.h"

#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {

class ZelkAdmobInterstitial final : public Api::Clients::IAdmobInterstitialClient {
public:
    explicit ZelkAdmobInterstitial(std::string adUnitId);
    ZelkAdmobInterstitial(std::string adUnitId,
                          std::shared_ptr<Platforms::Common::IZelkInterstitialClient> platformClient);
    ~ZelkAdmobInterstitial() override;

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override;
    bool IsLoaded() override;
    void Show() override;
    void Destroy() override;
    std::string GetMediationAdapterClassName() override;

private:
    std::string _adUnitId;
    std::shared_ptr<Platforms::Common::IZelkInterstitialClient> _client;
    Internal::ClientRelay<Api::Clients::IAdmobInterstitialClient> _relay{this};
    bool _destroyed = false;
};

class ZelkAdmobRewarded final : public Api::Clients::IAdmobRewardedClient {
public:
    /// The client of the preloaded rewarded unit and of the on-demand one; both alike.
    static std::unique_ptr<ZelkAdmobRewarded> CreateNormal(const std::string& adUnitId);
    static std::unique_ptr<ZelkAdmobRewarded> CreateFast(const std::string& adUnitId);

    /// Keeps the id only, without a platform client: every operation does nothing.
    explicit ZelkAdmobRewarded(std::string adUnitId);
    ZelkAdmobRewarded(std::string adUnitId, std::shared_ptr<Platforms::Common::IZelkRewardedClient> platformClient);
    ~ZelkAdmobRewarded() override;

    const std::string& GetAdUnitId() const override { return _adUnitId; }
    void LoadAd() override;
    bool IsLoaded() override;
    void Show() override;
    void Destroy() override;
    std::string GetMediationAdapterClassName() override;

private:
    std::string _adUnitId;
    std::shared_ptr<Platforms::Common::IZelkRewardedClient> _client; ///< null from the plain constructor
    Internal::ClientRelay<Api::Clients::IAdmobRewardedClient> _relay{this};
    bool _destroyed = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients
