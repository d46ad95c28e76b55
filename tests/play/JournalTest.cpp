// The journal's rules on plain values: what a landing, a sale and a day at sea do to it, and which
// saved values it refuses.
#include "Journal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Landing = Journal::Landing;

TEST(Journal, LandingRules) {
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // Each case starts from a journal that holds one cod of 84.0 cm, 5.000 kg, landed on day 2.
    const struct Case {
        const char* what;
        CatchRecord catchRecord;
        int day;
        Landing landing;
        int count;       // of that kind afterwards
        float longestCm; // of that kind afterwards
        int longestDay;
        float heaviestKg;
        int heaviestDay;
    } cases[] = {
        {"first of a kind", {CATCH_CRAB, 12.0f, 0.4f}, 3, Landing::FIRST, 1, 12.0f, 3, 0.4f, 3},
        {"longer at the shown centimetre", {2, 84.6f, 4.0f}, 5, Landing::RECORD, 2, 84.6f, 5, 5.0f, 2},
        {"a tie at the shown centimetre", {2, 84.4f, 4.0f}, 5, Landing::KNOWN, 2, 84.0f, 2, 5.0f, 2},
        {"exactly as long", {2, 84.0f, 4.0f}, 5, Landing::KNOWN, 2, 84.0f, 2, 5.0f, 2},
        {"shorter but heavier: no word", {2, 70.0f, 6.5f}, 6, Landing::KNOWN, 2, 84.0f, 2, 6.5f, 6},
        {"a kind beyond the table", {12, 30.0f, 1.0f}, 5, Landing::IGNORED, 0, 0.0f, 0, 0.0f, 0},
        {"a negative kind", {-1, 30.0f, 1.0f}, 5, Landing::IGNORED, 0, 0.0f, 0, 0.0f, 0},
        {"no length", {2, 0.0f, 1.0f}, 5, Landing::IGNORED, 1, 84.0f, 2, 5.0f, 2},
        {"a length that is no number", {2, NaN, 1.0f}, 5, Landing::IGNORED, 1, 84.0f, 2, 5.0f, 2},
        {"sizes beyond reason are held below the ceilings",
         {7, 1e30f, 1e30f},
         9,
         Landing::FIRST,
         1,
         499.9f,
         9,
         499.999f,
         9},
        {"a day before the first is day 1", {9, 40.0f, 1.0f}, -5, Landing::FIRST, 1, 40.0f, 1, 1.0f, 1},
    };
    // Kinds 12 and -1, a zero length and a NaN length leave the journal untouched; sizes of 1e30
    // are held at 499.9 cm and 499.999 kg, and a negative day is stored as day 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal journal;
        // ASSERT rather than EXPECT: if the setup landing fails, every expectation after it would
        // be meaningless, so the test stops there.
        ASSERT_EQ(journal.land({2, 84.0f, 5.0f}, 2), Landing::FIRST);
        // A copy taken before the landing lets an ignored landing be checked as whole-journal
        // equality, and lets landedCount be compared as before plus one.
        const Journal before = journal;
        EXPECT_EQ(journal.land(c.catchRecord, c.day), c.landing);
        const int kind = c.catchRecord.mSpecies;
        if (c.landing == Landing::IGNORED) {
            EXPECT_EQ(journal, before) << "nothing changes";
            continue;
        }
        const JournalEntry& e = journal.entry(kind);
        EXPECT_EQ(e.mCount, c.count);
        EXPECT_FLOAT_EQ(e.mLongestCm, c.longestCm);
        EXPECT_EQ(e.mLongestDay, c.longestDay);
        EXPECT_FLOAT_EQ(e.mHeaviestKg, c.heaviestKg);
        EXPECT_EQ(e.mHeaviestDay, c.heaviestDay);
        EXPECT_EQ(journal.landedCount(), before.landedCount() + 1);
        // Whatever the input, an entry the journal wrote must pass its own validity check.
        EXPECT_TRUE(e.valid());
    }
}

TEST(Journal, FirstDayStaysAndTotalsAddUp) {
    Journal journal;
    journal.land({2, 60.0f, 2.0f}, 4);
    // Later landings leave mFirstDay at the first landing's day, 4; speciesFound counts two kinds
    // although three fish were landed.
    journal.land({2, 90.0f, 7.2506f}, 9);
    journal.land({CATCH_OCTOPUS, 40.0f, 1.5f}, 9);
    EXPECT_EQ(journal.entry(2).mFirstDay, 4);
    EXPECT_EQ(journal.speciesFound(), 2);
    EXPECT_EQ(journal.landedCount(), 3);
    // 7.2506 kg is 7250.6 g, which rounds to 7251.
    EXPECT_EQ(journal.landedGrams(), 2000 + 7251 + 1500) << "weights are kept to the gram";
    EXPECT_EQ(journal.entry(99).found(), false) << "an unknown kind reads as never landed";
}

