#pragma once
// Ray casts against the box colliders of the current scene, on chosen layers. Main thread.
#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Engine {

class BoxCollider;
class GameObject;

struct RaycastHit {
    BoxCollider* Collider = nullptr; ///< valid for this frame; keep a handle across frames
    Vector3 Point;                   ///< where the ray enters the box
    float Distance = 0.0f;           ///< from the origin, along the ray

    GameObject* GetGameObject() const;
};

class Physics {
public:
    /// The nearest box that the ray from `origin` along `direction` enters within
    /// `maxDistance`, among enabled colliders on active objects whose layer is in
    /// `layerMask`. A box the ray starts inside is not hit. Equal distances go to the
    /// collider made first. Nullopt for no hit or a zero direction.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                             float maxDistance = std::numeric_limits<float>::infinity(),
                                             std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);

    /// The collider seen in front (smallest z of its front face) at the world point's x and
    /// y, as the pointer sees it; equal fronts go to the collider made last. Null when none.
    static BoxCollider* PickFrontmost(Vector2 point, std::uint32_t layerMask = LayerMask::DefaultRaycastLayers);
};

} // namespace Engine
