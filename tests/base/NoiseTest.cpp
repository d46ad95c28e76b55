#include "Noise.hpp"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Noise, HashAndNoise) {
    EXPECT_FLOAT_EQ(Hash1D(0, 0), -1.0f);
    // Worked by hand: i = 1, seed 0 -> h = 374761393; h ^= h >> 13; h *= 1274126177; h ^= h >> 16.
    uint32_t h = 374761393u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    EXPECT_FLOAT_EQ(Hash1D(1, 0), static_cast<float>((h & 0xFFFFFFu) / 8388607.0 - 1.0));
    for (int i = -50; i < 50; ++i) {
        float v = Hash1D(i, 77);
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0000002f);
        EXPECT_EQ(v, Hash1D(i, 77));
    }
    EXPECT_FLOAT_EQ(ValueNoise1D(2.0f, 9), Hash1D(2, 9));
    EXPECT_FLOAT_EQ(ValueNoise1D(2.5f, 9), 0.5f * (Hash1D(2, 9) + Hash1D(3, 9)));
    // floor, not truncation: -0.25 lies between lattice points -1 and 0, three quarters of the way.
    float s = 0.75f * 0.75f * (3.0f - 2.0f * 0.75f);
    EXPECT_FLOAT_EQ(ValueNoise1D(-0.25f, 9), Hash1D(-1, 9) * (1.0f - s) + Hash1D(0, 9) * s);
}
