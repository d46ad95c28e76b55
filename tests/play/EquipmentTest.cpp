/*
 * Checks the equipment upgrade table through an Equipment object, and the localized equipment
 * names. For each kind the test steps mLevel through every tier and compares value, isMaxed,
 * nextPriceCents and nextValue with a hand-written row of values and cent prices. The names test
 * switches the process-wide language and restores it at the end.
 */
#include "Equipment.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

TEST(Equipment, TableAndLevels) {
    struct Row {
        int kind;
        int tiers;
        float values[4];
        int prices[4];
    };
    // Prices are in cents and the first tier of each row is free (price 0); slots past a kind's
    // tier count are padding and never read.
    const Row rows[] = {
        {EQUIP_LINE, 4, {5, 7, 9, 12}, {0, 4000, 12000, 30000}},
        {EQUIP_REEL, 3, {3, 4, 5, 0}, {0, 6000, 18000, 0}},
        {EQUIP_HOLD, 3, {40, 60, 90, 0}, {0, 15000, 40000, 0}},
        {EQUIP_ENGINE, 3, {12, 14, 16, 0}, {0, 20000, 50000, 0}},
    };
    for (const Row& row : rows) {
        Equipment e;
        EXPECT_EQ(GetEquipmentInfo(row.kind).mTierCount, row.tiers);
        for (int level = 0; level < row.tiers; ++level) {
            e.mLevel[row.kind] = level;
            EXPECT_FLOAT_EQ(e.value(row.kind), row.values[level]);
            bool last = level == row.tiers - 1;
            EXPECT_EQ(e.isMaxed(row.kind), last);
            // On the last tier nothing is for sale: the next price is 0 and the next value repeats
            // the current one.
            EXPECT_EQ(e.nextPriceCents(row.kind), last ? 0 : row.prices[level + 1]);
            EXPECT_FLOAT_EQ(e.nextValue(row.kind), last ? row.values[level] : row.values[level + 1]);
        }
        e.reset();
        EXPECT_EQ(e.mLevel[row.kind], 0);
    }
}

TEST(Equipment, NamesInBothLanguages) {
    SetLanguage(LANG_EN);
    EXPECT_STREQ(EquipmentName(EQUIP_LINE), "Line");
    EXPECT_STREQ(EquipmentName(EQUIP_ENGINE), "Engine");
    SetLanguage(LANG_DE);
    EXPECT_STREQ(EquipmentName(EQUIP_LINE), "Schnur");
    EXPECT_STREQ(EquipmentName(EQUIP_HOLD), "Laderaum");
    // SetLanguage acts on no object, so the choice outlives the test; ResetProcessState is called
    // so that later tests do not start in German.
    ResetProcessState();
}
