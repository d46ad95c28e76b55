// The jellyfish through the shell: named by the hover label after the sea life.
#include "../support/HeadlessEngine.hpp"
#include "../support/HudHover.hpp"
#include "Jellyfish.hpp"
#include "SeaLife.hpp"

#include <gtest/gtest.h>

class EngineJellyfish : public HeadlessEngineTest {
  protected:
    // The moon jelly swarm at 905 m, by day.
    void SetUp() override { newGame(9050.0f, 12.0f); }
    void TearDown() override {
        e().mHud.mouseLeft();
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }
};

TEST_F(EngineJellyfish, TheHoverLabelNamesAMoonJellyUnderTheMouse) {
    e().update(16);
    const Game& g = game();
    const float t = g.mWater.mTime;
    // A moon jelly of the swarm with no fish or shark in front of it.
    const Jellyfish::Jelly* found = nullptr;
    Jellyfish::JellyPose pose;
    for (const Jellyfish::Jelly& j : Jellyfish::Jellies()) {
        if (j.mKind != Jellyfish::MOON || j.mHomeM < 880.0f || j.mHomeM > 930.0f) {
            continue;
        }
        pose = Jellyfish::Place(g.mWorld, j, t);
        const float y = pose.mY - 2.0f;
        if (g.mFishes.speciesAt(pose.mX, y, g.mLight) < 0 &&
            !SeaLife::NameAt(g.mSeaLife, g.mWorld, g.mLight, pose.mX, y, t)) {
            found = &j;
            break;
        }
    }
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(HoverShows(e(), pose.mX, pose.mY - 2.0f, "Moon jellyfish"));
}
