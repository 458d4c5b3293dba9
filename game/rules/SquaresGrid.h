#pragma once
// A block's squares as a grid of booleans: first index the row from the top, second the
// column from the left; true marks a square. Configured schemes are 5 by 5; a block keeps
// its trimmed grid (no empty rows or columns).
#include <vector>

namespace BlockPuzzle {

using SquaresGrid = std::vector<std::vector<bool>>;

} // namespace BlockPuzzle
