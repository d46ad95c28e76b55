/*
 * Checks World::generate. The same kind and seed must rebuild an identical world whatever state
 * the given generator was in, unknown kinds must fall back to the home coast, and regenerating
 * must clear the old world. It also pins early rock draws and checks ranges for plants, rocks,
 * formations, kelp, corals and critters. The home and south worlds are generated once per suite,
 * together with each generator's state afterwards, and the tests compare against these with
 * ExpectSameWorld.
 */
#include "../support/ProcessState.hpp"
#include "CRandom.hpp"
#include "Islands.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Float nearest to 2 pi, used as the upper bound for plant phases.
constexpr float TWO_PI_F = 6.2831855f;

// Field-by-field comparison, so a difference names the list and index.
void ExpectSameWorld(const World& a, const World& b) {
    // ASSERT inside this void helper returns only from the helper, so the first mismatch stops the
    // comparison. Floats are compared with ==, because the same seed must reproduce identical
    // values.
    ASSERT_EQ(a.kind(), b.kind());
    ASSERT_EQ(a.mSeed, b.mSeed);
    ASSERT_EQ(a.mPlants.size(), b.mPlants.size());
    for (size_t i = 0; i < a.mPlants.size(); ++i) {
        const SeaPlant& p = a.mPlants[i];
        const SeaPlant& q = b.mPlants[i];
        ASSERT_TRUE(p.mType == q.mType && p.mX == q.mX && p.mHeight == q.mHeight && p.mPhase == q.mPhase &&
                    p.mColorVariant == q.mColorVariant && p.mLift == q.mLift && p.mSeed == q.mSeed)
            << "plant " << i;
    }
    ASSERT_EQ(a.mRocks.size(), b.mRocks.size());
    for (size_t i = 0; i < a.mRocks.size(); ++i) {
        ASSERT_TRUE(a.mRocks[i].mX == b.mRocks[i].mX && a.mRocks[i].mRadius == b.mRocks[i].mRadius &&
                    a.mRocks[i].mSeed == b.mRocks[i].mSeed)
            << "rock " << i;
    }
    ASSERT_EQ(a.mFormations.size(), b.mFormations.size());
    for (size_t i = 0; i < a.mFormations.size(); ++i) {
        const SeaFormation& f = a.mFormations[i];
        const SeaFormation& g = b.mFormations[i];
        ASSERT_TRUE(f.mType == g.mType && f.mX0 == g.mX0 && f.mX1 == g.mX1 && f.mTop == g.mTop &&
                    f.mFog == g.mFog && f.mCaveX == g.mCaveX && f.mCaveY == g.mCaveY &&
                    f.mCaveRx == g.mCaveRx && f.mCaveRy == g.mCaveRy && f.mSeed == g.mSeed)
            << "formation " << i;
    }
    ASSERT_EQ(a.mCorals.size(), b.mCorals.size());
    for (size_t i = 0; i < a.mCorals.size(); ++i) {
        const SeaCoral& c = a.mCorals[i];
        const SeaCoral& d = b.mCorals[i];
        ASSERT_TRUE(c.mType == d.mType && c.mX == d.mX && c.mLift == d.mLift && c.mHeight == d.mHeight &&
                    c.mPhase == d.mPhase && c.mColor == d.mColor && c.mParts.size() == d.mParts.size())
            << "coral " << i;
        for (size_t k = 0; k < c.mParts.size(); ++k) {
            const CoralPart& p = c.mParts[k];
            const CoralPart& q = d.mParts[k];
            ASSERT_TRUE(p.mAx == q.mAx && p.mAy == q.mAy && p.mBx == q.mBx && p.mBy == q.mBy &&
                        p.mWidth == q.mWidth && p.mT == q.mT && p.mBlob == q.mBlob)
                << "coral " << i << " part " << k;
        }
    }
    ASSERT_EQ(a.mKelp.size(), b.mKelp.size());
    for (size_t i = 0; i < a.mKelp.size(); ++i) {
        ASSERT_TRUE(a.mKelp[i].mType == b.mKelp[i].mType && a.mKelp[i].mX == b.mKelp[i].mX &&
                    a.mKelp[i].mHeight == b.mKelp[i].mHeight && a.mKelp[i].mPhase == b.mKelp[i].mPhase &&
                    a.mKelp[i].mSeed == b.mKelp[i].mSeed)
            << "kelp " << i;
    }
    ASSERT_EQ(a.mCritters.size(), b.mCritters.size());
    for (size_t i = 0; i < a.mCritters.size(); ++i) {
        const SeaCritter& c = a.mCritters[i];
        const SeaCritter& d = b.mCritters[i];
        ASSERT_TRUE(c.mType == d.mType && c.mX == d.mX && c.mLift == d.mLift && c.mSize == d.mSize &&
                    c.mPhase == d.mPhase && c.mColor == d.mColor && c.mSeed == d.mSeed)
            << "critter " << i;
    }
}

