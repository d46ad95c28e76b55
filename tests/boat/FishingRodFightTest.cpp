#include "RodFixture.hpp"

#include <cmath>
#include <vector>

namespace {

using Rod = FishingRod;

class FishingRodFightTest : public RodFixture {
  protected:
    // Unit vector from the tip to p.
    Vec2 away(Vec2 p) const {
        float d = Dist(p, mTip);
        return {(p.x - mTip.x) / d, (p.y - mTip.y) / d};
    }
    // Runs frames with the fish's wish renewed each frame, as the fish population does.
    void fight(int frames, int dtMs, Vec2 vel, float pullKg, float weightKg, bool reel = false) {
        for (int i = 0; i < frames && mRod.mState == Rod::STATE_HOOKED; ++i) {
            mRod.setFishPull(vel, pullKg, weightKg);
            step(dtMs, false, reel);
        }
    }
};

class FishingRodSnagTest : public RodFixture {
  protected:
    void SetUp() override {
        RodFixture::SetUp();
        SeaRock rock;
        rock.mX = X;
        rock.mRadius = 200.0f; // a wide boulder: hard bottom, snagAt = 1
        mWorld.mRocks.push_back(rock);
    }
    // A lure caught on the boulder under the tip, as if pulled from pullDir when it caught.
    void snag(Vec2 pullDir, float slackPx) {
        Vec2 lure{X, floorAt(X)};
        putInWater(lure, Dist(lure, mTip) + slackPx);
        mRod.mSnagged = true;
        mRod.mOnGround = true;
        mRod.mSnagPullDir = pullDir;
        mRod.mSnagJerkS = 0.0f; // reset leaves the jerk timer running
    }
};

} // namespace

TEST_F(FishingRodFightTest, BrakeDecidesBetweenABrokenLineAndGivingLine) {
    Vec2 start{X - 600.0f, 300.0f};
    Vec2 n = away(start);
    Vec2 run{n.x * 40.0f, n.y * 40.0f};
    // pull = 0.3 * 2 kg + 8 kg straight away from the rod = 8.6 kg, above the 5 kg line.
    hook(start, 4);
    mRod.mVel = run;
    mRod.mBrakeKg = BRAKE_MAX_KG;
    fight(30, 100, run, 8.0f, 2.0f);
    ASSERT_EQ(countEvents(Rod::EVENT_LINE_BROKE), 1);
    EXPECT_EQ(mRod.mEvents.back().mFish, 4);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    EXPECT_EQ(mRod.mHookedFish, -1);

    mRod.reset(mTip);
    mRod.mEvents.clear();
    hook(start, 4);
    mRod.mVel = run;
    mRod.mBrakeKg = BRAKE_MIN_KG;
    float line = mRod.mLineLength;
    fight(30, 100, run, 8.0f, 2.0f);
    EXPECT_TRUE(mRod.mEvents.empty());
    EXPECT_EQ(mRod.mState, Rod::STATE_HOOKED);
    EXPECT_GT(mRod.mLineLength, line + 80.0f);
    EXPECT_NEAR(mRod.mTensionKg, 0.5f, 0.02f);
    EXPECT_NEAR(mRod.mTension, mRod.mTensionKg / 5.0f, 1e-5f);
}

TEST_F(FishingRodFightTest, LineRendersAtTheBrakeShareOfTheRun) {
    Vec2 start{X - 600.0f, 300.0f};
    Vec2 n = away(start);
    Vec2 run{n.x * 40.0f, n.y * 40.0f};
    hook(start, 1);
    mRod.mVel = run;
    mRod.mBrakeKg = 0.5f;
    float line = mRod.mLineLength;
    mRod.setFishPull(run, 8.0f, 2.0f);
    step(100);
    EXPECT_NEAR(mRod.mLineLength, line + (1.0f - 0.5f / 8.6f) * 40.0f * 0.1f + 0.2f, 1e-3f);
    EXPECT_NEAR(Dist(mRod.mPos, mTip), mRod.mLineLength, 1e-3f);
    EXPECT_NEAR(mRod.mTensionKg, 2.0f + (1.0f - std::exp(-1.0f)) * (0.5f - 2.0f), 1e-4f);
}

