// The deep-sea fish through the shell: named by the hover label right after the fish, in the dark
// too, and not in the south.
#include "../support/HeadlessEngine.hpp"
#include "../support/HudHover.hpp"
#include "DeepSea.hpp"
#include "Islands.hpp"

#include <gtest/gtest.h>

class EngineDeepSea : public HeadlessEngineTest {
  protected:
    // Over the deep water at the east end, at midnight.
    void SetUp() override { newGame(18000.0f, 0.0f); }
    void TearDown() override {
        e().mHud.mouseLeft();
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }

    // The camera moved down so that depth y is in the middle of the screen.
    static void LookAt(float y) { e().mCamera.mCamY = y - 0.5f * static_cast<float>(GlobalScreenHeight); }
};

TEST_F(EngineDeepSea, TheHoverLabelNamesAnAnglerfishInTheDarkAndNothingInTheSouth) {
    e().update(16);
    const float t = game().mWater.mTime;
    float x = 0.0f;
    float y = 0.0f;
    DeepSea::CreaturePos(game().mWorld, DeepSea::GetCreature(0), t, x, y);
    LookAt(y);
    ASSERT_LT(game().mLight.visibilityAt({x, y}), 0.05f);
    ASSERT_LT(game().mFishes.speciesAt(x, y, game().mLight), 0);
    EXPECT_TRUE(HoverShows(e(), x, y, "Anglerfish"));

    Events events;
    game().enterWorld(WORLD_SOUTH, events);
    ASSERT_EQ(game().worldKind(), WORLD_SOUTH);
    EXPECT_FALSE(HoverShows(e(), x, y, "Anglerfish"));
}
