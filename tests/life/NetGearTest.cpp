// The trawl: winch, the mouth's path, the bottom, hauling aboard, and what the bag takes.
#include "NetGear.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "FishTestSupport.hpp"
#include "../support/ProcessState.hpp"
#include "Seabed.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Open water 94 m deep: 80 m of cable straight down stays clear of the bottom.
constexpr float DEEP_X = 18000.0f;
// A flat bottom 45 m down.
constexpr float FLAT_X = 3000.0f;
constexpr float GANTRY_Y = -43.0f;

class NetGearTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WorldSeedFor(WORLD_HOME);
        mFlat.mRoughness = 0.0f;
        ASSERT_GT(mWorld.groundY(DEEP_X), GANTRY_Y + NetGear::MAX_LENGTH_PX + 40.0f);
        ASSERT_NEAR(mWorld.groundY(FLAT_X), mWorld.groundY(FLAT_X + 40.0f), 2.0f);
    }
    void TearDown() override { ResetProcessState(); }

    bool step(int dtMs, bool lower, bool haul, float boatVx = 0.0f) {
        return mNet.update(dtMs, lower, haul, mGantry, boatVx, mFlat, mWorld, mFish, mRng);
    }
    // Runs whole seconds in 100 ms frames; returns how often the net came aboard.
    int run(float seconds, bool lower, bool haul, float boatVx = 0.0f) {
        int hauled = 0;
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10.0f)); ++i) {
            hauled += step(100, lower, haul, boatVx) ? 1 : 0;
        }
        return hauled;
    }
    // The net out on `lengthPx` of cable, hanging still straight below the gantry at x.
    void hangOut(float x, float lengthPx) {
        mGantry = {x, GANTRY_Y};
        mNet.reset();
        mNet.mOut = true;
        mNet.mLengthPx = lengthPx;
        mNet.mMouth = {x, GANTRY_Y + lengthPx};
        for (int i = 0; i < NetGear::BAG_POINTS; ++i) {
            mNet.mPts.push_back({x, mNet.mMouth.y + NetGear::BAG_SEGMENT_PX * static_cast<float>(i)});
        }
    }
    // Where the mouth rides over a flat bottom at x, and the cable drawn straight to it.
    float floorY(float x) const { return mWorld.groundY(x) - NetGear::MOUTH_HALF_PX - 3.0f; }

    World mWorld;
    GameRandom mRng;
    Water mFlat;
    FishPopulation mFish;
    NetGear mNet;
    Vec2 mGantry{DEEP_X, GANTRY_Y};
};

TEST_F(NetGearTest, WinchRunsAtThreeMetresASecond) {
    run(1.0f, true, false);
    ASSERT_TRUE(mNet.isOut());
    EXPECT_NEAR(mNet.mLengthPx, 44.0f + 30.0f, 0.01f);
    EXPECT_NEAR(mNet.rateMps(), 3.0f, 0.001f);
    EXPECT_NEAR(mNet.cableM(), 7.4f, 0.001f);

    run(0.5f, false, true);
    EXPECT_NEAR(mNet.mLengthPx, 59.0f, 0.01f);
    EXPECT_NEAR(mNet.rateMps(), -3.0f, 0.001f);

    // Both keys, or none: the cable stands.
    for (bool both : {true, false}) {
        run(0.5f, both, both);
        EXPECT_NEAR(mNet.mLengthPx, 59.0f, 0.01f) << both;
        EXPECT_EQ(mNet.rateMps(), 0.0f) << both;
    }
}

TEST_F(NetGearTest, CableStaysBetweenStowedAndFullLength) {
    EXPECT_EQ(run(30.0f, true, false), 0);
    EXPECT_EQ(mNet.mLengthPx, NetGear::MAX_LENGTH_PX);
    EXPECT_FALSE(mNet.onGround());
    EXPECT_EQ(mNet.rateMps(), 0.0f);

    // Hauled all the way: aboard exactly once, then hauling a stowed net does nothing.
    EXPECT_EQ(run(40.0f, false, true), 1);
    EXPECT_FALSE(mNet.isOut());
    EXPECT_EQ(mNet.mLengthPx, NetGear::MIN_LENGTH_PX);
    EXPECT_TRUE(mNet.mPts.empty());
}

