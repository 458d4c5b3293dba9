#pragma once
// A sprite is a shared, immutable picture asset: a region of a texture with a pivot and a
// pixels-per-unit scale. Game code holds sprites by reference (`Sprite`) and never owns
// the pixels; the device uploads the texture when it first draws the sprite.
#include "platform/engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// CPU-side RGBA8 pixels, row-major from the top-left. Shared by the sprites cut from it.
struct TextureData {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; ///< 0xRRGGBBAA per pixel; empty for a headless placeholder
};

/// The edges of a sprite that keep their size when it is drawn sliced (nine parts), in
/// texture pixels.
struct SpriteBorder {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;

    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct SpriteAsset {
    std::string Name;                    ///< asset name, e.g. "blue_square"
    std::shared_ptr<const TextureData> Texture; ///< may be null on a headless run
    Rect Region;                         ///< in texture pixels; y counts from the top row, as stored
    Vector2 Pivot{0.5f, 0.5f};           ///< normalized within the region
    float PixelsPerUnit = 100.0f;
    SpriteBorder Border;                 ///< for sliced drawing; zero: stretched whole
};

using Sprite = std::shared_ptr<const SpriteAsset>;

/// The sprite's asset name, or the empty text for no sprite.
inline const std::string& SpriteName(const Sprite& sprite) {
    static const std::string empty;
    return sprite ? sprite->Name : empty;
}

} // namespace Engine
