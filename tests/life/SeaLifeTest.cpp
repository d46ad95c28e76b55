#include "SeaLife.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/ProcessState.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "FishingRod.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Seabed.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace SeaLife;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// Where shark 0 is put to work: 1500 m out, 14 m deep over far deeper ground.
constexpr float SX = 15000.0f;
constexpr float SY = 140.0f;

// Seabed queries need only the seed; generating a world is left to the tests that need its lists.
class SeaLifeTest : public testing::Test {
  protected:
    void SetUp() override {
        restart();
        mWorld.mSeed = WORLD_SEED_HOME;
        mBright.setFullBright(true);
    }
    void TearDown() override { ResetProcessState(); }

    // A new game's sea life; the generator then starts afresh for the case.
    void restart() {
        ResetProcessState();
        Reset(mState, mRandom);
        mRandom.seed(GAME_RAND_START_SEED);
    }

    // Shark `who` at (x, y) with the given hunger; the others far off at home and fed.
    void PutShark(int who, float x, float y, float facing, float hunger) {
        std::vector<SharkSave> saves(SHARK_COUNT);
        for (int i = 0; i < SHARK_COUNT; ++i) {
            saves[i] = {10.0f * GetSharkDef(i).mHomeM, -1.0f, 1.0f, 10000.0f};
        }
        saves[who] = {x, y, facing, hunger};
        SetState(mState, saves);
    }

    void step(int dtMs = 16, float time = 0.0f, const Vec2* netMouth = nullptr) {
        Update(mState, dtMs, mWorld, mPop, mRod, netMouth, time, mRandom);
    }

    const Shark& shark(int i) const { return GetShark(mState, i); }
    const std::vector<InkCloud>& ink() const { return GetInk(mState); }

    State mState;
    GameRandom mRandom;
    World mWorld;
    FishPopulation mPop;
    FishingRod mRod;
    Lighting mBright;
};

} // namespace

TEST_F(SeaLifeTest, ResetStartsEverySharkUnplacedInItsStretch) {
    for (unsigned seed : {1u, 7u, 4242u}) {
        mRandom.seed(seed);
        Reset(mState, mRandom);
        for (int i = 0; i < SHARK_COUNT; ++i) {
            const Shark& s = shark(i);
            const SharkDef& d = GetSharkDef(i);
            EXPECT_GE(s.mX, 10.0f * (d.mHomeM - 0.8f * d.mRangeM)) << i;
            EXPECT_LE(s.mX, 10.0f * (d.mHomeM + 0.8f * d.mRangeM)) << i;
            EXPECT_LT(s.mY, 0.0f) << i;
            EXPECT_TRUE(s.mYaw == 0.0f || s.mYaw == PI_F) << i;
            EXPECT_GE(s.mHunger, 20.0f) << i;
            EXPECT_LE(s.mHunger, 120.0f) << i;
            EXPECT_FLOAT_EQ(s.mSpeed, 10.0f * d.mCruiseMps) << i;
            EXPECT_EQ(s.mPrey, -1) << i;
        }
    }
    // The first step puts each at its cruising depth, inside the allowed band.
    step(1);
    for (int i = 0; i < SHARK_COUNT; ++i) {
        const Shark& s = shark(i);
        const float ground = mWorld.groundY(s.mX);
        EXPECT_NEAR(s.mY, SharkDepthY(mWorld, GetSharkDef(i), s.mX), 0.5f) << i;
        EXPECT_GE(s.mY, 30.0f) << i;
        EXPECT_LE(s.mY, ground - 15.0f) << i;
    }
}

