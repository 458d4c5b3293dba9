#pragma once
// The header's scores: the running game's score and the best score.
#include "game/rules/ScoreLimits.h"

#include <cstdint>

namespace BlockPuzzle {

struct Header {
    explicit Header(std::int32_t currentScore = 0) : CurrentScore(currentScore) {}

    /// Held in [0, ScoreLimits::MaxScore]: a score never wraps.
    void AddScore(std::int32_t score) { CurrentScore = ScoreLimits::Add(CurrentScore, score); }
    void ResetScore() { CurrentScore = 0; }
    void SetBestScore(std::int32_t bestScore) { BestScore = bestScore; }

    std::int32_t CurrentScore = 0;
    std::int32_t BestScore = 0;
};

} // namespace BlockPuzzle
