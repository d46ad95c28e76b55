/*
 * Exercises FishPopulation by hand-building fish, a rod, a boat and water in a fixture, stepping
 * them in 16 ms frames and asserting on the fish and rod fields afterwards. Most tests call the
 * population update alone, so the rod keeps whatever state the test wrote into it. engineFrame
 * runs a full frame in the order the engine uses: water, then fish, then rod, then afterRodUpdate,
 * then the rod's events handed back to the fish. Records from landed fish collect in mLanded. The
 * generator is reseeded in SetUp, so every test starts from the same random sequence. Tests that
 * still depend on chance either loop over several seeds or retry.
 */
#include "Boat.hpp"
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "FishingRod.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds handed to each update. Because it is fixed, frame counts turn directly into times:
// 51 frames are 816 ms, 200 frames are 3.2 s, and 60 * 60 frames are 57.6 s.
constexpr int FRAME_MS = 16;

class FishBehaviourTest : public testing::Test {
  protected:
    // mWorld only borrows the world reference that TestWorld returns, and the fixture never frees
    // it. The boat starts at x 15000, and the rod is reset to the boat's rod tip so that
    // rodTipWorld and the rod agree from the first frame.
    void SetUp() override {
        mWorld = &TestWorld(WORLD_HOME);
        mRng.seed(4242);
        mBoat.reset(15000, 1);
        mRod.reset(mBoat.rodTipWorld());
    }

    // The lure lies still in the water at p, ready to be bitten.
    void lureAt(Vec2 p) {
        // The rod fields are written directly instead of casting. The velocity is zeroed so fish
        // see a lure that is not moving unless a test sets mVel afterwards.
        mRod.mState = FishingRod::STATE_IN_WATER;
        mRod.mPos = p;
        mRod.mVel = {0, 0};
    }

    // First x from `from` on (step 10 px) where the predicate holds.
    template <typename Pred> float findX(float from, Pred pred) {
        // The scan stops short of 19900 and returns -1 when nothing matches. Every caller starts
        // above 0, so asserting a result greater than 0 is enough to catch a failed search.
        for (float x = from; x < 19900; x += 10) {
            if (pred(x)) {
                return x;
            }
        }
        return -1;
    }

    // Only the population advances here. Water and rod are left untouched, so hand-set rod state
    // such as a hooked fish or a pending splash survives between frames.
    void updateFish(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            mPop.update(FRAME_MS, *mWorld, mWater, mBoat, mRod, mRng);
        }
    }

    // One frame in the engine's order: fish, rod, hooked fish to the lure, rod events to the fish.
    std::vector<FishingRod::Event> engineFrame(bool reel) {
        // The order matters. The fish update sees the rod as it was after the previous frame.
        // afterRodUpdate must follow the rod update so a hooked fish is placed at the lure's new
        // position. The events are drained with takeEvents, so each one reaches onRodEvent exactly
        // once.
        mWater.update(FRAME_MS);
        mPop.update(FRAME_MS, *mWorld, mWater, mBoat, mRod, mRng);
        mRod.update(FRAME_MS, mBoat.rodTipWorld(), false, reel, mWater, *mWorld, mRng);
        mPop.afterRodUpdate(mRod);
        std::vector<FishingRod::Event> events = mRod.takeEvents();
        for (const FishingRod::Event& e : events) {
            CatchRecord record;
            // onRodEvent returns true only for a landing and fills the record then, as
            // RodEventsMoveTheFishBetweenStates checks, so mLanded ends up holding one record per
            // fish caught.
            if (mPop.onRodEvent(e.mType, e.mFish, record, mRng)) {
                mLanded.push_back(record);
            }
        }
        return events;
    }

    const World* mWorld = nullptr;
    Water mWater;
    Boat mBoat;
    FishingRod mRod;
    FishPopulation mPop;
    std::vector<CatchRecord> mLanded;
    GameRandom mRng;
};

} // namespace

