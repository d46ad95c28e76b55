// The net boat in a headless engine: lowering and hauling through the held keys, the haul into the
// hold, and what the trawl being out changes for steering, docking, camera and HUD.
#include "../support/HeadlessEngine.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Seabed.hpp"

#include <gtest/gtest.h>

namespace {

class EngineNet : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 8000.0f;
        e().mStartMoneyCents = 0;
        e().resetGame();
        e().mBoat.setVariant(BOAT_NET);
    }
    void TearDown() override {
        e().mBoat.setVariant(BOAT_CUTTER);
        e().resetGame();
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }

    // The trawl out on `lengthPx` of cable, hanging still below the gantry.
    static void putNetOut(float lengthPx) {
        NetGear& net = e().mNet;
        const Vec2 g = e().mBoat.gantryWorld();
        net.reset();
        net.mOut = true;
        net.mLengthPx = lengthPx;
        net.mMouth = {g.x, g.y + lengthPx};
        for (int i = 0; i < NetGear::BAG_POINTS; ++i) {
            net.mPts.push_back({g.x, net.mMouth.y + NetGear::BAG_SEGMENT_PX * static_cast<float>(i)});
        }
    }
    // Fish `index` of the population netted with the given weight.
    static NetGear::Item bagFish(int index, float kg) {
        Fish& fish = e().mFishes.mFish[static_cast<size_t>(index)];
        fish.mAlive = false;
        fish.mPos = {5000.0f, 200.0f};
        NetGear::Item item;
        item.mFish = index;
        item.mRecord = {fish.mSpecies, 40.0f, kg};
        return item;
    }
    static void haul(std::vector<NetGear::Item> items) {
        e().mNet.mBag = std::move(items);
        e().mNet.mBagKg = 0.0f;
        for (const NetGear::Item& item : e().mNet.mBag) {
            e().mNet.mBagKg += item.mRecord.mWeightKg;
        }
        e().netHauled();
    }
    static HeldInput keys(bool down, bool up) {
        HeldInput held;
        held.mDown = down;
        held.mUp = up;
        return held;
    }
};

TEST_F(EngineNet, KeysLowerAndHaulTheNetAboard) {
    // Hauling a stowed net is nothing: no haul, no message.
    e().update(16, keys(false, true));
    EXPECT_FALSE(e().netOut());
    EXPECT_LE(e().mMessageMs, 0.0f);

    for (int i = 0; i < 3; ++i) {
        e().update(16, keys(true, false));
    }
    ASSERT_TRUE(e().netOut());
    // Both keys at once hold the cable where it is.
    const float length = e().mNet.mLengthPx;
    e().update(16, keys(true, true));
    EXPECT_EQ(e().mNet.mLengthPx, length);
    EXPECT_TRUE(e().netOut());
    EXPECT_LE(e().mMessageMs, 0.0f);

    for (int i = 0; i < 10 && e().netOut(); ++i) {
        e().update(16, keys(false, true));
    }
    EXPECT_FALSE(e().netOut());
    EXPECT_EQ(message(), "The net is empty.");
    EXPECT_TRUE(e().mCatches.empty());
}

TEST_F(EngineNet, HaulFillsTheHoldItemByItem) {
    ASSERT_GE(e().mFishes.mFish.size(), 4u);
    ASSERT_FALSE(e().mWorld.mCritters.empty());

    haul({bagFish(0, 2.0f), bagFish(1, 0.8f)});
    EXPECT_EQ(message(), "Net catch: 2, 2.8 kg");
    ASSERT_EQ(e().mCatches.size(), 2u);
    EXPECT_EQ(e().mNet.bagKg(), 0.0f);
    EXPECT_TRUE(e().mNet.bag().empty());

    // 39 kg in a 40 kg hold: the 2 kg fish goes back at the gantry, the 0.8 kg one still fits.
    e().mCatches = {{SPECIES_COD, 90.0f, 39.0f}};
    haul({bagFish(0, 2.0f), bagFish(1, 0.8f)});
    EXPECT_EQ(message(), "Net catch: 1, 0.8 kg. Hold full – 1 released.");
    ASSERT_EQ(e().mCatches.size(), 2u);
    EXPECT_FLOAT_EQ(e().mCatches[1].mWeightKg, 0.8f);
    const Fish& freed = e().mFishes.mFish[0];
    EXPECT_TRUE(freed.mAlive);
    EXPECT_FLOAT_EQ(freed.mPos.x, e().mBoat.gantryWorld().x);
    EXPECT_FLOAT_EQ(freed.mPos.y, 30.0f);
    EXPECT_FALSE(e().mFishes.mFish[1].mAlive);

    // A full hold: a crab goes back to the seabed, a fish that has come back meanwhile stays where
    // it swims, and an item naming nothing is passed over.
    SetLanguage(LANG_DE);
    e().mCatches = {{SPECIES_COD, 90.0f, 40.0f}};
    e().mWorld.setGone(0, 1200.0f);
    NetGear::Item crab;
    crab.mCritter = 0;
    crab.mRecord = {CATCH_CRAB, 16.0f, 0.8f};
    NetGear::Item back = bagFish(2, 1.0f);
    e().mFishes.mFish[2].mAlive = true;
    const Vec2 swimming = e().mFishes.mFish[2].mPos;
    NetGear::Item nothing;
    nothing.mFish = 1000000;
    nothing.mRecord = {SPECIES_COD, 50.0f, 1.0f};
    haul({crab, back, nothing});
    EXPECT_EQ(message(), "Netzfang: 0, 0.0 kg. Laderaum voll – 2 freigelassen.");
    EXPECT_EQ(e().mCatches.size(), 1u);
    EXPECT_FALSE(e().mWorld.isGone(0));
    EXPECT_FLOAT_EQ(e().mFishes.mFish[2].mPos.x, swimming.x);
    EXPECT_FLOAT_EQ(e().mFishes.mFish[2].mPos.y, swimming.y);
}

