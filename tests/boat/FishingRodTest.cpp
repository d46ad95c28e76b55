/*
 * Tests FishingRod through RodFixture: charging and casting, the flight and splashdown, sinking to
 * the floor, the line's limits, reeling, bites with their strike window and grace, strikes,
 * bubbles and droplets, reset, and small queries. Time moves only through step, which passes the
 * fixture's tip, flat water, world and generator to update in one call of the given milliseconds.
 * Most tests set the rod's state directly with putInWater or hook instead of casting there.
 * Outcomes are read from the rod's public fields, its event list and its particle list.
 */
#include "RodFixture.hpp"

#include <cmath>

namespace {

using Rod = FishingRod;

// SetUp resets the rod at the tip {X, -58}, gives the water zero roughness and seeds the generator
// with 42, so every test starts from the same idle rod.
class FishingRodTest : public RodFixture {};

} // namespace

// Power rises from 0 to 1 over 900 ms of charging, falls back to 0 by 1800 ms and repeats. The
// cast speed is 70 + 95 × power px/s, sent up at 0.7 rad, and the sign of releaseCast's argument
// picks east or west.
TEST_F(FishingRodTest, ChargeIsATriangleWaveThatSetsTheCastSpeed) {
    struct Case {
        int mMs;
        float mPower;
    };
    // Each case takes mMs / 50 steps of 50 ms. For example, 1350 ms is 27 steps, which is half way
    // down the falling side, so the power is 0.5.
    const Case cases[] = {{450, 0.5f}, {900, 1.0f}, {1350, 0.5f}, {1800, 0.0f}, {2250, 0.5f}, {2700, 1.0f}};
    for (const Case& c : cases) {
        mRod.reset(mTip);
        // A leftover particle is pushed here so that the next check shows startCharge empties the
        // particle list.
        mRod.mParticles.push_back(SplashParticle{});
        mRod.startCharge();
        EXPECT_TRUE(mRod.mParticles.empty());
        ASSERT_EQ(mRod.mState, Rod::STATE_CHARGING);
        for (int t = 0; t < c.mMs; t += 50) {
            step(50);
        }
        EXPECT_NEAR(mRod.mPower, c.mPower, 1e-4f) << c.mMs;
        // With -1, both velocity parts come out negative, so the lure leaves westward and upward
        // (y grows downward, and the water lies at y ≥ 0). For example, power 0.5 gives v = 70 +
        // 47.5 = 117.5 px/s.
        mRod.releaseCast(-1.0f);
        float v = 70.0f + 95.0f * mRod.mPower;
        EXPECT_EQ(mRod.mState, Rod::STATE_FLYING);
        // The flight starts at the rod tip with no line out yet.
        EXPECT_EQ(mRod.mLineLength, 0.0f);
        EXPECT_EQ(mRod.mPos.x, mTip.x);
        EXPECT_EQ(mRod.mPos.y, mTip.y);
        EXPECT_NEAR(mRod.mVel.x, -std::cos(0.7f) * v, 1e-3f);
        EXPECT_NEAR(mRod.mVel.y, -std::sin(0.7f) * v, 1e-3f);
    }
    // At the peak the lure leaves at 165 px/s; a full cycle later at 70.
    mRod.reset(mTip);
    mRod.startCharge();
    // Nine steps of 100 ms is 900 ms, the top of the triangle, so the power is 1.
    for (int i = 0; i < 9; ++i) {
        step(100);
    }
    // A positive argument sends the lure east, as the check on vel.x below shows.
    mRod.releaseCast(1.0f);
    EXPECT_NEAR(std::hypot(mRod.mVel.x, mRod.mVel.y), 165.0f, 0.01f);
    EXPECT_GT(mRod.mVel.x, 0.0f);
}

TEST_F(FishingRodTest, ChargeAndCastOnlyFromTheirStates) {
    // releaseCast outside the charging state leaves the rod idle, and startCharge on a lure
    // already in the water changes nothing.
    mRod.releaseCast(-1.0f); // not charging
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    putInWater({X, 100.0f}, 200.0f);
    mRod.startCharge();
    EXPECT_EQ(mRod.mState, Rod::STATE_IN_WATER);
    EXPECT_TRUE(mRod.isOut());
}

