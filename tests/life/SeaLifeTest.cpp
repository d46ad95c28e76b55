#include "SeaLife.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishTestSupport.hpp"
#include "FishingRod.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "ModuleState.hpp"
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
        ResetModuleState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mBright.setFullBright(true);
    }
    void TearDown() override { ResetModuleState(); }

    // Shark `who` at (x, y) with the given hunger; the others far off at home and fed.
    static void PutShark(int who, float x, float y, float facing, float hunger) {
        std::vector<SharkSave> saves(SHARK_COUNT);
        for (int i = 0; i < SHARK_COUNT; ++i) {
            saves[i] = {10.0f * GetSharkDef(i).mHomeM, -1.0f, 1.0f, 10000.0f};
        }
        saves[who] = {x, y, facing, hunger};
        SetState(saves);
    }

    void step(int dtMs = 16, float time = 0.0f, const Vec2* netMouth = nullptr) {
        Update(dtMs, mWorld, mPop, mRod, netMouth, time);
    }

    World mWorld;
    FishPopulation mPop;
    FishingRod mRod;
    Lighting mBright;
};

} // namespace

TEST_F(SeaLifeTest, ResetStartsEverySharkUnplacedInItsStretch) {
    for (unsigned seed : {1u, 7u, 4242u}) {
        GameSrand(seed);
        Reset();
        for (int i = 0; i < SHARK_COUNT; ++i) {
            const Shark& s = GetShark(i);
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
        const Shark& s = GetShark(i);
        const float ground = mWorld.groundY(s.mX);
        EXPECT_NEAR(s.mY, SharkDepthY(mWorld, GetSharkDef(i), s.mX), 0.5f) << i;
        EXPECT_GE(s.mY, 30.0f) << i;
        EXPECT_LE(s.mY, ground - 15.0f) << i;
    }
}

TEST_F(SeaLifeTest, SetStateTakesExactlyEightRecordsAndKeepsBadNumbersOut) {
    std::vector<SharkSave> before;
    GetState(before);
    ASSERT_EQ(before.size(), static_cast<size_t>(SHARK_COUNT));

    for (size_t count : {0u, 7u, 9u}) {
        std::vector<SharkSave> wrong(count, SharkSave{1234.0f, 200.0f, -1.0f, 5.0f});
        SetState(wrong);
        for (int i = 0; i < SHARK_COUNT; ++i) {
            EXPECT_EQ(GetShark(i).mX, before[i].mX) << count;
            EXPECT_EQ(GetShark(i).mHunger, before[i].mHungerS) << count;
        }
    }

    std::vector<SharkSave> saves(SHARK_COUNT, SharkSave{12000.0f, 180.0f, 1.0f, 33.0f});
    saves[1] = {13000.0f, 150.0f, -1.0f, 7.0f};
    saves[2] = {NaN, NaN, 0.0f, INF}; // damaged: keeps its x and hunger, is placed afresh
    saves[3] = {INF, 150.0f, NaN, NaN};
    saves[4] = {1e30f, 150.0f, 1.0f, 10.0f}; // far off the coast: brought back to its end
    SetState(saves);
    EXPECT_EQ(GetShark(0).mX, 12000.0f);
    EXPECT_EQ(GetShark(0).mY, 180.0f);
    EXPECT_EQ(GetShark(0).mHunger, 33.0f);
    EXPECT_EQ(GetShark(0).mFacing, 1.0f);
    EXPECT_EQ(GetShark(0).mYaw, 0.0f);
    EXPECT_EQ(GetShark(1).mFacing, -1.0f);
    EXPECT_EQ(GetShark(1).mYaw, PI_F);
    EXPECT_FLOAT_EQ(GetShark(1).mSpeed, 10.0f * GetSharkDef(1).mCruiseMps);
    EXPECT_EQ(GetShark(1).mWayX, 13000.0f);
    EXPECT_EQ(GetShark(2).mX, before[2].mX);
    EXPECT_LT(GetShark(2).mY, 0.0f);
    EXPECT_EQ(GetShark(2).mHunger, before[2].mHungerS);
    EXPECT_EQ(GetShark(2).mFacing, 1.0f);
    EXPECT_EQ(GetShark(3).mX, before[3].mX);
    EXPECT_EQ(GetShark(3).mHunger, before[3].mHungerS);
    EXPECT_EQ(GetShark(4).mX, 20000.0f);

    // Nothing of it turns into a NaN once the sharks swim.
    for (int n = 0; n < 100; ++n) {
        step(50);
    }
    std::vector<SharkSave> after;
    GetState(after);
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
    EXPECT_EQ(GetShark(0).mPrey, -1);
    EXPECT_FLOAT_EQ(GetShark(0).mHunger, SHARK_LOOK_AGAIN_S);

    // A fish swims into sight, but the shark only notices at its next look.
    mPop.mFish = {MakeFish(SPECIES_HERRING, {GetShark(0).mX + 150.0f, GetShark(0).mY}, 25.0f)};
    for (int n = 0; n < 29; ++n) {
        step(100);
        mPop.mFish[0].mPos = {GetShark(0).mX + 150.0f, GetShark(0).mY};
        mPop.mFish[0].mState = Fish::STATE_SWIM;
    }
    EXPECT_EQ(GetShark(0).mPrey, -1);
    step(100);
    step(100);
    EXPECT_EQ(GetShark(0).mPrey, 0);
    EXPECT_GT(GetShark(0).mChase, 8.5f);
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
        ResetModuleState();
        // At home, where the prey is well inside the leash.
        const float x = 10.0f * GetSharkDef(c.mShark).mHomeM;
        const float y = SharkDepthY(mWorld, GetSharkDef(c.mShark), x);
        PutShark(c.mShark, x, y, c.mFacing, 0.0f);
        mPop.mFish = {MakeFish(SPECIES_COD, {x + c.mFacing * c.mAheadPx, y}, c.mLengthCm)};
        step(16);
        const Shark& s = GetShark(c.mShark);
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
        ResetModuleState();
        // Hunting a fish just inside the leash, well out of reach of the mouth.
        PutShark(0, leashX - 200.0f, SY, 1.0f, 0.0f);
        mPop.mFish = {MakeFish(SPECIES_HERRING, {leashX - 20.0f, SY}, 25.0f)};
        step(16);
        ASSERT_EQ(GetShark(0).mPrey, 0) << c.mHow;
        c.mEscape(mPop);
        step(16);
        EXPECT_EQ(GetShark(0).mPrey, -1) << c.mHow;
        EXPECT_FLOAT_EQ(GetShark(0).mHunger, SHARK_MISS_S) << c.mHow;
    }

    // Out of time: prey that always keeps ahead.
    ResetModuleState();
    PutShark(0, SX, SY, 1.0f, 0.0f);
    mPop.mFish = {MakeFish(SPECIES_HERRING, {SX + 300.0f, SY}, 25.0f)};
    float chasedS = 0.0f;
    while (GetShark(0).mHunger != SHARK_MISS_S && chasedS < 20.0f) {
        step(100);
        chasedS += 0.1f;
        mPop.mFish[0].mPos = {GetShark(0).mX + 300.0f, GetShark(0).mY};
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
        ResetModuleState();
        PutShark(0, p.mX, p.mY, 1.0f, 1000.0f);
        step(16);
        const Shark& s = GetShark(0);
        const float ground = mWorld.groundY(s.mX);
        EXPECT_LE(s.mY, ground - 15.0f + 1e-3f) << p.mX << " " << p.mY;
        if (ground >= 45.0f) {
            EXPECT_GE(s.mY, 30.0f) << p.mX << " " << p.mY;
        }
    }
    // Over the shallow ground it is both too near the surface and too near the ground: the nose
    // goes up, away from the ground.
    EXPECT_LT(GetShark(0).mPitch, 0.0f);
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
        if (GetInk().size() > clouds) {
            ++inks;
            if (n == 0) {
                EXPECT_FLOAT_EQ(GetInk().back().mX, ox);
                EXPECT_FLOAT_EQ(GetInk().back().mY, oy - 14.0f);
                EXPECT_FLOAT_EQ(OctopusFright(octopus.mX), 1.0f);
            }
            EXPECT_TRUE(n == 0 || (n >= 449 && n <= 451)) << n;
        }
        clouds = GetInk().size();
        if (n == 60) { // 6 s after inking the fright is half gone
            EXPECT_NEAR(OctopusFright(octopus.mX), 0.5f, 0.02f);
        }
    }
    EXPECT_EQ(inks, 2);
    EXPECT_EQ(OctopusFright(octopus.mX + 1.0f), 0.0f);
    EXPECT_EQ(OctopusFright(crab.mX - 500.0f), 0.0f);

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
        ResetModuleState();
        mRod.mState = c.mLure ? FishingRod::STATE_IN_WATER : FishingRod::STATE_IDLE;
        if (c.mShark) {
            PutShark(2, ox + 20.0f, oy - 20.0f, 1.0f, 1000.0f);
        }
        if (c.mGone) {
            mWorld.setGone(1, 100.0f);
        }
        step(16, 0.0f, c.mNet);
        EXPECT_EQ(GetInk().size(), c.mInks ? 1u : 0u) << c.mWhat;
    }

    // The ink drifts off within its eight seconds.
    ResetModuleState();
    mWorld.resetGone();
    mRod.mState = FishingRod::STATE_IN_WATER;
    step(100);
    ASSERT_EQ(GetInk().size(), 1u);
    mRod.mState = FishingRod::STATE_IDLE;
    for (int n = 0; n < 75; ++n) {
        step(100);
    }
    EXPECT_EQ(GetInk().size(), 1u);
    for (int n = 0; n < 5; ++n) {
        step(100);
    }
    EXPECT_TRUE(GetInk().empty());
}

