#pragma once
// Keeps the app on the consent scene until the terms are accepted; accepted terms (this
// launch or an earlier one) move on to the splash at once.
#include "game/rules/AppStates/GameState.h"
#include "platform/engine/Event.h"

namespace Engine {
struct Scene;
}

namespace BlockPuzzle {

class ConsentState final : public GameState {
public:
    static constexpr const char* SceneToLoadName = "Consent";

    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override {}

    /// The consent screen's accept: on to the splash.
    void OnTermsAccepted();

private:
    void OnLevelFinishedLoading(const Engine::Scene& scene);

    Engine::Subscription _sceneLoaded;
    Engine::Subscription _accepted;
};

} // namespace BlockPuzzle
