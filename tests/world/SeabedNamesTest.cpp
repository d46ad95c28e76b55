/*
 * Checks Seabed::NameAt, which returns the name, in the current language, of what lies at a world
 * point, or null for open water and anything at or above the surface. Stacked at one spot, a
 * critter wins, then coral, plant, kelp, boulder and formation; below the ground line the
 * strongest substrate is named ahead of a formation. The fixture helpers each push one element
 * onto a home-seed world, and mGround caches the ground y at 8000. The language is process-wide,
 * so it is switched per assertion and reset in SetUp and TearDown.
 */
#include "Islands.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Seabed.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float X = 8000.0f;

class SeabedNamesTest : public ::testing::Test {
  public:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mGround = mWorld.groundY(X);
    }
    void TearDown() override { ResetProcessState(); }

    void addCritter(SeaCritter::Type type, float x, float size, float lift = 0.0f, float phase = 0.0f,
                    unsigned seed = 4u) {
        SeaCritter c;
        c.mType = type;
        c.mX = x;
        c.mSize = size;
        c.mLift = lift;
        c.mPhase = phase;
        c.mSeed = seed;
        mWorld.mCritters.push_back(c);
    }
    void addCoral(SeaCoral::Type type, float x, float height) {
        SeaCoral c;
        c.mType = type;
        c.mX = x;
        c.mHeight = height;
        mWorld.mCorals.push_back(c);
    }
    void addPlant(SeaPlant::Type type, float x, float height) {
        SeaPlant p;
        p.mType = type;
        p.mX = x;
        p.mHeight = height;
        mWorld.mPlants.push_back(p);
    }
    void addKelp(SeaKelp::Type type, float x, float height) {
        SeaKelp k;
        k.mType = type;
        k.mX = x;
        k.mHeight = height;
        mWorld.mKelp.push_back(k);
    }
    void addRock(float x, float radius) {
        SeaRock r;
        r.mX = x;
        r.mRadius = radius;
        mWorld.mRocks.push_back(r);
    }
    void addFormation(SeaFormation::Type type, float x0, float x1, float height) {
        SeaFormation f;
        f.mType = type;
        f.mX0 = x0;
        f.mX1 = x1;
        // Samples are 6 px apart plus one endpoint: a 200 px span gives 33 + 1 = 34.
        f.mTop.assign(static_cast<size_t>((x1 - x0) / 6.0f) + 1, height);
        mWorld.mFormations.push_back(f);
    }
    const char* name(float wx, float wy, float time = 0.0f) const {
        return Seabed::NameAt(mWorld, wx, wy, time);
    }

    World mWorld;
    float mGround = 0.0f;
};

} // namespace

TEST_F(SeabedNamesTest, FirstMatchWinsInOrderInBothLanguages) {
    // Everything stacked at one spot; peeling one layer off at a time reveals the next.
    addFormation(SeaFormation::ARCH, X - 100.0f, X + 100.0f, 60.0f);
    addRock(X, 20.0f);
    addKelp(SeaKelp::SACCHARINA, X, 80.0f);
    addPlant(SeaPlant::RED_ALGAE, X, 12.0f);
    addCoral(SeaCoral::SOFT_CORAL, X, 15.0f);
    addCritter(SeaCritter::MUSSELS, X, 8.0f);
    addCritter(SeaCritter::CRAB, X, 6.0f);
    // Three pixels above the ground at X lies inside every stacked element.
    const float wy = mGround - 3.0f;

    struct Step {
        const char* mEn;
        const char* mDe;
    };
    const Step steps[] = {
        {"Crab", "Krabbe"},         {"Mussels", "Miesmuscheln"},  {"Dead man's fingers", "Tote Mannshand"},
        {"Red algae", "Rotalge"},   {"Sugar kelp", "Zuckertang"}, {"Boulder", "Findling"},
        {"Rock arch", "Felsbogen"},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        SetLanguage(LANG_EN);
        EXPECT_STREQ(name(X, wy), steps[i].mEn) << i;
        SetLanguage(LANG_DE);
        EXPECT_STREQ(name(X, wy), steps[i].mDe) << i;
        // After each step the top layer goes. Critters are hidden through setGone by their index
        // (crab 1, mussels 0) rather than erased, so indices stay put; the other layers are
        // cleared.
        switch (i) {
        case 0:
            mWorld.setGone(1, 60.0f); // the crab
            break;
        case 1:
            mWorld.setGone(0, 60.0f); // the mussels
            break;
        case 2:
            mWorld.mCorals.clear();
            break;
        case 3:
            mWorld.mPlants.clear();
            break;
        case 4:
            mWorld.mKelp.clear();
            break;
        case 5:
            mWorld.mRocks.clear();
            break;
        default:
            break;
        }
    }
    // Above the formation's top: open water has no name.
    EXPECT_EQ(name(X, mGround - 70.0f), nullptr);
}