TEST_F(SeaLifeTest, OctopusStatesThatNameNoCritterAreSkipped) {
    SeaCritter octopus;
    octopus.mType = SeaCritter::OCTOPUS;
    octopus.mX = 3000.0f;
    mWorld.mCritters = {octopus};
    mRod.mState = FishingRod::STATE_IN_WATER;
    mRod.mPos = {3000.0f, mWorld.groundY(3000.0f) - 10.0f};
    step(16);
    ASSERT_EQ(GetInk().size(), 1u);
    // The world's list shrinks under the built states (another world's data was loaded without a reset).
    World empty;
    empty.mSeed = WORLD_SEED_HOME;
    Update(46000, empty, mPop, mRod, nullptr, 0.0f);
    EXPECT_EQ(GetInk().size(), 0u);
}

TEST_F(SeaLifeTest, NothingHappensInTheSouthernOcean) {
    PutShark(0, SX, SY, 1.0f, 0.0f);
    mPop.mFish = {MakeFish(SPECIES_HERRING, {SX + 40.0f, SY}, 25.0f)};
    std::vector<SharkSave> before;
    GetState(before);
    SetCurrentWorld(WORLD_SOUTH);
    for (int n = 0; n < 10; ++n) {
        step(100);
    }
    std::vector<SharkSave> after;
    GetState(after);
    for (int i = 0; i < SHARK_COUNT; ++i) {
        EXPECT_EQ(after[i].mX, before[i].mX) << i;
        EXPECT_EQ(after[i].mY, before[i].mY) << i;
        EXPECT_EQ(after[i].mHungerS, before[i].mHungerS) << i;
    }
    EXPECT_TRUE(mPop.mFish[0].mAlive);
    EXPECT_EQ(NameAt(mWorld, mBright, SX, SY, 0.0f), nullptr);
    SetCurrentWorld(WORLD_HOME);
    EXPECT_STREQ(NameAt(mWorld, mBright, SX, SY, 0.0f), "Blue shark");
}

