#include "Water.hpp"
#include "../support/ProcessState.hpp"
#include "Islands.hpp"
#include "WaterColor.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

void ExpectColor(SDL_Color c, int r, int g, int b, int a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}

class WaterColorTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

} // namespace

TEST(WaterTest, SurfaceIsASumOfTravellingWaves) {
    Water w;
    EXPECT_FLOAT_EQ(w.mRoughness, 1.0f);
    EXPECT_FLOAT_EQ(w.mTime, 0.0f);
    EXPECT_NEAR(w.surfaceY(0.0f), 0.0f, 1e-5f);
    // A quarter of the long wave's length: its crest plus the two shorter waves.
    EXPECT_NEAR(w.surfaceY(115.0f), 3.04816077f, 1e-4f);

    w.update(1500);
    w.update(500);
    EXPECT_FLOAT_EQ(w.mTime, 2.0f);
    EXPECT_NEAR(w.surfaceY(0.0f), -2.3057172f, 1e-4f);

    float before = w.surfaceY(77.0f);
    w.mRoughness = 0.5f;
    EXPECT_NEAR(w.surfaceY(77.0f), 0.5f * before, 1e-5f);
}

TEST(WaterTest, SlopeIsTheDerivativeOfTheSurface) {
    Water w;
    w.update(3217);
    const float h = 0.01f;
    for (float x = -300.0f; x <= 900.0f; x += 37.0f) {
        float numeric = (w.surfaceY(x + h) - w.surfaceY(x - h)) / (2.0f * h);
        EXPECT_NEAR(w.surfaceSlope(x), numeric, 2e-3f) << x;
    }
}

TEST_F(WaterColorTest, DayColourInterpolatesBetweenKeys) {
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, -5.0f), 58, 132, 138, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, 0.0f), 58, 132, 138, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, 5.0f), 36, 102, 116, 255);
    // 2.5 m is halfway between the first two keys.
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, 2.5f), 47, 117, 127, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, 120.0f), 3, 9, 18, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_HOME, 500.0f), 3, 9, 18, 255);

    ExpectColor(WaterColorAtDepthDay(WORLD_SOUTH, 0.0f), 62, 116, 138, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_SOUTH, 36.0f), 12, 34, 56, 255);
    ExpectColor(WaterColorAtDepthDay(WORLD_SOUTH, 500.0f), 3, 8, 17, 255);
    // Anything unknown is the home water.
    ExpectColor(WaterColorAtDepthDay(7, 0.0f), 58, 132, 138, 255);
}

TEST_F(WaterColorTest, NightDimsAndShiftsToBlue) {
    FrameView view;
    // Full daylight leaves the day colour unchanged.
    ExpectColor(WaterColorAtDepth(view, 10.0f), 29, 88, 105, 255);
    // Night at the surface: glow 1, k = 0.12.
    view.mDaylight = 0.0f;
    ExpectColor(WaterColorAtDepth(view, 0.0f), 8, 22, 35, 255);
    // Dusk at 10 m (day colour 29, 88, 105).
    view.mDaylight = 0.5f;
    ExpectColor(WaterColorAtDepth(view, 10.0f), 14, 50, 71, 255);
    // The south's water dims from its own day colour.
    view.mWorldIndex = WORLD_SOUTH;
    view.mDaylight = 1.0f;
    ExpectColor(WaterColorAtDepth(view, 36.0f), 12, 34, 56, 255);
    // Out-of-range daylight is clamped.
    view.mDaylight = 3.0f;
    EXPECT_FLOAT_EQ(WaterLightOf(view), 1.0f);
    view.mDaylight = -2.0f;
    EXPECT_FLOAT_EQ(WaterLightOf(view), 0.0f);
}

