/*
 * Tests the bait-ball module: a few balls of sprats that wait, form over deep home water, grow,
 * fade and end. The birds, sounds, names and drawings hang off those balls. All of it runs on a
 * State passed in together with a GameRandom, so two states side by side must not touch each
 * other, and a seed must replay exactly. Update() advances the timers in game minutes, and the
 * float time given to Sounds(), BallBird() and NameAt() is the water clock in seconds. In any
 * world other than home the module does nothing, while the state is kept.
 */
#include "Forage.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/ProcessState.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

using namespace Forage;

// Builds a save record at 90 px depth with radius 60. The wait and seed defaults give a usable
// ball when active is true.
ForageSave Slot(bool active, float x, float age, float life, float wait = 0.0f, unsigned seed = 77) {
    ForageSave s;
    s.mActive = active;
    s.mX = x;
    s.mDepthPx = 90.0f;
    s.mRadius = 60.0f;
    s.mAge = age;
    s.mLife = life;
    s.mWait = wait;
    s.mSeed = seed;
    return s;
}

class ForageTest : public testing::Test {
  protected:
    // A new game's balls; the generator then starts afresh for the case.
    void SetUp() override {
        // Reset() draws the first waits from the generator. The generator is then reseeded, so
        // each case starts from the same known state whatever Reset() used.
        ResetProcessState();
        Reset(mState, mRandom);
        mRandom.seed(GAME_RAND_START_SEED);
        mWorld = &TestWorld(WORLD_HOME);
    }
    void TearDown() override { ResetProcessState(); }

    // Restores the balls through the module's setter, which may draw from the fixture generator
    // for fresh waits.
    void SetState(const std::vector<ForageSave>& in) { Forage::SetState(mState, in, mRandom); }
    // One ball at full strength (ball 0), the others empty and waiting long.
    void OneFullBall(float x, unsigned seed = 77) {
        // Age 100 of a 200-minute life is well past the build-up, so ball 0 is at full strength.
        // The other two wait 500 minutes and cannot form during a case.
        SetState({Slot(true, x, 100.0f, 200.0f, 0.0f, seed), Slot(false, 0, 0, 0, 500.0f),
                  Slot(false, 0, 0, 0, 500.0f)});
    }
    const Ball& GetBall(int i) const { return Forage::GetBall(mState, i); }

    State mState;
    GameRandom mRandom;
    const World* mWorld = nullptr;
    FishPopulation mNoFish;
    Water mWater;
};

TEST_F(ForageTest, ResetWaitsThenFormsOverDeepWater) {
    Reset(mState, mRandom);
    // Each ball starts with its own window of minutes before it first forms.
    const float firstWait[MAX_BALLS][2] = {{10, 30}, {90, 150}, {200, 300}};
    for (int i = 0; i < MAX_BALLS; ++i) {
        EXPECT_FALSE(GetBall(i).mActive);
        EXPECT_GE(GetBall(i).mWait, firstWait[i][0]) << i;
        EXPECT_LE(GetBall(i).mWait, firstWait[i][1]) << i;
    }
    const float wait0 = GetBall(0).mWait;
    // Half a minute short of the first wait nothing forms, and half a minute is left. A full
    // minute more forms ball 0.
    Update(mState, wait0 - 0.5f, 0.0f, *mWorld, mNoFish, mRandom);
    EXPECT_FALSE(GetBall(0).mActive);
    EXPECT_NEAR(GetBall(0).mWait, 0.5f, 1e-3f);

    Update(mState, 1.0f, 0.0f, *mWorld, mNoFish, mRandom);
    const Ball& b = GetBall(0);
    ASSERT_TRUE(b.mActive);
    const float depthM = mWorld->groundDepthM(b.mX);
    // A new ball needs at least 15 m of water and must stay 120 m or more from the 1160 m mark. It
    // also lies between 3000 and 17500 px.
    EXPECT_GE(depthM, 15.0f);
    EXPECT_GE(std::fabs(b.mX / 10.0f - 1160.0f), 120.0f);
    EXPECT_GE(b.mX, 3000.0f);
    EXPECT_LE(b.mX, 17500.0f);
    EXPECT_GE(b.mDepthPx, 40.0f);
    EXPECT_LE(b.mDepthPx, 140.0f + 1e-3f);
    // The ball depth is 4 to 14 m and keeps 8 m of water below it. On 20 m ground, for example,
    // the depth is at most 120 px.
    EXPECT_LE(b.mDepthPx, 10.0f * (depthM - 8.0f) + 1e-3f);
    EXPECT_GE(b.mLife, 120.0f);
    EXPECT_LE(b.mLife, 240.0f);
    EXPECT_GE(b.mRadius, 45.0f);
    EXPECT_LE(b.mRadius, 70.0f);
    EXPECT_NE(b.mSeed, 0u);
    EXPECT_EQ(b.mAge, 0.0f);
    EXPECT_FALSE(GetBall(1).mActive);

    // Living out its life ends it, with a rest of one to three hours.
    Update(mState, b.mLife, 0.0f, *mWorld, mNoFish, mRandom);
    EXPECT_FALSE(GetBall(0).mActive);
    EXPECT_GE(GetBall(0).mWait, 60.0f);
    EXPECT_LE(GetBall(0).mWait, 180.0f);
}

