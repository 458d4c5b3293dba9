#pragma once
// The settings screen over the running game; closing it returns to Play, which leaves the
// game as it was.
#include "game/rules/AppStates/GameState.h"
#include "platform/engine/Event.h"

namespace BlockPuzzle {

class SettingsState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override {}

    void OnSettingsClosed();

private:
    Engine::Subscription _settingsClosed;
};

} // namespace BlockPuzzle
