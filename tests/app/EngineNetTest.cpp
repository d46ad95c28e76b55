// The net boat through the shell: the held keys reach the winch, and the camera follows the bag while
// the trawl is out. The net's rules are tested on a Game (tests/game/NetHaulTest.cpp).
#include "../support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

class EngineNet : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(8000.0f);
        game().mBoat.setVariant(BOAT_NET);
    }
    void TearDown() override {
        e().mPrefs.mFollowBait = true;
        newGame(GAME_START_X_DEFAULT);
    }

    // The trawl out on `lengthPx` of cable, hanging still below the gantry.
    static void putNetOut(float lengthPx) {
        NetGear& net = game().mNet;
        const Vec2 g = game().mBoat.gantryWorld();
        net.reset();
        net.mOut = true;
        net.mLengthPx = lengthPx;
        net.mMouth = {g.x, g.y + lengthPx};
        for (int i = 0; i < NetGear::BAG_POINTS; ++i) {
            net.mPts.push_back({g.x, net.mMouth.y + NetGear::BAG_SEGMENT_PX * static_cast<float>(i)});
        }
    }
    static HeldInput keys(bool down, bool up) {
        HeldInput held;
        held.mDown = down;
        held.mUp = up;
        return held;
    }
};

TEST_F(EngineNet, HeldKeysLowerAndHaulTheNet) {
    for (int i = 0; i < 3; ++i) {
        e().update(16, keys(true, false));
    }
    ASSERT_TRUE(game().netOut());
    const float length = game().mNet.mLengthPx;
    e().update(16, keys(true, true));
    EXPECT_EQ(game().mNet.mLengthPx, length);
    for (int i = 0; i < 10 && game().netOut(); ++i) {
        e().update(16, keys(false, true));
    }
    EXPECT_FALSE(game().netOut());
    EXPECT_EQ(message(), "The net is empty.");
    EXPECT_TRUE(e().mHud.messageShown());
}

TEST_F(EngineNet, TheCameraFollowsTheBagWhileTheNetIsOut) {
    // 40 m of cable: the bag's middle lies deep enough for the camera to go down to it.
    putNetOut(400.0f);
    const float screenH = static_cast<float>(GlobalScreenHeight);
    e().updateCamera(100000);
    EXPECT_NEAR(e().mCamera.mCamY, game().mNet.bagMiddle().y - screenH / 2.0f, 0.5f);

    // Following the boat instead, the camera stays up at the surface.
    e().mPrefs.mFollowBait = false;
    e().updateCamera(100000);
    EXPECT_LT(e().mCamera.mCamY, 0.0f);

    // A new game stows the net.
    e().mPrefs.mFollowBait = true;
    e().resetGame();
    EXPECT_FALSE(game().mNet.isOut());
    EXPECT_LT(e().mCamera.mCamY, 0.0f);
}

} // namespace
