#pragma once
// What fills a shape: a colour per pixel position. Solid colours, linear and radial
// gradients with stops, and wood grain.
#include "game/presentation/Art/Rgba.h"
#include "platform/engine/Math.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace BlockPuzzle::Art {

using Paint = std::function<Rgba(Engine::Vector2)>;

struct ColorStop {
    float At = 0.0f; ///< position along the gradient, 0 to 1, ascending
    Rgba Color;
};

Paint Solid(Rgba color);
/// From `from` (position 0) to `to` (position 1); outside, the end colours.
Paint LinearGradient(Engine::Vector2 from, Engine::Vector2 to, std::vector<ColorStop> stops);
/// Position 0 at `centre`, 1 at `radius` (and beyond); `squash` < 1 widens it across x.
Paint RadialGradient(Engine::Vector2 centre, float radius, std::vector<ColorStop> stops, float squash = 1.0f);

/// The colour of `stops` at `t`.
Rgba SampleStops(const std::vector<ColorStop>& stops, float t);

struct WoodDef {
    Rgba Light = Rgba::Hex(0xE0A96A);
    Rgba Dark = Rgba::Hex(0xB47A43);
    float RingSpacing = 14.0f;  ///< pixels between growth rings, across the grain
    float Waviness = 1.2f;      ///< how far the rings wander, in rings
    float Fibres = 0.18f;       ///< strength of the fine lengthwise fibres
    float GrainAngle = 0.0f;    ///< degrees; 0: the grain runs along x
    std::uint32_t Seed = 1;
    float Knot = 0.0f;          ///< strength of one knot at KnotAt, 0 for none
    Engine::Vector2 KnotAt;
};
Paint Wood(const WoodDef& def);

} // namespace BlockPuzzle::Art
