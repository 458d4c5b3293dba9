/*
 * Runs the set-up once as a coroutine: wait for the module, make the icons, close the strip, bind
 * the icons to their entries, then announce it. Two flags guard the run, one for a set-up under
 * way and one for a finished one. The factory has to run before the binding loop, which pairs its
 * buttons with the entries by index.
 */
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelInitializer.h"

#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MoreGames/UiMoreGamesIconsPanelFactory.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Plinth::Modules::CrossPromo::MoreGames {

void UiMoreGamesIconsPanelInitializer::Start() {
    if (!_isInitialized && !_isInitializing) {
        StartRoutine(Initialize());
    }
}

Engine::Routine UiMoreGamesIconsPanelInitializer::Initialize() {
    if (_isInitialized || _isInitializing) {
        co_return;
    }
    // Set before the first wait, so a second call made meanwhile ends at once; that call's return
    // does not mean the strip is filled.
    _isInitializing = true;
    // The list may still be empty once the module is ready: the strip then has no icons.
    co_await Engine::WaitUntil([] {
        const CrossPromo* module = CrossPromo::Instance();
        return module != nullptr && module->IsReady();
    });
    PanelFactory = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelFactory>());
    PanelAnimations = Engine::MakeHandle(GetGameObject()->GetComponent<UiMoreGamesIconsPanelAnimations>());
    UiMoreGamesIconsPanelFactory* factory = PanelFactory.Get();
    if (factory != nullptr) {
        factory->Initialize();
    }
    if (UiMoreGamesIconsPanelAnimations* animations = PanelAnimations.Get()) {
        animations->CloseImmediately();
    }
    const CrossPromo* module = CrossPromo::Instance();
    if (factory != nullptr && module != nullptr) {
        const auto& entries = module->GetEntries();
        const auto& buttons = factory->Buttons();
        // The factory stops early when its template fails, so there may be fewer buttons than
        // entries.
        const std::size_t count = std::min(buttons.size(), entries.size());
        for (std::size_t i = 0; i < count; ++i) {
            UiMoreGamesAppIconButton* iconButton = buttons[i].Get();
            if (iconButton == nullptr) {
                continue;
            }
            const GameEntry& entry = entries[i];
            iconButton->Initialize(entry);
            iconButton->SetShadow(iconsWithShadow);
            iconButton->SetOpenMethod(DeviceApps::DeviceApps::IsInstalled(entry.Id) ? ClickOperationType::RunApp
                                                                                    : defaultOperationType);
        }
    }
    // Both flags change before the event is raised, so a handler that asks IsInitialized gets
    // true. The event comes even when no factory was found.
    _isInitializing = false;
    _isInitialized = true;
    OnInitialize.Raise();
}

} // namespace Plinth::Modules::CrossPromo::MoreGames
