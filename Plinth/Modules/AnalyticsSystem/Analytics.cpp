#include "Plinth/Modules/AnalyticsSystem/Analytics.h"

#include "Plinth/Modules/AnalyticsSystem/AnalyticsManager.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace Plinth::Modules::AnalyticsSystem {

void Analytics::Initialize(RemoteConfig::IRemoteConfigSystem* /*remoteConfigSystem*/,
                           Facebook::FacebookManager* /*facebookManager*/, const AnalyticsConfig* /*config*/) {
    if (_manager) {
        return;
    }
    _manager = std::make_unique<AnalyticsManager>();
    Firebase::Crashlytics::Log("Anltcs init");
}

bool Analytics::IsReady() { return _manager && _manager->IsInitialized(); }

} // namespace Plinth::Modules::AnalyticsSystem