TEST_F(NetGearTest, ComesAboardOnlyWhenOutAndHauledAlone) {
    struct Case {
        bool mStartOut;
        bool mLower;
        bool mHaul;
        bool mHauled;
        bool mOutAfter;
    };
    const Case cases[] = {
        {false, false, true, false, false}, // stowed: hauling means nothing
        {false, true, true, false, true},   // lower goes out; with haul held the cable stands
        {true, true, true, false, true},    // both keys at the shortest cable
        {true, false, false, false, true},  {true, false, true, true, false},
    };
    for (const Case& c : cases) {
        mNet.reset();
        if (c.mStartOut) {
            hangOut(DEEP_X, NetGear::MIN_LENGTH_PX);
        }
        EXPECT_EQ(step(16, c.mLower, c.mHaul), c.mHauled) << c.mStartOut << c.mLower << c.mHaul;
        EXPECT_EQ(mNet.isOut(), c.mOutAfter) << c.mStartOut << c.mLower << c.mHaul;
        EXPECT_EQ(mNet.mLengthPx, NetGear::MIN_LENGTH_PX);
    }
}

TEST_F(NetGearTest, MouthStreamsAsternWithSpeed) {
    const float length = 200.0f;
    const float s = length * std::sqrt(0.5f);
    struct Case {
        float mBoatVx;
        Vec2 mOffset; // mouth - gantry once settled
    };
    const Case cases[] = {{0.0f, {0.0f, length}}, {30.0f, {-s, s}}, {-30.0f, {s, s}}};
    for (const Case& c : cases) {
        hangOut(DEEP_X, length);
        run(20.0f, false, false, c.mBoatVx);
        EXPECT_NEAR(mNet.mouth().x - mGantry.x, c.mOffset.x, 0.05f) << c.mBoatVx;
        EXPECT_NEAR(mNet.mouth().y - mGantry.y, c.mOffset.y, 0.05f) << c.mBoatVx;
    }
}

TEST_F(NetGearTest, OnTheBottomTheCableStopsTwoPixelsPastTaut) {
    mGantry = {FLAT_X, GANTRY_Y};
    const float taut = floorY(FLAT_X) - GANTRY_Y;
    run(25.0f, true, false);
    EXPECT_TRUE(mNet.onGround());
    EXPECT_NEAR(mNet.mLengthPx, taut + 2.0f, 0.01f);
    EXPECT_NEAR(mNet.mouth().y, floorY(FLAT_X), 0.5f);
    // The bag lies no lower than 2 px above the ground.
    for (const Vec2& p : mNet.mPts) {
        EXPECT_LE(p.y, mWorld.groundY(p.x) - 2.0f + 1e-3f);
    }

    // Slack left on the bottom is taken in at once when hauling starts.
    hangOut(FLAT_X, 600.0f);
    mNet.mMouth.y = floorY(FLAT_X);
    step(16, false, true);
    EXPECT_NEAR(mNet.mLengthPx, taut + 2.0f, 0.01f);
    EXPECT_LT(mNet.rateMps(), -3.0f);
}

TEST_F(NetGearTest, OneSplashEachTimeTheNetGoesOut) {
    int splashes = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            step(16, true, false);
            splashes += mNet.enteredWater() ? 1 : 0;
        }
        run(10.0f, false, true);
        ASSERT_FALSE(mNet.isOut());
        EXPECT_EQ(splashes, round + 1);
    }
}

TEST_F(NetGearTest, TakesFreeFishButNotHookedOrBitingOnes) {
    hangOut(DEEP_X, 150.0f);
    const Vec2 at{DEEP_X + 4.0f, mNet.mMouth.y + 6.0f};
    const Fish::State states[] = {Fish::STATE_SWIM, Fish::STATE_HOOKED, Fish::STATE_BITING, Fish::STATE_FLEE};
    for (Fish::State state : states) {
        mFish.mFish.push_back(MakeFish(SPECIES_COD, at, 50.0f));
        mFish.mFish.back().mState = state;
    }
    mFish.mFish.push_back(MakeFish(SPECIES_COD, {at.x, at.y + 120.0f}, 50.0f)); // below the bag's front
    step(16, false, false);
    ASSERT_EQ(mNet.bag().size(), 2u);
    EXPECT_EQ(mNet.bag()[0].mFish, 0);
    EXPECT_EQ(mNet.bag()[1].mFish, 3);
    EXPECT_EQ(mNet.bag()[0].mCritter, -1);
    EXPECT_EQ(mNet.bag()[0].mRecord.mSpecies, SPECIES_COD);
    EXPECT_FLOAT_EQ(mNet.bagKg(), 2.0f * mFish.mFish[0].mWeightKg);
    EXPECT_FALSE(mFish.mFish[0].mAlive);
    for (int i : {1, 2, 4}) {
        EXPECT_TRUE(mFish.mFish[static_cast<size_t>(i)].mAlive) << i;
    }

    // Near the surface the mouth catches nothing.
    hangOut(DEEP_X, 44.0f);
    mFish.mFish.push_back(MakeFish(SPECIES_HERRING, mNet.mMouth, 25.0f));
    step(16, false, false);
    EXPECT_TRUE(mNet.bag().empty());
    EXPECT_TRUE(mFish.mFish.back().mAlive);
}

