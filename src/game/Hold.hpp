// What the player carries: the hold of landed catches and the purse (money, lures and gear). The
// purse is the stored value the fish hall trades with; the hold's capacity is the gear's.
#pragma once

#include "FishHall.hpp"

#include <vector>

constexpr int HOLD_START_LURES = 10;
constexpr int HOLD_MAX_LURES = LURE_BOX_MAX;

class Hold {
  public:
    void reset(int startMoneyCents);

    const std::vector<CatchRecord>& catches() const { return mCatches; }
    const FishHall::Purse& purse() const { return mPurse; }
    int moneyCents() const { return mPurse.mMoneyCents; }
    int lures() const { return mPurse.mLures; }
    const Equipment& equipment() const { return mPurse.mEquipment; }

    float weightKg() const;
    float capacityKg() const;
    // Whether a catch of this weight still goes in; the capacity itself is allowed.
    bool fits(float kg) const;
    // Into the hold if it fits; false when it had to be let go.
    bool take(const CatchRecord& record);
    // One lure gone; the lures left.
    int loseLure();
    // The whole hold sold; nothing (count 0) when empty.
    FishHall::Sale sell(Language lang);
    FishHall::Deal buyUpgrade(int kind, Language lang);
    FishHall::Deal buyLures(Language lang);

    // For the save file: anything out of range is brought back into it.
    void setState(const std::vector<CatchRecord>& catches, int moneyCents, int lures, const int* equipLevels);

    // Test and developer access.
    std::vector<CatchRecord>& mutableCatches() { return mCatches; }
    FishHall::Purse& mutablePurse() { return mPurse; }

  private:
    std::vector<CatchRecord> mCatches;
    FishHall::Purse mPurse{0, HOLD_START_LURES, Equipment()};
};