TEST_F(SeaLifeTest, NamesSharksAndRaysWhereTheyCanBeSeen) {
    PutShark(0, SX, 600.0f, 1.0f, 1000.0f);
    // Box: 4 + half the body length across, 4 + 0.13 of it up and down.
    EXPECT_STREQ(NameAt(mWorld, mBright, SX + 41.0f, 600.0f + 13.0f, 0.0f), "Blue shark");
    EXPECT_EQ(NameAt(mWorld, mBright, SX + 42.0f, 600.0f, 0.0f), nullptr);
    EXPECT_EQ(NameAt(mWorld, mBright, SX, 600.0f + 14.0f, 0.0f), nullptr);
    SetLanguage(LANG_DE);
    EXPECT_STREQ(NameAt(mWorld, mBright, SX, 600.0f, 0.0f), "Blauhai");
    SetLanguage(LANG_EN);

    // At 60 m by day the shark is seen, by night not.
    Lighting day;
    day.begin(1.0f);
    Lighting night;
    night.begin(0.0f);
    EXPECT_STREQ(NameAt(mWorld, day, SX, 600.0f, 0.0f), "Blue shark");
    EXPECT_EQ(NameAt(mWorld, night, SX, 600.0f, 0.0f), nullptr);

    struct Case {
        int mShark;
        const char* mEn;
        const char* mDe;
    };
    const Case cases[] = {{2, "Spiny dogfish", "Dornhai"}, {6, "Hammerhead shark", "Hammerhai"}};
    for (const Case& c : cases) {
        ResetModuleState();
        PutShark(c.mShark, SX, SY, -1.0f, 1000.0f);
        EXPECT_STREQ(NameAt(mWorld, mBright, SX, SY, 0.0f), c.mEn);
        SetLanguage(LANG_DE);
        EXPECT_STREQ(NameAt(mWorld, mBright, SX, SY, 0.0f), c.mDe);
        SetLanguage(LANG_EN);
    }

    // Unplaced sharks have no name, not even at their waiting height.
    ResetModuleState();
    for (int i = 0; i < SHARK_COUNT; ++i) {
        EXPECT_EQ(NameAt(mWorld, mBright, GetShark(i).mX, GetShark(i).mY, 0.0f), nullptr) << i;
    }

    // Rays: over sand and mud, near the ground.
    const std::vector<Animal>& rays = Rays(mWorld);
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
    EXPECT_STREQ(NameAt(mWorld, mBright, pose.mX, pose.mY, t), "Thornback ray");
    SetLanguage(LANG_DE);
    EXPECT_STREQ(NameAt(mWorld, mBright, pose.mX, pose.mY, t), "Nagelrochen");
    SetLanguage(LANG_EN);
    ASSERT_GT(pose.mY, 500.0f);
    EXPECT_EQ(NameAt(mWorld, night, pose.mX, pose.mY, t), nullptr);
}

