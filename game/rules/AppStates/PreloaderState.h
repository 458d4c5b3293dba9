#pragma once
// The first state: frame rate, single touch, portrait orientation and the start language;
// on its first frame analytics collection is switched off and the flow moves to Consent.
#include "game/rules/AppStates/GameState.h"

namespace BlockPuzzle {

class PreloaderState final : public GameState {
public:
    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    void Update() override;

    /// Set on entering; the first update after it moves on.
    bool AllowStateTransition = false;
};

} // namespace BlockPuzzle