TEST_F(ForageTest, SetStateRules) {
    const float nan = std::nanf("");
    // An active ball gets wait 0, and seed 0 is replaced by 1. A ball whose age has reached its
    // life is restored inactive with its saved wait.
    SetState({Slot(true, 5000, 30, 150, 7, 0), // active: wait 0, seed 0 becomes 1
              Slot(true, 6000, 150, 150, 42),  // age reached life: inactive, keeps its wait
              Slot(false, 7000, 0, 0, 12)});   // waiting
    EXPECT_TRUE(GetBall(0).mActive);
    EXPECT_EQ(GetBall(0).mWait, 0.0f);
    EXPECT_EQ(GetBall(0).mSeed, 1u);
    EXPECT_EQ(GetBall(0).mAge, 30.0f);
    EXPECT_FALSE(GetBall(1).mActive);
    EXPECT_EQ(GetBall(1).mWait, 42.0f);
    EXPECT_EQ(GetBall(2).mWait, 12.0f);

    std::vector<ForageSave> saved;
    GetState(mState, saved);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(saved[0].mActive);
    EXPECT_EQ(saved[0].mX, 5000.0f);
    EXPECT_EQ(saved[1].mWait, 42.0f);

    // Values that are not finite, or no radius, never enter the state: those slots come back empty.
    ForageSave noRadius = Slot(true, 5000, 30, 150);
    noRadius.mRadius = 0.0f;
    ForageSave infiniteX = Slot(true, std::numeric_limits<float>::infinity(), 30, 150);
    SetState({Slot(true, 5000, nan, 150), noRadius, infiniteX});
    for (int i = 0; i < MAX_BALLS; ++i) {
        EXPECT_FALSE(GetBall(i).mActive) << i;
        EXPECT_TRUE(std::isfinite(GetBall(i).mX) && std::isfinite(GetBall(i).mAge)) << i;
        EXPECT_GT(GetBall(i).mRadius, 0.0f) << i;
    }

    // A wrong count resets to fresh waits.
    for (size_t count : {0u, 2u, 4u}) {
        SetState(std::vector<ForageSave>(count, Slot(true, 5000, 30, 150)));
        EXPECT_FALSE(GetBall(0).mActive) << count;
        EXPECT_GE(GetBall(0).mWait, 10.0f) << count;
        EXPECT_GE(GetBall(2).mWait, 200.0f) << count;
    }
}

TEST_F(ForageTest, StrengthDrivesAttractors) {
    // Strength 0.2 is reached at a build-up of t with t^2 (3 - 2t) = 0.2, t = 0.2871.
    struct Case {
        float ageShareOfLife;
        bool attracts;
    } cases[] = {{0.0f, false}, {0.12f * 0.28f, false}, {0.12f * 0.30f, true},
                 {0.12f, true}, {0.5f, true},           {0.99f, false}};
    for (const Case& c : cases) {
        SetState({Slot(true, 5000, c.ageShareOfLife * 200.0f, 200.0f), Slot(false, 0, 0, 0, 500.0f),
                  Slot(false, 0, 0, 0, 500.0f)});
        // out starts with a stale point, so the test also shows that Attractors() clears the list
        // before filling it.
        std::vector<Vec2> out{{1.0f, 1.0f}};
        Attractors(mState, WORLD_HOME, out);
        ASSERT_EQ(out.size(), c.attracts ? 1u : 0u) << c.ageShareOfLife;
        if (c.attracts) {
            EXPECT_EQ(out[0].x, 5000.0f);
            EXPECT_EQ(out[0].y, 90.0f);
        }
    }
    // An age of 24 of 200 is exactly 12 %, the end of the build-up, giving full strength and the
    // full 60 px radius.
    SetState({Slot(true, 5000, 24.0f, 200.0f), Slot(false, 0, 0, 0), Slot(false, 0, 0, 0)});
    EXPECT_FLOAT_EQ(Strength(GetBall(0)), 1.0f);
    EXPECT_FLOAT_EQ(Radius(GetBall(0)), 60.0f);
}

