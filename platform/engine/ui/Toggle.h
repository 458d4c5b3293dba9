#pragma once
// An on/off switch: a click while interactable flips IsOn and raises OnValueChanged with
// the new value; the checkmark graphic is enabled while on and disabled while off.
// SetIsOnWithoutNotify changes the value (and the checkmark) without the event, for views
// that show a setting. Main thread only.
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

namespace Engine::UI {

class Graphic;

class Toggle : public Selectable, public IUiClickHandler {
public:
    bool IsOn() const { return _isOn; }
    /// Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    /// The graphic shown while on; may be null.
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* graphic);

    /// Raised on the main thread with the new value.
    Event<bool> OnValueChanged;

    void OnPointerClick(const PointerEventData& data) override;

private:
    void ShowCheckmark();

    bool _isOn = false;
    Handle<Graphic> _graphic;
};

} // namespace Engine::UI
