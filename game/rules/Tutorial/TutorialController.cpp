/*
 * Sets up a tutorial step and moves a hand pointer from the middle block to the target cell, over
 * and over. StartTutorialStep loads the board, takes both positions from it, then makes the hand
 * and starts its loop. Pausing hides the hand and kills the movement; resuming waits for a delay
 * and starts the path from its beginning. The hand is kept as a handle that is looked up anew at
 * each use, since the object may be gone. A pending comeback is killed whenever the hand is
 * paused, restarted or destroyed.
 */
#include "game/rules/Tutorial/TutorialController.h"

#include "Plinth/Debug.h"
#include "game/rules/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace BlockPuzzle {

void TutorialController::StartTutorialStep(const GameInfo& gameInfo, std::int32_t targetCellIndex,
                                           const std::vector<std::int32_t>& highlightedSquaresIndices) {
    IsTutorialStepComplete = false;
    GameController* game = GameController::Instance();
    if (game == nullptr) {
        Plinth::Debug::LogError("TutorialController.StartTutorialStep: the scene has no game controller");
        return;
    }
    game->SetGameState(gameInfo);
    game->SetupTutorialScene(targetCellIndex);
    // Both positions are read after the new state and scene are set, so that they belong to this
    // step and not to the one before.
    FromPosition = game->GetMiddleBlockPosition();
    ToPosition = game->GetCellPositionByIndex(targetCellIndex);
    HighlightBoardSquares(highlightedSquaresIndices, true);
    // A step without a template still has its board and highlights, only no hand.
    if (HandPointerTemplate) {
        CreateTutorialHandPointer();
        StartHandPointerAnimation();
    }
}

void TutorialController::HighlightBoardSquares(const std::vector<std::int32_t>& squaresIndices, bool highlight) {
    if (GameController* game = GameController::Instance()) {
        game->HighlightBoardCells(std::vector<int>(squaresIndices.begin(), squaresIndices.end()), highlight);
    }
}

void TutorialController::CreateTutorialHandPointer() {
    // One hand at a time: a step started over replaces the hand rather than adding one.
    DestroyTutorialHandPointer();
    if (!HandPointerTemplate) {
        return;
    }
    Engine::GameObject* hand = HandPointerTemplate();
    if (hand == nullptr) {
        Plinth::Debug::LogWarning("TutorialController: the hand pointer template made nothing; the step runs without a hand");
        return;
    }
    // Hidden until StartHandPointerAnimation has placed it, so it does not show at the position
    // the template gave it.
    hand->SetActive(false);
    HandPointer = hand->GetHandle();
}

void TutorialController::StartHandPointerAnimation() {
    Engine::GameObject* hand = HandPointer.Get();
    if (hand == nullptr) {
        return;
    }
    // A comeback still waiting would otherwise start the movement over in the middle of its path.
    _resumeCall.Kill();
    hand->SetActive(true);
    Engine::Transform* transform = hand->GetTransform();
    // The old movement has to end before the hand is put back to the start, or two would pull at
    // the same transform.
    Tween::Kill(transform);
    transform->SetPosition({FromPosition.x, FromPosition.y, HandPointerZPosition});
    // The callback gets copies of the target and the handle instead of `this`, so it depends
    // neither on the controller's lifetime nor on a later step's ToPosition.
    const Engine::Vector3 to = ToPosition;
    const Engine::Handle<Engine::GameObject> handle = HandPointer;
    // Only x and y move, so the hand keeps HandPointerZPosition on its way. The loop count of -1
    // repeats the path without end, until the movement is killed.
    Tween::MoveXY(transform, {to.x, to.y}, HandPointerMoveTime)
        .SetEase(Tween::Ease::OutQuad)
        .SetLoops(-1, Tween::LoopType::Restart)
        .OnComplete([handle, to] {
            Engine::GameObject* object = handle.Get();
            if (object == nullptr) {
                return;
            }
            Engine::Transform* t = object->GetTransform();
            const Engine::Vector3 at = t->GetPosition();
            // Another movement that still runs keeps its x and y.
            if (Tween::IsTweening(t)) {
                t->SetPosition({at.x, at.y, to.z});
            } else {
                t->SetPosition(to);
            }
        });
}

void TutorialController::PauseHandPointerAnimation() {
    // Comes before the check for a hand, so a waiting comeback is dropped in every case and cannot
    // show the hand again after the pause.
    _resumeCall.Kill();
    Engine::GameObject* hand = HandPointer.Get();
    if (hand == nullptr) {
        return;
    }
    Tween::Kill(hand->GetTransform());
    hand->SetActive(false);
}

void TutorialController::ResumeHandPointerAnimation() {
    // A hand already on its way needs no comeback; a paused one passes this check because pausing
    // killed its movement.
    if (HandPointer.Get() == nullptr || IsHandPointerMoving()) {
        return;
    }
    // A second return before the first comeback ran waits from this one.
    _resumeCall.Kill();
    // The lambda holds `this` as a raw pointer, so the call must not outlive the controller;
    // OnDestruction kills it by way of DestroyTutorialHandPointer.
    _resumeCall = Tween::DelayedCall(DelayBeforeResumingHandPointerAnimation, [this] { StartHandPointerAnimation(); })
                      .SetTarget(Tween::TargetKey(static_cast<const Engine::Object*>(this)));
}

void TutorialController::DestroyTutorialHandPointer() {
    _resumeCall.Kill();
    Engine::GameObject* hand = HandPointer.Get();
    // Cleared before the object is destroyed, so no later call finds the old hand; calling this
    // again with no hand does nothing more.
    HandPointer = {};
    if (hand == nullptr) {
        return;
    }
    // The movement works on the hand's transform, so it is stopped before the hand goes.
    Tween::Kill(hand->GetTransform());
    Engine::Destroy(hand);
}

// False for a missing hand as well as for a paused one.
bool TutorialController::IsHandPointerMoving() const {
    const Engine::GameObject* hand = HandPointer.Get();
    return hand != nullptr && Tween::IsTweening(hand->GetTransform());
}

void TutorialController::OnDestruction() { DestroyTutorialHandPointer(); }

} // namespace BlockPuzzle
