/*
 * Checks the pure HUD helpers in HudText: status and gear lines, catch board and catch list, drag
 * label, tension colour, help layout, blinking, hover placement and panel rectangles. Most tests
 * compare exact English strings first, then call SetLanguage(LANG_DE) and compare the German ones.
 * Because the language is process-wide, the fixture resets process state around every test.
 * Several numbers tie tests together: the 284 by 78 corner that HoverOverPanels treats as a panel
 * is the catch board's offset from the bottom-right screen corner in CatchBoardPos.
 */
#include "HudText.hpp"
#include "FishHall.hpp"
#include "HelpRows.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"

#include <gtest/gtest.h>

namespace {

// Resetting in both SetUp and TearDown keeps a German switch from leaking into the next test. It
// also makes English the starting language, which the English expectations rely on.
class HudTextTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }
};

// StatusPlace picks the label in this order: on foot wins over everything, then the southern
// world, then x. An x of 1040 or less is always the harbour whatever the zone, so 1040.0 in
// ZONE_SHALLOWS reads "Harbour" while 1040.1 falls through to the zone's own name.
TEST_F(HudTextTest, StatusPlaceHarbourEndsAt1040) {
    struct Case {
        bool mOnFoot;
        bool mSouth;
        float mX;
        WorldZone mZone;
        const char* mExpected;
    };
    const Case cases[] = {
        {false, false, 1040.0f, ZONE_SHALLOWS, "Harbour"},
        {false, false, 1040.1f, ZONE_SHALLOWS, "Shallows"},
        {false, false, 1040.1f, ZONE_HARBOUR, "Harbour"},
        {false, false, 7000.0f, ZONE_REEF, "Coastal reef"},
        {true, false, 7000.0f, ZONE_REEF, "On foot"},
        {true, true, 500.0f, ZONE_HARBOUR, "On foot"},
        {false, true, 500.0f, ZONE_HARBOUR, "Southern Ocean"},
    };
    for (const Case& c : cases) {
        // Streaming mX into the failure message names the case that failed.
        EXPECT_STREQ(HudText::StatusPlace(c.mOnFoot, c.mSouth, c.mX, c.mZone), c.mExpected) << c.mX;
    }
    SetLanguage(LANG_DE);
    EXPECT_STREQ(HudText::StatusPlace(false, false, 1040.0f, ZONE_SHALLOWS), "Hafen");
    EXPECT_STREQ(HudText::StatusPlace(false, false, 1040.1f, ZONE_SHALLOWS), "Flachwasser");
    EXPECT_STREQ(HudText::StatusPlace(true, false, 0.0f, ZONE_HARBOUR), "Zu Fuß");
}

TEST_F(HudTextTest, StatusLineFormatsMetresKnotsAndDepth) {
    // 2 m/s is 3.89 kn; x is in tenths of a metre.
    EXPECT_EQ(HudText::StatusLine("Shallows", 5000.0f, 2.0f, 7.4f),
              "Shallows  ·   500 m  ·   3.9 kn  ·  Depth  7 m");
    EXPECT_EQ(HudText::StatusLine("Harbour", 450.0f, -1.0f, 123.0f),
              "Harbour  ·    45 m  ·  -1.9 kn  ·  Depth 123 m");
    SetLanguage(LANG_DE);
    EXPECT_EQ(HudText::StatusLine("Hafen", 5000.0f, 0.0f, 12.0f), "Hafen  ·   500 m  ·   0.0 kn  ·  Tiefe 12 m");
}

