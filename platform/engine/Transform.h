#pragma once
// Position, rotation and scale of a GameObject relative to its parent. Every GameObject
// has exactly one Transform, owned by it; the parent chain is the GameObject's. 2D
// engine: rotation is about z only; z of the position orders drawing.
#include "platform/engine/Math.h"

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return *_owner; }
    /// The parent's transform, or null for a root object.
    Transform* GetParent() const;

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    /// Degrees, counter-clockwise about z.
    float GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }

    /// World position through the parent chain.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    /// World rotation in degrees (sum of the chain).
    float GetRotation() const;
    void SetRotation(float degrees);
    /// World scale as the product of the chain's scales (ignores rotation, like the usual engine).
    Vector3 GetLossyScale() const;

    /// A point in this transform's local space to world space, and back. A zero scale
    /// axis maps back to zero.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    Vector3 ToParentSpace(Vector3 local) const;
    Vector3 FromParentSpace(Vector3 parentPoint) const;

    GameObject* _owner;
    Vector3 _localPosition{};
    Vector3 _localScale{1.0f, 1.0f, 1.0f};
    float _localRotation = 0.0f;
};

} // namespace Engine
