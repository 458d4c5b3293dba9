// The framework's own page types. A new page of this layer is added to this list; pages of
// the game register themselves from the app before the menu is created.
#include "debug/Console/DebugConsoleDebugMenuPage.h"
#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/BuiltIn/FrameworkDebugPages.h"
#include "debug/Pages/InfoPage.h"
#include "debug/Pages/MainPage.h"
#include "debug/Pages/Native/NativeDebugPages.h"

namespace Plinth::Debugging {

void RegisterBuiltInDebugPages() {
    DebugMenuPageRegistry::Register<Modules::InGameConsole::DebugConsoleDebugMenuPage>();
    DebugMenuPageRegistry::Register<ExternalPage>();
    DebugMenuPageRegistry::Register<InfoPage>();
    DebugMenuPageRegistry::Register<MainPage>();
    Pages::RegisterFrameworkDebugPages();
    NativePages::RegisterNativeDebugPages();
}

} // namespace Plinth::Debugging