TEST_F(SeaLifeTest, SetStateTakesExactlyEightRecordsAndKeepsBadNumbersOut) {
    std::vector<SharkSave> before;
    GetState(mState, before);
    ASSERT_EQ(before.size(), static_cast<size_t>(SHARK_COUNT));

    for (size_t count : {0u, 7u, 9u}) {
        std::vector<SharkSave> wrong(count, SharkSave{1234.0f, 200.0f, -1.0f, 5.0f});
        SetState(mState, wrong);
        for (int i = 0; i < SHARK_COUNT; ++i) {
            EXPECT_EQ(shark(i).mX, before[i].mX) << count;
            EXPECT_EQ(shark(i).mHunger, before[i].mHungerS) << count;
        }
    }

    std::vector<SharkSave> saves(SHARK_COUNT, SharkSave{12000.0f, 180.0f, 1.0f, 33.0f});
    saves[1] = {13000.0f, 150.0f, -1.0f, 7.0f};
    saves[2] = {NaN, NaN, 0.0f, INF}; // damaged: keeps its x and hunger, is placed afresh
    saves[3] = {INF, 150.0f, NaN, NaN};
    saves[4] = {1e30f, 150.0f, 1.0f, 10.0f}; // far off the coast: brought back to its end
    SetState(mState, saves);
    EXPECT_EQ(shark(0).mX, 12000.0f);
    EXPECT_EQ(shark(0).mY, 180.0f);
    EXPECT_EQ(shark(0).mHunger, 33.0f);
    EXPECT_EQ(shark(0).mFacing, 1.0f);
    EXPECT_EQ(shark(0).mYaw, 0.0f);
    EXPECT_EQ(shark(1).mFacing, -1.0f);
    EXPECT_EQ(shark(1).mYaw, PI_F);
    EXPECT_FLOAT_EQ(shark(1).mSpeed, 10.0f * GetSharkDef(1).mCruiseMps);
    EXPECT_EQ(shark(1).mWayX, 13000.0f);
    EXPECT_EQ(shark(2).mX, before[2].mX);
    EXPECT_LT(shark(2).mY, 0.0f);
    EXPECT_EQ(shark(2).mHunger, before[2].mHungerS);
    EXPECT_EQ(shark(2).mFacing, 1.0f);
    EXPECT_EQ(shark(3).mX, before[3].mX);
    EXPECT_EQ(shark(3).mHunger, before[3].mHungerS);
    EXPECT_EQ(shark(4).mX, 20000.0f);

    // Nothing of it turns into a NaN once the sharks swim.
    for (int n = 0; n < 100; ++n) {
        step(50);
    }
    std::vector<SharkSave> after;
    GetState(mState, after);
    for (int i = 0; i < SHARK_COUNT; ++i) {
        EXPECT_TRUE(std::isfinite(after[i].mX) && std::isfinite(after[i].mY) &&
                    std::isfinite(after[i].mHungerS))
            << i;
        // 1200 m is over the beach island's shoal, where the ground leaves less than 4.5 m.
        const float ground = mWorld.groundY(after[i].mX);
        EXPECT_GE(after[i].mY, std::min(30.0f, ground - 15.0f)) << i;
        EXPECT_LE(after[i].mY, ground - 15.0f) << i;
    }
}

TEST_F(SeaLifeTest, AHungrySharkWithoutPreyLooksAgainEveryThreeSeconds) {
    PutShark(0, SX, SY, 1.0f, 0.0f);
    step(16);
    EXPECT_EQ(shark(0).mPrey, -1);
    EXPECT_FLOAT_EQ(shark(0).mHunger, SHARK_LOOK_AGAIN_S);

    // A fish swims into sight, but the shark only notices at its next look.
    mPop.mFish = {MakeFish(SPECIES_HERRING, {shark(0).mX + 150.0f, shark(0).mY}, 25.0f)};
    for (int n = 0; n < 29; ++n) {
        step(100);
        mPop.mFish[0].mPos = {shark(0).mX + 150.0f, shark(0).mY};
        mPop.mFish[0].mState = Fish::STATE_SWIM;
    }
    EXPECT_EQ(shark(0).mPrey, -1);
    step(100);
    step(100);
    EXPECT_EQ(shark(0).mPrey, 0);
    EXPECT_GT(shark(0).mChase, 8.5f);
}

