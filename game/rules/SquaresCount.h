#pragma once
// A block's number of squares, which is also the points its placement scores. Counts without
// a name (6, 7, 8, ...) are carried as their plain numbers: static_cast<SquaresCount>(n).
#include <cstdint>

namespace BlockPuzzle {

enum class SquaresCount : std::int32_t {
    Invalid = -1,
    One = 1,
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Nine = 9,
};

} // namespace BlockPuzzle