TEST_F(FishingRodFightTest, ReelingAgainstAHoldingBrakeIsSlowedByThePull) {
    struct Case {
        float mSlackPx;
        float mWeightKg;
        float mLineLoss;
        float mTensionKg;
    };
    // Still fish: pull = 0.3 * weight. Taut: 3 px/100 ms * max(0.08, 1 - pull / (1.5 * reel + pull)),
    // where the reel adds what the 3 kg brake lets through of its 2.5 kg: min(2.5, 3 - pull).
    const Case cases[] = {
        {0.0f, 5.0f, 3.0f * (1.0f - 1.5f / 3.75f), 1.5f + 2.5f},
        {0.0f, 0.0f, 3.0f, 2.5f},
        {50.0f, 5.0f, 3.0f, 0.0f}, // slack line comes in at full speed, no tension
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        Vec2 at{X - 500.0f, 300.0f};
        hook(at, 2);
        mRod.mLineLength += c.mSlackPx;
        float line = mRod.mLineLength;
        mRod.setFishPull({0.0f, 0.0f}, 0.0f, c.mWeightKg);
        step(100, false, true);
        EXPECT_NEAR(mRod.mLineLength, line - c.mLineLoss, 1e-3f) << c.mSlackPx << " " << c.mWeightKg;
        EXPECT_NEAR(mRod.mTensionKg, 2.0f + (1.0f - std::exp(-1.0f)) * (c.mTensionKg - 2.0f), 1e-4f);
    }
    // A heavy fish held by a tight brake.
    mRod.reset(mTip);
    hook({X - 500.0f, 300.0f}, 2);
    mRod.mBrakeKg = BRAKE_MAX_KG;
    mRod.mLineStrengthKg = 100.0f;
    float line = mRod.mLineLength;
    mRod.setFishPull({0.0f, 0.0f}, 0.0f, 40.0f); // 12 kg
    step(100, false, true);
    EXPECT_NEAR(mRod.mLineLength, line - 3.0f * (1.0f - 12.0f / 15.0f), 1e-3f); // the reel gets 2 kg through
    EXPECT_NEAR(mRod.mTensionKg, 2.0f + (1.0f - std::exp(-1.0f)) * (14.5f - 2.0f), 1e-4f);
}

TEST_F(FishingRodFightTest, SlackLineForMoreThanTwoAndAHalfSecondsLetsTheFishGo) {
    Vec2 start{X - 800.0f, 300.0f};
    Vec2 n = away(start);
    Vec2 towards{-n.x * 60.0f, -n.y * 60.0f};
    hook(start, 6);
    mRod.mVel = towards;
    fight(25, 100, towards, 3.0f, 2.0f);
    EXPECT_TRUE(mRod.mEvents.empty());
    EXPECT_NEAR(mRod.mSlackMs, 2500.0f, 1e-3f);
    fight(1, 100, towards, 3.0f, 2.0f);
    ASSERT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_ESCAPED);
    EXPECT_EQ(mRod.mEvents[0].mFish, 6);
    EXPECT_EQ(mRod.mState, Rod::STATE_IN_WATER); // the lure stays out
    EXPECT_EQ(mRod.mTensionKg, 0.0f);
    EXPECT_EQ(mRod.mHookedFish, -1);
    EXPECT_GT(mRod.mPos.y, 100.0f);
    EXPECT_TRUE(mRod.canBeBitten());
}

TEST_F(FishingRodFightTest, FishBroughtToTheSurfaceNextToTheBoatIsLanded) {
    hook({X - 200.0f, 30.0f}, 8);
    float lineBefore = 0.0f;
    for (int i = 0; i < 200 && mRod.mState == Rod::STATE_HOOKED; ++i) {
        lineBefore = mRod.mLineLength;
        mRod.setFishPull({0.0f, 0.0f}, 0.0f, 1.0f);
        step(100, false, true);
        if (mRod.mState == Rod::STATE_HOOKED) {
            ASSERT_GT(mRod.mPos.y, 0.0f); // kept under the surface
        }
    }
    ASSERT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_LANDED);
    EXPECT_EQ(mRod.mEvents[0].mFish, 8);
    // Landed on the frame the line got under 110 px.
    EXPECT_GE(lineBefore, 110.0f);
    EXPECT_LT(lineBefore, 113.0f);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    EXPECT_EQ(mRod.mHookedFish, -1);
    EXPECT_GE(mRod.mParticles.size(), 14u);

    // Deep down a short line does not land the fish.
    mRod.reset(mTip);
    mRod.mEvents.clear();
    hook({X, 40.0f}, 8);
    mRod.setFishPull({0.0f, 0.0f}, 0.0f, 1.0f);
    step(16);
    EXPECT_EQ(mRod.mState, Rod::STATE_HOOKED);
    EXPECT_TRUE(mRod.mEvents.empty());
}

