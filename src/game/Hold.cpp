/*
 * Keeps the landed catches and the purse, and applies to the purse only what FishHall computes.
 * Sales and deals are worked out by FishHall, and the hold takes the result only when something
 * was sold or the deal is done. Capacity is the hold equipment's value, so a hold upgrade raises
 * it.
 */
#include "Hold.hpp"

#include "SaveGame.hpp"

#include <algorithm>

void Hold::reset(int startMoneyCents) {
    mCatches.clear();
    mPurse = FishHall::Purse{startMoneyCents, HOLD_START_LURES, Equipment()};
}

float Hold::weightKg() const {
    return FishHall::HoldWeightKg(mCatches);
}

float Hold::capacityKg() const {
    return mPurse.mEquipment.value(EQUIP_HOLD);
}

// The capacity itself still fits: 40 kg aboard plus a 10 kg catch in a 50 kg hold is taken.
bool Hold::fits(float kg) const {
    return weightKg() + kg <= capacityKg();
}

bool Hold::take(const CatchRecord& record) {
    if (!fits(record.mWeightKg)) {
        return false;
    }
    mCatches.push_back(record);
    return true;
}

// Never goes below zero; at zero the call changes nothing and returns 0.
int Hold::loseLure() {
    if (mPurse.mLures > 0) {
        --mPurse.mLures;
    }
    return mPurse.mLures;
}

FishHall::Sale Hold::sell(Language lang) {
    FishHall::Sale sale = FishHall::SellHold(mCatches, lang);
    if (sale.mCount > 0) {
        mPurse.mMoneyCents += sale.mCents;
        mCatches.clear();
    }
    return sale;
}

FishHall::Deal Hold::buyUpgrade(int kind, Language lang) {
    FishHall::Deal deal = FishHall::BuyUpgrade(mPurse, kind, lang);
    if (deal.mDone) {
        mPurse = deal.mAfter;
    }
    return deal;
}

FishHall::Deal Hold::buyLures(Language lang) {
    FishHall::Deal deal = FishHall::BuyLures(mPurse, lang);
    if (deal.mDone) {
        mPurse = deal.mAfter;
    }
    return deal;
}

// equipLevels must hold EQUIP_COUNT values. Money is clamped to 0 through MAX_MONEY_CENTS and each
// level to its tier range. A negative lure count gives HOLD_START_LURES, and more than
// HOLD_MAX_LURES is cut. Catches are taken as given, without a weight check.
void Hold::setState(const std::vector<CatchRecord>& catches, int moneyCents, int lures,
                    const int* equipLevels) {
    mPurse.mMoneyCents = std::clamp(moneyCents, 0, SaveGame::MAX_MONEY_CENTS);
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        mPurse.mEquipment.mLevel[k] = std::clamp(equipLevels[k], 0, GetEquipmentInfo(k).mTierCount - 1);
    }
    mCatches = catches;
    mPurse.mLures = lures >= 0 ? std::min(lures, HOLD_MAX_LURES) : HOLD_START_LURES;
}