TEST_F(ForageTest, BirdsComeByDayOnly) {
    OneFullBall(5000);
    std::vector<float> spots;
    // At daylight 0.3 a full ball has presence 0.5. A bird spot needs more than half presence, so
    // 0.35 is the first value here that gives one.
    BirdSpots(mState, WORLD_HOME, 0.3f, spots);
    EXPECT_TRUE(spots.empty()) << "half presence is not more than half";
    EXPECT_FLOAT_EQ(Presence(GetBall(0), 0.3f), 0.5f);
    BirdSpots(mState, WORLD_HOME, 0.35f, spots);
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0], 5000.0f);

    BirdPose pose;
    // Ball birds need daylight above 0.2. Harbour gulls need daylight above 0.25.
    EXPECT_FALSE(BallBird(GetBall(0), mWater, GULL, 0, 100.0f, 0.2f, pose)) << "dusk: the birds are gone";
    EXPECT_TRUE(BallBird(GetBall(0), mWater, GULL, 0, 100.0f, 0.21f, pose));
    EXPECT_FALSE(HarbourGull(0, 100.0f, 0.25f, pose));
    EXPECT_TRUE(HarbourGull(0, 100.0f, 0.26f, pose));
}

TEST_F(ForageTest, Loudness) {
    struct Case {
        float dx, dy, expected;
    } cases[] = {
        {0, 0, 1.0f}, {400, 0, 0.35355f}, {0, 400 / 0.7f, 0.35355f}, {800, 0, 0.0f}, {-2000, 0, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Loudness(1000 + c.dx, -50 + c.dy, 1000, -50), c.expected, 1e-4f) << c.dx << " " << c.dy;
    }
}

TEST_F(ForageTest, PlacesKeepOffTheSandbankAndTheCoastEnds) {
    // Around the sandbank at 1160 m the nearest allowed place is 120 m off.
    ASSERT_GE(mWorld->groundDepthM(12800.0f), 15.0f);
    // Asking for a ball on the 1160 m mark moves it 120 m away to 1280 m. It starts at age 0.12 of
    // its life, i.e. already at full strength.
    SpawnAt(mState, *mWorld, 11600.0f, mRandom);
    const Ball& b = GetBall(0);
    EXPECT_TRUE(b.mActive);
    EXPECT_EQ(b.mX, 12800.0f);
    EXPECT_EQ(b.mAge, 0.12f * b.mLife);
    EXPECT_FLOAT_EQ(Strength(b), 1.0f);

    // Places left of the coast, past 20000 px, or NaN are refused, and ball 1 stays inactive.
    for (float x : {-10.0f, 20000.5f, std::nanf("")}) {
        EXPECT_FALSE(Place(mState, 1, *mWorld, x, mRandom)) << x;
    }
    EXPECT_FALSE(GetBall(1).mActive);

    // Where nothing within 380 m is deep enough, ball 0 keeps its state but its age.
    OneFullBall(5000);
    const Ball before = GetBall(0);
    // With no deep enough water within 380 m of -5000, the ball keeps its place and seed and only
    // its age is set to the end of the build-up.
    SpawnAt(mState, *mWorld, -5000.0f, mRandom);
    EXPECT_EQ(GetBall(0).mX, before.mX);
    EXPECT_EQ(GetBall(0).mSeed, before.mSeed);
    EXPECT_EQ(GetBall(0).mAge, 0.12f * before.mLife);
}

