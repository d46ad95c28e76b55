/*
 * A fixed tier table per upgrade kind gives each tier a value and a price in cents. Equipment
 * keeps one level per kind and reads the current value, the next price and the next value from
 * that table. At the last tier, the next price is 0 and the next value equals the current one.
 */
#include "Equipment.hpp"

#include "Lang.hpp"

namespace {

// isMaxed stops at mTierCount, so the zero fourth entries of the three-tier kinds lie past the
// last tier.
const EquipmentInfo sEquipment[EQUIP_COUNT] = {
    {"Schnur", "kg", "%.0f", 4, {{5, 0}, {7, 4000}, {9, 12000}, {12, 30000}}},
    {"Rolle", "m/s", "%.0f", 3, {{3, 0}, {4, 6000}, {5, 18000}, {0, 0}}},
    {"Laderaum", "kg", "%.0f", 3, {{40, 0}, {60, 15000}, {90, 40000}, {0, 0}}},
    {"Motor", "kn", "%.0f", 3, {{12, 0}, {14, 20000}, {16, 50000}, {0, 0}}},
};

const char* const EQUIPMENT_NAMES_EN[EQUIP_COUNT] = {"Line", "Reel", "Hold", "Engine"};

} // namespace

const EquipmentInfo& GetEquipmentInfo(int kind) {
    return sEquipment[kind];
}

const char* EquipmentName(int kind) {
    return EquipmentName(kind, CurrentLanguage());
}

const char* EquipmentName(int kind, Language lang) {
    // The English name comes from the local table and the German one from mName; Tr chooses by
    // language.
    return Tr(lang, EQUIPMENT_NAMES_EN[kind], sEquipment[kind].mName);
}

void Equipment::reset() {
    for (int& level : mLevel) {
        level = 0;
    }
}

float Equipment::value(int kind) const {
    return sEquipment[kind].mTiers[mLevel[kind]].mValue;
}

bool Equipment::isMaxed(int kind) const {
    // For example, Line has 4 tiers, so level 3 is maxed, while Reel is maxed at level 2.
    return mLevel[kind] + 1 >= sEquipment[kind].mTierCount;
}

int Equipment::nextPriceCents(int kind) const {
    return isMaxed(kind) ? 0 : sEquipment[kind].mTiers[mLevel[kind] + 1].mPriceCents;
}

float Equipment::nextValue(int kind) const {
    return isMaxed(kind) ? value(kind) : sEquipment[kind].mTiers[mLevel[kind] + 1].mValue;
}
