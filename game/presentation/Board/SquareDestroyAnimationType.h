#pragma once
// How the squares of a clearing fly apart. With the Bubbles skin the type picks the
// bubbles' emission set; with the Wood skin every type plays the same effect.
#include <cstdint>

namespace BlockPuzzle {

enum class SquareDestroyAnimationType : std::int32_t {
    Invalid = -1,
    FlyToTheTop = 0,
    FlyToTheSides = 1,
    FlyRandomly = 2,
};

} // namespace BlockPuzzle
