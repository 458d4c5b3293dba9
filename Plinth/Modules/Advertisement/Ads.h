#pragma once
// The advertising module, kept for the whole run, with its own status. Initialize keeps
// its inputs, applies the remote ad configuration (now, or when remote configuration
// reports ready, and again on every later report) and waits until the tracking-permission
// question is settled; then it starts the mediation SDK, creates one ad unit per format,
// binds the four placement wrappers the game calls to them and installs the default
// visibility bans. The status is Ready once the first setup has run through. A failed
// setup (the SDK never answering in time included) is logged, sets Error and is tried
// again after a growing pause on the real-time clock, each try with a fresh mediation.
// Units are made from the configuration in force when they are made; a later configuration
// or an orientation change rebuilds them, one rebuild at a time (none while a setup runs).
// Main thread.
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/IAdsMediation.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Plinth/Modules/Advertisement/Statistics/AdsStats.h"
#include "Plinth/Modules/Advertisement/Ui/AdsUi.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBan.h"
#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Plinth/ModuleStatus.h"
#include "Plinth/PersistentSingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Plinth {
class PlinthConfig;
}
namespace Plinth::AppDeclinations {
class AppDeclinationManager;
}
namespace Plinth::Modules::RemoteConfig {
class IRemoteConfigSystem;
}
namespace Plinth::Modules::CustomEvents {
class CustomEventLib;
}
namespace Plinth::Modules::Att {
class AttManager;
}
namespace Plinth::Modules::Advertisement::Common {
class PaidEventsAggregator;
}

namespace Plinth::Modules::Advertisement {

class Ads final : public PersistentSingletonComponent<Ads>, public IModuleStatus {
public:
    using AdsPermissions = Mediation::Api::AdsPermissions;
    using IAdsMediation = Mediation::Api::IAdsMediation;
    /// Makes the mediation of one setup: over the configuration in force, the revenue
    /// sender, the action every closed full-screen ad runs and the permission resolver.
    using MediationFactory = std::function<std::unique_ptr<IAdsMediation>(
        const AdsConfig& config, Common::PaidEventsSender* paidEventsSender, std::function<void()> onFullscreenAdsClosed,
        std::function<AdsPermissions()> permissionResolver)>;

    /// The first pause after a failed setup, in real seconds; it doubles up to the cap.
    static constexpr double FirstSetupRetrySeconds = 5.0;
    static constexpr double MaxSetupRetrySeconds = 300.0;

    /// After each completed rebuild, with the permissions the mediation applied.
    Engine::Event<AdsPermissions> OnAdsReinitialized;

    /// Keeps its inputs (any may be null: no remote configuration keeps the defaults, no
    /// tracking-permission module sets up at once), sets Initializing, builds the revenue
    /// aggregator and its sender the first time, and returns at once.
    void Initialize(AppDeclinations::AppDeclinationManager* appDeclination,
                    RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, CustomEvents::CustomEventLib* customEvents,
                    Att::AttManager* attManager, const PlinthConfig* config);

    ModuleStatus GetStatus() const override { return _status; }

    /// The placement wrappers; null before the first setup and without a module, never null
    /// again afterwards (a format that is not allowed holds an inert unit).
    static Wrappers::FooterAd* Footer();
    static Wrappers::MrecAd* Mrec();
    static Wrappers::InterstitialAd* Interstitial();
    static Wrappers::RewardedAd* Rewarded();
    /// The mediation has a footer unit and it is visible now; false without a module.
    static bool IsFooterVisible();
    /// The same for the medium rectangle.
    bool IsMrecVisible() const;
    /// The footer's height in pixels, cached from the first positive height its unit
    /// reports; 0 (nothing cached) before that.
    float FooterHeightInPixels();
    /// The mediation's name; "No Mediation" without one.
    std::string MediationName() const;
    /// Empty without a mediation.
    std::string AdmobSDKVersion() const;
    /// The current mediation (debug pages); null before the first setup.
    IAdsMediation* GetMediation() const { return _mediation.get(); }

    /// Rebuilds the units (not awaited).
    void ChangeOrientation();

    /// Bans `ban` on the footer and then on the medium rectangle; the removal lifts it from
    /// both in the same order.
    void AddVisibilityBanOnAds(const AdVisibilityBanHandle& ban);
    void RemoveVisibilityBanOnAds(const AdVisibilityBanHandle& ban);
    void AddSettingsBanOnAds();
    void RemoveSettingsBanOnAds();

    /// The resolved ad configuration: the defaults until the first ApplyConfig.
    const AdsConfig& GetAdsConfig() const { return _adsConfig; }
    /// Resolves the configuration afresh (a remote value that cannot be read is logged and
    /// the configuration in force stays), then rebuilds the units when advertising is set up.
    void ApplyConfig();
    /// The permissions of the configuration in force.
    AdsPermissions GetAdsPermissions() const { return AdsPermissions::FromConfig(_adsConfig); }

    /// The impression and revenue statistics, made with the component and counting the
    /// event hub's ad events while it lives.
    AdsStats& GetStats();
    /// The paid-event sender the ad units report revenue to; null before Initialize.
    Common::PaidEventsSender* GetPaidEventsSender() const { return _paidEventsSender.get(); }
    /// The revenue aggregator; null before Initialize and once its object is gone.
    Common::PaidEventsAggregator* GetPaidEventsAggregator() const;

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }
    const PlinthConfig* GetConfig() const { return _config; }

    /// Replaces how setups make their mediation (tests); empty: the AdMob mediation.
    static void SetMediationFactory(MediationFactory factory);

protected:
    void OnAwake() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartSetup();
    Engine::Routine SetupWithRetries();
    Engine::Routine SetupMediationAsync();
    Engine::Routine ReinitializeAdsAsync();
    void RequestReinitialization();
    void SetupAds();
    void SubscribeDefaultBans();
    void FinalizeModule();
    void ResetAudioSettings();
    Engine::Routine LiftLostFocusBanAtFrameEnd();

    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    std::unique_ptr<AdsStats> _stats;
    std::unique_ptr<IAdsMediation> _mediation;
    Engine::Handle<CustomEvents::CustomEventLib> _customEvents;
    std::optional<float> _footerHeight;
    AdsConfig _adsConfig;
    std::unique_ptr<Wrappers::FooterAd> _footer;
    std::unique_ptr<Wrappers::MrecAd> _mrec;
    std::unique_ptr<Wrappers::InterstitialAd> _interstitial;
    std::unique_ptr<Wrappers::RewardedAd> _rewarded;
    std::unique_ptr<AdsUi> _adsUi; ///< the latest setup's; the one before goes with it
    bool _showFooterOnInitialize = false;
    Engine::Handle<Att::AttManager> _attManager;
    const PlinthConfig* _config = nullptr; ///< the app keeps it alive; may be null
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    Engine::Handle<AppDeclinations::AppDeclinationManager> _appDeclination;
    Engine::Handle<Common::PaidEventsAggregator> _paidEventsAggregator;
    std::unique_ptr<Common::PaidEventsSender> _paidEventsSender;

    Engine::Subscription _configReady;      ///< re-applies the configuration on every ready report
    Engine::Subscription _attStatusChanged; ///< the setup trigger, until it fires once
    Engine::Subscription _termsAccepted;
    std::vector<Engine::Subscription> _defaultBans; ///< made once, they serve every later setup
    bool _setupStarted = false;
    bool _setupRunning = false;  ///< a setup, its retries included, has not ended
    bool _rebuildRunning = false;
    bool _rebuildWanted = false; ///< asked for while a rebuild was running
};

} // namespace Plinth::Modules::Advertisement
