#pragma once
// Making sprites from textures and resizing textures on the CPU. Textures are 32-bit RGBA
// (Engine::TextureData); results are new textures, the sources are never changed.
#include "platform/engine/Sprite.h"

#include <memory>

namespace Plinth::Utilities {

enum class ImageFilterMode {
    Nearest = 0,
    Biliner = 1,
    Average = 2,
};

class TextureExtensions {
public:
    /// A sprite over the whole texture, pivot at its centre; null for no texture.
    static Engine::Sprite ToSprite(std::shared_ptr<const Engine::TextureData> texture);
    /// The texture at round(width × scale) by round(height × scale) pixels (halves to even),
    /// each target pixel taken from the source by `filterMode`; a mode outside the
    /// enumeration leaves the pixels transparent black. An empty source or a scale that is
    /// not positive gives an empty texture.
    static std::shared_ptr<Engine::TextureData> ResizeTexture(const Engine::TextureData& source,
                                                              ImageFilterMode filterMode, float scale);
};

} // namespace Plinth::Utilities
