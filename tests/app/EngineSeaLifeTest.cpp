// The sea life through the shell: the frame view hands the seabed painter this game's octopuses'
// fright, and the hover label names a shark. Reset and step are in tests/game/AnimalsTest.cpp.
#include "../support/HeadlessEngine.hpp"
#include "../support/HudHover.hpp"
#include "SeaLife.hpp"

#include <gtest/gtest.h>

#include <vector>

class EngineSeaLife : public HeadlessEngineTest {
  protected:
    void SetUp() override { newGame(15000.0f, 12.0f); }
    void TearDown() override {
        e().mHud.mouseLeft();
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }
};

TEST_F(EngineSeaLife, TheFrameViewReadsTheFrightOfThisGamesOctopuses) {
    game().mSeaLife.mOctopus = {SeaLife::OctopusState{3000.0f, 0.6f, 10.0f, 0}};
    const FrameView view = e().frameView();
    ASSERT_NE(view.mOctopusFright, nullptr);
    EXPECT_EQ(view.mFrightSource, &game().mSeaLife);
    EXPECT_EQ(view.mOctopusFright(view.mFrightSource, 3000.0f), 0.6f);
    EXPECT_EQ(view.mOctopusFright(view.mFrightSource, 3001.0f), 0.0f);
}

TEST_F(EngineSeaLife, TheHoverLabelNamesASharkUnderTheMouse) {
    e().update(16);
    // A blue shark in open water off the boat, with the mouse on it.
    const float x = game().mBoat.mX + 250.0f;
    const float y = 120.0f;
    std::vector<SharkSave> saves;
    SeaLife::GetState(game().mSeaLife, saves);
    saves[0] = {x, y, 1.0f, 500.0f};
    SeaLife::SetState(game().mSeaLife, saves);
    ASSERT_EQ(game().mFishes.speciesAt(x, y, game().mLight), -1);
    EXPECT_TRUE(HoverShows(e(), x, y, "Blue shark"));
}
