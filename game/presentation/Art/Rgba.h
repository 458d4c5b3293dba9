#pragma once
// Colours of the painter: straight (not premultiplied) alpha, channels in [0, 1], in the
// display's sRGB space, since the pictures are painted for the eye rather than for light.
#include <algorithm>
#include <cstdint>

namespace BlockPuzzle::Art {

struct Rgba {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    /// 0xRRGGBB with the given alpha.
    static constexpr Rgba Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    static constexpr Rgba Bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                static_cast<float>(blue) / 255.0f, static_cast<float>(alpha) / 255.0f};
    }
    static constexpr Rgba White(float alpha = 1.0f) { return {1.0f, 1.0f, 1.0f, alpha}; }
    static constexpr Rgba Black(float alpha = 1.0f) { return {0.0f, 0.0f, 0.0f, alpha}; }

    constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards white by `amount` in [0, 1].
    constexpr Rgba Lighter(float amount) const {
        return {r + (1.0f - r) * amount, g + (1.0f - g) * amount, b + (1.0f - b) * amount, a};
    }
    /// Towards black by `amount` in [0, 1].
    constexpr Rgba Darker(float amount) const {
        return {r * (1.0f - amount), g * (1.0f - amount), b * (1.0f - amount), a};
    }
    constexpr bool operator==(const Rgba&) const = default;
};

/// Straight interpolation of every channel, t in [0, 1].
constexpr Rgba Mix(const Rgba& from, const Rgba& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

constexpr float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

/// Hermite step between `edge0` and `edge1`.
constexpr float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

} // namespace BlockPuzzle::Art
