#include "Jellyfish.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/ProcessState.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "CRandom.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using namespace Jellyfish;

// Seabed queries need only the seed.
class JellyfishTest : public testing::Test {
  protected:
    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mBright.setFullBright(true);
        mNight.begin(0.0f);
        // No light at all under water. The game's own night keeps a faint glow in the top metres
        // (visibility about 0.15 at a moon jelly's depth), so a daylight below zero cancels it.
        mPitch.begin(-1.0f);
    }
    void TearDown() override { ResetProcessState(); }

    static const Jelly& FirstOf(Kind kind) {
        for (const Jelly& j : Jellies()) {
            if (j.mKind == kind) {
                return j;
            }
        }
        ADD_FAILURE() << "no jelly of kind " << kind;
        return Jellies().front();
    }

    // A jelly of its own at home m, standing still (no stretch), for the clamps of Place.
    static Jelly Still(Kind kind, float homeM, float depthM, float sizePx) {
        Jelly j;
        j.mKind = kind;
        j.mHomeM = homeM;
        j.mDepthM = depthM;
        j.mSizePx = sizePx;
        return j;
    }

    // The first x (metres) from `fromM` on whose ground depth lies within lo ... hi.
    float FindGround(float fromM, float loM, float hiM) const {
        for (float m = fromM; m < 2000.0f; m += 1.0f) {
            const float d = mWorld.groundDepthM(10.0f * m);
            if (d >= loM && d <= hiM) {
                return m;
            }
        }
        ADD_FAILURE() << "no ground between " << loM << " and " << hiM << " m";
        return fromM;
    }

    World mWorld;
    Lighting mBright;
    Lighting mNight;
    Lighting mPitch;
};

} // namespace

TEST_F(JellyfishTest, TheCoastHoldsItsJelliesOffTheSandbankWithinTheirKindsRanges) {
    struct Case {
        Kind mKind;
        int mCount;
        float mFromM, mToM; // homes, with the singles' jitter of 0.35 spacing
        float mDepthMinM, mDepthMaxM;
        float mSizeMinPx, mSizeMaxPx;
    };
    const Case cases[] = {
        {MOON, 61, 162.0f, 1703.0f, 1.8f, 9.5f, 12.0f, 20.0f},
        {COMPASS, 7, 390.25f, 1350.0f, 2.5f, 14.0f, 13.0f, 20.0f},
        {LIONS_MANE, 9, 714.5f, 1960.0f, 4.0f, 20.0f, 28.0f, 40.0f},
        {BARREL, 4, 111.0f, 1330.0f, 2.5f, 12.0f, 26.0f, 36.0f},
        {HELMET, 6, 1706.0f, 1990.0f, 55.0f, 85.0f, 15.0f, 20.0f},
    };
    const std::vector<Jelly>& all = Jellies();
    EXPECT_EQ(all.size(), 87u);
    std::set<unsigned> seeds;
    for (const Jelly& j : all) {
        EXPECT_FALSE(NearSandbank(j.mHomeM)) << j.mHomeM;
        EXPECT_GE(std::fabs(j.mHomeM - 1160.0f), 80.0f) << j.mHomeM;
        EXPECT_EQ((j.mSeed - 1u) % 7919u, 0u);
        seeds.insert(j.mSeed);
        EXPECT_GE(j.mPulsePhase, 0.0f);
        EXPECT_LT(j.mPulsePhase, 1.0f);
    }
    EXPECT_EQ(seeds.size(), all.size());
    for (const Case& c : cases) {
        int count = 0;
        for (const Jelly& j : all) {
            if (j.mKind != c.mKind) {
                continue;
            }
            ++count;
            EXPECT_GE(j.mHomeM, c.mFromM) << c.mKind;
            EXPECT_LE(j.mHomeM, c.mToM) << c.mKind;
            EXPECT_GE(j.mDepthM, c.mDepthMinM) << c.mKind;
            EXPECT_LE(j.mDepthM, c.mDepthMaxM) << c.mKind;
            EXPECT_GE(j.mSizePx, c.mSizeMinPx) << c.mKind;
            EXPECT_LE(j.mSizePx, c.mSizeMaxPx) << c.mKind;
        }
        EXPECT_EQ(count, c.mCount) << c.mKind;
    }
    // The list is built once: the same vector every time.
    EXPECT_EQ(&Jellies(), &all);
}