TEST_F(SeaLifeTest, DrawsLitSharksAndInkAtHomeOnly) {
    SoftwareCanvas canvas(200, 120);
    LoadSprites();
    PutShark(0, SX, SY, 1.0f, 1000.0f);
    FrameView view = FrameViewAt(SX - 100.0f, SY - 60.0f, 200.0f, 120.0f, &mBright);
    view.mWorld = &mWorld;
    Draw(view);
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
    Draw(dark);
    EXPECT_EQ(canvas.countNonBlack(), 0);

    PutShark(0, SX, -1.0f, 1.0f, 1000.0f);
    FrameView top = FrameViewAt(SX - 100.0f, -61.0f, 200.0f, 120.0f, &mBright);
    canvas.clear();
    Draw(top);
    EXPECT_EQ(canvas.countNonBlack(), 0);

    PutShark(0, SX, SY, 1.0f, 1000.0f);
    view.mWorldIndex = WORLD_SOUTH;
    canvas.clear();
    Draw(view);
    EXPECT_EQ(canvas.countNonBlack(), 0);
    view.mWorldIndex = WORLD_HOME;

    UnloadSprites();
    canvas.clear(90, 120, 140);
    Draw(view);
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
    ASSERT_EQ(GetInk().size(), 1u);
    FrameView inkView = FrameViewAt(ox - 100.0f, oy - 60.0f, 200.0f, 120.0f, &mBright);
    canvas.clear(90, 120, 140);
    Draw(inkView);
    SDL_Color c = canvas.at(100, 46);
    EXPECT_LT(c.r + c.g + c.b, 90 + 120 + 140 - 150);
    inkView.mWorldIndex = WORLD_SOUTH;
    canvas.clear(90, 120, 140);
    Draw(inkView);
    EXPECT_TRUE(Near(canvas.at(100, 46), 90, 120, 140, 0));
}
