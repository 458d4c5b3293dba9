#pragma once
// The saved best score ("bestScore").
#include "Plinth/Serialization/JsonRecord.h"

#include <cstdint>

namespace BlockPuzzle {

struct BestScoreInfo {
    std::int32_t BestScore = 0;

    bool operator==(const BestScoreInfo&) const = default;

    PLINTH_JSON_FIELDS(BestScore)
};

} // namespace BlockPuzzle
