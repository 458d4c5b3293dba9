/*
 * Turns text drawings, random draws and bit patterns into the two shapes board tests work with:
 * grids, as rows of flags, and board states, as a pair of 64-bit masks. Both masks number cells
 * row by row from bit 0, and a set bit in Squares is also set in Occupied. FillBoardFromRows
 * carries such a state over to a real board, and the fixed catalogues are built with the same text
 * parsers.
 */
#include "tests/support/BoardScenarios/BoardScenarios.h"

#include <memory>

namespace BlockPuzzle::Testing {

Engine::Sprite MakeSprite(const std::string& name) {
    // Each call makes a new asset, so two sprites of the same name are still different objects.
    auto asset = std::make_shared<Engine::SpriteAsset>();
    asset->Name = name;
    return asset;
}

SquaresGrid GridFromRows(std::initializer_list<std::string_view> rows) {
    SquaresGrid grid;
    for (std::string_view row : rows) {
        std::vector<bool>& entries = grid.emplace_back();
        for (char c : row) {
            entries.push_back(c == 'X');
        }
    }
    return grid;
}

SquaresGrid GridFromRows(const std::vector<std::string>& rows) {
    SquaresGrid grid;
    for (const std::string& row : rows) {
        std::vector<bool>& entries = grid.emplace_back();
        for (char c : row) {
            entries.push_back(c == 'X');
        }
    }
    return grid;
}

BoardState StateFromRows(const std::vector<std::string>& rows, int size) {
    BoardState state;
    // Missing rows and short rows leave their cells free, and text beyond `size` is ignored. An
    // empty list therefore gives an empty board.
    for (int r = 0; r < size && r < static_cast<int>(rows.size()); ++r) {
        const std::string& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < size && c < static_cast<int>(row.size()); ++c) {
            // On a board of size 8, row 1, column 2 is bit 1 * 8 + 2 = 10. The mask has 64 bits,
            // so `size` can be at most 8.
            const std::uint64_t bit = std::uint64_t{1} << (r * size + c);
            const char cell = row[static_cast<std::size_t>(c)];
            if (cell == 'X' || cell == 'o') {
                state.Occupied |= bit;
            }
            if (cell == 'X') {
                state.Squares |= bit;
            }
        }
    }
    return state;
}

void FillBoardFromRows(Board& board, const std::vector<std::string>& rows,
                       const Engine::Sprite& sprite) {
    const BoardState state = StateFromRows(rows, board.GetSize());
    // Writes every cell, free ones included, so nothing of the board's earlier content stays.
    // Squares is tested first because its cells are in Occupied too and would otherwise be filled
    // without a sprite.
    for (int i = 0; i < board.GetCellsCount(); ++i) {
        if (state.Squares >> i & 1) {
            board.FillCell(i, sprite);
        } else if (state.Occupied >> i & 1) {
            board.FillCell(i, nullptr);
        } else {
            board.FreeCell(i);
        }
    }
}

BoardState RandomState(std::mt19937_64& random, double density, double invisibleShare, int size) {
    std::bernoulli_distribution occupied(density);
    std::bernoulli_distribution invisible(invisibleShare);
    BoardState state;
    for (int i = 0; i < size * size; ++i) {
        if (occupied(random)) {
            state.Occupied |= std::uint64_t{1} << i;
            // The second draw is made only for occupied cells. Changing the order or number of
            // draws changes the boards a given seed produces.
            if (!invisible(random)) {
                state.Squares |= std::uint64_t{1} << i;
            }
        }
    }
    return state;
}

SquaresGrid RandomGrid(std::mt19937_64& random, int maxRows, int maxColumns, double squareChance,
                       bool trimmed) {
    std::uniform_int_distribution<int> rowsCount(1, maxRows);
    std::uniform_int_distribution<int> columnsCount(1, maxColumns);
    std::bernoulli_distribution square(squareChance);
    // The size is drawn before the entries, and both limits must be at least 1 for the ranges to
    // be valid.
    const int rows = rowsCount(random);
    const int columns = columnsCount(random);
    SquaresGrid grid(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(columns)));
    for (auto& row : grid) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            row[j] = square(random);
        }
    }
    if (!trimmed) {
        return grid;
    }
    // Trimming takes two passes: the first drops empty rows and notes which columns hold a square,
    // the second copies only those columns. Gaps inside the form close up as well: "X.X" above
    // "X.X" becomes "XX" above "XX".
    std::vector<bool> usedColumns(static_cast<std::size_t>(columns), false);
    SquaresGrid kept;
    for (const auto& row : grid) {
        bool any = false;
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (row[j]) {
                any = true;
                usedColumns[j] = true;
            }
        }
        if (any) {
            kept.push_back(row);
        }
    }
    SquaresGrid result;
    for (const auto& row : kept) {
        std::vector<bool>& entries = result.emplace_back();
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (usedColumns[j]) {
                entries.push_back(row[j]);
            }
        }
    }
    if (result.empty()) {
        result = {{true}};
    }
    return result;
}

