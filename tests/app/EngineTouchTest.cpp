// The touch buttons in a headless engine: which buttons each situation shows, held buttons read as
// keys, and what switching touch mode changes.
#include "../support/HeadlessEngine.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

namespace {

class EngineTouch : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 800.0f; // moored in front of the fish hall
        e().resetGame();
        e().setTouchMode(true);
    }
    void TearDown() override {
        e().setHarbourOpen(false);
        e().setTouchMode(false);
        e().resetGame();
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }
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
};

TEST_F(EngineTouch, AtThePierHallAndAshoreStandSideBySide) {
    ASSERT_TRUE(e().canDock());
    ASSERT_TRUE(e().canGoAshore());
    e().updateTouchControls();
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
    e().updateTouchControls();
    EXPECT_TRUE(e().mAshore.onFoot());
    EXPECT_FALSE(e().mHarbourOpen);
    lift(1);
    e().updateTouchControls();
    EXPECT_EQ(button(TOUCH_REEL).mLabel, "Up");
    EXPECT_EQ(button(TOUCH_GIVE_LINE).mLabel, "Down");
    EXPECT_FALSE(button(TOUCH_CAMERA).mVisible);
    EXPECT_FALSE(button(TOUCH_ACTION).mVisible);
}

TEST_F(EngineTouch, HeldButtonsCountAsHeldKeys) {
    e().updateTouchControls();
    fingerAt(2, 85.0f, 620.0f);
    e().updateTouchControls();
    EXPECT_TRUE(e().heldInput().mLeft);
    EXPECT_FALSE(e().heldInput().mRight);
    lift(2);
    e().updateTouchControls();
    EXPECT_FALSE(e().heldInput().mLeft);
}

TEST_F(EngineTouch, HallPanelButtons) {
    e().setHarbourOpen(true);
    struct Case {
        int lures;
        bool buyLures;
    };
    for (const Case c : {Case{45, true}, Case{46, false}}) {
        e().mLures = c.lures;
        e().updateTouchControls();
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
    EXPECT_TRUE(e().hudTouchLayout());
    EXPECT_EQ(std::string(e().mHudBite->mText), "Bite!");
    e().setTouchMode(false);
    EXPECT_FALSE(e().hudTouchLayout());
    EXPECT_EQ(std::string(e().mHudBite->mText), "Bite!  Space: strike");
    // The first finger from a touch screen switches it on again.
    fingerAt(3, 600.0f, 500.0f);
    EXPECT_TRUE(e().hudTouchLayout());
    lift(3);
}

} // namespace
