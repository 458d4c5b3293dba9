#pragma once
// Shows the splash scene until the framework's synchronous modules are initialized (no
// time limit), then goes to the tutorial, or to play once the tutorial is done.
#include "game/rules/AppStates/GameState.h"
#include "platform/engine/Event.h"

namespace Engine {
struct Scene;
}

namespace BlockPuzzle {

class SplashScreenState final : public GameState {
public:
    static constexpr const char* SceneToLoadName = "SplashScreen";

    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override {}

    /// Tutorial progress Third: Play; anything else (none included): Tutorial.
    void ChangeState();

private:
    void OnLevelFinishedLoading(const Engine::Scene& scene);

    Engine::Subscription _sceneLoaded;
    Engine::Subscription _initialized;
};

} // namespace BlockPuzzle
