// The deep-sea fish plugged into a real engine: named by the hover label right after the fish, in
// the dark too, and drawn with the frame.
#include "../support/HeadlessEngine.hpp"
#include "DeepSea.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

class EngineDeepSea : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        // Over the deep water at the east end, at midnight.
        e().mStartX = 18000.0f;
        e().mStartHour = 0.0f;
        e().resetGame();
    }
    void TearDown() override {
        e().mMouseInside = false;
        e().mStartX = START_X_DEFAULT;
        e().mStartHour = -1.0f;
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }

    // The mouse over world point (x, y), the camera moved down so the point is on the screen.
    void pointAt(float x, float y) {
        e().mCamY = y - 0.5f * static_cast<float>(GlobalScreenHeight);
        e().mMouseInside = true;
        e().mMouseX = static_cast<int>(e().zoomX(x - e().mCamX));
        e().mMouseY = static_cast<int>(e().zoomY(y - e().mCamY));
    }
};

TEST_F(EngineDeepSea, TheHoverLabelNamesAnAnglerfishInTheDarkAndNothingInTheSouth) {
    e().update(16);
    const float t = e().mWater.mTime;
    float x = 0.0f;
    float y = 0.0f;
    DeepSea::CreaturePos(e().mWorld, DeepSea::GetCreature(0), t, x, y);
    pointAt(x, y);
    ASSERT_LT(e().mLight.visibilityAt({x, y}), 0.05f);
    ASSERT_LT(e().mFishes.speciesAt(x, y, e().mLight), 0);
    e().updateHoverLabel();
    EXPECT_EQ(e().mHoverName, "Anglerfish");

    e().loadWorldData(WORLD_SOUTH);
    e().updateHoverLabel();
    EXPECT_NE(e().mHoverName, "Anglerfish");
}
