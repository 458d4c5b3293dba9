/*
 * Hands six page classes to the page registry, by type and not as objects. A further framework
 * page needs its header included here, since the registry's template is given the class itself,
 * and its own Register line in the one function below.
 */
#include "debug/Pages/BuiltIn/FrameworkDebugPages.h"

#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/BuiltIn/DebugDeviceDebugMenuPage.h"
#include "debug/Pages/BuiltIn/DependencyManagerDebugMenuPage.h"
#include "debug/Pages/BuiltIn/EventManagerDebugMenu.h"
#include "debug/Pages/BuiltIn/FileCacheDebugMenu.h"
#include "debug/Pages/BuiltIn/LocalizationControllerDebugMenu.h"
#include "debug/Pages/BuiltIn/SafeAreaPage.h"

namespace Plinth::Debugging::Pages {

void RegisterFrameworkDebugPages() {
    DebugMenuPageRegistry::Register<DebugDeviceDebugMenuPage>();
    DebugMenuPageRegistry::Register<DependencyManagerDebugMenuPage>();
    DebugMenuPageRegistry::Register<EventManagerDebugMenu>();
    DebugMenuPageRegistry::Register<FileCacheDebugMenu>();
    DebugMenuPageRegistry::Register<LocalizationControllerDebugMenu>();
    DebugMenuPageRegistry::Register<SafeAreaPage>();
}

} // namespace Plinth::Debugging::Pages
