/*
 * Converts points, rotations and scales between an object's local space and the world by walking
 * up the parent chain. Only local values are stored and nothing is cached, so a change to a parent
 * shows in its children at the next read, and each world query costs time in proportion to the
 * depth.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) {
        return v;
    }
    const float r = degrees * DegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }
} // namespace

Transform* Transform::GetParent() const {
    GameObject* parent = _owner->GetParent();
    return parent != nullptr ? parent->GetTransform() : nullptr;
}

// Scales, then rotates, then moves. With scale 2, rotation 90 and position (5, 0), the local point
// (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vector3 Transform::ToParentSpace(Vector3 local) const {
    const Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
    const Vector2 rotated = Rotate(scaled, _localRotation);
    return {rotated.x + _localPosition.x, rotated.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
}

// Undoes ToParentSpace in reverse order: (5, 2) from that example goes to (0, 2), (2, 0) and back
// to (1, 0).
Vector3 Transform::FromParentSpace(Vector3 p) const {
    const Vector2 rotated = Rotate({p.x - _localPosition.x, p.y - _localPosition.y}, -_localRotation);
    return {SafeDivide(rotated.x, _localScale.x), SafeDivide(rotated.y, _localScale.y),
            SafeDivide(p.z - _localPosition.z, _localScale.z)};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = ToParentSpace(local);
    for (const Transform* t = GetParent(); t != nullptr; t = t->GetParent()) {
        p = t->ToParentSpace(p);
    }
    return p;
}

// The recursion reaches the root first, so the outermost transform is undone before the inner
// ones.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = GetParent();
    return FromParentSpace(parent != nullptr ? parent->InverseTransformPoint(world) : world);
}

Vector3 Transform::GetPosition() const {
    const Transform* parent = GetParent();
    // The local position is already in the parent's space, so this object's own scale and rotation
    // play no part.
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = GetParent();
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

float Transform::GetRotation() const {
    float degrees = _localRotation;
    for (const Transform* t = GetParent(); t != nullptr; t = t->GetParent()) {
        degrees += t->_localRotation;
    }
    // The sum is not wrapped: 350 under a parent at 20 gives 370.
    return degrees;
}

void Transform::SetRotation(float degrees) {
    const Transform* parent = GetParent();
    _localRotation = parent != nullptr ? degrees - parent->GetRotation() : degrees;
}

Vector3 Transform::GetLossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* t = GetParent(); t != nullptr; t = t->GetParent()) {
        s = {s.x * t->_localScale.x, s.y * t->_localScale.y, s.z * t->_localScale.z};
    }
    return s;
}

} // namespace Engine
