/*
 * Passes a click on to OnClick while the button is active, enabled and interactable.
 */
#include "platform/engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        OnClick.Raise();
    }
}

} // namespace Engine::UI