TEST_F(FishBehaviourTest, RecoveryRunsOnGameMinutesAndNeverInSight) {
    // A cod habitat spot is searched from x 3000, and the fish is placed 15 px above the ground
    // there.
    float home = findX(3000, [&](float x) { return HabitatOk(SPECIES_COD, *mWorld, x); });
    ASSERT_GT(home, 0);
    mPop.mFish = {MakeFish(SPECIES_COD, {home, mWorld->groundY(home) - 15}, 60)};
    // eatFish kills the fish. Its recovery is then overwritten with 100 minutes, so the arithmetic
    // below does not depend on a random period. The boat is 5000 px away, well out of sight.
    ASSERT_TRUE(mPop.eatFish(0, mRng));
    mPop.mFish[0].mRecoveryMin = 100;
    mBoat.mX = home + 5000;

    // Frames alone do not count: only the game minutes handed in.
    updateFish(200);
    // 200 frames, 3.2 s in all, leave the recovery exactly at 100 because no game minutes were
    // handed in.
    EXPECT_FLOAT_EQ(mPop.mFish[0].mRecoveryMin, 100);
    // Both calls add up in the pending total, 60 + 39.5 = 99.5 minutes, and one update consumes it
    // all: 100 - 99.5 leaves 0.5, and the pending total returns to 0.
    mPop.addRecoveryTime(60);
    mPop.addRecoveryTime(39.5f);
    updateFish();
    EXPECT_FALSE(mPop.mFish[0].mAlive);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mRecoveryMin, 0.5f);
    EXPECT_FLOAT_EQ(mPop.mPendingRecoveryMin, 0);

    // Due, but its home is 899 px from the boat: five more minutes.
    mBoat.mX = home + 899;
    // This 0.5 brings the recovery to 0 and the fish is due. With the boat 899 px from home, the
    // fish stays dead and its recovery is reset to 5 minutes.
    mPop.addRecoveryTime(0.5f);
    updateFish();
    EXPECT_FALSE(mPop.mFish[0].mAlive);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mRecoveryMin, 5);

    // At 900 px the boat no longer blocks the revival. 4.5 of the 5 minutes leave 0.5, and the
    // final 0.5 revives the fish.
    mBoat.mX = home - 900;
    mPop.addRecoveryTime(4.5f);
    updateFish();
    EXPECT_FALSE(mPop.mFish[0].mAlive);
    mPop.addRecoveryTime(0.5f);
    updateFish();
    const Fish& f = mPop.mFish[0];
    ASSERT_TRUE(f.mAlive);
    EXPECT_EQ(f.mState, Fish::STATE_SWIM);
    // The revived fish swims with a 5000 ms cooldown. It is placed within 400 px of home, on
    // habitat or exactly at home. Its new length lies between 45 and 95 cm, and its weight follows
    // 9 * L^3 / 1e6, so a 60 cm cod weighs 1.944 kg.
    EXPECT_NEAR(f.mCooldownMs, 5000, 1);
    EXPECT_LE(std::fabs(f.mPos.x - home), 400.5f);
    EXPECT_TRUE(HabitatOk(SPECIES_COD, *mWorld, f.mPos.x) || f.mPos.x == home);
    EXPECT_GE(f.mLengthCm, 45);
    EXPECT_LE(f.mLengthCm, 95);
    EXPECT_NEAR(f.mWeightKg, 9 * std::pow(f.mLengthCm, 3.0f) / 1e6f, 1e-4f);
}

TEST_F(FishBehaviourTest, WipedOutSchoolReturnsOneFullPeriodLater) {
    FishSchool school;
    school.mSpecies = SPECIES_HERRING;
    school.mCenter = {6000, 120};
    school.mHomeMinPx = 5000;
    school.mHomeMaxPx = 7000;
    school.mDecisionMs = 1e9f;
    school.mFishCount = 2;
    mPop.mSchools = {school};
    mPop.mFish = {MakeFish(SPECIES_HERRING, {6000, 120}, 25), MakeFish(SPECIES_HERRING, {6010, 120}, 25)};
    for (Fish& f : mPop.mFish) {
        f.mSchool = 0;
        f.mOffset = {20, -5};
        // The pointer difference into mFish gives the index of the fish being eaten.
        ASSERT_TRUE(mPop.eatFish(static_cast<int>(&f - mPop.mFish.data()), mRng));
        f.mRecoveryMin = 10;
    }
    // Both fish fall due in the same update, which leaves the school with no survivor. Each
    // therefore gets a slowed period of 0.7 to 1.3 times 480 minutes, that is 336 to 624, and the
    // 700 added next covers even the longest.
    mPop.addRecoveryTime(10);
    updateFish();
    for (const Fish& f : mPop.mFish) {
        EXPECT_FALSE(f.mAlive);
        EXPECT_TRUE(f.mRecoverySlowed);
        EXPECT_GE(f.mRecoveryMin, 0.7f * 480);
        EXPECT_LE(f.mRecoveryMin, 1.3f * 480);
    }
    mPop.addRecoveryTime(700);
    updateFish();
    for (const Fish& f : mPop.mFish) {
        EXPECT_TRUE(f.mAlive);
        EXPECT_FALSE(f.mRecoverySlowed);
    }
    // A school with a survivor gets its dead back after the plain period.
    ASSERT_TRUE(mPop.eatFish(1, mRng));
    mPop.mFish[1].mRecoveryMin = 10;
    mPop.addRecoveryTime(10);
    updateFish();
    EXPECT_TRUE(mPop.mFish[1].mAlive);
    EXPECT_NEAR(mPop.mFish[1].mPos.x, mPop.mSchools[0].mCenter.x + 20, 1.0f);
}

