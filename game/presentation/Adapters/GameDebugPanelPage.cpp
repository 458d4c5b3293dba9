/*
 * Shows the generator's last decision as one text and offers a switch for the panel over the
 * board. The game is looked up anew in each call and in the switch's callback, so the page holds
 * no pointer that a scene change could leave dangling.
 */
#include "game/presentation/Adapters/GameDebugPanelPage.h"

#include "Plinth/Debug.h"
#include "debug/DebugColorHelper.h"
#include "debug/DebugMenuPageRegistry.h"
#include "game/presentation/Adapters/BlockPuzzleDebugPage.h"
#include "game/presentation/Adapters/DebugMenu.h"
#include "game/rules/BlockSetGenerator.h"
#include "game/rules/GameController.h"

namespace BlockPuzzle {

using Plinth::Debugging::DebugColorHelper;

std::string GameDebugPanelPage::GetGeneratorReport() {
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        return DebugColorHelper::Yellow("No game is running");
    }
    const BlockSetGenerator* generator = game->GetBlockSetGenerator();
    if (generator == nullptr) {
        return DebugColorHelper::Yellow("NULL");
    }
    // The buffer outlives the call, so the previous report has to be cleared first.
    StringBuilder.clear();
    for (const std::string& line : DebugMenu::Lines(generator->GetDebugInfo())) {
        if (line.empty()) {
            continue; // no forced loss pending
        }
        // Testing the buffer instead of an index keeps skipped lines from leaving a blank row.
        if (!StringBuilder.empty()) {
            StringBuilder += '\n';
        }
        StringBuilder += line;
    }
    return StringBuilder;
}

void GameDebugPanelPage::OnPageShown() {
    ClearPage();
    if (Plinth::Debug::IsDebugBuild()) {
        const GameController* game = GameController::Instance();
        AddToggle("Show Panel Over The Board", game != nullptr && game->IsDebugMenuShown(), [](bool on) {
            GameController* running = GameController::Instance();
            // ToggleDebugMenu only flips the state. If the panel was already switched by other
            // means, an unconditional call would turn it the wrong way.
            if (running != nullptr && running->IsDebugMenuShown() != on) {
                running->ToggleDebugMenu();
            }
        });
    }
    AddLongText("Last Block Set", &GameDebugPanelPage::GetGeneratorReport);
}

void RegisterGameDebugPages() {
    Plinth::Debugging::DebugMenuPageRegistry::Register<GameDebugPanelPage>();
    Plinth::Debugging::DebugMenuPageRegistry::Register<BlockPuzzleDebugPage>();
}

} // namespace BlockPuzzle
