#include "Plinth/Modules/CrossPromo/UiMoreGamesIconsPanel.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Tween.h"

namespace Plinth::Modules::CrossPromo {

void UiMoreGamesIconsPanel::Open(bool isIgnoreTimeScale) {
    if (_isOpen) {
        return;
    }
    _isOpen = true;
    Engine::GameObject* object = GetGameObject();
    Tween::Kill(object);
    object->SetActive(true);
    if (auto* rect = object->GetComponent<Engine::UI::RectTransform>()) {
        if (!_restY) {
            _restY = rect->GetAnchoredPosition().y; // its place in the layout, whatever a cut slide left
        }
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, *_restY - SlideDistance});
        Tween::AnchorPosY(rect, *_restY, AnimationTime).SetEase(Tween::Ease::OutQuad).SetIgnoreTimeScale(isIgnoreTimeScale);
    }
    if (auto* group = object->GetComponent<Engine::UI::CanvasGroup>()) {
        group->SetAlpha(0.0f);
        Tween::Fade(group, 1.0f, AnimationTime).SetEase(Tween::Ease::OutQuad).SetIgnoreTimeScale(isIgnoreTimeScale);
    }
}

void UiMoreGamesIconsPanel::Close(bool /*isIgnoreTimeScale*/) {
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    // A closing strip goes at once: it closes with the screen it belongs to.
    Tween::Kill(GetGameObject(), true);
    GetGameObject()->SetActive(false);
}

} // namespace Plinth::Modules::CrossPromo