TEST_F(FishBehaviourTest, NoMoreThanThreeFishInspectTheLure) {
    Vec2 lure{15000, 150};
    lureAt(lure);
    for (int i = 0; i < 12; ++i) {
        // Twelve mackerel sit 12 px apart, from lure.x - 70 to lure.x + 62, with i % 3 cycling
        // their depth through 130, 150 and 170.
        Fish f = MakeFish(SPECIES_MACKEREL, {lure.x - 70 + 12.0f * i, lure.y + 20.0f * ((i % 3) - 1)}, 30);
        mPop.mFish.push_back(f);
    }
    int most = 0;
    for (int frame = 0; frame < 300; ++frame) {
        updateFish();
        int interested = 0;
        for (const Fish& f : mPop.mFish) {
            // Biting fish count together with interested ones, so the limit of three covers both
            // states.
            interested += (f.mState == Fish::STATE_INTERESTED || f.mState == Fish::STATE_BITING) ? 1 : 0;
        }
        ASSERT_LE(interested, 3) << "frame " << frame;
        most = std::max(most, interested);
    }
    // The cap must actually be reached at least once in the 300 frames, not merely respected.
    EXPECT_EQ(most, 3);
}

TEST_F(FishBehaviourTest, LureFasterThanTheChaseLimitIsGivenUpAfter800ms) {
    Vec2 lure{15000, 150};
    for (float speedMps : {5.1f, 4.9f}) {
        lureAt(lure);
        // The lure moves west at 10 px per unit of speed, the same factor the boat test uses for
        // m/s. The fish starts 40 px west of the lure.
        mRod.mVel = {-10 * speedMps, 0};
        Fish f = MakeFish(SPECIES_POLLACK, {lure.x - 40, lure.y}, 50);
        f.mState = Fish::STATE_INTERESTED;
        f.mTargetMs = 1e9f; // never done inspecting
        mPop.mFish = {f};
        int frames = 0;
        // The 120-frame bound stops the loop when the fish never gives up. That is the expected
        // result at 4.9 m/s.
        while (mPop.mFish[0].mState == Fish::STATE_INTERESTED && frames < 120) {
            updateFish();
            ++frames;
        }
        if (speedMps > 5) {
            // 51 frames of 16 ms are 816 ms, the first time above 800.
            EXPECT_EQ(frames, 51);
            EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_SWIM);
            // Giving up returns the fish to swimming with a cooldown between 3 and 7 s.
            EXPECT_GE(mPop.mFish[0].mCooldownMs, 3000);
            EXPECT_LE(mPop.mFish[0].mCooldownMs, 7000);
        } else {
            EXPECT_EQ(frames, 120);
            EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_INTERESTED);
        }
    }
}

TEST_F(FishBehaviourTest, HookedFishTiresButNeverStopsPulling) {
    Fish f = MakeFish(SPECIES_COD, {15100, 300}, 70);
    f.mState = Fish::STATE_HOOKED;
    mPop.mFish = {f};
    mRod.mState = FishingRod::STATE_HOOKED;
    mRod.mHookedFish = 0;
    mRod.mPos = f.mPos;
    mRod.mTensionKg = 2.0f;
    const FishSpecies& sp = GetFishSpecies(SPECIES_COD);
    // Full pull is the species base plus a per-kilogram share of this fish's weight. It is the
    // scale for both the load and the pull checked below.
    float fullPullKg = sp.mPullBaseKg + sp.mPullPerKg * mPop.mFish[0].mWeightKg;

    // The first frame starts a run; the stamina drain follows it exactly.
    updateFish();
    const Fish& hooked = mPop.mFish[0];
    // The load is the 2 kg tension divided by the full pull, with the pull floored at 0.5 and the
    // ratio clamped to 0..1.5. It then scales the drain from 0.3 at no load up to 1.0 at a load of
    // 1. The 0.016 is one frame in seconds.
    float load = std::clamp(2.0f / std::max(0.5f, fullPullKg), 0.0f, 1.5f);
    float drain = (0.4f + hooked.mRunIntensity) * 0.016f / sp.mStaminaS * (0.3f + 0.7f * load);
    EXPECT_NEAR(hooked.mStamina, 1 - drain, 1e-5f);
    EXPECT_GT(hooked.mRunMs, 0);
    EXPECT_NEAR(std::hypot(hooked.mRunDir.x, hooked.mRunDir.y), 1, 1e-5f);
    EXPECT_GT(hooked.mRunDir.y, 0); // cod dive

    float last = hooked.mStamina;
    // Stamina is given at most 10000 frames to reach 0 and must never rise on the way down.
    for (int frame = 0; frame < 10000 && hooked.mStamina > 0; ++frame) {
        updateFish();
        ASSERT_LE(hooked.mStamina, last);
        last = hooked.mStamina;
    }
    ASSERT_EQ(hooked.mStamina, 0);
    // An exhausted fish still pulls with intensity * 0.2 of its full pull, or 1.6 times that
    // during a jerk. An intensity of 1 without a jerk therefore gives 20 % of the full pull. The
    // rod also receives the fish's weight and a velocity scaled by 10 * burst speed.
    for (int frame = 0; frame < 50; ++frame) {
        updateFish();
        float jerk = hooked.mJerkMs > 0 ? 1.6f : 1.0f;
        float power = hooked.mRunIntensity * 0.2f * jerk;
        ASSERT_NEAR(mRod.mFishPullKg, fullPullKg * power, 1e-5f);
        ASSERT_NEAR(mRod.mFishVel.x, hooked.mRunDir.x * 10 * sp.mBurstMps * power, 1e-4f);
        ASSERT_FLOAT_EQ(mRod.mFishWeightKg, hooked.mWeightKg);
        ASSERT_GT(mRod.mFishPullKg, 0);
    }
}