std::vector<SquaresGrid> AllGrids(int rows, int columns) {
    std::vector<SquaresGrid> grids;
    const int entries = rows * columns;
    // Each pattern is one grid, with bit k at row k / columns and column k % columns. For 2 by 2,
    // pattern 6 sets bits 1 and 2, the top right and bottom left entries. Pattern 0, the grid
    // without squares, is included. `entries` must stay below 32 for the shift, and the result
    // doubles with each entry.
    for (std::uint32_t pattern = 0; pattern < (1u << entries); ++pattern) {
        SquaresGrid grid(static_cast<std::size_t>(rows), std::vector<bool>(static_cast<std::size_t>(columns)));
        for (int k = 0; k < entries; ++k) {
            grid[static_cast<std::size_t>(k / columns)][static_cast<std::size_t>(k % columns)] =
                (pattern >> k & 1) != 0;
        }
        grids.push_back(std::move(grid));
    }
    return grids;
}

// Turned and mirrored forms are entries of their own, since nothing here rotates a grid.
std::vector<SquaresGrid> ShapeCatalogue() {
    return {
        GridFromRows({"X"}),
        GridFromRows({"XX"}),
        GridFromRows({"X", "X"}),
        GridFromRows({"XXX"}),
        GridFromRows({"X", "X", "X"}),
        GridFromRows({"XXXX"}),
        GridFromRows({"X", "X", "X", "X"}),
        GridFromRows({"XXXXX"}),
        GridFromRows({"X", "X", "X", "X", "X"}),
        GridFromRows({"XX", "XX"}),
        GridFromRows({"XXX", "XXX", "XXX"}),
        GridFromRows({"XX", "X."}),
        GridFromRows({"XX", ".X"}),
        GridFromRows({"X.", "XX"}),
        GridFromRows({".X", "XX"}),
        GridFromRows({"XXX", "X..", "X.."}),
        GridFromRows({"XXX", "..X", "..X"}),
        GridFromRows({"X..", "X..", "XXX"}),
        GridFromRows({"..X", "..X", "XXX"}),
        GridFromRows({"XXX", ".X."}),
        GridFromRows({".X.", "XXX"}),
        GridFromRows({"X.", "XX", "X."}),
        GridFromRows({".X", "XX", ".X"}),
        GridFromRows({"XX.", ".XX"}),
        GridFromRows({".XX", "XX."}),
        GridFromRows({"X.", "XX", ".X"}),
        GridFromRows({".X.", "XXX", ".X."}),
        GridFromRows({"X.", "X.", "XX"}),
        GridFromRows({"XXX", "X.."}),
        GridFromRows({"X.", "X", "X.X"}), // ragged rows: a longer later row
        GridFromRows({"X...X", ".X.X.", "..X..", ".X.X.", "X...X"}),
    };
}

// All boards use the default size of 8. In "nearly_full" each row and each column has exactly one
// free cell, so no line is complete; a change to the drawing should keep that.
std::vector<NamedState> BenchBoards() {
    return {
        {"empty", StateFromRows({})},
        {"scattered",
         StateFromRows({"X...X...", "..X...X.", "X...X...", "..X...X.", "X...X...", "..X...X.",
                        "X...X...", "..X...X."})},
        {"half",
         StateFromRows({"XXXX.XXX", "XX...XX.", "X.XX..XX", "XXX..X..", "..XXX.XX", "X.X..XXX",
                        "XX.XX..X", ".XXX.X.."})},
        {"checker",
         StateFromRows({"X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X", "X.X.X.X.", ".X.X.X.X",
                        "X.X.X.X.", ".X.X.X.X"})},
        {"nearly_full",
         StateFromRows({"XXXXXXX.", "XXX.XXXX", "XXXX.XXX", ".XXXXXXX", "XXXXX.XX", "XXXXXX.X",
                        "X.XXXXXX", "XX.XXXXX"})},
    };
}

} // namespace BlockPuzzle::Testing