TEST_F(ForageTest, PredatorsNearTheBallAreCapped) {
    OneFullBall(5000);
    // Center() gives the ball's moving centre at the given time. The fish are placed around the
    // centre at time 10, the same time passed to Update().
    const Vec2 c = Center(GetBall(0), 10.0f);
    FishPopulation fish;
    fish.mFish = {MakeFish(SPECIES_MACKEREL, {c.x + 20, c.y}, 30),
                  MakeFish(SPECIES_POLLACK, {c.x - 100, c.y + 50}, 50),
                  MakeFish(SPECIES_HERRING, {c.x, c.y}, 20), MakeFish(SPECIES_MACKEREL, {c.x + 200, c.y}, 30),
                  MakeFish(SPECIES_MACKEREL, {c.x, c.y - 10}, 30)};
    fish.mFish[4].mAlive = false;
    Update(mState, 0.0f, 10.0f, *mWorld, fish, mRandom);
    // With radius 60 the range is 132 px. The mackerel at 20 px and the pollack at about 112 px
    // count. The herring is not a predator, the far mackerel is 200 px out, and the dead one is
    // skipped.
    ASSERT_EQ(Predators(mState).size(), 2u) << "the live mackerel and pollack within 2.2 radii";
    EXPECT_EQ(Predators(mState)[0].x, c.x + 20);
    EXPECT_EQ(Predators(mState)[1].x, c.x - 100);

    // A crowd fills the list to 32 for the first ball, one more for each later one.
    fish.mFish.assign(60, MakeFish(SPECIES_MACKEREL, c, 30));
    Update(mState, 0.0f, 10.0f, *mWorld, fish, mRandom);
    // 60 mackerel at the centre are cut to 32 for a single ball. Three balls at one place allow 32
    // + 1 + 1 = 34.
    EXPECT_EQ(Predators(mState).size(), 32u);
    SetState({Slot(true, 5000, 100, 200), Slot(true, 5000, 100, 200), Slot(true, 5000, 100, 200)});
    Update(mState, 0.0f, 10.0f, *mWorld, fish, mRandom);
    EXPECT_EQ(Predators(mState).size(), 34u);
}

TEST_F(ForageTest, SheetCellsOfAPose) {
    struct Case {
        float flap;
        bool rising;
        float side;
        bool toward;
        int col, row;
    } cases[] = {{0.0f, true, 1.0f, false, 0, 4},
                 {0.95f, true, 1.0f, true, 4, 4},
                 {0.0f, false, 0.0f, true, 8, 8},
                 {-0.95f, false, 0.0f, false, 12, 0},
                 {-0.5f, true, 0.7071f, true, 15, 6}};
    for (const Case& c : cases) {
        BirdPose pose;
        pose.mFlap = c.flap;
        pose.mRising = c.rising;
        pose.mSide = c.side;
        pose.mToward = c.toward;
        EXPECT_EQ(FlapColumn(pose), c.col) << c.flap << (c.rising ? " up" : " down");
        EXPECT_EQ(HeadingRow(pose), c.row) << c.side << (c.toward ? " toward" : " away");
    }
}

TEST_F(ForageTest, GannetsDiveThroughTheSurfaceAndComeBack) {
    // A fixed seed makes the gannets' dive timing repeatable.
    OneFullBall(5000, 4242);
    const Ball& b = GetBall(0);
    int dives = 0;
    int underFrames = 0;
    float diveFacing[GANNETS] = {0, 0, 0};
    BirdPoseKind last[GANNETS] = {FLY, FLY, FLY};
    // Takes each gannet's pose a moment before the loop. A gannet already under water counts as
    // diving, so its first frame under water in the loop is not taken for an entry without a
    // plunge.
    for (int k = 0; k < GANNETS; ++k) {
        BirdPose pose;
        BallBird(b, mWater, GANNET, k, 499.0f, 1.0f, pose);
        last[k] = pose.mPose == UNDER ? DIVE : pose.mPose; // a dive under way counts as its plunge
        diveFacing[k] = pose.mFacing;
    }
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const float t = 500.0f + frame / 60.0f;
        mWater.mTime = t;
        for (int k = 0; k < GANNETS; ++k) {
            BirdPose pose;
            ASSERT_TRUE(BallBird(b, mWater, GANNET, k, t, 1.0f, pose));
            if (pose.mPose == DIVE) {
                diveFacing[k] = pose.mFacing;
                dives += last[k] != DIVE;
            } else if (pose.mPose == UNDER) {
                ++underFrames;
                // A gannet is only under water directly after a plunge. It keeps the plunge's
                // facing, is drawn side-on at full scale and stays within 26 px below the surface.
                EXPECT_EQ(last[k] == UNDER || last[k] == DIVE, true) << "under water only after a plunge";
                EXPECT_EQ(pose.mFacing, diveFacing[k]);
                EXPECT_EQ(pose.mSide, 1.0f);
                EXPECT_EQ(pose.mScale, 1.0f);
                // Under water the bird drifts 4 px per unit of mUnder along its facing.
                // Subtracting that drift gives back the point where it entered, which must lie
                // within 0.7 radii of the ball.
                const float entryX = pose.mX - 4.0f * pose.mFacing * pose.mUnder;
                EXPECT_GE(pose.mY, mWater.surfaceY(entryX) - 1e-3f);
                EXPECT_LE(pose.mY, mWater.surfaceY(entryX) + 26.0f + 1e-3f);
                EXPECT_LE(std::fabs(entryX - Center(b, t).x), 0.7f * b.mRadius + 1e-2f);
            } else {
                EXPECT_LE(pose.mY, mWater.surfaceY(pose.mX) + 0.5f) << "above water unless dived in";
            }
            last[k] = pose.mPose;
        }
    }
    // Over 60 s the three gannets together must dive at least 12 times, one dive per bird every 15
    // s.
    EXPECT_GE(dives, 3 * 60 / 15);
    EXPECT_GT(underFrames, 0);

    // Arriving birds do not dive: at dusk presence is partial, and they keep to the air far out.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        const float t = 500.0f + frame / 60.0f;
        for (int k = 0; k < GANNETS; ++k) {
            BirdPose pose;
            ASSERT_TRUE(BallBird(b, mWater, GANNET, k, t, 0.25f, pose));
            EXPECT_EQ(pose.mPose, FLY);
            EXPECT_LT(pose.mY, 0.0f);
        }
    }
}

