#pragma once
// Per-child settings of a sprite layout: how far the step after this child reaches, in
// element lengths, and a shift of its place. A child without one has weight 1 and no shift.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Plinth::Utilities {

class SpriteLayoutElement : public Engine::Component {
public:
    /// Element lengths from this child to the next one.
    float SizeWeight = 1.0f;
    /// World units added to the child's computed position (when the layout applies it).
    Engine::Vector2 Offset{0.0f, 0.0f};
};

} // namespace Plinth::Utilities
