/*
 * Keeps a square board as a row-major list of cells and answers placement questions by visiting
 * cells one at a time. Cell index is row * Size + column, and bit i of a 64-bit mask is cell i, so
 * masks, position lists and lines all share one numbering. Both placement queries go through the
 * same fit test, while a placement writes the cells and then relies on the line scan to decide
 * what to clear.
 */
#include "tests/support/BoardScenarios/LiteralBoard.h"

namespace BlockPuzzle::Testing {

LiteralBoard::LiteralBoard(int size) : Size(size), Cells(static_cast<std::size_t>(size * size)) {}

// The masks hold 64 bits, so size must be at most 8: a shift by 64 or more is undefined. With size
// 8, occupied 0x201 fills cells 0 and 9, that is row 0 column 0 and row 1 column 1.
LiteralBoard LiteralBoard::FromMasks(std::uint64_t occupied, std::uint64_t squares, int size) {
    LiteralBoard board(size);
    for (int i = 0; i < size * size; ++i) {
        board.Cells[static_cast<std::size_t>(i)].IsFree = (occupied >> i & 1) == 0;
        board.Cells[static_cast<std::size_t>(i)].HasSprite = (squares >> i & 1) != 0;
    }
    return board;
}

LiteralBoard LiteralBoard::FromBoard(const Board& board) {
    return FromMasks(board.GetOccupiedMask(), board.GetSquaresMask(), board.GetSize());
}

// Only the right and bottom edges are tested, so row and column must not be negative; both callers
// start at 0. Empty squares of the grid are skipped and may lie over occupied cells.
bool LiteralBoard::FitsAt(const SquaresGrid& grid, int row, int column) const {
    for (std::size_t i = 0; i < grid.size(); ++i) {
        for (std::size_t j = 0; j < grid[i].size(); ++j) {
            if (!grid[i][j]) {
                continue;
            }
            const int r = row + static_cast<int>(i);
            const int c = column + static_cast<int>(j);
            if (r >= Size || c >= Size || !Cells[static_cast<std::size_t>(r * Size + c)].IsFree) {
                return false;
            }
        }
    }
    return true;
}

bool LiteralBoard::CanBlockBePlacedOnBoard(const SquaresGrid& grid) const {
    // An empty grid counts as placeable here, yet GetPossibleBlockPositions lists no position for
    // it.
    if (grid.empty()) {
        return true;
    }
    const int h = static_cast<int>(grid.size());
    const int w = static_cast<int>(grid[0].size());
    for (int r = 0; r + h <= Size; ++r) {
        for (int c = 0; c + w <= Size; ++c) {
            if (FitsAt(grid, r, c)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::vector<int>> LiteralBoard::GetPossibleBlockPositions(const SquaresGrid& grid) const {
    std::vector<std::vector<int>> positions;
    if (grid.empty() || static_cast<int>(grid.size()) > Size) {
        return positions;
    }
    const int h = static_cast<int>(grid.size());
    const int w = static_cast<int>(grid[0].size());
    for (int r = 0; r + h <= Size; ++r) {
        for (int c = 0; c + w <= Size; ++c) {
            if (!FitsAt(grid, r, c)) {
                continue;
            }
            std::vector<int> position;
            for (std::size_t i = 0; i < grid.size(); ++i) {
                for (std::size_t j = 0; j < grid[i].size(); ++j) {
                    if (grid[i][j]) {
                        // On a board of size 8, a 1 by 3 block at row 2, column 4 gives 20, 21,
                        // 22.
                        position.push_back((r + static_cast<int>(i)) * Size + c + static_cast<int>(j));
                    }
                }
            }
            positions.push_back(std::move(position));
        }
    }
    return positions;
}

std::vector<std::vector<int>> LiteralBoard::GetCompleteLines() const {
    std::vector<std::vector<int>> lines;
    auto complete = [this](int index) {
        const LiteralCell& cell = Cells[static_cast<std::size_t>(index)];
        // An occupied cell without a sprite keeps its row and column from being complete.
        return !cell.IsFree && cell.HasSprite;
    };
    for (int r = 0; r < Size; ++r) {
        std::vector<int> line;
        for (int c = 0; c < Size; ++c) {
            if (!complete(r * Size + c)) {
                break;
            }
            line.push_back(r * Size + c);
        }
        // The scan stops at the first incomplete cell, so only a full line reaches Size entries.
        if (static_cast<int>(line.size()) == Size) {
            lines.push_back(std::move(line));
        }
    }
    for (int c = 0; c < Size; ++c) {
        std::vector<int> line;
        for (int r = 0; r < Size; ++r) {
            if (!complete(r * Size + c)) {
                break;
            }
            line.push_back(r * Size + c);
        }
        if (static_cast<int>(line.size()) == Size) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

int LiteralBoard::EmulateBlockPlacement(const std::vector<int>& cells) {
    for (int index : cells) {
        Cells[static_cast<std::size_t>(index)].IsFree = false;
        Cells[static_cast<std::size_t>(index)].HasSprite = true;
    }
    // Lines are collected before any cell is freed, so a row and a column that cross both count.
    // Row 0 and column 0 completed together on size 8 give 2 and free 15 cells.
    const auto lines = GetCompleteLines();
    for (const auto& line : lines) {
        for (int index : line) {
            Cells[static_cast<std::size_t>(index)].IsFree = true;
        }
    }
    return static_cast<int>(lines.size());
}

std::uint64_t LiteralBoard::GetOccupiedMask() const {
    std::uint64_t mask = 0;
    for (int i = 0; i < Size * Size; ++i) {
        if (!Cells[static_cast<std::size_t>(i)].IsFree) {
            mask |= std::uint64_t{1} << i;
        }
    }
    return mask;
}

std::uint64_t LiteralBoard::GetSquaresMask() const {
    std::uint64_t mask = 0;
    for (int i = 0; i < Size * Size; ++i) {
        const LiteralCell& cell = Cells[static_cast<std::size_t>(i)];
        // Freed cells keep HasSprite, so the occupied test is what leaves them out of this mask.
        if (!cell.IsFree && cell.HasSprite) {
            mask |= std::uint64_t{1} << i;
        }
    }
    return mask;
}

} // namespace BlockPuzzle::Testing
