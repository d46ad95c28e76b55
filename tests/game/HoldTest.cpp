// The hold and the purse: capacity, lures, sale and purchases, the saved values brought into range.
#include "Hold.hpp"

#include "SaveGame.hpp"

#include <gtest/gtest.h>

// The first catch leaves 0.5 kg of room. A 0.6 kg catch is refused, but a catch of exactly 0.5 kg
// is accepted, so a weight that reaches the capacity exactly still fits and the total ends equal
// to it.
TEST(Hold, CapacityIsInclusive) {
    Hold hold;
    hold.reset(0);
    const float capacity = hold.capacityKg();
    EXPECT_TRUE(hold.take({2, 80.0f, capacity - 0.5f}));
    EXPECT_FALSE(hold.take({2, 30.0f, 0.6f})) << "over the capacity";
    EXPECT_TRUE(hold.take({2, 30.0f, 0.5f})) << "exactly the capacity still fits";
    EXPECT_EQ(hold.catches().size(), 2u);
    EXPECT_FLOAT_EQ(hold.weightKg(), capacity);
}

TEST(Hold, LuresRunOutAndStayAtZero) {
    Hold hold;
    hold.reset(0);
    ASSERT_EQ(hold.lures(), HOLD_START_LURES);
    // Each loss returns the lures left, so the expected value counts down from HOLD_START_LURES -
    // 1 to 0.
    for (int i = HOLD_START_LURES - 1; i >= 0; --i) {
        EXPECT_EQ(hold.loseLure(), i);
    }
    // With no lures left, a further loss reports 0 instead of going negative.
    EXPECT_EQ(hold.loseLure(), 0);
}

TEST(Hold, SellingEmptiesTheHoldIntoThePurse) {
    Hold hold;
    hold.reset(500);
    // reset(500) puts 500 cents in the purse, and an empty sale must leave that amount untouched.
    EXPECT_EQ(hold.sell(LANG_EN).mCount, 0) << "an empty hold sells nothing";
    EXPECT_EQ(hold.moneyCents(), 500);
    hold.take({0, 30.0f, 0.4f});
    hold.take({1, 40.0f, 0.8f});
    const FishHall::Sale sale = hold.sell(LANG_EN);
    EXPECT_EQ(sale.mCount, 2);
    EXPECT_GT(sale.mCents, 0);
    // The takings are added to the purse and the catches are cleared in the same call.
    EXPECT_EQ(hold.moneyCents(), 500 + sale.mCents);
    EXPECT_TRUE(hold.catches().empty());
}

TEST(Hold, PurchasesChangeThePurseOnlyWhenDone) {
    Hold hold;
    hold.reset(0);
    // With 0 cents the deal fails, and neither the level nor the purse may change.
    const FishHall::Deal poor = hold.buyUpgrade(EQUIP_LINE, LANG_EN);
    EXPECT_FALSE(poor.mDone);
    EXPECT_EQ(hold.equipment().mLevel[EQUIP_LINE], 0);
    // The purse is written directly so the next purchases can surely be paid for.
    hold.mutablePurse().mMoneyCents = 1000000;
    const FishHall::Deal deal = hold.buyUpgrade(EQUIP_HOLD, LANG_EN);
    ASSERT_TRUE(deal.mDone);
    EXPECT_EQ(hold.equipment().mLevel[EQUIP_HOLD], 1);
    EXPECT_EQ(hold.moneyCents(), 1000000 - deal.mPriceCents);
    // A default Equipment gives the level-0 hold value, so a larger capacity proves the upgrade
    // took effect.
    EXPECT_GT(hold.capacityKg(), Equipment().value(EQUIP_HOLD));
    const FishHall::Deal lures = hold.buyLures(LANG_EN);
    ASSERT_TRUE(lures.mDone);
    EXPECT_EQ(hold.lures(), HOLD_START_LURES + LURE_PACK);
}

TEST(Hold, SavedValuesAreBroughtIntoRange) {
    struct Case {
        int mMoney;
        int mLures;
        int mLevel;
        int mWantMoney;
        int mWantLures;
        int mWantLevel;
    };
    // Out-of-range values are clamped: negative lures fall back to HOLD_START_LURES rather than 0,
    // and a level of 99 falls to the last tier, mTierCount - 1.
    const Case cases[] = {
        {-5, -1, -3, 0, HOLD_START_LURES, 0},
        {SaveGame::MAX_MONEY_CENTS + 1, 999, 99, SaveGame::MAX_MONEY_CENTS, HOLD_MAX_LURES,
         GetEquipmentInfo(EQUIP_LINE).mTierCount - 1},
        {1234, 7, 1, 1234, 7, 1},
    };
    for (const Case& c : cases) {
        Hold hold;
        const int levels[EQUIP_COUNT] = {c.mLevel, c.mLevel, c.mLevel, c.mLevel};
        hold.setState({{3, 20.0f, 0.2f}}, c.mMoney, c.mLures, levels);
        EXPECT_EQ(hold.moneyCents(), c.mWantMoney);
        EXPECT_EQ(hold.lures(), c.mWantLures);
        EXPECT_EQ(hold.equipment().mLevel[EQUIP_LINE], c.mWantLevel);
        EXPECT_EQ(hold.catches().size(), 1u);
    }
}