// A full-power westward cast runs in 16 ms frames (at most 500) until the lure leaves the flying
// state. While it flies, the line pays out freely and always equals the straight distance from the
// tip.
TEST_F(FishingRodTest, CastFliesAsternAndSplashesDownOnce) {
    mRod.startCharge();
    for (int i = 0; i < 9; ++i) {
        step(100);
    }
    mRod.releaseCast(-1.0f);
    // prevVel keeps the last in-flight velocity, so that the impact speed of the splashdown frame
    // can be rebuilt afterwards.
    Vec2 prevVel{};
    bool flew = false;
    for (int i = 0; i < 500 && mRod.mState == Rod::STATE_FLYING; ++i) {
        prevVel = mRod.mVel;
        step(16);
        flew = true;
        if (mRod.mState == Rod::STATE_FLYING) {
            EXPECT_TRUE(mRod.mFreeSpool);
            EXPECT_NEAR(mRod.mLineLength, Dist(mRod.mPos, mTip), 1e-3f);
        }
    }
    ASSERT_TRUE(flew);
    ASSERT_EQ(mRod.mState, Rod::STATE_IN_WATER);
    EXPECT_LT(mRod.mPos.x, mTip.x - 50.0f); // astern of a boat facing east
    EXPECT_GE(mRod.mPos.y, 0.0f);
    // The splash keeps at most a quarter of the speed (the line may take some more).
    float k = std::exp(-0.15f * 0.016f);
    float impact = std::hypot(prevVel.x * k, (prevVel.y + 98.0f * 0.016f) * k);
    EXPECT_LE(std::hypot(mRod.mVel.x, mRod.mVel.y), 0.25f * impact + 1e-3f);
    EXPECT_GT(std::hypot(mRod.mVel.x, mRod.mVel.y), 0.0f);
    // A splashdown throws 14 droplets. None of them is a bubble, and each rises faster than 30
    // px/s (negative vy is up).
    EXPECT_EQ(mRod.mParticles.size(), 14u);
    for (const SplashParticle& p : mRod.mParticles) {
        EXPECT_FALSE(p.mBubble);
        EXPECT_LT(p.mVy, -30.0f);
    }
    // The splashdown is reported through takeSplash and not as an event. takeSplash hands out the
    // position once, then returns false.
    EXPECT_TRUE(mRod.mEvents.empty());
    Vec2 where{};
    EXPECT_TRUE(mRod.takeSplash(where));
    EXPECT_EQ(where.x, mRod.mPos.x);
    EXPECT_EQ(where.y, mRod.mPos.y);
    EXPECT_FALSE(mRod.takeSplash(where));
}

// The test runs once over bare ground and once with a boulder of radius 200 at X. A lure at depth
// 50 with the maximum line out sinks in 16 ms frames, for up to 48 s, until mOnGround is set.
TEST_F(FishingRodTest, LureSinksToTheFloorOrTheBoulderTop) {
    for (bool rock : {false, true}) {
        mWorld.mRocks.clear();
        if (rock) {
            SeaRock r;
            r.mX = X;
            r.mRadius = 200.0f; // a flat top 76 px above the ground
            mWorld.mRocks.push_back(r);
        }
        mRod.reset(mTip);
        putInWater({X, 50.0f}, LINE_MAX_PX);
        for (int i = 0; i < 3000 && !mRod.mOnGround; ++i) {
            step(16);
        }
        ASSERT_TRUE(mRod.mOnGround) << rock;
        // floorAt is the ground minus the rock top minus 2, so the lure rests 2 px above whatever
        // surface lies under it. Over the boulder that is 76 + 2 = 78 px above the ground.
        EXPECT_NEAR(mRod.mPos.y, floorAt(mRod.mPos.x), 1e-3f);
        // Once the lure is on the ground it is no longer moving down.
        EXPECT_LE(mRod.mVel.y, 0.0f);
        if (rock) {
            EXPECT_NEAR(mRod.mPos.y, mWorld.groundY(mRod.mPos.x) - 78.0f, 0.5f);
        }
    }
}

