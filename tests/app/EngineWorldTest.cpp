// The rock-arch passage through the shell: the keys that start it, the fade over scene and HUD, and
// a new game asked for in the Southern Ocean. The passage and the worlds' rules are tested on a Game
// (tests/game/WorldSwitchTest.cpp, GameSaveTest.cpp).
#include "../support/HeadlessEngine.hpp"
#include "Islands.hpp"

#include <gtest/gtest.h>

namespace {

class EngineWorld : public HeadlessEngineTest {
  protected:
    // A new game at noon with the rod boat stopped under the home arch.
    void SetUp() override {
        newGame(18500.0f, 12.0f);
        game().mBoat.mVx = 0.0f;
        e().mHud.setCatchListOpen(false);
    }
    void TearDown() override {
        game().mVoyage.mPortalMs = 0.0f;
        newGame(GAME_START_X_DEFAULT); // home again for the next suite
    }

    // Frames of 16 ms until the passage is over; returns how many ran.
    static int runPassage() {
        int frames = 0;
        while (game().voyage().passageRunning() && frames < 1000) {
            e().update(16, HeldInput());
            ++frames;
        }
        return frames;
    }
};

TEST_F(EngineWorld, UpTwiceStartsOnePassageThatSwitchesOnce) {
    e().mHud.setCatchListOpen(true);
    press(SDLK_UP);
    EXPECT_FLOAT_EQ(game().voyage().mPortalMs, 1800.0f);
    EXPECT_FALSE(e().mHud.catchListOpen());
    e().update(16, HeldInput());
    press(SDLK_w);
    press(SDLK_UP);
    EXPECT_FLOAT_EQ(game().voyage().mPortalMs, 1784.0f);

    EXPECT_EQ(runPassage(), 112); // 1784 ms in 16 ms frames, the last one clamped at 0
    EXPECT_FLOAT_EQ(game().voyage().mPortalMs, 0.0f);
    EXPECT_EQ(game().worldKind(), WORLD_SOUTH);
    EXPECT_EQ(message(), "The Southern Ocean");
    EXPECT_TRUE(game().voyage().mStash[WORLD_HOME].mValid);
    EXPECT_FALSE(game().voyage().mStash[WORLD_SOUTH].mValid);
}

TEST_F(EngineWorld, AtTheSwitchTheFadeCoversSceneAndHudAlike) {
    ASSERT_NE(GlobalGameRenderer, nullptr);
    game().mVoyage.mPortalMs = 900.0f;
    e().renderFrame();
    for (const SDL_Point p : {SDL_Point{640, 360}, SDL_Point{20, 20}, SDL_Point{1270, 710}}) {
        Uint32 pixel = 0;
        SDL_Rect one{p.x, p.y, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
        EXPECT_EQ(pixel >> 8, 0x04080Eu) << p.x << "," << p.y;
    }
}

TEST_F(EngineWorld, RTwiceInTheSouthStartsANewGameAtHome) {
    Events events;
    game().enterWorld(WORLD_SOUTH, events);
    ASSERT_TRUE(game().voyage().mStash[WORLD_HOME].mValid);
    game().startPortal();
    ASSERT_TRUE(game().voyage().passageRunning());
    press(SDLK_r);
    EXPECT_EQ(game().worldKind(), WORLD_SOUTH); // armed only
    press(SDLK_r);
    EXPECT_EQ(message(), "New game started.");
    EXPECT_EQ(game().worldKind(), WORLD_HOME);
    EXPECT_EQ(game().mWorld.mSeed, WORLD_SEED_HOME);
    EXPECT_FALSE(game().voyage().mStash[WORLD_HOME].mValid);
    EXPECT_FALSE(game().voyage().mStash[WORLD_SOUTH].mValid);
    EXPECT_FLOAT_EQ(game().voyage().mPortalMs, 0.0f);
}

} // namespace
