#include "../support/ProcessState.hpp"
#include "CRandom.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class WorldQueriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
    }
    void TearDown() override { ResetProcessState(); }
    // The fixture's world as the given kind and seed; no queries below depend on the generated lists
    // except where a test fills them itself.
    void makeWorld(int kind, unsigned seed) {
        GameRandom rng;
        mWorld.generate(kind, seed, rng);
    }
    World mWorld;
};

SeaRock Rock(float x, float r) {
    SeaRock rock;
    rock.mX = x;
    rock.mRadius = r;
    return rock;
}

} // namespace

TEST_F(WorldQueriesTest, ZoneBounds) {
    struct Case {
        float mX;
        WorldZone mZone;
    };
    const Case cases[] = {
        {-50, ZONE_HARBOUR},   {0, ZONE_HARBOUR},        {899.9f, ZONE_HARBOUR},   {900, ZONE_SHALLOWS},
        {3999, ZONE_SHALLOWS}, {4000, ZONE_ROCKY_COAST}, {8499, ZONE_ROCKY_COAST}, {8500, ZONE_REEF},
        {13499, ZONE_REEF},    {13500, ZONE_OPEN_COAST}, {25000, ZONE_OPEN_COAST},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mWorld.zoneAt(c.mX), c.mZone) << c.mX;
    }
}

TEST_F(WorldQueriesTest, ZoneNamesInBothLanguages) {
    EXPECT_STREQ(World::zoneName(ZONE_ROCKY_COAST), "Rocky coast");
    EXPECT_STREQ(World::zoneName(ZONE_REEF), "Coastal reef");
    SetLanguage(LANG_DE);
    EXPECT_STREQ(World::zoneName(ZONE_HARBOUR), "Hafen");
    EXPECT_STREQ(World::zoneName(ZONE_ROCKY_COAST), "Felsküste");
    EXPECT_STREQ(World::zoneName(ZONE_OPEN_COAST), "Offene Küste");
    EXPECT_STREQ(World::zoneName(static_cast<WorldZone>(9)), "");
    EXPECT_STREQ(World::zoneName(static_cast<WorldZone>(-1)), "");
}

// Chosen x where the noise arguments land on lattice points, so the depth
// reduces to a few Hash1D values (worked out by hand for the home seed).
TEST_F(WorldQueriesTest, HomeDepthAtLatticePoints) {
    // 50 m: harbour basin only, 3.5 + 0.6 * Hash1D(4, s + 11).
    EXPECT_NEAR(mWorld.groundDepthM(500.0f), 3.5f + 0.6f * 0.809478759765625f, 1e-5f);
    // 1800 m: every step done, no zone bumps, no shoal within reach:
    // 91.5 + 0.6 Hash1D(144, s + 11) + 2 Hash1D(18, s + 6) + 1.5 Hash1D(90, s + 1).
    EXPECT_NEAR(mWorld.groundDepthM(18000.0f), 94.1979214f, 1e-4f);
    EXPECT_FLOAT_EQ(mWorld.groundY(18000.0f), mWorld.groundDepthM(18000.0f) * 10.0f);
}

TEST_F(WorldQueriesTest, SouthDepthAtOrigin) {
    makeWorld(WORLD_SOUTH, WORLD_SEED_SOUTH);
    // All noise terms at x = 0 are Hash1D(0, s + k); the third one is negative so the dip vanishes.
    EXPECT_NEAR(mWorld.groundDepthM(0.0f), 80.0f + 10.0f * 0.279499888f + 4.0f * 0.154179692f, 1e-4f);
}

TEST_F(WorldQueriesTest, DepthStaysInItsRangePerWorld) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
        makeWorld(world, WorldSeedFor(world));
        float lo = world == WORLD_HOME ? 1.6f : 55.0f;
        for (float x = -200.0f; x <= 20200.0f; x += 7.0f) {
            float d = mWorld.groundDepthM(x);
            ASSERT_GE(d, lo) << world << " " << x;
            ASSERT_LE(d, 100.0f) << world << " " << x;
            if (world == WORLD_HOME && x / 10.0f > 90.0f && BeachInfluence(world, x / 10.0f) < 0.01f) {
                ASSERT_GE(d, 6.0f) << x;
            }
        }
    }
}