TEST_F(FishBehaviourTest, RodEventsMoveTheFishBetweenStates) {
    mPop.mFish = {MakeFish(SPECIES_HERRING, {15000, 150}, 25), MakeFish(SPECIES_HERRING, {15050, 150}, 25),
                  MakeFish(SPECIES_HERRING, {15200, 150}, 25)};
    FishSchool school;
    school.mFishCount = 3;
    mPop.mSchools = {school};
    for (Fish& f : mPop.mFish) {
        f.mSchool = 0;
    }
    // Species -1 marks the record as untouched, so any event other than a landing that wrote to it
    // would show.
    CatchRecord record{-1, 0, 0};
    mPop.mFish[0].mState = Fish::STATE_BITING;
    mPop.mFish[0].mStamina = 0.3f;
    mPop.mFish[0].mRunMs = 500;
    // Hooking reports no catch. It resets stamina to 1 and clears the run, and the school-mates
    // then react according to their distance.
    EXPECT_FALSE(mPop.onRodEvent(FishingRod::EVENT_HOOKED, 0, record, mRng));
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_HOOKED);
    EXPECT_EQ(mPop.mFish[0].mStamina, 1);
    EXPECT_EQ(mPop.mFish[0].mRunMs, 0);
    // The school-mate 50 px away is scared off, the one 200 px away is not.
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_FLEE);
    EXPECT_EQ(mPop.mFish[2].mState, Fish::STATE_SWIM);

    struct Case {
        int mType;
        float mFleeMs;
        float mCooldownMs;
    };
    // A missed bite flees for 2500 ms and keeps away for 20 s. An escape or a broken line doubles
    // the cooldown and lengthens the flee to 4000 ms.
    const Case cases[] = {{FishingRod::EVENT_MISSED, 2500, 20000},
                          {FishingRod::EVENT_ESCAPED, 4000, 40000},
                          {FishingRod::EVENT_LINE_BROKE, 4000, 40000}};
    for (const Case& c : cases) {
        mPop.mFish[2].mState = c.mType == FishingRod::EVENT_MISSED ? Fish::STATE_BITING : Fish::STATE_HOOKED;
        // With the fish facing west, a positive target x shows the flee direction points east,
        // away from where it faced.
        mPop.mFish[2].mFacing = -1;
        EXPECT_FALSE(mPop.onRodEvent(c.mType, 2, record, mRng));
        const Fish& f = mPop.mFish[2];
        EXPECT_EQ(f.mState, Fish::STATE_FLEE) << c.mType;
        EXPECT_FLOAT_EQ(f.mStateMs, c.mFleeMs);
        EXPECT_FLOAT_EQ(f.mCooldownMs, c.mCooldownMs);
        EXPECT_GT(f.mTarget.x, 0); // turned away from the lure it faced
    }
    EXPECT_EQ(record.mSpecies, -1);

    mPop.mFish[0].mState = Fish::STATE_HOOKED;
    // Only the landing returns true. It copies species, length and weight into the record, kills
    // the fish, sets it back to swimming and starts a recovery of 336 to 624 minutes.
    ASSERT_TRUE(mPop.onRodEvent(FishingRod::EVENT_LANDED, 0, record, mRng));
    EXPECT_EQ(record.mSpecies, SPECIES_HERRING);
    EXPECT_FLOAT_EQ(record.mLengthCm, 25);
    EXPECT_FLOAT_EQ(record.mWeightKg, mPop.mFish[0].mWeightKg);
    EXPECT_FALSE(mPop.mFish[0].mAlive);
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_SWIM);
    EXPECT_GE(mPop.mFish[0].mRecoveryMin, 0.7f * 480);
    EXPECT_LE(mPop.mFish[0].mRecoveryMin, 1.3f * 480);
}

