/*
 * Answers ray and point queries by scanning every collider registered with the current engine
 * state and keeping the best match so far. Both queries filter through IsCastable and settle ties
 * by serial number, in opposite directions.
 */
#include "platform/engine/Physics.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Internal/EngineState.h"

#include <cmath>

namespace Engine {

namespace {
// The destroyed test comes first, so a destroyed collider's game object is never looked up.
bool IsCastable(const BoxCollider& c, std::uint32_t layerMask) {
    return !c.IsDestroyed() && c.IsActiveAndEnabled() && (LayerMask::Bit(c.GetGameObject()->GetLayer()) & layerMask) != 0;
}
} // namespace

GameObject* RaycastHit::GetGameObject() const { return Collider != nullptr ? Collider->GetGameObject() : nullptr; }

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t layerMask) {
    EngineState* state = CurrentState();
    const float length = direction.Magnitude();
    // Rejects zero, NaN and infinite lengths before the division below; an infinite maxDistance is
    // allowed and means no limit.
    if (state == nullptr || !(length > 0.0f) || !std::isfinite(length) || std::isnan(maxDistance)) {
        return std::nullopt;
    }
    // Unit length makes `t` a world distance: for direction (0, 0, 2), a face 5 units away gives
    // 5, not 2.5.
    const Vector3 dir = direction * (1.0f / length);
    std::optional<RaycastHit> best;
    for (BoxCollider* c : state->Systems.Colliders.GetMembers()) {
        if (!IsCastable(*c, layerMask)) {
            continue;
        }
        const std::optional<float> t = c->IntersectRay(origin, dir, maxDistance);
        if (!t) {
            continue;
        }
        // The registry is unordered: ties go to the older collider, whatever the list order.
        if (!best || *t < best->Distance || (*t == best->Distance && c->GetSerial() < best->Collider->GetSerial())) {
            best = RaycastHit{c, origin + dir * *t, *t};
        }
    }
    return best;
}

BoxCollider* Physics::PickFrontmost(Vector2 point, std::uint32_t layerMask) {
    EngineState* state = CurrentState();
    if (state == nullptr) {
        return nullptr;
    }
    BoxCollider* best = nullptr;
    float bestZ = 0.0f;
    for (BoxCollider* c : state->Systems.Colliders.GetMembers()) {
        float z = 0.0f;
        if (!IsCastable(*c, layerMask) || !c->ContainsXY(point, z)) {
            continue;
        }
        // At equal z the higher serial wins, so of serials 3 and 7 the pick is 7, where Raycast
        // would keep 3.
        if (best == nullptr || z < bestZ || (z == bestZ && c->GetSerial() > best->GetSerial())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

} // namespace Engine
