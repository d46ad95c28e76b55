/*
 * Hashes integer lattice points and blends neighbours smoothly; equal x and seed give equal
 * values.
 */
#include "Noise.hpp"

#include <cmath>
#include <cstdint>

float Hash1D(int i, unsigned seed) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + seed * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(static_cast<double>(h & 0xFFFFFFu) / 8388607.0 - 1.0);
}

float ValueNoise1D(float x, unsigned seed) {
    float fl = std::floor(x);
    int i = static_cast<int>(fl);
    float f = x - fl;
    // Smoothstep: x 2.5 gives s 0.5, the mean of hashes 2 and 3.
    float s = f * f * (3.0f - 2.0f * f);
    return Hash1D(i, seed) * (1.0f - s) + Hash1D(i + 1, seed) * s;
}