TEST_F(FishBehaviourTest, HookedFishSitsAtTheLureAfterTheRod) {
    mPop.mFish = {MakeFish(SPECIES_COD, {0, 0}, 50)}; // 30 px long
    mRod.mPos = {8000, 200};
    mRod.mVel = {3, -4};
    // The rod names fish 0, but the fish is not in the hooked state, so afterRodUpdate must leave
    // it where it is.
    mRod.mHookedFish = 0;
    mPop.afterRodUpdate(mRod);
    EXPECT_EQ(mPop.mFish[0].mPos.x, 0); // not hooked: untouched

    mPop.mFish[0].mState = Fish::STATE_HOOKED;
    mPop.mFish[0].mTurnPos = 0;
    // With turn position 0 the fish's x is 15 px, half its length, west of the lure: 8000 - 15 =
    // 7985. Its y and vertical velocity are copied from the rod.
    mPop.afterRodUpdate(mRod);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mPos.x, 7985);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mPos.y, 200);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mVel.y, -4);
    // A negative turn position puts the fish on the other side: 8000 + 15 = 8015.
    mPop.mFish[0].mTurnPos = -0.1f;
    mPop.afterRodUpdate(mRod);
    EXPECT_FLOAT_EQ(mPop.mFish[0].mPos.x, 8015);

    // Index -1, an index past the single fish and 99 are all ignored, so the fish keeps the 8015
    // from before.
    for (int bad : {-1, 1, 99}) {
        mRod.mHookedFish = bad;
        mPop.afterRodUpdate(mRod);
    }
    EXPECT_FLOAT_EQ(mPop.mFish[0].mPos.x, 8015);
}

TEST_F(FishBehaviourTest, FastBoatAndSplashScareFish) {
    struct Case {
        float mBoatMps;
        float mDepthPx;
        bool mFlees;
    };
    // A boat at 3 m/s scares a fish 100 px down. Slowing to 2.5 m/s or moving the fish to 130 px
    // removes the scare.
    const Case cases[] = {{3.0f, 100, true}, {2.5f, 100, false}, {3.0f, 130, false}};
    float x = findX(
        2000, [&](float x) { return HabitatOk(SPECIES_PLAICE, *mWorld, x) && mWorld->groundY(x) > 150; });
    ASSERT_GT(x, 0);
    for (const Case& c : cases) {
        mBoat.reset(x + 100, 1);
        mBoat.mVx = 10 * c.mBoatMps;
        Fish f = MakeFish(SPECIES_PLAICE, {x, c.mDepthPx}, 30);
        f.mTargetMs = 1e9f;
        f.mResting = true;
        mPop.mFish = {f};
        updateFish();
        EXPECT_EQ(mPop.mFish[0].mState == Fish::STATE_FLEE, c.mFlees) << c.mBoatMps << " m/s, " << c.mDepthPx;
        if (c.mFlees) {
            // The boat is 100 px east of the fish, so a negative flee x means the fish turns west,
            // away from it.
            EXPECT_LT(mPop.mFish[0].mTarget.x, 0); // away from the boat to the east of it
        }
    }

    // A splash-down scares within 70 px times the shyness, once.
    mBoat.reset(x + 2000, 1);
    Fish f = MakeFish(SPECIES_PLAICE, {x, 100}, 30);
    f.mTargetMs = 1e9f;
    f.mResting = true;
    mPop.mFish = {f};
    // The lure lands 55 px east of the fish. The boat is 2000 px away, so only the splash can
    // cause the flee.
    lureAt({x + 55, 100});
    mRod.mSplashPending = true;
    updateFish();
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_FLEE);
    // The splash flag is consumed by the update, so the same splash cannot scare the fish again.
    EXPECT_FALSE(mRod.mSplashPending);
}

TEST_F(FishBehaviourTest, HullPushesFishOutAndDown) {
    mBoat.reset(15000, 1);
    // The fish sits 10 px east of the hull's x at 30 px depth. The hull must push it down and
    // further east.
    Fish f = MakeFish(SPECIES_MACKEREL, {15010, 30}, 30);
    f.mTargetMs = 1e9f;
    f.mResting = true;
    mPop.mFish = {f};
    updateFish();
    EXPECT_GT(mPop.mFish[0].mVel.y, 0);
    EXPECT_GT(mPop.mFish[0].mVel.x, 0); // east half of the hull: pushed east
}

TEST_F(FishBehaviourTest, FishStayOnTheCoastAndLeaveTheShallows) {
    // Ground shallower than 40 px may not exist, so this part only runs when the search finds such
    // a spot.
    float shallow = findX(900, [&](float x) { return mWorld->groundY(x) < 40; });
    if (shallow > 0) {
        Fish f = MakeFish(SPECIES_HERRING, {shallow, 20}, 25);
        f.mTargetMs = 1e9f;
        f.mResting = true;
        mPop.mFish = {f};
        updateFish();
        // The fish moves east at about 60 * 0.016 = 0.96 px, give or take 0.2.
        EXPECT_NEAR(mPop.mFish[0].mVel.x, 60 * 0.016f, 0.2f);
        EXPECT_GT(mPop.mFish[0].mVel.x, 0);
    }
    // Two cod flee outward at 40 from x 850 and x 19995 for 30 frames, and both must end up inside
    // the coastline bounds.
    for (float x : {850.0f, 19995.0f}) {
        Fish f = MakeFish(SPECIES_COD, {x, 100}, 50);
        f.mVel = {x < 1000 ? -40.0f : 40.0f, 0};
        f.mState = Fish::STATE_FLEE;
        f.mStateMs = 1000;
        f.mTarget = {x < 1000 ? -1.0f : 1.0f, 0};
        mPop.mFish = {f};
        updateFish(30);
        EXPECT_GE(mPop.mFish[0].mPos.x, FISH_MIN_X_PX);
        EXPECT_LE(mPop.mFish[0].mPos.x, FISH_MAX_X_PX);
    }
}

