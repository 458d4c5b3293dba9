/*
 * Holds the game's input off while the settings screen is open and gives it back on the way out.
 * Entering subscribes to the close event and then opens the screen; the close event, a missing
 * game controller or a screen that fails to open each lead back to Play.
 */
#include "game/rules/AppStates/SettingsState.h"

#include "Plinth/Debug.h"
#include "game/rules/AppStates/PlayState.h"
#include "game/rules/GameController.h"

namespace BlockPuzzle {

void SettingsState::OnEnter() {
    Plinth::Debug::Log("Enter Settings State");
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogError("SettingsState: no game controller; back to Play");
        GetGameStateMachine().SwitchTo<PlayState>();
        return;
    }
    game->AllowUserInput(false);
    // Subscribed before the screen opens, so no close event can slip by between the two calls.
    _settingsClosed = game->SubscribeToSettingsEvents([this] { OnSettingsClosed(); });
    if (!game->EnterSettingsState()) {
        // Nothing would ever close a screen that is not there: the player goes back to the game.
        Plinth::Debug::LogError("SettingsState: the settings screen did not open; back to Play");
        GetGameStateMachine().SwitchTo<PlayState>();
    }
}

void SettingsState::OnSettingsClosed() { GetGameStateMachine().SwitchTo<PlayState>(); }

void SettingsState::OnExit() {
    Plinth::Debug::Log("Exit Settings State");
    if (GameController* game = GameController::Instance()) {
        // Needs the subscription kept on entering, so the handle is reset only after this call.
        game->UnsubscribeFromSettingsEvents(_settingsClosed);
        game->AllowUserInput(true);
    }
    _settingsClosed.Reset();
}

} // namespace BlockPuzzle
