#pragma once
// The tutorial's place in the flow, between the splash and play. The three tutorial steps
// come later; until then the state stores no progress and passes on to Play on its first
// frame, so every launch goes through it once.
#include "game/rules/AppStates/GameState.h"

namespace BlockPuzzle {

class TutorialState final : public GameState {
public:
    static constexpr const char* SceneName = "Main";

    using GameState::GameState;

    void OnEnter() override;
    void OnExit() override;
    /// When the tutorial is complete, on to Play.
    void Update() override;

    bool IsComplete = false;
};

} // namespace BlockPuzzle
