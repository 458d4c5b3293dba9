/*
 * Moves a sprite through an endless chain of pauses and walks. Awake measures the sprite and fixes
 * the anchors, Start hides the crab and schedules the first walk, and from then on the last tween
 * callback of a walk schedules the next one. A walk that ended without calling ScheduleNextWalk
 * would therefore break the chain for good. The callbacks reach the crab through a handle, because
 * it may be gone by the time they run.
 */
#include "game/presentation/Scenery/CrabAnimation.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "game/presentation/Scenery/SceneryRandom.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace BlockPuzzle {

using Plinth::Utilities::SpriteTransformHelper;

void CrabAnimation::Awake() {
    Engine::SpriteRenderer* renderer = GetGameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    _renderer = Engine::Handle<Engine::SpriteRenderer>(renderer);
    // The sizes have to be replaced before the anchors below are computed from them. With a left
    // edge at -3 and a sprite width of 2, walks from the left start at x = -5. Without a sprite
    // the preset sizes stay in use.
    if (renderer != nullptr && renderer->GetSprite()) {
        CrabSpriteWidth = SpriteTransformHelper::WorldWidth(*renderer);
        CrabSpriteHeight = SpriteTransformHelper::WorldHeight(*renderer);
    }
    LeftAnchorPosition = {SpriteTransformHelper::Left() - CrabSpriteWidth, YPositionForHorizontalMovement, ZPosition};
    RightAnchorPosition = {SpriteTransformHelper::Right() + CrabSpriteWidth, YPositionForHorizontalMovement, ZPosition};
    TopAnchorPosition = {0.0f, TopYPosition, ZPosition};
    BottomAnchorPosition = {0.0f, SpriteTransformHelper::Down() + CrabSpriteHeight, ZPosition};
    CenterAnchorPosition = {0.0f, YPositionForHorizontalMovement, ZPosition};
}

void CrabAnimation::Start() {
    Show(false);
    ScheduleNextWalk(DrawSceneryPause(Random, MinDelayBetweenAnimations, MaxDelayBetweenAnimations));
}

void CrabAnimation::OnDestroy() { Tween::Kill(GetTransform()); }

bool CrabAnimation::IsShown() const {
    const Engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return false;
    }
    const Engine::GameObject* picture = renderer->GetGameObject();
    return picture == GetGameObject() ? renderer->IsEnabled() : picture->IsActiveSelf();
}

void CrabAnimation::Show(bool show) {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (renderer == nullptr) {
        return;
    }
    Engine::GameObject* picture = renderer->GetGameObject();
    // Where the renderer sits on the crab's own object only the renderer is switched, since
    // deactivating that object would deactivate this component too. IsShown makes the same
    // distinction and must stay in step.
    if (picture == GetGameObject()) {
        renderer->SetEnabled(show);
    } else {
        picture->SetActive(show);
    }
}

void CrabAnimation::ScheduleNextWalk(float pause) {
    Engine::CallLater(this, pause, [this] {
        IRandomSource& random = Random != nullptr ? *Random : GetGlobalRandomSource();
        // The cast needs a draw from 0 to 4, the values of Walk. Any other value would match no
        // case in StartWalk, and nothing would schedule a further walk.
        StartWalk(static_cast<Walk>(random.Range(0, 5)));
    });
}

void CrabAnimation::StartWalk(Walk walk) {
    const float pause = DrawSceneryPause(Random, MinDelayBetweenAnimations, MaxDelayBetweenAnimations);
    switch (walk) {
    case Walk::LeftToRight: WalkHorizontally(LeftAnchorPosition, RightAnchorPosition.x, pause); break;
    case Walk::RightToLeft: WalkHorizontally(RightAnchorPosition, LeftAnchorPosition.x, pause); break;
    case Walk::LeftAndBack: WalkThereAndBack(LeftAnchorPosition, pause); break;
    case Walk::RightAndBack: WalkThereAndBack(RightAnchorPosition, pause); break;
    case Walk::ClimbAway: ClimbAway(pause); break;
    }
}

void CrabAnimation::WalkHorizontally(Engine::Vector3 from, float toX, float pause) {
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(from);
    Show(true);
    const Engine::Handle<CrabAnimation> self(this);
    Tween::MoveX(transform, toX, AnimationTime).SetEase(Tween::Ease::OutQuad).OnComplete([self, pause] {
        // It waits just outside the far side until the next walk places it anew.
        if (CrabAnimation* crab = self.Get()) {
            crab->ScheduleNextWalk(pause);
        }
    });
}

void CrabAnimation::WalkThereAndBack(Engine::Vector3 from, float pause) {
    Engine::Transform* transform = GetTransform();
    transform->SetPosition(from);
    Show(true);
    const Engine::Handle<CrabAnimation> self(this);
    // AnimationTime covers both legs: 5 seconds give 2.5 to the centre and 2.5 back to the
    // starting side.
    const float half = AnimationTime / 2.0f;
    Tween::MoveX(transform, CenterAnchorPosition.x, half).SetEase(Tween::Ease::OutQuad).OnComplete([self, from, half, pause] {
        CrabAnimation* crab = self.Get();
        if (crab == nullptr) {
            return;
        }
        Tween::MoveX(crab->GetTransform(), from.x, half).SetEase(Tween::Ease::OutQuad).OnComplete([self, pause] {
            if (CrabAnimation* back = self.Get()) {
                back->ScheduleNextWalk(pause);
            }
        });
    });
}

void CrabAnimation::ClimbAway(float pause) {
    Engine::Transform* transform = GetTransform();
    // The resting scale is read before it is changed and handed to the callback, which puts it
    // back. A resting scale of 1 starts the climb at 2 and shrinks to 0.5; without the restoring
    // step the next walk would begin at 0.5.
    const Engine::Vector3 scale = transform->GetLocalScale();
    transform->SetPosition(BottomAnchorPosition);
    transform->SetLocalScale(scale * FrontPlanScale);
    Show(true);
    const float half = AnimationTime / 2.0f;
    Tween::Scale(transform, scale * BackPlanScale, half).SetEase(Tween::Ease::OutQuad);
    const Engine::Handle<CrabAnimation> self(this);
    Tween::MoveY(transform, TopAnchorPosition.y, half).SetEase(Tween::Ease::OutQuad).OnComplete([self, scale, pause] {
        CrabAnimation* crab = self.Get();
        if (crab == nullptr) {
            return;
        }
        // Unlike the sideways walks, this one ends in view, so the crab is hidden before its scale
        // jumps back.
        crab->Show(false);
        crab->GetTransform()->SetLocalScale(scale);
        crab->ScheduleNextWalk(pause);
    });
}

} // namespace BlockPuzzle
