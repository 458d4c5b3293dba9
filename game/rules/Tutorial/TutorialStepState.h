#pragma once
// The three steps of the tutorial, states of the tutorial's own machine. Each shows its
// preset game; the first two lead the player with the hand and the highlighted gap, the
// third lets the player find the gap alone. When the step's block has landed (the tutorial
// controller's IsTutorialStepComplete), the step clears the flag and moves on: first to
// second, second to third, and the third pops itself. Leaving a step raises OnStepFinished
// with its level, which the tutorial state stores. Main thread only.
#include "Plinth/State.h"
#include "game/rules/GameInfo.h"
#include "game/rules/TutorialLevel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace BlockPuzzle {

class TutorialStepState : public Plinth::State {
public:
    void OnEnter() override;
    void OnExit() override;
    void Update() override;

    /// The step's preset game.
    BlockPuzzle::GameInfo GameInfo;
    /// The cell the hand points at (0 without a hand).
    std::int32_t TargetCellIndex = 0;
    /// The gap's cells, highlighted while the step runs; empty: none.
    std::vector<std::int32_t> HighlightedCellsIndices;
    TutorialLevel Level = TutorialLevel::Invalid;
    /// Raised with Level when the step is left.
    std::function<void(TutorialLevel)> OnStepFinished;

protected:
    /// `name` as the step's log lines call it ("First", "Second", "Third").
    TutorialStepState(Plinth::StateMachine& tutorialStateMachine, std::string name);

    /// What the step shows on entering: the hand-led step unless overridden.
    virtual void StartStep();
    /// Where the tutorial goes when the step is complete.
    virtual void MoveOn() = 0;

private:
    std::string _name;
};

class TutorialFirstStepState final : public TutorialStepState {
public:
    explicit TutorialFirstStepState(Plinth::StateMachine& tutorialStateMachine);

protected:
    void MoveOn() override;
};

class TutorialSecondStepState final : public TutorialStepState {
public:
    explicit TutorialSecondStepState(Plinth::StateMachine& tutorialStateMachine);

protected:
    void MoveOn() override;
};

class TutorialThirdStepState final : public TutorialStepState {
public:
    explicit TutorialThirdStepState(Plinth::StateMachine& tutorialStateMachine);

protected:
    /// Only the board and the block: no hand, no highlight.
    void StartStep() override;
    void MoveOn() override;
};

} // namespace BlockPuzzle
