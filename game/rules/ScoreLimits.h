#pragma once
// The range a score or a counter can reach. A drop scores at most a few hundred points, so
// no real game comes near MaxScore; a stored value outside [0, MaxScore] can only be a
// broken or edited record and is refused when read. Additions are made in 64 bits and
// clamped, so a running score or counter never wraps, and what is stored is always in range.
#include <algorithm>
#include <cstdint>

namespace BlockPuzzle::ScoreLimits {

/// The highest score, best score or games count that is kept.
inline constexpr std::int32_t MaxScore = 1'000'000'000;

/// Whether a stored score or counter is one the game can have made.
constexpr bool IsInRange(std::int64_t value) { return value >= 0 && value <= MaxScore; }

/// `value` + `added`, held in [0, MaxScore].
constexpr std::int32_t Add(std::int32_t value, std::int32_t added) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + added;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, MaxScore));
}

} // namespace BlockPuzzle::ScoreLimits