TEST_F(SeaLifeTest, ASharkEatsPreyAtItsMouthAndIgnoresFishTooBig) {
    struct Case {
        int mShark;
        float mFacing;
        float mAheadPx; // fish offset along the facing
        float mLengthCm;
        bool mEaten;
    };
    const Case cases[] = {
        {0, 1.0f, 40.0f, 25.0f, true},   // blue shark, mouth 31.5 px ahead
        {0, -1.0f, 40.0f, 25.0f, true},  // the same facing west
        {0, 1.0f, -40.0f, 25.0f, false}, // behind it: hunted, not yet caught
        {0, 1.0f, 40.0f, 70.0f, false},  // longer than any blue shark takes
        {2, 1.0f, 25.0f, 30.0f, true},   // dogfish
        {2, 1.0f, 25.0f, 40.0f, false},  // too big for a dogfish
    };
    for (const Case& c : cases) {
        restart();
        // At home, where the prey is well inside the leash.
        const float x = 10.0f * GetSharkDef(c.mShark).mHomeM;
        const float y = SharkDepthY(mWorld, GetSharkDef(c.mShark), x);
        PutShark(c.mShark, x, y, c.mFacing, 0.0f);
        mPop.mFish = {MakeFish(SPECIES_COD, {x + c.mFacing * c.mAheadPx, y}, c.mLengthCm)};
        step(16);
        const Shark& s = shark(c.mShark);
        EXPECT_EQ(!mPop.mFish[0].mAlive, c.mEaten) << c.mShark << " " << c.mAheadPx << " " << c.mLengthCm;
        if (c.mEaten) {
            EXPECT_EQ(s.mPrey, -1);
            EXPECT_GE(s.mHunger, SHARK_FED_MIN_S);
            EXPECT_LE(s.mHunger, SHARK_FED_MAX_S);
        } else if (c.mLengthCm > GetSharkDef(c.mShark).mMaxPreyCm) {
            EXPECT_EQ(s.mPrey, -1);
            EXPECT_FLOAT_EQ(s.mHunger, SHARK_LOOK_AGAIN_S);
        } else {
            EXPECT_EQ(s.mPrey, 0);
        }
    }
}

TEST_F(SeaLifeTest, AChaseEndsWithAFortySecondPauseWhenThePreyGetsAway) {
    const float leashX = 10.0f * GetSharkDef(0).mHomeM + 10.0f * (SHARK_LEASH_M + GetSharkDef(0).mRangeM);
    struct Case {
        const char* mHow;
        std::function<void(FishPopulation&)> mEscape;
    };
    const Case cases[] = {
        {"past the leash", [&](FishPopulation& p) { p.mFish[0].mPos.x = leashX + 5.0f; }},
        {"bites the lure", [](FishPopulation& p) { p.mFish[0].mState = Fish::STATE_BITING; }},
        {"hooked", [](FishPopulation& p) { p.mFish[0].mState = Fish::STATE_HOOKED; }},
        {"gone from the population", [](FishPopulation& p) { p.mFish.clear(); }},
    };
    for (const Case& c : cases) {
        restart();
        // Hunting a fish just inside the leash, well out of reach of the mouth.
        PutShark(0, leashX - 200.0f, SY, 1.0f, 0.0f);
        mPop.mFish = {MakeFish(SPECIES_HERRING, {leashX - 20.0f, SY}, 25.0f)};
        step(16);
        ASSERT_EQ(shark(0).mPrey, 0) << c.mHow;
        c.mEscape(mPop);
        step(16);
        EXPECT_EQ(shark(0).mPrey, -1) << c.mHow;
        EXPECT_FLOAT_EQ(shark(0).mHunger, SHARK_MISS_S) << c.mHow;
    }

    // Out of time: prey that always keeps ahead.
    restart();
    PutShark(0, SX, SY, 1.0f, 0.0f);
    mPop.mFish = {MakeFish(SPECIES_HERRING, {SX + 300.0f, SY}, 25.0f)};
    float chasedS = 0.0f;
    while (shark(0).mHunger != SHARK_MISS_S && chasedS < 20.0f) {
        step(100);
        chasedS += 0.1f;
        mPop.mFish[0].mPos = {shark(0).mX + 300.0f, shark(0).mY};
        mPop.mFish[0].mState = Fish::STATE_SWIM;
    }
    EXPECT_NEAR(chasedS, SHARK_CHASE_S, 0.15f);
    EXPECT_TRUE(mPop.mFish[0].mAlive);
}