// LINE_MAX_PX holds both when line is given out under pull and when it is paid out freely in
// flight.
TEST_F(FishingRodTest, LineNeverExceedsItsMaximum) {
    // Giving line while the boat runs away.
    putInWater({X, 100.0f}, 200.0f);
    for (int i = 0; i < 3000; ++i) {
        // The tip runs 1 px east per 16 ms frame, 3000 px in all, with line given. The line grows
        // to the cap, and after that the lure is dragged along behind the boat.
        mTip.x += 1.0f;
        step(16, true, false);
        ASSERT_LE(mRod.mLineLength, LINE_MAX_PX);
        ASSERT_LE(Dist(mRod.mPos, mTip), LINE_MAX_PX + 0.01f);
    }
    EXPECT_EQ(mRod.mLineLength, LINE_MAX_PX);

    // A long flight from high up is cut at the maximum too.
    mRod.reset({X, -2000.0f});
    mTip = {X, -2000.0f};
    mRod.startCharge();
    for (int i = 0; i < 9; ++i) {
        step(100);
    }
    mRod.releaseCast(1.0f);
    for (int i = 0; i < 2000 && mRod.mState == Rod::STATE_FLYING; ++i) {
        step(16);
        ASSERT_LE(mRod.mLineLength, LINE_MAX_PX);
        ASSERT_LE(Dist(mRod.mPos, mTip), LINE_MAX_PX + 0.01f);
    }
}

TEST_F(FishingRodTest, ReelingWindsInAndLiftsTheLureOutAsAMissedBite) {
    // The lure sits 60 px deep with 118 px of line. The bite window of 1e6 ms cannot close during
    // the test, so the miss can only come from lifting the lure out.
    putInWater({X, 60.0f}, 118.0f);
    mRod.notifyBite(3, 1e6f);
    step(100, false, true);
    // One 100 ms reeling step winds in 3 px, from 118 to 115.
    EXPECT_NEAR(mRod.mLineLength, 115.0f, 1e-4f);
    EXPECT_TRUE(mRod.isBiting());
    int droplets = 0;
    // Reeling goes on, for at most 40 s, until the rod leaves the in-water state.
    for (int i = 0; i < 400 && mRod.mState == Rod::STATE_IN_WATER; ++i) {
        // Droplets are counted only in the frame the lure crosses the surface upward, and bubbles
        // are skipped.
        bool wasUnder = mRod.mPos.y > 0.0f;
        step(100, false, true);
        if (wasUnder && mRod.mPos.y <= 0.0f) {
            for (const SplashParticle& p : mRod.mParticles) {
                droplets += p.mBubble ? 0 : 1;
            }
        }
        ASSERT_GE(mRod.mLineLength, LINE_MIN_PX);
    }
    EXPECT_EQ(droplets, 14); // one splash as it left the water
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    // Reeling stops the lure near the tip, with at most 12.5 px of line, above the water and idle.
    EXPECT_LE(mRod.mLineLength, 12.5f);
    EXPECT_LT(mRod.mPos.y, 0.0f);
    EXPECT_FALSE(mRod.isBiting());
    ASSERT_EQ(mRod.mEvents.size(), 2u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_BITE);
    EXPECT_EQ(mRod.mEvents[1].mType, Rod::EVENT_MISSED);
    EXPECT_EQ(mRod.mEvents[1].mFish, 3);
}

