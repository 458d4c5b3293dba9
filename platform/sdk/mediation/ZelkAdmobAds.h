#pragma once
// Stand-ins of the mediation library's ad classes: the banners ZelkAdmobFooter and
// ZelkAdmobMrec, and the full-screen ZelkAdmobInterstitial and ZelkAdmobRewarded. Each
// load is answered after the settings' latency (real time), filled or not by the settings'
// script and fill rate; a shown ad is drawn by the engine on a canvas of its own (the
// banners at their real sizes, 320 by 50 and 300 by 250 dp; the full-screen ads over the
// whole screen, the interstitial's close button after a few seconds, the rewarded video
// with a countdown) and pays on each impression. Every callback comes on the stand-in's
// thread; a destroyed ad calls back no more. Loads, shows, clicks, closes and paid events
// go to "ads_mediation.jsonl" (MediationStandIn). Main thread (they draw).
#include <memory>
#include <string>
#include <utility>

#include "platform/sdk/mediation/MediationCallbacks.h"

namespace Mediation {

namespace Internal {
struct AdObject;
}

enum class AdFormat : unsigned char { Footer, Mrec, Interstitial, Rewarded };
const char* ToString(AdFormat format);

class ZelkAdmobBanner {
public:
    ZelkAdmobBanner(const ZelkAdmobBanner&) = delete;
    ZelkAdmobBanner& operator=(const ZelkAdmobBanner&) = delete;
    virtual ~ZelkAdmobBanner();

    /// Binds the banner to its ad unit and callback object. The lifecycle flag is kept
    /// only: the desktop activity has no lifecycle to follow.
    void Initialize(const std::string& adUnitId, std::shared_ptr<IZelkAdCallback> callback,
                    bool registerAsActivityLifecycleCallbacks);
    void Load();
    void Show();
    void Show(int x, int y);
    void Hide();
    void SetPositionTop();
    void SetPositionBottom();
    void SetPosition(int x, int y);
    void Destroy();
    float GetHeightInPixels() const;
    float GetWidthInPixels() const;
    std::string GetMediationAdapterClassName() const;

    bool IsRegisteredForLifecycle() const { return _registerForLifecycle; }

protected:
    explicit ZelkAdmobBanner(AdFormat format);

private:
    std::shared_ptr<Internal::AdObject> _ad;
    bool _registerForLifecycle = false;
};

class ZelkAdmobFooter final : public ZelkAdmobBanner {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobFooter";
    ZelkAdmobFooter() : ZelkAdmobBanner(AdFormat::Footer) {}
};

class ZelkAdmobMrec final : public ZelkAdmobBanner {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobMrec";
    ZelkAdmobMrec() : ZelkAdmobBanner(AdFormat::Mrec) {}
};

/// What the two full-screen ads share.
class ZelkAdmobFullScreenAd {
public:
    ~ZelkAdmobFullScreenAd();
    ZelkAdmobFullScreenAd(const ZelkAdmobFullScreenAd&) = delete;
    ZelkAdmobFullScreenAd& operator=(const ZelkAdmobFullScreenAd&) = delete;

    void Load();
    bool IsLoaded() const;
    /// False (nothing shown) without a loaded ad.
    bool Show();
    void Destroy();
    std::string GetMediationAdapterClassName() const;

protected:
    ZelkAdmobFullScreenAd(AdFormat format, const std::string& adUnitId, std::shared_ptr<IZelkAdCallback> callback);

private:
    std::shared_ptr<Internal::AdObject> _ad;
};

class ZelkAdmobInterstitial final : public ZelkAdmobFullScreenAd {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobInterstitial";
    ZelkAdmobInterstitial(const std::string& adUnitId, std::shared_ptr<IZelkAdCallback> callback)
        : ZelkAdmobFullScreenAd(AdFormat::Interstitial, adUnitId, std::move(callback)) {}
};

class ZelkAdmobRewarded final : public ZelkAdmobFullScreenAd {
public:
    static constexpr const char* JavaClassName = "duz.idezizaziz.edivado.vavarozeduzedo.zuv.ZelkAdmobRewarded";
    ZelkAdmobRewarded(const std::string& adUnitId, std::shared_ptr<IZelkRewardAdCallback> callback)
        : ZelkAdmobFullScreenAd(AdFormat::Rewarded, adUnitId, std::move(callback)) {}
};

} // namespace Mediation