// Counts the critters of one type.
int CountCritters(const World& w, SeaCritter::Type type) {
    int n = 0;
    for (const SeaCritter& c : w.mCritters) {
        n += c.mType == type ? 1 : 0;
    }
    return n;
}

// Generating a world is the expensive part; build each once for the suite.
class WorldGenerateTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Each world gets a fresh default generator. Its state after generation is stored so later
        // tests can check where a generator must end up.
        GameRandom homeRng;
        sHome = new World();
        sHome->generate(WORLD_HOME, WORLD_SEED_HOME, homeRng);
        sHomeRandState = homeRng.state();
        GameRandom southRng;
        sSouth = new World();
        sSouth->generate(WORLD_SOUTH, WORLD_SEED_SOUTH, southRng);
        sSouthRandState = southRng.state();
    }
    static void TearDownTestSuite() {
        delete sHome;
        delete sSouth;
        sHome = nullptr;
        sSouth = nullptr;
    }
    // Only process state is reset after each test; the shared worlds are not rebuilt and are only
    // read.
    void TearDown() override { ResetProcessState(); }

    static World* sHome;
    static World* sSouth;
    static unsigned sHomeRandState;
    static unsigned sSouthRandState;
};

World* WorldGenerateTest::sHome = nullptr;
World* WorldGenerateTest::sSouth = nullptr;
unsigned WorldGenerateTest::sHomeRandState = 0;
unsigned WorldGenerateTest::sSouthRandState = 0;

} // namespace

TEST_F(WorldGenerateTest, SameKindAndSeedGiveTheSameWorldWhateverTheGenerator) {
    EXPECT_EQ(sHome->kind(), WORLD_HOME);
    EXPECT_EQ(sSouth->kind(), WORLD_SOUTH);
    // Generators in other states: generation seeds the one it is given, draws only from it, and
    // leaves it where the first run left its own, so later users see the same sequence.
    for (int world : {WORLD_HOME, WORLD_SOUTH}) {
        GameRandom rng(12345u);
        rng.next();
        World again;
        again.generate(world, WorldSeedFor(world), rng);
        ExpectSameWorld(world == WORLD_HOME ? *sHome : *sSouth, again);
        // The generator ends in the state the first run left, so its final state depends only on
        // kind and seed.
        EXPECT_EQ(rng.state(), world == WORLD_HOME ? sHomeRandState : sSouthRandState) << world;
    }
}

TEST_F(WorldGenerateTest, UnknownKindsAreTheHomeCoast) {
    // -1, WORLD_COUNT and 7 are all out of range, and with the home seed each must match the home
    // world exactly.
    for (int kind : {-1, static_cast<int>(WORLD_COUNT), 7}) {
        GameRandom rng;
        World w;
        w.generate(kind, WORLD_SEED_HOME, rng);
        SCOPED_TRACE(kind);
        ExpectSameWorld(*sHome, w);
    }
}

TEST_F(WorldGenerateTest, RegeneratingReplacesEverything) {
    GameRandom rng;
    World w;
    w.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    w.setGone(3, 60.0f);
    // The same generator is reused after the south was built, and the gone entry set on the south
    // must not survive into the new world.
    w.generate(WORLD_HOME, WORLD_SEED_HOME, rng);
    ExpectSameWorld(*sHome, w);
    EXPECT_TRUE(w.goneMinutes().empty());
}

TEST_F(WorldGenerateTest, FirstRocksFollowTheRockPassDraws) {
    // Rng(seed + 101): f = 0.16363 <= 0.22 (shallows) places a rock at 900 with
    // radius 14 + 0.44967 * 35; the seed is the third draw.
    ASSERT_FALSE(sHome->mRocks.empty());
    EXPECT_FLOAT_EQ(sHome->mRocks[0].mX, 900.0f);
    EXPECT_FLOAT_EQ(sHome->mRocks[0].mRadius, 29.738441f);
    EXPECT_EQ(sHome->mRocks[0].mSeed, 1989670702u);
    // f = 0.23 < 0.3 adds one extra rock: its own radius r, east of the boulder at 0.8 R + offset.
    ASSERT_GE(sHome->mRocks.size(), 3u);
    EXPECT_NEAR(sHome->mRocks[1].mX, 932.85266f, 1e-3f);
    EXPECT_NEAR(sHome->mRocks[1].mRadius, 12.146932f, 1e-4f);
    EXPECT_EQ(sHome->mRocks[1].mSeed, 2615578080u);
    EXPECT_NEAR(sHome->mRocks[2].mX, 1089.1849f, 1e-3f);
    EXPECT_NEAR(sHome->mRocks[2].mRadius, 44.220062f, 1e-4f);
}

