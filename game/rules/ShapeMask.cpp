#include "game/rules/ShapeMask.h"

#include <algorithm>

namespace BlockPuzzle {

ShapeMask::ShapeMask(const std::optional<SquaresGrid>& grid, int boardSize) {
    if (grid) {
        *this = ShapeMask(*grid, boardSize);
    } else {
        _boardSize = boardSize;
    }
}

ShapeMask::ShapeMask(const SquaresGrid& grid, int boardSize)
    : _boardSize(boardSize), _isAbsent(false) {
    _height = static_cast<int>(grid.size());
    _width = _height > 0 ? static_cast<int>(grid[0].size()) : 0;
    if (_height == 0 || boardSize <= 0 || boardSize > BoardMasks::MaxBoardSize) {
        return;
    }

    int lastRow = -1;
    int lastColumn = -1;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            if (grid[i][j]) {
                ++_squaresCount;
                lastRow = std::max(lastRow, static_cast<int>(i));
                lastColumn = std::max(lastColumn, static_cast<int>(j));
            }
        }
    }

    // Candidates run over rows 0..size-h and columns 0..size-w (w from the first row); a
    // longer later row may still push a square off the right edge, so the squares bound too.
    int lastCornerRow = boardSize - _height;
    int lastCornerColumn = boardSize - _width;
    if (_squaresCount > 0) {
        lastCornerRow = std::min(lastCornerRow, boardSize - 1 - lastRow);
        lastCornerColumn = std::min(lastCornerColumn, boardSize - 1 - lastColumn);
    }
    // A grid wider than the board has no candidate even where its squares would fit.
    if (lastCornerRow < 0 || lastCornerColumn < 0) {
        return;
    }
    for (int r = 0; r <= lastCornerRow; ++r) {
        for (int c = 0; c <= lastCornerColumn; ++c) {
            _corners |= std::uint64_t{1} << (r * boardSize + c);
        }
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            if (grid[i][j]) {
                const int offset = static_cast<int>(i) * boardSize + static_cast<int>(j);
                _cells |= std::uint64_t{1} << offset;
                _offsets[static_cast<std::size_t>(_offsetsCount++)] =
                    static_cast<std::uint8_t>(offset);
            }
        }
    }
}

} // namespace BlockPuzzle