TEST_F(FishBehaviourTest, WrasseSleepAtNightAndIgnoreTheLure) {
    // Wrasse ground under the fish and all around the lure 150 px east of it.
    float x = findX(4000, [&](float x) {
        // Wrasse ground must hold under the fish and from 110 to 190 px east of it, which is the
        // lure 150 px east plus or minus 40.
        for (float dx : {0.0f, 110.0f, 130.0f, 150.0f, 170.0f, 190.0f}) {
            if (!HabitatOk(SPECIES_WRASSE, *mWorld, x + dx)) {
                return false;
            }
        }
        return true;
    });
    ASSERT_GT(x, 0);
    // The lure hangs 20 px above the ground.
    Vec2 lure{x + 150, mWorld->groundY(x + 150) - 20};
    for (float daylight : {0.1f, 1.0f}) {
        mPop.setDaytime(daylight, 0);
        lureAt(lure);
        Fish f = MakeFish(SPECIES_WRASSE, {x, mWorld->groundY(x) - 10}, 30);
        f.mCooldownMs = 1e9f; // never noticing the lure, only wandering
        mPop.mFish = {f};
        int rests = 0;
        int towardsLure = 0;
        for (int choice = 0; choice < 200; ++choice) {
            // Zeroing the target timer forces a new wander choice in every one of the 200 frames.
            mPop.mFish[0].mTargetMs = 0;
            updateFish();
            const Fish& w = mPop.mFish[0];
            rests += w.mResting ? 1 : 0;
            // A target within 40.5 px of the lure in x counts as a choice towards the lure.
            towardsLure += std::fabs(w.mTarget.x - lure.x) <= 40.5f ? 1 : 0;
        }
        // At a daylight of 0.1 every choice is a rest and none heads for the lure. At full
        // daylight fewer than 150 of the 200 choices are rests, and at least one targets the
        // lure's surroundings.
        if (daylight < 0.15f) {
            EXPECT_EQ(rests, 200);
            EXPECT_EQ(towardsLure, 0);
        } else {
            EXPECT_LT(rests, 150);
            EXPECT_GT(towardsLure, 0);
        }
    }
}

TEST_F(FishBehaviourTest, RestingPlaiceKeepsItsPlaceForTheRest) {
    float x = findX(3000, [&](float x) { return HabitatOk(SPECIES_PLAICE, *mWorld, x); });
    ASSERT_GT(x, 0);
    Fish f = MakeFish(SPECIES_PLAICE, {x, mWorld->groundY(x) - 3}, 30);
    f.mResting = true;
    // A 5000 ms rest outlasts the 60 frames of 16 ms, which take 960 ms.
    f.mTargetMs = 5000;
    mPop.mFish = {f};
    updateFish(60);
    EXPECT_TRUE(mPop.mFish[0].mResting);
    // The rest timer counts down to 5000 - 960 = 4040, and the fish stays within 1 px of where it
    // lay.
    EXPECT_NEAR(mPop.mFish[0].mTargetMs, 5000 - 60 * 16, 1e-3f);
    EXPECT_NEAR(mPop.mFish[0].mPos.x, x, 1.0f);
}

TEST_F(FishBehaviourTest, FleeEndsWithAFreshWanderTarget) {
    float x = findX(3000, [&](float x) { return HabitatOk(SPECIES_COD, *mWorld, x); });
    ASSERT_GT(x, 0);
    Fish f = MakeFish(SPECIES_COD, {x, mWorld->groundY(x) - 20}, 60);
    f.mTargetMs = 20000;
    mPop.mFish = {f};
    // The flee is triggered from a point 50 px west of the cod. After 10 frames the cod must be
    // swimming again.
    mPop.startFlee(0, {x - 50, f.mPos.y}, 100, mRng);
    updateFish(10);
    const Fish& cod = mPop.mFish[0];
    EXPECT_EQ(cod.mState, Fish::STATE_SWIM);
    // The flee direction is a unit vector, never a place to swim to.
    EXPECT_GT(cod.mTarget.x, 100.0f);
    // A target x above 100, within 510 px of the start, is a real place in the world rather than a
    // leftover unit direction.
    EXPECT_LE(std::fabs(cod.mTarget.x - x), 510.0f);
}