TEST_F(NetGearTest, CatchingStopsOnceTheBagHoldsTwentyFiveKilos) {
    // A crab under the mouth, which drags on the bottom, and four 10 kg fish in it.
    SeaCritter crab;
    crab.mType = SeaCritter::CRAB;
    crab.mX = FLAT_X;
    crab.mSize = 8.0f;
    mWorld.mCritters.push_back(crab);
    Vec2 crabAt;
    Seabed::CritterPos(mWorld, crab, mFlat.mTime, crabAt.x, crabAt.y);
    hangOut(crabAt.x, floorY(crabAt.x) - GANTRY_Y);
    for (int i = 0; i < 4; ++i) {
        mFish.mFish.push_back(MakeFish(SPECIES_COD, mNet.mMouth, 80.0f));
        mFish.mFish.back().mWeightKg = 10.0f;
    }

    step(16, false, false);
    EXPECT_EQ(mNet.bag().size(), 3u); // the third fish takes the bag past 25 kg
    EXPECT_FLOAT_EQ(mNet.bagKg(), 30.0f);
    EXPECT_TRUE(mNet.isFull());
    EXPECT_TRUE(mFish.mFish[3].mAlive);
    EXPECT_FALSE(mWorld.isGone(0));

    // Emptied, the same net takes the rest.
    EXPECT_EQ(mNet.takeBag().size(), 3u);
    EXPECT_EQ(mNet.bagKg(), 0.0f);
    step(16, false, false);
    EXPECT_EQ(mNet.bag().size(), 2u);
    EXPECT_EQ(mNet.bag()[1].mCritter, 0);
    EXPECT_TRUE(mWorld.isGone(0));
}

TEST_F(NetGearTest, BottomAnimalsGoIntoTheBagAndStayAwayForADayOrTwo) {
    struct Case {
        SeaCritter::Type mType;
        float mSize;
        int mKind;
        float mLengthCm;
        float mWeightKg;
        float mAwayMin;
    };
    const Case cases[] = {
        {SeaCritter::CRAB, 8.0f, CATCH_CRAB, 16.0f, 0.012f * 64.0f, 1440.0f},
        {SeaCritter::OCTOPUS, 10.0f, CATCH_OCTOPUS, 50.0f, 0.022f * 100.0f, 2880.0f},
    };
    for (const Case& c : cases) {
        ResetProcessState();
        mWorld.resetGone();
        mWorld.mCritters.clear();
        for (int i = 0; i < 3; ++i) { // the animal under test is the third of the list
            SeaCritter critter;
            critter.mType = i == 2 ? c.mType : SeaCritter::SEA_STAR;
            critter.mX = FLAT_X;
            critter.mSize = c.mSize;
            critter.mPhase = 0.4f;
            mWorld.mCritters.push_back(critter);
        }
        Vec2 at;
        Seabed::CritterPos(mWorld, mWorld.mCritters[2], mFlat.mTime, at.x, at.y);
        at.y -= 0.5f * c.mSize;
        hangOut(at.x, at.y - GANTRY_Y);

        step(16, false, false);
        ASSERT_EQ(mNet.bag().size(), 1u) << c.mKind;
        const NetGear::Item& item = mNet.bag()[0];
        EXPECT_EQ(item.mFish, -1);
        EXPECT_EQ(item.mCritter, 2);
        EXPECT_EQ(item.mRecord.mSpecies, c.mKind);
        EXPECT_FLOAT_EQ(item.mRecord.mLengthCm, c.mLengthCm);
        EXPECT_FLOAT_EQ(item.mRecord.mWeightKg, c.mWeightKg);
        const float away = mWorld.goneMinutes()[2];
        EXPECT_GE(away, 0.7f * c.mAwayMin) << c.mKind;
        EXPECT_LE(away, 1.3f * c.mAwayMin) << c.mKind;
        EXPECT_FLOAT_EQ(away, (0.7f + 0.6f * NetGear::Hash(2, 7)) * c.mAwayMin);
        EXPECT_FALSE(mWorld.isGone(0)); // sea stars stay

        // Gone, it is not taken twice.
        step(16, false, false);
        EXPECT_EQ(mNet.bag().size(), 1u);
    }
}

