#pragma once
// The tutorial before the first game, on the game scene: three steps with preset boards,
// run by a machine of their own. The stored progress ("tutorial_level") says where it
// starts: no progress at the first step, First at the second, Second at the third. Each
// finished step is stored, so an interrupted tutorial resumes at the next unfinished one;
// the third one ends the tutorial and the next frame goes on to Play. While it runs the
// game controller sends landed blocks to the tutorial, and the header's restart and
// settings buttons do nothing. Main thread only.
#include "Plinth/StateMachine.h"
#include "game/rules/AppStates/GameState.h"
#include "game/rules/TutorialLevel.h"
#include "platform/engine/Event.h"

#include <memory>

namespace Engine {
struct Scene;
}

namespace BlockPuzzle {

class TutorialFirstStepState;
class TutorialSecondStepState;
class TutorialThirdStepState;

class TutorialState final : public GameState {
public:
    static constexpr const char* SceneName = "Main";
    static constexpr const char* TutorialProgressKey = "tutorial_level";

    /// Builds the three steps and registers them with the tutorial's machine.
    TutorialState(GameStateMachine& stateMachine, StateManager& manager);
    ~TutorialState() override;

    void OnEnter() override;
    void OnExit() override;
    /// When the tutorial is complete, on to Play; then the step's own update.
    void Update() override;

    /// The stored progress; NoProgress without a record.
    TutorialLevel LoadTutorialProgress() const;
    /// Initializes the game for the tutorial and enters the step after `lastCompleteLevel`;
    /// a finished (or unknown) level ends the tutorial at once.
    void StartTutorial(TutorialLevel lastCompleteLevel);
    void SaveTutorialProgress(TutorialLevel lastCompleteLevel);
    /// Stores `lastCompleteLevel` and marks the tutorial complete.
    void EndTutorial(TutorialLevel lastCompleteLevel);

    bool IsSceneLoaded = false;
    bool IsComplete = false;
    bool AllowToFinish = false;
    TutorialLevel LastCompleteLevel = TutorialLevel::NoProgress;
    Plinth::StateMachine TutorialStateMachine;

private:
    void OnLevelFinishedLoading(const Engine::Scene& scene);

    std::unique_ptr<TutorialFirstStepState> _firstStep;
    std::unique_ptr<TutorialSecondStepState> _secondStep;
    std::unique_ptr<TutorialThirdStepState> _thirdStep;
    Engine::Subscription _sceneLoaded;
};

} // namespace BlockPuzzle
