/*
 * Builds a block from its trimmed grid, deriving the square count and the board mask once, at
 * construction.
 */
#include "game/rules/Block.h"

#include <utility>

namespace BlockPuzzle {

namespace {

int CountSquares(const SquaresGrid& grid) {
    int count = 0;
    for (const auto& row : grid) {
        for (bool square : row) {
            count += square ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// The count and mask read the member because the parameter has been moved from; _squaresStates
// must stay declared before both.
Block::Block(Shape shape, Engine::Sprite squareSprite, SquaresGrid squaresStates)
    : _shape(shape),
      _squareSprite(std::move(squareSprite)),
      _squaresStates(std::move(squaresStates)),
      _squaresCount(static_cast<SquaresCount>(CountSquares(_squaresStates))),
      _shapeMask(_squaresStates) {}

} // namespace BlockPuzzle
