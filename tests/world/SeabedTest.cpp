/*
 * Exercises the world's per-critter "gone" timers and the Seabed helpers that read them and move
 * critters. setGone, addRecovery, isGone and resetGone keep one list of remaining minutes per
 * critter index. Seabed::NameAt is expected to skip any critter whose entry is still above zero.
 * The pose tests rebuild each critter's speed, period and distance from the same Hash01 draws that
 * CrabPose and OctopusPose are expected to use, then check positions traced by hand. The fixture
 * resets process-wide state before and after each test and fixes the world seed to the home seed
 * first.
 */
#include "Seabed.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "../support/ProcessState.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Float nearest to pi/2, so a crab phase of plus or minus this gives a sine of exactly plus or
// minus 1 at time 0 and puts the crab at either end of its walk.
constexpr float HALF_PI = 1.5707964f;

class SeabedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Resetting first keeps state set by an earlier test, such as the language, from reaching
        // this one.
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
    }
    void TearDown() override { ResetProcessState(); }
    World mWorld;
};

// Size is fixed at 6 and lift defaults to 0, so a critter made here sits on the ground unless a
// lift is passed. Fields not set here keep the SeaCritter defaults.
SeaCritter Critter(SeaCritter::Type type, float x, unsigned seed, float phase, float lift = 0.0f) {
    SeaCritter c;
    c.mType = type;
    c.mX = x;
    c.mSeed = seed;
    c.mPhase = phase;
    c.mLift = lift;
    c.mSize = 6.0f;
    return c;
}

// Returns the first beach island of the home world, with its anchor multiplied by 10. It returns
// -1 when there is none, which the callers' ASSERT_GT turns into a failure rather than a probe at
// a bogus x.
float BeachAnchorX() {
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_HOME, count);
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind == ISLAND_BEACH) {
            return islands[i].mAnchorM * 10.0f;
        }
    }
    return -1.0f;
}

} // namespace

TEST_F(SeabedTest, GoneListGrowsWithPresentEntriesAndIgnoresBadIndices) {
    // An index that was never set counts as present, and so does a negative one. A negative
    // setGone is dropped without growing the list.
    EXPECT_FALSE(mWorld.isGone(0));
    EXPECT_FALSE(mWorld.isGone(-1));
    mWorld.setGone(-1, 30.0f);
    EXPECT_TRUE(mWorld.goneMinutes().empty());

    // Setting index 5 grows the list to 6 entries, and entries 0 to 4 are filled with 0, which
    // means present. Indices past the end, such as 6 or 1000, still read as present.
    mWorld.setGone(5, 30.0f);
    ASSERT_EQ(mWorld.goneMinutes().size(), 6u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(mWorld.isGone(i)) << i;
        EXPECT_EQ(mWorld.goneMinutes()[static_cast<size_t>(i)], 0.0f);
    }
    EXPECT_TRUE(mWorld.isGone(5));
    EXPECT_FALSE(mWorld.isGone(6));
    EXPECT_FALSE(mWorld.isGone(1000));

    // A smaller index does not shrink the list.
    mWorld.setGone(2, 10.0f);
    EXPECT_EQ(mWorld.goneMinutes().size(), 6u);
    // resetGone empties the list, so every index reads as present again.
    mWorld.resetGone();
    EXPECT_TRUE(mWorld.goneMinutes().empty());
    EXPECT_FALSE(mWorld.isGone(5));
}

TEST_F(SeabedTest, RecoveryCountsDownToZeroAndNeverBelow) {
    mWorld.setGone(0, 30.0f);
    mWorld.setGone(1, 1440.0f);
    // Each recovery is taken off every entry. Entry 0 goes 30 - 20 = 10, then 10 - 15 would be -5
    // but stops at 0. Entry 1 goes 1440 - 20 - 15 = 1405.
    mWorld.addRecovery(20.0f);
    EXPECT_FLOAT_EQ(mWorld.goneMinutes()[0], 10.0f);
    EXPECT_TRUE(mWorld.isGone(0));
    mWorld.addRecovery(15.0f);
    EXPECT_EQ(mWorld.goneMinutes()[0], 0.0f);
    EXPECT_FALSE(mWorld.isGone(0));
    EXPECT_FLOAT_EQ(mWorld.goneMinutes()[1], 1405.0f);

    // Putting a critter back at once (full hold) is setGone with 0.
    mWorld.setGone(1, 0.0f);
    EXPECT_FALSE(mWorld.isGone(1));
}

