#pragma once
// The board and the pool: cell pictures (with the board's rounded outer corners and the
// bright hint and tutorial variants), the board backgrounds and frames drawn sliced around
// the cells, and the pool's slots and frame.
#include "game/presentation/Art/Raster.h"

namespace BlockPuzzle::Art {

/// Side of a cell picture in pixels.
inline constexpr int CellSize = 96;
/// The frame that a board background adds around the cells, in pixels at PixelsPerUnit: the
/// board view draws the background 0.29 units wider than its cells, 0.145 on each side.
inline constexpr float BoardFrame = 14.5f;
/// The cells of the Wood board's carved grid, in pixels.
inline constexpr int WoodBoardCell = 40;

enum class CellCorner { None, TopLeft, TopRight, BottomLeft, BottomRight };

enum class CellLook {
    Bubbles,  ///< a soft recess in the translucent sea panel
    Wood,     ///< a carved recess in the board
    Hint,     ///< the bright picture of the hint and the tutorial
};

Raster PaintCell(CellLook look, CellCorner corner, int size = CellSize);

/// The Wood board: a wooden tray with 8 by 8 carved cells inside a frame of BoardFrame.
Raster PaintWoodBoard();
/// The Bubbles board: a translucent rounded panel behind the cells.
Raster PaintBubblesBoard();
/// Frames only (clear inside), for drawing over the board's edge.
Raster PaintWoodBoardBorder();
Raster PaintBubblesBoardBorder();

/// A pool slot; `side` -1 left, 0 middle, 1 right (the outer ends are rounder).
Raster PaintWoodPoolSlot(int side);
Raster PaintBubblesPoolSlot(int side);
/// The frame around the three slots (clear inside).
Raster PaintWoodPoolBorder();
Raster PaintBubblesPoolBorder();
/// The nine-slice border of the pool pictures, in pixels.
inline constexpr float PoolSlotBorder = 22.0f;

} // namespace BlockPuzzle::Art
