#pragma once
// The rectangle of a UI element, placed inside its parent's rectangle the usual way: the
// anchors (normalized corners in the parent, min and max) give a reference area, the
// offsets (OffsetMin/OffsetMax, in canvas units) move its corners, and the pivot
// (normalized within the element) is the point the anchored position, rotation and scale
// refer to. With both anchors at one point the size delta is the size; stretched anchors
// make the size delta the amount added to the anchored area.
//
// Units: canvas units inside a canvas (screen pixels ÷ the canvas's scale factor), y up,
// origin at the parent rectangle's bottom-left. "World" means screen pixels, bottom-left
// origin, y up (a screen-space canvas covers the screen), as the pointer reports them.
// The object's Transform gives the scale (x, y) and rotation about the pivot; its
// position is not used by the UI: move elements through this component.
//
// The parent rectangle is the nearest ancestor's RectTransform; a root element without
// one has the screen in canvas units. Sibling order is the object's order among its
// parent's children (GameObject::SetSiblingIndex): later siblings draw in front and are
// hit first. Main thread only; a component of a scene object, created by AddComponent.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/UiMatrix.h"

#include <array>

namespace Engine::UI {

class Canvas;

class RectTransform : public Component {
public:
    Vector2 GetAnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    /// Both anchors at once (a point when equal).
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 GetPivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    /// The pivot's offset from the anchors' reference point, in canvas units.
    Vector2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    Vector2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    /// The lower-left and upper-right corners' offsets from their anchors; setting one
    /// changes the size delta and the anchored position and keeps the other corner.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    /// Sets the size along one axis (0 x, 1 y) whatever the anchors, keeping the pivot.
    void SetSizeWithCurrentAnchors(int axis, float size);
    /// Fills the parent: anchors (0,0)-(1,1), zero offsets.
    void Stretch();

    /// The element's rectangle in its own space: origin at the pivot, canvas units.
    Rect GetRect() const;
    /// The pivot relative to the parent's pivot, in canvas units (z always 0), and its
    /// setter, which moves the anchored position to match.
    Vector2 GetLocalPosition() const;
    void SetLocalPosition(Vector2 position);
    /// The map from this element's own space to screen pixels.
    UiMatrix GetLocalToScreenMatrix() const;
    /// The pivot in screen pixels, and its setter.
    Vector2 GetPosition() const;
    void SetPosition(Vector2 screenPosition);
    /// Corners in screen pixels after scale and rotation: bottom-left, top-left,
    /// top-right, bottom-right (the usual order).
    std::array<Vector2, 4> GetWorldCorners() const;
    /// The axis-aligned screen rectangle around the corners, in pixels.
    Rect GetWorldRect() const;
    /// True when `screenPoint` (pixels) is inside the rotated, scaled rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    /// A screen point (pixels) in this element's own space (origin at the pivot).
    Vector2 ScreenToLocal(Vector2 screenPoint) const;

    /// The parent element's rectangle component, or null for a root.
    RectTransform* GetParentRect() const;
    /// The canvas this element draws on (nearest ancestor's, its own included), or null.
    Canvas* GetCanvas() const;
    /// Canvas units to screen pixels for this element (the canvas's scale factor; 1 without one).
    float GetScaleFactor() const;

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{};
    Vector2 _sizeDelta{100.0f, 100.0f};
};

/// The element's rectangle component, added when the object has none. Null for null.
RectTransform* GetRectTransform(GameObject* object);

} // namespace Engine::UI