TEST_F(SeabedTest, TakenCritterVanishesFromNamesAndReturnsAfterItsTime) {
    mWorld.mCritters.push_back(Critter(SeaCritter::CRAB, 8000.0f, 77u, 0.0f));
    float ground = mWorld.groundY(8000.0f);
    // The probe is 3 units off the ground at the crab's own x at time 0.
    EXPECT_STREQ(Seabed::NameAt(mWorld, 8000.0f, ground - 3.0f, 0.0f), "Crab");

    mWorld.setGone(0, 1440.0f);
    EXPECT_EQ(Seabed::NameAt(mWorld, 8000.0f, ground - 3.0f, 0.0f), nullptr);
    // After 1439 of 1440 minutes, 1 minute is still left and the crab stays hidden. Only the last
    // minute brings the entry to 0 and the name back, so anything above zero counts as gone.
    mWorld.addRecovery(1439.0f);
    EXPECT_EQ(Seabed::NameAt(mWorld, 8000.0f, ground - 3.0f, 0.0f), nullptr);
    mWorld.addRecovery(1.0f);
    EXPECT_STREQ(Seabed::NameAt(mWorld, 8000.0f, ground - 3.0f, 0.0f), "Crab");
}

TEST_F(SeabedTest, TakenCrittersBelongToTheirWorld) {
    mWorld.mCritters.push_back(Critter(SeaCritter::CRAB, 8000.0f, 77u, 0.0f));
    // The copy is taken before setGone, so each world carries its own gone list alongside its own
    // critters.
    World other = mWorld;
    const float ground = mWorld.groundY(8000.0f);
    mWorld.setGone(0, 1440.0f);
    EXPECT_TRUE(mWorld.isGone(0));
    EXPECT_FALSE(other.isGone(0));
    EXPECT_TRUE(other.goneMinutes().empty());
    EXPECT_EQ(Seabed::NameAt(mWorld, 8000.0f, ground - 3.0f, 0.0f), nullptr);
    EXPECT_STREQ(Seabed::NameAt(other, 8000.0f, ground - 3.0f, 0.0f), "Crab");
    // Time passing in one world leaves the other's list alone.
    other.setGone(0, 100.0f);
    mWorld.addRecovery(60.0f);
    // 1440 - 60 = 1380 here, while the other world's 100 is untouched.
    EXPECT_FLOAT_EQ(mWorld.goneMinutes()[0], 1380.0f);
    EXPECT_FLOAT_EQ(other.goneMinutes()[0], 100.0f);
}

TEST_F(SeabedTest, CrabWalkLingersAtTheEndsOfItsRange) {
    const unsigned seed = 123456u;
    // Same speed formula the crab pose is expected to use: 0.09 plus up to 0.05 from Hash01 of the
    // seed modulo 10000, channel 13.
    float speed = 0.09f + 0.05f * Hash01(static_cast<int>(seed % 10000u), 13);
    float x = 0.0f;
    float step = 0.0f;

    // sin = 1 and -1: the far ends, 70 units either side.
    Seabed::CrabPose(Critter(SeaCritter::CRAB, 5000.0f, seed, HALF_PI), 0.0f, x, step);
    // At the ends the offset is the full 70 units and the step value is 98, which is 1.4 times the
    // offset.
    EXPECT_NEAR(x, 5070.0f, 1e-3f);
    EXPECT_NEAR(step, 98.0f, 1e-3f);
    Seabed::CrabPose(Critter(SeaCritter::CRAB, 5000.0f, seed, -HALF_PI), 0.0f, x, step);
    EXPECT_NEAR(x, 4930.0f, 1e-3f);
    EXPECT_NEAR(step, -98.0f, 1e-3f);

    // Half way through the sine the crab has covered only an eighth of the way (the cube).
    float t = (std::asin(0.5f) - 0.2f) / speed;
    Seabed::CrabPose(Critter(SeaCritter::CRAB, 5000.0f, seed, 0.2f), t, x, step);
    EXPECT_NEAR(x, 5008.75f, 0.01f);
    EXPECT_NEAR(step, 12.25f, 0.02f);

    // The speed depends on the seed modulo 10000 only.
    float x2 = 0.0f;
    // 123456 % 10000 = 3456, so both seeds give the same speed and therefore the same x.
    Seabed::CrabPose(Critter(SeaCritter::CRAB, 5000.0f, seed % 10000u, 0.2f), t, x2, step);
    EXPECT_FLOAT_EQ(x, x2);
}

