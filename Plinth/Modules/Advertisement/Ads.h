#pragma once
// The advertising module, kept for the whole run, with its own status. Initialize keeps
// its inputs and moves to Initializing; the ad units are set up after the tracking
// permission is answered, which comes with the mediation layer, so until then the status
// stays Initializing. Callers test the status for Ready before they use ads. Main thread.
#include "Plinth/Modules/Advertisement/Config/AdsConfig.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Plinth/Modules/Advertisement/Statistics/AdsStats.h"
#include "Plinth/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Plinth/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Plinth/ModuleStatus.h"
#include "Plinth/PersistentSingletonComponent.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"

#include <memory>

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
    /// Keeps its inputs (any may be null), sets Initializing, builds the revenue aggregator
    /// (on a child object) and its sender the first time, and applies the remote ad
    /// configuration now when the first fetch is done, else when remote configuration
    /// reports ready (and on every later report); returns at once.
    void Initialize(AppDeclinations::AppDeclinationManager* appDeclination,
                    RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, CustomEvents::CustomEventLib* customEvents,
                    Att::AttManager* attManager, const PlinthConfig* config);

    ModuleStatus GetStatus() const override { return _status; }

    /// The module's footer banner and medium rectangle; null until the module has made them
    /// (in Initialize) and when there is no module.
    static Wrappers::FooterAd* Footer();
    static Wrappers::MrecAd* Mrec();
    /// The interstitial and rewarded video wrappers; null until Initialize and without a module.
    static Wrappers::InterstitialAd* Interstitial();
    static Wrappers::RewardedAd* Rewarded();
    /// The footer wrapper has a unit and that unit is visible now.
    static bool IsFooterVisible();

    /// The resolved ad configuration: the defaults until the first ApplyConfig.
    const AdsConfig& GetAdsConfig() const { return _adsConfig; }
    /// Resolves the configuration afresh; a remote value that cannot be read is logged and
    /// the configuration in force stays.
    void ApplyConfig();
    /// The permissions of the configuration in force.
    Mediation::Api::AdsPermissions GetAdsPermissions() const {
        return Mediation::Api::AdsPermissions::FromConfig(_adsConfig);
    }

    /// The impression and revenue statistics, made with the component and counting the
    /// event hub's ad events while it lives.
    AdsStats& GetStats();
    /// The paid-event sender the ad units report revenue to; null before Initialize.
    Common::PaidEventsSender* GetPaidEventsSender() const { return _paidEventsSender.get(); }
    /// The revenue aggregator; null before Initialize and once its object is gone.
    Common::PaidEventsAggregator* GetPaidEventsAggregator() const;

    RemoteConfig::IRemoteConfigSystem* GetRemoteConfigSystem() const { return _remoteConfigSystem; }
    const PlinthConfig* GetConfig() const { return _config; }

protected:
    void OnAwake() override;

private:
    ModuleStatus _status = ModuleStatus::WaitingInitialization;
    Engine::Handle<AppDeclinations::AppDeclinationManager> _appDeclination;
    RemoteConfig::IRemoteConfigSystem* _remoteConfigSystem = nullptr; ///< may be null
    Engine::Handle<CustomEvents::CustomEventLib> _customEvents;
    Engine::Handle<Att::AttManager> _attManager;
    const PlinthConfig* _config = nullptr; ///< the app keeps it alive; may be null
    AdsConfig _adsConfig;
    std::unique_ptr<AdsStats> _stats;
    Engine::Handle<Common::PaidEventsAggregator> _paidEventsAggregator;
    std::unique_ptr<Common::PaidEventsSender> _paidEventsSender;
    Engine::Subscription _configReady; ///< re-applies the configuration on every ready report
    std::unique_ptr<Wrappers::FooterAd> _footer;
    std::unique_ptr<Wrappers::MrecAd> _mrec;
    std::unique_ptr<Wrappers::InterstitialAd> _interstitial;
    std::unique_ptr<Wrappers::RewardedAd> _rewarded;
};

} // namespace Plinth::Modules::Advertisement