TEST_F(FishBehaviourTest, RodResetWithoutEventsFreesTheFish) {
    mPop.mFish = {MakeFish(SPECIES_COD, {15000, 300}, 60), MakeFish(SPECIES_COD, {15100, 300}, 60)};
    mPop.mFish[0].mState = Fish::STATE_HOOKED;
    mPop.mFish[1].mState = Fish::STATE_BITING;
    // Resetting the rod raises no events, so the population has to notice the reset by itself in
    // the next update.
    mRod.reset(mBoat.rodTipWorld());
    updateFish();
    EXPECT_EQ(mPop.mFish[0].mState, Fish::STATE_FLEE);
    EXPECT_EQ(mPop.mFish[1].mState, Fish::STATE_SWIM);
    // The biter is freed with a 20 s cooldown, of which at most one frame has already run.
    EXPECT_GE(mPop.mFish[1].mCooldownMs, 20000 - FRAME_MS);
    EXPECT_TRUE(mPop.canBeEaten(0));
    EXPECT_TRUE(mPop.canBeEaten(1));
}

// The whole chain with the real rod: notice, inspect, bite, strike, fight, end of the fight.
TEST_F(FishBehaviourTest, BiteStrikeAndFightWithTheRealRod) {
    // The population is generated from the home seed plus one, and the first mackerel school it
    // produces is used.
    mPop.generate(*mWorld, WORLD_SEED_HOME + 1, mRng);
    const FishSchool* mackerel = nullptr;
    for (const FishSchool& s : mPop.mSchools) {
        if (s.mSpecies == SPECIES_MACKEREL) {
            mackerel = &s;
            break;
        }
    }
    ASSERT_NE(mackerel, nullptr);
    // The boat sits 60 px east of the school centre. The lure is placed at the centre, at least 60
    // px deep.
    mBoat.reset(mackerel->mCenter.x + 60, 1);
    mRod.reset(mBoat.rodTipWorld());
    mRod.setLineStrength(100);
    mRod.adjustBrake(20);
    Vec2 tip = mBoat.rodTipWorld();
    lureAt({mackerel->mCenter.x, std::max(60.0f, mackerel->mCenter.y)});
    // The line length is set to the straight distance from the rod tip to the lure.
    mRod.mLineLength = std::hypot(mRod.mPos.x - tip.x, mRod.mPos.y - tip.y);

    int biter = -1;
    // The rod waits without reeling for up to 3600 frames, 57.6 s, for a bite.
    for (int frame = 0; frame < 60 * 60 && biter < 0; ++frame) {
        for (const FishingRod::Event& e : engineFrame(false)) {
            if (e.mType == FishingRod::EVENT_BITE) {
                biter = e.mFish;
            }
        }
    }
    ASSERT_GE(biter, 0) << "no bite within a minute next to a mackerel school";
    EXPECT_EQ(mPop.mFish[biter].mState, Fish::STATE_BITING);
    EXPECT_EQ(mRod.mBiteFish, biter);

    // The strike is followed by one reeling frame, and the first event of that frame must be the
    // hook.
    mRod.strike(mRng);
    std::vector<FishingRod::Event> events = engineFrame(true);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].mType, FishingRod::EVENT_HOOKED);
    EXPECT_EQ(mPop.mFish[biter].mState, Fish::STATE_HOOKED);

    int outcome = -1;
    float stamina = mPop.mFish[biter].mStamina;
    // The fight may run up to 10800 frames, 172.8 s. In every frame before it ends, stamina must
    // not rise and the fish must hang at the lure.
    for (int frame = 0; frame < 180 * 60 && outcome < 0; ++frame) {
        for (const FishingRod::Event& e : engineFrame(true)) {
            if (e.mType == FishingRod::EVENT_LANDED || e.mType == FishingRod::EVENT_ESCAPED ||
                e.mType == FishingRod::EVENT_LINE_BROKE) {
                EXPECT_EQ(e.mFish, biter);
                outcome = e.mType;
            }
        }
        if (outcome < 0) {
            const Fish& f = mPop.mFish[biter];
            ASSERT_EQ(f.mState, Fish::STATE_HOOKED);
            ASSERT_LE(f.mStamina, stamina);
            stamina = f.mStamina;
            // The fish is where the lure is, its mouth on the hook.
            ASSERT_NEAR(f.mPos.y, mRod.mPos.y, 1e-3f);
            // The fish's mouth is on the hook: same y as the lure, and x half its pixel length to
            // one side.
            ASSERT_NEAR(std::fabs(f.mPos.x - mRod.mPos.x), 0.5f * LengthPx(f), 1e-3f);
        }
    }
    // The fight must end in a landing. That gives exactly one record, matching the fish's length,
    // and leaves the rod idle.
    ASSERT_EQ(outcome, FishingRod::EVENT_LANDED) << "fight ended with event " << outcome;
    ASSERT_EQ(mLanded.size(), 1u);
    EXPECT_EQ(mLanded[0].mSpecies, SPECIES_MACKEREL);
    EXPECT_FLOAT_EQ(mLanded[0].mLengthCm, mPop.mFish[biter].mLengthCm);
    EXPECT_FALSE(mPop.mFish[biter].mAlive);
    EXPECT_EQ(mRod.mState, FishingRod::STATE_IDLE);
}