TEST_F(FishingRodFightTest, HookedLureStaysBetweenSurfaceAndGround) {
    hook({X - 300.0f, 10.0f}, 1);
    mRod.mVel = {0.0f, -200.0f};
    mRod.setFishPull({0.0f, -200.0f}, 0.0f, 1.0f);
    step(100);
    EXPECT_NEAR(mRod.mPos.y, 3.0f, 1e-4f);
    EXPECT_GE(mRod.mVel.y, 0.0f);

    float ground = mWorld.groundY(X - 300.0f);
    mRod.reset(mTip);
    hook({X - 300.0f, ground - 5.0f}, 1);
    mRod.mLineLength = LINE_MAX_PX;
    mRod.mVel = {0.0f, 200.0f};
    mRod.setFishPull({0.0f, 200.0f}, 0.0f, 1.0f);
    step(100);
    EXPECT_NEAR(mRod.mPos.y, mWorld.groundY(mRod.mPos.x) - 3.0f, 1e-3f);
    EXPECT_LE(mRod.mVel.y, 0.0f);
}

TEST_F(FishingRodFightTest, RunningFishNeverTakesMoreThanTheWholeLine) {
    Vec2 start{X - 600.0f, 200.0f};
    hook(start, 3);
    mRod.mBrakeKg = BRAKE_MIN_KG;
    for (int i = 0; i < 400 && mRod.mState == Rod::STATE_HOOKED; ++i) {
        Vec2 n = away(mRod.mPos);
        mRod.setFishPull({n.x * 200.0f, 0.0f}, 6.0f, 3.0f);
        step(50);
        ASSERT_LE(mRod.mLineLength, LINE_MAX_PX);
        ASSERT_LE(Dist(mRod.mPos, mTip), LINE_MAX_PX + 0.01f);
    }
    EXPECT_EQ(mRod.mLineLength, LINE_MAX_PX);
}

TEST_F(FishingRodSnagTest, SnagChancesOnAHardBottom) {
    ASSERT_EQ(mWorld.snagAt(X), 1.0f);
    enum Setup { SLIDING, HARD_LANDING, LIFTING_OFF, HANGING };
    struct Case {
        const char* mWhat;
        Setup mSetup;
        int mRand; // next rand() % 10000
        bool mSnags;
    };
    // Sliding: drag 1.48 m/s, chance min(1, drag / 0.5) * 0.45 * dt = 0.045.
    // Hard landing: 0.12 plus the sliding share of 0.045. Lifting off a taut line: 0.12.
    const Case cases[] = {
        {"sliding, lucky", SLIDING, 440, true},       {"sliding", SLIDING, 460, false},
        {"landing, lucky", HARD_LANDING, 1640, true}, {"landing", HARD_LANDING, 1660, false},
        {"lifting, lucky", LIFTING_OFF, 1190, true},  {"lifting", LIFTING_OFF, 1210, false},
        {"hanging slack", HANGING, 0, false},
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        mRod.mEvents.clear();
        float floor = floorAt(X);
        switch (c.mSetup) {
        case SLIDING:
            putInWater({X, floor}, LINE_MAX_PX);
            mRod.mVel = {20.0f, 0.0f};
            break;
        case HARD_LANDING:
            putInWater({X, floor - 1.0f}, LINE_MAX_PX);
            mRod.mVel = {0.0f, 50.0f};
            mRod.mAirS = 1.0f;
            break;
        case LIFTING_OFF:
            putInWater({X, floor - 10.0f}, floor - 10.0f + 58.0f);
            mRod.mGroundS = 1.0f;
            break;
        case HANGING: // lifted, but neither reeled nor taut
            putInWater({X, floor - 10.0f}, LINE_MAX_PX);
            mRod.mGroundS = 1.0f;
            break;
        }
        SeedNextRand(mRng, 10000, c.mRand);
        step(100);
        EXPECT_EQ(mRod.isSnagged(), c.mSnags) << c.mWhat;
        EXPECT_EQ(countEvents(Rod::EVENT_SNAGGED), c.mSnags ? 1 : 0) << c.mWhat;
        if (c.mSnags) {
            EXPECT_TRUE(mRod.mOnGround);
            EXPECT_EQ(mRod.mVel.x, 0.0f);
            EXPECT_EQ(mRod.mVel.y, 0.0f);
            Vec2 toTip{mTip.x - mRod.mPos.x, mTip.y - mRod.mPos.y};
            float d = std::hypot(toTip.x, toTip.y);
            EXPECT_NEAR(mRod.mSnagPullDir.x, toTip.x / d, 1e-4f) << c.mWhat;
            EXPECT_NEAR(mRod.mSnagPullDir.y, toTip.y / d, 1e-4f) << c.mWhat;
        }
    }
}

