// The scenery painter: land lighting, haze, the scale about an origin and where halos go.
#include "HarbourPaint.hpp"
#include "../support/FrameViewAt.hpp"

#include <gtest/gtest.h>

namespace {

// With the view's default light, lit() returns the colour unchanged, alpha included, and the
// painter does not count it as night.
TEST(HarbourPaintTest, LandLightFollowsDaylightTwilightAndHaze) {
    FrameView v = FrameViewAt(0.0f, 0.0f, 1280.0f, 720.0f, nullptr, nullptr);
    const SDL_Color grey{100, 100, 100, 200};
    {
        Harbour::Painter p(v);
        const SDL_Color c = p.lit(grey);
        EXPECT_EQ(c.r, 100);
        EXPECT_EQ(c.g, 100);
        EXPECT_EQ(c.b, 100);
        EXPECT_EQ(c.a, 200);
        EXPECT_FALSE(p.night());
    }
    // At zero daylight the colour is scaled by mLandLight and then tinted per channel, so night()
    // turns true once daylight reaches 0.
    v.mDaylight = 0.0f;
    v.mLandLight = 0.5f;
    {
        Harbour::Painter p(v);
        const SDL_Color c = p.lit(grey);
        EXPECT_EQ(c.r, 42); // 100 * 0.5 * 0.85
        EXPECT_EQ(c.g, 50);
        EXPECT_EQ(c.b, 67); // 100 * 0.5 * 1.35: night turns land blue
        EXPECT_TRUE(p.night());
        // Full haze gives the same red and blue as the haze colour passed through litRaw, but the
        // alpha stays the input's 200.
        p.mHaze = 1.0f;
        const SDL_Color hazy = p.lit(grey);
        const SDL_Color haze = p.litRaw(SDL_Color{176, 200, 220, 255});
        EXPECT_EQ(hazy.r, haze.r);
        EXPECT_EQ(hazy.b, haze.b);
        EXPECT_EQ(hazy.a, 200);
    }
}

// S() scales a world point about the origin (mOx, mOy) by mSc and then subtracts the camera. The
// origin (200, -10) minus the camera (100, -50) gives (100, 40). The point (210, -20) gives 100 +
// 1.6 * 10 = 116 and 40 + 1.6 * -10 = 24.
TEST(HarbourPaintTest, ScaleAboutAnOriginAndBatchesKeptApart) {
    FrameView v = FrameViewAt(100.0f, -50.0f, 1280.0f, 720.0f, nullptr, nullptr);
    Harbour::Painter p(v);
    p.mOx = 200.0f;
    p.mOy = -10.0f;
    p.mSc = 1.6f;
    const Vec2 o = p.S(200.0f, -10.0f);
    EXPECT_FLOAT_EQ(o.x, 100.0f);
    EXPECT_FLOAT_EQ(o.y, 40.0f);
    const Vec2 q = p.S(210.0f, -20.0f);
    EXPECT_FLOAT_EQ(q.x, 116.0f);
    EXPECT_FLOAT_EQ(q.y, 24.0f);

    // A line only 0.0005 long adds no triangles, and a halo lands in the glow batch only, never in
    // body.
    p.line(0.0f, 0.0f, 0.0f, 0.0005f, 1.0f, SDL_Color{255, 255, 255, 255});
    EXPECT_EQ(p.body.triangleCount(), 0u);
    p.halo(200.0f, -10.0f, 10.0f, SDL_Color{200, 150, 50, 255});
    EXPECT_EQ(p.body.triangleCount(), 0u);
    EXPECT_EQ(p.glow.triangleCount(), 16u);
    {
        // A painter opened inside another keeps its own batches.
        Harbour::Painter inner(v);
        EXPECT_NE(&inner.body, &p.body);
        EXPECT_EQ(inner.glow.triangleCount(), 0u);
    }
    EXPECT_EQ(p.glow.triangleCount(), 16u);
    EXPECT_EQ(Harbour::Scale(SDL_Color{200, 100, 10, 7}, 1.5f).r, 255);
    EXPECT_EQ(Harbour::Scale(SDL_Color{200, 100, 10, 7}, 1.5f).a, 7);
}

} // namespace
