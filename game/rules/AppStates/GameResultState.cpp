/*
 * Hands a finished game to the controller's result sequence and waits for play again. Input is
 * blocked on entry and allowed on exit, so the two must stay paired.
 */
#include "game/rules/AppStates/GameResultState.h"

#include "Plinth/Debug.h"
#include "game/rules/AppStates/PlayState.h"
#include "game/rules/GameController.h"

namespace BlockPuzzle {

void GameResultState::OnEnter() {
    Plinth::Debug::Log("Enter Game Result State");
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogError("GameResultState: no game controller; back to Play");
        GetGameStateMachine().SwitchTo<PlayState>();
        return;
    }
    // The game canvas's blocker: the end sequence plays without the player's touches.
    game->AllowUserInput(false);
    // Subscribed before the sequence starts, so a play again raised during it would still arrive.
    _playAgain = game->OnPlayAgain.Subscribe([this] { OnPlayAgainPressed(); });
    game->EnterGameResultState();
}

void GameResultState::OnPlayAgainPressed() { GetGameStateMachine().SwitchTo<PlayState>(); }

void GameResultState::OnExit() {
    Plinth::Debug::Log("Exit Game Result State");
    _playAgain.Reset();
    // Looked up afresh, since the controller may be gone by now.
    if (GameController* game = GameController::Instance()) {
        game->AllowUserInput(true);
    }
}

} // namespace BlockPuzzle