// A 2.3 kg cod hooked 92 m down, the drag at 3 kg on the 5 kg line, the reel wound all the way:
// the drag slips under the runs and the fish comes up without the line ever parting.
TEST_F(FishBehaviourTest, DeepCodReeledAgainstTheDefaultDragKeepsTheLine) {
    // The deepest water of the coast, a little over 94 m.
    float x = 1000;
    // The scan uses 10 px steps. Because the comparison is strict, the first of several equally
    // deep points is kept.
    for (float wx = 1000; wx < 19900; wx += 10) {
        x = mWorld->groundDepthM(wx) > mWorld->groundDepthM(x) ? wx : x;
    }
    ASSERT_GT(mWorld->groundDepthM(x), 93);
    // Weight is the species factor times L^3 / 1e6, so L is the cube root of 2.3e6 over the
    // factor. With the factor 9 that the recovery test uses for cod, this comes to about 63.5 cm.
    const float lengthCm = std::cbrt(2.3f * 1e6f / GetFishSpecies(SPECIES_COD).mWeightFactor);
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        mRng.seed(seed);
        mBoat.reset(x, 1);
        mRod.reset(mBoat.rodTipWorld());
        // Events are cleared along with the landed records so that nothing from the previous seed
        // leaks into this run.
        mRod.mEvents.clear();
        mLanded.clear();
        ASSERT_EQ(mRod.brakeKg(), BRAKE_DEFAULT_KG);
        ASSERT_EQ(mRod.lineStrengthKg(), 5.0f);
        const Vec2 tip = mBoat.rodTipWorld();
        // The mouth is placed 60 px west of the tip at y 920, the 92 m named above.
        const Vec2 mouth{tip.x - 60, 920};
        Fish cod = MakeFish(SPECIES_COD, mouth, lengthCm);
        ASSERT_NEAR(cod.mWeightKg, 2.3f, 1e-3f);
        cod.mState = Fish::STATE_HOOKED;
        mPop.mFish = {cod};
        mRod.mState = FishingRod::STATE_HOOKED;
        mRod.mHookedFish = 0;
        mRod.mPos = mouth;
        mRod.mLineLength = std::hypot(mouth.x - tip.x, mouth.y - tip.y);
        mRod.mTensionKg = 2.0f;

        int outcome = -1;
        float peakKg = 0;
        // Each seed gets up to 36000 frames, 576 s, of full reeling.
        for (int frame = 0; frame < 10 * 60 * 60 && outcome < 0; ++frame) {
            for (const FishingRod::Event& e : engineFrame(true)) {
                // Bites are ignored. Any other event overwrites the outcome, so the last one of
                // the frame ends the loop.
                outcome = e.mType == FishingRod::EVENT_BITE ? outcome : e.mType;
            }
            peakKg = std::max(peakKg, mRod.mTensionKg);
        }
        EXPECT_EQ(outcome, FishingRod::EVENT_LANDED) << "seed " << seed << ", peak " << peakKg << " kg";
        // Peak tension may exceed the default drag by at most 0.6 * 2.5 = 1.5 kg.
        EXPECT_LE(peakKg, BRAKE_DEFAULT_KG + 0.6f * 2.5f + 1e-3f) << "seed " << seed;
        EXPECT_EQ(mLanded.size(), outcome == FishingRod::EVENT_LANDED ? 1u : 0u);
    }
}

TEST_F(FishBehaviourTest, UnstruckBiteIsMissedAndTheFishStaysAway) {
    Vec2 tip = mBoat.rodTipWorld();
    // The lure sits 30 px west of the rod tip and 120 px down. The fish starts 30 px further west.
    Vec2 lure{tip.x - 30, 120};
    lureAt(lure);
    mRod.mLineLength = std::hypot(lure.x - tip.x, lure.y - tip.y);
    Fish f = MakeFish(SPECIES_MACKEREL, {lure.x - 30, lure.y}, 30);
    f.mState = Fish::STATE_INTERESTED;
    f.mTargetMs = 0; // done inspecting: bites or turns away this frame
    mPop.mFish = {f};
    int bites = 0;
    int misses = 0;
    for (int frame = 0; frame < 200; ++frame) {
        for (const FishingRod::Event& e : engineFrame(false)) {
            bites += e.mType == FishingRod::EVENT_BITE ? 1 : 0;
            misses += e.mType == FishingRod::EVENT_MISSED ? 1 : 0;
        }
        // Once the single bite has happened, the fish is no longer replaced. The rest of the 200
        // frames then show whether it comes back.
        if (bites == 0 && mPop.mFish[0].mState == Fish::STATE_SWIM) {
            // Turned away instead: try again with a fresh fish.
            mPop.mFish = {f};
        }
    }
    // The one bite is never struck and turns into exactly one miss. The fish's cooldown stays
    // above 20000 - 3200 = 16800 ms, so it does not return within the test.
    ASSERT_EQ(bites, 1);
    EXPECT_EQ(misses, 1);
    const Fish& m = mPop.mFish[0];
    EXPECT_NE(m.mState, Fish::STATE_BITING);
    EXPECT_GT(m.mCooldownMs, 20000 - 200 * FRAME_MS);
}
