/*
 * Brings advertising up and keeps its units in step with the configuration. Initialize stores the
 * collaborators, takes the configuration and, once the tracking permission is settled, starts a
 * setup routine that repeats until it succeeds: build the mediation, create the units, bind the
 * wrappers, mark the module Ready. After that a new configuration or orientation asks for a
 * rebuild, which keeps the mediation and the wrappers. Flags keep setup and rebuild from
 * overlapping, since both suspend midway and work on the same mediation. Events and pauses hide
 * banners through the ban registry.
 */
#include "Plinth/Modules/Advertisement/Ads.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Debug.h"
#include "Plinth/EventManager.h"
#include "Plinth/PlinthConfig.h"
#include "Plinth/Modules/Advertisement/AdVisibilityBanManager.h"
#include "Plinth/Modules/Advertisement/Mediation/AdmobMediation.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Consent/ConsentManager.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/sdk/firebase/Crashlytics.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Plinth::Modules::Advertisement {

namespace {

// Empty until SetMediationFactory fills it; a factory set later takes effect at the next setup
// attempt, not on a mediation already made.
Ads::MediationFactory& CustomMediationFactory() {
    static Ads::MediationFactory factory;
    return factory;
}

std::unique_ptr<Mediation::Api::IAdsMediation> MakeMediation(const AdsConfig& config,
                                                             Common::PaidEventsSender* paidEventsSender,
                                                             std::function<void()> onFullscreenAdsClosed,
                                                             std::function<Ads::AdsPermissions()> permissionResolver) {
    if (const Ads::MediationFactory& factory = CustomMediationFactory()) {
        return factory(config, paidEventsSender, std::move(onFullscreenAdsClosed), std::move(permissionResolver));
    }
    return std::make_unique<Mediation::AdmobMediation>(config, paidEventsSender, std::move(onFullscreenAdsClosed),
                                                       std::move(permissionResolver));
}

/// Resumes once `seconds` of monotonic real time have passed: the pauses between setups
/// wait on the outside world, not on the game.
Engine::RoutineWait WaitRealSeconds(double seconds) {
    // The deadline is fixed when the function is called and captured by value, so the condition
    // stays valid after this frame returns.
    const double until = Engine::Time::GetRealtimeSinceStartupPrecise() + seconds;
    return Engine::WaitUntil([until] { return Engine::Time::GetRealtimeSinceStartupPrecise() >= until; });
}

} // namespace

void Ads::SetMediationFactory(MediationFactory factory) { CustomMediationFactory() = std::move(factory); }

void Ads::Initialize(AppDeclinations::AppDeclinationManager* appDeclination,
                     RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, CustomEvents::CustomEventLib* customEvents,
                     Att::AttManager* attManager, const PlinthConfig* config) {
    // Engine components are kept as weak handles and looked up again at each use. The remote
    // configuration and config are raw pointers, so both must outlive their use here.
    _appDeclination = Engine::Handle<AppDeclinations::AppDeclinationManager>(appDeclination);
    _remoteConfigSystem = remoteConfigSystem;
    _customEvents = Engine::Handle<CustomEvents::CustomEventLib>(customEvents);
    _attManager = Engine::Handle<Att::AttManager>(attManager);
    _config = config;
    // Set before the configuration is applied: ApplyConfig also asks for a rebuild, which is
    // turned away unless the status is Ready.
    _status = ModuleStatus::Initializing;

    _configReady.Reset();
    if (_remoteConfigSystem != nullptr) {
        if (_remoteConfigSystem->IsInitialFetchDone()) {
            ApplyConfig();
        } else {
            // Stays subscribed: a later fetch re-applies it too.
            _configReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] { ApplyConfig(); });
        }
    }

    // Made once and kept when Initialize runs again, because the mediation is handed a raw pointer
    // to the sender.
    if (!_paidEventsSender) {
        Engine::GameObject* object = Engine::GameObject::Create("PaidEventsAggregator", GetGameObject());
        auto* aggregator = object != nullptr ? object->AddComponent<Common::PaidEventsAggregator>() : nullptr;
        if (aggregator != nullptr) {
            aggregator->Initialize(remoteConfigSystem);
        }
        _paidEventsAggregator = Engine::Handle<Common::PaidEventsAggregator>(aggregator);
        _paidEventsSender = std::make_unique<Common::PaidEventsSender>(aggregator);
    }

    // Advertising never starts before the tracking-permission question is settled.
    Att::AttManager* att = _attManager.Get();
    // A missing manager counts as settled, so advertising also starts in an app without one.
    if (att == nullptr || att->GetStatus() == ModuleStatus::Ready) {
        StartSetup();
    } else {
        _attStatusChanged = att->OnAttStatusChanged().Subscribe([this](Att::AttStatus) {
            // Works once: the first status change drops the subscription and starts the setup,
            // whatever the status is.
            _attStatusChanged.Reset();
            StartSetup();
        });
    }

    // No banner over the terms: the footer waits until the player has accepted them.
    if (!Consent::ConsentManager::AreTermsAccepted()) {
        AdVisibilityBanManager::AddBan(BraskAdType::Banner, AdVisibilityBanManager::TermsAdVisibilityBan());
    }
    // Subscribed even when the terms are already accepted; the removal then finds no ban and
    // changes nothing.
    _termsAccepted = Consent::ConsentManager::OnTermsAccepted().Subscribe(
        [] { AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, AdVisibilityBanManager::TermsAdVisibilityBan()); });
}

