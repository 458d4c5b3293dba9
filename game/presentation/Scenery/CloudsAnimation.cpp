#include "game/presentation/Scenery/CloudsAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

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
        Tween::Kill(rect);
    }
}

void CloudsAnimation::Pass() {
    Engine::UI::RectTransform* rect = _rect.Get();
    if (rect == nullptr) {
        return;
    }
    Engine::Vector2 at = rect->GetAnchoredPosition();
    at.x = _startX;
    rect->SetAnchoredPosition(at);
    const Engine::Handle<CloudsAnimation> self(this);
    Tween::AnchorPosX(rect, -_startX, AnimationTime).SetEase(Tween::Ease::OutQuad).OnComplete([self] {
        if (CloudsAnimation* cloud = self.Get()) {
            cloud->Pass();
        }
    });
}

} // namespace BlockPuzzle
