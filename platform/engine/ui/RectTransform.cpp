/*
 * Works out where a UI element lies on the screen by walking up its ancestors: ComputeFrame takes
 * the parent's frame first, recursively, and places the element inside it. A frame pairs the
 * element's rectangle in its own space, with the pivot at the origin, with the matrix from that
 * space to screen pixels. A root canvas ends the walk, since its frame comes from the screen and
 * the scale factor alone. The code here caches no frame, so a changed anchor or screen size shows
 * in the next query, at a cost that grows with the depth. The setters write only the stored layout
 * values; those that take a position, offset or size solve backwards for them.
 */
#include "platform/engine/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Internal/RectFrame.h"

#include <algorithm>

namespace Engine::UI {

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

float ScreenWidth() { return static_cast<float>(Screen::GetWidth()); }
float ScreenHeight() { return static_cast<float>(Screen::GetHeight()); }

// The element's pivot in its parent's space, and its size, for a parent rectangle.
struct Placement {
    Vector2 Position;
    Vector2 Size;
};
// With a parent from x -100 to 100, anchors 0.25 and 0.75, pivot 0.5 and size delta 10, the width
// is 0.5 * 200 + 10 = 110, and the pivot lies at -100 + 0.5 * 200 = 0 plus the anchored position.
// The pivot picks the reference point between the two anchors.
Placement Place(const RectTransform& e, Rect parent) {
    const Vector2 parentSize{parent.width, parent.height};
    const Vector2 spread = e.GetAnchorMax() - e.GetAnchorMin();
    Placement p;
    p.Size = Mul(spread, parentSize) + e.GetSizeDelta();
    const Vector2 reference = Lerp(e.GetAnchorMin(), e.GetAnchorMax(), e.GetPivot());
    p.Position = Vector2{parent.x, parent.y} + Mul(reference, parentSize) + e.GetAnchoredPosition();
    return p;
}

// Recurses with ComputeFrame until an element has no parent rectangle or is a root canvas.
ElementFrame ParentFrameOf(const RectTransform& e) {
    if (const RectTransform* parent = e.GetParentRect()) {
        return ComputeFrame(*parent);
    }
    return ScreenFrame(e.GetScaleFactor());
}
} // namespace

// ---- frames ------------------------------------------------------------------------------------

ElementFrame ScreenFrame(float scale) {
    // At scale 2, a 1920 by 1080 screen is 960 by 540 units with its origin at the bottom-left.
    return {{0.0f, 0.0f, ScreenWidth() / scale, ScreenHeight() / scale}, UiMatrix::Scaling(scale, scale)};
}

// Unlike ScreenFrame, the origin is the centre: 960 units wide runs from -480 to 480, and the
// matrix takes -480 to -480 * 2 + 960 = 0 pixels.
ElementFrame RootCanvasFrame(float scale) {
    const float w = ScreenWidth() / scale;
    const float h = ScreenHeight() / scale;
    // The canvas covers the screen whatever its own values and its object's transform.
    return {{-w * 0.5f, -h * 0.5f, w, h},
            UiMatrix{scale, 0.0f, 0.0f, scale, ScreenWidth() * 0.5f, ScreenHeight() * 0.5f}};
}

// For callers that already hold the parent's frame. A root canvas ignores that frame, even when it
// sits below another element.
ElementFrame ChildFrame(const RectTransform& child, const ElementFrame& parent) {
    if (HasRootCanvas(*child.GetGameObject())) {
        return RootCanvasFrame(child.GetScaleFactor());
    }
    return PlaceChild(child, parent);
}

ElementFrame PlaceChild(const RectTransform& child, const ElementFrame& parent) {
    const GameObject& object = *child.GetGameObject();
    const Placement p = Place(child, parent.Local);
    const Vector2 pivot = child.GetPivot();
    ElementFrame frame;
    // Puts the pivot at the origin: pivot 0.25 and width 100 give x from -25 to 75.
    frame.Local = {-pivot.x * p.Size.x, -pivot.y * p.Size.y, p.Size.x, p.Size.y};
    const Transform& t = *object.GetTransform();
    const Vector3 scale = t.GetLocalScale();
    // The order of the product matters: the element's own rotation and scale lead into the
    // parent's space, and the parent's matrix leads on to the screen.
    frame.ToScreen = parent.ToScreen * UiMatrix::TranslateRotateScale(p.Position, t.GetLocalRotation(), scale.x, scale.y);
    return frame;
}

ElementFrame ComputeFrame(const RectTransform& element) {
    // Tested before the parent is asked for, so a root canvas causes no walk up the hierarchy.
    if (HasRootCanvas(*element.GetGameObject())) {
        return RootCanvasFrame(element.GetScaleFactor());
    }
    return ChildFrame(element, ParentFrameOf(element));
}

bool HasRootCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas();
}

// ---- values ------------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vector2 anchor) { _anchorMin = anchor; }
void RectTransform::SetAnchorMax(Vector2 anchor) { _anchorMax = anchor; }
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    _anchorMin = min;
    _anchorMax = max;
}
void RectTransform::SetPivot(Vector2 pivot) { _pivot = pivot; }
void RectTransform::SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
void RectTransform::SetSizeDelta(Vector2 sizeDelta) { _sizeDelta = sizeDelta; }