TEST_F(WorldGenerateTest, HomeAndSouthDiffer) {
    EXPECT_EQ(sHome->mSeed, WORLD_SEED_HOME);
    EXPECT_EQ(sSouth->mSeed, WORLD_SEED_SOUTH);
    ASSERT_FALSE(sSouth->mRocks.empty());
    // Different world seeds must give the first rocks different seeds.
    EXPECT_NE(sHome->mRocks[0].mSeed, sSouth->mRocks[0].mSeed);

    // The south has no seagrass, kelp or crabs; its seagrass draws are still taken.
    for (const SeaPlant& p : sSouth->mPlants) {
        EXPECT_NE(p.mType, SeaPlant::SEAGRASS);
    }
    EXPECT_TRUE(sSouth->mKelp.empty());
    EXPECT_EQ(CountCritters(*sSouth, SeaCritter::CRAB), 0);
    // Exactly one chance draw and one step draw per column, nothing else.
    GameRandom rng(WORLD_SEED_SOUTH);
    for (float x = 900.0f; x < 20000.0f;) {
        rng.frand();
        x += 9.0f + 26.0f * rng.frand();
    }
    EXPECT_EQ(rng.state(), sSouthRandState);

    // The home coast has all of them.
    EXPECT_GT(sHome->mKelp.size(), 0u);
    EXPECT_GT(CountCritters(*sHome, SeaCritter::CRAB), 0);
    EXPECT_GT(CountCritters(*sHome, SeaCritter::OCTOPUS), 0);
    EXPECT_FALSE(sHome->mPlants.empty());
    EXPECT_EQ(sHome->mPlants.front().mType, SeaPlant::SEAGRASS);
}

TEST_F(WorldGenerateTest, PlantsAreSeagrassThenAlgaeWithinRanges) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
        // Any index other than WORLD_HOME maps to the south world.
        const World* w = world == WORLD_HOME ? sHome : sSouth;
        bool algaeSeen = false;
        for (const SeaPlant& p : w->mPlants) {
            ASSERT_GE(p.mColorVariant, 0);
            ASSERT_LE(p.mColorVariant, 2);
            ASSERT_GE(p.mPhase, 0.0f);
            ASSERT_LE(p.mPhase, TWO_PI_F);
            if (p.mType == SeaPlant::SEAGRASS) {
                ASSERT_FALSE(algaeSeen) << "seagrass after algae";
                ASSERT_GE(p.mX, 900.0f);
                ASSERT_LT(p.mX, 20000.0f);
                ASSERT_GE(p.mHeight, 25.0f);
                ASSERT_LE(p.mHeight, 85.0f);
                // Seagrass grows from the ground itself (lift 0). Algae below must sit on the rock
                // top at their x.
                ASSERT_FLOAT_EQ(p.mLift, 0.0f);
                ASSERT_LE(p.mSeed, 32767u);
            } else {
                algaeSeen = true;
                ASSERT_GE(p.mX, 950.0f);
                ASSERT_LT(p.mX, 19980.0f);
                float lo = p.mType == SeaPlant::RED_ALGAE ? 8.0f : 5.0f;
                float hi = p.mType == SeaPlant::RED_ALGAE ? 18.0f : 10.0f;
                ASSERT_GE(p.mHeight, lo);
                ASSERT_LE(p.mHeight, hi);
                ASSERT_FLOAT_EQ(p.mLift, w->rockTopAt(p.mX));
            }
        }
        EXPECT_TRUE(algaeSeen);
    }
}