TEST_F(HudTextTest, GearLineVariants) {
    // A cast net: the depth 12.34 and the catch weight 4.25 each show with one decimal, next to
    // the net's 25 kg limit. The bottom flag adds "on the bottom", and turning off bait-following
    // adds "boat camera".
    HudText::GearState net;
    net.mNetOut = true;
    net.mNetDepthM = 12.34f;
    net.mNetCount = 3;
    net.mNetKg = 4.25f;
    net.mNetOnGround = true;
    net.mCamFollowBait = false;
    EXPECT_EQ(HudText::GearLine(net),
              "Net  12.3 m deep  ·  catch: 3, 4.2 / 25 kg  ·  on the bottom  ·  boat camera");

    // A rod with the lure out, using the default camera setting, which adds no camera text. Depth
    // 8.0 is padded to "  8.0" and the line length 31.25 shows as 31.2.
    HudText::GearState rod;
    rod.mRodOut = true;
    rod.mLureDepthM = 8.0f;
    rod.mLineM = 31.25f;
    rod.mLureOnGround = true;
    rod.mRodBoatAboard = true;
    EXPECT_EQ(HudText::GearLine(rod), "Lure   8.0 m deep  ·  Line  31.2 m  ·  on the bottom");
    rod.mSnagged = true; // a snag outranks lying on the bottom
    EXPECT_EQ(HudText::GearLine(rod), "Lure   8.0 m deep  ·  Line  31.2 m  ·  snagged!");
    rod.mSnagged = false;
    rod.mLureOnGround = false;
    // A hooked fish renames the depth field from "Lure" to "Fish" and drops the bottom or snag
    // state entirely.
    rod.mFishHooked = true;
    EXPECT_EQ(HudText::GearLine(rod), "Fish   8.0 m deep  ·  Line  31.2 m");

    // With the rod boat aboard but nothing out, the line shows only the lure count, with the
    // camera note appended when the camera stays with the boat.
    HudText::GearState idle;
    idle.mRodBoatAboard = true;
    idle.mLures = 7;
    EXPECT_EQ(HudText::GearLine(idle), "Lures: 7");
    idle.mCamFollowBait = false;
    EXPECT_EQ(HudText::GearLine(idle), "Lures: 7  ·  boat camera");

    HudText::GearState ashore; // on foot, or the net boat with the net in
    // With nothing to show, GearLine returns a single space rather than an empty string. When the
    // camera note is the only item, it is capitalised.
    EXPECT_EQ(HudText::GearLine(ashore), " ");
    ashore.mCamFollowBait = false;
    EXPECT_EQ(HudText::GearLine(ashore), "Boat camera");

    SetLanguage(LANG_DE);
    // The rod state here still has the hooked fish from above, so the German line is the "Fisch"
    // variant.
    EXPECT_EQ(HudText::GearLine(rod), "Fisch   8.0 m tief  ·  Schnur  31.2 m");
    EXPECT_EQ(HudText::GearLine(net), "Netz  12.3 m tief  ·  Fang: 3, 4.2 / 25 kg  ·  am Grund  ·  Bootskamera");
    EXPECT_EQ(HudText::GearLine(idle), "Köder: 7  ·  Bootskamera");
}

TEST_F(HudTextTest, CatchBoardLines) {
    // Label and amount are padded to one fixed width, 19 characters for cash, so the numbers line
    // up. Cash is given in cents: 123456 becomes 1234.56 and 5 becomes 0.05. Hold weight has one
    // decimal and capacity none.
    EXPECT_EQ(HudText::HoldLine(12.34f, 40.0f), "Hold      12.3 / 40 kg");
    EXPECT_EQ(HudText::CashLine(123456), "Cash        1234.56 €");
    EXPECT_EQ(HudText::CashLine(5), "Cash           0.05 €");
    SetLanguage(LANG_DE);
    EXPECT_EQ(HudText::HoldLine(0.0f, 90.0f), "Laderaum   0.0 / 90 kg");
    EXPECT_EQ(HudText::CashLine(0), "Kasse          0.00 €");
}

