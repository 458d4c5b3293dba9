#pragma once
// Keeps its object's sprite at an anchor of the visible world every frame: horizontally 0
// is the left edge and 1 the right, vertically 0 the top edge and 1 the usable bottom edge
// (above the footer banner); the pivot says which point of the sprite sits on the anchor.
// The object keeps its own z. Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Math.h"

namespace Engine {
class SpriteRenderer;
}

namespace Plinth::Utilities {

class SpriteTransform : public Engine::Component {
public:
    Engine::Vector2 Anchor{0.5f, 0.5f};
    Engine::Vector2 Pivot{0.5f, 0.5f};
    Engine::Vector2 Offset{0.0f, 0.0f};

    /// The sprite renderer on the same object, taken when the component was created.
    Engine::SpriteRenderer* GetSprite() const { return _sprite.Get(); }

protected:
    void Awake() override;
    /// Throws UnassignedReferenceException when the renderer shows no sprite (logged by the
    /// frame loop, like any failing update).
    void Update() override;

private:
    Engine::Handle<Engine::SpriteRenderer> _sprite;
};

} // namespace Plinth::Utilities
