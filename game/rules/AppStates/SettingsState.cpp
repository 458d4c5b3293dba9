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
    _settingsClosed = game->SubscribeToSettingsEvents([this] { OnSettingsClosed(); });
    game->EnterSettingsState();
}

void SettingsState::OnSettingsClosed() { GetGameStateMachine().SwitchTo<PlayState>(); }

void SettingsState::OnExit() {
    Plinth::Debug::Log("Exit Settings State");
    if (GameController* game = GameController::Instance()) {
        game->UnsubscribeFromSettingsEvents(_settingsClosed);
        game->AllowUserInput(true);
    }
    _settingsClosed.Reset();
}

} // namespace BlockPuzzle