// Each row gives a fraction f of the octopus's period, with the expected eased share of the trip,
// lift share and travel sign. The rows fit an outward leg from f 0.35 to 0.5 and a return leg from
// 0.85 to 1.0. For example, f 0.3875 is a quarter of the way out, smoothstep gives 0.15625, and
// the lift share is 1 - 0.15625 / 0.25 = 0.375, stopping at 0 once eased passes 0.25.
TEST_F(SeabedTest, OctopusOutingFollowsItsTimetable) {
    struct Case {
        float mF;
        float mEased;
        float mLiftShare;
        int mTravel; // +1 out, -1 back, 0 resting
    };
    // u = 0.25 gives eased 0.15625, so the den is left by 0.15625 / 0.25 of the way down.
    const Case cases[] = {
        {0.2f, 0.0f, 1.0f, 0}, {0.3875f, 0.15625f, 0.375f, 1}, {0.425f, 0.5f, 0.0f, 1},
        {0.7f, 1.0f, 0.0f, 0}, {0.925f, 0.5f, 0.0f, -1},       {0.9625f, 0.15625f, 0.375f, -1},
    };
    for (unsigned seed : {2u, 5u}) { // bit 1 set: walks east; clear: west
        // Mirrors the seed folding the octopus pose is expected to use. Seeds 2 and 5 are below
        // 9973, so sd equals the seed.
        int sd = static_cast<int>(seed % 9973u);
        float period = 80.0f + 40.0f * Hash01(sd, 17);
        // Seed 2 has bit 1 set, so dist is positive (east). Seed 5 is binary 101, so dist is
        // negative (west).
        float dist = (60.0f + 70.0f * Hash01(sd, 18)) * ((seed & 2u) ? 1.0f : -1.0f);
        SeaCritter oct = Critter(SeaCritter::OCTOPUS, 6000.0f, seed, 0.0f, 8.0f);
        for (const Case& c : cases) {
            float x = 0.0f;
            float lift = 0.0f;
            float travel = 0.0f;
            Seabed::OctopusPose(oct, c.mF * period, x, lift, travel);
            EXPECT_NEAR(x, 6000.0f + c.mEased * dist, 0.05f) << seed << " f=" << c.mF;
            EXPECT_NEAR(lift, c.mLiftShare * 8.0f, 0.02f) << seed << " f=" << c.mF;
            EXPECT_FLOAT_EQ(travel, static_cast<float>(c.mTravel) * dist) << seed << " f=" << c.mF;
        }
    }
}

TEST_F(SeabedTest, OctopusPhaseShiftsItsTimetable) {
    // Seed 6 has bit 1 set, so dist is positive and the unsigned formula below matches.
    const unsigned seed = 6u;
    float period = 80.0f + 40.0f * Hash01(static_cast<int>(seed), 17);
    SeaCritter oct = Critter(SeaCritter::OCTOPUS, 6000.0f, seed, 0.5f);
    float x = 0.0f;
    float lift = 0.0f;
    float travel = 0.0f;
    // Phase 0.5 puts it half a period on: at time 0.2 periods it is at f = 0.7, away.
    Seabed::OctopusPose(oct, 0.2f * period, x, lift, travel);
    float dist = 60.0f + 70.0f * Hash01(static_cast<int>(seed), 18);
    EXPECT_NEAR(x, 6000.0f + dist, 0.05f);
    EXPECT_EQ(travel, 0.0f);
}

