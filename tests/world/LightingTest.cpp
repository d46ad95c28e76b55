#include "Lighting.hpp"
#include "Draw.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

Vec2 V(float x, float y) {
    Vec2 v;
    v.x = x;
    v.y = y;
    return v;
}

} // namespace

TEST(LightingTest, AmbientFadesWithDepth) {
    Lighting l;
    l.begin(1.0f);
    EXPECT_FLOAT_EQ(l.ambientAt(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(l.ambientAt(-50.0f), 1.0f); // above the surface counts as depth 0
    EXPECT_NEAR(l.ambientAt(380.0f), std::exp(-1.0f), 1e-6f);

    l.begin(0.0f);
    EXPECT_NEAR(l.ambientAt(0.0f), 0.07f, 1e-7f);
    EXPECT_NEAR(l.ambientAt(140.0f), 0.07f * std::exp(-1.0f), 1e-7f);

    l.begin(0.5f);
    EXPECT_NEAR(l.ambientAt(380.0f), 0.5f * std::exp(-1.0f) + 0.5f * 0.07f * std::exp(-38.0f / 14.0f), 1e-6f);
}

TEST(LightingTest, PointLightFallsOffQuadratically) {
    Lighting l;
    l.begin(0.0f);
    l.addLureLight(V(100.0f, 200.0f));
    float base = l.ambientAt(200.0f);
    EXPECT_NEAR(l.at(V(100.0f, 200.0f)) - base, 0.75f, 1e-5f);
    // Halfway out: (1 - 1/2)^2 of the intensity.
    EXPECT_NEAR(l.at(V(127.5f, 200.0f)) - base, 0.75f * 0.25f, 1e-5f);
    EXPECT_NEAR(l.at(V(155.0f, 200.0f)), base, 1e-6f);
    EXPECT_NEAR(l.at(V(300.0f, 200.0f)), base, 1e-6f);

    // begin() drops last frame's lights.
    l.begin(0.0f);
    EXPECT_TRUE(l.mPoints.empty() && l.mCones.empty());
    EXPECT_NEAR(l.at(V(100.0f, 200.0f)), base, 1e-6f);
}

TEST(LightingTest, FloodlightConeBrightestOnItsAxis) {
    Lighting l;
    l.begin(0.0f);
    const Vec2 keel = V(1000.0f, 20.0f);
    l.addFloodlight(keel);
    ASSERT_EQ(l.mCones.size(), 1u);
    ASSERT_EQ(l.mPoints.size(), 1u);
    EXPECT_NEAR(l.mCones[0].mCosHalf, std::cos(0.5f), 1e-6f);

    // 200 px straight down: edge 1, fall 1 - 200/320; the glow's radius is only 70 px.
    Vec2 below = V(1000.0f, 220.0f);
    EXPECT_NEAR(l.at(below) - l.ambientAt(220.0f), 1.1f * (1.0f - 200.0f / 320.0f), 1e-5f);

    // Same distance, 0.3 rad off axis: dimmer but lit.
    Vec2 off = V(1000.0f + 200.0f * std::sin(0.3f), 20.0f + 200.0f * std::cos(0.3f));
    float offLight = l.at(off) - l.ambientAt(off.y);
    EXPECT_GT(offLight, 0.0f);
    EXPECT_LT(offLight, l.at(below) - l.ambientAt(below.y));

    // Beyond the half angle or the range nothing but ambient.
    Vec2 outside = V(1000.0f + 200.0f * std::sin(0.55f), 20.0f + 200.0f * std::cos(0.55f));
    EXPECT_NEAR(l.at(outside), l.ambientAt(outside.y), 1e-6f);
    EXPECT_NEAR(l.at(V(1000.0f, 345.0f)), l.ambientAt(345.0f), 1e-6f);
    // Above the keel the cone is dark; the glow 10 px below the keel still reaches.
    EXPECT_NEAR(l.at(V(1000.0f, -100.0f)), l.ambientAt(-100.0f), 1e-6f);
    EXPECT_NEAR(l.at(V(1000.0f, 30.0f)) - l.ambientAt(30.0f), 0.5f + 1.1f * (1.0f - 10.0f / 320.0f), 1e-5f);
}

TEST(LightingTest, VisibilityAndFullBright) {
    Lighting l;
    l.begin(0.0f);
    l.addPoint(V(0.0f, 0.0f), 100.0f, 5.0f);
    EXPECT_FLOAT_EQ(l.visibilityAt(V(0.0f, 0.0f)), 1.0f); // capped
    float a = l.at(V(0.0f, 5000.0f));
    EXPECT_NEAR(l.visibilityAt(V(0.0f, 5000.0f)), std::pow(a, 0.6f), 1e-7f);
    EXPECT_NEAR(l.ambientVisibilityAt(0.0f), std::pow(0.07f, 0.6f), 1e-6f);

    // A negative light (nothing produces one in play, but the sum is not clamped) is invisible.
    l.begin(0.0f);
    l.addPoint(V(0.0f, 0.0f), 100.0f, -1.0f);
    EXPECT_FLOAT_EQ(l.visibilityAt(V(0.0f, 0.0f)), 0.0f);

    l.setFullBright(true);
    EXPECT_FLOAT_EQ(l.at(V(0.0f, 9000.0f)), 1.0f);
    EXPECT_FLOAT_EQ(l.visibilityAt(V(0.0f, 9000.0f)), 1.0f);
    EXPECT_FLOAT_EQ(l.ambientVisibilityAt(9000.0f), 1.0f);
}

TEST(LightingTest, DegenerateConeDoesNotDivideByZero) {
    Lighting l;
    l.begin(0.0f);
    l.addCone(V(0.0f, 0.0f), V(0.0f, 1.0f), 0.0f, 100.0f, 1.0f);
    float onAxis = l.at(V(0.0f, 50.0f));
    EXPECT_TRUE(std::isfinite(onAxis));
    EXPECT_NEAR(onAxis - l.ambientAt(50.0f), 0.5f, 1e-5f);
    // At the origin itself the cone adds nothing.
    EXPECT_FLOAT_EQ(l.at(V(0.0f, 0.0f)), l.ambientAt(0.0f));
}

TEST(DaylightTest, LandGrading) {
    const SDL_Color c = Rgba(200, 100, 100, 77);
    // Full day, no twilight: unchanged.
    SDL_Color day = Daylight::LitLand(c, Daylight::LandLight(1.0f), 1.0f, 0.0f);
    EXPECT_TRUE(day.r == 200 && day.g == 100 && day.b == 100 && day.a == 77);
    // Night: L = 0.16, darker and bluish.
    EXPECT_FLOAT_EQ(Daylight::LandLight(0.0f), 0.16f);
    SDL_Color night = Daylight::LitLand(c, 0.16f, 0.0f, 0.0f);
    EXPECT_EQ(night.r, 27); // 200 * 0.16 * 0.85
    EXPECT_EQ(night.g, 16);
    EXPECT_EQ(night.b, 21); // 100 * 0.16 * 1.35
    EXPECT_EQ(night.a, 77);
    // Bright twilight tints warm and is capped at 255.
    SDL_Color warm = Daylight::LitLand(Rgba(250, 250, 250, 255), 1.0f, 1.0f, 1.0f);
    EXPECT_EQ(warm.r, 255);
    EXPECT_EQ(warm.g, 255);
    EXPECT_EQ(warm.b, 220);
}

TEST(DaylightTest, FloodlightModes) {
    EXPECT_TRUE(Daylight::FloodlightOn(FLOODLIGHT_AUTO, 0.44f));
    EXPECT_FALSE(Daylight::FloodlightOn(FLOODLIGHT_AUTO, 0.45f));
    EXPECT_TRUE(Daylight::FloodlightOn(FLOODLIGHT_ON, 1.0f));
    EXPECT_FALSE(Daylight::FloodlightOn(FLOODLIGHT_OFF, 0.0f));

    int mode = FLOODLIGHT_AUTO;
    const int expected[] = {FLOODLIGHT_ON, FLOODLIGHT_OFF, FLOODLIGHT_AUTO};
    for (int next : expected) {
        mode = Daylight::NextFloodlightMode(mode);
        EXPECT_EQ(mode, next);
    }
    EXPECT_EQ(Daylight::NextFloodlightMode(-4), FLOODLIGHT_AUTO); // -4 is OFF modulo 3

    EXPECT_STREQ(Daylight::FloodlightModeMessage(FLOODLIGHT_AUTO), "Floodlight: automatic");
    SetLanguage(LANG_DE);
    EXPECT_STREQ(Daylight::FloodlightModeMessage(FLOODLIGHT_OFF), "Scheinwerfer: aus");
    EXPECT_STREQ(Daylight::FloodlightModeMessage(FLOODLIGHT_ON), "Scheinwerfer: an");
    ResetProcessState();
}
