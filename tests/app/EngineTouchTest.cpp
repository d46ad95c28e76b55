// The touch buttons in a headless engine: which buttons each situation shows, held buttons read as
// keys, and what switching touch mode changes.
#include "../support/FrameGrab.hpp"
#include "../support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace {

class EngineTouch : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(800.0f); // moored in front of the fish hall
        e().setTouchMode(true);
    }
    void TearDown() override {
        e().mTouch.forgetFingers();
        e().setTouchMode(false);
        newGame(GAME_START_X_DEFAULT);
    }

    static const TouchControls::Button& button(TouchAction a) { return e().mTouch.button(a); }
    static void fingerAt(SDL_FingerID id, float x, float y) {
        SDL_Event ev{};
        ev.type = SDL_FINGERDOWN;
        ev.tfinger.touchId = SDL_MOUSE_TOUCHID;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = x / 1280.0f;
        ev.tfinger.y = y / 720.0f;
        e().handleEvent(ev);
    }
    static void lift(SDL_FingerID id) {
        SDL_Event ev{};
        ev.type = SDL_FINGERUP;
        ev.tfinger.touchId = SDL_MOUSE_TOUCHID;
        ev.tfinger.fingerId = id;
        e().handleEvent(ev);
    }
    // One frame of the loop: the buttons for the situation, their taps, the step and the drawing.
    static void frame() { e().runOneFrame(); }
};

TEST_F(EngineTouch, AtThePierHallAndAshoreStandSideBySide) {
    ASSERT_TRUE(game().canDock());
    ASSERT_TRUE(game().canGoAshore());
    frame();
    EXPECT_TRUE(button(TOUCH_HARBOUR).mVisible);
    EXPECT_EQ(button(TOUCH_HARBOUR).mLabel, "Fish hall");
    EXPECT_EQ(button(TOUCH_HARBOUR).mX, 640.0f);
    EXPECT_TRUE(button(TOUCH_FOOT).mVisible);
    EXPECT_EQ(button(TOUCH_FOOT).mX, 770.0f);
    EXPECT_TRUE(button(TOUCH_ACTION).mVisible);
    EXPECT_EQ(button(TOUCH_ACTION).mLabel, "Cast");
    EXPECT_FALSE(button(TOUCH_REEL).mVisible);

    // A tap on "Ashore" goes ashore and no other button answers it.
    fingerAt(1, 770.0f, 235.0f);
    frame();
    EXPECT_TRUE(game().onFoot());
    EXPECT_FALSE(game().hallOpen());
    EXPECT_EQ(message(), "You go ashore.");
    lift(1);
    frame();
    EXPECT_EQ(button(TOUCH_REEL).mLabel, "Up");
    EXPECT_EQ(button(TOUCH_GIVE_LINE).mLabel, "Down");
    EXPECT_FALSE(button(TOUCH_CAMERA).mVisible);
    EXPECT_FALSE(button(TOUCH_ACTION).mVisible);
}

TEST_F(EngineTouch, HeldButtonsCountAsHeldKeys) {
    // Away from the pier, so that the left arrow steers the boat out to sea.
    newGame(5000.0f);
    frame();
    fingerAt(2, 85.0f, 620.0f);
    for (int i = 0; i < 20; ++i) {
        frame();
    }
    ASSERT_TRUE(e().mTouch.held(TOUCH_LEFT));
    EXPECT_FALSE(e().mTouch.held(TOUCH_RIGHT));
    EXPECT_LT(game().mBoat.mVx, -1.0f) << "the held left button is throttle to the west";
    lift(2);
    frame();
    EXPECT_FALSE(e().mTouch.held(TOUCH_LEFT));
    const float vx = game().mBoat.mVx;
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    EXPECT_GT(game().mBoat.mVx, vx) << "no throttle once lifted: the boat slows down";
}

TEST_F(EngineTouch, HallPanelButtons) {
    game().setHallOpen(true);
    struct Case {
        int lures;
        bool buyLures;
    };
    for (const Case c : {Case{45, true}, Case{46, false}}) {
        game().mHold.mutablePurse().mLures = c.lures;
        frame();
        EXPECT_EQ(button(TOUCH_BUY_LURES).mVisible, c.buyLures) << c.lures;
    }
    EXPECT_FALSE(button(TOUCH_SELL).mVisible); // an empty hold has nothing to sell
    EXPECT_EQ(button(TOUCH_HARBOUR).mLabel, "Close");
    EXPECT_EQ(button(TOUCH_HARBOUR).mX, 760.0f);
    EXPECT_TRUE(button(TOUCH_BUY_LINE).mVisible);
    EXPECT_EQ(button(TOUCH_BUY_HOLD).mY, 386.0f + 38.0f * 2.0f);
    EXPECT_FALSE(button(TOUCH_LEFT).mVisible);
}

TEST_F(EngineTouch, SwitchingTheModeChangesTheHud) {
    // The bite notice as the HUD writes it: centred, 66 px from the top.
    auto biteShows = [](const char* text) {
        game().mRod.mBiteFish = 0;
        // Wait for a stretch of at least 100 ms inside a visible period, so the drawing cannot cross its end.
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 2000 && !(HudText::BiteNoticeVisible(SDL_GetTicks()) &&
                                                  HudText::BiteNoticeVisible(SDL_GetTicks() + 100))) {
            SDL_Delay(2);
        }
        ClearWindow();
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        FrameGrab shown;
        shown.grab();
        game().mRod.mBiteFish = -1;
        const auto bite = StyledText({24, 255, 214, 120, 255}, text);
        bite->setPosition((1280 - bite->mDest.w) / 2, 66);
        return ShowsText(shown, *bite);
    };
    EXPECT_TRUE(e().hudFrame().mTouchLayout);
    EXPECT_TRUE(biteShows("Bite!"));
    e().setTouchMode(false);
    EXPECT_FALSE(e().hudFrame().mTouchLayout);
    EXPECT_TRUE(biteShows("Bite!  Space: strike"));
    // The first finger from a touch screen switches it on again.
    fingerAt(3, 600.0f, 500.0f);
    EXPECT_TRUE(e().hudFrame().mTouchLayout);
    EXPECT_TRUE(biteShows("Bite!"));
    lift(3);
}

} // namespace