TEST_F(HudTextTest, HoldFillFraction) {
    EXPECT_FLOAT_EQ(HudText::HoldFillFraction(0.0f, 40.0f), 0.0f);
    // 34 / 40 gives 0.85, and an overfull hold (55 of 40 kg) is clamped to 1.
    EXPECT_FLOAT_EQ(HudText::HoldFillFraction(34.0f, 40.0f), 0.85f);
    EXPECT_FLOAT_EQ(HudText::HoldFillFraction(55.0f, 40.0f), 1.0f);
    // No capacity must not divide by zero.
    EXPECT_FLOAT_EQ(HudText::HoldFillFraction(0.5f, 0.0f), 0.5f);
}

TEST_F(HudTextTest, CatchListEmptyHoldHasOneLine) {
    const FishHall::HoldTally tally = FishHall::TallyHold({});
    // An empty tally gives a single line, and CatchListLineCount must report the same count as the
    // vector CatchListLines builds.
    const std::vector<std::string> lines = HudText::CatchListLines(tally, 0.0f);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(HudText::CatchListLineCount(tally), 1);
    EXPECT_EQ(lines[0], "The hold is empty");
    SetLanguage(LANG_DE);
    EXPECT_EQ(HudText::CatchListLines(tally, 0.0f)[0], "Der Laderaum ist leer");
}

TEST_F(HudTextTest, CatchListInKindOrderWithTotal) {
    // Caught crab first; the list still puts the cod (a fish) before it. Unknown kinds are skipped.
    const std::vector<CatchRecord> hold = {{CATCH_CRAB, 12.0f, 0.5f},
                                           {SPECIES_COD, 60.0f, 2.0f},
                                           {SPECIES_COD, 50.0f, 0.5f},
                                           {CATCH_KIND_COUNT, 1.0f, 9.0f},
                                           {-1, 1.0f, 9.0f}};
    // TallyHold drops the records with kind CATCH_KIND_COUNT or -1. The two cod records merge into
    // one row (2 fish, 2.0 + 0.5 = 2.5 kg), so the list is a header, cod, crab and a total of 3
    // fish and 3.0 kg.
    const FishHall::HoldTally tally = FishHall::TallyHold(hold);
    const std::vector<std::string> lines = HudText::CatchListLines(tally, 3.0f);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(HudText::CatchListLineCount(tally), 4);
    EXPECT_EQ(lines[0], "In the hold");
    EXPECT_EQ(lines[1], "Cod            2    2.5 kg   25.00 €");
    EXPECT_EQ(lines[2], "Crab           1    0.5 kg    8.00 €");
    EXPECT_EQ(lines[3], "Total          3    3.0 kg   33.00 €");

    SetLanguage(LANG_DE);
    const std::vector<std::string> de = HudText::CatchListLines(tally, 3.0f);
    EXPECT_EQ(de[0], "Im Laderaum");
    EXPECT_EQ(de[3], "Gesamt         3    3.0 kg   33.00 €");
}

TEST_F(HudTextTest, CatchListHoldsEveryKind) {
    std::vector<CatchRecord> hold;
    for (int kind = 0; kind < CATCH_KIND_COUNT; ++kind) {
        hold.push_back({kind, 30.0f, 1.0f});
    }
    const FishHall::HoldTally tally = FishHall::TallyHold(hold);
    // With every kind present, the list grows to its maximum, CATCH_LIST_LINES: a header, one row
    // per kind and the total.
    const std::vector<std::string> lines = HudText::CatchListLines(tally, 12.0f);
    EXPECT_EQ(lines.size(), static_cast<size_t>(CATCH_LIST_LINES));
    EXPECT_EQ(HudText::CatchListLineCount(tally), CATCH_LIST_LINES);
    // rfind(name, 0) == 0 is a starts-with test: row 1 must begin with the first kind in list
    // order and row 12 with Octopus.
    EXPECT_EQ(lines[1].rfind("Herring", 0), 0u);
    EXPECT_EQ(lines[12].rfind("Octopus", 0), 0u);
}