TEST_F(WorldGenerateTest, RocksWithinRanges) {
    for (const SeaRock& r : sHome->mRocks) {
        // The lower bound is 14 * 0.3 = 4.2.
        ASSERT_GT(r.mRadius, 14.0f * 0.3f - 1e-4f);
        ASSERT_LE(r.mRadius, 69.0f);
    }
    // Boulders keep away from the beach's centre.
    for (const SeaRock& r : sHome->mRocks) {
        // The gap from x 11600 must exceed 350 - 69 * 1.4 = 253.4.
        ASSERT_GT(std::fabs(r.mX - 11600.0f), 350.0f - 69.0f * 1.4f) << r.mX;
    }
}

TEST_F(WorldGenerateTest, FormationsAreWellFormed) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
        const World* w = world == WORLD_HOME ? sHome : sSouth;
        ASSERT_FALSE(w->mFormations.empty());
        float prevX0 = 0.0f;
        for (const SeaFormation& f : w->mFormations) {
            float width = f.mX1 - f.mX0;
            ASSERT_GE(f.mX0, 1500.0f);
            ASSERT_LT(f.mX0, 19800.0f);
            // Formations must come sorted with strictly increasing left edges.
            ASSERT_GT(f.mX0, prevX0);
            prevX0 = f.mX0;
            // The top has one sample per 6 units plus one for the far end: a width of 60 gives 11
            // samples.
            ASSERT_EQ(f.mTop.size(), static_cast<size_t>(width / 6.0f) + 1);
            ASSERT_GE(f.mFog, 0.15f);
            ASSERT_LE(f.mFog, 0.4f);
            for (float t : f.mTop) {
                ASSERT_GE(t, 0.0f);
                ASSERT_LE(t, 230.0f * 1.3f);
            }
            if (f.mType == SeaFormation::ARCH) {
                ASSERT_GT(f.mCaveRx, 0.0f);
                ASSERT_LT(f.mCaveY, 0.0f);
                // The cave centre is raised by 0.55 of its vertical radius and lies within 20% of
                // the width from the centre. Other formation types must leave every cave field at
                // 0.
                ASSERT_FLOAT_EQ(f.mCaveY, -0.55f * f.mCaveRy);
                ASSERT_LE(std::fabs(f.mCaveX), 0.2f * width + 1e-3f);
            } else {
                ASSERT_TRUE(f.mCaveX == 0.0f && f.mCaveY == 0.0f && f.mCaveRx == 0.0f && f.mCaveRy == 0.0f);
            }
            // Beach shallows stay clear.
            ASSERT_LE(BeachInfluence(w->kind(), f.mX0 / 10.0f), 0.05f);
        }
    }
}

TEST_F(WorldGenerateTest, KelpWithinRanges) {
    for (const SeaKelp& k : sHome->mKelp) {
        ASSERT_GE(k.mX, 900.0f);
        ASSERT_LT(k.mX, 20000.0f);
        // The lower bounds are 0.7 of 55 and 60, which is 38.5 and 42.
        float lo = k.mType == SeaKelp::LAMINARIA ? 55.0f * 0.7f : 60.0f * 0.7f;
        float hi = k.mType == SeaKelp::LAMINARIA ? 120.0f : 140.0f;
        ASSERT_GE(k.mHeight, lo);
        ASSERT_LE(k.mHeight, hi);
    }
}

TEST_F(WorldGenerateTest, CoralsMatchTheirTypes) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
        const World* w = world == WORLD_HOME ? sHome : sSouth;
        ASSERT_FALSE(w->mCorals.empty());
        for (const SeaCoral& c : w->mCorals) {
            ASSERT_GE(c.mX, 5500.0f);
            ASSERT_LT(c.mX, 19980.0f);
            ASSERT_FALSE(c.mParts.empty());
            // Corals stand on the rock top at their x, just as algae do.
            ASSERT_FLOAT_EQ(c.mLift, w->rockTopAt(c.mX));
            for (const CoralPart& p : c.mParts) {
                ASSERT_GE(p.mT, 0.0f);
                ASSERT_LE(p.mT, 1.0f);
                ASSERT_GT(p.mWidth, 0.0f);
            }
            switch (c.mType) {
            case SeaCoral::LOPHELIA:
                ASSERT_LE(c.mColor, 1);
                ASSERT_GE(c.mHeight, 0.75f * 24.0f);
                ASSERT_LE(c.mHeight, 0.75f * 60.0f);
                break;
            case SeaCoral::GORGONIAN:
                ASSERT_LE(c.mColor, 2);
                ASSERT_GE(c.mHeight, 30.0f);
                ASSERT_LE(c.mHeight, 75.0f);
                break;
            case SeaCoral::SOFT_CORAL:
                // Fingers of three segments and a tip blob each, 2 ... 5 fingers.
                ASSERT_LE(c.mColor, 1);
                // Four parts per finger (three segments and a tip blob), so 2 to 5 fingers give 8
                // to 20 parts, and part 3 is the first finger's blob.
                ASSERT_EQ(c.mParts.size() % 4, 0u);
                ASSERT_GE(c.mParts.size(), 8u);
                ASSERT_LE(c.mParts.size(), 20u);
                ASSERT_TRUE(c.mParts[3].mBlob);
                break;
            case SeaCoral::SPONGE:
                ASSERT_LE(c.mColor, 1);
                ASSERT_LE(c.mParts.size(), 3u);
                for (const CoralPart& p : c.mParts) {
                    ASSERT_TRUE(p.mBlob);
                }
                break;
            case SeaCoral::SEA_PEN:
                ASSERT_LE(c.mColor, 1);
                ASSERT_EQ(c.mParts.size(), 15u);
                // The first part of a sea pen ends a full height above the foot.
                ASSERT_FLOAT_EQ(c.mParts[0].mBy, -c.mHeight);
                break;
            default:
                FAIL() << "unknown coral type";
            }
            ASSERT_GE(c.mColor, 0);
        }
    }
}

