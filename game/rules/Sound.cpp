/*
 * Turns a sound id into its enumerator's name by using its number as an index into a fixed table.
 */
#include "game/rules/Sound.h"

#include <array>
#include <string_view>

namespace BlockPuzzle {

std::string SoundName(Sound sound) {
    // The order must follow the enum's values 0 to 18: an entry out of place would give sounds the
    // wrong names.
    static constexpr std::array<std::string_view, 19> Names{
        "GameStarted1",        "GameStarted2",        "BlockSelected",
        "BlockPlacedOnBoard",  "OneLineComplete",     "TwoLinesComplete1",
        "TwoLinesComplete2",   "ThreeLinesComplete1", "ThreeLinesComplete2",
        "FourLinesComplete1",  "FourLinesComplete2",  "FiveLinesComplete1",
        "FiveLinesComplete2",  "SixLinesComplete1",   "SixLinesComplete2",
        "FillBlockPool",       "NewBestScore",        "GameFinished",
        "ScoreCount",
    };
    const auto value = static_cast<std::int32_t>(sound);
    if (value == -1) {
        return "Invalid";
    }
    // Both bounds are checked before indexing: 15 gives "FillBlockPool", while 19 and -2 fall
    // through to "19" and "-2".
    if (value >= 0 && value < static_cast<std::int32_t>(Names.size())) {
        return std::string(Names[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

} // namespace BlockPuzzle
