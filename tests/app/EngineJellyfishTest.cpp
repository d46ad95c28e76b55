// The jellyfish plugged into a real engine: named by the hover label after the sea life.
#include "../support/HeadlessEngine.hpp"
#include "Jellyfish.hpp"
#include "KelvoraEngine.hpp"
#include "../support/ProcessState.hpp"
#include "SeaLife.hpp"

#include <gtest/gtest.h>

class EngineJellyfish : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        // The moon jelly swarm at 905 m, by day.
        e().mStartX = 9050.0f;
        e().mStartHour = 12.0f;
        e().resetGame();
    }
    void TearDown() override {
        e().mMouseInside = false;
        e().mStartX = START_X_DEFAULT;
        e().mStartHour = -1.0f;
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }

    void pointAt(float x, float y) {
        e().mMouseInside = true;
        e().mMouseX = static_cast<int>(e().zoomX(x - e().mCamX));
        e().mMouseY = static_cast<int>(e().zoomY(y - e().mCamY));
    }
};

TEST_F(EngineJellyfish, TheHoverLabelNamesAMoonJellyUnderTheMouse) {
    e().update(16);
    const float t = e().mWater.mTime;
    // A moon jelly of the swarm with no fish or shark in front of it.
    const Jellyfish::Jelly* found = nullptr;
    Jellyfish::JellyPose pose;
    for (const Jellyfish::Jelly& j : Jellyfish::Jellies()) {
        if (j.mKind != Jellyfish::MOON || j.mHomeM < 880.0f || j.mHomeM > 930.0f) {
            continue;
        }
        pose = Jellyfish::Place(e().mWorld, j, t);
        const float y = pose.mY - 2.0f;
        if (e().mFishes.speciesAt(pose.mX, y, e().mLight) < 0 &&
            !SeaLife::NameAt(e().mSeaLife, e().mWorld, e().mLight, pose.mX, y, t)) {
            found = &j;
            break;
        }
    }
    ASSERT_NE(found, nullptr);
    pointAt(pose.mX, pose.mY - 2.0f);
    e().updateHoverLabel();
    EXPECT_EQ(e().mHoverName, "Moon jellyfish");
}
