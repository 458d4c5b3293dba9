#include "game/presentation/Adapters/BlockPuzzleDebugPage.h"

#include "Plinth/Debug.h"
#include "Plinth/Utilities/SafeAreaController.h"
#include "debug/DebugMenuControls.h"
#include "debug/DebugMenuSystem.h"
#include "game/presentation/Screens/SettingsView.h"
#include "game/rules/BlockPoolController.h"
#include "game/rules/GameController.h"
#include "game/rules/HeaderController.h"
#include "game/rules/ScoreManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/firebase/Crashlytics.h"

namespace BlockPuzzle {

namespace {
void LogAction(const std::string& line) { ::Firebase::Crashlytics::Log(line); }

BlockPoolController* RunningPool() {
    GameController* game = GameController::Instance();
    return game != nullptr ? game->GetBlockPoolController() : nullptr;
}
} // namespace

BlockPuzzleDebugPage::BlockPuzzleDebugPage() : _random(std::random_device{}()) {}

void BlockPuzzleDebugPage::OnPageShown() {
    // The settings screen closes behind the menu, through its own close action.
    if (SettingsView* settings = Engine::FindObjectOfType<SettingsView>()) {
        if (const auto& close = settings->GetActions().OnClose) {
            close();
        }
    }
    if (!_created) {
        _created = true;
        CreateControls();
    }
}

void BlockPuzzleDebugPage::CreateControls() {
    AddButton("Toggle Safe Area", {"ToggleSafeArea", [this] { ToggleSafeArea(); }});
    AddButton("Finish Round", {"FinishRound", [this] { FinishRound(); }});
    AddText("Current Score", &BlockPuzzleDebugPage::GetCurrentScore);
    AddButton("Add 500 points", {"AddScore", [this] { AddScore(); }});
    if (auto* heading = AddText("\nSimple Shapes", "")) {
        // The heading's line break must not push its text out of the one-line row.
        if (auto* label = heading->LabelText.Get()) {
            label->SetVerticalOverflow(Engine::UI::VerticalWrapMode::Overflow);
        }
    }
    AddButton("Create Square Blocks", {"CreateSquareBlocks", [this] { CreateSquareBlocks(); }});
    AddButton("Create Vertical Blocks", {"CreateVerticalBlocks", [this] { FillWithGroup(_verticalBlocks, "verticalBlocks"); }});
    AddButton("Create Horizontal Blocks",
              {"CreateHorizontalBlocks", [this] { FillWithGroup(_horizontalBlocks, "horizontalBlocks"); }});
    AddText("Other Shapes", "");
    AddButton("Create Z Blocks", {"CreateZBlocks", [this] { FillWithGroup(_zBlocks, "zBlocks"); }});
    AddButton("Create T Blocks", {"CreateTBlocks", [this] { FillWithGroup(_tBlocks, "tBlocks"); }});
    AddText("Gama Blocks", "");
    AddButton("Create Gama Small Blocks",
              {"CreateGamaSmallBlocks", [this] { FillWithGroup(_smallGamaBlocks, "smallGamaBlocks"); }});
    AddButton("Create Gama Medium Blocks",
              {"CreateGamaMediumBlocks", [this] { FillWithGroup(_mediumGamaBlocks, "mediumGammaBlocks"); }});
    AddButton("Create Gama Large Blocks",
              {"CreateGamaLargeBlocks", [this] { FillWithGroup(_largeGamaBlocks, "largeGammaBlocks"); }});
}

std::string BlockPuzzleDebugPage::GetCurrentScore() {
    GameController* game = GameController::Instance();
    const HeaderController* header = game != nullptr ? game->GetHeaderController() : nullptr;
    return header != nullptr ? std::to_string(header->GetPlayerScore()) : "NULL";
}

void BlockPuzzleDebugPage::ToggleSafeArea() {
    auto* safeArea = Plinth::Utilities::SafeAreaController::Instance();
    if (safeArea == nullptr) {
        Plinth::Debug::LogWarning("BlockPuzzleDebugPage: no safe-area controller to outline the safe area");
        return;
    }
    safeArea->SetShowSafeArea(!safeArea->GetShowSafeArea());
    LogAction(std::string("Debug_blocksPuzzle_toggleSafeArea_") + (safeArea->GetShowSafeArea() ? "True" : "False"));
}

void BlockPuzzleDebugPage::FinishRound() {
    if (_finishRoundCall.IsPending()) {
        Plinth::Debug::Log("BlockPuzzleDebugPage: the round is already finishing");
        return;
    }
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogWarning("BlockPuzzleDebugPage: no game is running, no round to finish");
        return;
    }
    if (auto* menu = GetMenuSystem()) {
        menu->CloseMenu();
    }
    if (BlockPoolController* pool = game->GetBlockPoolController()) {
        pool->UpdateBlocksState();
    }
    LogAction("Debug_blocksPuzzle_gameOver");

    _finishRoundGame = Engine::Handle<GameController>(game);
    // A round that ends by itself or a scene that goes first leaves nothing to finish.
    _roundEnded = game->OnGameOver.Subscribe([this] { CancelFinishRound(); });
    _sceneLoaded = Engine::SceneManager::OnSceneLoaded().Subscribe([this](const Engine::Scene&) { CancelFinishRound(); });
    _finishRoundCall = Engine::CallLater(this, FinishRoundDelay, [this] {
        GameController* target = _finishRoundGame.Get();
        CancelFinishRound();
        if (target != nullptr) {
            target->GameOver();
        }
    });
}

void BlockPuzzleDebugPage::CancelFinishRound() {
    _finishRoundCall.Cancel();
    _roundEnded.Reset();
    _sceneLoaded.Reset();
    _finishRoundGame = {};
}

void BlockPuzzleDebugPage::AddScore() {
    LogAction("Debug_blocksPuzzle_addScore_500");
    if (GameController::Instance() == nullptr) {
        Plinth::Debug::LogWarning("BlockPuzzleDebugPage: no game is running, no score to raise");
        return;
    }
    ScoreManager::Instance().UpdateScore(500, false);
}

bool BlockPuzzleDebugPage::ReplacePool(const std::vector<Shape>& shapes) {
    BlockPoolController* pool = RunningPool();
    if (pool == nullptr) {
        Plinth::Debug::LogWarning("BlockPuzzleDebugPage: no game is running, no pool to fill");
        return false;
    }
    pool->ClearBlockPool();
    pool->FillBlockPool(shapes);
    return true;
}

void BlockPuzzleDebugPage::CreateSquareBlocks() {
    LogAction("Debug_blocksPuzzle_addBlocks_squares");
    ReplacePool({SquareBlocks.begin(), SquareBlocks.end()});
}

void BlockPuzzleDebugPage::FillWithGroup(const std::vector<Shape>& group, const std::string& logName) {
    LogAction("Debug_blocksPuzzle_addBlocks_" + logName);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(group.size()) - 1);
    std::vector<Shape> shapes;
    for (int i = 0; i < 3; ++i) {
        shapes.push_back(group[static_cast<std::size_t>(pick(_random))]);
    }
    ReplacePool(shapes);
}

} // namespace BlockPuzzle