// The bite window here is 500 ms. The miss is not reported at 700 ms but is at 800 ms, so the
// grace after the window lasts more than 200 ms and at most 300 ms.
TEST_F(FishingRodTest, UnstruckBiteIsMissedExactlyOnceWhenTheGraceAfterTheWindowEnds) {
    putInWater({X, 300.0f}, 400.0f);
    mRod.notifyBite(7, 500.0f);
    // While fish 7 holds the lure, a second notifyBite adds no event.
    mRod.notifyBite(8, 500.0f); // a second fish cannot take a held lure
    ASSERT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mEvents[0].mType, Rod::EVENT_BITE);
    EXPECT_EQ(mRod.mEvents[0].mFish, 7);
    for (int i = 0; i < 4; ++i) {
        step(100);
    }
    EXPECT_TRUE(mRod.inStrikeWindow());
    EXPECT_GT(mRod.mTension, 0.2f); // the tip nods
    step(100);
    // The window has closed; the fish still holds on through the grace.
    EXPECT_FALSE(mRod.inStrikeWindow());
    EXPECT_TRUE(mRod.isBiting());
    step(100);
    step(100);
    EXPECT_EQ(countEvents(Rod::EVENT_MISSED), 0);
    step(100);
    EXPECT_EQ(countEvents(Rod::EVENT_MISSED), 1);
    EXPECT_EQ(mRod.mEvents.back().mFish, 7);
    // Another second of steps shows the miss is reported only once, and the lure becomes biteable
    // again.
    for (int i = 0; i < 10; ++i) {
        step(100);
    }
    EXPECT_EQ(countEvents(Rod::EVENT_MISSED), 1);
    EXPECT_FALSE(mRod.isBiting());
    EXPECT_TRUE(mRod.canBeBitten());
}

// A strike inside the 0.9 s window hooks; one just after it still hooks through the grace; a later
// one finds the fish gone.
TEST_F(FishingRodTest, AStrikeJustAfterTheWindowHooksThroughTheGrace) {
    struct Case {
        int mStrikeMs;
        bool mHooks;
    };
    // With a 900 ms window, 850 ms falls in the window, 1100 ms in the grace, and 1300 ms after
    // both. Each strike time is reached in 50 ms steps.
    const Case cases[] = {{850, true}, {900 + 200, true}, {900 + 400, false}};
    for (const Case& c : cases) {
        mRod.reset(mTip);
        putInWater({X, 300.0f}, 400.0f);
        // Events are cleared so the counts below see only this case.
        mRod.mEvents.clear();
        mRod.notifyBite(4, 900.0f);
        for (int ms = 0; ms < c.mStrikeMs; ms += 50) {
            step(50);
        }
        mRod.strike(mRng);
        EXPECT_EQ(mRod.mState == Rod::STATE_HOOKED, c.mHooks) << c.mStrikeMs;
        EXPECT_EQ(countEvents(Rod::EVENT_HOOKED), c.mHooks ? 1 : 0) << c.mStrikeMs;
        EXPECT_EQ(countEvents(Rod::EVENT_MISSED), c.mHooks ? 0 : 1) << c.mStrikeMs;
        EXPECT_EQ(mRod.mHookedFish, c.mHooks ? 4 : -1) << c.mStrikeMs;
    }
}

