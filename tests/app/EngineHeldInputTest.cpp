// Held keys reach the simulation only as a HeldInput, so a test holds them without a keyboard.
#include "../support/HeadlessEngine.hpp"
#include "HeldInput.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using HeldField = bool HeldInput::*;
// The eight bool members of HeldInput, walked by the tests below so that each check covers every
// field, not only the one a key is meant to set.
const HeldField ALL_FIELDS[] = {&HeldInput::mLeft,      &HeldInput::mRight,      &HeldInput::mUp,
                                &HeldInput::mDown,      &HeldInput::mDragLooser, &HeldInput::mDragTighter,
                                &HeldInput::mTimeLapse, &HeldInput::mShift};

} // namespace

// Every key of every arrow/WASD pair, plus both Shift keys, is tried alone in an otherwise empty
// keyboard array.
TEST(HeldInput, EachPhysicalKeyHoldsOneThing) {
    struct Case {
        SDL_Scancode mKey;
        HeldField mField;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, &HeldInput::mLeft},       {SDL_SCANCODE_LEFT, &HeldInput::mLeft},
        {SDL_SCANCODE_D, &HeldInput::mRight},      {SDL_SCANCODE_RIGHT, &HeldInput::mRight},
        {SDL_SCANCODE_W, &HeldInput::mUp},         {SDL_SCANCODE_UP, &HeldInput::mUp},
        {SDL_SCANCODE_S, &HeldInput::mDown},       {SDL_SCANCODE_DOWN, &HeldInput::mDown},
        {SDL_SCANCODE_Q, &HeldInput::mDragLooser}, {SDL_SCANCODE_E, &HeldInput::mDragTighter},
        {SDL_SCANCODE_T, &HeldInput::mTimeLapse},  {SDL_SCANCODE_LSHIFT, &HeldInput::mShift},
        {SDL_SCANCODE_RSHIFT, &HeldInput::mShift},
    };
    for (const Case& c : cases) {
        Uint8 keys[SDL_NUM_SCANCODES] = {};
        // Only this one scancode is down; SDL's key array uses nonzero for pressed.
        keys[c.mKey] = 1;
        const HeldInput held = HeldInputFromKeys(keys);
        for (HeldField field : ALL_FIELDS) {
            // True exactly for the case's field and false for the other seven, so a key that also
            // set a second field, or none, fails here.
            EXPECT_EQ(held.*field, field == c.mField) << SDL_GetScancodeName(c.mKey);
        }
    }
    // Keys that mean nothing held, and no keyboard at all, hold nothing.
    Uint8 other[SDL_NUM_SCANCODES] = {};
    other[SDL_SCANCODE_SPACE] = 1;
    other[SDL_SCANCODE_Z] = 1;
    for (HeldField field : ALL_FIELDS) {
        EXPECT_FALSE(HeldInputFromKeys(other).*field);
        // A null key array must give an all-false HeldInput, the state when no keyboard is there
        // at all.
        EXPECT_FALSE(HeldInputFromKeys(nullptr).*field);
    }
}

class EngineHeldInput : public HeadlessEngineTest {
  protected:
    // Deep water: the reel test asserts more than 15 m of depth here so the lure hangs free.
    static constexpr float X = 16000.0f;

    void SetUp() override {
        // Developer mode off before the new game, so held Shift steers rather than pans until the
        // throttle test turns it on itself.
        e().mDev.setOn(false);
        newGame(X);
    }
    void TearDown() override {
        e().mDev.setOn(false);
        // The pan in the throttle test leaves a free camera; this puts the camera back on the boat
        // for the next test.
        e().mDev.followBoat();
        game().setHallOpen(false);
        ResetProcessState();
    }

    static void Run(int ms, const HeldInput& held) {
        // Fixed 50 ms steps: 500 ms is ten updates, 1000 ms twenty; a length that is not a
        // multiple of 50 rounds up to the next whole step.
        for (int t = 0; t < ms; t += 50) {
            e().update(50, held);
        }
    }

