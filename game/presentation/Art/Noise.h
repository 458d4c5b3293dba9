#pragma once
// Deterministic value noise for textures (wood grain, speckles). The same seed always
// paints the same picture.
#include <cstdint>

namespace BlockPuzzle::Art {

/// floor() as an int without a library call (the painter calls it per pixel).
inline int FloorToInt(float v) {
    const int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

/// A hash of a lattice point to [0, 1).
float HashNoise(int x, int y, std::uint32_t seed);
/// Smooth value noise in [0, 1], one lattice cell per unit.
float ValueNoise(float x, float y, std::uint32_t seed);
/// `octaves` layers of value noise, each twice as fine and half as strong, in [0, 1].
float FractalNoise(float x, float y, std::uint32_t seed, int octaves);

} // namespace BlockPuzzle::Art
