#pragma once
// A button: raises OnClick when a press and release land on it while it is interactable
// (a press that becomes a drag of a scroll view above it is no click). Main thread only.
#include "platform/engine/Event.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

namespace Engine::UI {

class Button : public Selectable, public IUiClickHandler {
public:
    /// Raised on the main thread, once per click.
    Event<> OnClick;

    void OnPointerClick(const PointerEventData& data) override;
};

} // namespace Engine::UI
