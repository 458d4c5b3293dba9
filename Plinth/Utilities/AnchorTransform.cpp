/*
 * Recomputes the position from the anchor each frame, so a change to Anchor or Offset shows on the
 * next update.
 */
#include "Plinth/Utilities/AnchorTransform.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "platform/engine/Transform.h"

namespace Plinth::Utilities {

void AnchorTransform::Update() {
    const Engine::Vector2 at = SpriteTransformHelper::WorldPos(Anchor) + Offset;
    Engine::Transform* transform = GetTransform();
    transform->SetPosition({at.x, at.y, transform->GetPosition().z});
}

} // namespace Plinth::Utilities