class ForageSoundTest : public ForageTest {
  protected:
    // Runs the sound clock at 60 frames per second; returns the times of gull calls and dives.
    void Run(float from, float seconds, float listenX, std::vector<float>& gulls,
             std::vector<float>& diveTimes, int& calls) {
        std::vector<SoundEvent> out;
        calls = 0;
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            const float t = from + frame / 60.0f;
            mWater.mTime = t;
            Sounds(mState, WORLD_HOME, mWater, t, listenX, 0.0f, 1.0f, out, mRandom);
            for (const SoundEvent& e : out) {
                EXPECT_GE(e.mVolume, 0.03f);
                EXPECT_LE(e.mVolume, 1.0f);
                if (e.mSound <= SOUND_GULL_LAUGH) {
                    gulls.push_back(t);
                } else if (e.mSound == SOUND_GANNET_DIVE) {
                    diveTimes.push_back(t);
                } else {
                    ++calls;
                }
            }
        }
    }
};

TEST_F(ForageSoundTest, FirstCallAndBackwardTimeAreSilent) {
    OneFullBall(5000);
    // out is filled beforehand, so the test also shows that Sounds() clears it. The first call
    // only starts the sound clock.
    std::vector<SoundEvent> out{{SOUND_GULL_1, 1.0f}};
    // Whatever moment the first call falls on, nothing has happened since a previous one.
    Sounds(mState, WORLD_HOME, mWater, 1000.0f, 5000.0f, 0.0f, 1.0f, out, mRandom);
    EXPECT_TRUE(out.empty());
    for (int i = 1; i <= 600; ++i) {
        // Stepping the time back in 0.1 s steps for 60 s never makes a sound.
        Sounds(mState, WORLD_HOME, mWater, 1000.0f - i * 0.1f, 5000.0f, 0.0f, 1.0f, out, mRandom);
        ASSERT_TRUE(out.empty()) << "time running backwards";
    }
}

TEST_F(ForageSoundTest, GullCallsKeepApartAndEachDiveSplashesOnce) {
    OneFullBall(1500, 4242);
    std::vector<float> gulls;
    std::vector<float> diveTimes;
    int calls = 0;
    Run(300.0f, 600.0f, 1000.0f, gulls, diveTimes, calls);
    ASSERT_GT(gulls.size(), 50u);
    for (size_t i = 1; i < gulls.size(); ++i) {
        // Gull calls are at least half a second apart.
        EXPECT_GE(gulls[i] - gulls[i - 1], 0.5f - 1e-3f)
            << "calls at " << gulls[i - 1] << " and " << gulls[i];
    }
    EXPECT_GT(calls, 0);

    // Each splash matches one gannet entering the water in that frame, and every entry is heard.
    std::multiset<float> entries;
    BirdPoseKind last[GANNETS] = {FLY, FLY, FLY};
    for (int frame = 0; frame < 600 * 60; ++frame) {
        const float t = 300.0f + frame / 60.0f;
        for (int k = 0; k < GANNETS; ++k) {
            BirdPose pose;
            BallBird(GetBall(0), mWater, GANNET, k, t, 1.0f, pose);
            if (frame > 0 && pose.mPose == UNDER && last[k] != UNDER) {
                entries.insert(t);
            }
            last[k] = pose.mPose;
        }
    }
    EXPECT_GE(entries.size(), 3u * 600u / 15u);
    EXPECT_EQ(std::multiset<float>(diveTimes.begin(), diveTimes.end()), entries);
}

