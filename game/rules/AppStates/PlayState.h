#pragma once
// The game on the board. Entered from the splash or the tutorial it loads the game scene
// and, once it has loaded, initializes the game controller and restores the saved game at
// once (no start sequence, not counted as a game) or starts a new one. Entered again from
// the settings or the result screen, the controller goes on (EnterPlayState). The header's
// settings button leads to Settings, a game over to GameResult.
#include "game/rules/AppStates/GameState.h"
#include "platform/engine/Event.h"

namespace Engine {
struct Scene;
}

namespace BlockPuzzle {

class PlayState final : public GameState {
public:
    static constexpr const char* SceneName = "Main";

    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override {}

    void OnSettingsClicked();
    void OnGameOver();

    bool IsSceneLoaded = false;

private:
    void OnLevelFinishedLoading(const Engine::Scene& scene);
    /// Follows the game controller's settings button and game over; false without one.
    bool SubscribeToGame();

    Engine::Subscription _sceneLoaded;
    Engine::Subscription _settingsOpened;
    Engine::Subscription _gameOver;
};

} // namespace BlockPuzzle