TEST_F(SeaLifeTest, SharksStayBelowTheSurfaceAndOffTheGround) {
    struct Case {
        float mY;
        float mGround;
        float mExpected;
    };
    const Case cases[] = {
        {5.0f, 500.0f, 30.0f},    {-40.0f, 500.0f, 30.0f}, {200.0f, 500.0f, 200.0f},
        {600.0f, 500.0f, 485.0f}, {35.0f, 40.0f, 25.0f}, // shallow: the ground wins
        {10.0f, 40.0f, 25.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ClampSharkY(c.mY, c.mGround), c.mExpected) << c.mY << " " << c.mGround;
    }

    // Through a step: above the surface band, below the ground, and over a shallow beach.
    float shallowX = -1.0f;
    for (float x = 0.0f; x < 20000.0f && shallowX < 0.0f; x += 10.0f) {
        float g = mWorld.groundY(x);
        if (g > 25.0f && g < 40.0f) {
            shallowX = x;
        }
    }
    ASSERT_GE(shallowX, 0.0f);
    const float deepGround = mWorld.groundY(SX);
    struct Place {
        float mX;
        float mY;
    };
    for (Place p : {Place{SX, 2.0f}, Place{SX, deepGround + 80.0f}, Place{shallowX, 20.0f}}) {
        restart();
        PutShark(0, p.mX, p.mY, 1.0f, 1000.0f);
        step(16);
        const Shark& s = shark(0);
        const float ground = mWorld.groundY(s.mX);
        EXPECT_LE(s.mY, ground - 15.0f + 1e-3f) << p.mX << " " << p.mY;
        if (ground >= 45.0f) {
            EXPECT_GE(s.mY, 30.0f) << p.mX << " " << p.mY;
        }
    }
    // Over the shallow ground it is both too near the surface and too near the ground: the nose
    // goes up, away from the ground.
    EXPECT_LT(shark(0).mPitch, 0.0f);
}

TEST_F(SeaLifeTest, AnOctopusInksOnceAndThenRestsFortyFiveSeconds) {
    SeaCritter octopus;
    octopus.mType = SeaCritter::OCTOPUS;
    octopus.mX = 3000.0f;
    octopus.mSize = 8.0f;
    octopus.mSeed = 5u;
    SeaCritter crab = octopus;
    crab.mType = SeaCritter::CRAB;
    mWorld.mCritters = {crab, octopus};
    float ox = 0.0f;
    float oy = 0.0f;
    Seabed::CritterPos(mWorld, mWorld.mCritters[1], 0.0f, ox, oy);

    mRod.mState = FishingRod::STATE_IN_WATER;
    mRod.mPos = {ox + 30.0f, oy - 20.0f};
    int inks = 0;
    size_t clouds = 0;
    for (int n = 0; n < 600; ++n) { // 60 s with the lure never leaving
        step(100);
        if (ink().size() > clouds) {
            ++inks;
            if (n == 0) {
                EXPECT_FLOAT_EQ(ink().back().mX, ox);
                EXPECT_FLOAT_EQ(ink().back().mY, oy - 14.0f);
                EXPECT_FLOAT_EQ(OctopusFright(mState, octopus.mX), 1.0f);
            }
            EXPECT_TRUE(n == 0 || (n >= 449 && n <= 451)) << n;
        }
        clouds = ink().size();
        if (n == 60) { // 6 s after inking the fright is half gone
            EXPECT_NEAR(OctopusFright(mState, octopus.mX), 0.5f, 0.02f);
        }
    }
    EXPECT_EQ(inks, 2);
    EXPECT_EQ(OctopusFright(mState, octopus.mX + 1.0f), 0.0f);
    EXPECT_EQ(OctopusFright(mState, crab.mX - 500.0f), 0.0f);

    // Who else startles it, and when it stays calm.
    const Vec2 mouth{ox - 40.0f, oy - 30.0f};
    struct Case {
        const char* mWhat;
        bool mLure;
        const Vec2* mNet;
        bool mShark;
        bool mGone;
        bool mInks;
    };
    const Case cases[] = {
        {"net mouth", false, &mouth, false, false, true},
        {"shark", false, nullptr, true, false, true},
        {"lure out of the water", false, nullptr, false, false, false},
        {"taken by the net", true, nullptr, false, true, false},
    };
    for (const Case& c : cases) {
        restart();
        mRod.mState = c.mLure ? FishingRod::STATE_IN_WATER : FishingRod::STATE_IDLE;
        if (c.mShark) {
            PutShark(2, ox + 20.0f, oy - 20.0f, 1.0f, 1000.0f);
        }
        if (c.mGone) {
            mWorld.setGone(1, 100.0f);
        }
        step(16, 0.0f, c.mNet);
        EXPECT_EQ(ink().size(), c.mInks ? 1u : 0u) << c.mWhat;
    }

    // The ink drifts off within its eight seconds.
    restart();
    mWorld.resetGone();
    mRod.mState = FishingRod::STATE_IN_WATER;
    step(100);
    ASSERT_EQ(ink().size(), 1u);
    mRod.mState = FishingRod::STATE_IDLE;
    for (int n = 0; n < 75; ++n) {
        step(100);
    }
    EXPECT_EQ(ink().size(), 1u);
    for (int n = 0; n < 5; ++n) {
        step(100);
    }
    EXPECT_TRUE(ink().empty());
}