TEST_F(FishingRodSnagTest, NoSnagOnSoftGroundWithABitePendingOrAfterFreeing) {
    struct Case {
        const char* mWhat;
        bool mSoft;
        bool mBite;
        float mCooldownS;
    };
    const Case cases[] = {
        {"soft mud", true, false, 0.0f},
        {"bite pending", false, true, 0.0f},
        {"just freed", false, false, 2.0f}, // last: its cooldown runs out below
    };
    const std::vector<SeaRock> rocks = mWorld.mRocks;
    for (const Case& c : cases) {
        mWorld.mRocks = c.mSoft ? std::vector<SeaRock>{} : rocks;
        ASSERT_EQ(mWorld.snagAt(X) <= 0.05f, c.mSoft) << c.mWhat;
        mRod.reset(mTip);
        mRod.mEvents.clear();
        putInWater({X, floorAt(X)}, LINE_MAX_PX);
        mRod.mBiteFish = c.mBite ? 1 : -1;
        mRod.mBiteMs = 1e6f;
        mRod.mSnagCooldownS = c.mCooldownS;
        for (int i = 0; i < 19; ++i) {
            mRod.mPos = {X, floorAt(X)};
            mRod.mVel = {20.0f, 0.0f};
            SeedNextRand(mRng, 10000, 0);
            step(100);
            ASSERT_FALSE(mRod.isSnagged()) << c.mWhat << " frame " << i;
        }
    }
    // The cooldown runs out after 2 s.
    for (int i = 0; i < 2 && !mRod.isSnagged(); ++i) {
        mRod.mPos = {X, floorAt(X)};
        mRod.mVel = {20.0f, 0.0f};
        SeedNextRand(mRng, 10000, 0);
        step(100);
    }
    EXPECT_TRUE(mRod.isSnagged());
}

TEST_F(FishingRodSnagTest, JerkFreesMoreOftenFromTheOtherSide) {
    struct Case {
        Vec2 mPullDir;
        int mRand; // next rand() % 1000
        bool mFrees;
    };
    // Tip straight above: dot 1 for a snag pulled from above (8 %), dot 0 for one pulled sideways (65 %).
    const Case cases[] = {
        {{0.0f, -1.0f}, 79, true},
        {{0.0f, -1.0f}, 81, false},
        {{1.0f, 0.0f}, 640, true},
        {{1.0f, 0.0f}, 660, false},
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        mRod.mEvents.clear();
        snag(c.mPullDir, 0.0f);
        mRod.mTension = 0.1f;
        SeedNextRand(mRng, 1000, c.mRand);
        mRod.strike(mRng);
        EXPECT_NEAR(mRod.mTension, 0.5f, 1e-6f);
        EXPECT_EQ(mRod.isSnagged(), !c.mFrees) << c.mPullDir.x << " " << c.mRand;
        EXPECT_EQ(countEvents(Rod::EVENT_FREED), c.mFrees ? 1 : 0);
        EXPECT_EQ(mRod.mState, Rod::STATE_IN_WATER);
    }
}

TEST_F(FishingRodSnagTest, JerksComeAtMostEveryHalfSecond) {
    snag({0.0f, -1.0f}, 0.0f);
    SeedNextRand(mRng, 1000, 999);
    mRod.strike(mRng);
    ASSERT_TRUE(mRod.isSnagged());
    unsigned afterFirst = mRng.state();
    mRod.strike(mRng);
    EXPECT_EQ(mRng.state(), afterFirst); // no second jerk
    EXPECT_NEAR(mRod.mTension, 0.8f, 1e-6f);
    mRod.strike(mRng);
    EXPECT_EQ(mRod.mTension, 1.0f);
    for (int i = 0; i < 4; ++i) {
        step(100);
    }
    mRod.strike(mRng); // 0.4 s later
    EXPECT_EQ(mRng.state(), afterFirst);
    step(100);
    step(100);
    mRod.strike(mRng); // 0.6 s later
    EXPECT_NE(mRng.state(), afterFirst);
}

