#pragma once
// Bit masks of a square board of up to 8 by 8 cells: bit i is the cell of index i
// (row * size + column, row 0 at the top). Everything here is pure and allocation-free so
// that trial boards can run it many times per refill.
#include <bit>
#include <cstdint>

namespace BlockPuzzle::BoardMasks {

constexpr int MaxBoardSize = 8;
constexpr int DefaultBoardSize = 8;

/// The cells of a board of `size`.
constexpr std::uint64_t AllCells(int size) {
    const int count = size * size;
    return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

constexpr std::uint64_t Row(int size, int row) {
    return ((std::uint64_t{1} << size) - 1) << (row * size);
}

constexpr std::uint64_t Column(int size, int column) {
    std::uint64_t mask = 0;
    for (int row = 0; row < size; ++row) {
        mask |= std::uint64_t{1} << (row * size + column);
    }
    return mask;
}

/// The complete lines of a board: a line is complete when each of its cells is set.
struct CompleteLines {
    std::uint32_t Rows = 0;    ///< bit r: row r is complete
    std::uint32_t Columns = 0; ///< bit c: column c is complete
    std::uint64_t Cells = 0;   ///< every cell of a complete line
    int Count = 0;             ///< rows plus columns; a shared cell counts in both
};

/// The rows and columns of `size` whose cells are all set in `filled`.
inline CompleteLines FindCompleteLines(std::uint64_t filled, int size) {
    CompleteLines lines;
    if (size == MaxBoardSize) {
        // Fold each row onto its first bit and each column onto row 0.
        std::uint64_t rows = filled & (filled >> 1);
        rows &= rows >> 2;
        rows &= rows >> 4;
        rows &= 0x0101010101010101ull;
        std::uint64_t columns = filled & (filled >> 8);
        columns &= columns >> 16;
        columns &= columns >> 32;
        columns &= 0xFFull;
        lines.Rows = static_cast<std::uint32_t>((rows * 0x0102040810204080ull) >> 56);
        lines.Columns = static_cast<std::uint32_t>(columns);
        lines.Cells = rows * 0xFFull | columns * 0x0101010101010101ull;
        lines.Count = std::popcount(rows) + std::popcount(columns);
        return lines;
    }
    for (int line = 0; line < size; ++line) {
        const std::uint64_t row = Row(size, line);
        if ((filled & row) == row) {
            lines.Rows |= 1u << line;
            lines.Cells |= row;
            ++lines.Count;
        }
    }
    for (int line = 0; line < size; ++line) {
        const std::uint64_t column = Column(size, line);
        if ((filled & column) == column) {
            lines.Columns |= 1u << line;
            lines.Cells |= column;
            ++lines.Count;
        }
    }
    return lines;
}

} // namespace BlockPuzzle::BoardMasks
