// The net boat on a game: lowering and hauling with the held controls, the haul into the hold item by
// item, and what the trawl being out changes for steering and mooring.
#include "../support/GameFixture.hpp"
#include "Lang.hpp"
#include "Seabed.hpp"

#include <cmath>

namespace {

class GameNet : public GameTest {
  protected:
    void SetUp() override {
        SetLanguage(LANG_EN);
        GameStart start;
        start.mStartX = 8000.0f;
        mGame.setStart(start);
        mGame.reset();
        mGame.mBoat.setVariant(BOAT_NET);
    }
    void TearDown() override { SetLanguage(LANG_EN); }

    // The trawl out on `lengthPx` of cable, hanging still below the gantry.
    void putNetOut(float lengthPx) {
        NetGear& net = mGame.mNet;
        const Vec2 g = mGame.mBoat.gantryWorld();
        net.reset();
        net.mOut = true;
        net.mLengthPx = lengthPx;
        net.mMouth = {g.x, g.y + lengthPx};
        for (int i = 0; i < NetGear::BAG_POINTS; ++i) {
            net.mPts.push_back({g.x, net.mMouth.y + NetGear::BAG_SEGMENT_PX * static_cast<float>(i)});
        }
    }
    // Fish `index` of the population netted with the given weight; it stays out of the water meanwhile.
    NetGear::Item bagFish(int index, float kg) {
        Fish& fish = mGame.mFishes.mFish[static_cast<size_t>(index)];
        fish.mAlive = false;
        fish.mRecoveryMin = 500.0f;
        fish.mPos = {5000.0f, 200.0f};
        NetGear::Item item;
        item.mFish = index;
        item.mRecord = {fish.mSpecies, 40.0f, kg};
        return item;
    }
    // The bag with these items hangs at the gantry on the shortest cable; one step of hauling brings
    // it aboard, before the mouth reaches the water.
    void haul(std::vector<NetGear::Item> items) {
        NetGear& net = mGame.mNet;
        net.reset();
        net.mOut = true;
        net.mMouth = mGame.mBoat.gantryWorld();
        net.mBag = std::move(items);
        for (const NetGear::Item& item : net.mBag) {
            net.mBagKg += item.mRecord.mWeightKg;
        }
        mEvents.clear();
        mGame.step(16, keys(false, true), mEvents);
        EXPECT_FALSE(mGame.netOut());
        EXPECT_EQ(mEvents.mHauls.size(), 1u);
        EXPECT_EQ(mEvents.mSave, SaveReason::HAUL);
    }
    static Controls keys(bool down, bool up) {
        Controls held;
        held.mDown = down;
        held.mUp = up;
        return held;
    }
};

TEST_F(GameNet, KeysLowerAndHaulTheNetAboard) {
    // Hauling a stowed net is nothing: no haul, no message.
    mGame.step(16, keys(false, true), mEvents);
    EXPECT_FALSE(mGame.netOut());
    EXPECT_TRUE(mEvents.mMessages.empty());
    EXPECT_TRUE(mEvents.mHauls.empty());

    for (int i = 0; i < 3; ++i) {
        mGame.step(16, keys(true, false), mEvents);
    }
    ASSERT_TRUE(mGame.netOut());
    // Both keys at once hold the cable where it is.
    const float length = mGame.mNet.mLengthPx;
    mGame.step(16, keys(true, true), mEvents);
    EXPECT_EQ(mGame.mNet.mLengthPx, length);
    EXPECT_TRUE(mGame.netOut());
    EXPECT_TRUE(mEvents.mMessages.empty());

    for (int i = 0; i < 10 && mGame.netOut(); ++i) {
        mGame.step(16, keys(false, true), mEvents);
    }
    EXPECT_FALSE(mGame.netOut());
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"The net is empty."});
    EXPECT_EQ(mEvents.mHauls, std::vector<int>{0});
    EXPECT_TRUE(mGame.hold().catches().empty());
}

