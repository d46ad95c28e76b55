// The painted home coast in a real engine: the lighthouse beam keeps to the lantern when the hill
// is out of view, and the hall sign sits on the fish hall's board.
#include "../support/HeadlessEngine.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "KelvoraEngine.hpp"
#include "../support/ProcessState.hpp"
#include "Text.hpp"

#include <gtest/gtest.h>

namespace {

class EngineCoast : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartHour = 22.0f;
        e().mLampY = -200.0f; // as a fresh engine
    }
    void TearDown() override {
        e().mStartX = START_X_DEFAULT;
        e().mStartHour = -1.0f;
        e().resetGame();
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }

    // A new game by the harbour with the camera put at camX.
    static void FrameAt(float camX) {
        e().mStartX = 600.0f;
        e().resetGame();
        e().mZoomLevel = 0;
        e().mZoom = 1.0f;
        e().mViewOX = e().mViewOY = 0.0f;
        e().updateCamera(100000);
        e().mCamX = camX;
        e().renderFrame();
    }
};

TEST_F(EngineCoast, TheBeamStartsAtTheLanternEvenWhenTheHillIsOutOfView) {
    // Started with the hill out of view: the backdrop has not reported the lantern yet.
    FrameAt(800.0f);
    EXPECT_FLOAT_EQ(e().mLampY, -200.0f);
    const float unseen = e().lighthouseLampY();

    FrameAt(0.0f);
    const float seen = e().mLampY;
    EXPECT_LT(seen, -250.0f); // up on the hill, far above the placeholder
    EXPECT_FLOAT_EQ(unseen, seen);

    FrameAt(800.0f);
    EXPECT_FLOAT_EQ(e().mLampY, seen);
    EXPECT_FLOAT_EQ(e().lighthouseLampY(), seen);
}

TEST_F(EngineCoast, TheHallSignIsCentredOnTheBoard) {
    FrameAt(400.0f);
    const Text& sign = *e().mHallSign;
    ASSERT_GT(sign.mDest.w, 20);
    // The board's centre is 7.5 below the top of the hall's walls (-49 on the pier).
    const float cx = static_cast<float>(sign.mDest.x) + 0.5f * static_cast<float>(sign.mDest.w);
    const float cy = static_cast<float>(sign.mDest.y) + 0.5f * static_cast<float>(sign.mDest.h);
    EXPECT_NEAR(cx, Harbour::HALL_WX - e().mCamX, 1.0f);
    EXPECT_NEAR(cy, -41.5f - e().mCamY, 1.0f);
}

} // namespace