TEST_F(SeabedNamesTest, EveryKindHasItsNameInBothLanguages) {
    struct Case {
        void (*mAdd)(SeabedNamesTest&);
        const char* mEn;
        const char* mDe;
    };
    const Case cases[] = {
        {[](SeabedNamesTest& t) { t.addCritter(SeaCritter::SEA_STAR, X, 6.0f); }, "Sea star", "Seestern"},
        {[](SeabedNamesTest& t) { t.addCritter(SeaCritter::URCHIN, X, 4.0f); }, "Sea urchin", "Seeigel"},
        {[](SeabedNamesTest& t) { t.addCritter(SeaCritter::ANEMONE, X, 8.0f); }, "Sea anemone", "Seeanemone"},
        {[](SeabedNamesTest& t) { t.addCoral(SeaCoral::LOPHELIA, X, 30.0f); }, "Lophelia coral",
         "Lophelia-Koralle"},
        {[](SeabedNamesTest& t) { t.addCoral(SeaCoral::GORGONIAN, X, 30.0f); }, "Gorgonian", "Gorgonie"},
        {[](SeabedNamesTest& t) { t.addCoral(SeaCoral::SPONGE, X, 12.0f); }, "Sponge", "Schwamm"},
        {[](SeabedNamesTest& t) { t.addCoral(SeaCoral::SEA_PEN, X, 25.0f); }, "Sea pen", "Seefeder"},
        {[](SeabedNamesTest& t) { t.addPlant(SeaPlant::SEAGRASS, X, 40.0f); }, "Seagrass", "Seegras"},
        {[](SeabedNamesTest& t) { t.addPlant(SeaPlant::SEA_LETTUCE, X, 8.0f); }, "Sea lettuce", "Meersalat"},
        {[](SeabedNamesTest& t) { t.addKelp(SeaKelp::LAMINARIA, X, 90.0f); }, "Oarweed", "Palmentang"},
        {[](SeabedNamesTest& t) { t.addFormation(SeaFormation::RIDGE, X - 60.0f, X + 60.0f, 30.0f); },
         "Rock ridge", "Felsrücken"},
        {[](SeabedNamesTest& t) { t.addFormation(SeaFormation::PINNACLE, X - 60.0f, X + 60.0f, 30.0f); },
         "Rock pinnacle", "Felsnadel"},
        {[](SeabedNamesTest& t) { t.addFormation(SeaFormation::CORAL_MOUND, X - 60.0f, X + 60.0f, 30.0f); },
         "Coral mound", "Korallenhügel"},
    };
    for (const Case& c : cases) {
        // The world is rebuilt for each case, so exactly one element is present when it is named.
        mWorld = World();
        mWorld.mSeed = WORLD_SEED_HOME;
        c.mAdd(*this);
        SetLanguage(LANG_EN);
        EXPECT_STREQ(name(X, mGround - 2.0f), c.mEn);
        SetLanguage(LANG_DE);
        EXPECT_STREQ(name(X, mGround - 2.0f), c.mDe);
    }
}

TEST_F(SeabedNamesTest, InsideTheGroundTheStrongestSubstrateIsNamed) {
    // A bottom of pure sand off the beach island, and the mud of the open coast.
    float sandX = -1.0f;
    int count = 0;
    const IslandDef* islands = GetIslands(WORLD_HOME, count);
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind == ISLAND_BEACH) {
            // The anchor in metres times 10 gives pixels, so the beach anchor of 1160 m becomes
            // 11600.
            sandX = islands[i].mAnchorM * 10.0f;
        }
    }
    ASSERT_GT(sandX, 0.0f);
    // y grows downward, so +10 is inside the ground, where the substrate is named.
    EXPECT_STREQ(name(sandX, mWorld.groundY(sandX) + 10.0f), "Sand");
    float w[SUBSTRATE_COUNT];
    mWorld.substrateAt(19000.0f, w);
    // This guards the premise that mud outweighs every other substrate at 19000.
    ASSERT_GT(w[SUBSTRATE_MUD], 0.5f);
    SetLanguage(LANG_DE);
    EXPECT_STREQ(name(19000.0f, mWorld.groundY(19000.0f)), "Schlick");
    // The ground itself is named before a formation standing on it.
    addFormation(SeaFormation::RIDGE, 18900.0f, 19100.0f, 40.0f);
    // One pixel below the ground line names the substrate, even inside the ridge; one pixel above
    // names the ridge.
    EXPECT_STREQ(name(19000.0f, mWorld.groundY(19000.0f) + 1.0f), "Schlick");
    EXPECT_STREQ(name(19000.0f, mWorld.groundY(19000.0f) - 1.0f), "Felsrücken");
}

