#pragma once
// The squares blocks are made of: glossy coloured bubbles (the configured square sprites,
// shown by the Bubbles skin), the one wooden square of the Wood skin, and each skin's
// picture of a square in a line about to clear.
#include "game/presentation/Art/Raster.h"

#include <cstdint>

namespace BlockPuzzle::Art {

/// Side of a square picture in pixels. Squares are scaled to the board's cell size, so
/// this only sets how crisp they are.
inline constexpr int SquareSize = 96;

Raster PaintBubbleSquare(Rgba color, int size = SquareSize);
/// The bright golden bubble of a line about to clear.
Raster PaintBubbleHighlightSquare(int size = SquareSize);
Raster PaintWoodSquare(int size = SquareSize, std::uint32_t seed = 11);
/// The warm glowing wooden square of a line about to clear.
Raster PaintWoodHighlightSquare(int size = SquareSize);

} // namespace BlockPuzzle::Art
