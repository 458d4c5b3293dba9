#include "debug/Pages/RemoteConfig/DataDebugPages.h"

#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/Analytics/AnalyticsDebugMenu.h"
#include "debug/Pages/CustomEvents/CustomEventLibDebugMenu.h"
#include "debug/Pages/CustomEvents/PaidEventsAggregatorDebugMenu.h"
#include "debug/Pages/RemoteConfig/CrashlyticsDebugMenu.h"
#include "debug/Pages/RemoteConfig/InstallationInfoDebugPage.h"
#include "debug/Pages/RemoteConfig/RemoteConfigSystemDebugMenu.h"

namespace Plinth::Debugging::Pages {

void RegisterDataDebugPages() {
    DebugMenuPageRegistry::Register<AnalyticsDebugMenu>();
    DebugMenuPageRegistry::Register<CrashlyticsDebugMenu>();
    DebugMenuPageRegistry::Register<CustomEventLibDebugMenu>();
    DebugMenuPageRegistry::Register<InstallationInfoDebugPage>();
    DebugMenuPageRegistry::Register<Modules::Advertisement::DebugPages::PaidEventsAggregatorDebugMenu>();
    DebugMenuPageRegistry::Register<RemoteConfigSystemDebugMenu>();
}

} // namespace Plinth::Debugging::Pages
