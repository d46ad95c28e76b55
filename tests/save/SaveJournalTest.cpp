// The journal in the save file: its lines, the round trip, files without them, and lines that are
// damaged, beyond reason or far too many.
#include "SaveGame.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string HEAD = "version=3\nmoney_cents=500\n";

Journal SomeJournal() {
    Journal j;
    j.land({2, 84.04f, 5.3f}, 3);
    j.land({2, 61.0f, 2.1f}, 4);
    j.sold({2, 61.0f, 2.1f}, 2310);
    j.land({CATCH_CRAB, 12.0f, 0.43f}, 4);
    j.earned(2310);
    j.atSea(3);
    j.atSea(4);
    return j;
}

SaveState Read(const std::string& text) {
    SaveState st;
    EXPECT_TRUE(SaveGame::Parse(text, st)) << text;
    return st;
}

TEST(SaveJournal, LinesAndRoundTrip) {
    SaveState st;
    st.mJournal = SomeJournal();
    const std::string text = SaveGame::Serialise(st);
    EXPECT_NE(text.find("\njournal=2,2,84.0,3,5.300,3,2310,3\n"
                        "journal=10,1,12.0,4,0.430,4,0,4\n"
                        "journal_totals=7830,2310,2,4\n"),
              std::string::npos)
        << text;
    const SaveState back = Read(text);
    EXPECT_EQ(back.mJournal, st.mJournal);
    EXPECT_EQ(SaveGame::Serialise(back), text);
}

TEST(SaveJournal, AFileWithoutJournalLinesHasAnEmptyJournal) {
    const SaveState st = Read(HEAD + "catch=2,60.0,2.000\n");
    EXPECT_EQ(st.mJournal, Journal());
    EXPECT_EQ(st.mCatches.size(), 1u);
    EXPECT_EQ(SaveGame::Serialise(st).find("journal"), std::string::npos)
        << "an empty journal writes nothing";
}

TEST(SaveJournal, ADamagedLineIsDroppedAlone) {
    const std::string text = HEAD + "journal=2,2,84.0,3,5.300,3,2310,3\n"
                                    "journal=3,1e30,40.0,3,1.000,3,0,3\n" // a count beyond reason
                                    "journal=4,1,1e30,3,1.000,3,0,3\n"    // a length beyond reason
                                    "journal=5,1,30.0,3,0.500,3\n"        // cut short
                                    "journal=12,1,30.0,3,0.500,3,0,3\n"   // no such kind
                                    "journal=6,1,nan,3,0.500,3,0,3\n"     // no number
                                    "journal=8,1,30.0,0,0.500,3,0,3\n"    // day 0
                                    "journal_totals=1e30,2310,2,4\n"      // grams beyond reason
                                    "journal=9,1,40.0,5,1.000,5,0,5\n"
                                    "lures=7\n";
    const SaveState st = Read(text);
    EXPECT_EQ(st.mJournal.speciesFound(), 2);
    EXPECT_EQ(st.mJournal.entry(2).mCount, 2);
    EXPECT_EQ(st.mJournal.entry(9).mLongestDay, 5);
    for (int kind : {3, 4, 5, 6, 8}) {
        EXPECT_FALSE(st.mJournal.entry(kind).found()) << kind;
    }
    EXPECT_EQ(st.mJournal.landedGrams(), 0) << "the totals line was dropped";
    EXPECT_EQ(st.mLures, 7) << "the lines after them are still read";
    EXPECT_EQ(st.mMoneyCents, 500);
}

TEST(SaveJournal, TenThousandLinesStayTwelveEntries) {
    std::string text = HEAD;
    for (int i = 0; i < 10000; ++i) {
        const int kind = i % 14 - 1; // -1 ... 12: two kinds that do not exist
        text += "journal=" + std::to_string(kind) + "," + std::to_string(1 + i) + ",50.0," +
                std::to_string(1 + i) + ",1.000,1,0,1\n";
        text += "journal_totals=1000," + std::to_string(i) + ",1,1\n";
    }
    ASSERT_LT(text.size(), SaveGame::MAX_FILE_BYTES);
    const SaveState st = Read(text);
    EXPECT_EQ(st.mJournal.speciesFound(), JOURNAL_KINDS);
    // The last line for a kind counts: kind 0 last came at i = 9997.
    EXPECT_EQ(st.mJournal.entry(0).mCount, 9998);
    EXPECT_EQ(st.mJournal.earnedCents(), 9999);
    // Written again, the journal is twelve lines and the totals.
    const std::string again = SaveGame::Serialise(st);
    size_t lines = 0;
    for (size_t at = again.find("journal"); at != std::string::npos; at = again.find("journal", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, static_cast<size_t>(JOURNAL_KINDS + 1));
}

} // namespace
