#pragma once
// The mediation over the ad-mediation library (AdMob with Amazon ads): it starts the SDK,
// owns one unit per format, made by AdsFactory as the permissions call for, and pushes
// every change of the targeted-ads consent to the SDK while it lives.
//
// The SDK's start is a wait on the outside world: it is bounded on the monotonic real-time
// clock and ends with MediationInitializationTimeout when the SDK has not reported ready
// in time. A mediation that is gone (or cleaned up) is never called back: the SDK's
// callback only sets a flag shared with it, the consent subscriptions end with Cleanup.
//
// Main thread, except the SDK's initialization callback (library thread, one atomic flag).
// The routines run inside the ads module's routine; the mediation must outlive them.
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/IAdsMediation.h"
#include "Plinth/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"
#include "platform/engine/Event.h"

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Plinth::Modules::Advertisement::Common {
class PaidEventsSender;
}
namespace Plinth::Modules::Advertisement::Mediation::Implementation::Clients {
class ZelkAdmobMediation;
}

namespace Plinth::Modules::Advertisement::Mediation {

/// The SDK did not report its initialization within the allowed real time.
class MediationInitializationTimeout : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a mediation runs over besides its configuration; the defaults are the game's.
struct AdmobMediationDef {
    /// The library's static side; null: ZelkAdmobMediation::Instance().
    Implementation::Clients::ZelkAdmobMediation* MediationClient = nullptr;
    /// How the real units get their clients; empty members: the library's clients.
    Implementation::Units::AdClientMakers ClientMakers = Implementation::Units::AdClientMakers::Zelk();
    /// Real seconds InitializeAsync waits for the SDK before it throws.
    double InitializationTimeoutSeconds = 30.0;
    /// Amazon's public test-mode app id, used instead of AdsConfig.AmazonId while
    /// AdsConfig.IsAmazonTestModeEnabled is set.
    std::string AmazonTestAppId = "0123456789abcdef0123456789abcdef";
};

class AdmobMediation : public Api::IAdsMediation {
public:
    static constexpr const char* TestModePrefsKey = "AdsTestMode";

    /// Subscribes to the targeted-ads consent events. `paidEventsSender` may be null and
    /// must outlive the units; `onFullscreenAdsClosed` runs when a full-screen ad closes;
    /// `permissionResolver` gives the current permissions to RecreateAdUnitsAsync.
    AdmobMediation(AdsConfig config, Common::PaidEventsSender* paidEventsSender,
                   std::function<void()> onFullscreenAdsClosed,
                   std::function<Api::AdsPermissions()> permissionResolver, AdmobMediationDef def = {});
    ~AdmobMediation() override;
    AdmobMediation(const AdmobMediation&) = delete;
    AdmobMediation& operator=(const AdmobMediation&) = delete;

    std::shared_ptr<Api::AdUnits::IBannerUnit> GetFooterBanner() const override { return _footerBanner; }
    std::shared_ptr<Api::AdUnits::IMrecUnit> GetMediumRect() const override { return _mediumRect; }
    std::shared_ptr<Api::AdUnits::IInterstitialUnit> GetInterstitial() const override { return _interstitial; }
    std::shared_ptr<Api::AdUnits::IRewardedUnit> GetRewardedVideo() const override { return _rewardedVideo; }

    bool IsInitialized() const override { return _isInitialized->load(); }
    std::string GetMediationName() const override;
    std::string GetAdmobSDKVersion() const override;
    bool IsTestModeEnabled() const override;
    void SetTestModeEnabled(bool enabled) override;
    /// Applies the switch to the SDK and asks every real unit the mediation holds (the
    /// ones the wrappers were bound to) for a new ad; inert units are skipped.
    void UpdateTestDeviceStatus() override;

    Engine::Routine InitializeAsync() override;
    Engine::Routine CreateAdUnitsAsync(Api::AdsPermissions permissions) override;
    void UpdateConfig(const AdsConfig& config) override { _config = config; }
    Engine::Routine RecreateAdUnitsAsync(Api::AdsPermissions& applied) override;
    void Cleanup() override;
    void OpenAdInspector() override;

    /// The mediation adapters' status as the native library reports it (the ads debug page).
    std::string GetAdaptersStatus() const;

    /// The Amazon app id InitializeAsync uses; empty when Amazon is skipped.
    std::string GetAmazonAppId() const;

private:
    Implementation::Clients::ZelkAdmobMediation& Client() const;
    /// Pushes the current targeted-ads answer to the SDK.
    void UpdateConsent();
    void InitializeAmazon();

    AdsConfig _config;
    Common::PaidEventsSender* _paidEventsSender = nullptr; ///< may be null
    std::function<void()> _onFullscreenAdsClosed;
    std::function<Api::AdsPermissions()> _permissionResolver;
    AdmobMediationDef _def;
    std::shared_ptr<Api::AdUnits::IBannerUnit> _footerBanner;
    std::shared_ptr<Api::AdUnits::IMrecUnit> _mediumRect;
    std::shared_ptr<Api::AdUnits::IInterstitialUnit> _interstitial;
    std::shared_ptr<Api::AdUnits::IRewardedUnit> _rewardedVideo;
    /// Shared with the SDK's callback, so a late callback never touches a gone mediation.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
    std::vector<Engine::Subscription> _consentSubscriptions;
    bool _cleanedUp = false;
};

} // namespace Plinth::Modules::Advertisement::Mediation
