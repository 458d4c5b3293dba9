/*
 * Turns CPU-side textures into sprites and makes resized copies of them. ResizeTexture maps each
 * target pixel back to a point in source coordinates, then picks or mixes source pixels around
 * that point in the chosen filter mode. Mixing happens on four float channels between Unpack and
 * Pack, so rounding to bytes comes once, at the end. Nothing is kept between calls, and unusable
 * input gives an empty texture or a null sprite instead of an error.
 */
#include "Plinth/Utilities/TextureExtensions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Plinth::Utilities {

namespace {

using Channels = std::array<float, 4>; // r, g, b, a in 0-255

Channels Unpack(std::uint32_t rgba) {
    return {static_cast<float>(rgba >> 24), static_cast<float>((rgba >> 16) & 0xFFu),
            static_cast<float>((rgba >> 8) & 0xFFu), static_cast<float>(rgba & 0xFFu)};
}

// Inverse of Unpack, red in the top byte: {255, 128, 0, 255} becomes 0xFF8000FF. Clamping before
// the shift keeps a channel from spilling into its neighbour.
std::uint32_t Pack(const Channels& c) {
    std::uint32_t rgba = 0;
    for (float v : c) {
        rgba = (rgba << 8) | static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
    }
    return rgba;
}

Channels Blend(const Channels& a, const Channels& b, float t) {
    Channels out{};
    for (std::size_t k = 0; k < out.size(); ++k) {
        out[k] = a[k] + (b[k] - a[k]) * t;
    }
    return out;
}

// Rounding with halves to even (the default floating-point rounding mode).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

} // namespace

Engine::Sprite TextureExtensions::ToSprite(std::shared_ptr<const Engine::TextureData> texture) {
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Engine::SpriteAsset>();
    // The size must be read before the pointer is moved into the sprite below, since the move
    // leaves `texture` null.
    sprite->Region = {0.0f, 0.0f, static_cast<float>(texture->Width), static_cast<float>(texture->Height)};
    sprite->Pivot = {0.5f, 0.5f};
    sprite->Texture = std::move(texture);
    return sprite;
}

std::shared_ptr<Engine::TextureData> TextureExtensions::ResizeTexture(const Engine::TextureData& source,
                                                                      ImageFilterMode filterMode, float scale) {
    auto target = std::make_shared<Engine::TextureData>();
    const int w = source.Width;
    const int h = source.Height;
    // Checking the pixel count against the size here is what lets `at` index without a check of
    // its own. Writing the test as !(scale > 0) also catches NaN.
    if (w <= 0 || h <= 0 || source.Pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) ||
        !(scale > 0.0f)) {
        return target;
    }
    // Halves go to the even number: width 5 at scale 0.5 gives 2, width 3 also gives 2, and width
    // 1 gives 0 and so an empty texture.
    const int W = RoundHalfEven(static_cast<double>(w) * scale);
    const int H = RoundHalfEven(static_cast<double>(h) * scale);
    if (W <= 0 || H <= 0) {
        return target;
    }
    target->Width = W;
    target->Height = H;
    target->Pixels.assign(static_cast<std::size_t>(W) * static_cast<std::size_t>(H), 0u);
    auto at = [&](int column, int row) {
        column = std::clamp(column, 0, w - 1);
        row = std::clamp(row, 0, h - 1);
        return source.Pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) +
                             static_cast<std::size_t>(column)];
    };
    // Half the source area one target pixel covers, used by Average only: 8 columns shrunk to 4
    // give rx = 1.
    const double rx = static_cast<double>(w) / W / 2.0;
    const double ry = static_cast<double>(h) / H / 2.0;
    for (std::size_t i = 0; i < target->Pixels.size(); ++i) {
        const double x = static_cast<double>(i % static_cast<std::size_t>(W)) / W * w;
        const double y = static_cast<double>(i / static_cast<std::size_t>(W)) / H * h;
        std::uint32_t& out = target->Pixels[i];
        switch (filterMode) {
        case ImageFilterMode::Nearest:
            // From 4 columns to 8, x runs 0, 0.5, 1 up to 3.5 and picks columns 0, 0, 1, 2, 2, 2,
            // 3, 3; the last x rounds to 4 and is clamped to 3.
            out = at(RoundHalfEven(x), RoundHalfEven(y));
            break;
        case ImageFilterMode::Biliner: {
            // On a whole coordinate floor and ceil agree and the weight is 0, so the source pixel
            // passes unchanged.
            const int x0 = static_cast<int>(std::floor(x));
            const int x1 = static_cast<int>(std::ceil(x));
            const int y0 = static_cast<int>(std::floor(y));
            const int y1 = static_cast<int>(std::ceil(y));
            const auto tx = static_cast<float>(x - x0);
            const auto ty = static_cast<float>(y - y0);
            const Channels top = Blend(Unpack(at(x0, y0)), Unpack(at(x1, y0)), tx);
            const Channels bottom = Blend(Unpack(at(x0, y1)), Unpack(at(x1, y1)), tx);
            out = Pack(Blend(top, bottom, ty));
            break;
        }
        case ImageFilterMode::Average: {
            // Half-open window, cut at the edges: with 8 columns shrunk to 4, target column 1 has
            // x = 2 and averages columns 1 and 2, while column 0 has only column 0.
            const int fromX = std::max(static_cast<int>(std::floor(x - rx)), 0);
            const int toX = std::min(static_cast<int>(std::ceil(x + rx)), w);
            const int fromY = std::max(static_cast<int>(std::floor(y - ry)), 0);
            const int toY = std::min(static_cast<int>(std::ceil(y + ry)), h);
            Channels sum{};
            int count = 0;
            for (int row = fromY; row < toY; ++row) {
                for (int column = fromX; column < toX; ++column) {
                    const Channels c = Unpack(at(column, row));
                    for (std::size_t k = 0; k < sum.size(); ++k) {
                        sum[k] += c[k];
                    }
                    ++count;
                }
            }
            if (count > 0) {
                for (float& v : sum) {
                    v /= static_cast<float>(count);
                }
                out = Pack(sum);
            }
            break;
        }
        default:
            break; // transparent black
        }
    }
    return target;
}

} // namespace Plinth::Utilities
