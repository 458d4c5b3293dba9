/*
 * Hands the page classes of the native services to the menu's registry, one template call for each
 * class.
 */
#include "debug/Pages/Native/NativeDebugPages.h"

#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/Native/AnrWatchCatDebugPage.h"
#include "debug/Pages/Native/AppRatingDebugMenu.h"
#include "debug/Pages/Native/AttDebugMenu.h"
#include "debug/Pages/Native/ConsentDebugMenu.h"
#include "debug/Pages/Native/DeviceAppsDebugMenuPage.h"
#include "debug/Pages/Native/LocalNotificationsDebugMenu.h"
#include "debug/Pages/Native/NativePopupsDebugMenu.h"
#include "debug/Pages/Native/NativeUtilsDebugMenu.h"
#include "debug/Pages/Native/SharingDebugMenu.h"
#include "debug/Pages/Native/StatusBarDebugPage.h"

namespace Plinth::Debugging::NativePages {

// The registry gets the classes as template arguments, so their full headers are included above. A
// new page in this folder needs both its include and a line here; without that line this function
// does not register it, and nothing at compile time points out the omission.
void RegisterNativeDebugPages() {
    DebugMenuPageRegistry::Register<AnrWatchCatDebugPage>();
    DebugMenuPageRegistry::Register<AppRatingDebugMenu>();
    DebugMenuPageRegistry::Register<AttDebugMenu>();
    DebugMenuPageRegistry::Register<ConsentDebugMenu>();
    DebugMenuPageRegistry::Register<DeviceAppsDebugMenuPage>();
    DebugMenuPageRegistry::Register<LocalNotificationsDebugMenu>();
    DebugMenuPageRegistry::Register<NativePopupsDebugMenu>();
    DebugMenuPageRegistry::Register<NativeUtilsDebugMenu>();
    DebugMenuPageRegistry::Register<SharingDebugMenu>();
    DebugMenuPageRegistry::Register<StatusBarDebugPage>();
}

} // namespace Plinth::Debugging::NativePages
