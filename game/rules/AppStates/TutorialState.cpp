#include "game/rules/AppStates/TutorialState.h"

#include "Plinth/Debug.h"
#include "game/rules/AppStates/PlayState.h"

namespace BlockPuzzle {

void TutorialState::OnEnter() {
    Plinth::Debug::Log("Enter Tutorial state");
    // The tutorial's steps are not built yet: it saves no progress and counts as complete,
    // so the next frame goes on to Play.
    IsComplete = true;
}

void TutorialState::Update() {
    if (IsComplete) {
        GetGameStateMachine().SwitchTo<PlayState>();
    }
}

void TutorialState::OnExit() {
    Plinth::Debug::Log("Exit Tutorial state");
    IsComplete = false;
}

} // namespace BlockPuzzle
