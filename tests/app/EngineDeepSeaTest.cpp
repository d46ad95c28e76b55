// The deep-sea fish through the shell: named by the hover label right after the fish, in the dark
// too, not in the south, and around the help panel while it pauses the game.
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

// The help panel pauses the game but leaves the scene around it in view: the label keeps naming
// what the pointer is on there, and names nothing through the panel.
TEST_F(EngineDeepSea, WhileHelpPausesTheGameTheLabelFollowsThePointerAroundThePanel) {
    e().update(16);
    float x = 0.0f;
    float y = 0.0f;
    DeepSea::CreaturePos(game().mWorld, DeepSea::GetCreature(0), game().mWater.mTime, x, y);
    CameraState& cam = e().mCamera;
    cam.mCamY = y - cam.mViewOY - 50.0f / cam.mZoom; // the fish in the strip above the panel
    const SDL_Point fish{static_cast<int>(cam.zoomX(x - cam.mCamX)),
                         static_cast<int>(cam.zoomY(y - cam.mCamY))};
    const SDL_Rect panel = HelpPanel::PanelRect();
    ASSERT_FALSE(SDL_PointInRect(&fish, &panel));

    e().mHud.setHelpOpen(true);
    e().mHud.mouseMoved(panel.x + panel.w / 2, panel.y + panel.h / 2);
    e().update(16);
    EXPECT_EQ(e().mHud.hoverName(), "");
    e().mHud.mouseMoved(fish.x, fish.y);
    e().update(16);
    EXPECT_EQ(e().mHud.hoverName(), "Anglerfish");
    e().mHud.mouseMoved(panel.x + panel.w / 2, panel.y + panel.h / 2);
    e().update(16);
    EXPECT_EQ(e().mHud.hoverName(), "");
    e().mHud.setHelpOpen(false);
}