TEST_F(JellyfishTest, ThePulseContractsQuicklyAndRelaxesSlowly) {
    struct Case {
        float mP;
        float mC;
    };
    const Case cases[] = {{0.0f, 0.0f}, {0.125f, 0.5f}, {0.25f, 1.0f}, {0.625f, 0.5f}, {0.999f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Contraction(c.mP), c.mC, 1e-4f) << c.mP;
    }
    // Contraction rises faster than it falls: a tenth of the cycle after each turning point.
    EXPECT_GT(Contraction(0.1f), 1.0f - Contraction(0.35f));
}

TEST_F(JellyfishTest, PlaceKeepsTheBellUnderTheSurfaceAndTheJellyOverTheGround) {
    const float deepM = FindGround(200.0f, 25.0f, 60.0f);
    const float shoalM = FindGround(50.0f, 5.0f, 6.0f);
    const float tallShoalM = FindGround(50.0f, 9.0f, 12.0f);
    // The sandbank off the beach island, about 2 m deep.
    const float shallowM = FindGround(1100.0f, 1.5f, 2.5f);
    struct Case {
        const char* mWhat;
        Kind mKind;
        float mHomeM;
        float mDepthM;
        float mSizePx;
        float mExpectY; // < 0: free, within the slow depth swing
    };
    const KindDef& moon = GetKindDef(MOON);
    const KindDef& barrel = GetKindDef(BARREL);
    const float shoalY = mWorld.groundY(10.0f * shoalM);
    const float tallShoalY = mWorld.groundY(10.0f * tallShoalM);
    const Case cases[] = {
        {"open water", MOON, deepM, 8.0f, 16.0f, -1.0f},
        {"over a shoal", MOON, shoalM, 20.0f, 16.0f, shoalY - moon.mBelowK * 16.0f - 4.0f},
        {"tall over a shoal", BARREL, tallShoalM, 20.0f, 30.0f, tallShoalY - barrel.mBelowK * 30.0f - 4.0f},
        {"very shallow", MOON, shallowM, 8.0f, 16.0f, 15.0f + moon.mHeightK * 16.0f},
        {"above the surface", BARREL, deepM, -5.0f, 30.0f, 15.0f + barrel.mHeightK * 30.0f},
    };
    for (const Case& c : cases) {
        const Jelly j = Still(c.mKind, c.mHomeM, c.mDepthM, c.mSizePx);
        for (float t : {0.0f, 3.3f, 71.0f}) {
            const JellyPose pose = Place(mWorld, j, t);
            EXPECT_FLOAT_EQ(pose.mX, 10.0f * c.mHomeM) << c.mWhat;
            if (c.mExpectY < 0.0f) {
                EXPECT_GE(pose.mY, 10.0f * (c.mDepthM - 1.5f) - GetKindDef(c.mKind).mBobPx - 1e-3f)
                    << c.mWhat;
                EXPECT_LE(pose.mY, 10.0f * (c.mDepthM + 1.5f) + 1e-3f) << c.mWhat;
            } else {
                EXPECT_NEAR(pose.mY, c.mExpectY, 1e-3f) << c.mWhat << " at " << t;
            }
        }
    }
}

TEST_F(JellyfishTest, APulseLiftsTheJellyByItsBobAtFortyPercent) {
    for (Kind kind : {MOON, BARREL, HELMET}) {
        const KindDef& def = GetKindDef(kind);
        Jelly j = Still(kind, FindGround(1300.0f, 80.0f, 100.0f), 60.0f, 16.0f);
        // Halfway between rest (p = 0) and the top of the lift (p = 0.4) the slow depth swing turns,
        // so it adds next to nothing to the difference.
        const float t1 = 0.4f / def.mPulseHz;
        j.mDriftPhase = (0.5f * PI_F - 0.05f * 0.5f * t1) / 1.7f;
        const float rest = Place(mWorld, j, 0.0f).mY;
        const float lifted = Place(mWorld, j, t1).mY;
        EXPECT_NEAR(rest - lifted, def.mBobPx, 0.01f) << kind;
        EXPECT_NEAR(Place(mWorld, j, t1).mContraction, Contraction(0.4f), 1e-4f) << kind;
    }
}

TEST_F(JellyfishTest, PlaceStaysFiniteForAnyClock) {
    const Jelly& j = FirstOf(LIONS_MANE);
    for (float t : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -1234.5f,
                    1.0e7f}) {
        const JellyPose pose = Place(mWorld, j, t);
        EXPECT_TRUE(std::isfinite(pose.mX) && std::isfinite(pose.mY) && std::isfinite(pose.mContraction) &&
                    std::isfinite(pose.mVx))
            << t;
        EXPECT_GE(pose.mContraction, 0.0f);
        EXPECT_LE(pose.mContraction, 1.0f);
    }
}