TEST_F(SeaLifeTest, OctopusStatesThatNameNoCritterAreSkipped) {
    SeaCritter octopus;
    octopus.mType = SeaCritter::OCTOPUS;
    octopus.mX = 3000.0f;
    mWorld.mCritters = {octopus};
    mRod.mState = FishingRod::STATE_IN_WATER;
    mRod.mPos = {3000.0f, mWorld.groundY(3000.0f) - 10.0f};
    step(16);
    ASSERT_EQ(ink().size(), 1u);
    // The world's list shrinks under the built states (another world's data was loaded without a reset).
    World empty;
    empty.mSeed = WORLD_SEED_HOME;
    Update(mState, 46000, empty, mPop, mRod, nullptr, 0.0f, mRandom);
    EXPECT_EQ(ink().size(), 0u);
}

TEST_F(SeaLifeTest, NothingHappensInTheSouthernOcean) {
    PutShark(0, SX, SY, 1.0f, 0.0f);
    mPop.mFish = {MakeFish(SPECIES_HERRING, {SX + 40.0f, SY}, 25.0f)};
    std::vector<SharkSave> before;
    GetState(mState, before);
    const World& south = TestWorld(WORLD_SOUTH);
    for (int n = 0; n < 10; ++n) {
        Update(mState, 100, south, mPop, mRod, nullptr, 0.0f, mRandom);
    }
    std::vector<SharkSave> after;
    GetState(mState, after);
    for (int i = 0; i < SHARK_COUNT; ++i) {
        EXPECT_EQ(after[i].mX, before[i].mX) << i;
        EXPECT_EQ(after[i].mY, before[i].mY) << i;
        EXPECT_EQ(after[i].mHungerS, before[i].mHungerS) << i;
    }
    EXPECT_TRUE(mPop.mFish[0].mAlive);
    EXPECT_EQ(NameAt(mState, south, mBright, SX, SY, 0.0f), nullptr);
    EXPECT_STREQ(NameAt(mState, mWorld, mBright, SX, SY, 0.0f), "Blue shark");
}

TEST_F(SeaLifeTest, NamesSharksAndRaysWhereTheyCanBeSeen) {
    PutShark(0, SX, 600.0f, 1.0f, 1000.0f);
    // Box: 4 + half the body length across, 4 + 0.13 of it up and down.
    EXPECT_STREQ(NameAt(mState, mWorld, mBright, SX + 41.0f, 600.0f + 13.0f, 0.0f), "Blue shark");
    EXPECT_EQ(NameAt(mState, mWorld, mBright, SX + 42.0f, 600.0f, 0.0f), nullptr);
    EXPECT_EQ(NameAt(mState, mWorld, mBright, SX, 600.0f + 14.0f, 0.0f), nullptr);
    SetLanguage(LANG_DE);
    EXPECT_STREQ(NameAt(mState, mWorld, mBright, SX, 600.0f, 0.0f), "Blauhai");
    SetLanguage(LANG_EN);

    // At 60 m by day the shark is seen, by night not.
    Lighting day;
    day.begin(1.0f);
    Lighting night;
    night.begin(0.0f);
    EXPECT_STREQ(NameAt(mState, mWorld, day, SX, 600.0f, 0.0f), "Blue shark");
    EXPECT_EQ(NameAt(mState, mWorld, night, SX, 600.0f, 0.0f), nullptr);

    struct Case {
        int mShark;
        const char* mEn;
        const char* mDe;
    };
    const Case cases[] = {{2, "Spiny dogfish", "Dornhai"}, {6, "Hammerhead shark", "Hammerhai"}};
    for (const Case& c : cases) {
        restart();
        PutShark(c.mShark, SX, SY, -1.0f, 1000.0f);
        EXPECT_STREQ(NameAt(mState, mWorld, mBright, SX, SY, 0.0f), c.mEn);
        SetLanguage(LANG_DE);
        EXPECT_STREQ(NameAt(mState, mWorld, mBright, SX, SY, 0.0f), c.mDe);
        SetLanguage(LANG_EN);
    }

    // Unplaced sharks have no name, not even at their waiting height.
    restart();
    for (int i = 0; i < SHARK_COUNT; ++i) {
        EXPECT_EQ(NameAt(mState, mWorld, mBright, shark(i).mX, shark(i).mY, 0.0f), nullptr) << i;
    }

    // Rays: over sand and mud, near the ground.
    std::vector<Animal> rays;
    BuildRays(mWorld, rays);
    ASSERT_FALSE(rays.empty());
    const Animal* deepest = &rays[0];
    for (const Animal& ray : rays) {
        EXPECT_GE(mWorld.groundDepthM(10.0f * ray.mHomeM), 5.0f);
        EXPECT_LE(mWorld.groundDepthM(10.0f * ray.mHomeM), 80.0f);
        if (mWorld.groundY(10.0f * ray.mHomeM) > mWorld.groundY(10.0f * deepest->mHomeM)) {
            deepest = &ray;
        }
    }
    const float t = 37.0f;
    const AnimalPose pose = PlaceRay(mWorld, *deepest, t);
    EXPECT_LT(pose.mY, mWorld.groundY(pose.mX));
    EXPECT_STREQ(NameAt(mState, mWorld, mBright, pose.mX, pose.mY, t), "Thornback ray");
    SetLanguage(LANG_DE);
    EXPECT_STREQ(NameAt(mState, mWorld, mBright, pose.mX, pose.mY, t), "Nagelrochen");
    SetLanguage(LANG_EN);
    ASSERT_GT(pose.mY, 500.0f);
    EXPECT_EQ(NameAt(mState, mWorld, night, pose.mX, pose.mY, t), nullptr);
}

