/*
 * Keeps a switch's value and its checkmark's enabled state in step: both setters and SetGraphic
 * end in ShowCheckmark.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/ui/Graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) {
        return;
    }
    // Value and checkmark change before the event, so a handler that reads IsOn gets the new
    // value.
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowCheckmark();
}

void Toggle::SetGraphic(Graphic* graphic) {
    _graphic = Handle<Graphic>(graphic);
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* g = _graphic.Get()) {
        g->SetEnabled(_isOn);
    }
}

} // namespace Engine::UI
