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

struct SpriteAsset {
    std::string Name;                    ///< asset name, e.g. "blue_square"
    std::shared_ptr<const TextureData> Texture; ///< may be null on a headless run
    Rect Region;                         ///< in texture pixels
    Vector2 Pivot{0.5f, 0.5f};           ///< normalized within the region
    float PixelsPerUnit = 100.0f;
};

using Sprite = std::shared_ptr<const SpriteAsset>;

/// The sprite's asset name, or the empty text for no sprite.
inline const std::string& SpriteName(const Sprite& sprite) {
    static const std::string empty;
    return sprite ? sprite->Name : empty;
}

} // namespace Engine
