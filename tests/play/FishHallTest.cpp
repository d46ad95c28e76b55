// The fish hall's rules on plain values: no window, no engine, no current language.
#include "FishHall.hpp"
#include "CatchValue.hpp"
#include "Islands.hpp"

#include <gtest/gtest.h>

namespace {

// A purse with no money and ten lures, the amounts the new-game panel shows as 0.00 € and 10 pcs;
// the equipment keeps its default levels.
FishHall::Purse NewGamePurse() {
    FishHall::Purse purse;
    purse.mMoneyCents = 0;
    purse.mLures = 10;
    return purse;
}

// Panel slots for the four gear rows follow HL_EQUIP in kind order, so a kind's row is HL_EQUIP
// plus the kind.
int EquipSlot(int kind) {
    return static_cast<int>(HL_EQUIP) + kind;
}

// rfind starting at position 0 can only match at the very start, so this is a prefix test.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

// Records whose kind is CATCH_KIND_COUNT or -1 are left out of every count and value, so three
// records are tallied: cod 2.0 + 0.5 = 2.5 kg gives 2500 cents, crab 0.5 kg gives 800, together
// 3300.
TEST(FishHall, TallyByKindLeavesUnknownKindsOut) {
    // Cod 10 €/kg, crab 16 €/kg.
    const std::vector<CatchRecord> hold = {{CATCH_CRAB, 12.0f, 0.5f},
                                           {SPECIES_COD, 60.0f, 2.0f},
                                           {SPECIES_COD, 50.0f, 0.5f},
                                           {CATCH_KIND_COUNT, 1.0f, 9.0f},
                                           {-1, 1.0f, 9.0f}};
    const FishHall::HoldTally tally = FishHall::TallyHold(hold);
    EXPECT_EQ(tally.mTotalCount, 3);
    EXPECT_EQ(tally.mCount[SPECIES_COD], 2);
    EXPECT_FLOAT_EQ(tally.mKg[SPECIES_COD], 2.5f);
    EXPECT_EQ(tally.mCents[SPECIES_COD], 2500);
    EXPECT_EQ(tally.mCents[CATCH_CRAB], 800);
    EXPECT_EQ(tally.mTotalCents, 3300);
    // The weight in the hold is every record's, known kind or not.
    EXPECT_FLOAT_EQ(FishHall::HoldWeightKg(hold), 21.0f);
    EXPECT_FLOAT_EQ(FishHall::HoldWeightKg({}), 0.0f);
}

TEST(FishHall, PanelOfANewGame) {
    // The language is passed in rather than read from global state, so English and German panels
    // can be built side by side. Each gear row shows the current value, the next tier's value and
    // its price: the line's 4000-cent upgrade reads 40.00.
    const auto lines = FishHall::PanelLines({}, NewGamePurse(), WORLD_HOME, false, LANG_EN);
    EXPECT_EQ(lines[HL_TITLE], "Fish hall");
    EXPECT_EQ(lines[HL_HEADER], "Species      Count      Weight    €/kg     Value €");
    EXPECT_EQ(lines[EquipSlot(EQUIP_LINE)], "1  Line           5 kg       7 kg       40.00");
    EXPECT_EQ(lines[EquipSlot(EQUIP_REEL)], "2  Reel           3 m/s      4 m/s      60.00");
    EXPECT_EQ(lines[EquipSlot(EQUIP_HOLD)], "3  Hold          40 kg      60 kg      150.00");
    EXPECT_EQ(lines[EquipSlot(EQUIP_ENGINE)], "4  Engine        12 kn      14 kn      200.00");
    EXPECT_EQ(lines[HL_LURES], "5  Lures         10 pcs     +5 pcs      10.00");
    EXPECT_EQ(lines[HL_BALANCE], "Balance: 0.00 €");
    // With nothing to sell, the hint names the empty hold in place of the Enter key.
    EXPECT_EQ(lines[HL_HINT], "Hold empty  ·  1–5: buy  ·  H: cast off");
    EXPECT_EQ(lines[HL_TOTAL], "Total            0      0.0 kg              0.00");

    const auto de = FishHall::PanelLines({}, NewGamePurse(), WORLD_HOME, false, LANG_DE);
    EXPECT_EQ(de[HL_TITLE], "Fischhalle");
    EXPECT_EQ(de[EquipSlot(EQUIP_LINE)], "1  Schnur         5 kg       7 kg       40.00");
    EXPECT_EQ(de[HL_LURES], "5  Köder        10 St.     +5 St.      10.00");
    EXPECT_EQ(de[HL_BALANCE], "Kontostand: 0.00 €");
}

TEST(FishHall, PanelRowsCaughtFirstThenThisWorldAtMostNine) {
    // A toothfish brought home goes first; the seven home species and the crab fill the other rows,
    // so the octopus no longer fits.
    const std::vector<CatchRecord> hold = {
        {SPECIES_COD, 60.0f, 2.0f}, {SPECIES_TOOTHFISH, 90.0f, 4.0f}, {SPECIES_COD, 50.0f, 0.5f}};
    // Each kind gets one row however many records it has: the two cod records merge into one row
    // of 2 fish and 2.5 kg.
    const auto lines = FishHall::PanelLines(hold, NewGamePurse(), WORLD_HOME, false, LANG_EN);
    const char* expected[FishHall::CATCH_ROWS] = {"Cod",    "Toothfish", "Herring", "Mackerel", "Pollack",
                                                  "Wrasse", "Plaice",    "Gurnard", "Crab"};
    for (int k = 0; k < FishHall::CATCH_ROWS; ++k) {
        EXPECT_TRUE(StartsWith(lines[HL_CATCH + k], expected[k])) << k << ": " << lines[HL_CATCH + k];
    }
    // Slots past the ninth catch row, up to HL_END, hold a single space, not an empty string.
    for (int slot = HL_CATCH + FishHall::CATCH_ROWS; slot < HL_END; ++slot) {
        EXPECT_EQ(lines[slot], " ") << slot;
    }
    EXPECT_EQ(lines[HL_CATCH], "Cod              2      2.5 kg   10.00     25.00");
    EXPECT_TRUE(StartsWith(lines[HL_CATCH + 2], "Herring          0      0.0 kg")) << lines[HL_CATCH + 2];
    // The total counts records, 3, and adds all their weights, 2.0 + 4.0 + 0.5 = 6.5 kg.
    EXPECT_TRUE(StartsWith(lines[HL_TOTAL], "Total            3      6.5 kg ")) << lines[HL_TOTAL];
    EXPECT_EQ(lines[HL_HINT], "Enter: sell catch  ·  1–5: buy  ·  H: cast off");

    // In the Southern Ocean an empty hold lists its three species and the two critters.
    const auto south = FishHall::PanelLines({}, NewGamePurse(), WORLD_SOUTH, false, LANG_EN);
    const char* southRows[5] = {"Toothfish", "Icefish", "Rockcod", "Crab", "Octopus"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_TRUE(StartsWith(south[HL_CATCH + k], southRows[k])) << south[HL_CATCH + k];
    }
    // Only five kinds belong to the Southern Ocean, so the sixth row is already blank.
    EXPECT_EQ(south[HL_CATCH + 5], " ");

    // Ten kinds and more: nine rows, but the total counts them all.
    std::vector<CatchRecord> every;
    // One record per kind at 0.5 kg each, so there are more kinds than the nine rows can show.
    for (int s = 0; s < CATCH_KIND_COUNT; ++s) {
        every.push_back({s, 30.0f, 0.5f});
    }
    const auto full = FishHall::PanelLines(every, NewGamePurse(), WORLD_HOME, false, LANG_EN);
    int filled = 0;
    for (int slot = HL_CATCH; slot < HL_END; ++slot) {
        filled += full[slot] != " " ? 1 : 0;
    }
    EXPECT_EQ(filled, 9);
    // The padded count in the total is 12, one per record, although three kinds got no row.
    EXPECT_NE(full[HL_TOTAL].find("   12 "), std::string::npos) << full[HL_TOTAL];
}

TEST(FishHall, PanelMaxedGearFullBoxAndTouchHints) {
    // Line level 3 is the last of the line's four tiers; 46 lures is one more than the most that
    // still leaves room for a pack of five.
    FishHall::Purse purse = NewGamePurse();
    purse.mEquipment.mLevel[EQUIP_LINE] = 3;
    purse.mMoneyCents = 123456;
    purse.mLures = 46;
    const std::vector<CatchRecord> fish = {{SPECIES_COD, 60.0f, 2.0f}};
    const auto lines = FishHall::PanelLines(fish, purse, WORLD_HOME, false, LANG_EN);
    EXPECT_EQ(lines[EquipSlot(EQUIP_LINE)], "1  Line          12 kg     fully upgraded");
    // 46 + 5 would pass the cap of 50, so the row shows the store as full in place of an offer; at
    // 45 the +5 comes back.
    EXPECT_EQ(lines[HL_LURES], "5  Lures         46 pcs    store full");
    // 123456 cents print as 1234.56, with two decimals.
    EXPECT_EQ(lines[HL_BALANCE], "Balance: 1234.56 €");
    const auto de = FishHall::PanelLines(fish, purse, WORLD_HOME, false, LANG_DE);
    EXPECT_EQ(de[EquipSlot(EQUIP_LINE)], "1  Schnur        12 kg     voll ausgebaut");
    EXPECT_EQ(de[HL_LURES], "5  Köder        46 St.    Vorrat voll");
    EXPECT_EQ(de[HL_HINT], "Enter: Fang verkaufen  ·  1–5: kaufen  ·  H: ablegen");

    purse.mLures = 45;
    EXPECT_NE(FishHall::PanelLines(fish, purse, WORLD_HOME, false, LANG_EN)[HL_LURES].find("+5"),
              std::string::npos);

    // The buttons say what the keys would: the hint keeps only the empty hold.
    EXPECT_EQ(FishHall::PanelLines(fish, purse, WORLD_HOME, true, LANG_EN)[HL_HINT], " ");
    EXPECT_EQ(FishHall::PanelLines({}, purse, WORLD_HOME, true, LANG_EN)[HL_HINT], "Hold empty");
    EXPECT_EQ(FishHall::PanelLines({}, purse, WORLD_HOME, true, LANG_DE)[HL_HINT], "Laderaum leer");
}

TEST(FishHall, SaleCountsEveryRecordWithItsNoun) {
    // An empty hold yields count 0, 0 cents and an empty message, so a caller can tell there was
    // nothing to sell.
    const FishHall::Sale none = FishHall::SellHold({}, LANG_EN);
    EXPECT_EQ(none.mCount, 0);
    EXPECT_EQ(none.mCents, 0);
    EXPECT_TRUE(none.mMessage.empty());

    const CatchRecord cod{SPECIES_COD, 60.0f, 2.0f};
    const CatchRecord herring{SPECIES_HERRING, 25.0f, 0.2f};
    struct Case {
        std::vector<CatchRecord> mHold;
        Language mLang;
        const char* mMessage;
    };
    // A 2.0 kg cod at 10 €/kg is 20.00 €; the noun follows the count: fish for any count in
    // English, Fisch for one and Fische for more in German.
    const Case cases[] = {
        {{cod}, LANG_EN, "Sold: 1 fish for 20.00 €"},
        {{cod, cod}, LANG_EN, "Sold: 2 fish for 40.00 €"},
        {{cod}, LANG_DE, "Verkauft: 1 Fisch für 20.00 €"},
        {{cod, cod}, LANG_DE, "Verkauft: 2 Fische für 40.00 €"},
    };
    for (const Case& c : cases) {
        const FishHall::Sale sale = FishHall::SellHold(c.mHold, c.mLang);
        EXPECT_EQ(sale.mMessage, c.mMessage);
        EXPECT_EQ(sale.mCount, static_cast<int>(c.mHold.size()));
    }
    const FishHall::Sale mixed = FishHall::SellHold({cod, herring}, LANG_EN);
    // The sale sums the same per-record value that CatchValueCents gives, across kinds.
    EXPECT_EQ(mixed.mCents, CatchValueCents(cod) + CatchValueCents(herring));
}

TEST(FishHall, UpgradeAtExactPriceShortMaxedAndOutOfRange) {
    FishHall::Purse purse = NewGamePurse();
    purse.mMoneyCents = 4000;
    // The purse goes in unchanged and the new state comes back in mAfter; money equal to the price
    // is enough, leaving exactly 0.
    const FishHall::Deal line = FishHall::BuyUpgrade(purse, EQUIP_LINE, LANG_EN);
    EXPECT_TRUE(line.mDone);
    EXPECT_EQ(line.mPriceCents, 4000);
    EXPECT_EQ(line.mAfter.mMoneyCents, 0);
    EXPECT_EQ(line.mAfter.mEquipment.mLevel[EQUIP_LINE], 1);
    EXPECT_EQ(line.mAfter.mLures, 10);
    EXPECT_EQ(line.mMessage, "Bought: Line 7 kg for 40.00 €");
    EXPECT_EQ(purse.mEquipment.mLevel[EQUIP_LINE], 0) << "the purse handed in stays as it was";
    // The reel's 6000-cent price against 4000 cents leaves 2000 cents short, printed as 20.00 €.
    EXPECT_EQ(FishHall::BuyUpgrade(purse, EQUIP_REEL, LANG_DE).mMessage,
              "Zu wenig Geld – es fehlen 20.00 €.");

    // Buying from mAfter chains deals; a refused deal leaves the money and the level in mAfter as
    // they were.
    const FishHall::Deal engine = FishHall::BuyUpgrade(line.mAfter, EQUIP_ENGINE, LANG_EN);
    EXPECT_FALSE(engine.mDone);
    EXPECT_EQ(engine.mMessage, "Not enough money – 200.00 € short.");
    EXPECT_EQ(engine.mAfter.mMoneyCents, 0);
    EXPECT_EQ(engine.mAfter.mEquipment.mLevel[EQUIP_ENGINE], 0);

    purse.mEquipment.mLevel[EQUIP_LINE] = 3;
    purse.mMoneyCents = 100000;
    const FishHall::Deal maxed = FishHall::BuyUpgrade(purse, EQUIP_LINE, LANG_EN);
    EXPECT_FALSE(maxed.mDone);
    EXPECT_EQ(maxed.mMessage, "Line: already fully upgraded.");
    EXPECT_EQ(maxed.mAfter.mMoneyCents, 100000);
    EXPECT_EQ(FishHall::BuyUpgrade(purse, EQUIP_LINE, LANG_DE).mMessage, "Schnur: bereits voll ausgebaut.");

    // Kinds outside 0..EQUIP_COUNT-1 are refused silently: no message, and the money stays at
    // 100000.
    for (int kind : {-1, static_cast<int>(EQUIP_COUNT), 7}) {
        const FishHall::Deal ignored = FishHall::BuyUpgrade(purse, kind, LANG_EN);
        EXPECT_FALSE(ignored.mDone) << kind;
        EXPECT_TRUE(ignored.mMessage.empty()) << kind;
        EXPECT_EQ(ignored.mAfter.mMoneyCents, 100000) << kind;
    }
}

TEST(FishHall, LurePacksUpToFiftyInTheBox) {
    FishHall::Purse purse = NewGamePurse();
    purse.mMoneyCents = 5000;
    purse.mLures = 45;
    // A pack is five lures for 1000 cents; 45 + 5 lands exactly on the cap of 50, which is
    // allowed.
    const FishHall::Deal bought = FishHall::BuyLures(purse, LANG_EN);
    EXPECT_TRUE(bought.mDone);
    EXPECT_EQ(bought.mAfter.mLures, 50);
    EXPECT_EQ(bought.mAfter.mMoneyCents, 4000);
    EXPECT_EQ(bought.mMessage, "Bought: 5 lures for 10.00 € (now 50)");

    purse.mLures = 46;
    // 46 + 5 = 51 passes the cap, so nothing is bought even with money at hand.
    const FishHall::Deal full = FishHall::BuyLures(purse, LANG_EN);
    EXPECT_FALSE(full.mDone);
    EXPECT_EQ(full.mAfter.mLures, 46);
    EXPECT_EQ(full.mMessage, "You can't store more than 50 lures.");
    EXPECT_EQ(FishHall::BuyLures(purse, LANG_DE).mMessage, "Mehr als 50 Köder passen nicht in die Kiste.");

    purse.mLures = 3;
    purse.mMoneyCents = 999;
    const FishHall::Deal poor = FishHall::BuyLures(purse, LANG_EN);
    EXPECT_FALSE(poor.mDone);
    // 999 cents against a 1000-cent pack is one cent short, printed as 0.01 €.
    EXPECT_EQ(poor.mMessage, "Not enough money – 0.01 € short.");
    EXPECT_EQ(poor.mAfter.mMoneyCents, 999);
    purse.mMoneyCents = 1000;
    // With exactly 1000 cents the German deal goes through: 3 + 5 = 8 lures.
    EXPECT_EQ(FishHall::BuyLures(purse, LANG_DE).mMessage, "Gekauft: 5 Köder für 10.00 € (jetzt 8)");
}

TEST(FishHall, DockingDoorAndMooringHints) {
    struct Dock {
        int mWorld;
        float mX;
        float mSpeedMps;
        bool mRodIdle;
        bool mExpected;
    };
    // CanDock needs the home world, x within 600..1040 with both ends included, speed below 1.5
    // (1.49 passes, 1.5 fails) and an idle rod; in the Southern Ocean docking is refused.
    const Dock docks[] = {
        {WORLD_HOME, 600.0f, 0.0f, true, true},   {WORLD_HOME, 599.9f, 0.0f, true, false},
        {WORLD_HOME, 1040.0f, 1.49f, true, true}, {WORLD_HOME, 1040.1f, 0.0f, true, false},
        {WORLD_HOME, 800.0f, 1.5f, true, false},  {WORLD_HOME, 800.0f, 0.0f, false, false},
        {WORLD_SOUTH, 800.0f, 0.0f, true, false},
    };
    for (const Dock& d : docks) {
        EXPECT_EQ(FishHall::CanDock(d.mWorld, d.mX, d.mSpeedMps, d.mRodIdle), d.mExpected)
            << d.mWorld << " " << d.mX << " " << d.mSpeedMps << " " << d.mRodIdle;
    }

    struct Hint {
        float mX;
        const char* mEn;
    };
    // The hint depends on position alone: past 1040 it points to the harbour, below 600 it says to
    // move right, and inside 600..1040, ends included, it asks to stop and reel in.
    const Hint hints[] = {
        {1041.0f, "The harbour is at the left end of the coast, by the pier."},
        {599.0f, "Moor at the fish hall – a little further right."},
        {1040.0f, "To moor: stop the boat and reel in the line."},
        {600.0f, "To moor: stop the boat and reel in the line."},
    };
    for (const Hint& h : hints) {
        EXPECT_STREQ(FishHall::MooringHint(h.mX, LANG_EN), h.mEn) << h.mX;
    }
    EXPECT_STREQ(FishHall::MooringHint(599.0f, LANG_DE),
                 "Angelegt wird an der Fischhalle – etwas weiter nach rechts.");

    // The door: harbour area, ground level, closer than 14 units.
    EXPECT_TRUE(FishHall::AtDoor(1, 0, 790.0f - 13.9f));
    EXPECT_TRUE(FishHall::AtDoor(1, 0, 790.0f + 13.9f));
    // The bound is strict on both sides: 13.9 from 790 is at the door, 14.0 is not.
    EXPECT_FALSE(FishHall::AtDoor(1, 0, 790.0f + 14.0f));
    EXPECT_FALSE(FishHall::AtDoor(1, 0, 790.0f - 14.0f));
    // Outside the harbour area (first argument 0) or off ground level (second argument 1) the
    // distance no longer matters.
    EXPECT_FALSE(FishHall::AtDoor(0, 0, 790.0f));
    EXPECT_FALSE(FishHall::AtDoor(1, 1, 790.0f));
}
