#include "game/rules/RandomSource.h"

namespace BlockPuzzle {

namespace {
// 2^24 steps: every step is a float exactly, and both ends of the range can come out.
constexpr std::uint64_t FloatSteps = std::uint64_t{1} << 24;
} // namespace

float SeededRandomSource::Range(float min, float max) {
    const std::uint64_t step = _engine() % (FloatSteps + 1);
    if (step == FloatSteps) {
        return max;
    }
    return min + (max - min) * (static_cast<float>(step) / static_cast<float>(FloatSteps));
}

int SeededRandomSource::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Plain modulo keeps the numbers the same on every standard library; the bias over a
    // 64-bit draw is far below anything a game could notice.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(_engine() % span));
}

std::int32_t SeededRandomSource::Next() {
    return static_cast<std::int32_t>(_engine() >> 33);
}

IRandomSource& GetGlobalRandomSource() {
    static SeededRandomSource source{std::random_device{}()};
    return source;
}

} // namespace BlockPuzzle
