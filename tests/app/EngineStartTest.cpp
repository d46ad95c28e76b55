// Where a fresh game puts the boat and sets the clock, whatever start values were handed in.
#include "../support/HeadlessEngine.hpp"
#include "KelvoraEngine.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

class EngineStart : public HeadlessEngineTest {
  protected:
    void TearDown() override {
        sEngine->mStartX = START_X_DEFAULT;
        sEngine->mStartHour = -1.0f;
    }
};

TEST_F(EngineStart, StartXIsClampedToTheWorldOrFallsBackWhenNotANumber) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float startX;
        float boatX;
    };
    const Case cases[] = {
        {900.0f, 900.0f}, {-50.0f, 45.0f}, {1e31f, 19880.0f}, {-1e31f, 45.0f},
        {NAN, 1000.0f},   {inf, 1000.0f},  {-inf, 1000.0f},
    };
    for (const Case& c : cases) {
        sEngine->mStartX = c.startX;
        sEngine->resetGame();
        EXPECT_FLOAT_EQ(sEngine->mBoat.mX, c.boatX) << c.startX;
        EXPECT_TRUE(std::isfinite(sEngine->mCamX) && std::isfinite(sEngine->mCamY)) << c.startX;
        // A non-finite camera used to size the seabed's per-frame buffers from NaN and abort here.
        sEngine->update(16);
        sEngine->renderFrame();
        EXPECT_TRUE(std::isfinite(sEngine->mBoat.mX) && std::isfinite(sEngine->mCamX)) << c.startX;
    }
}

TEST_F(EngineStart, StartHourThatIsNotANumberLeavesTheClockAtItsDefault) {
    const float defaultMinutes = TimeOfDay().mMinutes;
    for (float hour : {NAN, std::numeric_limits<float>::infinity(), -3.0f}) {
        sEngine->mStartHour = hour;
        sEngine->resetGame();
        EXPECT_FLOAT_EQ(sEngine->mTime.mMinutes, defaultMinutes) << hour;
    }
    sEngine->mStartHour = 25.0f;
    sEngine->resetGame();
    EXPECT_FLOAT_EQ(sEngine->mTime.mMinutes, 60.0f);
}