TEST_F(EngineNet, FullMessageComesOnceAsTheNetFills) {
    putNetOut(150.0f);
    Fish& fish = e().mFishes.mFish[0];
    fish.mAlive = true;
    fish.mState = Fish::STATE_SWIM;
    fish.mPos = e().mNet.mMouth;
    fish.mWeightKg = 1.0f;
    e().mNet.mBagKg = 24.5f;
    e().update(16, HeldInput());
    ASSERT_TRUE(e().mNet.isFull());
    EXPECT_EQ(message(), "The net is full – W: haul it in.");
    const float shownMs = e().mMessageMs;
    e().update(16, HeldInput());
    EXPECT_FLOAT_EQ(e().mMessageMs, shownMs - 16.0f);
}

TEST_F(EngineNet, NetOutSlowsTheBoatAndHoldsItsCourse) {
    HeldInput ahead;
    ahead.mRight = true;
    const float x = e().mBoat.mX;
    e().update(16, ahead);
    const float freeVx = e().mBoat.mVx;
    ASSERT_GT(freeVx, 0.0f);

    e().mBoat.reset(x, 1.0f);
    putNetOut(100.0f);
    e().update(16, ahead);
    EXPECT_NEAR(e().mBoat.mVx, 0.4f * freeVx, 1e-4f);

    // No turning about while the net is out.
    HeldInput astern;
    astern.mLeft = true;
    for (int i = 0; i < 20; ++i) {
        e().update(16, astern);
    }
    EXPECT_EQ(e().mBoat.facingDir(), 1.0f);

    // A turning boat cannot put the net out; once out it can be lowered during a turn.
    e().mNet.reset();
    e().mBoat.reset(x, 1.0f);
    e().mBoat.mFacing = -1.0f;
    ASSERT_TRUE(e().mBoat.isTurning());
    e().update(16, keys(true, false));
    EXPECT_FALSE(e().netOut());
    putNetOut(100.0f);
    e().mBoat.mFacing = -1.0f;
    e().update(16, keys(true, false));
    EXPECT_GT(e().mNet.mLengthPx, 100.0f);
}

TEST_F(EngineNet, NetOutKeepsTheBoatFromMooringAndTheCameraOnTheBag) {
    e().mBoat.reset(800.0f, 1.0f);
    ASSERT_TRUE(e().canDock());
    putNetOut(120.0f);
    EXPECT_FALSE(e().canDock());

    const CameraInputs in = e().cameraInputs();
    EXPECT_TRUE(in.mNetOut);
    EXPECT_EQ(in.mNetMiddle.y, e().mNet.bagMiddle().y);

    e().mHudRefreshMs = 0;
    e().updateHud(16);
    EXPECT_EQ(e().mHudLine->mText.rfind("Net  ", 0), 0u) << e().mHudLine->mText;

    // Only the net boat has a net out; a new game stows it.
    e().mBoat.setVariant(BOAT_CUTTER);
    EXPECT_FALSE(e().netOut());
    EXPECT_TRUE(e().canDock());
    e().mBoat.setVariant(BOAT_NET);
    e().resetGame();
    EXPECT_FALSE(e().mNet.isOut());
}

} // namespace
