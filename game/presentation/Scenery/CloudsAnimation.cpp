/*
 * Drifts a UI element from its starting x to the mirrored x, then jumps back and repeats without
 * end. Start records the starting x, so the element must be positioned before then. _x carries the
 * exact tweened value while Place writes a rounded one to the element, which keeps rounding out of
 * the motion itself.
 */
#include "game/presentation/Scenery/CloudsAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace BlockPuzzle {

void CloudsAnimation::Start() {
    Engine::UI::RectTransform* rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    if (rect == nullptr) {
        return;
    }
    _rect = Engine::Handle<Engine::UI::RectTransform>(rect);
    _startX = rect->GetAnchoredPosition().x;
    Pass();
}

void CloudsAnimation::OnDestroy() {
    if (Engine::UI::RectTransform* rect = _rect.Get()) {
        // Ends the tweens keyed to this rect, the running pass among them; the handle is empty if
        // the rect went first.
        Tween::Kill(rect);
    }
}

void CloudsAnimation::Place(float x) {
    Engine::UI::RectTransform* rect = _rect.Get();
    if (rect == nullptr) {
        return;
    }
    const float pixels = rect->GetScaleFactor();
    Engine::Vector2 at = rect->GetAnchoredPosition();
    // At a scale factor of 2, x = 10.3 is 20.6 pixels, rounds to 21 and is placed at 10.5. Without
    // a positive scale x is used as it is.
    at.x = pixels > 0.0f ? std::round(x * pixels) / pixels : x;
    if (at.x != rect->GetAnchoredPosition().x) {
        rect->SetAnchoredPosition(at);
    }
}

void CloudsAnimation::Pass() {
    Engine::UI::RectTransform* rect = _rect.Get();
    if (rect == nullptr) {
        return;
    }
    // Reset before the tween is made, since its getter reads _x for the start of the pass.
    _x = _startX;
    Place(_x);
    const Engine::Handle<CloudsAnimation> self(this);
    // A slow cloud moves a pixel every few frames: placed on whole pixels, the frames
    // between its steps are the same picture and are not drawn again.
    Tween::To<float>(
        rect, [self] { return self.Get() != nullptr ? self.Get()->_x : 0.0f; },
        [self](float x) {
            if (CloudsAnimation* cloud = self.Get()) {
                cloud->_x = x;
                cloud->Place(x);
            }
        },
        -_startX, AnimationTime)
        .SetEase(Tween::Ease::OutQuad)
        .OnComplete(Engine::CallWhileAlive(this, &CloudsAnimation::Pass));
}

} // namespace BlockPuzzle
