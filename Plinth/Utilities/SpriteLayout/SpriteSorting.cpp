/*
 * Spreads the live children's world z in fixed steps from the object's own z. A change of children
 * only raises a flag and the next Update sorts, so several changes in between cost one sort. A new
 * direction is found by comparing it with the one last sorted by.
 */
#include "Plinth/Utilities/SpriteLayout/SpriteSorting.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Plinth::Utilities {

void SpriteSorting::Awake() { Sort(); }

void SpriteSorting::OnTransformChildrenChanged() { delayedSort = true; }

void SpriteSorting::Update() {
    if (!cashedDirection.has_value() || *cashedDirection != PositiveDirection || delayedSort) {
        Sort();
    }
}

float SpriteSorting::DepthOf(std::size_t index) const {
    // With the object at z 2, index 3 gives 2.3, or 1.7 when PositiveDirection is false.
    const float steps = static_cast<float>(index) * Step;
    return GetTransform()->GetPosition().z + (PositiveDirection ? steps : -steps);
}

void SpriteSorting::Sort() {
    cashedDirection = PositiveDirection;
    delayedSort = false;
    std::size_t index = 0;
    for (Engine::GameObject* child : GetGameObject()->GetChildren()) {
        if (child->IsDestroyed()) {
            continue; // still listed until the end-of-frame flush
        }
        Engine::Transform* transform = child->GetTransform();
        const Engine::Vector3 at = transform->GetPosition();
        // The index advances for live children only, so destroyed ones leave no gap.
        transform->SetPosition({at.x, at.y, DepthOf(index++)});
    }
}

std::vector<Engine::Vector3> SpriteSorting::SortPositions(std::vector<Engine::Vector3> positions) const {
    for (std::size_t i = 0; i < positions.size(); ++i) {
        positions[i].z = DepthOf(i);
    }
    return positions;
}

} // namespace Plinth::Utilities
