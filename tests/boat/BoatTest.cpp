/*
 * Drives Boat::update frame by frame, mostly on a calm sea between world limits 45 and 19880 with
 * a seeded GameRandom, and checks the motion against its formulas. Thrust works against a drag of
 * 0.0097 v^2 + 0.25 v; turns begin only at low speed and cut thrust to a fifth; slow coasting
 * snaps to a stop. The tests also cover wave following, engine load, and smoke and wake particles,
 * whose random parts are replayed by reseeding. The last tests check how hull points map to the
 * world, the yaw easing, and what reset keeps.
 */
#include "Boat.hpp"
#include "CRandom.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float PI_F = 3.14159265358979f;

class BoatTest : public ::testing::Test {
  protected:
    // Roughness 0 gives the fixture its calm sea; only the wave test uses its own rough one. The
    // fixed seed makes particle randomness repeat.
    void SetUp() override {
        mFlat.mRoughness = 0.0f;
        mBoat.reset(1000.0f, 1.0f);
        mRng.seed(1234);
    }
    // Runs frames of dtMs on the flat sea, stopping early when done() says so; returns the frames run.
    template <typename Done> int run(int frames, int dtMs, float throttle, bool allowTurn, Done done) {
        // Counts the frame that satisfied done(), so a stop on the first frame returns 1; every
        // frame passes the same water, limits and generator.
        for (int i = 0; i < frames; ++i) {
            mBoat.update(dtMs, throttle, mFlat, 45.0f, 19880.0f, allowTurn, mRng);
            if (done()) {
                return i + 1;
            }
        }
        return frames;
    }
    int run(int frames, int dtMs, float throttle, bool allowTurn = true) {
        return run(frames, dtMs, throttle, allowTurn, [] { return false; });
    }
    Water mFlat;
    Boat mBoat;
    GameRandom mRng;
};

} // namespace

// Sixty seconds at full throttle: the default thrust of 50 balances the drag at 60.06 px/s, and
// speedMps reads ten pixels per metre.
TEST_F(BoatTest, DefaultThrustTopsOutNearSixMetresPerSecond) {
    run(3000, 20, 1.0f);
    EXPECT_NEAR(mBoat.mVx, 60.06f, 0.05f);
    EXPECT_NEAR(mBoat.speedMps(), 6.006f, 0.005f);
}

// setMaxSpeed solves the drag balance for thrust, so full throttle levels off at v = 10 * mps. At
// 2 m/s, v = 20 and thrust = 3.88 + 5 = 8.88.
TEST_F(BoatTest, MaxSpeedIsTheSteadyFullThrottleSpeed) {
    for (float mps : {2.0f, 4.5f, 7.0f, 9.26f}) {
        mBoat.reset(1000.0f, 1.0f);
        mBoat.setMaxSpeed(mps);
        float v = 10.0f * mps;
        EXPECT_FLOAT_EQ(mBoat.mThrust, 0.0097f * v * v + 0.25f * v);
        run(4000, 20, 1.0f);
        EXPECT_NEAR(mBoat.mVx, v, 0.02f * v) << mps;
    }
}

// A turn needs turning allowed, throttle against the facing, and a speed along the facing under 20
// px/s: 19.9 turns, 20 does not. A boat already drifting the new way turns at any speed; zero
// throttle never turns.
TEST_F(BoatTest, TurnStartsOnlyWhenSlowEnoughTowardsTheNewHeading) {
    struct Case {
        float mFacing;
        float mVx;
        float mThrottle;
        bool mAllow;
        float mFacingAfter;
    };
    const Case cases[] = {
        {1.0f, 0.0f, -1.0f, true, -1.0f},   // at rest: turns
        {1.0f, 19.9f, -1.0f, true, -1.0f},  // slow enough
        {1.0f, 20.0f, -1.0f, true, 1.0f},   // too fast the other way
        {1.0f, -40.0f, -1.0f, true, -1.0f}, // already drifting west
        {1.0f, 0.0f, -1.0f, false, 1.0f},   // turning not allowed (rod out, ashore, net)
        {1.0f, 0.0f, 1.0f, true, 1.0f},     // pressing the way it faces
        {-1.0f, -19.9f, 1.0f, true, 1.0f},  {-1.0f, -20.0f, 1.0f, true, -1.0f},
        {-1.0f, 0.0f, 0.0f, true, -1.0f},
    };
    for (const Case& c : cases) {
        mBoat.reset(1000.0f, c.mFacing);
        mBoat.mVx = c.mVx;
        mBoat.update(10, c.mThrottle, mFlat, 45.0f, 19880.0f, c.mAllow, mRng);
        EXPECT_EQ(mBoat.mFacing, c.mFacingAfter) << c.mFacing << " " << c.mVx << " " << c.mThrottle;
    }
}

