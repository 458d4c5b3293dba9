/*
 * Turns fractional or differently scaled rectangles into whole pixels. SourcePixels works on a
 * texture by itself, while OuterToFrame inverts the placement that Letterbox computes, so both
 * agree on the bars.
 */
#include "platform/engine/sdl/FrameGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

PixelRect SourcePixels(const Rect& source, const TextureData& texture) {
    // Rounding x and width apart could reach a pixel past the texture's edge.
    const int x0 = std::clamp(static_cast<int>(std::lround(source.x)), 0, texture.Width);
    const int y0 = std::clamp(static_cast<int>(std::lround(source.y)), 0, texture.Height);
    // Clamping from x0 keeps the width from going negative. With x 1.4 and width 1.4 the edges
    // round to 1 and 3, and a neighbour starting at 2.8 also begins at 3.
    const int x1 = std::clamp(static_cast<int>(std::lround(source.x + source.width)), x0, texture.Width);
    const int y1 = std::clamp(static_cast<int>(std::lround(source.y + source.height)), y0, texture.Height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Letterbox(int outerWidth, int outerHeight, int frameWidth, int frameHeight) {
    if (outerWidth <= 0 || outerHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) {
        return {0, 0, std::max(outerWidth, 0), std::max(outerHeight, 0)};
    }
    const double scale =
        std::min(static_cast<double>(outerWidth) / frameWidth, static_cast<double>(outerHeight) / frameHeight);
    // A 1000x500 frame in 1920x1080 scales by 1.92 to 1920x960, with 60 rows above.
    const int w = std::clamp(static_cast<int>(std::lround(frameWidth * scale)), 1, outerWidth);
    const int h = std::clamp(static_cast<int>(std::lround(frameHeight * scale)), 1, outerHeight);
    return {(outerWidth - w) / 2, (outerHeight - h) / 2, w, h};
}

void OuterToFrame(int outerWidth, int outerHeight, int frameWidth, int frameHeight, int& x, int& y) {
    const PixelRect to = Letterbox(outerWidth, outerHeight, frameWidth, frameHeight);
    if (to.Width <= 0 || to.Height <= 0 || frameWidth <= 0 || frameHeight <= 0) {
        return;
    }
    // Floor keeps bar points outside: -0.5 becomes -1, where truncation would give 0.
    x = static_cast<int>(std::floor(static_cast<double>(x - to.X) * frameWidth / to.Width));
    y = static_cast<int>(std::floor(static_cast<double>(y - to.Y) * frameHeight / to.Height));
}

} // namespace Engine