TEST_F(ForageSoundTest, NoDiveSoundUntilTheBallIsFullyThere) {
    // Strength 0.5: birds come and call, but the gannets do not dive yet.
    SetState({Slot(true, 1500, 0.12f * 200.0f * 0.5f, 200.0f), Slot(false, 0, 0, 0, 500),
              Slot(false, 0, 0, 0, 500)});
    ASSERT_GT(Presence(GetBall(0), 1.0f), 0.0f);
    ASSERT_LT(Presence(GetBall(0), 1.0f), 1.0f);
    std::vector<float> gulls;
    std::vector<float> diveTimes;
    int calls = 0;
    Run(300.0f, 120.0f, 1500.0f, gulls, diveTimes, calls);
    EXPECT_TRUE(diveTimes.empty());
}

TEST_F(ForageTest, NothingHappensAwayFromHome) {
    OneFullBall(5000);
    const World& south = TestWorld(WORLD_SOUTH);
    std::vector<SoundEvent> out;
    Sounds(mState, WORLD_SOUTH, mWater, 100.0f, 5000.0f, 0.0f, 1.0f, out, mRandom);
    // In the southern world the ball's age and the other balls' waits do not move.
    Update(mState, 500.0f, 100.0f, south, mNoFish, mRandom);
    EXPECT_EQ(GetBall(0).mAge, 100.0f) << "the timers stand still";
    EXPECT_EQ(GetBall(1).mWait, 500.0f);
    std::vector<Vec2> points{{1, 1}};
    Attractors(mState, WORLD_SOUTH, points);
    EXPECT_TRUE(points.empty());
    std::vector<float> spots{1.0f};
    BirdSpots(mState, WORLD_SOUTH, 1.0f, spots);
    EXPECT_TRUE(spots.empty());
    Lighting light;
    light.begin(1.0f);
    const Vec2 sprats = Center(GetBall(0), 100.0f);
    // The south has no attractors, no bird spots, no names and no sounds. Spawning there does not
    // move the ball.
    EXPECT_EQ(NameAt(mState, WORLD_SOUTH, mWater, light, sprats.x, sprats.y, 100.0f, 1.0f), nullptr);
    SpawnAt(mState, south, 12800.0f, mRandom);
    EXPECT_EQ(GetBall(0).mX, 5000.0f);
    Sounds(mState, WORLD_SOUTH, mWater, 101.0f, 5000.0f, 0.0f, 1.0f, out, mRandom);
    EXPECT_TRUE(out.empty());
    // The same state asked about the home coast still has its ball.
    Attractors(mState, WORLD_HOME, points);
    EXPECT_EQ(points.size(), 1u);
    EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, sprats.x, sprats.y, 100.0f, 1.0f), "Sprats");

    // Back home after a long time away: the first call starts the clock again.
    Sounds(mState, WORLD_HOME, mWater, 2000.0f, 5000.0f, 0.0f, 1.0f, out, mRandom);
    EXPECT_TRUE(out.empty());
    std::vector<ForageSave> kept;
    GetState(mState, kept);
    EXPECT_EQ(kept.size(), 3u) << "state works in every world";
}

TEST_F(ForageTest, NamesBirdsAndSprats) {
    OneFullBall(5000);
    Lighting light;
    light.begin(1.0f);
    const float t = 321.0f;
    BirdPose pose;
    ASSERT_TRUE(HarbourGull(1, t, 1.0f, pose));
    EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, pose.mX + 10, pose.mY - 8, t, 1.0f),
                 "Herring gull");
    // A moment when gannet 2 is clear of every other bird.
    float clearT = t;
    // Steps half a second at a time, for up to 200 s, until gannet 2 is more than 30 px across or
    // 22 px up from every gull and from gannets 0 and 1. Only then can a name at its place be
    // checked without another bird overlapping.
    for (bool clear = false; !clear; clearT += 0.5f) {
        ASSERT_LT(clearT, t + 200.0f);
        BirdPose gull;
        ASSERT_TRUE(BallBird(GetBall(0), mWater, GANNET, 2, clearT, 1.0f, pose));
        clear = true;
        for (int n = 0; n < GULLS + 2; ++n) {
            BallBird(GetBall(0), mWater, n < GULLS ? GULL : GANNET, n < GULLS ? n : n - GULLS, clearT, 1.0f,
                     gull);
            clear = clear && (std::fabs(gull.mX - pose.mX) > 30.0f || std::fabs(gull.mY - pose.mY) > 22.0f);
        }
        if (clear) {
            EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, pose.mX - 12, pose.mY + 9, clearT, 1.0f),
                         "Northern gannet");
            EXPECT_EQ(NameAt(mState, WORLD_HOME, mWater, light, pose.mX - 15, pose.mY, clearT, 1.0f),
                      nullptr);
        }
    }
    const Vec2 c = Center(GetBall(0), t);
    // The sprat ellipse is flattened to 0.6 of the radius vertically. 18 px below the centre is
    // inside it, 39 px is not.
    EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, c.x, c.y + 0.5f * 0.6f * 60.0f, t, 1.0f),
                 "Sprats");
    EXPECT_EQ(NameAt(mState, WORLD_HOME, mWater, light, c.x, c.y + 0.65f * 60.0f, t, 1.0f), nullptr)
        << "outside the flat ellipse";
    SetLanguage(LANG_DE);
    EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, c.x, c.y, t, 1.0f), "Sprotten");
    ASSERT_TRUE(HarbourGull(0, t, 1.0f, pose));
    EXPECT_STREQ(NameAt(mState, WORLD_HOME, mWater, light, pose.mX, pose.mY, t, 1.0f), "Silbermöwe");
    // At night the birds are gone and the harbour gulls with them.
    EXPECT_EQ(NameAt(mState, WORLD_HOME, mWater, light, pose.mX, pose.mY, t, 0.1f), nullptr);
}

