#include "Hash.hpp"

// Mixes index and seed with multiplies and xor-shifts, then divides the low 24 bits by 2^24 to get
// [0, 1).
float Hash01(int i, unsigned seed) {
    unsigned h = static_cast<unsigned>(i) * 374761393u + seed * 668265263u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}
