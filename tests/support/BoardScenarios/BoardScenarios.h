#pragma once
// Scenario builders for board tests and benchmarks: boards and grids drawn as text, random
// boards and grids, fixed benchmark boards and a catalogue of block forms.
#include "game/rules/Board.h"
#include "game/rules/SquaresGrid.h"
#include "platform/engine/Sprite.h"

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace BlockPuzzle::Testing {

/// A sprite asset named `name`, without pixels.
Engine::Sprite MakeSprite(const std::string& name);

/// A grid from text rows: 'X' is a square, anything else an empty entry. Rows may differ in
/// length.
SquaresGrid GridFromRows(std::initializer_list<std::string_view> rows);
SquaresGrid GridFromRows(const std::vector<std::string>& rows);

/// Occupancy drawn as `size` text rows of `size` characters: 'X' occupied with a square,
/// 'o' occupied without sprite (invisible), anything else free.
BoardState StateFromRows(const std::vector<std::string>& rows, int size = 8);
/// Fills `board` from text rows as above; 'X' cells get `sprite`.
void FillBoardFromRows(Board& board, const std::vector<std::string>& rows,
                       const Engine::Sprite& sprite);

/// A board's occupancy: `density` of the cells occupied, `invisibleShare` of those without sprite.
BoardState RandomState(std::mt19937_64& random, double density, double invisibleShare = 0.0,
                       int size = 8);
/// A grid of 1 to `maxRows` rows and 1 to `maxColumns` columns; each entry a square with
/// `squareChance`. With `trimmed`, empty rows and columns are removed (an empty draw gives
/// a single square).
SquaresGrid RandomGrid(std::mt19937_64& random, int maxRows, int maxColumns, double squareChance,
                       bool trimmed);
/// Every grid of exactly `rows` by `columns` entries (2^(rows*columns) of them).
std::vector<SquaresGrid> AllGrids(int rows, int columns);

/// Typical trimmed block forms up to 5 by 5: dot, bars, squares, corners, T, S, Z, plus.
std::vector<SquaresGrid> ShapeCatalogue();

/// Fixed boards for the benchmarks, from empty to nearly full, named for the report.
struct NamedState {
    std::string Name;
    BoardState State;
};
std::vector<NamedState> BenchBoards();

} // namespace BlockPuzzle::Testing