TEST_F(SeabedTest, CritterPosStandsOnTheGroundWhereTheCritterIsNow) {
    float x = 0.0f;
    float y = 0.0f;
    SeaCritter star = Critter(SeaCritter::SEA_STAR, 7000.0f, 9u, 1.0f, 4.0f);
    // A sea star does not move, so x stays at mX and y is the ground at that x minus its lift of
    // 4.
    Seabed::CritterPos(mWorld, star, 50.0f, x, y);
    EXPECT_EQ(x, 7000.0f);
    EXPECT_FLOAT_EQ(y, mWorld.groundY(7000.0f) - 4.0f);

    SeaCritter crab = Critter(SeaCritter::CRAB, 7000.0f, 9u, HALF_PI);
    // With the crab's sine at 1 it stands 70 units east, and y is taken from the ground at that
    // new x, not at mX.
    Seabed::CritterPos(mWorld, crab, 0.0f, x, y);
    EXPECT_NEAR(x, 7070.0f, 1e-3f);
    EXPECT_FLOAT_EQ(y, mWorld.groundY(x));

    SeaCritter oct = Critter(SeaCritter::OCTOPUS, 7000.0f, 2u, 0.0f, 8.0f);
    float period = 80.0f + 40.0f * Hash01(2, 17);
    // At f 0.1 the octopus is still in its den: it keeps its x and is raised by its lift of 8. At
    // f 0.7 it is away east (dist is at least 60) and stands on the ground at its current x.
    Seabed::CritterPos(mWorld, oct, 0.1f * period, x, y);
    EXPECT_EQ(x, 7000.0f);
    EXPECT_FLOAT_EQ(y, mWorld.groundY(7000.0f) - 8.0f);
    Seabed::CritterPos(mWorld, oct, 0.7f * period, x, y);
    EXPECT_GT(x, 7050.0f);
    EXPECT_FLOAT_EQ(y, mWorld.groundY(x));
}

TEST_F(SeabedTest, SurfaceColourOfPureSandCarriesTheRippleTexture) {
    // At the beach anchor the substrate is expected to be pure sand, so the colour is the plain
    // sand base.
    float x = BeachAnchorX();
    ASSERT_GT(x, 0.0f);
    float w[SUBSTRATE_COUNT];
    mWorld.substrateAt(x, w);
    ASSERT_NEAR(w[SUBSTRATE_SAND], 1.0f, 1e-5f);

    // The sand base (170, 148, 104) is scaled by k, which swings 5% around 1 with x. The tolerance
    // of 1 covers rounding to integer channels.
    float k = 1.0f + 0.05f * std::sin(0.26f * x);
    SDL_Color c = Seabed::SurfaceColor(mWorld, x);
    EXPECT_NEAR(c.r, static_cast<int>(170.0f * k), 1);
    EXPECT_NEAR(c.g, static_cast<int>(148.0f * k), 1);
    EXPECT_NEAR(c.b, static_cast<int>(104.0f * k), 1);
    EXPECT_EQ(c.a, 255);

    // Ripple height is 1.3 times a sine of x, with its phase bent by value noise on channel 65.
    float ripple = 1.3f * std::sin(0.26f * x + 2.0f * ValueNoise1D(0.01f * x, 65));
    EXPECT_NEAR(Seabed::RippleOffset(mWorld, x), ripple, 1e-4f);
}

TEST_F(SeabedTest, RipplesOnlyWhereThereIsSand) {
    float w[SUBSTRATE_COUNT];
    int sandless = 0;
    // Samples every 37 units across 0 to 20000. The ripple may never exceed 1.3 times the local
    // sand weight, and it must be exactly 0 where there is no sand.
    for (float x = 0.0f; x < 20000.0f; x += 37.0f) {
        mWorld.substrateAt(x, w);
        float ripple = Seabed::RippleOffset(mWorld, x);
        EXPECT_LE(std::fabs(ripple), 1.3f * w[SUBSTRATE_SAND] + 1e-5f) << x;
        if (w[SUBSTRATE_SAND] == 0.0f) {
            EXPECT_EQ(ripple, 0.0f) << x;
            ++sandless;
        }
    }
    // This makes sure the zero-sand branch actually ran at least once.
    EXPECT_GT(sandless, 0); // the rocky coast has stretches without any sand
}

TEST_F(SeabedTest, SurfaceColourFollowsTheSubstrateMix) {
    // Rock-dominated bottom is darker than the sand of the beach; colours stay opaque.
    float w[SUBSTRATE_COUNT];
    // Stops at the first sample where rock weighs more than 0.6, and compares its summed channels
    // against the beach sand. Reaching the end of the scan without such a sample is a failure.
    for (float x = 4000.0f; x < 8500.0f; x += 10.0f) {
        mWorld.substrateAt(x, w);
        if (w[SUBSTRATE_ROCK] > 0.6f) {
            SDL_Color rock = Seabed::SurfaceColor(mWorld, x);
            SDL_Color sand = Seabed::SurfaceColor(mWorld, BeachAnchorX());
            EXPECT_LT(rock.r + rock.g + rock.b, sand.r + sand.g + sand.b);
            EXPECT_EQ(rock.a, 255);
            return;
        }
    }
    FAIL() << "no rocky bottom found on the rocky coast";
}
