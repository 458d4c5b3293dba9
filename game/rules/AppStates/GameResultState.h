#pragma once
// From a game over to the result screen, input blocked on the game canvas while the end
// sequence plays; the result screen's play again returns to Play, which starts a new game.
#include "game/rules/AppStates/GameState.h"
#include "platform/engine/Event.h"

namespace BlockPuzzle {

class GameResultState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override {}

    void OnPlayAgainPressed();

private:
    Engine::Subscription _playAgain;
};

} // namespace BlockPuzzle