TEST_F(WorldGenerateTest, BranchingCoralsConnect) {
    // Every segment of a branching coral starts at its foot or at the end of another segment.
    int checked = 0;
    for (const SeaCoral& c : sHome->mCorals) {
        if (c.mType != SeaCoral::GORGONIAN && c.mType != SeaCoral::LOPHELIA) {
            continue;
        }
        for (size_t k = 0; k < c.mParts.size(); ++k) {
            const CoralPart& p = c.mParts[k];
            ASSERT_FALSE(p.mBlob);
            // A part counts as rooted if it starts at the foot (y 0) or exactly at the end of an
            // earlier part, so each branch hangs off something already placed.
            bool rooted = std::fabs(p.mAy) < 1e-6f;
            for (size_t j = 0; j < k && !rooted; ++j) {
                rooted = c.mParts[j].mBx == p.mAx && c.mParts[j].mBy == p.mAy;
            }
            ASSERT_TRUE(rooted) << "part " << k;
            // Branches thin out down to a floor of 0.7 px.
            ASSERT_GE(p.mWidth, 0.7f);
            ASSERT_LE(p.mWidth, 3.4f);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(WorldGenerateTest, CrittersWithinRanges) {
    for (int world = 0; world < WORLD_COUNT; ++world) {
        const World* w = world == WORLD_HOME ? sHome : sSouth;
        for (const SeaCritter& c : w->mCritters) {
            ASSERT_GE(c.mColor, 0);
            // The switch has no default, so any other type is checked only for a non-negative
            // colour.
            switch (c.mType) {
            case SeaCritter::SEA_STAR:
                ASSERT_GE(c.mSize, 3.5f);
                ASSERT_LE(c.mSize, 11.0f);
                ASSERT_LE(c.mColor, 2);
                break;
            case SeaCritter::URCHIN:
                ASSERT_GE(c.mSize, 2.5f);
                ASSERT_LE(c.mSize, 4.5f);
                ASSERT_LE(c.mColor, 1);
                break;
            case SeaCritter::ANEMONE:
                ASSERT_GE(c.mSize, 5.0f);
                ASSERT_LE(c.mSize, 12.0f);
                ASSERT_LE(c.mColor, 2);
                break;
            case SeaCritter::MUSSELS:
                ASSERT_GE(c.mSize, 6.0f);
                ASSERT_LE(c.mSize, 14.0f);
                ASSERT_EQ(c.mColor, 0);
                break;
            case SeaCritter::CRAB:
                ASSERT_FLOAT_EQ(c.mLift, 0.0f);
                ASSERT_LE(w->groundDepthM(c.mX), CRAB_MAX_DEPTH_M);
                ASSERT_GE(c.mSize, 5.0f);
                ASSERT_LE(c.mSize, 9.0f);
                break;
            case SeaCritter::OCTOPUS: {
                // Sits on its own boulder, which no larger boulder covers.
                ASSERT_LE(w->rockTopAt(c.mX), c.mLift + 1.5f);
                WorldZone z = w->zoneAt(c.mX);
                ASSERT_TRUE(z == ZONE_ROCKY_COAST || z == ZONE_REEF);
                ASSERT_GE(c.mSize, 8.0f);
                ASSERT_LE(c.mSize, 12.0f);
                break;
            }
            }
        }
    }
}
