#pragma once
// The random numbers of block-set generation: shape draws, the set-kind and difficulty
// draws and the shuffles. Injected so that a seeded source makes a game's sets
// reproducible (tests, benchmarks, autoplay); the game uses one process-wide source seeded
// from the system. Main thread.
#include <cstdint>
#include <random>

namespace BlockPuzzle {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    /// A float drawn uniformly from [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    /// An integer drawn uniformly from [min, max): max itself is never returned. `min` when
    /// the range is empty.
    virtual int Range(int min, int max) = 0;
    /// A non-negative 31-bit integer (the sort keys of a shuffle).
    virtual std::int32_t Next() = 0;
};

/// A Mersenne Twister with a fixed seed: the same seed gives the same numbers.
class SeededRandomSource : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed) : _engine(seed) {}

    float Range(float min, float max) override;
    int Range(int min, int max) override;
    std::int32_t Next() override;

private:
    std::mt19937_64 _engine;
};

/// The process-wide source the game uses when none is injected; seeded once from the system.
IRandomSource& GetGlobalRandomSource();

} // namespace BlockPuzzle
