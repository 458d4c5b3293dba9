#pragma once
// The base of the UI's controls (buttons, toggles, input fields, dropdowns): whether it
// takes input, and a colour tint of its target graphic for its state. The state is
// disabled while it is not interactable (its own flag, or a canvas group above it that
// is not), pressed while a pointer that went down on it is held, else normal. The tint is
// the graphic's transition colour, so the graphic's own colour (and fades of it) stay
// apart; it changes at once, without a cross-fade. A click on an interactable control
// selects it (UiSelection). Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"
#include "platform/engine/PointerHandlers.h"

namespace Engine::UI {

class Graphic;

struct SelectableColors {
    Color Normal = Color::White();
    Color Pressed = {0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Color Disabled = {0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// The control's own flag.
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool value);
    /// The flag, and every canvas group above allows interaction.
    bool IsInteractable() const;

    /// The graphic tinted by the state; the object's own graphic unless set. May be null.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const SelectableColors& GetColors() const { return _colors; }
    void SetColors(const SelectableColors& colors);

    /// A pointer that went down on it is held.
    bool IsPressed() const { return _pressCount > 0; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Follows canvas groups turning interaction on or off.
    void Update() override;

private:
    enum class State : unsigned char { Normal, Pressed, Disabled };
    State CurrentState() const;
    void ApplyState(bool force);

    bool _interactable = true;
    bool _targetSet = false;        ///< the target was chosen by SetTargetGraphic
    Handle<Graphic> _target;
    SelectableColors _colors;
    int _pressCount = 0;
    State _shown = State::Normal;
};

} // namespace Engine::UI
