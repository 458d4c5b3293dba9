#pragma once
// Whole-pixel rectangles of the SDL device's drawing: a quad's source in its texture, and
// the frame's place in a window. Plain values, no SDL type.
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"

namespace Engine {

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

/// `source` (texture pixels) rounded by its edges, not its size, and kept inside the
/// texture: the pieces of a sliced picture then tile it exactly.
PixelRect SourcePixels(const Rect& source, const TextureData& texture);

/// The frame's place in an outer rectangle (a window) of the given size: as large as fits
/// with the frame's aspect, centred; the rest is left for black bars. The whole outer
/// rectangle when a size is not positive.
PixelRect Letterbox(int outerWidth, int outerHeight, int frameWidth, int frameHeight);

/// A point of the outer rectangle in the frame's pixels, through Letterbox.
void OuterToFrame(int outerWidth, int outerHeight, int frameWidth, int frameHeight, int& x, int& y);

} // namespace Engine