TEST_F(JellyfishTest, NamesEachKindInBothLanguagesWhereItCanBeSeen) {
    struct Case {
        Kind mKind;
        const char* mEn;
        const char* mDe;
    };
    const Case cases[] = {
        {MOON, "Moon jellyfish", "Ohrenqualle"},
        {COMPASS, "Compass jellyfish", "Kompassqualle"},
        {LIONS_MANE, "Lion's mane jellyfish", "Gelbe Haarqualle"},
        {BARREL, "Barrel jellyfish", "Lungenqualle"},
        {HELMET, "Helmet jellyfish", "Helmqualle"},
    };
    const float t = 42.0f;
    for (const Case& c : cases) {
        const Jelly& j = FirstOf(c.mKind);
        const JellyPose pose = Place(mWorld, j, t);
        const float midY = pose.mY - 0.5f * GetKindDef(c.mKind).mHeightK * j.mSizePx;
        EXPECT_STREQ(NameAt(mWorld, mBright, pose.mX, midY, t), c.mEn);
        SetLanguage(LANG_DE);
        EXPECT_STREQ(NameAt(mWorld, mBright, pose.mX, midY, t), c.mDe);
        SetLanguage(LANG_EN);
    }
}

TEST_F(JellyfishTest, TheNameBoxIsTheBellAndItsTentacleRootsWithThreeUnitsToSpare) {
    // Helmet jellies live 40 m apart: no neighbour reaches into the box.
    const Jelly& j = FirstOf(HELMET);
    const float t = 9.0f;
    const JellyPose pose = Place(mWorld, j, t);
    const float half = 3.0f + 0.5f * j.mSizePx;
    const float top = pose.mY - GetKindDef(HELMET).mHeightK * j.mSizePx - 3.0f;
    const float bottom = pose.mY + 0.35f * j.mSizePx + 3.0f;
    struct Case {
        float mDx, mY;
        bool mHit;
    };
    const Case cases[] = {
        {0.0f, pose.mY, true},          {half - 0.05f, pose.mY, true},   {-half + 0.05f, pose.mY, true},
        {half + 0.05f, pose.mY, false}, {-half - 0.05f, pose.mY, false}, {0.0f, top + 0.05f, true},
        {0.0f, top - 0.05f, false},     {0.0f, bottom - 0.05f, true},    {0.0f, bottom + 0.05f, false},
    };
    for (const Case& c : cases) {
        const char* name = NameAt(mWorld, mBright, pose.mX + c.mDx, c.mY, t);
        EXPECT_EQ(name != nullptr, c.mHit) << c.mDx << ", " << c.mY;
    }
    EXPECT_EQ(NameAt(mWorld, mBright, std::numeric_limits<float>::quiet_NaN(), pose.mY, t), nullptr);
}

TEST_F(JellyfishTest, TheHelmetJellyIsNamedInTheDarkTheMoonJellyIsNot) {
    const float t = 5.0f;
    const Jelly& helmet = FirstOf(HELMET);
    const JellyPose hp = Place(mWorld, helmet, t);
    ASSERT_LT(mNight.visibilityAt({hp.mX, hp.mY}), MIN_VISIBILITY);
    EXPECT_STREQ(NameAt(mWorld, mNight, hp.mX, hp.mY - 2.0f, t), "Helmet jellyfish");
    EXPECT_STREQ(NameAt(mWorld, mPitch, hp.mX, hp.mY - 2.0f, t), "Helmet jellyfish");

    const Jelly& moon = FirstOf(MOON);
    const JellyPose mp = Place(mWorld, moon, t);
    ASSERT_LT(mPitch.visibilityAt({mp.mX, mp.mY}), MIN_VISIBILITY);
    EXPECT_EQ(NameAt(mWorld, mPitch, mp.mX, mp.mY - 2.0f, t), nullptr);
    EXPECT_STREQ(NameAt(mWorld, mBright, mp.mX, mp.mY - 2.0f, t), "Moon jellyfish");

    // The Southern Ocean has none of them; the home sea keeps its own, asked right after.
    GameRandom rng;
    World south;
    south.generate(WORLD_SOUTH, WORLD_SEED_SOUTH, rng);
    EXPECT_EQ(NameAt(south, mBright, hp.mX, hp.mY - 2.0f, t), nullptr);
    EXPECT_EQ(NameAt(south, mBright, mp.mX, mp.mY - 2.0f, t), nullptr);
    EXPECT_STREQ(NameAt(mWorld, mBright, mp.mX, mp.mY - 2.0f, t), "Moon jellyfish");
}

