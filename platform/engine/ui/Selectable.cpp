/*
 * Derives a control's state from its own flag, the canvas groups above it and a count of held
 * pointers, and tints the target graphic to match. Setters and pointer events end in ApplyState,
 * which acts only when the state differs from the last one shown or the caller forces it.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    if (!value) {
        // Held presses are forgotten, so switching back on does not show Pressed.
        _pressCount = 0;
    }
    ApplyState(false);
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::IsInteractableAt(GetGameObject()); }

Graphic* Selectable::GetTargetGraphic() const {
    if (!_targetSet) {
        return GetGameObject()->GetComponent<Graphic>();
    }
    return _target.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Looked up before _target changes, since the graphic given up would otherwise keep its last
    // tint.
    if (Graphic* old = GetTargetGraphic(); old != nullptr && old != graphic) {
        old->SetTransitionColor(Color::White());
    }
    _target = Handle<Graphic>(graphic);
    _targetSet = true;
    ApplyState(true);
}

void Selectable::SetColors(const SelectableColors& colors) {
    _colors = colors;
    ApplyState(true);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) {
        ++_pressCount;
        ApplyState(false);
    }
}

void Selectable::OnPointerUp(const PointerEventData&) {
    // A release can arrive without a counted press, for instance when the pointer went down while
    // the control was not interactable.
    if (_pressCount > 0) {
        --_pressCount;
    }
    ApplyState(false);
}

void Selectable::Awake() { ApplyState(true); }
void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
    _pressCount = 0;
    if (Graphic* g = GetTargetGraphic()) {
        g->SetTransitionColor(_colors.Normal);
    }
    _shown = State::Normal;
}

void Selectable::Update() { ApplyState(false); }

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    return _pressCount > 0 ? State::Pressed : State::Normal;
}

void Selectable::ApplyState(bool force) {
    const State state = CurrentState();
    // Forcing serves new colours or a new target, where the state is the same but the tint is not.
    if (!force && state == _shown) {
        return;
    }
    _shown = state;
    if (Graphic* g = GetTargetGraphic()) {
        g->SetTransitionColor(state == State::Disabled  ? _colors.Disabled
                              : state == State::Pressed ? _colors.Pressed
                                                        : _colors.Normal);
    }
}

} // namespace Engine::UI
