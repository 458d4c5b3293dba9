/*
 * Drives the tutorial as states: entering a step shows it, Update polls the completion flag on
 * TutorialController, and leaving reports the step's level. The base class holds this flow and
 * calls the virtual StartStep and MoveOn, while the derived constructors fill in the data those
 * calls use. The flag is shared by the steps, so the step that sees it must clear it.
 */
#include "game/rules/Tutorial/TutorialStepState.h"

#include "Plinth/Debug.h"
#include "Plinth/StateMachine.h"
#include "game/rules/GameController.h"
#include "game/rules/Tutorial/TutorialBoards.h"
#include "game/rules/Tutorial/TutorialController.h"

#include <utility>

namespace BlockPuzzle {

TutorialStepState::TutorialStepState(Plinth::StateMachine& tutorialStateMachine, std::string name)
    : Plinth::State(tutorialStateMachine), _name(std::move(name)) {}

void TutorialStepState::OnEnter() {
    Plinth::Debug::Log("Enter Tutorial " + _name + " Step state");
    StartStep();
}

void TutorialStepState::StartStep() {
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial == nullptr) {
        Plinth::Debug::LogError("TutorialStepState: the scene has no tutorial controller");
        return;
    }
    tutorial->StartTutorialStep(GameInfo, TargetCellIndex, HighlightedCellsIndices);
}

void TutorialStepState::Update() {
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial == nullptr || !tutorial->IsTutorialStepComplete) {
        return;
    }
    // Cleared before the switch: left set, the next step's Update would take it as its own
    // completion and finish at once.
    tutorial->IsTutorialStepComplete = false;
    MoveOn();
}

void TutorialStepState::OnExit() {
    Plinth::Debug::Log("Exit Tutorial " + _name + " Step state");
    // Raised on whatever exit occurs, as nothing here checks that the step was completed.
    if (OnStepFinished) {
        OnStepFinished(Level);
    }
}

TutorialFirstStepState::TutorialFirstStepState(Plinth::StateMachine& tutorialStateMachine)
    : TutorialStepState(tutorialStateMachine, "First") {
    GameInfo = TutorialBoards::MakeFirstStepGameInfo();
    TargetCellIndex = 35;
    HighlightedCellsIndices = {34, 35, 36};
    Level = TutorialLevel::First;
}

void TutorialFirstStepState::MoveOn() { GetStateMachine().SwitchTo<TutorialSecondStepState>(); }

TutorialSecondStepState::TutorialSecondStepState(Plinth::StateMachine& tutorialStateMachine)
    : TutorialStepState(tutorialStateMachine, "Second") {
    GameInfo = TutorialBoards::MakeSecondStepGameInfo();
    // The middle of three cells 8 apart; the first step's cells are 1 apart.
    TargetCellIndex = 26;
    HighlightedCellsIndices = {18, 26, 34};
    Level = TutorialLevel::Second;
}

void TutorialSecondStepState::MoveOn() { GetStateMachine().SwitchTo<TutorialThirdStepState>(); }

TutorialThirdStepState::TutorialThirdStepState(Plinth::StateMachine& tutorialStateMachine)
    : TutorialStepState(tutorialStateMachine, "Third") {
    GameInfo = TutorialBoards::MakeThirdStepGameInfo();
    Level = TutorialLevel::Third;
}

// Goes straight to the game controller, yet the inherited Update still needs the tutorial
// controller's flag to move on.
void TutorialThirdStepState::StartStep() {
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogError("TutorialThirdStepState: the scene has no game controller");
        return;
    }
    game->SetGameState(GameInfo);
}

void TutorialThirdStepState::MoveOn() { GetStateMachine().PopState(); }

} // namespace BlockPuzzle
