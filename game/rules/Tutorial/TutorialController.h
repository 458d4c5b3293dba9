#pragma once
// The tutorial's part of the game scene: it sets up each hand-led step on the board (the
// preset game, the highlighted gap, the block's selection handlers) and owns the hand
// pointer that shows the player where to drop the block. The hand moves from the pool's
// middle block to the target cell over 2 s and starts over, without end; it hides while
// the block is held and comes back 0.4 s after the block flew back to the pool. A pending
// comeback is cancelled when the block is picked up again, so a quick second touch never
// finds the hand moving under the finger.
//
// Timing: the movement and the comeback are tweens on game time. The hand object comes from
// HandPointerTemplate; without one the steps run without a hand. A scene singleton; the
// tutorial state and the game controller call it. Main thread only.
#include "Plinth/SingletonComponent.h"
#include "game/rules/GameInfo.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace BlockPuzzle {

class TutorialController final : public Plinth::SingletonComponent<TutorialController> {
public:
    static constexpr float DelayAfterTutorialStepCompletion = 1.0f;
    static constexpr float DelayBeforeResumingHandPointerAnimation = 0.4f;
    static constexpr float HandPointerZPosition = -50.0f;
    static constexpr float HandPointerMoveTime = 2.0f;

    /// Makes a new, inactive hand object at the scene root and returns it (null when it
    /// cannot); set by the scene. The controller destroys what it made.
    std::function<Engine::GameObject*()> HandPointerTemplate;

    /// The live hand, or null.
    Engine::Handle<Engine::GameObject> HandPointer;
    /// World positions the hand moves between: the pool's middle block and the target cell.
    Engine::Vector3 FromPosition;
    Engine::Vector3 ToPosition;
    /// Set by the tutorial state for as long as it runs.
    bool IsTutorialInProgress = false;
    /// Set by the game controller 1 s after the step's block landed; the step state clears it.
    bool IsTutorialStepComplete = false;

    /// Shows `gameInfo` on the board, wires the pool block to the hand, highlights the
    /// listed cells and, with a template, starts the hand towards `targetCellIndex`.
    void StartTutorialStep(const GameInfo& gameInfo, std::int32_t targetCellIndex,
                           const std::vector<std::int32_t>& highlightedSquaresIndices);
    void HighlightBoardSquares(const std::vector<std::int32_t>& squaresIndices, bool highlight);

    /// A new hand from the template (a previous one is destroyed first); nothing without one.
    void CreateTutorialHandPointer();
    /// Shows the hand at the start and moves it to the target, looping without end.
    void StartHandPointerAnimation();
    /// The block was picked up: the hand stops and hides, and a pending comeback is dropped.
    void PauseHandPointerAnimation();
    /// The block flew back: unless the hand is moving, it starts again 0.4 s later.
    void ResumeHandPointerAnimation();
    void DestroyTutorialHandPointer();

    /// Whether the hand's movement runs (tests).
    bool IsHandPointerMoving() const;
    /// Whether the 0.4 s comeback is waiting (tests).
    bool IsHandPointerResumePending() const { return _resumeCall.IsActive(); }

protected:
    void OnDestruction() override;

private:
    Tween::Tweener _resumeCall;
};

} // namespace BlockPuzzle
