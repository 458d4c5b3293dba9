#pragma once
// The game's sound ids. The rules name them; the presentation's sound controller plays them.
#include <cstdint>
#include <string>

namespace BlockPuzzle {

enum class Sound : std::int32_t {
    Invalid = -1,
    GameStarted1 = 0,
    GameStarted2 = 1,
    BlockSelected = 2,
    BlockPlacedOnBoard = 3,
    OneLineComplete = 4,
    TwoLinesComplete1 = 5,
    TwoLinesComplete2 = 6,
    ThreeLinesComplete1 = 7,
    ThreeLinesComplete2 = 8,
    FourLinesComplete1 = 9,
    FourLinesComplete2 = 10,
    FiveLinesComplete1 = 11,
    FiveLinesComplete2 = 12,
    SixLinesComplete1 = 13,
    SixLinesComplete2 = 14,
    FillBlockPool = 15,
    NewBestScore = 16,
    GameFinished = 17,
    ScoreCount = 18,
};

/// The enumerator's name ("FillBlockPool"), or the value in decimal for one outside the list.
std::string SoundName(Sound sound);

} // namespace BlockPuzzle
