#include "CRandom.hpp"
#include "Hash.hpp"
#include "WorldRng.hpp"

#include <gtest/gtest.h>

// Reference values were worked out by hand (32-bit wrap-around arithmetic).

TEST(GameRandom, ReproducesTheClassicLcgSequence) {
    GameRandom fresh;
    EXPECT_EQ(fresh.state(), GAME_RAND_START_SEED);
    EXPECT_EQ(fresh.next(), 41);
    EXPECT_EQ(fresh.next(), 18467);
    EXPECT_EQ(fresh.next(), 6334);

    // The state is the seed itself, so seeding with the home world seed starts here.
    GameRandom rng(7u);
    rng.seed(20261029u);
    EXPECT_EQ(rng.state(), 20261029u);
    EXPECT_EQ(rng.next(), 5441);
    EXPECT_EQ(rng.next(), 12533);
    EXPECT_EQ(rng.next(), 3903);
    EXPECT_EQ(rng.state(), 255815150u);
    EXPECT_EQ(GameRandom(20261029u).next(), 5441);
}

TEST(GameRandom, OutputsStayInRangeAndFrandIsScaled) {
    GameRandom rng(1);
    EXPECT_FLOAT_EQ(rng.frand(), 41.0f / 32767.0f);
    rng.seed(0xDEADBEEFu);
    for (int i = 0; i < 100000; ++i) {
        int v = rng.next();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GAME_RAND_MAX);
    }
}

TEST(GameRandom, TwoGeneratorsKeepTheirOwnSequences) {
    // Drawn in turns, each gives what it gives alone; seeding or drawing one never moves the other.
    GameRandom a(1);
    GameRandom b(20261029u);
    const int wantA[] = {41, 18467, 6334};
    const int wantB[] = {5441, 12533, 3903};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.next(), wantA[i]) << i;
        EXPECT_EQ(b.next(), wantB[i]) << i;
    }
    EXPECT_EQ(b.state(), 255815150u);
    const unsigned aState = a.state();
    b.seed(0xDEADBEEFu);
    for (int i = 0; i < 1000; ++i) {
        b.next();
    }
    EXPECT_EQ(a.state(), aState);
    // A copy goes on from where the original stood, independently.
    GameRandom copy = a;
    const int next = a.next();
    EXPECT_EQ(copy.next(), next);
    EXPECT_EQ(copy.state(), a.state());
}

TEST(WorldRngTest, FirstStatesMatchHandComputedXorshift) {
    WorldRng zero(0);
    EXPECT_EQ(zero.mState, 12345u);
    EXPECT_EQ(zero.next(), 3336926330u);
    EXPECT_EQ(zero.next(), 1697253807u);
    EXPECT_EQ(zero.next(), 2816511904u);

    // Home seed + the rock pass offset.
    WorldRng rocks(20261029u + 101u);
    EXPECT_EQ(rocks.mState, 4081928739u);
    EXPECT_EQ(rocks.next(), 455730119u);
    EXPECT_EQ(rocks.next(), 3446873487u);
}

TEST(WorldRngTest, SeedThatHashesToZeroFallsBackToOne) {
    // 2854438647 * 2654435761 + 12345 == 0 (mod 2^32): xorshift would stick at 0.
    WorldRng rng(2854438647u);
    EXPECT_EQ(rng.mState, 1u);
    EXPECT_EQ(rng.next(), 270369u);
}

TEST(WorldRngTest, DrawHelpersStayInTheirRanges) {
    WorldRng rng(77);
    for (int k = 0; k < 20000; ++k) {
        float f = rng.f();
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        float r = rng.range(-3.0f, 5.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LT(r, 5.0f);
        ASSERT_LT(rng.i(3), 3u);
    }
    // f() uses the low 24 bits of the next state.
    WorldRng a(0);
    EXPECT_FLOAT_EQ(a.f(), static_cast<float>(3336926330u & 0xFFFFFFu) / 16777216.0f);
}

TEST(Hash01Test, MatchesHandComputedValues) {
    struct Case {
        int mI;
        unsigned mSeed;
        float mExpected;
    };
    const Case cases[] = {
        {0, 0, 0.0f},
        {1, 0, 0.079861998558f},
        {-5, 77, 0.635058939457f},
        {12345, 20261029u, 0.617354094982f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Hash01(c.mI, c.mSeed), c.mExpected) << c.mI << " " << c.mSeed;
    }
}

TEST(Hash01Test, StaysBelowOne) {
    for (int i = -5000; i < 5000; ++i) {
        float h = Hash01(i, 9973u);
        ASSERT_GE(h, 0.0f);
        ASSERT_LT(h, 1.0f);
    }
}