TEST_F(GameNet, HaulFillsTheHoldItemByItem) {
    ASSERT_GE(mGame.mFishes.mFish.size(), 4u);
    ASSERT_FALSE(mGame.mWorld.mCritters.empty());

    haul({bagFish(0, 2.0f), bagFish(1, 0.8f)});
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Net catch: 2, 2.8 kg"});
    EXPECT_EQ(mEvents.mHauls, std::vector<int>{2});
    ASSERT_EQ(mGame.hold().catches().size(), 2u);
    EXPECT_EQ(mGame.mNet.bagKg(), 0.0f);
    EXPECT_TRUE(mGame.mNet.bag().empty());

    // 39 kg in a 40 kg hold: the 2 kg fish goes back at the gantry, the 0.8 kg one still fits.
    mGame.mHold.mutableCatches() = {{SPECIES_COD, 90.0f, 39.0f}};
    haul({bagFish(0, 2.0f), bagFish(1, 0.8f)});
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Net catch: 1, 0.8 kg. Hold full – 1 released."});
    EXPECT_EQ(mEvents.mHauls, std::vector<int>{1});
    ASSERT_EQ(mGame.hold().catches().size(), 2u);
    EXPECT_FLOAT_EQ(mGame.hold().catches()[1].mWeightKg, 0.8f);
    const Fish& freed = mGame.mFishes.mFish[0];
    EXPECT_TRUE(freed.mAlive);
    EXPECT_FLOAT_EQ(freed.mPos.x, mGame.mBoat.gantryWorld().x);
    EXPECT_FLOAT_EQ(freed.mPos.y, 30.0f);
    EXPECT_FALSE(mGame.mFishes.mFish[1].mAlive);

    // A full hold: a crab goes back to the seabed, a fish that has come back meanwhile stays where
    // it swims, and an item naming nothing is passed over.
    SetLanguage(LANG_DE);
    mGame.mHold.mutableCatches() = {{SPECIES_COD, 90.0f, 40.0f}};
    mGame.mWorld.setGone(0, 1200.0f);
    NetGear::Item crab;
    crab.mCritter = 0;
    crab.mRecord = {CATCH_CRAB, 16.0f, 0.8f};
    NetGear::Item back = bagFish(2, 1.0f);
    mGame.mFishes.mFish[2].mAlive = true;
    const Vec2 swimming = mGame.mFishes.mFish[2].mPos;
    NetGear::Item nothing;
    nothing.mFish = 1000000;
    nothing.mRecord = {SPECIES_COD, 50.0f, 1.0f};
    haul({crab, back, nothing});
    EXPECT_EQ(mEvents.mMessages,
              std::vector<std::string>{"Netzfang: 0, 0.0 kg. Laderaum voll – 2 freigelassen."});
    EXPECT_EQ(mEvents.mHauls, std::vector<int>{0});
    EXPECT_EQ(mGame.hold().catches().size(), 1u);
    EXPECT_FALSE(mGame.mWorld.isGone(0));
    // It swam on for the one step from where it was; it was not put back at the gantry.
    EXPECT_TRUE(mGame.mFishes.mFish[2].mAlive);
    EXPECT_NEAR(mGame.mFishes.mFish[2].mPos.x, swimming.x, 5.0f);
    EXPECT_NEAR(mGame.mFishes.mFish[2].mPos.y, swimming.y, 5.0f);
}

TEST_F(GameNet, FullMessageComesOnceAsTheNetFills) {
    putNetOut(150.0f);
    Fish& fish = mGame.mFishes.mFish[0];
    fish.mAlive = true;
    fish.mState = Fish::STATE_SWIM;
    fish.mPos = mGame.mNet.mMouth;
    fish.mWeightKg = 1.0f;
    mGame.mNet.mBagKg = 24.5f;
    mGame.step(16, Controls(), mEvents);
    ASSERT_TRUE(mGame.mNet.isFull());
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"The net is full – W: haul it in."});
    mEvents.clear();
    mGame.step(16, Controls(), mEvents);
    EXPECT_TRUE(mGame.mNet.isFull());
    EXPECT_TRUE(mEvents.mMessages.empty()) << "said once";
}

TEST_F(GameNet, NetOutSlowsTheBoatAndHoldsItsCourse) {
    Controls ahead;
    ahead.mRight = true;
    const float x = mGame.mBoat.mX;
    mGame.step(16, ahead, mEvents);
    const float freeVx = mGame.mBoat.mVx;
    ASSERT_GT(freeVx, 0.0f);

    mGame.mBoat.reset(x, 1.0f);
    putNetOut(100.0f);
    mGame.step(16, ahead, mEvents);
    EXPECT_NEAR(mGame.mBoat.mVx, 0.4f * freeVx, 1e-4f);

    // No turning about while the net is out.
    Controls astern;
    astern.mLeft = true;
    for (int i = 0; i < 20; ++i) {
        mGame.step(16, astern, mEvents);
    }
    EXPECT_EQ(mGame.mBoat.facingDir(), 1.0f);

    // A turning boat cannot put the net out; once out it can be lowered during a turn.
    mGame.mNet.reset();
    mGame.mBoat.reset(x, 1.0f);
    mGame.mBoat.mFacing = -1.0f;
    ASSERT_TRUE(mGame.mBoat.isTurning());
    mGame.step(16, keys(true, false), mEvents);
    EXPECT_FALSE(mGame.netOut());
    putNetOut(100.0f);
    mGame.mBoat.mFacing = -1.0f;
    mGame.step(16, keys(true, false), mEvents);
    EXPECT_GT(mGame.mNet.mLengthPx, 100.0f);
}

TEST_F(GameNet, NetOutKeepsTheBoatFromMooring) {
    mGame.mBoat.reset(800.0f, 1.0f);
    ASSERT_TRUE(mGame.canDock());
    putNetOut(120.0f);
    EXPECT_FALSE(mGame.canDock());
    mEvents.clear();
    mGame.toggleHall(mEvents);
    EXPECT_FALSE(mGame.hallOpen());

    // Only the net boat has a net out; a new game stows it.
    mGame.mBoat.setVariant(BOAT_CUTTER);
    EXPECT_FALSE(mGame.netOut());
    EXPECT_TRUE(mGame.canDock());
    mGame.mBoat.setVariant(BOAT_NET);
    mGame.reset();
    EXPECT_FALSE(mGame.mNet.isOut());
}

} // namespace
