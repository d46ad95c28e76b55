// The touch buttons: which finger holds which button, presses and releases, the fingers kept, and
// what is drawn.
#include "TouchControls.hpp"
#include "../support/SoftwareCanvas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Builds an SDL finger event from pixel coordinates by dividing by the global screen size, since
// SDL finger positions are fractions of the screen: x 640 on the 1280-wide screen becomes 0.5. The
// touch device is always 1.
SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float px, float py) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = px / static_cast<float>(GlobalScreenWidth);
    e.tfinger.y = py / static_cast<float>(GlobalScreenHeight);
    return e;
}

class TouchControlsTest : public ::testing::Test {
  protected:
    // The screen size is set before every test, so the divisions in FingerEvent and the pixel
    // positions used by the tests agree.
    void SetUp() override {
        GlobalScreenWidth = 1280;
        GlobalScreenHeight = 720;
        mTouch.setEnabled(true);
    }
    void down(SDL_FingerID id, float x, float y) {
        mTouch.handleEvent(FingerEvent(SDL_FINGERDOWN, id, x, y));
    }
    void move(SDL_FingerID id, float x, float y) {
        mTouch.handleEvent(FingerEvent(SDL_FINGERMOTION, id, x, y));
    }
    // A lift carries position 0,0, so the tests tell fingers apart by id alone.
    void up(SDL_FingerID id) { mTouch.handleEvent(FingerEvent(SDL_FINGERUP, id, 0.0f, 0.0f)); }

    TouchControls mTouch;
};

TEST_F(TouchControlsTest, AFingerHoldsWithinATenthBeyondTheRim) {
    struct Case {
        float radii;
        bool held;
    };
    // Each case is a distance from the centre, in radii, along the x axis. At 1.05 radii the
    // finger is still within a tenth beyond the rim and holds, but at 1.15 radii it is past that
    // and holds nothing.
    const Case cases[] = {{0.0f, true}, {1.0f, true}, {1.05f, true}, {1.15f, false}, {2.0f, false}};
    mTouch.show(TOUCH_ACTION);
    // This reference is used again after hideAll, which keeps the button's position for the last
    // check.
    const TouchControls::Button& b = mTouch.button(TOUCH_ACTION);
    for (const Case& c : cases) {
        down(7, b.mX - c.radii * b.mRadius, b.mY);
        mTouch.update();
        EXPECT_EQ(mTouch.held(TOUCH_ACTION), c.held) << c.radii;
        // Lifting and updating between cases lets each case start with no finger down.
        up(7);
        mTouch.update();
    }
    // A hidden button holds nothing.
    mTouch.hideAll();
    down(7, b.mX, b.mY);
    mTouch.update();
    EXPECT_FALSE(mTouch.held(TOUCH_ACTION));
}

TEST_F(TouchControlsTest, SlidingAcrossPressesAndReleasesWithoutANewTouch) {
    mTouch.show(TOUCH_LEFT);
    mTouch.show(TOUCH_RIGHT);
    down(1, 85.0f, 620.0f);
    mTouch.update();
    EXPECT_TRUE(mTouch.pressed(TOUCH_LEFT));
    EXPECT_TRUE(mTouch.held(TOUCH_LEFT));
    mTouch.update();
    EXPECT_FALSE(mTouch.pressed(TOUCH_LEFT)); // pressed only in the first update
    EXPECT_TRUE(mTouch.held(TOUCH_LEFT));
    // The same finger slides from the left button to the right one with no new down event, and one
    // update reports both the release and the press.
    move(1, 240.0f, 620.0f);
    mTouch.update();
    EXPECT_TRUE(mTouch.released(TOUCH_LEFT));
    EXPECT_TRUE(mTouch.pressed(TOUCH_RIGHT));
    // A second finger on the left: both held at once.
    down(2, 80.0f, 630.0f);
    mTouch.update();
    EXPECT_TRUE(mTouch.held(TOUCH_LEFT));
    EXPECT_TRUE(mTouch.held(TOUCH_RIGHT));
    // Both fingers are lifted before one update, so both buttons report their release in that same
    // update.
    up(1);
    up(2);
    mTouch.update();
    EXPECT_TRUE(mTouch.released(TOUCH_LEFT));
    EXPECT_TRUE(mTouch.released(TOUCH_RIGHT));
}

TEST_F(TouchControlsTest, OneFingerHoldsOnlyTheNearestButton) {
    // Buy buttons 38 apart reach 19.8 from their centres: the gap between them is covered twice.
    mTouch.show(TOUCH_BUY_LINE, nullptr, 980.0f, 386.0f);
    mTouch.show(TOUCH_BUY_REEL, nullptr, 980.0f, 424.0f);
    // At y 404 the finger is 18 from the line button and 20 from the reel button, just past the
    // reel button's 19.8 reach.
    down(3, 980.0f, 404.0f);
    mTouch.update();
    EXPECT_TRUE(mTouch.held(TOUCH_BUY_LINE));
    EXPECT_FALSE(mTouch.held(TOUCH_BUY_REEL));
    move(3, 980.0f, 405.0f); // exactly between: the lower index keeps it
    mTouch.update();
    EXPECT_TRUE(mTouch.held(TOUCH_BUY_LINE));
    EXPECT_FALSE(mTouch.held(TOUCH_BUY_REEL));
    // At y 406 the distances swap to 20 and 18, so the reel button takes the finger.
    move(3, 980.0f, 406.0f);
    mTouch.update();
    EXPECT_FALSE(mTouch.held(TOUCH_BUY_LINE));
    EXPECT_TRUE(mTouch.held(TOUCH_BUY_REEL));
}

