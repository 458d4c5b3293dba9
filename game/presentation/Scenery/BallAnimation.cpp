/*
 * Runs the ball as a chain of tweens: each move's completion starts the next, and the last one
 * resets the ball and begins a new run after a fresh random pause. Awake must find the object
 * already at its starting place, because the whole path is computed from there.
 */
#include "game/presentation/Scenery/BallAnimation.h"

#include "game/presentation/Scenery/SceneryRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace BlockPuzzle {

void BallAnimation::Awake() {
    InitialPosition = GetTransform()->GetPosition();
    Positions.clear();
    Engine::Vector2 point{InitialPosition.x, InitialPosition.y};
    for (int i = 0; i < NumberOfBounces; ++i) {
        point.x += BounceWidth;
        // Even steps go down, odd ones up. From (0, 4) with the default sizes the points are (3,
        // 0), (6, 4), (9, 0), (12, 4) and (15, 0).
        point.y += i % 2 == 0 ? -BounceHeight : BounceHeight;
        Positions.push_back(point);
    }
}

void BallAnimation::Start() {
    MoveTo(0, DrawSceneryPause(Random, MinDelayBetweenAnimations, MaxDelayBetweenAnimations));
}

void BallAnimation::OnDestroy() { _tween.Kill(); }

void BallAnimation::MoveTo(int index, float delay) {
    // With no bounces the list is empty, so the ball simply stays where it is.
    if (index < 0 || index >= static_cast<int>(Positions.size())) {
        return;
    }
    const float stepTime = NumberOfBounces > 0 ? AnimationTime / static_cast<float>(NumberOfBounces) : AnimationTime;
    const Engine::Handle<BallAnimation> self(this);
    // Each step replaces the stored tween, so OnDestroy kills the one in progress.
    _tween = Tween::MoveXY(GetTransform(), Positions[static_cast<std::size_t>(index)], stepTime);
    _tween.SetEase(Tween::Ease::Linear).SetDelay(delay).OnComplete([self, index] {
        BallAnimation* ball = self.Get();
        if (ball == nullptr) {
            return;
        }
        const int next = index + 1;
        if (next < static_cast<int>(ball->Positions.size())) {
            ball->MoveTo(next, 0.0f);
            return;
        }
        ball->GetTransform()->SetPosition(ball->InitialPosition);
        ball->MoveTo(0, DrawSceneryPause(ball->Random, ball->MinDelayBetweenAnimations, ball->MaxDelayBetweenAnimations));
    });
}

} // namespace BlockPuzzle
