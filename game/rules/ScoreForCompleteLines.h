#pragma once
// The scores of the board's line table: what one placement earns for the lines it clears.
#include <cstdint>

namespace BlockPuzzle {

enum class ScoreForCompleteLines : std::int32_t {
    Invalid = -1,
    OneLine = 10,
    TwoLines = 30,
    ThreeLines = 60,
    FourLines = 100,
    FiveLines = 150,
    SixLines = 200,
};

} // namespace BlockPuzzle