TEST(Journal, SalesKeepTheBestPriceAndTheTakings) {
    Journal journal;
    journal.land({2, 60.0f, 2.0f}, 1);
    // The best price per kind is a maximum: 2400 stays after a lower 1200 and after the -5 sale. A
    // kind not yet landed, or one out of range, gets no price at all.
    journal.sold({2, 60.0f, 2.0f}, 2400);
    journal.sold({2, 50.0f, 1.0f}, 1200); // less: the best stays
    journal.sold({3, 50.0f, 1.0f}, 1100); // never landed in the journal: no price for it
    journal.sold({12, 50.0f, 1.0f}, 900); // no such kind
    journal.sold({2, 50.0f, 1.0f}, -5);
    journal.earned(3600);
    // A negative amount is not added: the takings stay at 3600.
    journal.earned(-100);
    EXPECT_EQ(journal.entry(2).mBestPriceCents, 2400);
    EXPECT_FALSE(journal.entry(3).found());
    EXPECT_EQ(journal.entry(3).mBestPriceCents, 0);
    EXPECT_EQ(journal.earnedCents(), 3600);
    journal.earned(2000000000);
    EXPECT_EQ(journal.earnedCents(), JOURNAL_MAX_EARNED_CENTS) << "held at its ceiling";
}

TEST(Journal, DaysAtSeaCountEachDayOnce) {
    Journal journal;
    // atSea returns true only for a day later than the last one recorded: 1 counts, 1 again does
    // not, 3 counts, then 2 is refused, leaving two days with 3 as the last.
    EXPECT_TRUE(journal.atSea(1));
    EXPECT_FALSE(journal.atSea(1));
    EXPECT_TRUE(journal.atSea(3));
    EXPECT_FALSE(journal.atSea(2)) << "an earlier day is not a new one";
    EXPECT_EQ(journal.daysAtSea(), 2);
    EXPECT_EQ(journal.lastDayAtSea(), 3);
    // reset brings the journal back to equality with a default-constructed one.
    journal.reset();
    EXPECT_EQ(journal, Journal());
}

TEST(Journal, RestoringRefusesWhatIsOutOfRange) {
    // Most bad cases change one value of this good entry, so each refusal pins that value; an
    // all-default entry is accepted as a kind never landed.
    const JournalEntry good{3, 84.0f, 2, 5.0f, 2, 4500, 1};
    const struct {
        const char* what;
        JournalEntry entry;
        bool taken;
    } cases[] = {
        {"in range", good, true},
        {"nothing landed, nothing else", JournalEntry{}, true},
        {"a price without a landing", {0, 0.0f, 0, 0.0f, 0, 100, 0}, false},
        {"too long", {3, 500.0f, 2, 5.0f, 2, 4500, 1}, false},
        {"no weight", {3, 84.0f, 2, 0.0f, 2, 4500, 1}, false},
        {"a huge weight", {3, 84.0f, 2, 1e30f, 2, 4500, 1}, false},
        {"day 0", {3, 84.0f, 0, 5.0f, 2, 4500, 1}, false},
        {"beyond the last day", {3, 84.0f, 2, 5.0f, JOURNAL_MAX_DAY + 1, 4500, 1}, false},
        {"a negative price", {3, 84.0f, 2, 5.0f, 2, -1, 1}, false},
        {"too many", {JOURNAL_MAX_COUNT + 1, 84.0f, 2, 5.0f, 2, 4500, 1}, false},
        {"a negative count", {-2, 84.0f, 2, 5.0f, 2, 4500, 1}, false},
    };
    // A refused entry must leave the stored entry at its default, not partly written.
    for (const auto& c : cases) {
        Journal journal;
        EXPECT_EQ(journal.restoreEntry(2, c.entry), c.taken) << c.what;
        EXPECT_EQ(journal.entry(2), c.taken ? c.entry : JournalEntry{}) << c.what;
    }
    Journal journal;
    // Kinds 12 and -1 are outside the table, so even a good entry is refused.
    EXPECT_FALSE(journal.restoreEntry(12, good));
    EXPECT_FALSE(journal.restoreEntry(-1, good));
    // restoreTotals accepts 1500 g, 2400 cents, two days at sea and 5 days in all; each later call
    // breaks one rule and must leave those totals in place, as the last two checks show.
    EXPECT_TRUE(journal.restoreTotals(1500, 2400, 2, 5));
    EXPECT_FALSE(journal.restoreTotals(1500, 2400, 6, 5)) << "more days at sea than days";
    EXPECT_FALSE(journal.restoreTotals(-1, 2400, 2, 5));
    EXPECT_FALSE(journal.restoreTotals(JOURNAL_MAX_LANDED_GRAMS + 1, 0, 0, 0));
    EXPECT_FALSE(journal.restoreTotals(0, -1, 0, 0));
    EXPECT_EQ(journal.landedGrams(), 1500);
    EXPECT_EQ(journal.daysAtSea(), 2);
}

TEST(Journal, FeedingTimesFollowTheSpeciesActivity) {
    const struct {
        int species;
        FeedingTime feeds;
    } cases[] = {
        {0, FeedingTime::DAY},           {1, FeedingTime::DAY},   {2, FeedingTime::NIGHT},
        {3, FeedingTime::DAY},           {4, FeedingTime::DAY},   {5, FeedingTime::NIGHT},
        {6, FeedingTime::NIGHT},         {7, FeedingTime::NIGHT}, {8, FeedingTime::DAY},
        {9, FeedingTime::DAY_AND_NIGHT},
    };
    // Species 9 is the only row here that feeds both day and night.
    for (const auto& c : cases) {
        EXPECT_EQ(SpeciesFeedingTime(c.species), c.feeds) << c.species;
    }
}

} // namespace
