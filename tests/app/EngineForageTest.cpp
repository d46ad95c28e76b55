// The bait balls as the engine drives them: the day clock, the developer key, a new game, the hover label.
#include "../support/HeadlessEngine.hpp"
#include "CRandom.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EngineForage : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 5000.0f;
        e().mStartHour = 12.0f;
        e().resetGame();
        e().mDevMode = true;
    }
    void TearDown() override {
        e().mDevMode = false;
        e().mMouseInside = false;
        e().mStartHour = -1.0f;
        ResetProcessState();
    }
    static KelvoraEngine& e() { return *sEngine; }
};

TEST_F(EngineForage, DevKeyBringsABallThatDrawsTheFish) {
    EXPECT_FALSE(Forage::GetBall(e().mForage, 0).mActive) << "a new game starts without balls";
    e().mBoat.mFacing = -1.0f;
    const float boatX = e().mBoat.mX;
    ASSERT_TRUE(e().handleDevKey(SDLK_b));
    EXPECT_EQ(e().mHudMessage->mText, "DEV: bait ball");
    const Forage::Ball& b = Forage::GetBall(e().mForage, 0);
    ASSERT_TRUE(b.mActive);
    // 15 m ahead, or the nearest deep enough place.
    if (e().mWorld.groundDepthM(boatX - 150.0f) >= 15.0f) {
        EXPECT_EQ(b.mX, boatX - 150.0f);
    }
    EXPECT_FLOAT_EQ(Forage::Strength(b), 1.0f);

    // The day clock ages it and hands it to the fish as an attractor.
    const float age = b.mAge;
    e().updateDaytime(800, false); // one game minute
    EXPECT_NEAR(b.mAge - age, 1.0f, 1e-4f);
    ASSERT_EQ(e().mFishes.mForage.size(), 1u);
    EXPECT_EQ(e().mFishes.mForage[0].x, b.mX);
    EXPECT_EQ(e().mFishes.mForage[0].y, b.mDepthPx);

    SetLanguage(LANG_DE);
    e().handleDevKey(SDLK_b);
    EXPECT_EQ(e().mHudMessage->mText, "DEV: Futterfischballen");

    // A new game clears the balls again.
    e().resetGame();
    EXPECT_FALSE(Forage::GetBall(e().mForage, 0).mActive);
    e().updateDaytime(16, false);
    EXPECT_TRUE(e().mFishes.mForage.empty());
}

TEST_F(EngineForage, HoverNamesTheSprats) {
    Forage::SpawnAt(e().mForage, e().mWorld, 5000.0f, ProcessRandom());
    const Forage::Ball& b = Forage::GetBall(e().mForage, 0);
    ASSERT_TRUE(b.mActive);
    e().mFishes.mFish.clear();
    e().mLight.setFullBright(true);
    e().mZoom = 1.0f;
    e().mViewOX = e().mViewOY = 0.0f;
    const Vec2 c = Forage::Center(b, e().mWater.mTime);
    e().mMouseInside = true;
    e().mMouseX = 640;
    e().mMouseY = 360;
    e().mCamX = c.x - 640.0f;
    e().mCamY = c.y - 360.0f;
    e().updateHoverLabel();
    EXPECT_EQ(e().mHoverName, "Sprats");
    e().mLight.setFullBright(false);
}

} // namespace