// Without sheets the sprats are ellipses and the birds shapes; the pictures land where the module
// says the animals are.
TEST_F(ForageTest, DrawsFromShapesWithoutSheets) {
    // With the sprites unloaded the module draws plain shapes, which lets the canvas be checked
    // for colour at known places.
    UnloadSprites();
    OneFullBall(5000);
    SoftwareCanvas canvas(400, 300);
    const float t = 77.0f;
    mWater.mTime = t;
    const Vec2 c = Center(GetBall(0), t);
    FrameView view = FrameViewAt(c.x - 200.0f, c.y - 150.0f, 400.0f, 300.0f, nullptr, &mWater);
    view.mTime = t;
    DrawUnderwater(view, mState);
    int lit = canvas.countNonBlack();
    EXPECT_GT(lit, 200) << "a ball of sprats around the middle";
    EXPECT_TRUE(canvas.isBlack(5, 5)) << "nothing beyond the ball";

    // A harbour gull at noon, none at dusk.
    BirdPose pose;
    ASSERT_TRUE(HarbourGull(2, t, 1.0f, pose));
    view = FrameViewAt(pose.mX - 200.0f, pose.mY - 150.0f, 400.0f, 300.0f, nullptr, &mWater);
    view.mTime = t;
    view.mDaylight = 0.25f;
    canvas.clear();
    DrawHarbourGulls(view);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    view.mDaylight = 1.0f;
    DrawHarbourGulls(view);
    // The view is centred on the gull, so its near-white body must show within 4 px of the canvas
    // centre.
    EXPECT_TRUE(AnyNear(canvas, 200, 150, 4, 244, 244, 238, 40)) << "the white body at the gull's place";

    // The ball birds by day; in the Southern Ocean nothing at all.
    ASSERT_TRUE(BallBird(GetBall(0), mWater, GULL, 3, t, 1.0f, pose));
    view = FrameViewAt(pose.mX - 200.0f, pose.mY - 150.0f, 400.0f, 300.0f, nullptr, &mWater);
    view.mTime = t;
    canvas.clear();
    DrawBirds(view, mState);
    EXPECT_TRUE(AnyNear(canvas, 200, 150, 4, 244, 244, 238, 40));
    // Switching the view to the south world silences all three drawing calls.
    view.mWorldIndex = WORLD_SOUTH;
    view.mWorld = &TestWorld(WORLD_SOUTH);
    canvas.clear();
    DrawBirds(view, mState);
    DrawHarbourGulls(view);
    DrawUnderwater(view, mState);
    EXPECT_EQ(canvas.countNonBlack(), 0);
}

// One game's balls and birds with their own generator, heard at ball 0.
struct Coast {
    // Each coast has its own state, generator and list of heard sounds, so a run can be compared
    // whole with another.
    State mState;
    GameRandom mRandom;
    std::vector<SoundEvent> mHeard;
};

// Advances one 60 fps frame: the game minutes first, then the sounds, listened to at ball 0's
// place.
void StepCoast(Coast& c, const World& world, const Water& water, int frame, float minutesPerFrame, float t0) {
    // An empty population, so no predators affect the balls.
    static const FishPopulation sNoFish;
    const float t = t0 + static_cast<float>(frame) / 60.0f;
    Update(c.mState, minutesPerFrame, t, world, sNoFish, c.mRandom);
    std::vector<SoundEvent> out;
    Sounds(c.mState, world.kind(), water, t, Forage::GetBall(c.mState, 0).mX, 0.0f, 1.0f, out, c.mRandom);
    c.mHeard.insert(c.mHeard.end(), out.begin(), out.end());
}

