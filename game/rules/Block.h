#pragma once
// One block offered in the pool: its shape, square picture and trimmed grid, with the grid's
// mask prepared once for the game's board size.
#include "game/rules/Shape.h"
#include "game/rules/ShapeMask.h"
#include "game/rules/SquaresCount.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Sprite.h"

namespace BlockPuzzle {

class Block {
public:
    /// Counts the squares of `squaresStates`; the block starts as placeable.
    Block(Shape shape, Engine::Sprite squareSprite, SquaresGrid squaresStates);

    Shape GetShape() const { return _shape; }
    const Engine::Sprite& GetSquareSprite() const { return _squareSprite; }
    /// The shape's scheme without empty rows and columns; true marks a square.
    const SquaresGrid& GetSquaresStates() const { return _squaresStates; }
    SquaresCount GetSquaresCount() const { return _squaresCount; }
    /// The grid prepared for a board of the game's size (8).
    const ShapeMask& GetShapeMask() const { return _shapeMask; }

    /// Whether the block fits somewhere on the current board (refreshed by the game over test).
    bool CanBePlacedOnBoard() const { return _canBePlacedOnBoard; }
    void SetCanBePlacedOnBoard(bool canBePlaced) { _canBePlacedOnBoard = canBePlaced; }

private:
    Shape _shape;
    Engine::Sprite _squareSprite;
    SquaresGrid _squaresStates;
    SquaresCount _squaresCount;
    ShapeMask _shapeMask;
    bool _canBePlacedOnBoard = true;
};

} // namespace BlockPuzzle
