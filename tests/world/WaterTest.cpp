#include "Water.hpp"
#include "Islands.hpp"
#include "../support/ProcessState.hpp"
#include "WaterColor.hpp"

#include <gtest/gtest.h>

#include <cmath>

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

// The painters not yet handed their view read the stored world and light; they must see the same
// colours as those that are.
TEST_F(WaterColorTest, StoredLightGivesTheViewsColours) {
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
    for (const Case& k : cases) {
        FrameView view;
        view.mWorldIndex = k.mWorld;
        view.mDaylight = k.mDaylight;
        SetCurrentWorld(k.mWorld);
        SetWaterLight(k.mDaylight);
        const SDL_Color a = WaterColorAtDepth(k.mDepthM);
        const SDL_Color b = WaterColorAtDepth(view, k.mDepthM);
        EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << k.mWorld << " " << k.mDaylight;
        const SDL_Color f = FoggedByDepthDay(c, k.mDepthM);
        const SDL_Color g = FoggedByDepthDay(k.mWorld, c, k.mDepthM);
        EXPECT_TRUE(f.r == g.r && f.g == g.g && f.b == g.b && f.a == g.a) << k.mWorld;
        const SDL_Color l = LitUnderwater(c, k.mDepthM, 0.4f);
        const SDL_Color m = LitUnderwater(view, c, k.mDepthM, 0.4f);
        EXPECT_TRUE(l.r == m.r && l.g == m.g && l.b == m.b && l.a == m.a) << k.mWorld << " " << k.mDaylight;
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
