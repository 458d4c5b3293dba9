#pragma once
// The app's state machine: the framework's stack machine as it is. The app switches from
// state to state, so it always holds exactly one.
#include "Plinth/StateMachine.h"

namespace BlockPuzzle {

class GameStateMachine final : public Plinth::StateMachine {};

} // namespace BlockPuzzle
