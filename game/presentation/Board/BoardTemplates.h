#pragma once
// The scene objects the board and the pool copy: a board cell and a block square, with
// their components wired as the game scene uses them. Main thread only.
#include "game/presentation/Board/ObjectTemplate.h"

namespace BlockPuzzle::BoardTemplates {

/// A cell: BoardCellView, a sprite renderer for its picture, a 1 by 1 box collider on the
/// "BoardCell" layer and a CellSpriteChangeController over the renderer.
ObjectTemplate MakeBoardCellTemplate();
/// A square: Square, a sprite renderer and a BlockSpriteChangeController over it, with the
/// Wood skin's square pictures.
ObjectTemplate MakeBlockSquareTemplate();

} // namespace BlockPuzzle::BoardTemplates