// The first 100 ms frame flips the facing and moves turnPos from 1 to 0.9, one unit per second, so
// the swing from 1 to -1 takes 2 s; a fifth of the thrust over 0.1 s leaves vx at -1.
TEST_F(BoatTest, TurnTakesTwoSecondsAtOneFifthThrust) {
    mBoat.update(100, -1.0f, mFlat, 45.0f, 19880.0f, true, mRng);
    EXPECT_EQ(mBoat.mFacing, -1.0f);
    EXPECT_NEAR(mBoat.mTurnPos, 0.9f, 1e-5f);
    EXPECT_TRUE(mBoat.isTurning());
    // Throttle -1 cut to -0.2: accel = 50 * -0.2 from rest.
    EXPECT_NEAR(mBoat.mVx, -1.0f, 1e-4f);

    int frames = run(100, 100, -1.0f, true, [&] { return !mBoat.isTurning(); });
    EXPECT_EQ(frames, 19); // 1 + 19 frames of 100 ms = 2 s
    EXPECT_NEAR(mBoat.mTurnPos, -1.0f, 1e-5f);
    EXPECT_NEAR(mBoat.turnAngle(), PI_F, 1e-5f);
}

// The predicate records vx while the boat still faces east, so after the loop before holds the
// speed the turning frame started from.
TEST_F(BoatTest, PressingAgainstTheHeadingAtSpeedBrakesFirst) {
    run(2000, 20, 1.0f);
    ASSERT_GT(mBoat.mVx, 50.0f);
    float before = 0.0f;
    int frames = run(2000, 20, -1.0f, true, [&] {
        bool turned = mBoat.mFacing < 0.0f;
        if (!turned) {
            before = mBoat.mVx;
        }
        return turned;
    });
    ASSERT_LT(frames, 2000);
    // The turn came in the first frame that started below 20 px/s (one frame slows it by ~1.2).
    EXPECT_LT(before, 20.0f);
    EXPECT_GT(before, 18.5f);
}

// With zero throttle, a speed that ends the frame under 0.5 px/s in size, of either sign, snaps to
// 0; any throttle keeps it going. A 40 px/s coast must stop within the 80 s allowed.
TEST_F(BoatTest, CoastsDownAndStopsBelowHalfAPixelPerSecond) {
    struct Case {
        float mVx;
        float mThrottle;
        bool mStops;
    };
    const Case cases[] = {
        {0.6f, 0.0f, false}, // 0.6 - drag*0.016 = 0.5976
        {0.5f, 0.0f, true},  // 0.498
        {-0.5f, 0.0f, true},
        {0.3f, 0.001f, false}, // any throttle keeps it going
    };
    for (const Case& c : cases) {
        mBoat.reset(1000.0f, 1.0f);
        mBoat.mVx = c.mVx;
        mBoat.update(16, c.mThrottle, mFlat, 45.0f, 19880.0f, false, mRng);
        if (c.mStops) {
            EXPECT_EQ(mBoat.mVx, 0.0f) << c.mVx;
        } else {
            EXPECT_NE(mBoat.mVx, 0.0f) << c.mVx;
        }
    }
    mBoat.reset(1000.0f, 1.0f);
    mBoat.mVx = 40.0f;
    int frames = run(5000, 16, 0.0f, false, [&] { return mBoat.mVx == 0.0f; });
    EXPECT_LT(frames, 5000);
}

