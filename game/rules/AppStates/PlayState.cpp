#include "game/rules/AppStates/PlayState.h"

#include "Plinth/Debug.h"
#include "game/rules/AppStates/GameResultState.h"
#include "game/rules/AppStates/Scene.h"
#include "game/rules/AppStates/SettingsState.h"
#include "game/rules/AppStates/StateManager.h"
#include "game/rules/GameController.h"
#include "platform/engine/SceneManager.h"

namespace BlockPuzzle {

void PlayState::OnEnter() {
    Plinth::Debug::Log("Enter Play state");
    if (Engine::SceneManager::GetActiveScene().Name == SceneName) {
        // Back from the tutorial, the settings or the result screen.
        IsSceneLoaded = true;
        if (SubscribeToGame()) {
            GameController::Instance()->EnterPlayState();
        }
    } else {
        _sceneLoaded = Engine::SceneManager::OnSceneLoaded().Subscribe(
            [this](const Engine::Scene& scene) { OnLevelFinishedLoading(scene); });
        Engine::SceneManager::LoadScene(static_cast<int>(SCENE::GAME));
    }
    GetManager().StartFooterBannerRoutine();
}

void PlayState::OnLevelFinishedLoading(const Engine::Scene& scene) {
    if (scene.Name != SceneName) {
        return;
    }
    IsSceneLoaded = true;
    // Subscribed before the game starts: a restored game in which no block fits ends while
    // it is being restored, and that game over must reach this state.
    if (!SubscribeToGame()) {
        return;
    }
    GameController* game = GameController::Instance();
    game->Initialize(false);
    // A saved game comes back as it was left, at once: only a new game plays the start
    // sequence and counts as a game.
    if (!game->TryToLoadSavedGame()) {
        game->RestartGame();
    }
}

bool PlayState::SubscribeToGame() {
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogError("PlayState: the game scene has no game controller");
        return false;
    }
    _gameOver = game->OnGameOver.Subscribe([this] { OnGameOver(); });
    _settingsOpened = game->OnSettingsOpened.Subscribe([this] { OnSettingsClicked(); });
    return true;
}

void PlayState::OnSettingsClicked() { GetGameStateMachine().SwitchTo<SettingsState>(); }

void PlayState::OnGameOver() { GetGameStateMachine().SwitchTo<GameResultState>(); }

void PlayState::OnExit() {
    Plinth::Debug::Log("Leaving Play state");
    _sceneLoaded.Reset();
    _gameOver.Reset();
    _settingsOpened.Reset();
}

} // namespace BlockPuzzle