TEST_F(WaterColorTest, FogAndUnderwaterLighting) {
    const SDL_Color red = Rgba(250, 20, 10, 200);
    FrameView view;
    ExpectColor(FoggedByDepth(view, red, 0.0f), 250, 20, 10, 200);
    ExpectColor(FoggedByDepthDay(WORLD_HOME, red, -3.0f), 250, 20, 10, 200);

    // At 5 m by day: 0.15 + 0.5 (1 - e^(-5/22)) = 0.2516 towards (36, 102, 116, 255).
    ExpectColor(FoggedByDepthDay(WORLD_HOME, red, 5.0f), 196, 40, 36, 213);

    // At 200 m the night-capable fog is 0.25 + 0.7 (1 - e^(-12.5)) = 0.95 towards (3, 9, 18, 255).
    ExpectColor(FoggedByDepth(view, red, 200.0f), 15, 9, 17, 252);

    // Unlit objects vanish into the water; fully lit ones keep the daylight fogging. Alpha stays.
    view.mDaylight = 0.0f;
    SDL_Color dark = LitUnderwater(view, red, 5.0f, 0.0f);
    SDL_Color nightWater = WaterColorAtDepth(view, 5.0f);
    ExpectColor(dark, nightWater.r, nightWater.g, nightWater.b, 200);
    ExpectColor(LitUnderwater(view, red, 5.0f, 1.0f), 196, 40, 36, 200);
}

// Every colour comes from the view alone: its world and its daylight (clamped), asked in any
// order. Fully lit things keep the day fog of their world, unlit ones are the water itself.
TEST_F(WaterColorTest, EachViewGetsTheColoursOfItsOwnWorldAndLight) {
    const SDL_Color c = Rgba(200, 90, 40, 180);
    struct Case {
        int mWorld;
        float mDaylight;
        float mDepthM;
    };
    const Case cases[] = {{WORLD_HOME, 1.0f, 3.0f},
                          {WORLD_HOME, 0.2f, 40.0f},
                          {WORLD_SOUTH, 0.0f, 12.0f},
                          {WORLD_SOUTH, 2.0f, 80.0f}};
    struct Seen {
        SDL_Color mWater, mFog, mLit;
    };
    auto see = [&c](const Case& k) {
        FrameView view;
        view.mWorldIndex = k.mWorld;
        view.mDaylight = k.mDaylight;
        return Seen{WaterColorAtDepth(view, k.mDepthM), FoggedByDepth(view, c, k.mDepthM),
                    LitUnderwater(view, c, k.mDepthM, 0.4f)};
    };
    auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    std::vector<Seen> first;
    for (const Case& k : cases) {
        first.push_back(see(k));
        FrameView view;
        view.mWorldIndex = k.mWorld;
        view.mDaylight = std::clamp(k.mDaylight, 0.0f, 1.0f);
        EXPECT_TRUE(same(WaterColorAtDepth(view, k.mDepthM), first.back().mWater))
            << k.mWorld << " " << k.mDaylight;
        const SDL_Color lit = LitUnderwater(view, c, k.mDepthM, 1.0f);
        const SDL_Color day = FoggedByDepthDay(k.mWorld, c, k.mDepthM);
        EXPECT_TRUE(lit.r == day.r && lit.g == day.g && lit.b == day.b && lit.a == c.a) << k.mWorld;
        const SDL_Color dark = LitUnderwater(view, c, k.mDepthM, 0.0f);
        const SDL_Color water = first.back().mWater;
        EXPECT_TRUE(dark.r == water.r && dark.g == water.g && dark.b == water.b && dark.a == c.a) << k.mWorld;
    }
    // The two worlds' waters differ at the same depth and light.
    FrameView home;
    FrameView south;
    south.mWorldIndex = WORLD_SOUTH;
    EXPECT_FALSE(same(WaterColorAtDepth(home, 12.0f), WaterColorAtDepth(south, 12.0f)));
    // Asked again backwards, every view still sees what it saw first.
    for (size_t i = std::size(cases); i-- > 0;) {
        const Seen again = see(cases[i]);
        EXPECT_TRUE(same(again.mWater, first[i].mWater) && same(again.mFog, first[i].mFog) &&
                    same(again.mLit, first[i].mLit))
            << i;
    }
}

TEST_F(WaterColorTest, KeyDepthsForTheGradient) {
    ASSERT_EQ(WaterColorKeyCount(), 6);
    const float depths[] = {0, 5, 18, 36, 60, 120};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(WaterColorKeyDepth(i), depths[i]);
    }
    EXPECT_FLOAT_EQ(WaterColorKeyDepth(-1), 0.0f);
    EXPECT_FLOAT_EQ(WaterColorKeyDepth(6), 0.0f);
}
