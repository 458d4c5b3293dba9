#pragma once
// A block grid prepared for one board size: its squares as cell offsets from the top-left
// corner, and the corners at which the whole grid lies on the board. Build it once per grid
// (a block keeps its own) and test it against any board of that size in a few instructions.
#include "game/rules/BoardMasks.h"
#include "game/rules/SquaresGrid.h"

#include <array>
#include <cstdint>
#include <optional>

namespace BlockPuzzle {

class ShapeMask {
public:
    /// An absent grid: fits nowhere and has no positions.
    ShapeMask() = default;
    explicit ShapeMask(const SquaresGrid& grid, int boardSize = BoardMasks::DefaultBoardSize);
    /// Absent when `grid` is.
    explicit ShapeMask(const std::optional<SquaresGrid>& grid,
                       int boardSize = BoardMasks::DefaultBoardSize);

    bool IsAbsent() const { return _isAbsent; }
    /// False for a grid without rows (it fits at once but has no position).
    bool HasRows() const { return _height > 0; }
    int GetBoardSize() const { return _boardSize; }
    int GetHeight() const { return _height; }
    /// The length of the grid's first row.
    int GetWidth() const { return _width; }
    int GetSquaresCount() const { return _squaresCount; }

    /// Bit k set: the grid's top-left corner may sit on cell k (its rows and columns stay on
    /// the board). Ascending bits are the search order: rows from the top, columns from the left.
    std::uint64_t GetCorners() const { return _corners; }
    /// The cells under the squares when the top-left corner sits on `corner` (a corner bit).
    std::uint64_t GetCellsAt(int corner) const { return _cells << corner; }
    /// Cell offsets of the squares from the corner, in square order (row by row, left to right).
    /// Only filled when some corner exists.
    const std::uint8_t* GetOffsets() const { return _offsets.data(); }
    int GetOffsetsCount() const { return _offsetsCount; }

    /// The corners among GetCorners() where every square lands on a free cell of `occupied`.
    std::uint64_t FittingCorners(std::uint64_t occupied) const {
        const std::uint64_t freeCells = ~occupied;
        std::uint64_t corners = _corners;
        // A valid corner plus an offset never leaves the board, so no shift wraps a row.
        for (int k = 0; k < _offsetsCount; ++k) {
            corners &= freeCells >> _offsets[static_cast<std::size_t>(k)];
        }
        return corners;
    }

private:
    std::uint64_t _corners = 0;
    std::uint64_t _cells = 0;
    std::array<std::uint8_t, 64> _offsets{};
    int _offsetsCount = 0;
    int _squaresCount = 0;
    int _height = 0;
    int _width = 0;
    int _boardSize = BoardMasks::DefaultBoardSize;
    bool _isAbsent = true;
};

} // namespace BlockPuzzle
