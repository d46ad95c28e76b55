// The bait balls through the shell: the developer key and its message line, and the hover label.
// How the game ages them and hands them to the fish is in tests/game/AnimalsTest.cpp.
#include "../support/HeadlessEngine.hpp"
#include "../support/HudHover.hpp"
#include "Forage.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

namespace {

class EngineForage : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(5000.0f, 12.0f);
        e().mDev.setOn(true);
    }
    void TearDown() override {
        e().mDev.setOn(false);
        e().mHud.mouseLeft();
        game().mLight.setFullBright(false);
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }
};

TEST_F(EngineForage, TheDevKeyBringsABallFifteenMetresAhead) {
    EXPECT_FALSE(Forage::GetBall(game().mForage, 0).mActive) << "a new game starts without balls";
    game().mBoat.mFacing = -1.0f;
    const float boatX = game().mBoat.mX;
    press(SDLK_b);
    EXPECT_EQ(message(), "DEV: bait ball");
    const Forage::Ball& b = Forage::GetBall(game().mForage, 0);
    ASSERT_TRUE(b.mActive);
    // 15 m ahead, or the nearest deep enough place.
    if (game().mWorld.groundDepthM(boatX - 150.0f) >= 15.0f) {
        EXPECT_EQ(b.mX, boatX - 150.0f);
    }
    EXPECT_FLOAT_EQ(Forage::Strength(b), 1.0f);

    SetLanguage(LANG_DE);
    press(SDLK_b);
    EXPECT_EQ(message(), "DEV: Futterfischballen");
}

TEST_F(EngineForage, TheHoverLabelNamesTheSprats) {
    Forage::SpawnAt(game().mForage, game().mWorld, 5000.0f, game().mRng);
    const Forage::Ball& b = Forage::GetBall(game().mForage, 0);
    ASSERT_TRUE(b.mActive);
    game().mFishes.mFish.clear();
    game().mLight.setFullBright(true);
    const Vec2 c = Forage::Center(b, game().mWater.mTime);
    e().mCamera.mZoom = 1.0f;
    e().mCamera.mViewOX = e().mCamera.mViewOY = 0.0f;
    e().mCamera.mCamX = c.x - 640.0f;
    e().mCamera.mCamY = c.y - 360.0f;
    EXPECT_TRUE(HoverShows(e(), c.x, c.y, "Sprats"));
}

} // namespace