TEST(NetGearShape, BagNarrowsFromTheMouthAndSwellsWithTheCatch) {
    EXPECT_FLOAT_EQ(NetGear::BagRadius(0.0f, 0.0f), 30.0f);
    EXPECT_FLOAT_EQ(NetGear::BagRadius(1.0f, 0.0f), 3.5f);
    EXPECT_FLOAT_EQ(NetGear::BagRadius(1.0f, 25.0f), 19.5f);
    EXPECT_LT(NetGear::BagRadius(0.5f, 0.0f), NetGear::BagRadius(0.2f, 0.0f));
    // Recovery and drawing factors stay in 0 ... 1 and differ from item to item.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float h = NetGear::Hash(i, 7);
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LT(lo, 0.01f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_GT(hi, 0.99f);
}

TEST(NetGearShape, ResetStowsAnEmptyNet) {
    NetGear net;
    net.mOut = true;
    net.mLengthPx = 300.0f;
    net.mBagKg = 4.0f;
    net.mBag.push_back({});
    net.mPts.push_back({1.0f, 2.0f});
    net.reset();
    EXPECT_FALSE(net.isOut());
    EXPECT_EQ(net.mLengthPx, NetGear::MIN_LENGTH_PX);
    EXPECT_EQ(net.bagKg(), 0.0f);
    EXPECT_TRUE(net.bag().empty());
    EXPECT_TRUE(net.mPts.empty());
    // Without bag points the middle of the bag is the mouth.
    net.mMouth = {5.0f, 6.0f};
    EXPECT_EQ(net.bagMiddle().x, 5.0f);
    net.mPts = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}};
    EXPECT_EQ(net.bagMiddle().x, 5.0f);
}

} // namespace

namespace {

// World (1000, y) is screen (200, y + 100): the gantry stands at screen (200, 57).
class NetGearDrawTest : public ::testing::Test {
  protected:
    NetGearDrawTest() : mCanvas(400, 300) { mCanvas.clear(0, 80, 120); }
    void draw(float camX = 800.0f) const {
        mNet.draw(FrameViewAt(camX, -100.0f, 1280.0f, 720.0f), mGantry, mFish);
    }
    SoftwareCanvas mCanvas;
    NetGear mNet;
    FishPopulation mFish;
    Vec2 mGantry{1000.0f, GANTRY_Y};
};

} // namespace

TEST_F(NetGearDrawTest, OutTheWarpLeadsToAMouthWithFloatsAboveAndWeightsBelow) {
    // Hanging straight down: the mouth at screen (200, 157), the bag below it, its floats on the
    // side the rings' normals start on (west), its weights east.
    mNet.mOut = true;
    mNet.mLengthPx = 100.0f;
    mNet.mMouth = {1000.0f, GANTRY_Y + 100.0f};
    for (int i = 0; i < NetGear::BAG_POINTS; ++i) {
        mNet.mPts.push_back({1000.0f, mNet.mMouth.y + 16.0f * static_cast<float>(i)});
    }
    draw();
    EXPECT_TRUE(AnyNear(mCanvas, 200, 105, 1, 32, 40, 46, 8)); // warp, alpha 230 over the water
    EXPECT_TRUE(AnyNear(mCanvas, 170, 157, 2, 232, 112, 48, 6));
    EXPECT_TRUE(AnyNear(mCanvas, 230, 157, 1, 50, 50, 54, 6));
    EXPECT_FALSE(AnyNear(mCanvas, 230, 157, 3, 232, 112, 48, 30));
    EXPECT_TRUE(Near(mCanvas.at(200, 30), 0, 80, 120, 0)); // nothing above the gantry

    // Far off screen nothing is drawn at all.
    mCanvas.clear(0, 0, 0);
    draw(5000.0f);
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}

TEST_F(NetGearDrawTest, StowedTheFoldedNetHangsBelowTheGantry) {
    draw();
    EXPECT_TRUE(AnyNear(mCanvas, 200, 68, 1, 170, 158, 122, 16)); // the light top of the fold
    EXPECT_TRUE(AnyNear(mCanvas, 197, 67, 2, 232, 112, 48, 10));  // a float
    EXPECT_TRUE(Near(mCanvas.at(200, 90), 0, 80, 120, 0));        // nothing far below
    mCanvas.clear(0, 0, 0);
    draw(5000.0f);
    EXPECT_EQ(mCanvas.countNonBlack(), 0);
}