void Ads::StartSetup() {
    // exchange returns the old value, so only the first call goes on; a repeated Initialize cannot
    // start a second setup routine.
    if (std::exchange(_setupStarted, true)) {
        return;
    }
    // Set before the routine starts, so a configuration arriving during its first steps does not
    // begin a rebuild beside it.
    _setupRunning = true;
    StartRoutine(SetupWithRetries());
}

Engine::Routine Ads::SetupWithRetries() {
    double pause = FirstSetupRetrySeconds;
    for (;;) {
        // A co_await is not allowed inside a catch handler, so the failure is carried out in this
        // flag and the pause happens after the try block.
        bool failed = false;
        try {
            co_await SetupMediationAsync();
        } catch (const std::exception& exception) {
            failed = true;
            Debug::LogError(std::string("Ads: the ad setup failed: ") + exception.what());
            Firebase::Crashlytics::LogException(exception);
            // Error stays through the pause and the next attempt, until FinalizeModule sets Ready.
            _status = ModuleStatus::Error;
        }
        if (!failed) {
            break;
        }
        Debug::LogFormat("Ads: trying the ad setup again in {0}s", pause);
        co_await WaitRealSeconds(pause);
        // The pause doubles up to the cap: with a first pause of 5 and a cap of 30, for example,
        // the waits are 5, 10, 20, 30, 30.
        pause = std::min(pause * 2.0, MaxSetupRetrySeconds);
    }
    // Reached only after a success, so rebuild requests are also refused during the pauses between
    // attempts.
    _setupRunning = false;
}

Engine::Routine Ads::SetupMediationAsync() {
    // Present when an earlier attempt failed after making it; it is cleaned up before its
    // replacement is built.
    if (_mediation) {
        _mediation->Cleanup();
    }
    // Both callbacks capture this module, which owns the mediation. They read its state when
    // called, not as it was at creation.
    _mediation = MakeMediation(
        _adsConfig, _paidEventsSender.get(), [this] { ResetAudioSettings(); },
        [this] { return GetAdsPermissions(); });
    co_await _mediation->InitializeAsync();
    // A configuration that came while the SDK was starting is the one the units are made from.
    _mediation->UpdateConfig(_adsConfig);
    // The permissions are asked for here, after the wait for the SDK, so an answer that changed
    // meanwhile is taken into account.
    co_await _mediation->CreateAdUnitsAsync(GetAdsPermissions());
    // Must precede FinalizeModule, which uses the footer wrapper created here.
    SetupAds();
    FinalizeModule();
}

void Ads::SetupAds() {
    // An absent identifier and an empty one both mean no fast rewarded ad; the loading screen
    // template then stays empty.
    const bool hasFastRewarded = !_adsConfig.FastRewardedId.value_or(std::string()).empty();
    PlinthConfig::ObjectTemplate loadingScreen;
    PlinthConfig::ObjectTemplate blocker;
    if (_config != nullptr) {
        if (hasFastRewarded) {
            loadingScreen = _config->Templates.FastRewardedLoadingScreen;
        }
        blocker = _config->Templates.FullscreenAdInteractionBlocker;
    }
    auto adsUi = std::make_unique<AdsUi>(loadingScreen, blocker);

    // Wrappers are created once and bound again to the current units. Their addresses and the ban
    // subscriptions made on them therefore survive a rebuild.
    if (!_footer) {
        _footer = std::make_unique<Wrappers::FooterAd>();
    }
    if (!_interstitial) {
        _interstitial = std::make_unique<Wrappers::InterstitialAd>();
    }
    if (!_rewarded) {
        _rewarded = std::make_unique<Wrappers::RewardedAd>();
    }
    if (!_mrec) {
        _mrec = std::make_unique<Wrappers::MrecAd>();
    }
    _footer->Initialize(_mediation->GetFooterBanner());
    _interstitial->Initialize(_mediation->GetInterstitial(), _customEvents.Get(), _adsConfig, adsUi.get());
    _rewarded->Initialize(_mediation->GetRewardedVideo(), hasFastRewarded, adsUi.get());
    _mrec->Initialize(_mediation->GetMediumRect());
    // The overlays of the setup before go now: the wrappers hold the new ones.
    _adsUi = std::move(adsUi);

    if (_mediation->IsTestModeEnabled()) {
        _mediation->UpdateTestDeviceStatus();
    }
    SubscribeDefaultBans();
}

