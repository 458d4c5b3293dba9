#pragma once
// A scroll view: the Content rectangle (a child of the viewport) moves inside the
// Viewport (its own element when none is set; give it a RectMask so what lies outside is
// neither drawn nor pressed) when the pointer drags anywhere over it, horizontally and/or
// vertically. The content is kept inside the viewport: its edges never come inside the
// viewport's (a content smaller than the viewport stays at its edge by its pivot). With
// inertia, content let go while moving glides on and slows down by DecelerationRate (the
// share of speed kept after one second), on unscaled time. OnValueChanged gives the
// normalized position whenever the content or the viewport moves or changes size.
// Presses on buttons inside still click unless the pointer moves far enough to drag.
// Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/UiEvents.h"

namespace Engine::UI {

class RectTransform;

class ScrollRect final : public Component, public IUiDragHandler {
public:
    RectTransform* GetContent() const { return _content.Get(); }
    void SetContent(RectTransform* content);
    /// The viewport set, or the scroll view's own element without one.
    RectTransform* GetViewport() const;
    void SetViewport(RectTransform* viewport);

    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    bool IsInertia() const { return _inertia; }
    void SetInertia(bool value);
    /// 0..1 (clamped): the share of speed kept after one second of gliding.
    float GetDecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate);

    /// Canvas units per second of the glide (zero while still or dragged without inertia).
    Vector2 GetVelocity() const { return _velocity; }
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    /// (0, 0) shows the content's bottom-left edge, (1, 1) its top-right; an axis where the
    /// content is no larger than the viewport reads 0. Setting moves the content there
    /// (clamped to 0..1) and stops a glide.
    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }

    /// Raised with the normalized position after the content moved, on the frame's late update.
    Event<Vector2> OnValueChanged;

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 Min;
        Vector2 Max;
        Vector2 Size() const { return Max - Min; }
        bool operator==(const Bounds&) const = default;
    };
    /// The viewport's rectangle and the content's, both in the viewport's own space; a
    /// content smaller than the viewport counts as the viewport's size, around its pivot.
    bool GetBounds(Bounds& view, Bounds& content) const;
    /// How far content moved by `delta` must move back to stay inside the viewport.
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(int axis, float value);

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity{};
    bool _dragging = false;
    Vector2 _pointerStartLocal{};   ///< where the drag began, in the viewport's space
    Vector2 _contentStartPosition{}; ///< the content's anchored position then
    // What the last OnValueChanged reflected, to raise it only after a change.
    bool _hasPrevious = false;
    Vector2 _previousPosition{};
    Bounds _previousView{};
    Bounds _previousContent{};
};

} // namespace Engine::UI
