/*
 * Builds paints: functions that take a point and return its colour. Each factory works out its
 * constants once and stores them with its own copy of the stops or wood settings, so a paint can
 * outlive its inputs. Both gradients turn the point into a position t and leave the colour to
 * SampleStops.
 */
#include "game/presentation/Art/Paint.h"

#include "game/presentation/Art/Noise.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace BlockPuzzle::Art {

// Stops must be in ascending order, as the first one at or beyond t ends the search. Outside their
// range the end colours hold; an empty list gives transparent black.
Rgba SampleStops(const std::vector<ColorStop>& stops, float t) {
    if (stops.empty()) {
        return Rgba::Black(0.0f);
    }
    if (t <= stops.front().At) {
        return stops.front().Color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].At) {
            const float span = stops[i].At - stops[i - 1].At;
            const float local = span > 0.0f ? (t - stops[i - 1].At) / span : 1.0f;
            return Mix(stops[i - 1].Color, stops[i].Color, local);
        }
    }
    return stops.back().Color;
}

Paint Solid(Rgba color) {
    return [color](Engine::Vector2) { return color; };
}

Paint LinearGradient(Engine::Vector2 from, Engine::Vector2 to, std::vector<ColorStop> stops) {
    const Engine::Vector2 axis = to - from;
    const float lengthSquared = axis.x * axis.x + axis.y * axis.y;
    return [from, axis, lengthSquared, stops = std::move(stops)](Engine::Vector2 p) {
        // Projects the point onto the axis. Equal end points give t = 0, the first colour.
        const float t = lengthSquared > 0.0f ? ((p.x - from.x) * axis.x + (p.y - from.y) * axis.y) / lengthSquared
                                             : 0.0f;
        return SampleStops(stops, t);
    };
}

Paint RadialGradient(Engine::Vector2 centre, float radius, std::vector<ColorStop> stops, float squash) {
    const float r = radius > 0.0f ? radius : 1.0f;
    return [centre, r, squash, stops = std::move(stops)](Engine::Vector2 p) {
        const float dx = (p.x - centre.x) * squash;
        const float dy = p.y - centre.y;
        return SampleStops(stops, std::sqrt(dx * dx + dy * dy) / r);
    };
}

Paint Wood(const WoodDef& def) {
    const float angle = def.GrainAngle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return [def, c, s](Engine::Vector2 p) {
        // Along the grain (u) the pattern changes slowly; across it (v) the rings pass.
        const float u = p.x * c + p.y * s;
        float v = -p.x * s + p.y * c;
        if (def.Knot > 0.0f) {
            const float dx = p.x - def.KnotAt.x;
            const float dy = p.y - def.KnotAt.y;
            // Pushes the rings apart above and below the knot, fading with distance: half strength
            // about 13.4 pixels sideways but 6.7 vertically.
            const float pull = def.Knot / (1.0f + (dx * dx + dy * dy * 4.0f) / 180.0f);
            v += pull * (dy >= 0.0f ? 1.0f : -1.0f);
        }
        const float wander = ValueNoise(u / 110.0f, v / 40.0f, def.Seed) * def.Waviness;
        const float ring = v / def.RingSpacing + wander;
        const float phase = ring - static_cast<float>(FloorToInt(ring));
        // Late wood is a thin dark band; the rest of the ring is light early wood.
        const float band = SmoothStep(0.55f, 0.85f, phase) * (1.0f - SmoothStep(0.88f, 1.0f, phase));
        const float fibre = ValueNoise(u / 30.0f, v / 1.3f, def.Seed + 7u);
        float t = band * 0.75f + (fibre - 0.5f) * def.Fibres * 2.0f;
        t = Clamp01(t);
        return Mix(def.Light, def.Dark, t);
    };
}

} // namespace BlockPuzzle::Art
