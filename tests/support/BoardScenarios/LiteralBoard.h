#pragma once
// The board rules written literally, cell by cell, straight from their description: the
// reference the mask board is checked against, and the "literal form" the benchmarks compare
// with. Deliberately plain; do not optimize it.
#include "game/rules/Board.h"
#include "game/rules/SquaresGrid.h"

#include <cstdint>
#include <vector>

namespace BlockPuzzle::Testing {

struct LiteralCell {
    bool IsFree = true;
    bool HasSprite = false; ///< kept when the cell is freed, like a cell's sprite reference
};

class LiteralBoard {
public:
    explicit LiteralBoard(int size = 8);
    /// Occupied cells from `occupied`; those in `squares` have a sprite.
    static LiteralBoard FromMasks(std::uint64_t occupied, std::uint64_t squares, int size = 8);
    static LiteralBoard FromBoard(const Board& board);

    bool CanBlockBePlacedOnBoard(const SquaresGrid& grid) const;
    /// Each fitting position as its cell indices in square order, in search order.
    std::vector<std::vector<int>> GetPossibleBlockPositions(const SquaresGrid& grid) const;
    /// Rows from the top, then columns from the left.
    std::vector<std::vector<int>> GetCompleteLines() const;
    /// Occupies the cells with a sprite, clears the complete lines; gives their number.
    int EmulateBlockPlacement(const std::vector<int>& cells);

    std::uint64_t GetOccupiedMask() const;
    /// Occupied cells that have a sprite.
    std::uint64_t GetSquaresMask() const;

    int Size;
    std::vector<LiteralCell> Cells;

private:
    bool FitsAt(const SquaresGrid& grid, int row, int column) const;
};

} // namespace BlockPuzzle::Testing