TEST_F(JellyfishTest, AHelmetJellyGlowsBlueOnItsDarkRedBellInTheDark) {
    const Jelly& j = FirstOf(HELMET);
    // When the wave of light is a third of the way down the bell, the points in its band shine fully.
    float t = (0.08f - std::fmod(7.0f * Hash01(1, j.mSeed), 1.0f)) / 0.11f;
    if (t < 0.0f) {
        t += 1.0f / 0.11f;
    }
    const JellyPose pose = Place(mWorld, j, t);
    SoftwareCanvas canvas(120, 120);
    FrameView view = FrameViewAt(pose.mX - 60.0f, pose.mY - 60.0f, 120.0f, 120.0f, &mNight);
    view.mWorld = &mWorld;
    view.mTime = t;
    Draw(view);

    int red = 0;
    int glowing = 0;
    int brightest = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const SDL_Color c = canvas.at(x, y);
            red += c.r > 12 && c.r > c.b && c.g < c.r ? 1 : 0;
            glowing += c.b > c.g && c.g > c.r && c.b > 2 * c.r + 20 ? 1 : 0;
            brightest = std::max(brightest, static_cast<int>(c.b));
        }
    }
    EXPECT_GT(red, 60);     // the bell, lit by its own light only
    EXPECT_GT(glowing, 15); // the light points, added on top
    EXPECT_GE(brightest, 200);
    // Nothing shows above the bell's top or far to the side.
    int stray = 0;
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const bool above = y < 60 - static_cast<int>(1.2f * j.mSizePx) - 4;
            const bool aside = std::abs(x - 60) > static_cast<int>(j.mSizePx) + 6;
            stray += (above || aside) && !canvas.isBlack(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(stray, 0);

    // Not in the Southern Ocean.
    canvas.clear();
    view.mWorldIndex = WORLD_SOUTH;
    Draw(view);
    EXPECT_EQ(canvas.countNonBlack(), 0);
}

TEST_F(JellyfishTest, TheMoonSwarmShowsByDayAndNotInTheDark) {
    const Jelly& j = FirstOf(MOON);
    const float t = 20.0f;
    const JellyPose pose = Place(mWorld, j, t);
    SoftwareCanvas canvas(200, 120);
    FrameView view = FrameViewAt(pose.mX - 100.0f, pose.mY - 60.0f, 200.0f, 120.0f, &mBright);
    view.mWorld = &mWorld;
    view.mTime = t;
    Draw(view);
    const int lit = canvas.countNonBlack();
    EXPECT_GT(lit, 200);
    EXPECT_FALSE(canvas.isBlack(100, 60 - static_cast<int>(0.1f * j.mSizePx)));

    // Zoomed in twice about the jelly it stays in the picture, drawn finer and bigger.
    canvas.clear();
    SetViewZoom(2.0f, 50.0f, 30.0f);
    view.mZoom = 2.0f;
    view.mViewOX = 50.0f;
    view.mViewOY = 30.0f;
    Draw(view);
    EXPECT_FALSE(canvas.isBlack(100, 60 - static_cast<int>(0.2f * j.mSizePx)));
    ResetViewZoom();
    view.mZoom = 1.0f;
    view.mViewOX = 0.0f;
    view.mViewOY = 0.0f;

    // A broken clock draws the picture of clock zero rather than nothing or garbage.
    canvas.clear();
    view.mTime = 0.0f;
    Draw(view);
    const int atZero = canvas.countNonBlack();
    canvas.clear();
    view.mTime = std::numeric_limits<float>::quiet_NaN();
    Draw(view);
    EXPECT_EQ(canvas.countNonBlack(), atZero);

    canvas.clear();
    view.mTime = t;
    view.mLight = &mPitch;
    Draw(view);
    EXPECT_EQ(canvas.countNonBlack(), 0);

    // Without a world there is no ground to keep them over: nothing is drawn.
    canvas.clear();
    view.mLight = &mBright;
    view.mWorld = nullptr;
    Draw(view);
    EXPECT_EQ(canvas.countNonBlack(), 0);
}