void ExpectSameCoast(const Coast& a, const Coast& b, const char* what) {
    std::vector<ForageSave> sa;
    std::vector<ForageSave> sb;
    GetState(a.mState, sa);
    GetState(b.mState, sb);
    ASSERT_EQ(sa.size(), sb.size()) << what;
    for (size_t i = 0; i < sa.size(); ++i) {
        EXPECT_EQ(sa[i].mActive, sb[i].mActive) << what << " ball " << i;
        EXPECT_EQ(sa[i].mX, sb[i].mX) << what << " ball " << i;
        EXPECT_EQ(sa[i].mDepthPx, sb[i].mDepthPx) << what << " ball " << i;
        EXPECT_EQ(sa[i].mRadius, sb[i].mRadius) << what << " ball " << i;
        EXPECT_EQ(sa[i].mAge, sb[i].mAge) << what << " ball " << i;
        EXPECT_EQ(sa[i].mLife, sb[i].mLife) << what << " ball " << i;
        EXPECT_EQ(sa[i].mWait, sb[i].mWait) << what << " ball " << i;
        EXPECT_EQ(sa[i].mSeed, sb[i].mSeed) << what << " ball " << i;
    }
    EXPECT_EQ(a.mState.mLastTime, b.mState.mLastTime) << what;
    EXPECT_EQ(a.mState.mGullQuietS, b.mState.mGullQuietS) << what;
    // Besides the balls, the sound clock, the gull quiet time, the generator state and every heard
    // sound must match exactly.
    EXPECT_EQ(a.mRandom.state(), b.mRandom.state()) << what;
    ASSERT_EQ(a.mHeard.size(), b.mHeard.size()) << what;
    for (size_t i = 0; i < a.mHeard.size(); ++i) {
        EXPECT_EQ(a.mHeard[i].mSound, b.mHeard[i].mSound) << what << " sound " << i;
        EXPECT_EQ(a.mHeard[i].mVolume, b.mHeard[i].mVolume) << what << " sound " << i;
    }
}

TEST_F(ForageTest, TwoStatesSideBySideKeepToThemselvesAndASeedReplaysExactly) {
    // At 60 fps, 3000 frames are 50 s. At 0.05 and 0.04 minutes per frame that is 150 and 120 game
    // minutes.
    constexpr int FRAMES = 3000; // 50 s of water clock, two to three game hours
    auto start = [](Coast& c, unsigned seed) {
        c.mRandom.seed(seed);
        Reset(c.mState, c.mRandom);
    };
    Coast aloneA;
    Coast aloneB;
    start(aloneA, 7u);
    start(aloneB, 4242u);
    // Runs each coast alone first, to get reference results.
    for (int n = 0; n < FRAMES; ++n) {
        StepCoast(aloneA, *mWorld, mWater, n, 0.05f, 300.0f);
    }
    for (int n = 0; n < FRAMES; ++n) {
        StepCoast(aloneB, *mWorld, mWater, n, 0.04f, 900.0f);
    }
    // Both have a ball with birds calling over it, in different places.
    ASSERT_TRUE(Forage::GetBall(aloneA.mState, 0).mActive);
    ASSERT_TRUE(Forage::GetBall(aloneB.mState, 0).mActive);
    EXPECT_NE(Forage::GetBall(aloneA.mState, 0).mX, Forage::GetBall(aloneB.mState, 0).mX);
    EXPECT_FALSE(aloneA.mHeard.empty());
    EXPECT_FALSE(aloneB.mHeard.empty());

    Coast a;
    Coast b;
    start(a, 7u);
    start(b, 4242u);
    // Interleaving the two coasts frame by frame must give the same results as running each alone,
    // so nothing is shared between states.
    for (int n = 0; n < FRAMES; ++n) {
        StepCoast(a, *mWorld, mWater, n, 0.05f, 300.0f);
        StepCoast(b, *mWorld, mWater, n, 0.04f, 900.0f);
    }
    ExpectSameCoast(a, aloneA, "A beside B");
    ExpectSameCoast(b, aloneB, "B beside A");

    Coast again;
    // Starting again from seed 7 must replay coast A exactly.
    start(again, 7u);
    for (int n = 0; n < FRAMES; ++n) {
        StepCoast(again, *mWorld, mWater, n, 0.05f, 300.0f);
    }
    ExpectSameCoast(again, aloneA, "A replayed");
}

} // namespace
