#pragma once
// A ball that now and then bounces across a stretch of the scene: after a random pause it
// runs through its bounce points, one straight move per bounce, then jumps back to where
// it started and waits again. Game time; the running move ends with the object. Scene
// component; main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tweener.h"

#include <vector>

namespace BlockPuzzle {

class IRandomSource;

class BallAnimation : public Engine::Component {
public:
    // ---- scene values, read when the ball is created (bounce points) or starts ----
    float AnimationTime = 5.0f; ///< seconds of one whole run
    float MinDelayBetweenAnimations = 60.0f;
    float MaxDelayBetweenAnimations = 300.0f;
    int NumberOfBounces = 5;
    float BounceHeight = 4.0f; ///< world units
    float BounceWidth = 3.0f;  ///< world units
    /// The pauses' draws; null: the process-wide source.
    IRandomSource* Random = nullptr;

    /// The bounce points (x, y), computed once when the ball is created.
    const std::vector<Engine::Vector2>& GetPositions() const { return Positions; }
    Engine::Vector3 GetInitialPosition() const { return InitialPosition; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void MoveTo(int index, float delay);

    std::vector<Engine::Vector2> Positions;
    Engine::Vector3 InitialPosition;
    Tween::Tweener _tween;
};

} // namespace BlockPuzzle
