// The drag keys: taps move one step on a half-kilo grid, a hold moves steadily after the delay, and
// a long hold moves as far as it always did.
#include "DragKeys.hpp"
#include "../support/GameFixture.hpp"

#include <gtest/gtest.h>

namespace {

// Holds one key for `ms` in 16 ms frames, then lets it go; returns the drag.
float HoldKey(DragKeys& keys, float kg, bool tighter, int ms) {
    for (int t = 0; t < ms; t += 16) {
        kg = keys.step(kg, !tighter, tighter, 16.0f);
    }
    return keys.step(kg, false, false, 16.0f);
}

} // namespace

TEST(DragKeys, TapsStepOnTheGridAndHoldsMoveSteadily) {
    struct Case {
        float mFromKg;
        bool mTighter;
        int mHeldMs;
        float mToKg;
    };
    const Case cases[] = {
        {3.0f, true, 16, 3.5f},     // a tap: one step
        {3.0f, false, 16, 2.5f},    //
        {3.27f, true, 16, 3.5f},    // off the grid: to the next step
        {3.27f, false, 16, 3.0f},   //
        {3.0f, true, 144, 3.5f},    // a slow tap still inside the delay: one step
        {3.0f, true, 1008, 6.024f}, // a long hold: 3 kg per second, as before
        {6.0f, false, 496, 4.512f}, //
        {3.0f, true, 2000, 9.0f},   //
    };
    for (const Case& c : cases) {
        DragKeys keys;
        EXPECT_NEAR(HoldKey(keys, c.mFromKg, c.mTighter, c.mHeldMs), c.mToKg, 0.002f)
            << c.mFromKg << (c.mTighter ? " tighter " : " looser ") << c.mHeldMs << " ms";
    }
}

TEST(DragKeys, EachTapIsAStepAndTheRodKeepsTheLimits) {
    Game game;
    Events events;
    Controls tighter;
    tighter.mDragTighter = true;
    Controls looser;
    looser.mDragLooser = true;
    const Controls none;
    ASSERT_FLOAT_EQ(game.mRod.brakeKg(), 3.0f);
    for (int tap = 0; tap < 3; ++tap) {
        game.step(16, tighter, events);
        game.step(16, none, events);
    }
    EXPECT_FLOAT_EQ(game.mRod.brakeKg(), 4.5f);
    game.step(16, looser, events);
    EXPECT_FLOAT_EQ(game.mRod.brakeKg(), 4.0f);

    game.mRod.mBrakeKg = BRAKE_MAX_KG - 0.2f;
    game.step(16, none, events);
    game.step(16, tighter, events);
    EXPECT_FLOAT_EQ(game.mRod.brakeKg(), BRAKE_MAX_KG);
    game.mRod.mBrakeKg = BRAKE_MIN_KG;
    game.step(16, none, events);
    game.step(16, looser, events);
    EXPECT_FLOAT_EQ(game.mRod.brakeKg(), BRAKE_MIN_KG);
}
