#pragma once
// Reading drawn frames in tests: the pixel under a screen point, and how far the frame over
// a board cell is from a sprite's picture (mean channel distance over a grid of points in
// the middle of the cell, so borders and shadows do not count); mean colours of regions and
// where a colour starts and ends along a line, to check that a thing is drawn where its
// rectangle says.
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace BpTest {

/// The pixel of `image` under `screen` (screen points from the bottom-left, rows from the top).
inline std::uint32_t PixelAt(const Engine::TextureData& image, Engine::Vector2 screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.Width - 1);
    const int y = std::clamp(image.Height - 1 - static_cast<int>(screen.y), 0, image.Height - 1);
    return image.Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) +
                           static_cast<std::size_t>(x));
}

/// The sprite's pixel at `u` from the left and `v` from the top of its region.
inline std::uint32_t SpritePixel(const Engine::Sprite& sprite, float u, float v) {
    const Engine::TextureData& texture = *sprite->Texture;
    const int x = static_cast<int>(sprite->Region.x + sprite->Region.width * u);
    const int y = static_cast<int>(sprite->Region.y + sprite->Region.height * v);
    return texture.Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.Width) +
                             static_cast<std::size_t>(x));
}

/// The largest difference of the colour channels (alpha left out).
inline int ChannelDistance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 8; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)));
    }
    return worst;
}

/// Packs 0-255 channels as the frames hold them (RGBA, red in the high byte).
inline std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 24) | (static_cast<std::uint32_t>(g) << 16) |
           (static_cast<std::uint32_t>(b) << 8) | 0xFFu;
}

/// The mean of `count` samples taken by `at(i)`, alpha 255.
template <class At>
std::uint32_t MeanOf(int count, At at) {
    double sums[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        const std::uint32_t p = at(i);
        sums[0] += static_cast<double>((p >> 24) & 0xFFu);
        sums[1] += static_cast<double>((p >> 16) & 0xFFu);
        sums[2] += static_cast<double>((p >> 8) & 0xFFu);
    }
    auto mean = [count](double sum) { return static_cast<int>(std::lround(sum / std::max(count, 1))); };
    return Rgb(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

/// The mean colour of the frame inside `r` (screen points), over a 16 × 16 grid.
inline std::uint32_t MeanPixel(const Engine::TextureData& image, const Engine::Rect& r) {
    return MeanOf(256, [&](int i) {
        return PixelAt(image, {r.x + r.width * (static_cast<float>(i % 16) + 0.5f) / 16.0f,
                               r.y + r.height * (static_cast<float>(i / 16) + 0.5f) / 16.0f});
    });
}

/// The mean colour of the sprite's region between `from` and `to` (0-1, from its top-left).
inline std::uint32_t MeanSpritePixel(const Engine::Sprite& sprite, float from, float to) {
    return MeanOf(256, [&](int i) {
        return SpritePixel(sprite, from + (to - from) * (static_cast<float>(i % 16) + 0.5f) / 16.0f,
                           from + (to - from) * (static_cast<float>(i / 16) + 0.5f) / 16.0f);
    });
}

/// The share of the whole pixels from `from` to `to` (a line in screen points) within
/// `tolerance` of `colour`.
inline double ShareNear(const Engine::TextureData& image, Engine::Vector2 from, Engine::Vector2 to,
                        std::uint32_t colour, int tolerance) {
    const int steps = std::max(1, static_cast<int>(std::max(std::fabs(to.x - from.x), std::fabs(to.y - from.y))));
    int near = 0;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Engine::Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        near += ChannelDistance(PixelAt(image, p), colour) <= tolerance ? 1 : 0;
    }
    return static_cast<double>(near) / static_cast<double>(steps + 1);
}

/// The first and the last pixel along a line (screen points, walked a pixel at a time)
/// within `tolerance` of `colour`, as distances from `from`; nothing when none is.
inline std::optional<std::pair<float, float>> SpanNear(const Engine::TextureData& image, Engine::Vector2 from,
                                                        Engine::Vector2 to, std::uint32_t colour, int tolerance) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    std::optional<std::pair<float, float>> span;
    for (float d = 0.0f; d <= length; d += 1.0f) {
        const Engine::Vector2 p{from.x + (to.x - from.x) * d / length, from.y + (to.y - from.y) * d / length};
        if (ChannelDistance(PixelAt(image, p), colour) <= tolerance) {
            span = span ? std::pair{span->first, d} : std::pair{d, d};
        }
    }
    return span;
}

/// How far the frame over a cell centred at `cellCentre` (world) is from `picture`, seen
/// through the main camera.
inline double DistanceToPicture(const Engine::TextureData& frame, Engine::Vector3 cellCentre, float cellSize,
                                const Engine::Sprite& picture) {
    const Engine::Camera* camera = Engine::Camera::GetMain();
    double sum = 0.0;
    int count = 0;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const float u = 0.3f + 0.1f * static_cast<float>(column);
            const float v = 0.3f + 0.1f * static_cast<float>(row);
            const Engine::Vector3 world{cellCentre.x + (u - 0.5f) * cellSize, cellCentre.y + (0.5f - v) * cellSize,
                                        cellCentre.z};
            sum += ChannelDistance(PixelAt(frame, camera->WorldToScreenPoint(world).XY()), SpritePixel(picture, u, v));
            ++count;
        }
    }
    return sum / count;
}

} // namespace BpTest
