#pragma once
// The base of the app's states: a framework state that knows its machine and the app
// services the StateManager gives every state. Main thread only.
#include "Plinth/State.h"
#include "game/rules/AppStates/GameStateMachine.h"

namespace BlockPuzzle {

class StateManager;

class GameState : public Plinth::State {
public:
    GameState(GameStateMachine& stateMachine, StateManager& manager)
        : Plinth::State(stateMachine), _manager(&manager) {}

protected:
    GameStateMachine& GetGameStateMachine() const { return static_cast<GameStateMachine&>(GetStateMachine()); }
    StateManager& GetManager() const { return *_manager; }

private:
    StateManager* _manager; ///< owns this state
};

} // namespace BlockPuzzle
