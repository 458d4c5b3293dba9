// The framework's own page types. A new page of this layer is added to this list; pages of
// the game register themselves from the app before the menu is created.
#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/InfoPage.h"
#include "debug/Pages/MainPage.h"
#include "debug/Pages/RemoteConfig/DataDebugPages.h"

namespace Plinth::Debugging {

void RegisterBuiltInDebugPages() {
    DebugMenuPageRegistry::Register<ExternalPage>();
    DebugMenuPageRegistry::Register<InfoPage>();
    DebugMenuPageRegistry::Register<MainPage>();
    Pages::RegisterDataDebugPages();
}

} // namespace Plinth::Debugging