void Ads::SubscribeDefaultBans() {
    // SetupAds runs again on every rebuild while the wrappers stay, so subscribing again would
    // handle each event twice.
    if (!_defaultBans.empty()) {
        return;
    }
    using Ban = AdVisibilityBanManager;
    // The footer gives way to a shown medium rectangle.
    _defaultBans.push_back(_mrec->OnAdShown.Subscribe([] { Ban::AddBan(BraskAdType::Banner, Ban::MRecAdVisibilityBan()); }));
    _defaultBans.push_back(
        _mrec->OnAdHidden.Subscribe([] { Ban::RemoveBan(BraskAdType::Banner, Ban::MRecAdVisibilityBan()); }));
    // A full-screen ad hides both banner formats while it is up.
    const auto banBoth = [] {
        // Interstitial and rewarded ads share this one handle, and bans are not counted, so the
        // first of them to hide lifts it.
        Ban::AddBan(BraskAdType::Banner, Ban::FullscreenAdVisibilityBan());
        Ban::AddBan(BraskAdType::MediumRect, Ban::FullscreenAdVisibilityBan());
    };
    const auto liftBoth = [] {
        Ban::RemoveBan(BraskAdType::Banner, Ban::FullscreenAdVisibilityBan());
        Ban::RemoveBan(BraskAdType::MediumRect, Ban::FullscreenAdVisibilityBan());
    };
    _defaultBans.push_back(_interstitial->OnAdShown.Subscribe(banBoth));
    _defaultBans.push_back(_interstitial->OnAdHidden.Subscribe(liftBoth));
    _defaultBans.push_back(_rewarded->OnAdShown.Subscribe(banBoth));
    _defaultBans.push_back(_rewarded->OnAdHidden.Subscribe(liftBoth));
}

void Ads::FinalizeModule() {
    _status = ModuleStatus::Ready;
    // Looked at only after a setup; a rebuild does not pass through here and so does not ask the
    // footer to show.
    if (_showFooterOnInitialize) {
        // Shows only when no ban holds; otherwise once the last ban is lifted.
        _footer->Show();
    }
}

void Ads::ApplyConfig() {
    _adsConfig = AdsConfig::FillConfigOrKeep(_adsConfig, _appDeclination.Get(), _remoteConfigSystem);
    _showFooterOnInitialize = _adsConfig.ShowFooterOnInitialize;
    // Before the first setup has finished this request is refused, and the new values simply wait
    // in _adsConfig.
    RequestReinitialization();
}

void Ads::ChangeOrientation() { RequestReinitialization(); }

void Ads::RequestReinitialization() {
    // None under a setup (it makes its units from the configuration in force anyway), and
    // one at a time: one asked for meanwhile runs after it.
    if (_setupRunning || !_mediation || !_mediation->IsInitialized() || _status != ModuleStatus::Ready) {
        return;
    }
    if (_rebuildRunning) {
        // A flag and not a count: three requests during one rebuild lead to a single further
        // rebuild, made from the latest configuration.
        _rebuildWanted = true;
        return;
    }
    // Set before the routine starts, so a second request in the same frame is noted instead of
    // starting another rebuild.
    _rebuildRunning = true;
    StartRoutine(ReinitializeAdsAsync());
}

Engine::Routine Ads::ReinitializeAdsAsync() {
    AdsPermissions applied;
    bool done = false;
    try {
        // The banner wrappers are cleaned up before the units are recreated, and SetupAds binds
        // them again afterwards.
        if (_footer) {
            _footer->Cleanup();
        }
        if (_mrec) {
            _mrec->Cleanup();
        }
        _mediation->UpdateConfig(_adsConfig);
        co_await _mediation->RecreateAdUnitsAsync(applied);
        SetupAds();
        // Set last, so a throw from any step above skips the event and the success log.
        done = true;
    } catch (const std::exception& exception) {
        // The wrappers and units in use stay.
        Debug::LogWarning(std::string("Ads: rebuilding the ad units failed: ") + exception.what());
    }
    // Cleared after success and failure alike, and before the event, so a handler that asks for a
    // rebuild can start one at once.
    _rebuildRunning = false;
    if (done) {
        OnAdsReinitialized.Raise(applied);
        Debug::Log("Ads reinitialized");
    }
    // The flag is cleared before the request, so a request that finds another rebuild running can
    // set it again without being lost. A failed rebuild is not repeated unless one was asked for
    // meanwhile.
    if (std::exchange(_rebuildWanted, false)) {
        RequestReinitialization();
    }
}

