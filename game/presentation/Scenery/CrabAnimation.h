#pragma once
// A crab that now and then walks across the bottom of the screen or climbs away from the
// viewer. It is hidden between walks; each walk, drawn from five, also draws the pause
// before the next. The anchors are just outside the screen's sides, at its centre and one
// crab height above the usable bottom edge, taken when the crab is created. Game time;
// everything pending ends with the object. Scene component; main thread only.
//
// The picture is the first sprite renderer on the crab or under it. On a child it is
// hidden by deactivating that child, so its renderer's enabled flag stays free for the
// skin toggle that shows the crab under one skin only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace Engine {
class SpriteRenderer;
}

namespace BlockPuzzle {

class IRandomSource;

class CrabAnimation : public Engine::Component {
public:
    static constexpr float YPositionForHorizontalMovement = -5.0f;
    static constexpr float TopYPosition = -4.0f;
    static constexpr float ZPosition = -0.5f;
    static constexpr float FrontPlanScale = 2.0f;
    static constexpr float BackPlanScale = 0.5f;

    enum class Walk : int { LeftToRight = 0, RightToLeft = 1, LeftAndBack = 2, RightAndBack = 3, ClimbAway = 4 };

    // ---- scene values ----
    float AnimationTime = 5.0f;
    float MinDelayBetweenAnimations = 60.0f;
    float MaxDelayBetweenAnimations = 300.0f;
    /// World size; replaced by the sprite's when the crab has one.
    float CrabSpriteWidth = 2.0f;
    float CrabSpriteHeight = 1.0f;
    /// The walks' and pauses' draws; null: the process-wide source.
    IRandomSource* Random = nullptr;

    Engine::Vector3 LeftAnchorPosition;
    Engine::Vector3 RightAnchorPosition;
    Engine::Vector3 TopAnchorPosition;
    Engine::Vector3 BottomAnchorPosition;
    Engine::Vector3 CenterAnchorPosition;

    /// Starts walk `walk` now; the next one follows after the pause drawn here.
    void StartWalk(Walk walk);
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show(bool show);
    void ScheduleNextWalk(float pause);
    void WalkHorizontally(Engine::Vector3 from, float toX, float pause);
    void WalkThereAndBack(Engine::Vector3 from, float pause);
    void ClimbAway(float pause);

    Engine::Handle<Engine::SpriteRenderer> _renderer;
};

} // namespace BlockPuzzle
