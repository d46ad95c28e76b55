// The sea life plugged into a real engine: reset with the game, stepped with the frame, named by the
// hover label and asked for the octopuses' fright by the seabed painter.
#include "../support/HeadlessEngine.hpp"
#include "KelvoraEngine.hpp"
#include "../support/ProcessState.hpp"
#include "SeaLife.hpp"

#include <gtest/gtest.h>

#include <vector>

class EngineSeaLife : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 15000.0f;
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
};

TEST_F(EngineSeaLife, ANewGameResetsTheSharksAndTheFrameSwimsThem) {
    std::vector<SharkSave> saves(SeaLife::SHARK_COUNT, SharkSave{15000.0f, 200.0f, 1.0f, 500.0f});
    SeaLife::SetState(e().mSeaLife, saves);
    e().resetGame();
    for (int i = 0; i < SeaLife::SHARK_COUNT; ++i) {
        EXPECT_LT(SeaLife::GetShark(e().mSeaLife, i).mY, 0.0f) << i;
    }
    e().update(16);
    for (int i = 0; i < SeaLife::SHARK_COUNT; ++i) {
        EXPECT_GE(SeaLife::GetShark(e().mSeaLife, i).mY, 30.0f) << i;
    }
    // The seabed painter reads the fright of this engine's octopuses.
    e().mSeaLife.mOctopus = {SeaLife::OctopusState{3000.0f, 0.6f, 10.0f, 0}};
    const FrameView view = e().frameView();
    ASSERT_NE(view.mOctopusFright, nullptr);
    EXPECT_EQ(view.mOctopusFright(3000.0f), 0.6f);
    EXPECT_EQ(view.mOctopusFright(3001.0f), 0.0f);
}

TEST_F(EngineSeaLife, TheHoverLabelNamesASharkUnderTheMouse) {
    e().update(16);
    // A blue shark in open water off the boat, with the mouse on it.
    const float x = e().mBoat.mX + 250.0f;
    const float y = 120.0f;
    std::vector<SharkSave> saves;
    SeaLife::GetState(e().mSeaLife, saves);
    saves[0] = {x, y, 1.0f, 500.0f};
    SeaLife::SetState(e().mSeaLife, saves);
    ASSERT_EQ(e().mFishes.speciesAt(x, y, e().mLight), -1);
    e().mMouseInside = true;
    e().mMouseX = static_cast<int>(e().zoomX(x - e().mCamX));
    e().mMouseY = static_cast<int>(e().zoomY(y - e().mCamY));
    e().updateHoverLabel();
    EXPECT_EQ(e().mHoverName, "Blue shark");
}
