/*
 * Starts the ad SDK, then creates, replaces and destroys the four ad units according to the
 * configuration and the permissions. InitializeAsync comes first, then CreateAdUnitsAsync; later,
 * UpdateConfig followed by RecreateAdUnitsAsync drops outdated units and runs the same creation
 * again. AdsFactory decides for each format whether a new unit takes the place of the held one.
 * Meanwhile consent events push the current answer to the SDK. Cleanup sets _cleanedUp, which
 * stops a creation that is waiting for its next frame and silences consent updates.
 */
#include "Plinth/Modules/Advertisement/Mediation/AdmobMediation.h"

#include "Plinth/DataCache.h"
#include "Plinth/Debug.h"
#include "Plinth/Modules/Advertisement/Clients/ZelkAdmobMediation.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/Consent/ConsentUtilities.h"
#include "Plinth/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Plinth/Modules/Native/Native.h"
#include "Plinth/Modules/NativePopups/NativePopups.h"
#include "platform/engine/Time.h"

#include <optional>
#include <utility>

namespace Plinth::Modules::Advertisement::Mediation {

using Implementation::Units::AdsFactory;
namespace Consent = Plinth::Modules::Consent;

namespace {

void ShowAdInspectorFailure(const std::string& error) {
    NativePopups::NativePopups::Notify("Ad Inspector failed to show.\n\n" + error);
}

} // namespace

// The makers are completed one by one, so a caller may replace a single client and keep the
// library's for the rest: with only Footer set in `def`, the other four come from Zelk().
AdmobMediation::AdmobMediation(AdsConfig config, Common::PaidEventsSender* paidEventsSender,
                               std::function<void()> onFullscreenAdsClosed,
                               std::function<Api::AdsPermissions()> permissionResolver, AdmobMediationDef def)
    : _config(std::move(config)), _paidEventsSender(paidEventsSender),
      _onFullscreenAdsClosed(std::move(onFullscreenAdsClosed)), _permissionResolver(std::move(permissionResolver)),
      _def(std::move(def)) {
    const auto defaults = Implementation::Units::AdClientMakers::Zelk();
    auto& makers = _def.ClientMakers;
    if (!makers.Footer) makers.Footer = defaults.Footer;
    if (!makers.Mrec) makers.Mrec = defaults.Mrec;
    if (!makers.Interstitial) makers.Interstitial = defaults.Interstitial;
    if (!makers.RewardedNormal) makers.RewardedNormal = defaults.RewardedNormal;
    if (!makers.RewardedFast) makers.RewardedFast = defaults.RewardedFast;

    auto& targetedAds = Consent::ConsentManager::TargetedAds();
    // Both events run the same handler, which reads the current answer instead of relying on which
    // event fired. The handlers capture `this`, so the subscriptions must not outlive the object.
    _consentSubscriptions.push_back(targetedAds.OnConsentWithdrawn().Subscribe([this] { UpdateConsent(); }));
    _consentSubscriptions.push_back(targetedAds.OnConsentGiven().Subscribe([this] { UpdateConsent(); }));
}

// Ends only the consent handlers. Destroying the units is the work of Cleanup, since wrappers may
// still share them.
AdmobMediation::~AdmobMediation() { _consentSubscriptions.clear(); }

// Resolved on each call, so the library's singleton is never touched while a client is supplied in
// the definition.
Implementation::Clients::ZelkAdmobMediation& AdmobMediation::Client() const {
    return _def.MediationClient != nullptr ? *_def.MediationClient
                                           : Implementation::Clients::ZelkAdmobMediation::Instance();
}

std::string AdmobMediation::GetMediationName() const {
    return "ImplementationVersion " + Client().GetImplementationVersion();
}

std::string AdmobMediation::GetAdmobSDKVersion() const { return "SDKVersion " + Client().GetAdmobSDKVersion(); }

// The presence of the key is the switch; its stored value is not looked at. That is why
// SetTestModeEnabled can save the key's own name and switches off by removing the entry.
bool AdmobMediation::IsTestModeEnabled() const { return DataCache::HasData(TestModePrefsKey); }

void AdmobMediation::SetTestModeEnabled(bool enabled) {
    if (enabled) {
        DataCache::SaveString(TestModePrefsKey, TestModePrefsKey, true);
    } else {
        DataCache::RemoveData(TestModePrefsKey);
    }
}

// The SDK gets the new mode before any unit reloads, so the requests that follow are made under
// it. SetTestModeEnabled only stores the switch; this call is what applies it.
void AdmobMediation::UpdateTestDeviceStatus() {
    const bool enabled = IsTestModeEnabled();
    Debug::LogFormat("Update test mode status: {0}", enabled);
    Client().EnableTestMode(enabled);
    AdsFactory::ReloadUnit(_footerBanner.get());
    AdsFactory::ReloadUnit(_mediumRect.get());
    AdsFactory::ReloadUnit(_interstitial.get());
    AdsFactory::ReloadUnit(_rewardedVideo.get());
}

// Test mode wins over the configured id, even when no AmazonId is set. An empty result makes
// InitializeAmazon skip Amazon without failing the rest of the start.
std::string AdmobMediation::GetAmazonAppId() const {
    return _config.IsAmazonTestModeEnabled ? _def.AmazonTestAppId : _config.AmazonId.value_or(std::string());
}

void AdmobMediation::InitializeAmazon() {
    const std::string appId = GetAmazonAppId();
    if (appId.empty()) {
        Debug::Log("[AMAZON]: Not initializing amazon because no ID was passed to the declination");
        return;
    }
    Client().InitializeAmazonAPS(appId, _config.AmazonFooterId.value_or(std::string()),
                                 _config.AmazonInterstitialId.value_or(std::string()), Native::Native::IsPhone(),
                                 _config.AmazonContentUrl.value_or(std::string()), _config.IsAmazonTestModeEnabled);
}

// After Cleanup the SDK is left alone, even if the call does not come from a subscription.
void AdmobMediation::UpdateConsent() {
    if (_cleanedUp) {
        return;
    }
    Client().UpdateConsentStatus(Consent::ConsentUtilities::IsOptInUser(),
                                 Consent::ConsentManager::TargetedAds().IsConsentGiven());
}

// Amazon and the consent answer are handed over before the SDK itself starts, so both are in place
// when Initialize runs. The callback captures the shared flag and not `this`, so it may arrive
// after the mediation is gone.
Engine::Routine AdmobMediation::InitializeAsync() {
    InitializeAmazon();
    UpdateConsent();
    Client().Initialize(Consent::ConsentUtilities::IsOptInUser(),
                        Consent::ConsentManager::TargetedAds().IsConsentGiven(),
                        [flag = _isInitialized] { flag->store(true); });

    // A wait on the outside world: real time, never the game's clock.
    const double startedAt = Engine::Time::GetRealtimeSinceStartupPrecise();
    // The flag is tested before the clock, so an SDK that reports ready in the very frame the
    // limit passes still counts as ready. With the default of 30, a check at 29.9 s waits one more
    // frame and one at 30.0 s throws. A limit of 0 throws at the first check unless the flag is
    // already set.
    while (!_isInitialized->load()) {
        if (Engine::Time::GetRealtimeSinceStartupPrecise() - startedAt >= _def.InitializationTimeoutSeconds) {
            Debug::LogError("AdmobMediation: the ad SDK did not report its initialization in time");
            throw MediationInitializationTimeout("The ad SDK did not report its initialization within " +
                                                 ToText(_def.InitializationTimeoutSeconds) + " s");
        }
        co_await Engine::NextFrame();
    }
}

// Footer, medium rectangle, interstitial and rewarded video follow one another with a frame
// between them, so the last comes three frames after the first. Cleanup can run during each wait,
// hence the test of _cleanedUp after every resume; without it a unit could be created that nobody
// destroys. `permissions` is a copy and stays fixed throughout, while _config is read anew at each
// step.
Engine::Routine AdmobMediation::CreateAdUnitsAsync(Api::AdsPermissions permissions) {
    // One format a frame, so the native load requests are spread out.
    const auto& makers = _def.ClientMakers;
    if (_cleanedUp) {
        co_return;
    }
    std::shared_ptr<Api::AdUnits::IBannerUnit> footer;
    // The factory fills the local and answers true when a new unit is due. Otherwise the held unit
    // stays, so running this routine again does not by itself replace units.
    if (AdsFactory::ShouldCreateFooter(AdsFactory::TypeOf(_footerBanner), permissions.IsFooterAllowed,
                                       _config.BannerUnitId.value_or(std::string()), _paidEventsSender, footer,
                                       makers)) {
        _footerBanner = std::move(footer);
    }
    co_await Engine::NextFrame();
    if (_cleanedUp) {
        co_return;
    }
    std::shared_ptr<Api::AdUnits::IMrecUnit> mrec;
    if (AdsFactory::ShouldCreateMrec(AdsFactory::TypeOf(_mediumRect), permissions.IsMrecAllowed,
                                     _config.MrecUnitId.value_or(std::string()), _paidEventsSender, mrec, makers)) {
        _mediumRect = std::move(mrec);
    }
    co_await Engine::NextFrame();
    if (_cleanedUp) {
        co_return;
    }
    std::shared_ptr<Api::AdUnits::IInterstitialUnit> interstitial;
    if (AdsFactory::ShouldCreateInterstitial(AdsFactory::TypeOf(_interstitial), permissions.IsInterstitialAllowed,
                                             _config.InterstitialId.value_or(std::string()), _paidEventsSender,
                                             _onFullscreenAdsClosed, interstitial, makers)) {
        _interstitial = std::move(interstitial);
    }
    co_await Engine::NextFrame();
    if (_cleanedUp) {
        co_return;
    }
    std::shared_ptr<Api::AdUnits::IRewardedUnit> rewarded;
    if (AdsFactory::ShouldCreateRewarded(AdsFactory::TypeOf(_rewardedVideo), permissions.IsRewardedAllowed,
                                         _config.RewardedId.value_or(std::string()), _paidEventsSender,
                                         _onFullscreenAdsClosed, rewarded, makers)) {
        _rewardedVideo = std::move(rewarded);
    }
}

namespace {

/// Destroys the unit held for a format that is no longer allowed, or whose ad unit id is
/// not the configured one any more; a unit let go here is replaced by the next creation.
template <class Unit>
void DropOutdated(std::shared_ptr<Unit>& unit, bool isAllowed, const std::optional<std::string>& configuredId) {
    if (unit == nullptr) {
        return;
    }
    // A unit that is no longer allowed is destroyed but stays in its member, so TypeOf still sees
    // it when the creation step decides on a replacement.
    if (!isAllowed) {
        // A missing configured id counts as empty. A unit for "A" with "B" configured is destroyed
        // and cleared; a unit without an id is kept while none is configured, and is cleared once
        // one is.
        unit->DestroyAdUnit();
    } else if (unit->GetAdUnitId() != configuredId.value_or(std::string())) {
        unit->DestroyAdUnit();
        unit = nullptr;
    }
}

} // namespace

// All four formats are checked before the first wait, so outdated ads disappear together while
// their replacements arrive frame by frame. Without a resolver every permission is false.
// `applied` is a reference written only after the creation has finished, so the caller's object
// must live until then.
Engine::Routine AdmobMediation::RecreateAdUnitsAsync(Api::AdsPermissions& applied) {
    const Api::AdsPermissions permissions = _permissionResolver ? _permissionResolver() : Api::AdsPermissions();
    DropOutdated(_footerBanner, permissions.IsFooterAllowed, _config.BannerUnitId);
    DropOutdated(_mediumRect, permissions.IsMrecAllowed, _config.MrecUnitId);
    DropOutdated(_interstitial, permissions.IsInterstitialAllowed, _config.InterstitialId);
    DropOutdated(_rewardedVideo, permissions.IsRewardedAllowed, _config.RewardedId);
    co_await CreateAdUnitsAsync(permissions);
    applied = permissions;
}

// The members keep their destroyed units, so the getters still return objects that can be called.
// The flag is never reset: afterwards CreateAdUnitsAsync returns at once, and this mediation
// cannot be started over.
void AdmobMediation::Cleanup() {
    if (_footerBanner != nullptr) {
        _footerBanner->DestroyAdUnit();
    }
    if (_mediumRect != nullptr) {
        _mediumRect->DestroyAdUnit();
    }
    if (_interstitial != nullptr) {
        _interstitial->DestroyAdUnit();
    }
    if (_rewardedVideo != nullptr) {
        _rewardedVideo->DestroyAdUnit();
    }
    _consentSubscriptions.clear();
    _cleanedUp = true;
}

std::string AdmobMediation::GetAdaptersStatus() const { return Client().GetAdaptersStatus(); }

void AdmobMediation::OpenAdInspector() {
    // One callback for every opening; it needs nothing of this object.
    static const std::function<void(std::string)> onFailedToOpen = [](const std::string& error) {
        ShowAdInspectorFailure(error);
    };
    Client().OpenAdInspector(onFailedToOpen);
}

} // namespace Plinth::Modules::Advertisement::Mediation
