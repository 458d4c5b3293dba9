/*
 * Runs the tutorial as a state machine nested in the app's own. Entering reads the stored
 * progress, makes sure the game scene is loaded and pushes the step that follows the last finished
 * one. The steps report back through OnStepFinished, which stores the progress, and the third one
 * also sets IsComplete. Update polls that flag and performs the switch to Play, so the callbacks
 * never change the app's state themselves.
 */
#include "game/rules/AppStates/TutorialState.h"

#include "Plinth/Debug.h"
#include "game/rules/AppStates/PlayState.h"
#include "game/rules/AppStates/Scene.h"
#include "game/rules/GameController.h"
#include "game/rules/SaveManager.h"
#include "game/rules/Tutorial/TutorialController.h"
#include "game/rules/Tutorial/TutorialStepState.h"
#include "platform/engine/SceneManager.h"

namespace BlockPuzzle {

// The steps take a reference to TutorialStateMachine, so it must stay declared before them in the
// class: members are built in declaration order and destroyed in reverse.
TutorialState::TutorialState(GameStateMachine& stateMachine, StateManager& manager)
    : GameState(stateMachine, manager),
      _firstStep(std::make_unique<TutorialFirstStepState>(TutorialStateMachine)),
      _secondStep(std::make_unique<TutorialSecondStepState>(TutorialStateMachine)),
      _thirdStep(std::make_unique<TutorialThirdStepState>(TutorialStateMachine)) {
    _firstStep->OnStepFinished = [this](TutorialLevel level) { SaveTutorialProgress(level); };
    _secondStep->OnStepFinished = [this](TutorialLevel level) { SaveTutorialProgress(level); };
    // The last step ends the tutorial as well as storing its level, unlike the two before it.
    _thirdStep->OnStepFinished = [this](TutorialLevel level) { EndTutorial(level); };
    TutorialStateMachine.RegisterState(*_firstStep);
    TutorialStateMachine.RegisterState(*_secondStep);
    TutorialStateMachine.RegisterState(*_thirdStep);
}

TutorialState::~TutorialState() = default;

void TutorialState::OnEnter() {
    Plinth::Debug::Log("Enter Tutorial state");
    LastCompleteLevel = LoadTutorialProgress();
    Plinth::Debug::Log("I WAS HERE");
    // The flag survives OnExit, so a second entry starts the steps directly instead of loading the
    // scene again.
    if (IsSceneLoaded) {
        StartTutorial(LastCompleteLevel);
        return;
    }
    // Subscribed ahead of the load request, so the event is caught however soon it is raised.
    _sceneLoaded = Engine::SceneManager::OnSceneLoaded().Subscribe(
        [this](const Engine::Scene& scene) { OnLevelFinishedLoading(scene); });
    Engine::SceneManager::LoadScene(static_cast<int>(SCENE::GAME));
}

// Takes the level read in OnEnter; the steps can start only now because the controllers they need
// are looked up once the game scene is there.
void TutorialState::OnLevelFinishedLoading(const Engine::Scene& scene) {
    if (scene.Name != SceneName) {
        return;
    }
    IsSceneLoaded = true;
    StartTutorial(LastCompleteLevel);
}

TutorialLevel TutorialState::LoadTutorialProgress() const {
    const std::optional<TutorialInfo> info = SaveManager::Instance().LoadTutorialProgress();
    return info ? info->LastCompleteLevel : TutorialLevel::NoProgress;
}

void TutorialState::StartTutorial(TutorialLevel lastCompleteLevel) {
    GameController* game = GameController::Instance();
    TutorialController* tutorial = TutorialController::Instance();
    if (game == nullptr || tutorial == nullptr) {
        // Without them no step could ever finish: the game goes on without the tutorial,
        // and the stored progress stays as it is for the next launch.
        Plinth::Debug::LogError("TutorialState: the game scene has no game or tutorial controller; the tutorial is skipped");
        IsComplete = true;
        return;
    }
    // The game is set up in tutorial mode before a step is pushed, so the step enters on a game
    // that is ready.
    game->Initialize(true);
    tutorial->IsTutorialInProgress = true;
    switch (lastCompleteLevel) {
    case TutorialLevel::NoProgress:
        TutorialStateMachine.PushState<TutorialFirstStepState>();
        break;
    case TutorialLevel::First:
        TutorialStateMachine.PushState<TutorialSecondStepState>();
        break;
    case TutorialLevel::Second:
        TutorialStateMachine.PushState<TutorialThirdStepState>();
        break;
    // Reached with Third, for example: the level is stored again unchanged and the next Update
    // goes on to Play.
    default:
        EndTutorial(lastCompleteLevel);
        break;
    }
}

void TutorialState::Update() {
    if (IsComplete) {
        GetGameStateMachine().SwitchTo<PlayState>();
    }
    TutorialStateMachine.Update();
}

void TutorialState::SaveTutorialProgress(TutorialLevel lastCompleteLevel) {
    LastCompleteLevel = lastCompleteLevel;
    SaveManager::Instance().SaveTutorialProgress(TutorialInfo{lastCompleteLevel});
}

void TutorialState::EndTutorial(TutorialLevel lastCompleteLevel) {
    SaveTutorialProgress(lastCompleteLevel);
    IsComplete = true;
}

// Runs after a skipped tutorial too, so either controller may be missing. Clearing IsComplete
// matters for a later entry, whose first Update would otherwise leave for Play at once.
void TutorialState::OnExit() {
    Plinth::Debug::Log("Exit Tutorial state");
    if (TutorialController* tutorial = TutorialController::Instance()) {
        tutorial->IsTutorialInProgress = false;
    }
    if (GameController* game = GameController::Instance()) {
        game->FinishTutorial();
    }
    _sceneLoaded.Reset();
    IsComplete = false;
}

} // namespace BlockPuzzle
