// The fish hall on a game: mooring or walking up to it, the sale and the purchases, and what its
// panel shows for the game's hold and purse.
#include "../support/GameFixture.hpp"
#include "Lang.hpp"

namespace {

class GameHall : public GameTest {
  protected:
    void SetUp() override { newGameAt(800.0f); }
    void TearDown() override { SetLanguage(LANG_EN); }

    // The panel's lines as the hall's rules give them for this game.
    std::array<std::string, HARBOUR_LINE_COUNT> panel() const {
        return FishHall::PanelLines(mGame.hold().catches(), mGame.hold().purse(), mGame.worldKind(), false,
                                    CurrentLanguage());
    }
    FishHall::Purse& purse() { return mGame.mHold.mutablePurse(); }
};

TEST_F(GameHall, DockingReadsTheBoatAndTheWalker) {
    // Which words go with which place is the hall's rule; here the game must hand it its boat.
    mGame.mBoat.mX = 800.0f;
    mGame.mBoat.mVx = 20.0f;
    mGame.toggleHall(mEvents);
    EXPECT_FALSE(mGame.hallOpen());
    EXPECT_EQ(lastMessage(), "To moor: stop the boat and reel in the line.");
    mGame.mBoat.mX = 1041.0f;
    mGame.mBoat.mVx = 0.0f;
    mGame.toggleHall(mEvents);
    EXPECT_FALSE(mGame.hallOpen());
    EXPECT_EQ(lastMessage(), "The harbour is at the left end of the coast, by the pier.");
    mGame.mBoat.mX = 800.0f;
    mGame.mBoat.mVx = 0.0f;
    mEvents.clear();
    mGame.toggleHall(mEvents);
    EXPECT_TRUE(mGame.hallOpen());
    mGame.toggleHall(mEvents);
    EXPECT_FALSE(mGame.hallOpen());
    EXPECT_TRUE(mEvents.mMessages.empty()) << "opening and closing say nothing";

    // On foot the door decides.
    mGame.mAshore.placeAshore(1, 0, 900.0f, 1.0f, mGame.mWater);
    mGame.toggleHall(mEvents);
    EXPECT_FALSE(mGame.hallOpen());
    EXPECT_EQ(lastMessage(), "Walk to the fish hall door.");
    mGame.mAshore.placeAshore(1, 0, 790.0f, 1.0f, mGame.mWater);
    mGame.toggleHall(mEvents);
    EXPECT_TRUE(mGame.hallOpen());
}

TEST_F(GameHall, PanelSaleAndUpgrades) {
    mGame.mHold.mutableCatches() = {{2, 60.0f, 2.0f}};
    mGame.setHallOpen(true);
    EXPECT_EQ(panel()[5], "1  Line           5 kg       7 kg       40.00");
    mGame.mHold.mutableCatches().clear();

    // Exactly the price in cash: bought, balance 0.00, and the gear follows.
    purse().mMoneyCents = 4000;
    mGame.buyEquipment(EQUIP_LINE, mEvents);
    EXPECT_EQ(mGame.hold().moneyCents(), 0);
    EXPECT_EQ(mGame.hold().equipment().mLevel[EQUIP_LINE], 1);
    EXPECT_FLOAT_EQ(mGame.mRod.lineStrengthKg(), 7.0f);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Bought: Line 7 kg for 40.00 €"});
    EXPECT_TRUE(mEvents.mHoldChanged);
    EXPECT_EQ(mEvents.mSave, SaveReason::PURCHASE);
    EXPECT_EQ(panel()[10], "Balance: 0.00 €");

    mEvents.clear();
    mGame.buyEquipment(EQUIP_ENGINE, mEvents);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Not enough money – 200.00 € short."});
    EXPECT_EQ(mEvents.mSave, SaveReason::NONE);
    mEvents.clear();
    mGame.buyEquipment(7, mEvents); // out of range: ignored
    EXPECT_TRUE(mEvents.mMessages.empty());
    EXPECT_EQ(mEvents.mSave, SaveReason::NONE);

    purse().mEquipment.mLevel[EQUIP_LINE] = 3;
    mGame.buyEquipment(EQUIP_LINE, mEvents);
    EXPECT_EQ(lastMessage(), "Line: already fully upgraded.");
    SetLanguage(LANG_DE);
    mGame.buyEquipment(EQUIP_LINE, mEvents);
    EXPECT_EQ(lastMessage(), "Schnur: bereits voll ausgebaut.");

    // Selling, in the current language: the nouns by count are the hall's rule.
    mGame.mHold.mutableCatches() = {{2, 60.0f, 2.0f}, {0, 25.0f, 0.2f}};
    mGame.sellCatch(mEvents);
    EXPECT_EQ(lastMessage().rfind("Verkauft: 2 Fische für ", 0), 0u) << lastMessage();
    SetLanguage(LANG_EN);
    mGame.mHold.mutableCatches() = {{2, 60.0f, 2.0f}};
    const int before = mGame.hold().moneyCents();
    mEvents.clear();
    mGame.sellCatch(mEvents);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"Sold: 1 fish for 20.00 €"});
    EXPECT_EQ(mEvents.mSave, SaveReason::SALE);
    EXPECT_EQ(mGame.hold().moneyCents(), before + 2000);
    EXPECT_TRUE(mGame.hold().catches().empty());
    EXPECT_EQ(panel()[HL_HINT], "Hold empty  ·  1–5: buy  ·  H: cast off");
    mEvents.clear();
    mGame.sellCatch(mEvents); // empty hold: nothing, no message
    EXPECT_TRUE(mEvents.mMessages.empty());
    EXPECT_EQ(mEvents.mSave, SaveReason::NONE);
    EXPECT_EQ(mGame.hold().moneyCents(), before + 2000);
}

TEST_F(GameHall, LureBoxLimit) {
    mGame.setHallOpen(true);
    purse().mMoneyCents = 5000;
    purse().mLures = 45;
    mGame.mRod.setHasLure(false);
    mGame.buyLures(mEvents);
    EXPECT_EQ(mGame.hold().lures(), 50);
    EXPECT_EQ(mGame.hold().moneyCents(), 4000);
    EXPECT_TRUE(mGame.mRod.mHasLure) << "a bought pack puts a lure on the rod";
    EXPECT_NE(panel()[9].find("store full"), std::string::npos) << panel()[9];
    purse().mLures = 46;
    mEvents.clear();
    mGame.buyLures(mEvents);
    EXPECT_EQ(mGame.hold().lures(), 46);
    EXPECT_EQ(mGame.hold().moneyCents(), 4000);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"You can't store more than 50 lures."});
    EXPECT_EQ(mEvents.mSave, SaveReason::NONE);

    // A closed hall sells nothing.
    mGame.setHallOpen(false);
    purse().mLures = 3;
    purse().mMoneyCents = 5000;
    mEvents.clear();
    mGame.buyLures(mEvents);
    mGame.buyEquipment(EQUIP_LINE, mEvents);
    EXPECT_EQ(mGame.hold().lures(), 3);
    EXPECT_EQ(mGame.hold().moneyCents(), 5000);
    EXPECT_EQ(mGame.hold().equipment().mLevel[EQUIP_LINE], 0);
    EXPECT_TRUE(mEvents.mMessages.empty());
}

} // namespace
