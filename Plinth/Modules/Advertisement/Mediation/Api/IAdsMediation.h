#pragma once
// The one seam between the ads module and advertising: it starts the native mediation
// SDK, owns one unit per format and recreates them when the permissions change. The
// asynchronous steps are routines the ads module awaits from its own routine; each resumes
// on the main thread. Main thread only.
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <string>

namespace Plinth::Modules::Advertisement {
class AdsConfig;
}

namespace Plinth::Modules::Advertisement::Mediation::Api {

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    /// The units; null before CreateAdUnitsAsync. Shared with the wrappers, so a wrapper
    /// still bound to a unit the mediation has destroyed or replaced holds a live object
    /// (a destroyed unit answers false to everything) until the next setup binds it anew.
    virtual std::shared_ptr<AdUnits::IBannerUnit> GetFooterBanner() const = 0;
    virtual std::shared_ptr<AdUnits::IMrecUnit> GetMediumRect() const = 0;
    virtual std::shared_ptr<AdUnits::IInterstitialUnit> GetInterstitial() const = 0;
    virtual std::shared_ptr<AdUnits::IRewardedUnit> GetRewardedVideo() const = 0;

    /// The native SDK reported its initialization.
    virtual bool IsInitialized() const = 0;
    /// "ImplementationVersion " and the native library's version.
    virtual std::string GetMediationName() const = 0;
    /// "SDKVersion " and the native SDK's version.
    virtual std::string GetAdmobSDKVersion() const = 0;
    /// The persistent test-ad switch.
    virtual bool IsTestModeEnabled() const = 0;
    virtual void SetTestModeEnabled(bool enabled) = 0;
    /// Applies the test switch and reloads every unit.
    virtual void UpdateTestDeviceStatus() = 0;

    /// Starts the SDK; ends when it reports ready. Throws when it does not in time.
    virtual Engine::Routine InitializeAsync() = 0;
    /// Creates the units the permissions call for, one format a frame.
    virtual Engine::Routine CreateAdUnitsAsync(AdsPermissions permissions) = 0;
    /// The configuration the next recreation builds its units from.
    virtual void UpdateConfig(const AdsConfig& config) = 0;
    /// Re-reads the permissions, recreates the units whose kind or ad unit id changed and
    /// writes the permissions it applied to `applied`.
    virtual Engine::Routine RecreateAdUnitsAsync(AdsPermissions& applied) = 0;
    /// Destroys every unit and drops the consent subscriptions.
    virtual void Cleanup() = 0;
    virtual void OpenAdInspector() = 0;
};

} // namespace Plinth::Modules::Advertisement::Mediation::Api
