#pragma once
// The Android bridge of the full-screen ads: proxies over the mediation library's Java
// classes ZelkAdmobInterstitial and ZelkAdmobRewarded, answering IZelkAdCallback and
// IZelkRewardAdCallback. The library calls back on its own thread; each callback logs one
// line and raises the proxy's event there. A close is raised once per show: some adapters
// report it twice, and a unit that hears two closes would resume the game twice. Without
// an ad unit id no Java object is made, and Show reports a close at once on the calling
// thread. Made with std::make_shared (the library holds the proxy as its callback object
// until Destroy). Operations on the main thread; events on the library's thread.
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "platform/sdk/mediation/MediationCallbacks.h"

#include <atomic>
#include <memory>
#include <string>

namespace Mediation {
class ZelkAdmobInterstitial;
class ZelkAdmobRewarded;
} // namespace Mediation

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

class ZelkAdmobInterstitialClient final : public Common::IZelkInterstitialClient,
                                          public ::Mediation::IZelkAdCallback,
                                          public std::enable_shared_from_this<ZelkAdmobInterstitialClient> {
public:
    static constexpr const char* ClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobInterstitial";
    static constexpr const char* CallbackInterfaceName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.IZelkAdCallback";

    ZelkAdmobInterstitialClient();
    ~ZelkAdmobInterstitialClient() override;

    void Create(const std::string& adUnitId) override;
    void Load() override;
    bool IsLoaded() override;
    void Show() override;
    void Destroy() override;
    std::string GetMediationAdapterClassName() override;

    void onAdLoaded() override;
    void onAdFailedToLoad(const std::string& reason) override;
    void onAdOpened() override;
    void onAdClosed() override;
    void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) override;
    void onAdClicked() override;
    void onAdImpressionRecorded() override;

private:
    std::unique_ptr<::Mediation::ZelkAdmobInterstitial> _nativeInterstitial;
    std::atomic<bool> _closeReported{true}; ///< cleared by Show; a close while set is a repeat
};

class ZelkAdmobRewardedClient final : public Common::IZelkRewardedClient,
                                      public ::Mediation::IZelkRewardAdCallback,
                                      public std::enable_shared_from_this<ZelkAdmobRewardedClient> {
public:
    static constexpr const char* ClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobRewarded";
    static constexpr const char* CallbackInterfaceName =
        "duz.idezizaziz.edivado.vavarozeduzedo.zuv.IZelkRewardAdCallback";

    ZelkAdmobRewardedClient();
    ~ZelkAdmobRewardedClient() override;

    void Create(const std::string& adUnitId) override;
    void Load() override;
    bool IsLoaded() override;
    void Show() override;
    void Destroy() override;
    std::string GetMediationAdapterClassName() override;

    void onAdLoaded() override;
    void onAdFailedToLoad(const std::string& reason) override;
    void onAdOpened() override;
    void onAdClosed() override;
    void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) override;
    void onAdClicked() override;
    void onAdImpressionRecorded() override;
    void onUserEarnedReward() override;

private:
    std::unique_ptr<::Mediation::ZelkAdmobRewarded> _nativeRewarded;
    std::atomic<bool> _closeReported{true};
};

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
