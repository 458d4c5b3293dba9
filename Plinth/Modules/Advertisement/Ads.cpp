#include "Plinth/Modules/Advertisement/Ads.h"

#include "Plinth/AppDeclinations/AppDeclinationManager.h"
#include "Plinth/Modules/Att/AttManager.h"
#include "Plinth/Modules/CustomEvents/CustomEventLib.h"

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
}

} // namespace Plinth::Modules::Advertisement
