/*
 * Moves a content rectangle under a viewport by drag, glide or normalized position and keeps its
 * edges from coming inside the viewport's. GetBounds measures both in viewport space, and
 * CalculateOffset turns that into the correction that brings a proposed move back in. A drag must
 * begin before its moves count; while it lasts LateUpdate measures the speed, and once it ends the
 * same velocity drives the glide. LateUpdate also compares position and bounds with those last
 * recorded to decide whether to raise OnValueChanged.
 */
#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Below this a move or an overlap is rounding, not scrolling.
constexpr float Tolerance = 0.001f;
// A glide slower than this (canvas units per second) has stopped.
constexpr float StopSpeed = 1.0f;
} // namespace

void ScrollRect::SetContent(RectTransform* content) {
    _content = Handle<RectTransform>(content);
    // A glide measured on the old content must not carry the new one along.
    _velocity = {};
}

RectTransform* ScrollRect::GetViewport() const {
    if (RectTransform* viewport = _viewport.Get()) {
        return viewport;
    }
    return GetRectTransform(GetGameObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = Handle<RectTransform>(viewport); }

void ScrollRect::SetInertia(bool value) {
    _inertia = value;
    if (!value) {
        _velocity = {};
    }
}

void ScrollRect::SetDecelerationRate(float rate) { _decelerationRate = std::clamp(rate, 0.0f, 1.0f); }

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
    RectTransform* viewport = GetViewport();
    RectTransform* rect = _content.Get();
    if (viewport == nullptr || rect == nullptr) {
        return false;
    }
    const Rect own = viewport->GetRect();
    view = {{own.x, own.y}, {own.x + own.width, own.y + own.height}};

    // Going through the world corners takes in the content's own scale and rotation; the result is
    // the box around all four corners in viewport space.
    const auto corners = rect->GetWorldCorners();
    Vector2 min = viewport->ScreenToLocal(corners[0]);
    Vector2 max = min;
    for (const Vector2 corner : corners) {
        const Vector2 local = viewport->ScreenToLocal(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    // A content smaller than the viewport counts as the viewport's size, grown away from
    // its pivot, so it rests against the edge its pivot is on.
    const Vector2 pivot = rect->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = At(max, axis) - At(min, axis);
        const float viewSize = At(view.Max, axis) - At(view.Min, axis);
        const float excess = viewSize - size;
        if (excess > 0.0f) {
            // With a view of 0..100 and content at 0..40 with pivot 0, excess is 60 and centre is
            // 20 + 30 = 50, so the bounds become 0..100 and the low edge stays put. Content at
            // 60..100 with pivot 1 gives the same bounds.
            const float centre = (At(min, axis) + At(max, axis)) * 0.5f - excess * (At(pivot, axis) - 0.5f);
            At(min, axis) = centre - viewSize * 0.5f;
            At(max, axis) = centre + viewSize * 0.5f;
        }
    }
    content = {min, max};
    return true;
}

// GetBounds makes the content at least as large as the view, so one correction per axis is enough.
// For a view of 0..100, content at -50..150 and a delta of 60, the low edge lands on 10 and the
// offset is -10. An axis that is switched off gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Bounds view;
    Bounds content;
    Vector2 offset{};
    if (!GetBounds(view, content)) {
        return offset;
    }
    const bool moves[2] = {_horizontal, _vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) {
            continue;
        }
        const float min = At(content.Min, axis) + At(delta, axis);
        const float max = At(content.Max, axis) + At(delta, axis);
        const float minOffset = At(view.Min, axis) - min;
        const float maxOffset = At(view.Max, axis) - max;
        if (minOffset < -Tolerance) {
            At(offset, axis) = minOffset;
        } else if (maxOffset > Tolerance) {
            At(offset, axis) = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->GetAnchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (!(position == current)) {
        content->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!IsActiveAndEnabled() || content == nullptr) {
        return;
    }
    _dragging = true;
    _velocity = {};
    // From where the pointer went down, so the content keeps under the finger rather than
    // lagging by the distance it took to become a drag.
    _pointerStartLocal = GetViewport()->ScreenToLocal(data.PressPosition);
    _contentStartPosition = content->GetAnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    RectTransform* content = _content.Get();
    if (!_dragging || content == nullptr) {
        return;
    }
    const Vector2 local = GetViewport()->ScreenToLocal(data.Position);
    // Worked out from the start of the drag, not step by step: a pointer that went 30 units past
    // an edge must come back those 30 before the content moves again.
    Vector2 position = _contentStartPosition + (local - _pointerStartLocal);
    // Kept inside: the part of the drag past an edge is dropped.
    position = position + CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { _dragging = false; }

void ScrollRect::OnDisable() {
    // Further OnDrag calls are ignored until a new drag begins.
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const float dt = Time::GetUnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (!(offset == Vector2{}) || !(_velocity == Vector2{}))) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                // The content shrank or the viewport grew: back inside at once.
                At(position, axis) += At(offset, axis);
                At(_velocity, axis) = 0.0f;
            } else if (_inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135 a speed of
                // 1000 is 135 after one second, however many frames that took.
                At(_velocity, axis) *= std::pow(_decelerationRate, dt);
                if (std::fabs(At(_velocity, axis)) < StopSpeed) {
                    At(_velocity, axis) = 0.0f;
                }
                At(position, axis) += At(_velocity, axis) * dt;
            } else {
                At(_velocity, axis) = 0.0f;
            }
        }
        // A glide stops at the edge it reaches.
        const Vector2 back = CalculateOffset(position - content->GetAnchoredPosition());
        for (int axis = 0; axis < 2; ++axis) {
            if (At(back, axis) != 0.0f) {
                At(position, axis) += At(back, axis);
                At(_velocity, axis) = 0.0f;
            }
        }
        SetContentAnchoredPosition(position);
    }
    // Has to run before _previousPosition is overwritten below. A zero dt would divide by zero,
    // and without a recorded position there is nothing to measure from.
    if (_dragging && _inertia && dt > 0.0f && _hasPrevious) {
        // The speed of the last frames of the drag, smoothed, is what the glide starts with.
        const Vector2 now = (content->GetAnchoredPosition() - _previousPosition) / dt;
        // At dt 0.02 the blend is 0.2, so a pointer held still takes a fifth off the speed each
        // frame and a pause before release leaves little glide. From dt 0.1 on the new speed
        // replaces the old one.
        const float blend = std::min(dt * 10.0f, 1.0f);
        _velocity = _velocity + (now - _velocity) * blend;
    }

    Bounds view;
    Bounds bounds;
    GetBounds(view, bounds);
    const Vector2 position = content->GetAnchoredPosition();
    const bool changed = !_hasPrevious || !(position == _previousPosition) || !(view == _previousView) ||
                         !(bounds == _previousContent);
    if (!changed) {
        return;
    }
    // The first pass only records the state, so listeners hear nothing until something changes
    // after it.
    const bool first = !_hasPrevious;
    _hasPrevious = true;
    _previousPosition = position;
    _previousView = view;
    _previousContent = bounds;
    if (!first) {
        OnValueChanged.Raise(GetNormalizedPosition());
    }
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    Bounds view;
    Bounds content;
    Vector2 result{};
    if (!GetBounds(view, content)) {
        return result;
    }
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        if (hidden <= Tolerance) {
            At(result, axis) = At(view.Min, axis) > At(content.Min, axis) + Tolerance ? 1.0f : 0.0f;
        } else {
            // With a view of 0..100 and content at -50..150, hidden is 100 and the result 0.5. It
            // is not clamped, so content past its limits can read below 0 or above 1.
            At(result, axis) = (At(view.Min, axis) - At(content.Min, axis)) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* content = _content.Get();
    Bounds view;
    Bounds bounds;
    if (content == nullptr || !GetBounds(view, bounds)) {
        return;
    }
    value = std::clamp(value, 0.0f, 1.0f);
    const float hidden = At(bounds.Size(), axis) - At(view.Size(), axis);
    // With a view of 0..100 and content at -50..150, a value of 0.25 asks for a low edge at -25,
    // so the anchored position grows by 25. It is written directly, so an axis switched off for
    // dragging can still be set from code.
    const float wantedMin = At(view.Min, axis) - value * hidden;
    Vector2 anchored = content->GetAnchoredPosition();
    const float target = At(anchored, axis) + wantedMin - At(bounds.Min, axis);
    if (std::fabs(target - At(anchored, axis)) > 0.01f) {
        At(anchored, axis) = target;
        content->SetAnchoredPosition(anchored);
        At(_velocity, axis) = 0.0f;
    }
}

} // namespace Engine::UI