TEST_F(SeaLifeTest, DrawsLitSharksAndInkAtHomeOnly) {
    SoftwareCanvas canvas(200, 120);
    LoadSprites();
    PutShark(0, SX, SY, 1.0f, 1000.0f);
    FrameView view = FrameViewAt(SX - 100.0f, SY - 60.0f, 200.0f, 120.0f, &mBright);
    view.mWorld = &mWorld;
    Draw(view, mState);
    EXPECT_GT(canvas.countNonBlack(), 200);
    EXPECT_FALSE(canvas.isBlack(100, 60));
    EXPECT_TRUE(canvas.isBlack(100, 10));

    // Not in the dark, not while unplaced, not in the other world, and nothing without sheets.
    Lighting night;
    night.begin(0.0f);
    PutShark(0, SX, 600.0f, 1.0f, 1000.0f);
    FrameView dark = FrameViewAt(SX - 100.0f, 600.0f - 60.0f, 200.0f, 120.0f, &night);
    dark.mWorld = &mWorld;
    canvas.clear();
    Draw(dark, mState);
    EXPECT_EQ(canvas.countNonBlack(), 0);

    PutShark(0, SX, -1.0f, 1.0f, 1000.0f);
    FrameView top = FrameViewAt(SX - 100.0f, -61.0f, 200.0f, 120.0f, &mBright);
    canvas.clear();
    Draw(top, mState);
    EXPECT_EQ(canvas.countNonBlack(), 0);

    PutShark(0, SX, SY, 1.0f, 1000.0f);
    view.mWorldIndex = WORLD_SOUTH;
    canvas.clear();
    Draw(view, mState);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    view.mWorldIndex = WORLD_HOME;

    UnloadSprites();
    canvas.clear(90, 120, 140);
    Draw(view, mState);
    EXPECT_TRUE(Near(canvas.at(100, 60), 90, 120, 140, 0));

    // Ink shows dark against the water, also without any sheet.
    SeaCritter octopus;
    octopus.mType = SeaCritter::OCTOPUS;
    octopus.mX = SX;
    mWorld.mCritters = {octopus};
    float ox = 0.0f;
    float oy = 0.0f;
    Seabed::CritterPos(mWorld, mWorld.mCritters[0], 0.0f, ox, oy);
    mRod.mState = FishingRod::STATE_IN_WATER;
    mRod.mPos = {ox, oy};
    step(1000);
    ASSERT_EQ(ink().size(), 1u);
    FrameView inkView = FrameViewAt(ox - 100.0f, oy - 60.0f, 200.0f, 120.0f, &mBright);
    canvas.clear(90, 120, 140);
    Draw(inkView, mState);
    SDL_Color c = canvas.at(100, 46);
    EXPECT_LT(c.r + c.g + c.b, 90 + 120 + 140 - 150);
    inkView.mWorldIndex = WORLD_SOUTH;
    canvas.clear(90, 120, 140);
    Draw(inkView, mState);
    EXPECT_TRUE(Near(canvas.at(100, 46), 90, 120, 140, 0));
}

