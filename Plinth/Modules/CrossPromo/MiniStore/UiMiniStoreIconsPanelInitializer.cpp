/*
 * Waits for the cross-promotion module to reach a final state, then has the mini store's buttons
 * built and bound to games. Start launches a routine that polls ReadModule; games lead to Bind,
 * while an empty result sets _hasGivenUp and ends the routine. Bind runs the factory, then the
 * layout, then pairs buttons with entries by position, and finally raises OnInitialize. The
 * sibling components are looked up when needed, and the work of an absent one is skipped.
 */
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelInitializer.h"

#include "Plinth/Debug.h"
#include "Plinth/Modules/CrossPromo/CrossPromo.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreAppIconButton.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelAnimations.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelFactory.h"
#include "Plinth/Modules/CrossPromo/MiniStore/UiMiniStoreIconsPanelLayout.h"
#include "Plinth/Modules/CrossPromo/UiMiniStoreIconsPanel.h"
#include "Plinth/Modules/DeviceApps/DeviceApps.h"
#include "Plinth/PlinthInitializer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>

namespace Plinth::Modules::CrossPromo::MiniStore {

namespace {

// Waiting is the one state that keeps the routine polling; HasGames and Empty both end it.
enum class ModuleState { Waiting, HasGames, Empty };

ModuleState ReadModule() {
    const CrossPromo* module = CrossPromo::Instance();
    if (module == nullptr) {
        // Once the start-up has run its whole table without making one, none will come.
        const PlinthInitializer* startUp = PlinthInitializer::Instance();
        // A missing start-up object also means Waiting, since it may still appear and create the
        // module.
        return startUp != nullptr && startUp->IsAsyncInitialized() ? ModuleState::Empty : ModuleState::Waiting;
    }
    if (!module->IsInitializationFinished()) {
        return ModuleState::Waiting;
    }
    // A module that finished without becoming ready counts as Empty, just like one that is ready
    // but has no entries.
    if (module->IsReady() && !module->GetEntries().empty()) {
        return ModuleState::HasGames;
    }
    return ModuleState::Empty;
}

} // namespace

void UiMiniStoreIconsPanelInitializer::Start() {
    Engine::GameObject* object = GetGameObject();
    if (auto* receiver = object->GetComponent<Engine::UI::CanvasGroup>()) {
        receiver->SetBlocksRaycasts(false);
        receiver->SetInteractable(false);
    }
    if (auto* animations = object->GetComponent<UiMiniStoreIconsPanelAnimations>()) {
        // Closed from the start, unless something opened it already.
        const auto* panel = object->GetComponent<UiMiniStoreIconsPanel>();
        if (panel == nullptr || !panel->IsOpened()) {
            animations->CloseImmediately();
        }
    }
    StartRoutine(InitializeRoutine());
}

Engine::Routine UiMiniStoreIconsPanelInitializer::InitializeRoutine() {
    // Read once before the loop, so a module that has already finished is bound without losing a
    // frame.
    ModuleState state = ReadModule();
    while (state == ModuleState::Waiting) {
        co_await Engine::NextFrame();
        state = ReadModule();
    }
    if (state == ModuleState::Empty) {
        _hasGivenUp = true;
        Debug::Log("[CrossPromo] the cross-promotion list is empty; the mini store shows no games");
        co_return;
    }
    Bind();
}

void UiMiniStoreIconsPanelInitializer::Bind() {
    // Instance() is used unchecked because the routine calls Bind straight after ReadModule
    // returned HasGames, with no wait in between. A new caller would have to ensure the same.
    const std::vector<GameEntry> entries = CrossPromo::Instance()->GetEntries();
    int count = static_cast<int>(entries.size());
    // Eight games give six buttons in portrait and eight in landscape; a square screen is not cut
    // down either. The count is fixed here, so turning the device later does not change it.
    if (Engine::Screen::GetWidth() < Engine::Screen::GetHeight()) {
        count = std::min(MaxApps, count);
    }
    Engine::GameObject* object = GetGameObject();
    auto* factory = object->GetComponent<UiMiniStoreIconsPanelFactory>();
    if (factory != nullptr) {
        factory->Initialize(count);
    }
    if (auto* layout = object->GetComponent<UiMiniStoreIconsPanelLayout>()) {
        layout->Initialize(count);
    }
    if (factory != nullptr) {
        const std::vector<UiMiniStoreAppIconButton*> buttons = factory->Buttons();
        // The callback is handed to the button and may outlive this component, so it captures a
        // handle instead of `this`; a tap after destruction then does nothing. OnIconClicked is
        // read at the tap, so it can be set or replaced after binding.
        const Engine::Handle<UiMiniStoreIconsPanelInitializer> self(this);
        // Bounded by both numbers, as the factory may have made fewer buttons than asked. Button i
        // shows entry i.
        for (int i = 0; i < count && i < static_cast<int>(buttons.size()); ++i) {
            const GameEntry& entry = entries[static_cast<std::size_t>(i)];
            buttons[static_cast<std::size_t>(i)]->SetOpenMethod(DeviceApps::DeviceApps::IsInstalled(entry.Id)
                                                                    ? ClickOperationType::RunApp
                                                                    : ClickOperationType::ExternalStore);
            buttons[static_cast<std::size_t>(i)]->Initialize(entry, [self](UiMiniStoreAppIconButton& tapped) {
                if (UiMiniStoreIconsPanelInitializer* initializer = self.Get(); initializer && initializer->OnIconClicked) {
                    initializer->OnIconClicked(tapped);
                }
            });
        }
    }
    // Set before the callback, so a listener that asks IsInitialized() already gets true.
    _isInitialized = true;
    if (OnInitialize) {
        OnInitialize();
    }
}

} // namespace Plinth::Modules::CrossPromo::MiniStore