    // The lure hanging 5 m deep on a taut line behind the boat.
    static void PutLureInWater() {
        FishingRod& rod = game().mRod;
        const Vec2 tip = game().mBoat.rodTipWorld();
        rod.mState = FishingRod::STATE_IN_WATER;
        rod.mTip = tip;
        // 80 px behind the tip at depth 50; the line length is then set to exactly the tip-to-lure
        // distance, so the line starts taut with no slack.
        rod.mPos = {tip.x - 80.0f, 50.0f};
        rod.mVel = {0.0f, 0.0f};
        rod.mLineLength = std::hypot(rod.mPos.x - tip.x, rod.mPos.y - tip.y);
        rod.mOnGround = false;
    }
};

TEST_F(EngineHeldInput, ThrottleFromLeftAndRight) {
    HeldInput both;
    both.mLeft = true;
    both.mRight = true;
    // Left and right together must cancel, so the boat stays exactly at X.
    Run(1000, both);
    EXPECT_FLOAT_EQ(game().mBoat.mX, X) << "left and right together give no throttle";

    HeldInput right;
    right.mRight = true;
    game().setHallOpen(true);
    Run(500, right);
    EXPECT_FLOAT_EQ(game().mBoat.mX, X) << "no throttle while the hall panel is open";
    game().setHallOpen(false);

    // Developer mode with Shift pans the camera instead of steering.
    e().mDev.setOn(true);
    const float camX = e().mCamera.mCamX;
    // A copy of the Right input with Shift added, so only Shift decides between panning and
    // steering.
    HeldInput pan = right;
    pan.mShift = true;
    Run(500, pan);
    EXPECT_FLOAT_EQ(game().mBoat.mX, X);
    EXPECT_TRUE(e().mDev.freeCamera());
    EXPECT_NEAR(e().mCamera.mCamX, camX + 350.0f, 0.01f) << "700 px/s for half a second";
    e().mDev.setOn(false);

    // Developer mode off again, the same held Right now reaches the throttle.
    Run(1000, right);
    EXPECT_GT(game().mBoat.mX, X + 1.0f);
    EXPECT_GT(game().mBoat.mVx, 0.0f);
}

TEST_F(EngineHeldInput, ReelGiveLineDragAndTimeLapse) {
    ASSERT_GT(game().mWorld.groundDepthM(X), 15.0f) << "the lure must hang free";
    PutLureInWater();
    float line = game().mRod.mLineLength;
    HeldInput up;
    up.mUp = true;
    Run(500, up);
    // Level 0 reel: 3 m/s, so half a second winds in 1.5 m.
    EXPECT_NEAR(game().mRod.mLineLength, line - 15.0f, 0.5f);

    PutLureInWater();
    line = game().mRod.mLineLength;
    HeldInput down;
    down.mDown = true;
    Run(500, down);
    EXPECT_GT(game().mRod.mLineLength, line + 1.0f) << "the sinking lure takes line off the open spool";

    PutLureInWater();
    line = game().mRod.mLineLength;
    Run(500, HeldInput());
    EXPECT_NEAR(game().mRod.mLineLength, line, 0.01f) << "nothing held: the line stays";

    HeldInput tighter;
    tighter.mDragTighter = true;
    const float brake = game().mRod.brakeKg();
    Run(1000, tighter);
    // Tighter drag adds 3 kg over one second held; half a second of looser then takes 1.5 kg off,
    // leaving +1.5.
    EXPECT_NEAR(game().mRod.brakeKg(), brake + 3.0f, 0.01f);
    HeldInput looser;
    looser.mDragLooser = true;
    Run(500, looser);
    EXPECT_NEAR(game().mRod.brakeKg(), brake + 1.5f, 0.01f);

    // The clock: 1.25 game minutes per second, 60 times that with time-lapse held.
    float before = game().mTime.mMinutes;
    Run(1000, HeldInput());
    EXPECT_NEAR(game().mTime.mMinutes - before, 1.25f, 0.01f);
    HeldInput lapse;
    lapse.mTimeLapse = true;
    before = game().mTime.mMinutes;
    Run(1000, lapse);
    // 1.25 × 60 = 75 game minutes in one second of time-lapse.
    EXPECT_NEAR(game().mTime.mMinutes - before, 75.0f, 0.1f);
}
