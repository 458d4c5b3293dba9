#pragma once
// The Android bridge of the banners: proxies over the mediation library's Java banner
// classes ZelkAdmobFooter and ZelkAdmobMrec, answering its IZelkAdCallback. The library
// calls back on its own thread; each callback logs one line and raises the proxy's event
// there. Without an ad
// unit id no Java object is made and every operation does nothing. Made with
// std::make_shared (the library holds the proxy as its callback object until Destroy).
// Operations on the main thread; events on the library's thread.
#include "Plinth/Modules/Advertisement/Clients/IZelkPlatformClients.h"
#include "platform/sdk/mediation/MediationCallbacks.h"

#include <atomic>
#include <memory>
#include <string>

namespace Mediation {
class ZelkAdmobBanner;
}

namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android {

class AZelkAdmobBannerClient : public ::Mediation::IZelkAdCallback,
                               public std::enable_shared_from_this<AZelkAdmobBannerClient> {
public:
    static constexpr const char* LogTag = "AZelkAdmobBannerClient";
    static constexpr const char* CallbackInterfaceName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.IZelkAdCallback";

    ~AZelkAdmobBannerClient() override;

    virtual const char* GetClassName() const = 0;
    virtual bool GetRegisterAsActivityLifecycleCallbacks() const = 0;

    // The library's callbacks (its thread).
    void onAdLoaded() override;
    void onAdFailedToLoad(const std::string& reason) override;
    void onAdOpened() override;
    void onAdClosed() override;
    void onPaidEvent(int precision, std::int64_t valueInMicros, const std::string& currencyCode) override;
    void onAdClicked() override;
    void onAdImpressionRecorded() override;

    /// The Java banner; null without an ad unit id (tests).
    ::Mediation::ZelkAdmobBanner* GetNativeBanner() const { return _nativeBanner.get(); }

protected:
    explicit AZelkAdmobBannerClient(Common::IZelkAdEvents& events);

    void CreateBanner(const std::string& adUnitId);
    void DoPutOnBottom();
    void DoPutOnTop();
    void DoSetPosition(int x, int y);
    void DoLoad();
    void DoShow();
    void DoShow(int x, int y);
    void DoHide();
    void DoDestroy();
    float DoGetHeightInPixels();
    float DoGetWidthInPixels();
    std::string DoGetMediationAdapterClassName();

private:
    Common::IZelkAdEvents& _events;
    std::unique_ptr<::Mediation::ZelkAdmobBanner> _nativeBanner;
};

class ZelkAdmobFooterClient final : public Common::IZelkFooterClient, public AZelkAdmobBannerClient {
public:
    static constexpr const char* ClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobFooter";
    ZelkAdmobFooterClient() : AZelkAdmobBannerClient(static_cast<Common::IZelkAdEvents&>(*this)) {}

    const char* GetClassName() const override { return ClassName; }
    bool GetRegisterAsActivityLifecycleCallbacks() const override { return true; }

    void Create(const std::string& adUnitId) override { CreateBanner(adUnitId); }
    void PutOnTop() override { DoPutOnTop(); }
    void PutOnBottom() override { DoPutOnBottom(); }
    void SetPosition(int x, int y) override { DoSetPosition(x, y); }
    void Load() override { DoLoad(); }
    void Show() override { DoShow(); }
    void Hide() override { DoHide(); }
    void Destroy() override { DoDestroy(); }
    float GetHeightInPixels() override { return DoGetHeightInPixels(); }
    float GetWidthInPixels() override { return DoGetWidthInPixels(); }
    std::string GetMediationAdapterClassName() override { return DoGetMediationAdapterClassName(); }
};

class ZelkAdmobMrecClient final : public Common::IZelkMrecClient, public AZelkAdmobBannerClient {
public:
    static constexpr const char* ClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobMrec";
    ZelkAdmobMrecClient() : AZelkAdmobBannerClient(static_cast<Common::IZelkAdEvents&>(*this)) {}

    const char* GetClassName() const override { return ClassName; }
    bool GetRegisterAsActivityLifecycleCallbacks() const override { return false; }

    void Create(const std::string& adUnitId) override { CreateBanner(adUnitId); }
    void Load() override { DoLoad(); }
    void Show() override { DoShow(); }
    void Show(int x, int y) override { DoShow(x, y); }
    void PutOnTop() override { DoPutOnTop(); }
    void PutOnBottom() override { DoPutOnBottom(); }
    void SetPosition(int x, int y) override { DoSetPosition(x, y); }
    void Hide() override { DoHide(); }
    void Destroy() override { DoDestroy(); }
    float GetHeightInPixels() override { return DoGetHeightInPixels(); }
    float GetWidthInPixels() override { return DoGetWidthInPixels(); }
    std::string GetMediationAdapterClassName() override { return DoGetMediationAdapterClassName(); }
};

} // namespace Plinth::Modules::Advertisement::Mediation::Platforms::Android
