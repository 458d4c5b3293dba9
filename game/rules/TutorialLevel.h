#pragma once
// Tutorial progress: the last tutorial step the player finished. Third means the tutorial
// is over. Stored by name in the "tutorial_level" record.
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace BlockPuzzle {

enum class TutorialLevel : std::int32_t {
    Invalid = -1,
    NoProgress = 0,
    First = 1,
    Second = 2,
    Third = 3,
};

PLINTH_JSON_ENUM(TutorialLevel, Invalid, NoProgress, First, Second, Third)

} // namespace BlockPuzzle
