#pragma once
// Reading drawn frames in tests: the pixel under a screen point, and how far the frame over
// a board cell is from a sprite's picture (mean channel distance over a grid of points in
// the middle of the cell, so borders and shadows do not count).
#include "platform/engine/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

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
