// Presses on canvases: the UI hit-tests every press before the world, keeps the pointers it
// took and delivers downs, ups, clicks and drags to the handlers above the graphic hit.
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"
#include "platform/engine/Internal/PointerDelivery.h"
#include "platform/engine/ui/Internal/UiSystem.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiEvents.h"

#include <algorithm>

namespace Engine::UI {

namespace Detail {

namespace {

using Engine::Detail::DeliverPointer;
using Engine::Detail::FindPointerHandler;
using Engine::Detail::MakePointerData;

// The nearest interactable control at or above `from`, or null.
GameObject* FindSelectable(GameObject* from) {
    for (GameObject* o = from; o != nullptr; o = o->GetParent()) {
        for (Component* c : o->GetAllComponents()) {
            auto* s = dynamic_cast<Selectable*>(c);
            if (s != nullptr && !s->IsDestroyed() && s->IsActiveAndEnabled()) {
                return s->IsInteractable() ? o : nullptr;
            }
        }
    }
    return nullptr;
}

UiPointerCapture* Find(UiState& ui, int pointerId) {
    for (UiPointerCapture& c : ui.Captures) {
        if (c.PointerId == pointerId) {
            return &c;
        }
    }
    return nullptr;
}

PointerEventData Data(const UiPointerCapture& c) {
    return MakePointerData(Camera::GetMain(), c.PointerId, c.Position, c.PressPosition);
}

template <class Handler, class Call>
void Send(EngineState& state, const Handle<GameObject>& target, const PointerEventData& data, Call&& call) {
    if (GameObject* o = target.Get()) {
        DeliverPointer<Handler>(state.Ui.HandlerScratch, *o, data, call);
    }
}

void BeginDrag(EngineState& state, UiPointerCapture& c) {
    c.Dragging = true;
    c.EligibleForClick = false;
    c.LastDragPosition = c.Position;
    const PointerEventData data = Data(c);
    // The press lets go of what it held when the drag is another object's (a button
    // inside a scroll view goes back to normal).
    if (!(c.UpTarget == c.DragTarget)) {
        const Handle<GameObject> up = c.UpTarget;
        c.UpTarget.Reset();
        Send<IPointerUpHandler>(state, up, data, [](IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
    }
    Send<IUiDragHandler>(state, c.DragTarget, data, [](IUiDragHandler& h, const PointerEventData& d) { h.OnBeginDrag(d); });
    Send<IUiDragHandler>(state, c.DragTarget, data, [](IUiDragHandler& h, const PointerEventData& d) { h.OnDrag(d); });
}

// Starts or continues the drag of one capture; works on a copy the handlers cannot move.
void StepDrag(EngineState& state, int pointerId) {
    UiPointerCapture* c = Find(state.Ui, pointerId);
    if (c == nullptr || c->DragTarget.IsNull()) {
        return;
    }
    if (!c->Dragging) {
        if ((c->Position - c->PressPosition).Magnitude() < DragThreshold || !c->DragTarget.IsValid()) {
            return;
        }
        UiPointerCapture copy = *c;
        BeginDrag(state, copy);
        if (UiPointerCapture* again = Find(state.Ui, pointerId)) {
            again->Dragging = true;
            again->EligibleForClick = false;
            again->LastDragPosition = copy.LastDragPosition;
            again->UpTarget = copy.UpTarget;
        }
        return;
    }
    if (c->Position == c->LastDragPosition) {
        return;
    }
    c->LastDragPosition = c->Position;
    const UiPointerCapture copy = *c;
    Send<IUiDragHandler>(state, copy.DragTarget, Data(copy),
                         [](IUiDragHandler& h, const PointerEventData& d) { h.OnDrag(d); });
}

} // namespace

bool PointerDown(EngineState& state, int pointerId, Vector2 position) {
    UiState& ui = state.Ui;
    GameObject* hit = HitTest(state, position);
    GameObject* selectable = hit != nullptr ? FindSelectable(hit) : nullptr;
    // A press anywhere but on the selected control clears the selection.
    if (!ui.Selected.IsNull() && ui.Selected.Get() != selectable) {
        ui.Selected.Reset();
    }
    if (hit == nullptr) {
        return false;
    }
    UiPointerCapture c;
    c.PointerId = pointerId;
    c.Pressed = hit->GetHandle();
    c.DownTarget = Handle<GameObject>(FindPointerHandler<IPointerDownHandler>(hit));
    c.UpTarget = Handle<GameObject>(FindPointerHandler<IPointerUpHandler>(hit));
    c.ClickTarget = Handle<GameObject>(FindPointerHandler<IUiClickHandler>(hit));
    c.DragTarget = Handle<GameObject>(FindPointerHandler<IUiDragHandler>(hit));
    c.SelectTarget = Handle<GameObject>(selectable);
    c.PressPosition = position;
    c.Position = position;
    std::erase_if(ui.Captures, [&](const UiPointerCapture& p) { return p.PointerId == pointerId; });
    ui.Captures.push_back(c);
    Send<IPointerDownHandler>(state, c.DownTarget, Data(c),
                              [](IPointerDownHandler& h, const PointerEventData& d) { h.OnPointerDown(d); });
    return true;
}

void PointerMove(EngineState& state, int pointerId, Vector2 position) {
    if (UiPointerCapture* c = Find(state.Ui, pointerId)) {
        c->Position = position;
    }
}

void PointerUp(EngineState& state, int pointerId, Vector2 position) {
    UiState& ui = state.Ui;
    UiPointerCapture* held = Find(ui, pointerId);
    if (held == nullptr) {
        return;
    }
    held->Position = position;
    // A press that went far enough in this very frame is a drag, not a click.
    StepDrag(state, pointerId);
    held = Find(ui, pointerId);
    if (held == nullptr) {
        return;
    }
    const UiPointerCapture c = *held;
    std::erase_if(ui.Captures, [&](const UiPointerCapture& p) { return p.PointerId == pointerId; });

    const PointerEventData data = Data(c);
    Send<IPointerUpHandler>(state, c.UpTarget, data, [](IPointerUpHandler& h, const PointerEventData& d) { h.OnPointerUp(d); });
    if (c.EligibleForClick) {
        // Released over the same element: the one the release would press is the same.
        GameObject* over = HitTest(state, position);
        GameObject* selectable = c.SelectTarget.Get();
        if (selectable != nullptr && over != nullptr && FindSelectable(over) == selectable) {
            ui.Selected = selectable->GetHandle();
        }
        GameObject* clicked = c.ClickTarget.Get();
        if (clicked != nullptr && over != nullptr && FindPointerHandler<IUiClickHandler>(over) == clicked) {
            Send<IUiClickHandler>(state, c.ClickTarget, data,
                                  [](IUiClickHandler& h, const PointerEventData& d) { h.OnPointerClick(d); });
        }
    }
    if (c.Dragging) {
        Send<IUiDragHandler>(state, c.DragTarget, data, [](IUiDragHandler& h, const PointerEventData& d) { h.OnEndDrag(d); });
    }
}

void PointerCancel(EngineState& state, int pointerId) {
    UiState& ui = state.Ui;
    UiPointerCapture* held = Find(ui, pointerId);
    if (held == nullptr) {
        return;
    }
    const UiPointerCapture c = *held;
    std::erase_if(ui.Captures, [&](const UiPointerCapture& p) { return p.PointerId == pointerId; });
    // No release and no click; a drag still ends, so a scroll view does not stay held.
    if (c.Dragging) {
        Send<IUiDragHandler>(state, c.DragTarget, Data(c), [](IUiDragHandler& h, const PointerEventData& d) { h.OnEndDrag(d); });
    }
}

void StepDrags(EngineState& state) {
    UiState& ui = state.Ui;
    // By id, in order: a handler's effects cannot add pointers, but may end a capture.
    for (std::size_t i = 0; i < ui.Captures.size(); ++i) {
        StepDrag(state, ui.Captures[i].PointerId);
    }
}

} // namespace Detail

GameObject* UiSelection::GetSelected() {
    EngineState* state = CurrentState();
    return state != nullptr ? state->Ui.Selected.Get() : nullptr;
}

void UiSelection::SetSelected(GameObject* object) {
    if (EngineState* state = CurrentState()) {
        state->Ui.Selected = Handle<GameObject>(object);
    }
}

} // namespace Engine::UI