namespace {

// One game's sea life with its own generator, fish and rod, played by a fixed script.
struct Sea {
    State mState;
    GameRandom mRandom;
    FishPopulation mPop;
    FishingRod mRod;
    const Vec2* mNetMouth = nullptr;
};

// Shark `hunter` hungry at home with a fish of `preyCm` ahead, the rest as Reset left them; the
// rod in the water near the first octopus when `lureAt` is given.
void StartSea(Sea& sea, const World& world, unsigned seed, int hunter, float preyCm, const Vec2* lureAt) {
    sea.mRandom.seed(seed);
    Reset(sea.mState, sea.mRandom);
    std::vector<SharkSave> saves;
    GetState(sea.mState, saves);
    const float x = 10.0f * GetSharkDef(hunter).mHomeM;
    const float y = SharkDepthY(world, GetSharkDef(hunter), x);
    saves[hunter] = {x, y, 1.0f, 0.0f};
    SetState(sea.mState, saves);
    sea.mPop.mFish = {MakeFish(SPECIES_COD, {x + 150.0f, y}, preyCm)};
    if (lureAt) {
        sea.mRod.mState = FishingRod::STATE_IN_WATER;
        sea.mRod.mPos = *lureAt;
    }
}

void StepSea(Sea& sea, const World& world, int frame) {
    Update(sea.mState, 50, world, sea.mPop, sea.mRod, sea.mNetMouth, 0.05f * static_cast<float>(frame),
           sea.mRandom);
}

// Everything a step leaves behind, compared exactly.
void ExpectSameSea(const Sea& a, const Sea& b, const char* what) {
    std::vector<SharkSave> sa;
    std::vector<SharkSave> sb;
    GetState(a.mState, sa);
    GetState(b.mState, sb);
    ASSERT_EQ(sa.size(), sb.size()) << what;
    for (size_t i = 0; i < sa.size(); ++i) {
        EXPECT_EQ(sa[i].mX, sb[i].mX) << what << " shark " << i;
        EXPECT_EQ(sa[i].mY, sb[i].mY) << what << " shark " << i;
        EXPECT_EQ(sa[i].mFacing, sb[i].mFacing) << what << " shark " << i;
        EXPECT_EQ(sa[i].mHungerS, sb[i].mHungerS) << what << " shark " << i;
        EXPECT_EQ(a.mState.mSharks[i].mPrey, b.mState.mSharks[i].mPrey) << what << " shark " << i;
    }
    ASSERT_EQ(a.mState.mInk.size(), b.mState.mInk.size()) << what;
    for (size_t i = 0; i < a.mState.mInk.size(); ++i) {
        EXPECT_EQ(a.mState.mInk[i].mAge, b.mState.mInk[i].mAge) << what;
        EXPECT_EQ(a.mState.mInk[i].mX, b.mState.mInk[i].mX) << what;
    }
    ASSERT_EQ(a.mState.mOctopus.size(), b.mState.mOctopus.size()) << what;
    for (size_t i = 0; i < a.mState.mOctopus.size(); ++i) {
        EXPECT_EQ(a.mState.mOctopus[i].mFright, b.mState.mOctopus[i].mFright) << what;
    }
    EXPECT_EQ(a.mRandom.state(), b.mRandom.state()) << what;
    EXPECT_EQ(a.mPop.mFish[0].mAlive, b.mPop.mFish[0].mAlive) << what;
}

} // namespace

