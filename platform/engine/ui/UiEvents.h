#pragma once
// Pointer events on UI elements. Each frame, before the world's pointer handlers, a press
// is hit-tested against every active canvas, topmost first (higher sorting order, then
// later siblings in front): the first graphic under it that is a raycast target (and not
// under a canvas group that lets presses through) takes the press, and the world never
// sees it, its drags or its release. From the graphic hit, the nearest object (itself or
// an ancestor) with a handler receives:
//   IPointerDownHandler::OnPointerDown  when it goes down (the engine's world interface);
//   IPointerUpHandler::OnPointerUp      when it is released, wherever (or when a drag of
//                                       another object takes the pointer over);
//   IUiClickHandler::OnPointerClick     when released over the same element it went down on,
//                                       unless a drag took the pointer;
//   IUiDragHandler                      once the pointer has moved DragThreshold pixels: the
//                                       nearest drag handler above the hit gets OnBeginDrag,
//                                       OnDrag each frame it moves, and OnEndDrag at release.
//                                       A press under a drag handler (a button in a scroll
//                                       view) then gets no click.
// Handlers are found when the pointer goes down. A pointer the platform cancels gets no
// release and no click; a drag in progress still gets OnEndDrag. The multitouch filter of
// Input applies as for the world. Handlers run on the main thread; an exception leaving
// one is logged.
#include "platform/engine/PointerHandlers.h"

namespace Engine::UI {

/// Pixels the pointer moves before a press becomes a drag.
inline constexpr float DragThreshold = 10.0f;

class IUiClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~IUiClickHandler() = default;
};

class IUiDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData& data) = 0;

protected:
    ~IUiDragHandler() = default;
};

/// The selected element (an input field being typed into, a focused control): set by a
/// click on an interactable Selectable, cleared by a press anywhere else (on the world
/// too). Null when none; controls that care poll it.
class UiSelection {
public:
    static GameObject* GetSelected();
    /// Null clears it. The object is held by handle: a destroyed one reads as null.
    static void SetSelected(GameObject* object);
};

/// The UI's view of the pointer, for tests and tools.
class UiPointer {
public:
    /// The topmost object whose graphic takes a press at `screenPoint`, or null.
    static GameObject* HitTest(Vector2 screenPoint);
    /// True when a UI element takes a press at `screenPoint`.
    static bool IsOverUi(Vector2 screenPoint) { return HitTest(screenPoint) != nullptr; }
};

} // namespace Engine::UI