TEST_F(SeabedNamesTest, NothingIsNamedAtOrAboveTheSurface) {
    // The kelp reaches past y 0, yet only points with y above 0 get a name.
    addKelp(SeaKelp::LAMINARIA, X, 2000.0f); // reaching past the surface
    EXPECT_EQ(name(X, 0.0f), nullptr);
    EXPECT_EQ(name(X, -5.0f), nullptr);
    EXPECT_STREQ(name(X, 1.0f), "Oarweed");
}

TEST_F(SeabedNamesTest, CrabIsNamedWhereItHasWalkedTo) {
    // Phase chosen so that at time 0 the crab is 60 units east of home.
    float phase = std::asin(std::cbrt(60.0f / Seabed::CRAB_RANGE_PX));
    addCritter(SeaCritter::CRAB, X, 6.0f, 0.0f, phase);
    float gNow = mWorld.groundY(X + 60.0f);
    EXPECT_STREQ(name(X + 60.0f, gNow - 2.0f), "Crab");
    EXPECT_EQ(name(X, mGround - 2.0f), nullptr);
}

TEST_F(SeabedNamesTest, HitBoxEdges) {
    const float size = 6.0f;
    addCritter(SeaCritter::CRAB, X, size);
    // For size 6 the box is 2 + 1.7 × 6 = 12.2 px to each side and 1.4 × 6 + 2 = 10.4 px above the
    // ground.
    float halfW = 2.0f + 1.7f * size;
    float top = mWorld.groundY(X) - 1.4f * size - 2.0f;
    // Just above the ground both at home and at the probe, so the miss is open water.
    auto probeY = [&](float x) { return std::min(mWorld.groundY(X), mWorld.groundY(x)) - 1.0f; };
    EXPECT_STREQ(name(X + halfW - 0.01f, probeY(X + halfW - 0.01f)), "Crab");
    EXPECT_STREQ(name(X - halfW + 0.01f, probeY(X - halfW + 0.01f)), "Crab");
    EXPECT_EQ(name(X + halfW + 0.05f, probeY(X + halfW + 0.05f)), nullptr);
    EXPECT_STREQ(name(X, top + 0.01f), "Crab");
    EXPECT_EQ(name(X, top - 0.05f), nullptr);

    // A boulder reaches 0.3 radius into the ground and one radius above it, no tolerance.
    mWorld.mCritters.clear();
    addRock(X, 20.0f);
    EXPECT_STREQ(name(X + 19.9f, mWorld.groundY(X) - 19.9f), "Boulder");
    EXPECT_EQ(name(X, mWorld.groundY(X) - 20.1f), nullptr);
    // The boulder reaches 0.3 × 20 = 6 px into the ground, so 5.9 px down still names it.
    EXPECT_STREQ(name(X, mWorld.groundY(X) + 5.9f), "Boulder");
}

TEST_F(SeabedNamesTest, GoneOctopusDoesNotHideTheCoralBehindIt) {
    // Phase 0 and lift 0 keep the octopus at its home spot at time 0.
    addCritter(SeaCritter::OCTOPUS, X, 10.0f, 0.0f, 0.0f, 2u); // at home at time 0
    addCoral(SeaCoral::LOPHELIA, X, 30.0f);
    EXPECT_STREQ(name(X, mGround - 5.0f), "Octopus");
    // A gone critter no longer takes the point, so the probe falls through to the coral.
    mWorld.setGone(0, 2880.0f);
    EXPECT_STREQ(name(X, mGround - 5.0f), "Lophelia coral");
}

TEST_F(SeabedNamesTest, OctopusOnItsDenIsNamedAboveTheGround) {
    // A lift of 12 raises the octopus 12 px above the ground. The miss probe sits 2.5 px beyond
    // 1.6 × size = 16 px above its foot.
    addCritter(SeaCritter::OCTOPUS, X, 10.0f, 12.0f, 0.0f, 2u);
    float foot = mGround - 12.0f;
    EXPECT_STREQ(name(X, foot - 5.0f), "Octopus");
    EXPECT_EQ(name(X, foot - 1.6f * 10.0f - 2.5f), nullptr);
}