TEST_F(FishingRodSnagTest, FreedLureJumpsTowardsTheOldPull) {
    snag({0.6f, -0.8f}, 0.0f);
    float y = mRod.mPos.y;
    SeedNextRand(mRng, 1000, 0);
    mRod.strike(mRng);
    ASSERT_FALSE(mRod.isSnagged());
    ASSERT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_FREED);
    EXPECT_EQ(mRod.mEvents[0].mFish, -1);
    EXPECT_EQ(mRod.mSnagCooldownS, 2.0f);
    EXPECT_NEAR(mRod.mVel.x, 18.0f, 1e-4f);
    EXPECT_NEAR(mRod.mVel.y, -34.0f, 1e-4f);
    EXPECT_EQ(mRod.mPos.y, y - 2.0f);
    EXPECT_FALSE(mRod.mOnGround);
}

TEST_F(FishingRodSnagTest, SnaggedLineStretchesThenSlipsAtTheBrake) {
    struct Case {
        float mShortPx; // how much shorter the line is than the distance
        bool mReel;
        float mTensionKg;
        float mLineShortPx; // after the frame
    };
    const float k = 1.0f - std::exp(-1.0f);
    const Case cases[] = {
        {8.0f, false, 2.0f, 8.0f},   // 8 px * 0.25 kg/px, under the 3 kg brake
        {20.0f, false, 3.0f, 12.0f}, // 5 kg would exceed the brake: slips to 3 / 0.25 px
        {20.0f, true, 4.5f, 12.0f},  // reeling against it adds 1.5 kg
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        snag({0.0f, -1.0f}, -c.mShortPx);
        float dist = Dist(mRod.mPos, mTip);
        step(100, false, c.mReel);
        EXPECT_NEAR(mRod.mTensionKg, k * c.mTensionKg, 1e-4f) << c.mShortPx << " " << c.mReel;
        EXPECT_NEAR(mRod.mLineLength, dist - c.mLineShortPx, 1e-3f) << c.mShortPx << " " << c.mReel;
        EXPECT_NEAR(mRod.mTension, (1.0f - std::exp(-0.8f)) * std::min(1.0f, k * c.mTensionKg / 5.0f), 1e-4f);
        EXPECT_TRUE(mRod.isSnagged());
        EXPECT_EQ(mRod.mVel.x, 0.0f);
    }
}

TEST_F(FishingRodSnagTest, TightBrakeOnASnagBreaksTheLine) {
    snag({0.0f, -1.0f}, -40.0f); // 10 kg of stretch
    mRod.mBrakeKg = BRAKE_MAX_KG;
    step(100);
    ASSERT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_SNAG_BROKE);
    EXPECT_EQ(mRod.mEvents[0].mFish, -1);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    EXPECT_FALSE(mRod.isSnagged());
}

TEST_F(FishingRodSnagTest, PullingFromTheOtherSideWorksItLoose) {
    struct Case {
        Vec2 mPullDir;
        int mRand;
        bool mFrees;
    };
    // 2 kg stretch, 1.26 kg after one frame. Sideways snag: 0.5 * 1^2 * dt = 0.05 per frame.
    const Case cases[] = {
        {{1.0f, 0.0f}, 490, true},
        {{1.0f, 0.0f}, 510, false},
        {{0.0f, -1.0f}, 0, false}, // pulling the way it caught never frees it
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        mRod.mEvents.clear();
        snag(c.mPullDir, -8.0f);
        SeedNextRand(mRng, 10000, c.mRand);
        unsigned seeded = mRng.state();
        step(100);
        EXPECT_EQ(mRod.isSnagged(), !c.mFrees) << c.mPullDir.x << " " << c.mRand;
        EXPECT_EQ(countEvents(Rod::EVENT_FREED), c.mFrees ? 1 : 0);
        if (c.mPullDir.x == 0.0f) {
            EXPECT_EQ(mRng.state(), seeded);
        }
    }
    // Under 1 kg nothing works loose.
    mRod.reset(mTip);
    snag({1.0f, 0.0f}, -2.0f);
    SeedNextRand(mRng, 10000, 0);
    step(100);
    EXPECT_TRUE(mRod.isSnagged());
}