// The table shows that canBeBitten needs all of these: the in-water state, a lure below y = 0, no
// snag, and no pending bite. isInWater holds for the in-water and hooked states below y = 0, and y
// = 0 counts as out of the water.
TEST_F(FishingRodTest, OnlyAFreeLureUnderWaterCanBeBitten) {
    struct Case {
        const char* mWhat;
        Rod::State mState;
        float mY;
        bool mSnagged;
        bool mPendingBite;
        bool mBiteable;
        bool mInWater;
    };
    const Case cases[] = {
        {"in water", Rod::STATE_IN_WATER, 50.0f, false, false, true, true},
        {"at mean sea level", Rod::STATE_IN_WATER, 0.0f, false, false, false, false},
        {"snagged", Rod::STATE_IN_WATER, 50.0f, true, false, false, true},
        {"already biting", Rod::STATE_IN_WATER, 50.0f, false, true, false, true},
        {"hooked", Rod::STATE_HOOKED, 50.0f, false, false, false, true},
        {"flying", Rod::STATE_FLYING, 50.0f, false, false, false, false},
        {"idle", Rod::STATE_IDLE, 50.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        mRod.reset(mTip);
        mRod.mEvents.clear();
        mRod.mState = c.mState;
        mRod.mPos = {X, c.mY};
        mRod.mSnagged = c.mSnagged;
        // mBiteFish set to -1 means no pending bite, while 9 stands for a fish already biting.
        mRod.mBiteFish = c.mPendingBite ? 9 : -1;
        EXPECT_EQ(mRod.canBeBitten(), c.mBiteable) << c.mWhat;
        EXPECT_EQ(mRod.isInWater(), c.mInWater) << c.mWhat;
        mRod.notifyBite(2, 800.0f);
        // notifyBite records a bite event only when canBeBitten was true.
        EXPECT_EQ(mRod.mEvents.size(), c.mBiteable ? 1u : 0u) << c.mWhat;
    }
}

TEST_F(FishingRodTest, StrikeInTheWindowHooksTheFish) {
    // The lure lies 300 px west of the tip and 200 px deep, with 500 px of line, and the 600 ms
    // window is still open after 100 ms.
    Vec2 lure{X - 300.0f, 200.0f};
    putInWater(lure, 500.0f);
    mRod.notifyBite(5, 600.0f);
    step(100);
    mRod.strike(mRng);
    EXPECT_EQ(mRod.mState, Rod::STATE_HOOKED);
    EXPECT_EQ(mRod.mHookedFish, 5);
    EXPECT_FALSE(mRod.isBiting());
    // Hooking sets the tension to 2 kg and the slack time to 0, and makes the line length equal
    // the tip-to-lure distance.
    EXPECT_EQ(mRod.mTensionKg, 2.0f);
    EXPECT_EQ(mRod.mSlackMs, 0.0f);
    EXPECT_NEAR(mRod.mLineLength, Dist(mRod.mPos, mTip), 1e-4f);
    ASSERT_EQ(mRod.mEvents.size(), 2u);
    EXPECT_EQ(mRod.mEvents[1].mType, Rod::EVENT_HOOKED);
    EXPECT_EQ(mRod.mEvents[1].mFish, 5);
    // The window never closes on a hooked fish.
    for (int i = 0; i < 10; ++i) {
        // A zero pull vector is given before each step. One second passes, longer than the 600 ms
        // window, and no miss is reported.
        mRod.setFishPull({0.0f, 0.0f}, 0.0f, 1.0f);
        step(100);
    }
    EXPECT_EQ(countEvents(Rod::EVENT_MISSED), 0);
}

TEST_F(FishingRodTest, StrikeWithoutABiteTwitchesTheLureTowardsTheRod) {
    // Seen from the lure, the tip lies 500 px away in the direction (-0.6, -0.8).
    putInWater({X + 300.0f, 342.0f}, 600.0f); // 300 east, 400 below the tip
    mRod.mVel = {1.0f, 2.0f};
    unsigned rand = mRng.state();
    mRod.strike(mRng);
    // The strike adds 35 px/s towards the rod: 1 - 21 = -20 and 2 - 28 = -26.
    EXPECT_NEAR(mRod.mVel.x, 1.0f - 35.0f * 0.6f, 1e-4f);
    EXPECT_NEAR(mRod.mVel.y, 2.0f - 35.0f * 0.8f, 1e-4f);
    EXPECT_TRUE(mRod.mEvents.empty());
    // With no bite to judge, strike draws nothing from the generator.
    EXPECT_EQ(mRng.state(), rand);
    // Nothing happens outside the water.
    mRod.reset(mTip);
    mRod.strike(mRng);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    EXPECT_EQ(mRod.mVel.x, 0.0f);
    EXPECT_EQ(mRod.mVel.y, 0.0f);
}

TEST_F(FishingRodTest, BubblesTrailAMovingLureAndBurstAtTheSurface) {
    putInWater({X, 300.0f}, 1000.0f);
    mRod.mVel = {0.0f, 20.0f};
    // The 50 ms bubble timer runs out within the 100 ms step, so exactly one bubble spawns.
    mRod.mBubbleMs = 50.0f;
    // Seeding 5, drawing three values and seeding 5 again reproduces the draws update makes for
    // the bubble. r1 adds 0–199 ms to the next delay, r2 shifts x by up to ±2 px, and r3 adds up
    // to 9.9 px/s to the rise.
    mRng.seed(5);
    int r1 = mRng.next() % 200;
    float r2 = static_cast<float>(mRng.next() % 100) / 100.0f;
    float r3 = static_cast<float>(mRng.next() % 100) / 10.0f;
    mRng.seed(5);
    step(100);
    ASSERT_EQ(mRod.mParticles.size(), 1u);
    const SplashParticle& b = mRod.mParticles[0];
    EXPECT_TRUE(b.mBubble);
    // The timer is set to 220 + r1 rather than having the expired time carried over.
    EXPECT_EQ(mRod.mBubbleMs, 220.0f + static_cast<float>(r1));
    EXPECT_EQ(b.mLifeMs, 2200.0f);
    EXPECT_NEAR(b.mVy, -14.0f - r3, 1e-4f);
    // Spawned at the lure, then moved once in the same frame.
    EXPECT_NEAR(b.mX, mRod.mPos.x + 4.0f * (r2 - 0.5f) + std::sin(0.6f) * 0.4f, 1e-3f);
    // The bubble appears 2 px above the lure, then rises by vy × 0.1 s in the same step.
    EXPECT_NEAR(b.mY, mRod.mPos.y - 2.0f + b.mVy * 0.1f, 1e-3f);

    // A slow lure makes none.
    mRod.mParticles.clear();
    // A lure moving 1 px/s on the floor with an expired timer spawns no bubble in a 16 ms step.
    mRod.mVel = {0.0f, 1.0f};
    mRod.mBubbleMs = 0.0f;
    mRod.mPos.y = floorAt(X);
    step(16);
    EXPECT_TRUE(mRod.mParticles.empty());

    // A bubble dies on reaching the surface, a droplet on falling back into the water.
    SplashParticle bubble;
    bubble.mX = X;
    bubble.mY = 0.5f;
    bubble.mVy = -14.0f;
    bubble.mLifeMs = 2200.0f;
    bubble.mBubble = true;
    SplashParticle rising = bubble;
    rising.mY = 5.0f;
    SplashParticle drop;
    drop.mX = X;
    drop.mY = -1.0f;
    drop.mVy = 5.0f;
    drop.mLifeMs = 800.0f;
    SplashParticle thrown = drop;
    thrown.mVy = -40.0f;
    // After 100 ms, the bubble at 0.5 rising 14 px/s passes the surface, and the drop at -1 falls
    // back into the water. The survivors are rising, still under water, and thrown, still
    // climbing.
    mRod.mParticles = {bubble, rising, drop, thrown};
    step(100);
    ASSERT_EQ(mRod.mParticles.size(), 2u);
    EXPECT_FALSE(mRod.mParticles[0].mBubble); // the last one moved into the first freed slot
    EXPECT_LT(mRod.mParticles[0].mY, 0.0f);
    EXPECT_TRUE(mRod.mParticles[1].mBubble);
}

// Before reset, the gear settings are changed and every kind of lure, bite, snag and timer state
// is set, so that each check below shows whether reset cleared it or kept it.
TEST_F(FishingRodTest, ResetKeepsTheGearAndTheQueues) {
    mRod.adjustBrake(5.0f);
    mRod.setLineStrength(12.0f);
    mRod.setReelSpeed(4.5f);
    mRod.setHasLure(false);
    hook({X - 200.0f, 100.0f}, 3);
    mRod.mSnagged = true;
    mRod.mBiteFish = 2;
    mRod.mEvents.push_back({Rod::EVENT_BITE, 2});
    mRod.mParticles.push_back(SplashParticle{});
    mRod.mSnagCooldownS = 1.0f;
    mRod.mGroundS = 1.0f;
    mRod.mAirS = 1.0f;
    mRod.mOnGround = true;
    mRod.mSlackMs = 300.0f;

    Vec2 tip{500.0f, -40.0f};
    mRod.reset(tip);
    EXPECT_EQ(mRod.mState, Rod::STATE_IDLE);
    EXPECT_EQ(mRod.mPos.x, 500.0f);
    // reset puts the lure 12 px below the given tip (-40 + 12 = -28) with the shortest line.
    EXPECT_EQ(mRod.mPos.y, -28.0f);
    EXPECT_EQ(mRod.mLineLength, LINE_MIN_PX);
    EXPECT_EQ(mRod.mHookedFish, -1);
    EXPECT_FALSE(mRod.isBiting());
    EXPECT_FALSE(mRod.isSnagged());
    EXPECT_FALSE(mRod.mOnGround);
    EXPECT_EQ(mRod.mTensionKg, 0.0f);
    EXPECT_EQ(mRod.mSlackMs, 0.0f);
    EXPECT_EQ(mRod.mSnagCooldownS, 0.0f);
    EXPECT_EQ(mRod.mGroundS, 0.0f);
    EXPECT_EQ(mRod.mAirS, 0.0f);
    // Adding 5 to the starting brake gave 8, and reset keeps it. Reel speed 4.5 is stored as 45.
    EXPECT_EQ(mRod.brakeKg(), 8.0f);
    EXPECT_EQ(mRod.lineStrengthKg(), 12.0f);
    EXPECT_EQ(mRod.mReelSpeed, 45.0f);
    EXPECT_FALSE(mRod.mHasLure);
    EXPECT_EQ(mRod.mEvents.size(), 1u);
    EXPECT_EQ(mRod.mParticles.size(), 1u);
    EXPECT_FALSE(mRod.isOut());
}

TEST_F(FishingRodTest, SmallQueries) {
    struct BrakeCase {
        float mStart;
        float mDelta;
        float mAfter;
    };
    // The brake is clamped to the range 0.5–14 kg: 0.6 - 1 gives 0.5 and 13 + 3 gives 14.
    const BrakeCase brakes[] = {
        {3.0f, -0.05f, 2.95f}, {0.6f, -1.0f, 0.5f}, {13.0f, 3.0f, 14.0f}, {3.0f, 0.0f, 3.0f}};
    for (const BrakeCase& b : brakes) {
        mRod.mBrakeKg = b.mStart;
        mRod.adjustBrake(b.mDelta);
        EXPECT_FLOAT_EQ(mRod.brakeKg(), b.mAfter) << b.mStart << " " << b.mDelta;
    }
    putInWater({X, 55.0f}, 300.0f);
    // Depth and line convert at 10 px per metre: 55 px gives 5.5 m and 300 px gives 30 m. A lure
    // above the surface has depth 0.
    EXPECT_FLOAT_EQ(mRod.baitDepthM(mFlat), 5.5f);
    EXPECT_FLOAT_EQ(mRod.lineLengthM(), 30.0f);
    mRod.mPos = {X, -3.0f};
    EXPECT_EQ(mRod.baitDepthM(mFlat), 0.0f);
    mRod.mPos = mTip;
    // With the lure exactly at the tip there is no direction to it, and pullDir returns straight
    // down, (0, 1).
    EXPECT_EQ(mRod.pullDir().x, 0.0f);
    EXPECT_EQ(mRod.pullDir().y, 1.0f);

    mRod.mEvents.push_back({Rod::EVENT_SNAGGED, -1});
    mRod.mEvents.push_back({Rod::EVENT_FREED, -1});
    // takeEvents hands over the queued events in order and leaves the queue empty.
    std::vector<Rod::Event> events = mRod.takeEvents();
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].mType, Rod::EVENT_FREED);
    EXPECT_TRUE(mRod.takeEvents().empty());
    EXPECT_STREQ(Rod::eventName(Rod::EVENT_LINE_BROKE), "line_broke");
    EXPECT_STREQ(Rod::eventName(Rod::EVENT_SNAG_BROKE), "snag_broke");
}