// A step past a limit pins the boat on it and zeroes vx: from 50 at -60 px/s, 100 ms would pass
// 45, so x becomes 45. On the limit, pushing inward moves freely.
TEST_F(BoatTest, StopsDeadAtTheWorldLimits) {
    mBoat.reset(50.0f, -1.0f);
    mBoat.mVx = -60.0f;
    mBoat.update(100, -1.0f, mFlat, 45.0f, 19880.0f, true, mRng);
    EXPECT_EQ(mBoat.mX, 45.0f);
    EXPECT_EQ(mBoat.mVx, 0.0f);

    mBoat.reset(19875.0f, 1.0f);
    mBoat.mVx = 60.0f;
    mBoat.update(100, 1.0f, mFlat, 45.0f, 19880.0f, true, mRng);
    EXPECT_EQ(mBoat.mX, 19880.0f);
    EXPECT_EQ(mBoat.mVx, 0.0f);

    // Pushing away from the limit keeps the speed.
    mBoat.reset(45.0f, 1.0f);
    mBoat.update(100, 1.0f, mFlat, 45.0f, 19880.0f, true, mRng);
    EXPECT_GT(mBoat.mVx, 0.0f);
    EXPECT_GT(mBoat.mX, 45.0f);
}

// One 100 ms frame from rest at y 0 and angle 0 moves each value the fraction 1 - e^-0.4 (rate 4
// per second) toward its target. Height targets 1 plus the mean of the middle surface counted
// twice and the two ends, half a footprint of 8 + 32 |cos turnAngle| away: 40 side-on, 8 bow-on.
// Pitch targets 0.6 of the end-to-end slope, less 0.05 per 60 px/s signed by heading.
TEST_F(BoatTest, RidesTheWavesWithHeaveAndPitch) {
    Water sea;
    sea.mTime = 3.7f;
    struct Case {
        float mFacing;
        float mTurnPos; // before the frame
        float mVx;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 0.0f},  // side on, footprint +-40
        {1.0f, 1.0f, 45.0f}, // bow lifts with speed
        {-1.0f, -1.0f, -30.0f},
        {-1.0f, 0.1f, 0.0f}, // mid-turn after this frame: bow-on, footprint +-8
    };
    for (const Case& c : cases) {
        mBoat.reset(2345.0f, c.mFacing);
        mBoat.mTurnPos = c.mTurnPos;
        mBoat.mVx = c.mVx;
        mBoat.update(100, 0.0f, sea, 45.0f, 19880.0f, false, mRng);
        float dir = std::cos(mBoat.turnAngle());
        float half = 8.0f + 32.0f * std::fabs(dir);
        float ys = sea.surfaceY(mBoat.mX - half);
        float ym = sea.surfaceY(mBoat.mX);
        float yb = sea.surfaceY(mBoat.mX + half);
        float follow = 1.0f - std::exp(-0.4f);
        float targetY = 1.0f + (2.0f * ym + ys + yb) / 4.0f;
        float targetAngle =
            0.6f * std::atan2(yb - ys, 2.0f * half) - dir * (std::fabs(mBoat.mVx) / 60.0f) * 0.05f;
        EXPECT_NEAR(mBoat.mY, follow * targetY, 1e-4f) << c.mTurnPos << " " << c.mVx;
        EXPECT_NEAR(mBoat.mAngle, follow * targetAngle, 1e-5f) << c.mTurnPos << " " << c.mVx;
    }
    EXPECT_NEAR(mBoat.mTurnPos, 0.0f, 1e-6f);

    // Held still on a frozen sea it settles on the targets.
    mBoat.reset(2345.0f, 1.0f);
    // Ten seconds at a fixed x converge y and pitch on the side-on targets, half footprint 40.
    for (int i = 0; i < 200; ++i) {
        mBoat.update(50, 0.0f, sea, 45.0f, 19880.0f, false, mRng);
    }
    float ys = sea.surfaceY(2345.0f - 40.0f);
    float yb = sea.surfaceY(2345.0f + 40.0f);
    EXPECT_NEAR(mBoat.mY, 1.0f + (2.0f * sea.surfaceY(2345.0f) + ys + yb) / 4.0f, 1e-3f);
    EXPECT_NEAR(mBoat.mAngle, 0.6f * std::atan2(yb - ys, 80.0f), 1e-4f);
}