TEST_F(WorldQueriesTest, BeachShallowsBlendTowardsTwoMetres) {
    for (float m = 1130.0f; m <= 1190.0f; m += 3.0f) {
        float d = mWorld.groundDepthM(m * 10.0f);
        EXPECT_GE(d, 1.6f) << m;
        EXPECT_LE(d, 2.4f + 1e-4f) << m;
    }
    // Halfway down the band the depth is half beach, half open seabed, so clearly deeper.
    EXPECT_GT(mWorld.groundDepthM(12300.0f), 3.0f);
}

TEST_F(WorldQueriesTest, SubstrateWeightsSumToOne) {
    float w[SUBSTRATE_COUNT];
    for (int world = 0; world < WORLD_COUNT; ++world) {
        makeWorld(world, WORLD_SEED_HOME);
        for (float x = -100.0f; x <= 20100.0f; x += 13.0f) {
            mWorld.substrateAt(x, w);
            float sum = 0.0f;
            for (float v : w) {
                ASSERT_GE(v, 0.0f) << x;
                sum += v;
            }
            ASSERT_NEAR(sum, 1.0f, 1e-5f) << x;
        }
    }
}

TEST_F(WorldQueriesTest, SubstrateByPlace) {
    float w[SUBSTRATE_COUNT];
    // The beach's centre is pure sand.
    mWorld.substrateAt(11600.0f, w);
    EXPECT_NEAR(w[SUBSTRATE_SAND], 1.0f, 1e-6f);
    // The shallows are sand and gravel only.
    mWorld.substrateAt(2000.0f, w);
    EXPECT_NEAR(w[SUBSTRATE_SAND] + w[SUBSTRATE_GRAVEL], 1.0f, 1e-6f);
    // The open coast far out is mostly mud.
    mWorld.substrateAt(19000.0f, w);
    EXPECT_GE(w[SUBSTRATE_MUD], 0.75f - 1e-6f);
    EXPECT_NEAR(w[SUBSTRATE_MUD] + w[SUBSTRATE_SAND], 1.0f, 1e-6f);
    // The beach overrides the world only at home.
    makeWorld(WORLD_SOUTH, WORLD_SEED_HOME);
    mWorld.substrateAt(11600.0f, w);
    EXPECT_LT(w[SUBSTRATE_SAND], 0.9f);
}

TEST_F(WorldQueriesTest, TwoWorldsAnswerForThemselves) {
    GameRandom rng;
    World home;
    World south;
    home.generate(WORLD_HOME, WORLD_SEED_HOME, rng);
    south.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    // Each world's answers, asked of it alone.
    std::vector<float> homeDepth;
    std::vector<float> southDepth;
    for (float x = 0.0f; x <= 20000.0f; x += 250.0f) {
        homeDepth.push_back(home.groundDepthM(x));
        southDepth.push_back(south.groundDepthM(x));
    }
    // Asked in turns: nothing is shared.
    EXPECT_EQ(home.kind(), WORLD_HOME);
    EXPECT_EQ(south.kind(), WORLD_SOUTH);
    size_t i = 0;
    float w[SUBSTRATE_COUNT];
    for (float x = 0.0f; x <= 20000.0f; x += 250.0f, ++i) {
        ASSERT_EQ(home.groundDepthM(x), homeDepth[i]) << x;
        south.substrateAt(x, w);
        ASSERT_EQ(south.groundDepthM(x), southDepth[i]) << x;
    }
    // The beach island shapes only the home seabed.
    EXPECT_LE(home.groundDepthM(11600.0f), 2.4f + 1e-4f);
    EXPECT_GE(south.groundDepthM(11600.0f), 55.0f);
    home.substrateAt(11600.0f, w);
    EXPECT_NEAR(w[SUBSTRATE_SAND], 1.0f, 1e-6f);
    south.substrateAt(11600.0f, w);
    EXPECT_LT(w[SUBSTRATE_SAND], 0.9f);
}