TEST_F(SeaLifeTest, TwoStatesSideBySideKeepToThemselvesAndASeedReplaysExactly) {
    SeaCritter octopus;
    octopus.mType = SeaCritter::OCTOPUS;
    octopus.mX = 3000.0f;
    mWorld.mCritters = {octopus};
    float ox = 0.0f;
    float oy = 0.0f;
    Seabed::CritterPos(mWorld, mWorld.mCritters[0], 0.0f, ox, oy);
    const Vec2 lure{ox + 30.0f, oy - 20.0f};
    const Vec2 mouth{ox - 40.0f, oy - 30.0f};
    constexpr int FRAMES = 140; // 7 s, less than an ink cloud lasts

    // Each alone: A's blue shark hunts, its lure frightens the octopus; B's dogfish hunts a fish
    // too big for it and its net passes the octopus a little later.
    Sea aloneA;
    Sea aloneB;
    StartSea(aloneA, mWorld, 7u, 0, 25.0f, &lure);
    StartSea(aloneB, mWorld, 4242u, 2, 45.0f, nullptr);
    for (int n = 0; n < FRAMES; ++n) {
        StepSea(aloneA, mWorld, n);
    }
    for (int n = 0; n < FRAMES; ++n) {
        aloneB.mNetMouth = n >= 40 ? &mouth : nullptr;
        StepSea(aloneB, mWorld, n);
    }
    // The script does something in both, and the two differ.
    EXPECT_FALSE(aloneA.mPop.mFish[0].mAlive);
    EXPECT_TRUE(aloneB.mPop.mFish[0].mAlive);
    ASSERT_FALSE(aloneA.mState.mInk.empty());
    ASSERT_FALSE(aloneB.mState.mInk.empty());
    EXPECT_NE(aloneA.mState.mInk[0].mAge, aloneB.mState.mInk[0].mAge);
    EXPECT_NE(aloneA.mState.mSharks[1].mX, aloneB.mState.mSharks[1].mX);

    // Stepped in turns, frame by frame, each ends exactly where it did alone.
    Sea a;
    Sea b;
    StartSea(a, mWorld, 7u, 0, 25.0f, &lure);
    StartSea(b, mWorld, 4242u, 2, 45.0f, nullptr);
    for (int n = 0; n < FRAMES; ++n) {
        StepSea(a, mWorld, n);
        b.mNetMouth = n >= 40 ? &mouth : nullptr;
        StepSea(b, mWorld, n);
    }
    ExpectSameSea(a, aloneA, "A beside B");
    ExpectSameSea(b, aloneB, "B beside A");

    // The same seed and script replay it exactly.
    Sea again;
    StartSea(again, mWorld, 7u, 0, 25.0f, &lure);
    for (int n = 0; n < FRAMES; ++n) {
        StepSea(again, mWorld, n);
    }
    ExpectSameSea(again, aloneA, "A replayed");
}

TEST_F(SeaLifeTest, AStateKeepsTheRaysOfTheWorldItLastSwamIn) {
    World other;
    other.mSeed = WORLD_SEED_HOME + 1;
    std::vector<Animal> home;
    std::vector<Animal> away;
    BuildRays(mWorld, home);
    BuildRays(other, away);
    ASSERT_FALSE(home.empty());
    auto sameRays = [](const std::vector<Animal>& x, const std::vector<Animal>& y) {
        return x.size() == y.size() &&
               std::equal(x.begin(), x.end(), y.begin(), [](const Animal& p, const Animal& q) {
                   return p.mHomeM == q.mHomeM && p.mSizePx == q.mSizePx && p.mPhase == q.mPhase;
               });
    };
    ASSERT_FALSE(sameRays(home, away)) << "another seabed, other rays";

    State second;
    Reset(second, mRandom);
    step(16);
    Update(second, 16, other, mPop, mRod, nullptr, 0.0f, mRandom);
    std::vector<Animal> scratch;
    EXPECT_TRUE(sameRays(Rays(mState, mWorld, scratch), home));
    EXPECT_TRUE(scratch.empty()) << "kept by the step, not built again";
    EXPECT_TRUE(sameRays(Rays(second, other, scratch), away));
    // Asked about a world it has not swum in, a state hands out that world's rays.
    EXPECT_TRUE(sameRays(Rays(mState, other, scratch), away));
    EXPECT_TRUE(sameRays(Rays(State{}, mWorld, scratch), home));
}

TEST_F(SeaLifeTest, TheFrameViewsFrightFunctionReadsTheStateItIsGiven) {
    State a;
    State b;
    a.mOctopus = {OctopusState{3000.0f, 0.75f, 10.0f, 0}};
    b.mOctopus = {OctopusState{3000.0f, 0.25f, 10.0f, 0}};
    EXPECT_EQ(OctopusFrightOf(&a, 3000.0f), 0.75f);
    EXPECT_EQ(OctopusFrightOf(&a, 3001.0f), 0.0f);
    EXPECT_EQ(OctopusFrightOf(&b, 3000.0f), 0.25f);
    EXPECT_EQ(OctopusFrightOf(&a, 3000.0f), 0.75f) << "asking about b left a alone";
    EXPECT_EQ(OctopusFrightOf(nullptr, 3000.0f), 0.0f);
}