// Load rises at 2.5 per second and falls at 1.2: 100 ms at full throttle gives 1 - e^-0.25 =
// 0.221, then 100 ms idle keeps e^-0.12 of it. In a turn the target is the cut throttle of 0.2,
// and 1.5 s gives 0.2 * (1 - e^-3.75) = 0.195.
TEST_F(BoatTest, EngineLoadRisesFasterThanItFalls) {
    mBoat.update(100, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    float up = 1.0f - std::exp(-0.25f);
    EXPECT_NEAR(mBoat.engineLoad(), up, 1e-5f);
    mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_NEAR(mBoat.engineLoad(), up * std::exp(-0.12f), 1e-5f);
    // While turning the load follows the reduced throttle.
    mBoat.reset(1000.0f, 1.0f);
    for (int i = 0; i < 15; ++i) {
        mBoat.update(100, -1.0f, mFlat, 45.0f, 19880.0f, true, mRng);
    }
    ASSERT_TRUE(mBoat.isTurning());
    EXPECT_LT(mBoat.engineLoad(), 0.2f);
    EXPECT_GT(mBoat.engineLoad(), 0.15f);
}

TEST_F(BoatTest, SmokeOnlyWithTheEngineWorkingOrMoving) {
    run(100, 20, 0.0f);
    EXPECT_TRUE(mBoat.mSmoke.empty());

    mBoat.mEngineLoad = 0.05f; // idle threshold: still no smoke
    mBoat.update(1, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_TRUE(mBoat.mSmoke.empty());

    // Full load: a dark puff from the funnel every 35 ms.
    mBoat.reset(1000.0f, 1.0f);
    mBoat.mEngineLoad = 1.0f;
    // Seeding, drawing and reseeding makes the boat draw the same value a for its puff.
    mRng.seed(99);
    float a = static_cast<float>(mRng.next() % 100) / 100.0f;
    mRng.seed(99);
    mBoat.update(10, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    ASSERT_EQ(mBoat.mSmoke.size(), 1u);
    const SmokeParticle& p = mBoat.mSmoke[0];
    // At load 1, full = min(1, 0.5 / 0.45) = 1: gap 100 - 65 = 35 ms, life 3500 + 600a, size 17 +
    // 3a, darkness 1. The puff has already aged the 10 ms of its spawning frame and leaves from
    // funnel point (-24, -51).
    float full = std::fmin(1.0f, (mBoat.mEngineLoad - 0.5f) / 0.45f);
    EXPECT_NEAR(mBoat.mSmokeSpawnMs, 100.0f - 65.0f * full, 1e-3f);
    EXPECT_NEAR(p.mLifeMs, 2000.0f + 1500.0f * full + 600.0f * a, 1e-2f);
    EXPECT_NEAR(p.mSize, 8.0f + 9.0f * full + 3.0f * a, 1e-4f);
    EXPECT_NEAR(p.mDarkness, full, 1e-5f);
    EXPECT_EQ(p.mAgeMs, 10.0f);
    EXPECT_LT(p.mVy, -11.0f);
    Vec2 funnel = mBoat.toWorld(-24.0f, -51.0f, 0.0f);
    EXPECT_NEAR(p.mX, funnel.x, 1.0f);
    EXPECT_NEAR(p.mY, funnel.y, 1.0f);

    // The 35 ms timer loses 10 per frame: three frames leave 5, and the fourth spawns.
    for (int i = 0; i < 3; ++i) {
        mBoat.update(10, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    }
    EXPECT_EQ(mBoat.mSmoke.size(), 1u); // the next puff is due 35 ms after the first
    mBoat.update(10, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_EQ(mBoat.mSmoke.size(), 2u);
}

// With spawning held off by a huge timer, vx eases toward -5 px/s at 1.2 per second, vy decays at
// 0.5 per second, and the position moves by the new velocity. The puff is removed once its age
// reaches its 1000 ms life.
TEST_F(BoatTest, PuffsDriftWestAndDieAtTheEndOfTheirLife) {
    SmokeParticle p;
    p.mX = 100.0f;
    p.mY = -50.0f;
    p.mVx = 20.0f;
    p.mVy = -20.0f;
    p.mLifeMs = 1000.0f;
    mBoat.mSmoke.push_back(p);
    mBoat.mSmokeSpawnMs = 1e9f;
    mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    ASSERT_EQ(mBoat.mSmoke.size(), 1u);
    float vx = 20.0f + (1.0f - std::exp(-0.12f)) * (-5.0f - 20.0f);
    float vy = -20.0f * std::exp(-0.05f);
    EXPECT_NEAR(mBoat.mSmoke[0].mVx, vx, 1e-4f);
    EXPECT_NEAR(mBoat.mSmoke[0].mVy, vy, 1e-4f);
    EXPECT_NEAR(mBoat.mSmoke[0].mX, 100.0f + vx * 0.1f, 1e-4f);
    EXPECT_NEAR(mBoat.mSmoke[0].mY, -50.0f + vy * 0.1f, 1e-4f);
    for (int i = 0; i < 8; ++i) {
        mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    }
    EXPECT_EQ(mBoat.mSmoke.size(), 1u); // 900 ms
    mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_TRUE(mBoat.mSmoke.empty());
}

TEST_F(BoatTest, WakeStartsAboveEightPixelsPerSecond) {
    mBoat.mVx = 7.9f;
    mBoat.update(1, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_TRUE(mBoat.mWake.empty());

    mBoat.reset(1000.0f, 1.0f);
    mBoat.mVx = 40.0f;
    mRng.seed(7);
    float o1 = static_cast<float>(mRng.next() % 100) / 100.0f;
    float o2 = static_cast<float>(mRng.next() % 100) / 100.0f;
    mRng.seed(7);
    mBoat.mSmokeSpawnMs = 1e9f;
    mBoat.update(1, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    ASSERT_EQ(mBoat.mWake.size(), 2u);
    float v = mBoat.mVx;
    EXPECT_NEAR(mBoat.mWakeSpawnMs, 40.0f - 0.25f * v, 1e-3f);
    const WakeParticle& stern = mBoat.mWake[0];
    const WakeParticle& bow = mBoat.mWake[1];
    EXPECT_NEAR(stern.mX, mBoat.mX - 50.0f - 0.15f * v * 0.001f, 1e-2f);
    EXPECT_NEAR(stern.mLifeMs, 1600.0f + 600.0f * o1, 1e-2f);
    EXPECT_NEAR(stern.mSize, 2.0f + 2.5f * o1, 1e-4f);
    EXPECT_NEAR(bow.mLifeMs, 450.0f, 1e-4f);
    EXPECT_NEAR(bow.mSize, 1.5f + o2, 1e-4f);
    EXPECT_LT(bow.mVy, -11.0f); // thrown up, then falls back
    EXPECT_GT(bow.mX, mBoat.mX + 47.0f);
    // The spawn gap shrinks with speed, to 10 ms at 120 px/s and faster.
    mBoat.mVx = 200.0f;
    // A gap of 0 makes this frame spawn.
    mBoat.mWakeSpawnMs = 0.0f;
    mBoat.update(1, 1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_FLOAT_EQ(mBoat.mWakeSpawnMs, 10.0f);

    // Facing west the stern is to the east.
    mBoat.reset(1000.0f, -1.0f);
    mBoat.mVx = -40.0f;
    mBoat.mWakeSpawnMs = 0.0f;
    mBoat.update(1, -1.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    ASSERT_EQ(mBoat.mWake.size(), 2u);
    EXPECT_GT(mBoat.mWake[0].mX, mBoat.mX + 49.0f);
    EXPECT_LT(mBoat.mWake[1].mX, mBoat.mX - 47.0f);
}

// Spray gains 60 px/s^2 of fall speed (6 px/s in 100 ms) until it reaches y = -1 on the calm sea,
// where it rests with vy 0; its 5000 ms life outlasts the 3.1 s run.
TEST_F(BoatTest, WakeSprayFallsBackAndRestsOnTheSurface) {
    WakeParticle p;
    p.mX = 500.0f;
    p.mY = -10.0f;
    p.mVy = 0.0f;
    p.mLifeMs = 5000.0f;
    mBoat.mWake.push_back(p);
    mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    EXPECT_NEAR(mBoat.mWake[0].mVy, 6.0f, 1e-4f);
    for (int i = 0; i < 30; ++i) {
        mBoat.update(100, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    }
    EXPECT_EQ(mBoat.mWake[0].mY, -1.0f);
    EXPECT_EQ(mBoat.mWake[0].mVy, 0.0f);
}

// An expired particle is replaced by the last one, so order is not kept. Wake 1 (life 50 < 60 ms)
// expires and sizes, which hold the original indices, read 0, 3, 2; smoke 0 expires and reads 3,
// 1, 2.
TEST_F(BoatTest, ExpiredParticlesAreReplacedByTheLast) {
    for (int i = 0; i < 4; ++i) {
        WakeParticle p;
        p.mX = 100.0f * static_cast<float>(i);
        p.mY = -1.0f;
        p.mLifeMs = i == 1 ? 50.0f : 5000.0f;
        p.mSize = static_cast<float>(i);
        mBoat.mWake.push_back(p);
        SmokeParticle s;
        s.mLifeMs = i == 0 ? 50.0f : 5000.0f;
        s.mSize = static_cast<float>(i);
        mBoat.mSmoke.push_back(s);
    }
    mBoat.mSmokeSpawnMs = 1e9f;
    mBoat.update(60, 0.0f, mFlat, 45.0f, 19880.0f, false, mRng);
    ASSERT_EQ(mBoat.mWake.size(), 3u);
    EXPECT_EQ(mBoat.mWake[0].mSize, 0.0f);
    EXPECT_EQ(mBoat.mWake[1].mSize, 3.0f);
    EXPECT_EQ(mBoat.mWake[2].mSize, 2.0f);
    ASSERT_EQ(mBoat.mSmoke.size(), 3u);
    EXPECT_EQ(mBoat.mSmoke[0].mSize, 3.0f);
    EXPECT_EQ(mBoat.mSmoke[1].mSize, 1.0f);
    EXPECT_EQ(mBoat.mSmoke[2].mSize, 2.0f);
}

// Side-on, depth lz drops out and facing west mirrors lx (-78 -> 578); bow-on, lx drops out and lz
// 12 lands 12 px west. Pitch rotates about the boat's origin, so (10, 0) at 0.1 rad goes to (10
// cos 0.1, 10 sin 0.1). ly adds to mY: -58 + 3 = -55. toScreen is the world point less the camera.
TEST_F(BoatTest, LocalPointsFollowHeadingAndPitch) {
    mBoat.mX = 500.0f;
    mBoat.mY = 3.0f;
    struct Case {
        float mTurnPos;
        float mAngle;
        float mLx, mLy, mLz;
        float mX, mY;
    };
    const float s = std::sin(0.1f);
    const float c = std::cos(0.1f);
    const Case cases[] = {
        {1.0f, 0.0f, -78.0f, -58.0f, 0.0f, 422.0f, -55.0f},
        {-1.0f, 0.0f, -78.0f, -58.0f, 0.0f, 578.0f, -55.0f},
        {1.0f, 0.0f, 10.0f, 0.0f, 12.0f, 510.0f, 3.0f}, // depth does not show side-on
        {0.0f, 0.0f, 10.0f, 0.0f, 12.0f, 488.0f, 3.0f}, // bow-on: near side is west
        {1.0f, 0.1f, 10.0f, 0.0f, 0.0f, 500.0f + 10.0f * c, 3.0f + 10.0f * s},
        {1.0f, 0.1f, 0.0f, 8.0f, 0.0f, 500.0f - 8.0f * s, 3.0f + 8.0f * c},
    };
    for (const Case& k : cases) {
        mBoat.mTurnPos = k.mTurnPos;
        mBoat.mAngle = k.mAngle;
        Vec2 p = mBoat.toWorld(k.mLx, k.mLy, k.mLz);
        EXPECT_NEAR(p.x, k.mX, 1e-3f) << k.mTurnPos << " " << k.mLx;
        EXPECT_NEAR(p.y, k.mY, 1e-3f) << k.mTurnPos << " " << k.mLx;
        Vec2 sp = mBoat.toScreen(k.mLx, k.mLy, k.mLz, 100.0f, -20.0f);
        EXPECT_NEAR(sp.x, p.x - 100.0f, 1e-3f);
        EXPECT_NEAR(sp.y, p.y + 20.0f, 1e-3f);
    }
    // Side-on facing east, the keel sits 8 px below the origin and the gantry at local (-57, -43).
    mBoat.mTurnPos = 1.0f;
    mBoat.mAngle = 0.0f;
    EXPECT_NEAR(mBoat.keelWorld().y, 11.0f, 1e-4f);
    EXPECT_NEAR(mBoat.gantryWorld().x, 443.0f, 1e-4f);
    EXPECT_NEAR(mBoat.gantryWorld().y, -40.0f, 1e-4f);
    // The tip bends up to 14 px towards the line's pull.
    mBoat.setRodBend(2.0f, Vec2{0.6f, 0.8f});
    // The bend clamps to 0..1. At 1 the tip, local (-78, -58), moves 14 px along the unit pull
    // (0.6, 0.8): by 8.4 and 11.2.
    EXPECT_EQ(mBoat.mRodBend, 1.0f);
    EXPECT_NEAR(mBoat.rodTipWorld().x, 422.0f + 8.4f, 1e-3f);
    EXPECT_NEAR(mBoat.rodTipWorld().y, -55.0f + 11.2f, 1e-3f);
    mBoat.setRodBend(-1.0f, Vec2{0.0f, 1.0f});
    EXPECT_EQ(mBoat.mRodBend, 0.0f);
}

// The angle is π times the smoothstep of x = (1 - turnPos) / 2. The column counts eighths of a
// quarter turn from the nearer side view, so -0.6 mirrors 0.6 at column 2, with the flip set past
// bow-on.
TEST_F(BoatTest, TurnAngleEasesAndPicksTheYawColumn) {
    struct Case {
        float mTurnPos;
        float mAngle;
        int mColumn;
        bool mFlip;
    };
    // At turn position 0.6: x = 0.2, x^2 (3 - 2x) = 0.104, column 0.208 * 8 = 1.66 -> 2.
    const Case cases[] = {
        {1.0f, 0.0f, 0, false},          {0.6f, 0.104f * PI_F, 2, false}, {0.0f, 0.5f * PI_F, 8, false},
        {-0.6f, 0.896f * PI_F, 2, true}, {-1.0f, PI_F, 0, true},
    };
    for (const Case& c : cases) {
        mBoat.mTurnPos = c.mTurnPos;
        EXPECT_NEAR(mBoat.turnAngle(), c.mAngle, 1e-5f) << c.mTurnPos;
        EXPECT_EQ(mBoat.yawColumn(), c.mColumn) << c.mTurnPos;
        EXPECT_EQ(mBoat.yawFlipped(), c.mFlip) << c.mTurnPos;
    }
}

// Reset clears motion, particles, rod bend, load and turn, and takes facing from the heading's
// sign (-0.3 -> -1, 0 -> 1). It keeps the variant and the thrust from setMaxSpeed(8): v = 80,
// thrust 0.0097 * 6400 + 20.
TEST_F(BoatTest, ResetRestoresMotionButKeepsVariantAndThrust) {
    mBoat.setVariant(BOAT_NET);
    mBoat.setMaxSpeed(8.0f);
    run(200, 20, 1.0f);
    mBoat.setRodBend(0.5f, Vec2{1.0f, 0.0f});
    ASSERT_FALSE(mBoat.mSmoke.empty());
    ASSERT_FALSE(mBoat.mWake.empty());
    mBoat.reset(18500.0f, -0.3f);
    EXPECT_EQ(mBoat.mX, 18500.0f);
    EXPECT_EQ(mBoat.mVx, 0.0f);
    EXPECT_EQ(mBoat.mY, 0.0f);
    EXPECT_EQ(mBoat.mAngle, 0.0f);
    EXPECT_EQ(mBoat.mRodBend, 0.0f);
    EXPECT_EQ(mBoat.engineLoad(), 0.0f);
    EXPECT_EQ(mBoat.facingDir(), -1.0f);
    EXPECT_EQ(mBoat.mTurnPos, -1.0f);
    EXPECT_FALSE(mBoat.isTurning());
    EXPECT_TRUE(mBoat.mSmoke.empty());
    EXPECT_TRUE(mBoat.mWake.empty());
    EXPECT_EQ(mBoat.variant(), BOAT_NET);
    EXPECT_NEAR(mBoat.mThrust, 0.0097f * 6400.0f + 20.0f, 1e-3f);
    mBoat.reset(100.0f, 0.0f);
    EXPECT_EQ(mBoat.facingDir(), 1.0f);
}
