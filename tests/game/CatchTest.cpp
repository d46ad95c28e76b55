// From the rod to the hold on a game: what a landed fish, a full hold, a lost lure and an empty lure
// box report, and what goes into the hold.
#include "../support/GameFixture.hpp"
#include "Lang.hpp"

namespace {

class GameCatch : public GameTest {
  protected:
    void SetUp() override { newGameAt(800.0f); }
    void TearDown() override { SetLanguage(LANG_EN); }

    // The rod reports an event; the next step hands it on.
    void rodEvent(FishingRod::EventType type, int fish) {
        mEvents.clear();
        mGame.mRod.mEvents.push_back({type, fish});
        mGame.step(16, Controls(), mEvents);
    }
    // Pretends the rod landed fish 0 with the given weight.
    void land(float kg) {
        Fish& fish = mGame.mFishes.mFish[0];
        fish.mAlive = true;
        fish.mWeightKg = kg;
        rodEvent(FishingRod::EVENT_LANDED, 0);
    }
};

TEST_F(GameCatch, HoldCapacityIsStrict) {
    ASSERT_FALSE(mGame.mFishes.mFish.empty());
    mGame.mHold.mutableCatches().push_back({2, 80.0f, 39.5f});
    land(0.6f);
    EXPECT_EQ(mGame.hold().catches().size(), 1u);
    EXPECT_NE(lastMessage().find("Hold full"), std::string::npos) << lastMessage();
    EXPECT_TRUE(mEvents.mCatches.empty());
    EXPECT_EQ(mEvents.mSave, SaveReason::NONE);
    EXPECT_TRUE(mGame.mFishes.mFish[0].mAlive) << "let go again";

    land(0.5f); // 40.0 is not more than 40
    ASSERT_EQ(mGame.hold().catches().size(), 2u);
    EXPECT_EQ(lastMessage().rfind("Caught: ", 0), 0u) << lastMessage();
    ASSERT_EQ(mEvents.mCatches.size(), 1u);
    EXPECT_FLOAT_EQ(mEvents.mCatches[0].mWeightKg, 0.5f);
    EXPECT_TRUE(mEvents.mHoldChanged);
    EXPECT_EQ(mEvents.mSave, SaveReason::CATCH);
}

TEST_F(GameCatch, LosingTheLastLureAndTheEmptyBox) {
    mGame.mHold.mutablePurse().mLures = 2;
    rodEvent(FishingRod::EVENT_LINE_BROKE, -1);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"The line snapped – lure lost, 1 left."});
    EXPECT_EQ(mEvents.mSave, SaveReason::LURE_LOST);
    EXPECT_TRUE(mGame.mRod.mHasLure);
    rodEvent(FishingRod::EVENT_SNAG_BROKE, -1);
    EXPECT_EQ(lastMessage(),
              "The line snapped on the rocks – that was your last lure. Buy more at the fish hall.");
    EXPECT_EQ(mGame.hold().lures(), 0);
    EXPECT_FALSE(mGame.mRod.mHasLure);

    mEvents.clear();
    mGame.actionDown(mEvents);
    EXPECT_EQ(mGame.mRod.mState, FishingRod::STATE_IDLE);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"No lures left – buy some at the fish hall."});

    // A bite says nothing; a miss says it once.
    rodEvent(FishingRod::EVENT_BITE, 0);
    EXPECT_TRUE(mEvents.mMessages.empty());
    rodEvent(FishingRod::EVENT_MISSED, 0);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Struck too late – the fish is gone."});
}

} // namespace