TEST_F(HudTextTest, DragTextRebuildsOnlyOnVisibleChange) {
    // The brake is shown with one decimal (3.04 becomes 3.0) and the line strength with none.
    EXPECT_EQ(HudText::DragText(3.04f, 5.0f), "Drag 3.0 kg · Line 5 kg");
    struct Case {
        float mShownBrake;
        float mShownLine;
        float mBrake;
        float mLine;
        bool mStale;
    };
    // A brake change counts as stale only when it alters the shown one-decimal text. 3.04 and 2.96
    // both still read 3.0, while 3.06 and 2.94 do not. Any change in line strength is stale, and a
    // shown brake of -1 never matches a real value.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.5f, 5.0f, true}, // forced after a language change
        {3.0f, 5.0f, 3.0f, 5.0f, false}, {3.0f, 5.0f, 3.04f, 5.0f, false}, {3.0f, 5.0f, 2.96f, 5.0f, false},
        {3.0f, 5.0f, 3.06f, 5.0f, true}, {3.0f, 5.0f, 2.94f, 5.0f, true},  {3.0f, 5.0f, 3.0f, 8.0f, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HudText::DragTextStale(c.mShownBrake, c.mShownLine, c.mBrake, c.mLine), c.mStale)
            << c.mShownBrake << " -> " << c.mBrake << ", line " << c.mLine;
    }
    SetLanguage(LANG_DE);
    EXPECT_EQ(HudText::DragText(14.0f, 12.0f), "Bremse 14.0 kg · Schnur 12 kg");
}

TEST_F(HudTextTest, TensionColourRunsGreenYellowRed) {
    // Packing the channels into a vector lets one EXPECT_EQ compare and print all three at once.
    auto rgb = [](SDL_Color c) { return std::vector<int>{c.r, c.g, c.b}; };
    EXPECT_EQ(rgb(HudText::TensionColor(0.0f)), (std::vector<int>{70, 170, 90}));
    EXPECT_EQ(rgb(HudText::TensionColor(0.55f)), (std::vector<int>{230, 200, 70}));
    EXPECT_EQ(rgb(HudText::TensionColor(1.0f)), (std::vector<int>{220, 60, 50}));
    // The colour runs linearly from green at 0 to yellow at 0.55. At 0.275 each channel is the
    // midpoint: (70+230)/2 = 150, (170+200)/2 = 185, (90+70)/2 = 80, with 1 allowed for rounding.
    const SDL_Color half = HudText::TensionColor(0.275f); // half-way from green to yellow
    EXPECT_NEAR(half.r, 150, 1);
    EXPECT_NEAR(half.g, 185, 1);
    EXPECT_NEAR(half.b, 80, 1);
}

TEST_F(HudTextTest, HelpSlotsLeaveALineBeforeLaterHeadings) {
    // Each help row gets a vertical slot within its column. A heading after the first one in a
    // column is pushed down one extra slot: row 13 lands on 14 and row 22 on 6, after rows 17 to
    // 21 fill slots 0 to 4. Row 17 restarts the count at 0 for the second column.
    const std::array<int, HELP_ROW_COUNT> slots = HudText::HelpSlots();
    EXPECT_EQ(slots[0], 0);   // "On board"
    EXPECT_EQ(slots[12], 12); // F: go ashore
    EXPECT_EQ(slots[13], 14); // "Fish hall"
    EXPECT_EQ(slots[16], 17);
    EXPECT_EQ(slots[17], 0); // "On foot" opens the second column
    EXPECT_EQ(slots[21], 4);
    EXPECT_EQ(slots[22], 6); // "General"
    EXPECT_EQ(slots[26], 10); // J: the fish journal, under the chart key
    EXPECT_EQ(slots[33], 17); // Esc, the last row
    // The lowest row ends above the footer (panel 505 high, rows from 20, 25 apart, footer 30 from the
    // bottom).
    int lowest = 0;
    for (int s : slots) {
        lowest = std::max(lowest, s);
    }
    // With the lowest slot at 17, this is 20 + 425 + 20 = 465, which must not exceed 475.
    EXPECT_LE(20 + 25 * lowest + 20, 505 - 30);
}

