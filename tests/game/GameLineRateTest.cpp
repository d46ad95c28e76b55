// The line rate the reel's sound follows: the line's length change over the step, in metres per
// second, and nothing when the rod changed state or the step took no time.
#include "../support/GameFixture.hpp"

#include <cmath>

namespace {

class GameLineRate : public GameTest {
  protected:
    GameLineRate() {
        GameStart start;
        start.mStartX = 16000.0f; // deep water: the lure hangs free
        start.mStartHour = 12.0f;
        mGame.setStart(start);
        mGame.reset();
    }
    // The lure hanging 5 m deep on a taut line behind the boat.
    void putLureInWater() {
        FishingRod& rod = mGame.mRod;
        const Vec2 tip = mGame.mBoat.rodTipWorld();
        rod.mState = FishingRod::STATE_IN_WATER;
        rod.mTip = tip;
        rod.mPos = {tip.x - 80.0f, 50.0f};
        rod.mVel = {0.0f, 0.0f};
        rod.mLineLength = std::hypot(rod.mPos.x - tip.x, rod.mPos.y - tip.y);
        rod.mOnGround = false;
    }
    // One step; the line's length change over it in metres.
    float step(int dtMs, const Controls& controls) {
        const float before = mGame.mRod.lineLengthM();
        mGame.step(dtMs, controls, mEvents);
        return mGame.mRod.lineLengthM() - before;
    }
};

TEST_F(GameLineRate, TheLengthChangeOverTheStep) {
    ASSERT_GT(mGame.mWorld.groundDepthM(16000.0f), 15.0f);
    Controls reel;
    reel.mUp = true;
    Controls giveLine;
    giveLine.mDown = true;
    struct Case {
        const char* mName;
        const Controls* mControls;
        int mDtMs;
        float mRateMps; // NAN: only the sign is known
        float mSign;
    };
    const Controls none;
    const Case cases[] = {
        {"reeling at 3 m/s", &reel, 100, -3.0f, -1.0f},
        {"reeling, a short frame", &reel, 16, -3.0f, -1.0f},
        {"the sinking lure takes line", &giveLine, 100, NAN, 1.0f},
        {"nothing held", &none, 100, 0.0f, 0.0f},
        {"a step of no time", &reel, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        putLureInWater();
        const float changeM = step(c.mDtMs, *c.mControls);
        ASSERT_EQ(mGame.mRod.mState, FishingRod::STATE_IN_WATER) << c.mName;
        const float rate = mGame.lineRateMps();
        if (c.mDtMs > 0) {
            EXPECT_NEAR(rate, 1000.0f * changeM / static_cast<float>(c.mDtMs), 1e-3f) << c.mName;
        }
        if (!std::isnan(c.mRateMps)) {
            EXPECT_NEAR(rate, c.mRateMps, 0.01f) << c.mName;
        }
        EXPECT_EQ(rate > 0.001f ? 1.0f : rate < -0.001f ? -1.0f : 0.0f, c.mSign) << c.mName;
    }
}

TEST_F(GameLineRate, TheCastRunsLineOutAndTheLandingStepIsSilent) {
    const Controls none;
    mGame.actionDown(mEvents);
    StepFor(mGame, 480, none, mEvents);
    mGame.actionUp();
    ASSERT_EQ(mGame.mRod.mState, FishingRod::STATE_FLYING);
    bool ranOut = false;
    for (int i = 0; i < 600 && mGame.mRod.mState == FishingRod::STATE_FLYING; ++i) {
        const float changeM = step(16, none);
        if (mGame.mRod.mState == FishingRod::STATE_FLYING) {
            EXPECT_NEAR(mGame.lineRateMps(), 1000.0f * changeM / 16.0f, 1e-3f);
            ranOut = ranOut || mGame.lineRateMps() > 1.0f;
        }
    }
    ASSERT_EQ(mGame.mRod.mState, FishingRod::STATE_IN_WATER);
    EXPECT_TRUE(ranOut) << "the flying lure pulls line off the spool";
    EXPECT_EQ(mGame.lineRateMps(), 0.0f) << "the step the rod changed state";
}

} // namespace