void Ads::ResetAudioSettings() {
    const AppDeclinations::AppDeclinationManager* declination = _appDeclination.Get();
    if (declination == nullptr || !declination->Android.ResetAudioSettingsAfterFullScreenAds) {
        return;
    }
    Engine::AudioOutput::Reset();
    // Raised after the reset has returned, so listeners that restore their own sound settings do
    // not have them undone by it.
    EventManager::Instance().EmitAudioSettingsReset();
}

void Ads::OnApplicationPause(bool paused) {
    if (paused) {
        AdVisibilityBanManager::AddBan(BraskAdType::Banner, AdVisibilityBanManager::AppLostFocusBan());
        return;
    }
    StartRoutine(LiftLostFocusBanAtFrameEnd());
}

Engine::Routine Ads::LiftLostFocusBanAtFrameEnd() {
    // Keeps the ban through the rest of the resuming frame before the banner may show again.
    co_await Engine::EndOfFrame();
    AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, AdVisibilityBanManager::AppLostFocusBan());
}

void Ads::AddVisibilityBanOnAds(const AdVisibilityBanHandle& ban) {
    // Each format has its own list, so a ban already held for one can still be added to the other,
    // with an event per changed list.
    AdVisibilityBanManager::AddBan(BraskAdType::Banner, ban);
    AdVisibilityBanManager::AddBan(BraskAdType::MediumRect, ban);
}

void Ads::RemoveVisibilityBanOnAds(const AdVisibilityBanHandle& ban) {
    AdVisibilityBanManager::RemoveBan(BraskAdType::Banner, ban);
    AdVisibilityBanManager::RemoveBan(BraskAdType::MediumRect, ban);
}

void Ads::AddSettingsBanOnAds() { AddVisibilityBanOnAds(AdVisibilityBanManager::SettingsAdVisibilityBan()); }
void Ads::RemoveSettingsBanOnAds() { RemoveVisibilityBanOnAds(AdVisibilityBanManager::SettingsAdVisibilityBan()); }

bool Ads::IsMrecVisible() const {
    // Without a mediation, before the first setup, there is no unit and the answer is false.
    const auto unit = _mediation ? _mediation->GetMediumRect() : nullptr;
    return unit != nullptr && unit->IsCurrentlyVisible();
}

bool Ads::IsFooterVisible() {
    // Static callers may ask before the module exists or after it is gone; both give false.
    const Ads* ads = UnsafeInstance();
    const auto unit = ads != nullptr && ads->_mediation ? ads->_mediation->GetFooterBanner() : nullptr;
    return unit != nullptr && unit->IsCurrentlyVisible();
}

float Ads::FooterHeightInPixels() {
    if (!_footerHeight && _mediation) {
        // Only a positive height is remembered. Asking before the banner has a size gives 0, and
        // the next call tries again.
        if (const auto unit = _mediation->GetFooterBanner(); unit != nullptr && unit->GetAdSizeInPixels().y > 0.0f) {
            _footerHeight = unit->GetAdSizeInPixels().y;
        }
    }
    return _footerHeight.value_or(0.0f);
}

std::string Ads::MediationName() const {
    std::string name = _mediation ? _mediation->GetMediationName() : std::string();
    // Covers both a missing mediation and one that reports an empty name.
    return name.empty() ? "No Mediation" : name;
}

std::string Ads::AdmobSDKVersion() const { return _mediation ? _mediation->GetAdmobSDKVersion() : std::string(); }

// Creates the statistics at wake-up rather than at the first reader; the result itself is not
// needed here.
void Ads::OnAwake() { (void)GetStats(); }

AdsStats& Ads::GetStats() {
    if (!_stats) {
        _stats = std::make_unique<AdsStats>(true);
    }
    return *_stats;
}

// Null when the aggregator could not be created or its object has been destroyed.
Common::PaidEventsAggregator* Ads::GetPaidEventsAggregator() const { return _paidEventsAggregator.Get(); }

Wrappers::FooterAd* Ads::Footer() {
    Ads* ads = UnsafeInstance();
    // Null without an instance and until the first SetupAds has made the wrapper. The module keeps
    // ownership, so callers must check the pointer and not delete it; the other three accessors
    // follow the same rule.
    return ads != nullptr ? ads->_footer.get() : nullptr;
}

Wrappers::MrecAd* Ads::Mrec() {
    Ads* ads = UnsafeInstance();
    return ads != nullptr ? ads->_mrec.get() : nullptr;
}

Wrappers::InterstitialAd* Ads::Interstitial() {
    Ads* ads = UnsafeInstance();
    return ads != nullptr ? ads->_interstitial.get() : nullptr;
}

Wrappers::RewardedAd* Ads::Rewarded() {
    Ads* ads = UnsafeInstance();
    return ads != nullptr ? ads->_rewarded.get() : nullptr;
}

} // namespace Plinth::Modules::Advertisement