TEST_F(TouchControlsTest, BadFingersAreDroppedClampedOrCapped) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN x and then an infinite y are both refused, so no finger is kept.
    SDL_Event e = FingerEvent(SDL_FINGERDOWN, 1, 0.0f, 0.0f);
    e.tfinger.x = nan;
    mTouch.handleEvent(e);
    e.tfinger.x = 0.5f;
    e.tfinger.y = std::numeric_limits<float>::infinity();
    mTouch.handleEvent(e);
    EXPECT_TRUE(mTouch.fingers().empty());

    // 5000 px is about 3.9 screen widths and -300 px lies above the screen; both are clamped to
    // the screen edges, 1280 and 0.
    down(2, 5000.0f, -300.0f);
    ASSERT_EQ(mTouch.fingers().size(), 1u);
    EXPECT_EQ(mTouch.fingers()[0].mX, 1280.0f);
    EXPECT_EQ(mTouch.fingers()[0].mY, 0.0f);

    // Sixteen fingers are down in all. The front is 15, so finger 2 and ids 10 to 14, the oldest,
    // were dropped.
    for (SDL_FingerID id = 10; id < 25; ++id) {
        down(id, 100.0f, 100.0f);
    }
    ASSERT_EQ(mTouch.fingers().size(), TouchControls::MAX_FINGERS);
    EXPECT_EQ(mTouch.fingers().front().mId, 15); // the oldest went first
    EXPECT_EQ(mTouch.fingers().back().mId, 24);
}

TEST_F(TouchControlsTest, IgnoredFingerHoldsNothingUntilLifted) {
    mTouch.show(TOUCH_ACTION);
    down(4, 1190.0f, 620.0f);
    // The finger is ignored while already down, so its later motion must not take the button.
    mTouch.ignoreFinger(4);
    move(4, 1190.0f, 621.0f);
    mTouch.update();
    EXPECT_FALSE(mTouch.held(TOUCH_ACTION));
    up(4);
    // Lifting the ignored id ends the ignore, so the same id coming down again presses the button.
    down(4, 1190.0f, 620.0f);
    mTouch.update();
    EXPECT_TRUE(mTouch.pressed(TOUCH_ACTION));
}

TEST_F(TouchControlsTest, SwitchedOffAnswersNothingAndForgets) {
    mTouch.show(TOUCH_REEL);
    down(1, 1050.0f, 525.0f);
    mTouch.update();
    ASSERT_TRUE(mTouch.held(TOUCH_REEL));
    // Switching off clears the fingers and the holds at once, with no update needed.
    mTouch.setEnabled(false);
    EXPECT_TRUE(mTouch.fingers().empty());
    EXPECT_FALSE(mTouch.held(TOUCH_REEL));
    EXPECT_FALSE(mTouch.released(TOUCH_REEL));
    mTouch.setEnabled(true);
    mTouch.update();
    // The finger was forgotten with its hold: no late release appears.
    EXPECT_FALSE(mTouch.released(TOUCH_REEL));
    EXPECT_FALSE(mTouch.held(TOUCH_REEL));
    // An action value outside the enum is queried as well and answers false.
    EXPECT_FALSE(mTouch.held(static_cast<TouchAction>(99)));
}

TEST_F(TouchControlsTest, DrawsVisibleButtonsOnlyWhileOn) {
    SoftwareCanvas canvas(1280, 720);
    mTouch.show(TOUCH_LEFT);
    mTouch.show(TOUCH_HARBOUR);
    mTouch.setHighlight(TOUCH_HARBOUR, true);
    mTouch.draw();
    // The left arrow's body, the highlighted fill of the hall button, nothing where Cast would be.
    const SDL_Color arrow = canvas.at(85, 620);
    EXPECT_GT(arrow.r, 200);
    // This point lies inside the harbour button; its highlighted fill is read as reddish, with
    // more red than blue.
    const SDL_Color hall = canvas.at(640, 235 + 40);
    EXPECT_GT(hall.r, 60);
    EXPECT_GT(hall.r, hall.b);
    // This is where the action button sits in the other tests; it is not shown here, so it must
    // stay black.
    EXPECT_TRUE(canvas.isBlack(1190, 620));
    // The ring is lighter than the fill just inside it.
    EXPECT_GT(canvas.at(85 + 65, 620).g, canvas.at(85 + 55, 620 - 30).g);

    canvas.clear();
    mTouch.setEnabled(false);
    mTouch.draw();
    // While off, draw touches no pixel at all.
    EXPECT_EQ(canvas.countNonBlack(), 0);
}

} // namespace
