/*
 * Checks the per-world island tables and the helpers built on them. Any kind other than the south
 * world falls back to the home coast for seeds, tables and generated worlds. Beach influence and
 * view lift are traced at fixed positions. Each test makes its own World and GameRandom. The
 * fixture resets process state afterwards because language and drawing settings outlive a test.
 */
#include "Islands.hpp"
#include "../support/ProcessState.hpp"
#include "CRandom.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

namespace {

class IslandsTest : public ::testing::Test {
  protected:
    void TearDown() override { ResetProcessState(); }
};

} // namespace

TEST_F(IslandsTest, UnknownWorldKindsAreTheHomeCoast) {
    GameRandom rng;
    World w;
    w.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    EXPECT_EQ(w.kind(), WORLD_SOUTH);
    // Kind 7 is not a known world, so the generated world reports the home kind.
    w.generate(7, WORLD_SEED_HOME, rng);
    EXPECT_EQ(w.kind(), WORLD_HOME);
    // South is generated again first, so the -1 case must replace an existing south kind rather
    // than just keep a default.
    w.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    w.generate(-1, WORLD_SEED_HOME, rng);
    EXPECT_EQ(w.kind(), WORLD_HOME);
}

TEST_F(IslandsTest, SeedsPerWorld) {
    EXPECT_EQ(WorldSeedFor(WORLD_HOME), 20261029u);
    EXPECT_EQ(WorldSeedFor(WORLD_SOUTH), 20268030u);
    // Unknown kinds, here 5 and -1, get the home seed.
    EXPECT_EQ(WorldSeedFor(5), 20261029u);
    EXPECT_EQ(WorldSeedFor(-1), 20261029u);
}

TEST_F(IslandsTest, TablesPerWorld) {
    int count = 0;
    const IslandDef* home = GetIslands(WORLD_HOME, count);
    ASSERT_EQ(count, 6);
    const IslandKind kinds[] = {ISLAND_FOREST, ISLAND_NEEDLE,     ISLAND_RUIN,
                                ISLAND_BEACH,  ISLAND_LIGHTHOUSE, ISLAND_ARCH};
    // Anchors are in metres. The seeds run 1201 to 1206 in table order, and the south table's
    // single arch reuses 1206, the seed of home's arch.
    const float anchors[] = {520, 640, 1000, 1160, 1600, 1850};
    const float shoals[] = {16, 8, 18, 0, 18, 0};
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(home[i].mKind, kinds[i]);
        EXPECT_FLOAT_EQ(home[i].mAnchorM, anchors[i]);
        EXPECT_FLOAT_EQ(home[i].mShoalM, shoals[i]);
        EXPECT_EQ(home[i].mSeed, 1201u + static_cast<unsigned>(i));
    }
    EXPECT_FLOAT_EQ(home[0].mWidth, 420.0f);
    EXPECT_FLOAT_EQ(home[1].mParallax, 0.8f);
    EXPECT_FLOAT_EQ(home[2].mArtParallax, 0.9f);
    EXPECT_FLOAT_EQ(home[3].mHeight, 92.0f);

    const IslandDef* south = GetIslands(WORLD_SOUTH, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(south[0].mKind, ISLAND_ARCH);
    EXPECT_FLOAT_EQ(south[0].mAnchorM, 1850.0f);
    EXPECT_FLOAT_EQ(south[0].mHeight, 190.0f);
    EXPECT_EQ(south[0].mSeed, 1206u);

    // Anything unknown is the home coast, whichever table was asked for last.
    EXPECT_EQ(GetIslands(WORLD_HOME, count), home);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(GetIslands(7, count), home);
    EXPECT_EQ(GetIslands(-1, count), home);
    EXPECT_EQ(GetIslands(WORLD_SOUTH, count), south);
    EXPECT_EQ(count, 1);
}

