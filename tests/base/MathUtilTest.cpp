#include "MathUtil.hpp"

#include <gtest/gtest.h>

#include <cmath>

// Callers hand over k * dt; negating that product must give the same float as negating the rate
// first, as in 1 - e^((-k) dt), so smoothed values stay exactly what they are.
TEST(MathUtil, SmoothingFactorIsBitIdenticalToTheWrittenOutForm) {
    const float rates[] = {0.4f, 1.2f, 2.0f, 2.5f, 4.0f, 5.0f, 6.0f, 8.0f, 10.0f, 3.7f};
    const float steps[] = {0.001f, 0.016f, 0.017f, 0.033f, 0.1f, 1.0f / 60.0f, 0.0123f};
    for (float k : rates) {
        for (float dt : steps) {
            EXPECT_EQ(SmoothingFactor(k * dt), 1.0f - std::exp(-k * dt)) << k << " " << dt;
        }
    }
    EXPECT_EQ(SmoothingFactor(0.0f), 0.0f);
}
