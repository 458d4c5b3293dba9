/*
 * Tests rays and points against boxes that follow their object. Each collider enters itself in the
 * engine state's registry when constructed and leaves it when destroyed. Both tests build a fresh
 * world box from the transform, so nothing is cached when the object moves, and then turn the
 * query into the box's own axes, where the box is a plain range on each axis.
 */
#include "platform/engine/BoxCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

namespace {
struct WorldBox {
    Vector3 Center;
    Vector3 Half;   ///< half extents along the box's own axes (x, y turned by Degrees)
    float Cos = 1.0f;
    float Sin = 0.0f;
};

// Takes the absolute value of size times scale, so a mirrored object keeps positive half extents:
// size 2 at scale -3 gives a half extent of 3. The range tests below rely on that.
WorldBox Place(const Transform& t, Vector3 center, Vector3 size) {
    const Vector3 scale = t.GetLossyScale();
    const float degrees = t.GetRotation();
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {t.TransformPoint(center),
            {std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f,
             std::fabs(size.z * scale.z) * 0.5f},
            std::cos(r), std::sin(r)};
}

// A world vector into the box's axes (the inverse turn about z).
Vector3 ToBox(const WorldBox& b, Vector3 v) { return {v.x * b.Cos + v.y * b.Sin, -v.x * b.Sin + v.y * b.Cos, v.z}; }
} // namespace

BoxCollider::BoxCollider() {
    if (EngineState* state = CurrentState()) {
        state->Systems.Colliders.Add(this, _registryIndex);
    }
}

BoxCollider::~BoxCollider() {
    if (EngineState* state = CurrentState()) {
        state->Systems.Colliders.Remove(this, [](BoxCollider* c) -> std::size_t& { return c->_registryIndex; });
    }
}

std::optional<float> BoxCollider::IntersectRay(Vector3 origin, Vector3 direction, float maxDistance) const {
    const WorldBox box = Place(*GetTransform(), _center, _size);
    const Vector3 o = ToBox(box, origin - box.Center);
    const Vector3 d = ToBox(box, direction);
    const float oc[3] = {o.x, o.y, o.z};
    const float dc[3] = {d.x, d.y, d.z};
    const float half[3] = {box.Half.x, box.Half.y, box.Half.z};
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    // Each axis gives the stretch of the ray between two faces, and the box is hit where all three
    // stretches overlap. With half extents of 0.5, a ray from z = -10 along +z crosses the z faces
    // at 9.5 and 10.5, so it enters at 9.5.
    for (int axis = 0; axis < 3; ++axis) {
        // A ray that hardly moves along this axis would divide by almost zero; it stays either
        // within the faces or outside them.
        if (std::fabs(dc[axis]) < 1e-12f) {
            if (oc[axis] < -half[axis] || oc[axis] > half[axis]) {
                return std::nullopt; // parallel to this slab and outside it
            }
            continue;
        }
        float t0 = (-half[axis] - oc[axis]) / dc[axis];
        float t1 = (half[axis] - oc[axis]) / dc[axis];
        // A ray running in the negative direction meets the far face's value first, so the two are
        // put in order.
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) {
            return std::nullopt;
        }
    }
    if (enter < 0.0f || enter > maxDistance) {
        return std::nullopt; // behind the origin, starting inside, or too far
    }
    return enter;
}

bool BoxCollider::ContainsXY(Vector2 point, float& nearZ) const {
    const WorldBox box = Place(*GetTransform(), _center, _size);
    // The turn is about z alone, so depth cannot affect x and y and is passed as 0.
    const Vector3 p = ToBox(box, Vector3{point.x - box.Center.x, point.y - box.Center.y, 0.0f});
    if (std::fabs(p.x) > box.Half.x || std::fabs(p.y) > box.Half.y) {
        return false;
    }
    nearZ = box.Center.z - box.Half.z;
    return true;
}

} // namespace Engine
