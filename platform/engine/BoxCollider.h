#pragma once
// A box for ray casts and pointer presses: Center and Size in the object's local space,
// so the box follows the object's position, scale and turn about z. Hit only while
// enabled on an active object, and only by casts that include the object's layer.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

#include <cstddef>
#include <optional>

namespace Engine {

class BoxCollider : public Component {
public:
    BoxCollider();
    ~BoxCollider() override;

    Vector3 GetCenter() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    /// Local size (default 1 × 1 × 1); negative axes count as positive.
    Vector3 GetSize() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    /// The distance along the ray (`direction` of length 1) at which it enters the box,
    /// when that is within [0, maxDistance]. A ray that starts inside the box does not hit it.
    std::optional<float> IntersectRay(Vector3 origin, Vector3 direction, float maxDistance) const;
    /// True when the world point's x and y lie within the box seen along z; `nearZ` gets
    /// the world z of the box's front face (the smaller z).
    bool ContainsXY(Vector2 point, float& nearZ) const;

private:
    Vector3 _center;
    Vector3 _size{1.0f, 1.0f, 1.0f};
    std::size_t _registryIndex = 0;
};

} // namespace Engine