TEST_F(FishingRodSnagTest, GivingLineOnASnagStopsAtTheWholeLine) {
    // Snagged while pulled from where the line runs out, so it never works loose on the way.
    float v = floorAt(X) + 58.0f;
    float h = std::sqrt(LINE_MAX_PX * LINE_MAX_PX - v * v);
    snag({h / LINE_MAX_PX, -v / LINE_MAX_PX}, 0.0f);
    bool broke = false;
    for (int i = 0; i < 2000 && !broke; ++i) {
        mTip.x += 2.0f;
        step(16, true, false);
        broke = countEvents(Rod::EVENT_SNAG_BROKE) > 0;
        ASSERT_LE(mRod.mLineLength, LINE_MAX_PX);
        if (!broke) {
            ASSERT_TRUE(mRod.isSnagged());
        }
    }
    // With the spool empty the boat tears the line.
    EXPECT_TRUE(broke);
    EXPECT_GT(Dist(Vec2{X, floorAt(X)}, mTip), LINE_MAX_PX);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
}

// The drag guards the line: the fish's pull and the reel's force together slip it, so the tension
// rises with the pull and levels off at the brake plus the reel's share, whatever the fish does.
TEST_F(FishingRodFightTest, TensionRisesWithThePullAndLevelsOffAtTheDrag) {
    struct Row {
        float mPullKg;
        bool mReel;
        float mTensionKg;
    };
    // Brake 3 kg, line 5 kg; a still fish pulls 0.3 kg per kg of its weight.
    const Row rows[] = {
        {0.0f, true, 2.5f},  {0.5f, true, 3.0f},  {1.5f, true, 4.0f},  {2.0f, true, 4.5f},
        {2.9f, true, 4.5f},  {3.0f, true, 4.5f},  {3.1f, true, 4.5f},  {6.0f, true, 4.5f},
        {2.9f, false, 2.9f}, {3.1f, false, 3.0f}, {9.0f, false, 3.0f},
    };
    // One long step: the tension settles on its target within a fraction of a gram.
    auto settle = [&](float pullKg, bool reel) {
        mRod.reset(mTip);
        mRod.mEvents.clear();
        hook({X - 500.0f, 300.0f}, 5);
        mRod.setFishPull({0.0f, 0.0f}, 0.0f, pullKg / 0.3f);
        step(1000, false, reel);
    };
    for (const Row& r : rows) {
        settle(r.mPullKg, r.mReel);
        EXPECT_NEAR(mRod.mTensionKg, r.mTensionKg, 1e-3f) << r.mPullKg << (r.mReel ? " reeling" : "");
        EXPECT_EQ(countEvents(Rod::EVENT_LINE_BROKE), 0) << r.mPullKg;
    }
    float last = 0.0f;
    for (int i = 0; i <= 80; ++i) {
        const float pull = 0.1f * static_cast<float>(i);
        settle(pull, true);
        ASSERT_EQ(mRod.mState, Rod::STATE_HOOKED) << pull;
        ASSERT_GE(mRod.mTensionKg, last - 1e-4f) << pull;
        ASSERT_LE(mRod.mTensionKg, 3.0f + 0.6f * 2.5f + 1e-3f) << pull;
        last = mRod.mTensionKg;
    }
}

// While the fish alone cannot take line, reeling still gains it, ever more slowly as the pull nears
// the brake; a fish pulling harder than the brake takes line however hard the reel works.
TEST_F(FishingRodFightTest, ReelGainsLineUntilThePullReachesTheBrake) {
    float lastGainPx = 1e9f;
    for (int i = 0; i <= 60; ++i) {
        const float pull = 0.1f * static_cast<float>(i);
        mRod.reset(mTip);
        hook({X - 500.0f, 300.0f}, 5);
        const float line = mRod.mLineLength;
        mRod.setFishPull({0.0f, 0.0f}, 0.0f, pull / 0.3f);
        step(100, false, true);
        const float gainPx = line - mRod.mLineLength;
        if (pull <= 3.0f + 1e-4f) {
            ASSERT_GE(gainPx, 0.08f * 3.0f - 1e-4f) << pull;
            ASSERT_LE(gainPx, lastGainPx + 1e-4f) << pull;
        } else {
            ASSERT_NEAR(gainPx, -0.2f, 1e-4f) << pull; // the still fish renders 2 px/s
        }
        lastGainPx = gainPx;
    }
}
