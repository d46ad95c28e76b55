#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "FishingRod.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using Rod = FishingRod;

// World (1000, y) is screen (200, y + 100): the flat sea's surface runs along screen row 100.
class FishingRodDrawTest : public ::testing::Test {
  protected:
    FishingRodDrawTest() : mCanvas(400, 300) {
        mFlat.mRoughness = 0.0f;
        mRod.reset(mTip);
    }
    // Tip at screen (200, 42), lure at screen (300, 180).
    void lureInWater(float slackPx) {
        mRod.mState = Rod::STATE_IN_WATER;
        mRod.mPos = {1100.0f, 80.0f};
        float dist = std::hypot(100.0f, 138.0f);
        mRod.mLineLength = dist + slackPx;
    }
    void draw() { mRod.draw(FrameViewAt(CAM_X, CAM_Y, 1280.0f, 720.0f, nullptr, &mFlat)); }
    static constexpr float CAM_X = 800.0f;
    static constexpr float CAM_Y = -100.0f;
    SoftwareCanvas mCanvas;
    Water mFlat;
    FishingRod mRod;
    Vec2 mTip{1000.0f, -58.0f};
};

} // namespace

TEST_F(FishingRodDrawTest, LineIsPaleInTheAirAndFaintUnderWater) {
    lureInWater(0.0f);
    draw();
    // Straight line (200, 42) -> (300, 180): at row 70 in the air, at row 150 under water.
    EXPECT_TRUE(AnyNear(mCanvas, 220, 70, 2, 226 * 200 / 255, 224 * 200 / 255, 212 * 200 / 255, 4));
    EXPECT_FALSE(AnyNear(mCanvas, 220, 70, 2, 170 * 110 / 255, 205 * 110 / 255, 205 * 110 / 255, 4));
    EXPECT_TRUE(AnyNear(mCanvas, 278, 150, 2, 170 * 110 / 255, 205 * 110 / 255, 205 * 110 / 255, 4));
    EXPECT_TRUE(mCanvas.isBlack(240, 60));
}

TEST_F(FishingRodDrawTest, SlackLineSags) {
    lureInWater(100.0f); // sag min(0.5 * 100, 90) = 50: the curve's middle hangs 25 px lower
    draw();
    EXPECT_TRUE(AnyNear(mCanvas, 250, 136, 2, 170 * 110 / 255, 205 * 110 / 255, 205 * 110 / 255, 4));
    EXPECT_TRUE(mCanvas.isBlack(250, 111));

    // Paying out line, it runs straight.
    mCanvas.clear();
    mRod.mFreeSpool = true;
    draw();
    EXPECT_TRUE(mCanvas.isBlack(250, 136));
    EXPECT_FALSE(mCanvas.isBlack(250, 111) && mCanvas.isBlack(249, 111) && mCanvas.isBlack(251, 111));
}

TEST_F(FishingRodDrawTest, LureLiesAlongTheLineWithItsGlowUnderWater) {
    lureInWater(0.0f);
    draw();
    // A body point 3.25 px beyond the lure along the line, 1.6 px to the side of the stripe.
    float len = std::hypot(100.0f, 138.0f);
    float nx = 100.0f / len;
    float ny = 138.0f / len;
    int bx = static_cast<int>(300.0f + 3.25f * nx - 1.6f * ny);
    int by = static_cast<int>(180.0f + 3.25f * ny + 1.6f * nx);
    EXPECT_TRUE(Near(mCanvas.at(bx, by), 222, 72, 48, 2));
    // The red glow around it, added on black: 90 / 255 of (140, 60, 40) at most.
    SDL_Color glow = mCanvas.at(300 - 8, 180 + 6);
    EXPECT_GT(glow.r, 10);
    EXPECT_LE(glow.r, 140 * 90 / 255 + 1);
    EXPECT_GT(glow.r, glow.g);

    // In the air there is no glow.
    mCanvas.clear();
    mRod.reset(mTip);
    draw();
    EXPECT_TRUE(Near(mCanvas.at(198, 57), 222, 72, 48, 2)); // hanging 12 px below the tip
    EXPECT_TRUE(mCanvas.isBlack(200 - 8, 42 + 12 + 6));

    // Idle without a lure mounted: just the line.
    mCanvas.clear();
    mRod.setHasLure(false);
    draw();
    EXPECT_FALSE(AnyNear(mCanvas, 200, 57, 3, 222, 72, 48, 20));
}

TEST_F(FishingRodDrawTest, SplashDropletsAndBubbles) {
    SplashParticle drop;
    drop.mX = 900.5f; // screen (100, 70)
    drop.mY = -29.5f;
    drop.mLifeMs = 500.0f;
    SplashParticle bubble;
    bubble.mX = 1050.5f; // screen (250, 250), half its life gone: radius 1.9, alpha 70
    bubble.mY = 150.5f;
    bubble.mAgeMs = 1100.0f;
    bubble.mLifeMs = 2200.0f;
    bubble.mBubble = true;
    mRod.mParticles = {drop, bubble};
    draw();
    EXPECT_TRUE(Near(mCanvas.at(100, 70), 230 * 220 / 255, 240 * 220 / 255, 240 * 220 / 255, 2));
    EXPECT_TRUE(Near(mCanvas.at(250, 250), 200 * 70 / 255, 230 * 70 / 255, 235 * 70 / 255, 2));
    EXPECT_TRUE(mCanvas.isBlack(250, 253));
}
