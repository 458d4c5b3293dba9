/*
 * Recomputes the sprite's place on each Update, so changes of camera, banner height or sprite are
 * followed without a notification. The renderer is looked up once, in Awake.
 */
#include "Plinth/Utilities/SpriteTransform.h"

#include "Plinth/Utilities/SpriteTransformHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"

namespace Plinth::Utilities {

void SpriteTransform::Awake() { _sprite = Engine::MakeHandle(GetGameObject()->GetComponent<Engine::SpriteRenderer>()); }

void SpriteTransform::Update() {
    Engine::SpriteRenderer* sprite = _sprite.Get();
    if (sprite == nullptr) {
        return; // no renderer on the object: nothing to place
    }
    // Throws before the transform is touched, so an object without a sprite stays put.
    const Engine::Vector2 at = SpriteTransformHelper::Anchored(*sprite, Anchor, Pivot) + Offset;
    Engine::Transform* transform = GetTransform();
    transform->SetPosition({at.x, at.y, transform->GetPosition().z});
}

} // namespace Plinth::Utilities
