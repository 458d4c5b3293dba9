#pragma once
// Scaling a texture to a given size and pasting one texture into another, on the CPU.
// Coordinates of ReplaceTexturePart count from the lower left corner, y up.
#include "platform/engine/Sprite.h"

#include <memory>

namespace Plinth::Utilities {

class Texture2DHelper {
public:
    /// A new texture of the target size; pixel i (rows of targetWidth, row 0 first) is the
    /// source sampled bilinearly (texel centres, edges clamped) at the normalized point
    /// ((i mod targetWidth) / targetWidth, floor(i / targetWidth) / targetHeight). Empty for
    /// an empty source or a size that is not positive.
    static std::shared_ptr<Engine::TextureData> ScaleTexture(const Engine::TextureData& source, int targetWidth,
                                                             int targetHeight);
    /// Writes every pixel of `replaceTexture` into `baseTexture` with its lower left corner
    /// at (offsetX, offsetY). False (logged), and nothing written, when it does not fit.
    /// The base must not be drawn yet: drawn textures are shared and never change.
    static bool ReplaceTexturePart(Engine::TextureData& baseTexture, const Engine::TextureData& replaceTexture,
                                   int offsetX, int offsetY);
};

} // namespace Plinth::Utilities