TEST_F(WorldQueriesTest, RockTopIsAHalfBuriedEllipse) {
    mWorld.mRocks = {Rock(1000.0f, 20.0f)};
    EXPECT_FLOAT_EQ(mWorld.rockTopAt(1000.0f), 0.38f * 20.0f);
    // Just inside 0.7 R the top is still well above ground; at 0.7 R the rock is gone.
    float inside = 0.68f * 20.0f * std::sqrt(1.0f - 13.9f * 13.9f / 400.0f) - 6.0f;
    EXPECT_NEAR(mWorld.rockTopAt(1013.9f), inside, 1e-4f);
    EXPECT_NEAR(mWorld.rockTopAt(986.1f), inside, 1e-4f);
    EXPECT_FLOAT_EQ(mWorld.rockTopAt(1014.0f), 0.0f);
    EXPECT_FLOAT_EQ(mWorld.rockTopAt(500.0f), 0.0f);

    // Overlapping boulders: the higher surface wins.
    mWorld.mRocks.push_back(Rock(1010.0f, 40.0f));
    EXPECT_NEAR(mWorld.rockTopAt(1010.0f), 0.38f * 40.0f, 1e-4f);
    EXPECT_GT(mWorld.rockTopAt(1000.0f), 0.38f * 20.0f);
}

TEST_F(WorldQueriesTest, SnagsAndRocksNear) {
    // 50 m is in the harbour basin: sand and gravel, no hard bottom.
    const float x = 500.0f;
    float w[SUBSTRATE_COUNT];
    mWorld.substrateAt(x, w);
    EXPECT_NEAR(mWorld.snagAt(x), 0.15f * w[SUBSTRATE_GRAVEL], 1e-6f);
    EXPECT_FALSE(mWorld.rocksNear(x, 50.0f));

    mWorld.mRocks = {Rock(x, 10.0f)}; // top 3.8 px
    EXPECT_FLOAT_EQ(mWorld.snagAt(x), 1.0f);
    // Too small to count as a large boulder, however close.
    EXPECT_FALSE(mWorld.rocksNear(x, 50.0f));

    mWorld.mRocks = {Rock(x, 12.0f)};
    EXPECT_TRUE(mWorld.rocksNear(x + 8.3f + 20.0f, 20.0f));
    EXPECT_FALSE(mWorld.rocksNear(x + 8.5f + 20.0f, 20.0f));

    // A rock top of at most 2 px does not snag by itself.
    mWorld.mRocks = {Rock(x, 5.0f)}; // top 1.9 px
    EXPECT_LT(mWorld.snagAt(x), 1.0f);
}

TEST(SeaFormationTest, TopInterpolatesBetweenSamples) {
    SeaFormation fm;
    fm.mX0 = 100.0f;
    fm.mX1 = 160.0f;
    fm.mTop = {0.0f, 10.0f, 40.0f, 20.0f}; // samples every 20 px
    struct Case {
        float mX;
        float mExpected;
    };
    const Case cases[] = {
        {90, 0}, {100, 0}, {110, 5}, {120, 10}, {130, 25}, {140, 40}, {150, 30}, {160, 0}, {170, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(fm.topAt(c.mX), c.mExpected, 1e-4f) << c.mX;
    }
    // Just inside the east end it approaches the last sample.
    EXPECT_NEAR(fm.topAt(159.999f), 20.0f, 1e-2f);

    fm.mTop = {50.0f};
    EXPECT_FLOAT_EQ(fm.topAt(130.0f), 0.0f);
    fm.mTop.clear();
    EXPECT_FLOAT_EQ(fm.topAt(130.0f), 0.0f);
}

TEST(WorldEmpty, QueriesWorkWithoutGenerating) {
    ResetProcessState();
    World w;
    EXPECT_EQ(w.mSeed, 1u);
    EXPECT_TRUE(w.mPlants.empty() && w.mRocks.empty() && w.mFormations.empty());
    EXPECT_FLOAT_EQ(w.rockTopAt(5000.0f), 0.0f);
    float d = w.groundDepthM(5000.0f);
    EXPECT_GE(d, 1.6f);
    EXPECT_LE(d, 100.0f);
}
