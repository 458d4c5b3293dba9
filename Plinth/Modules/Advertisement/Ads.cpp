#include "Plinth/Modules/Advertisement/Ads.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/Advertisement/Mediation/Api/AdUnits/IAdUnits.h"
#include "Plinth/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"
#include "Plinth/Modules/RemoteConfig/IRemoteConfigSystem.h"
#include "platform/engine/GameObject.h"

namespace Plinth::Modules::Advertisement {

void Ads::Initialize(AppDeclinations::AppDeclinationManager* appDeclination,
                     RemoteConfig::IRemoteConfigSystem* remoteConfigSystem, CustomEvents::CustomEventLib* customEvents,
                     Att::AttManager* attManager, const PlinthConfig* config) {
    _appDeclination = Engine::Handle<AppDeclinations::AppDeclinationManager>(appDeclination);
    _remoteConfigSystem = remoteConfigSystem;
    _customEvents = Engine::Handle<CustomEvents::CustomEventLib>(customEvents);
    _attManager = Engine::Handle<Att::AttManager>(attManager);
    _config = config;
    _status = ModuleStatus::Initializing;
    if (!_footer) {
        _footer = std::make_unique<Wrappers::FooterAd>();
        _mrec = std::make_unique<Wrappers::MrecAd>();
        _interstitial = std::make_unique<Wrappers::InterstitialAd>();
        _rewarded = std::make_unique<Wrappers::RewardedAd>();
    }
    if (!_paidEventsSender) {
        Engine::GameObject* object = Engine::GameObject::Create("PaidEventsAggregator", GetGameObject());
        auto* aggregator = object != nullptr ? object->AddComponent<Common::PaidEventsAggregator>() : nullptr;
        if (aggregator != nullptr) {
            aggregator->Initialize(remoteConfigSystem);
        }
        _paidEventsAggregator = Engine::Handle<Common::PaidEventsAggregator>(aggregator);
        _paidEventsSender = std::make_unique<Common::PaidEventsSender>(aggregator);
    }
    _configReady.Reset();
    if (_remoteConfigSystem != nullptr) {
        if (_remoteConfigSystem->IsInitialFetchDone()) {
            ApplyConfig();
        } else {
            // Stays subscribed: a later fetch re-applies it too.
            _configReady = _remoteConfigSystem->OnConfigReady().Subscribe([this] { ApplyConfig(); });
        }
    }
}

void Ads::ApplyConfig() {
    _adsConfig = AdsConfig::FillConfigOrKeep(_adsConfig, _appDeclination.Get(), _remoteConfigSystem);
}

void Ads::OnAwake() { (void)GetStats(); }

AdsStats& Ads::GetStats() {
    if (!_stats) {
        _stats = std::make_unique<AdsStats>(true);
    }
    return *_stats;
}

Common::PaidEventsAggregator* Ads::GetPaidEventsAggregator() const { return _paidEventsAggregator.Get(); }

Wrappers::FooterAd* Ads::Footer() {
    Ads* ads = UnsafeInstance();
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

bool Ads::IsFooterVisible() {
    const Wrappers::FooterAd* footer = Footer();
    return footer != nullptr && footer->GetUnit() != nullptr && footer->GetUnit()->IsCurrentlyVisible();
}

} // namespace Plinth::Modules::Advertisement
