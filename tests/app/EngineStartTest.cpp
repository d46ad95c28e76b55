// A fresh game through the shell: whatever start values were handed in, the camera stays finite and
// the first frame draws. Where the boat and the clock start is the game's rule (GameStartTest).
#include "../support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class EngineStart : public HeadlessEngineTest {
  protected:
    void TearDown() override { newGame(GAME_START_X_DEFAULT); }
};

TEST_F(EngineStart, StartValuesThatAreNotNumbersKeepTheCameraFinite) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float startX : {900.0f, -50.0f, 1e31f, -1e31f, nan, inf, -inf}) {
        for (float hour : {12.0f, nan, inf}) {
            newGame(startX, hour);
            const CameraState& cam = e().mCamera;
            EXPECT_TRUE(std::isfinite(cam.mCamX) && std::isfinite(cam.mCamY)) << startX << " " << hour;
            // A non-finite camera used to size the seabed's per-frame buffers from NaN and abort here.
            e().update(16, HeldInput());
            e().renderFrame();
            EXPECT_TRUE(std::isfinite(game().mBoat.mX) && std::isfinite(cam.mCamX) &&
                        std::isfinite(cam.mCamY))
                << startX << " " << hour;
            EXPECT_TRUE(std::isfinite(game().mTime.mMinutes)) << startX << " " << hour;
        }
    }
}

} // namespace
