/*
 * Builds smooth noise in layers: an integer hash gives lattice values, ValueNoise blends the four
 * around a point, and FractalNoise sums finer copies.
 */
#include "game/presentation/Art/Noise.h"


namespace BlockPuzzle::Art {

float HashNoise(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u;
    // Unsigned arithmetic wraps, so negative coordinates and overflow are well defined.
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h ^ (h >> 13)) * 0xC2B2AE35u;
    h ^= static_cast<std::uint32_t>(y) * 0x27D4EB2Fu;
    h = (h ^ (h >> 15)) * 0x165667B1u;
    h ^= h >> 16;
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    const int ix = FloorToInt(x);
    const int iy = FloorToInt(y);
    float tx = x - static_cast<float>(ix);
    float ty = y - static_cast<float>(iy);
    // The fade has zero slope at both ends, which avoids creases at cell borders.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = HashNoise(ix, iy, seed);
    const float b = HashNoise(ix + 1, iy, seed);
    const float c = HashNoise(ix, iy + 1, seed);
    const float d = HashNoise(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float FractalNoise(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.875 in total; dividing restores the full range. No octaves give 0.
    return total > 0.0f ? sum / total : 0.0f;
}

} // namespace BlockPuzzle::Art