// Size delta 100, pivot 0.5 and anchored position 10 give offsets of -40 here and 60 in
// GetOffsetMax.
Vector2 RectTransform::GetOffsetMin() const { return _anchoredPosition - Mul(_sizeDelta, _pivot); }
Vector2 RectTransform::GetOffsetMax() const {
    return _anchoredPosition + Mul(_sizeDelta, Vector2{1.0f - _pivot.x, 1.0f - _pivot.y});
}

// Moving the lower-left corner from -40 to -20 with pivot 0.5 and size delta 100 cuts the size
// delta to 80 and shifts the anchored position by 10, which leaves the upper-right offset as it
// was.
void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMin();
    _sizeDelta = _sizeDelta - change;
    _anchoredPosition = _anchoredPosition + Mul(change, Vector2{1.0f - _pivot.x, 1.0f - _pivot.y});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 change = offset - GetOffsetMax();
    _sizeDelta = _sizeDelta + change;
    // The pivot's own share of the change, the mirror of SetOffsetMin, keeps the lower-left corner
    // in place.
    _anchoredPosition = _anchoredPosition + Mul(change, _pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentFrameOf(*this).Local;
    if (axis == 0) {
        // Takes off what the anchors already contribute: a size of 150 under a parent 200 wide
        // with anchors 0 and 1 needs a size delta of -50. An axis other than 0 counts as y.
        _sizeDelta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
}

void RectTransform::Stretch() {
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchoredPosition = {0.0f, 0.0f};
}

// ---- geometry ----------------------------------------------------------------------------------

Rect RectTransform::GetRect() const { return ComputeFrame(*this).Local; }

UiMatrix RectTransform::GetLocalToScreenMatrix() const { return ComputeFrame(*this).ToScreen; }

Vector2 RectTransform::GetLocalPosition() const {
    if (HasRootCanvas(*GetGameObject())) {
        // The matrix yields the screen's centre in pixels, hence the division back to canvas
        // units.
        return RootCanvasFrame(GetScaleFactor()).ToScreen.Apply({}) / GetScaleFactor();
    }
    // The parent's own space has its pivot at the origin (the screen's: its bottom-left).
    return Place(*this, ParentFrameOf(*this).Local).Position;
}

void RectTransform::SetLocalPosition(Vector2 position) {
    if (HasRootCanvas(*GetGameObject())) {
        return; // a root canvas stays over the screen
    }
    // The local position moves one to one with the anchored position, so adding the difference is
    // enough and the anchors need no solving.
    _anchoredPosition = _anchoredPosition + (position - GetLocalPosition());
}

Vector2 RectTransform::GetPosition() const { return GetLocalToScreenMatrix().Apply({}); }

void RectTransform::SetPosition(Vector2 screenPosition) {
    if (HasRootCanvas(*GetGameObject())) {
        return;
    }
    UiMatrix inverse;
    if (!ParentFrameOf(*this).ToScreen.Invert(inverse)) {
        return; // a parent of zero scale: every position is the same point
    }
    // The inverse undoes the scale and rotation of the parents, which turns the pixel position
    // into the parent's space.
    SetLocalPosition(inverse.Apply(screenPosition));
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    const ElementFrame f = ComputeFrame(*this);
    const Rect r = f.Local;
    return {f.ToScreen.Apply({r.x, r.y}), f.ToScreen.Apply({r.x, r.y + r.height}),
            f.ToScreen.Apply({r.x + r.width, r.y + r.height}), f.ToScreen.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::GetWorldRect() const {
    const std::array<Vector2, 4> c = GetWorldCorners();
    return BoundsOf(c.data(), 4);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const ElementFrame f = ComputeFrame(*this);
    UiMatrix inverse;
    // The point is tested in the element's own space, so a rotated element is hit by its true
    // shape and not its bounds. An element scaled to zero has no inverse and is never hit.
    if (!f.ToScreen.Invert(inverse)) {
        return false;
    }
    return RectContains(f.Local, inverse.Apply(screenPoint));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    UiMatrix inverse;
    if (!GetLocalToScreenMatrix().Invert(inverse)) {
        return {};
    }
    return inverse.Apply(screenPoint);
}

// ---- hierarchy ---------------------------------------------------------------------------------

RectTransform* RectTransform::GetParentRect() const {
    // Objects without a RectTransform are skipped on the way up, so their scale and rotation do
    // not enter the frame.
    for (const GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        if (auto* rect = o->GetComponent<RectTransform>()) {
            return rect;
        }
    }
    return nullptr;
}

Canvas* RectTransform::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

float RectTransform::GetScaleFactor() const {
    const Canvas* canvas = GetCanvas();
    return canvas != nullptr ? canvas->GetScaleFactor() : 1.0f;
}

bool RectContains(Rect rect, Vector2 point) {
    // Inclusive on every edge, so a press on the border of a button still hits it; a
    // rectangle of negative size contains nothing.
    return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width && point.y <= rect.y + rect.height;
}

RectTransform* GetRectTransform(GameObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* rect = object->GetComponent<RectTransform>()) {
        return rect;
    }
    // The call changes an object that has no rectangle: it gains one with the default values,
    // centred and 100 by 100.
    return object->AddComponent<RectTransform>();
}

} // namespace Engine::UI
