// The fish journal: for every kind the player can land, how many came aboard, the longest and the
// heaviest with their days, the best price one fetched at the hall and the day of the first; and the
// totals of a career. Plain data with pure rules, kept with the player through both worlds.
#pragma once

#include "Fish.hpp"

#include <array>
#include <cstdint>

constexpr int JOURNAL_KINDS = CATCH_KIND_COUNT;
// Ceilings that keep sums and the save file's numbers exact; a career never comes near them.
constexpr int JOURNAL_MAX_COUNT = 100000000;
constexpr int JOURNAL_MAX_DAY = 1000000;
constexpr float JOURNAL_MAX_CM = 500.0f;
constexpr float JOURNAL_MAX_KG = 500.0f;
constexpr int JOURNAL_MAX_PRICE_CENTS = 100000000;
constexpr int64_t JOURNAL_MAX_LANDED_GRAMS = 2000000000; // fits the save file's integers
constexpr int64_t JOURNAL_MAX_EARNED_CENTS = 2000000000; // fits the save file's integers

struct JournalEntry {
    int mCount = 0; // landed, kept or let go again
    float mLongestCm = 0.0f;
    int mLongestDay = 0;
    float mHeaviestKg = 0.0f;
    int mHeaviestDay = 0;
    int mBestPriceCents = 0; // 0: none sold yet
    int mFirstDay = 0;

    bool found() const { return mCount > 0; }
    // A found entry whose every value lies in its range, or the empty one.
    bool valid() const;
    bool operator==(const JournalEntry&) const = default;
};

class Journal {
  public:
    // What landing one catch meant to the journal.
    enum class Landing {
        IGNORED, // no kind the journal knows, or no size
        KNOWN,   // counted; nothing new
        FIRST,   // the first of its kind
        RECORD,  // longer than the longest so far (a tie is no record)
    };

    void reset() { *this = Journal(); }

    // A catch came aboard on `day`, whether it stays in the hold or goes back for want of room.
    Landing land(const CatchRecord& catchRecord, int day);
    // One record sold at the hall for `cents`; an unknown kind changes nothing.
    void sold(const CatchRecord& catchRecord, int cents);
    // The whole sale's takings.
    void earned(int cents);
    // The player is out at sea on `day`; true when that day is a new one for the count.
    bool atSea(int day);

    const JournalEntry& entry(int kind) const;
    int speciesFound() const;
    int landedCount() const;
    int64_t landedGrams() const { return mLandedGrams; }
    double landedKg() const { return static_cast<double>(mLandedGrams) / 1000.0; }
    int64_t earnedCents() const { return mEarnedCents; }
    int daysAtSea() const { return mDaysAtSea; }
    int lastDayAtSea() const { return mLastDayAtSea; }

    // For the save file: false, and nothing changed, when the values are out of range.
    bool restoreEntry(int kind, const JournalEntry& entry);
    bool restoreTotals(int64_t landedGrams, int64_t earnedCents, int daysAtSea, int lastDayAtSea);

    bool operator==(const Journal&) const = default;

  private:
    std::array<JournalEntry, JOURNAL_KINDS> mEntries{};
    int64_t mLandedGrams = 0;
    int64_t mEarnedCents = 0;
    int mDaysAtSea = 0;
    int mLastDayAtSea = 0;
};

// When a species feeds most, from its activity by daylight and in the dark.
enum class FeedingTime { DAY, NIGHT, DAY_AND_NIGHT };
FeedingTime SpeciesFeedingTime(int species);