TEST_F(IslandsTest, ParallaxPlacement) {
    // Needle: anchor 640 m, parallax 0.8, art parallax 0.8.
    int count = 0;
    const IslandDef& isl = GetIslands(WORLD_HOME, count)[1];
    const float screenW = 1280.0f;
    // Anchor 640 m is 6400 px at 10 px per metre. Taking off half of the 1280 px screen gives the
    // camera x at which the island sits mid-screen; here 5760, so the centre is 0.8 × 5760 + 640 =
    // 5248.
    const float base = 6400.0f - 640.0f;
    EXPECT_FLOAT_EQ(IslandCenterX(isl, screenW), 0.8f * base + 640.0f);
    // Centred on screen when the camera is at base...
    EXPECT_FLOAT_EQ(IslandCenterX(isl, screenW) - IslandCameraX(isl, base, screenW), 640.0f);
    // ...and drifting by -parallax per unit of camera movement.
    float moved = IslandCenterX(isl, screenW) - IslandCameraX(isl, base + 100.0f, screenW);
    // Moving the camera 100 px shifts the island by 0.8 × 100 = 80 px, from screen x 640 to 560.
    EXPECT_NEAR(moved, 640.0f - 80.0f, 1e-3f);
}

TEST_F(IslandsTest, BeachInfluenceBand) {
    struct Case {
        float mM;
        float mExpected;
    };
    // Beach anchor 1160 m: full within 35 m, none beyond 105 m, half at the middle of the band.
    const Case cases[] = {
        {1160, 1}, {1195, 1}, {1125, 1}, {1230, 0.5f}, {1090, 0.5f}, {1265, 0}, {1055, 0}, {300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(BeachInfluence(WORLD_HOME, c.mM), c.mExpected, 1e-5f) << c.mM;
    }
    EXPECT_FLOAT_EQ(BeachInfluence(WORLD_SOUTH, 1160.0f), 0.0f);
}

TEST_F(IslandsTest, ViewLiftNearIslands) {
    struct Case {
        float mX;
        float mExpected;
    };
    // Positions are pixels, ten times the anchor metres. Expectations are a height over 720,
    // capped at 0.3. The arch gives 260 / 720 ≈ 0.361, which is capped to 0.3.
    const Case cases[] = {
        {18500, 0.3f},            // arch: min(0.3, 260 / 720)
        {18500 + 340, 0.3f},      // still within 35 m
        {6400, 195.0f / 720.0f},  // needle; the forest is 120 m away
        {11600, 162.0f / 720.0f}, // beach
        {3000, 0.0f},             // open water
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IslandViewLift(WORLD_HOME, c.mX), c.mExpected, 1e-5f) << c.mX;
    }
    // The south table holds only the arch, so the arch still lifts the view while the home beach
    // position gives nothing.
    EXPECT_NEAR(IslandViewLift(WORLD_SOUTH, 18500), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(IslandViewLift(WORLD_SOUTH, 11600), 0.0f);
}

// A world of each kind in one process: each answers the island questions for its own kind, asked
// in turns.
TEST_F(IslandsTest, AHomeAndASouthWorldSideBySideAnswerForTheirOwnKind) {
    GameRandom rng;
    World south;
    World home;
    south.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    home.generate(WORLD_HOME, WORLD_SEED_HOME, rng);
    struct Expect {
        const World* mWorld;
        int mIslands;
        IslandKind mFirst;
        float mBeachAt1160;
        float mLiftAt11600;
        float mLiftAt18500;
    };
    const Expect expects[] = {{&home, 6, ISLAND_FOREST, 1.0f, 162.0f / 720.0f, 0.3f},
                              {&south, 1, ISLAND_ARCH, 0.0f, 0.0f, 0.3f}};
    // Two rounds in alternating order show that each answer depends only on the kind passed in,
    // not on which world was asked last.
    for (int round = 0; round < 2; ++round) {
        for (const Expect& e : expects) {
            const int kind = e.mWorld->kind();
            SCOPED_TRACE(kind);
            int count = 0;
            const IslandDef* islands = GetIslands(kind, count);
            ASSERT_EQ(count, e.mIslands);
            EXPECT_EQ(islands[0].mKind, e.mFirst);
            EXPECT_NEAR(BeachInfluence(kind, 1160.0f), e.mBeachAt1160, 1e-5f);
            EXPECT_NEAR(IslandViewLift(kind, 11600.0f), e.mLiftAt11600, 1e-5f);
            EXPECT_NEAR(IslandViewLift(kind, 18500.0f), e.mLiftAt18500, 1e-5f);
        }
    }
    // The beach island raises only the home seabed.
    EXPECT_LT(home.groundDepthM(11600.0f), south.groundDepthM(11600.0f));
}
