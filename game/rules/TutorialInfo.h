#pragma once
// The saved tutorial progress ("tutorial_level").
#include "Plinth/Serialization/JsonRecord.h"
#include "game/rules/TutorialLevel.h"

namespace BlockPuzzle {

struct TutorialInfo {
    TutorialLevel LastCompleteLevel = TutorialLevel::NoProgress;

    bool operator==(const TutorialInfo&) const = default;

    PLINTH_JSON_FIELDS(LastCompleteLevel)
};

} // namespace BlockPuzzle
