#pragma once
// Where an element's rectangle is: its rectangle in its own space and the map from that
// space to screen pixels. Worked out from the element's values and its parent's frame, so
// a walk down a canvas computes each element once; a single query climbs the parents.
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiMatrix.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectTransform;

struct ElementFrame {
    Rect Local;         ///< the rectangle around the pivot, canvas units
    UiMatrix ToScreen;  ///< own space to screen pixels
};

/// The screen as the parent of a root element: bottom-left origin, canvas units of `scale`.
ElementFrame ScreenFrame(float scale);
/// A root canvas's own frame: the whole screen in canvas units, pivot at the centre.
ElementFrame RootCanvasFrame(float scale);
/// `child` placed in `parent` by its anchors, offsets, pivot and its object's scale and turn.
ElementFrame ChildFrame(const RectTransform& child, const ElementFrame& parent);
/// ChildFrame for an element known not to be a root canvas (the UI's walk knows).
ElementFrame PlaceChild(const RectTransform& child, const ElementFrame& parent);
/// The frame of `element` through its parents.
ElementFrame ComputeFrame(const RectTransform& element);
/// Inside or on the edge of `rect`.
bool RectContains(Rect rect, Vector2 point);
/// True when `object` carries a canvas with no canvas above it.
bool HasRootCanvas(const GameObject& object);

} // namespace Engine::UI
