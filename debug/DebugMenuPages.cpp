// The framework's own page types. A new page of this layer is added to this list; pages of
// the game register themselves from the app before the menu is created.
#include "debug/Console/DebugConsoleDebugMenuPage.h"
#include "debug/Console/FrameRateMonitor.h"
#include "debug/DebugMenuPageRegistry.h"
#include "debug/Pages/Ads/AdsDebugPages.h"
#include "debug/Pages/BuiltIn/FrameworkDebugPages.h"
#include "debug/Pages/CrossPromo/CrossPromoDebugMenu.h"
#include "debug/Pages/InfoPage.h"
#include "debug/Pages/MainPage.h"
#include "debug/Pages/Native/NativeDebugPages.h"
#include "debug/Pages/RemoteConfig/DataDebugPages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectTemplates.h"

namespace Plinth::Debugging {

void RegisterBuiltInDebugPages() {
    DebugMenuPageRegistry::Register<Modules::InGameConsole::DebugConsoleDebugMenuPage>();
    DebugMenuPageRegistry::Register<ExternalPage>();
    DebugMenuPageRegistry::Register<InfoPage>();
    DebugMenuPageRegistry::Register<MainPage>();
    Pages::RegisterFrameworkDebugPages();
    NativePages::RegisterNativeDebugPages();
    Pages::RegisterDataDebugPages();
    Modules::Advertisement::DebugPages::RegisterAdsDebugPages();
    Pages::CrossPromo::RegisterCrossPromoAndAiLoggerDebugPages();
    // What the Info page's "Profiler" switch shows.
    Engine::ObjectTemplates::Register(InfoPage::MonitorTemplatePath, [](Engine::GameObject*) -> Engine::GameObject* {
        Modules::InGameConsole::FrameRateMonitor* monitor = Modules::InGameConsole::FrameRateMonitor::Create();
        return monitor != nullptr ? monitor->GetGameObject() : nullptr;
    });
}

} // namespace Plinth::Debugging