TEST_F(HudTextTest, BiteNoticeBlinksIn180MsPeriods) {
    const struct {
        Uint32 mTicks;
        bool mVisible;
    } cases[] = {{0, true}, {179, true}, {180, false}, {359, false}, {360, true}, {3600000, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(HudText::BiteNoticeVisible(c.mTicks), c.mVisible) << c.mTicks;
    }
}

TEST_F(HudTextTest, HoverDelayAndPlacement) {
    // The hover delay is 200 ms, inclusive: 1200 - 1000 passes and 1199 - 1000 does not.
    EXPECT_FALSE(HudText::HoverDelayPassed(1000, 1000));
    EXPECT_FALSE(HudText::HoverDelayPassed(1199, 1000));
    EXPECT_TRUE(HudText::HoverDelayPassed(1200, 1000));

    struct Case {
        int mMouseX, mMouseY;
        int mX, mY;
    };
    // The 80 by 20 label sits 14 px right of and 18 px below the pointer. Near the edges it is
    // clamped: x = 1280 - 14 - 80 = 1186 and y = 720 - 10 - 20 = 690.
    const Case cases[] = {
        {100, 100, 114, 118},   // below right of the pointer
        {1270, 100, 1186, 118}, // kept 14 px from the right edge
        {100, 715, 114, 690},   // kept 10 px from the bottom
        {1279, 719, 1186, 690},
    };
    for (const Case& c : cases) {
        SDL_Point p = HudText::HoverLabelPos(c.mMouseX, c.mMouseY, 80, 20, 1280, 720);
        EXPECT_EQ(p.x, c.mX) << c.mMouseX;
        EXPECT_EQ(p.y, c.mY) << c.mMouseY;
    }
}

TEST_F(HudTextTest, HoverPanelsBlockTheSeabedName) {
    struct Case {
        int mX, mY;
        bool mChart;
        bool mOver;
    };
    // Both edges are inclusive. The catch board corner covers x >= w - 284 and y >= h - 78. The
    // chart panel counts only while the chart is shown, and covers x >= w - 316 and y <= 84.
    const Case cases[] = {
        {1280 - 284, 720 - 78, false, true},  {1280 - 285, 720 - 78, false, false},
        {1280 - 284, 720 - 79, false, false}, {1280 - 316, 84, true, true},
        {1280 - 316, 84, false, false},       {1280 - 317, 84, true, false},
        {1280 - 316, 85, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HudText::HoverOverPanels(c.mX, c.mY, 1280, 720, c.mChart), c.mOver) << c.mX << "," << c.mY;
    }
}

TEST_F(HudTextTest, CatchBoardAndListLayout) {
    // 1280 - 284 = 996 and 720 - 78 = 642: the board's corner is the same rectangle
    // HoverOverPanels tests.
    const SDL_Point board = HudText::CatchBoardPos(1280, 720, false);
    EXPECT_EQ(board.x, 996);
    EXPECT_EQ(board.y, 642);
    // The list is 16 px plus 20 px per line tall, ends 6 px above the board and shares its right
    // edge.
    const SDL_Rect list = HudText::CatchListRect(4, board, false);
    EXPECT_EQ(list.h, 16 + 20 * 4);
    EXPECT_EQ(list.y + list.h, board.y - 6);
    EXPECT_EQ(list.x + list.w, board.x + HudText::CATCH_BOARD_W);

    // The touch layout moves the board to the left side, and the list then aligns with the board's
    // left edge instead.
    const SDL_Point touchBoard = HudText::CatchBoardPos(1280, 720, true);
    EXPECT_EQ(touchBoard.x, 66);
    EXPECT_EQ(touchBoard.y, 480);
    EXPECT_EQ(HudText::CatchListRect(1, touchBoard, true).x, 66);
}

} // namespace
