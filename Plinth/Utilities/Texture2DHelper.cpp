/*
 * Resamples and pastes textures held in memory as rows of packed 32-bit pixels. Both operations
 * first check that the pixel count matches the stated size, because their indexing relies on it.
 * Scaling fills a new texture and leaves the source alone; pasting changes the base in place, or
 * not at all when the part does not fit.
 */
#include "Plinth/Utilities/Texture2DHelper.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace Plinth::Utilities {

namespace {

bool HasPixels(const Engine::TextureData& texture) {
    return texture.Width > 0 && texture.Height > 0 &&
           texture.Pixels.size() == static_cast<std::size_t>(texture.Width) * static_cast<std::size_t>(texture.Height);
}

// Channel 0 is the highest byte and 3 the lowest: for 0x11223344, k = 1 shifts by 16 and yields
// 0x22.
float Channel(std::uint32_t rgba, int k) { return static_cast<float>((rgba >> (24 - 8 * k)) & 0xFFu); }

} // namespace

std::shared_ptr<Engine::TextureData> Texture2DHelper::ScaleTexture(const Engine::TextureData& source, int targetWidth,
                                                                   int targetHeight) {
    auto target = std::make_shared<Engine::TextureData>();
    if (!HasPixels(source) || targetWidth <= 0 || targetHeight <= 0) {
        // Unusable input yields a default-constructed texture, not a null pointer.
        return target;
    }
    target->Width = targetWidth;
    target->Height = targetHeight;
    target->Pixels.resize(static_cast<std::size_t>(targetWidth) * static_cast<std::size_t>(targetHeight));
    const int w = source.Width;
    const int h = source.Height;
    // Clamping repeats the border texels. The blend below needs it, as it can ask for column -1 or
    // column w, and likewise for rows.
    auto at = [&](int column, int row) {
        return source.Pixels[static_cast<std::size_t>(std::clamp(row, 0, h - 1)) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(std::clamp(column, 0, w - 1))];
    };
    for (std::size_t i = 0; i < target->Pixels.size(); ++i) {
        // The remainder is the target column and the quotient the row. Scaling 4 columns to 2,
        // column 1 has u 0.5 and x 1.5, an equal mix of source columns 1 and 2.
        const double u = static_cast<double>(i % static_cast<std::size_t>(targetWidth)) / targetWidth;
        const double v = static_cast<double>(i / static_cast<std::size_t>(targetWidth)) / targetHeight;
        // Bilinear between texel centres.
        const double x = u * w - 0.5;
        const double y = v * h - 0.5;
        // Floor, not a plain cast: x is -0.5 in the first column, and truncating to 0 would make
        // tx negative and extrapolate. Floor gives x0 -1 and tx 0.5.
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const auto tx = static_cast<float>(x - x0);
        const auto ty = static_cast<float>(y - y0);
        std::uint32_t rgba = 0;
        for (int k = 0; k < 4; ++k) {
            const float top = Channel(at(x0, y0), k) + (Channel(at(x0 + 1, y0), k) - Channel(at(x0, y0), k)) * tx;
            const float bottom =
                Channel(at(x0, y0 + 1), k) + (Channel(at(x0 + 1, y0 + 1), k) - Channel(at(x0, y0 + 1), k)) * tx;
            const float value = top + (bottom - top) * ty;
            // Channels are shifted in from k = 0, so they keep the source's byte order. The clamp
            // holds each one to its 8 bits.
            rgba = (rgba << 8) | static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
        }
        target->Pixels[i] = rgba;
    }
    return target;
}

bool Texture2DHelper::ReplaceTexturePart(Engine::TextureData& baseTexture, const Engine::TextureData& replaceTexture,
                                         int offsetX, int offsetY) {
    // The offsets are tested for being negative as well as too large; a part that ends flush with
    // the base's edge still fits.
    const bool fits = HasPixels(baseTexture) && HasPixels(replaceTexture) && offsetX >= 0 && offsetY >= 0 &&
                      offsetX + replaceTexture.Width <= baseTexture.Width &&
                      offsetY + replaceTexture.Height <= baseTexture.Height;
    if (!fits) {
        Engine::WriteLog(Engine::LogType::Error,
                         "ReplaceTexturePart: a " + std::to_string(replaceTexture.Width) + " x " +
                             std::to_string(replaceTexture.Height) + " texture at (" + std::to_string(offsetX) + ", " +
                             std::to_string(offsetY) + ") does not fit in " + std::to_string(baseTexture.Width) +
                             " x " + std::to_string(baseTexture.Height) + "; nothing written",
                         "plinth");
        return false;
    }
    // Rows are stored from the top; the offset counts from the bottom.
    for (int row = 0; row < replaceTexture.Height; ++row) {
        // With a base 10 rows high, a part of 3 and offsetY 2, the part lands in rows 5 to 7,
        // leaving two rows below it.
        const int baseRow = baseTexture.Height - offsetY - replaceTexture.Height + row;
        // Pixels are overwritten as they are, alpha included, with no blending.
        std::copy_n(replaceTexture.Pixels.begin() + static_cast<std::ptrdiff_t>(row) * replaceTexture.Width,
                    replaceTexture.Width,
                    baseTexture.Pixels.begin() + static_cast<std::ptrdiff_t>(baseRow) * baseTexture.Width + offsetX);
    }
    return true;
}

} // namespace Plinth::Utilities
