/*
 * Checks and rounds each catch, then folds it into its kind's entry, which records the count, the
 * heaviest and longest fish with their days, the first day and the best sale price. The journal
 * also keeps career totals of grams landed, cents earned and distinct days at sea. Every stored
 * value is clamped below its JOURNAL_MAX ceiling, so the restore checks accept anything the
 * journal itself produced. The restore methods reject a whole entry or a whole set of totals and
 * leave the state unchanged. SpeciesFeedingTime compares a species' activity at the two ends of
 * the daylight argument.
 */
#include "Journal.hpp"

#include <algorithm>
#include <cmath>

namespace {

bool KnownKind(int kind) {
    return kind >= 0 && kind < JOURNAL_KINDS;
}

// Lengths are kept to the millimetre and weights to the gram, as the save file writes them.
float Tenth(float v) {
    // For example, 23.46 cm becomes 234.6, rounds to 235 and returns 23.5.
    return std::round(v * 10.0f) / 10.0f;
}
float Thousandth(float v) {
    // For example, 0.8126 kg becomes 812.6, rounds to 813 and returns 0.813.
    return std::round(v * 1000.0f) / 1000.0f;
}

bool InDays(int day) {
    return day >= 1 && day <= JOURNAL_MAX_DAY;
}

} // namespace

// An unfound entry must equal the default exactly, so a stray day or price with a zero count is
// rejected.
bool JournalEntry::valid() const {
    if (!found()) {
        return *this == JournalEntry{};
    }
    return mCount <= JOURNAL_MAX_COUNT && mLongestCm > 0.0f && mLongestCm < JOURNAL_MAX_CM &&
           mHeaviestKg > 0.0f && mHeaviestKg < JOURNAL_MAX_KG && InDays(mLongestDay) &&
           InDays(mHeaviestDay) && InDays(mFirstDay) && mBestPriceCents >= 0 &&
           mBestPriceCents <= JOURNAL_MAX_PRICE_CENTS;
}

Journal::Landing Journal::land(const CatchRecord& catchRecord, int day) {
    const float cm = catchRecord.mLengthCm;
    const float kg = catchRecord.mWeightKg;
    if (!KnownKind(catchRecord.mSpecies) || !std::isfinite(cm) || !std::isfinite(kg) || cm <= 0.0f ||
        kg <= 0.0f) {
        return Landing::IGNORED;
    }
    // The clamps keep the values strictly inside the open ranges that valid() demands, so a landed
    // entry always passes a later restore.
    const float lengthCm = std::clamp(Tenth(cm), 0.1f, JOURNAL_MAX_CM - 0.1f);
    const float weightKg = std::clamp(Thousandth(kg), 0.001f, JOURNAL_MAX_KG - 0.001f);
    day = std::clamp(day, 1, JOURNAL_MAX_DAY);

    JournalEntry& e = mEntries[static_cast<size_t>(catchRecord.mSpecies)];
    // Weight is added before the first-of-kind branch, so every accepted catch counts toward the
    // total, up to the ceiling.
    mLandedGrams = std::min<int64_t>(JOURNAL_MAX_LANDED_GRAMS, mLandedGrams + std::llround(weightKg * 1000.0f));
    if (!e.found()) {
        // The first fish is both the longest and the heaviest so far, with no sale yet, and all
        // three days are set to this day.
        e = JournalEntry{1, lengthCm, day, weightKg, day, 0, day};
        return Landing::FIRST;
    }
    e.mCount = std::min(JOURNAL_MAX_COUNT, e.mCount + 1);
    // Only a strictly heavier fish replaces the old one, so an equal weight keeps the earlier day.
    if (weightKg > e.mHeaviestKg) {
        e.mHeaviestKg = weightKg;
        e.mHeaviestDay = day;
    }
    // A record is a longer fish at the whole centimetre the player is shown; the same shown length
    // is a tie and keeps the old fish.
    if (std::lround(lengthCm) > std::lround(e.mLongestCm)) {
        // The heaviest fish is already updated above, so returning RECORD here loses no weight
        // record.
        e.mLongestCm = lengthCm;
        e.mLongestDay = day;
        return Landing::RECORD;
    }
    return Landing::KNOWN;
}

void Journal::sold(const CatchRecord& catchRecord, int cents) {
    if (!KnownKind(catchRecord.mSpecies) || cents <= 0) {
        return;
    }
    JournalEntry& e = mEntries[static_cast<size_t>(catchRecord.mSpecies)];
    // A price is only kept for a kind that has been landed, so a sale cannot make an unfound entry
    // fail valid().
    if (e.found()) {
        e.mBestPriceCents = std::max(e.mBestPriceCents, std::min(cents, JOURNAL_MAX_PRICE_CENTS));
    }
}

void Journal::earned(int cents) {
    if (cents > 0) {
        mEarnedCents = std::min(JOURNAL_MAX_EARNED_CENTS, mEarnedCents + cents);
    }
}

bool Journal::atSea(int day) {
    day = std::clamp(day, 1, JOURNAL_MAX_DAY);
    // A repeated day, or an earlier one, is not counted again, which keeps mDaysAtSea no greater
    // than mLastDayAtSea.
    if (day <= mLastDayAtSea) {
        return false;
    }
    mLastDayAtSea = day;
    ++mDaysAtSea;
    return true;
}

const JournalEntry& Journal::entry(int kind) const {
    // Unknown kinds get this empty entry, so callers always receive a valid reference.
    static const JournalEntry sNone{}; // a constant
    return KnownKind(kind) ? mEntries[static_cast<size_t>(kind)] : sNone;
}

int Journal::speciesFound() const {
    return static_cast<int>(
        std::count_if(mEntries.begin(), mEntries.end(), [](const JournalEntry& e) { return e.found(); }));
}

int Journal::landedCount() const {
    // Summing in long long keeps the total itself from overflowing before the cap is applied.
    long long sum = 0;
    for (const JournalEntry& e : mEntries) {
        sum += e.mCount;
    }
    return static_cast<int>(
        std::min<long long>(sum, JOURNAL_MAX_COUNT * static_cast<long long>(JOURNAL_KINDS)));
}

bool Journal::restoreEntry(int kind, const JournalEntry& entry) {
    if (!KnownKind(kind) || !entry.valid()) {
        return false;
    }
    mEntries[static_cast<size_t>(kind)] = entry;
    return true;
}

bool Journal::restoreTotals(int64_t landedGrams, int64_t earnedCents, int daysAtSea, int lastDayAtSea) {
    if (landedGrams < 0 || landedGrams > JOURNAL_MAX_LANDED_GRAMS || earnedCents < 0 ||
        earnedCents > JOURNAL_MAX_EARNED_CENTS || daysAtSea < 0 || lastDayAtSea < 0 ||
        lastDayAtSea > JOURNAL_MAX_DAY || daysAtSea > lastDayAtSea) {
        return false;
    }
    mLandedGrams = landedGrams;
    mEarnedCents = earnedCents;
    mDaysAtSea = daysAtSea;
    mLastDayAtSea = lastDayAtSea;
    return true;
}

FeedingTime SpeciesFeedingTime(int species) {
    if (species < 0 || species >= SPECIES_COUNT) {
        return FeedingTime::DAY_AND_NIGHT;
    }
    // The second argument is 1 for daylight and 0 for the dark, as the header describes; the third
    // is held at 0 for both.
    const float day = SpeciesActivity(species, 1.0f, 0.0f);
    const float night = SpeciesActivity(species, 0.0f, 0.0f);
    // Within a tenth of each other it makes no difference to the angler.
    if (std::fabs(day - night) <= 0.1f * std::max(day, night)) {
        // For example, day 1.0 and night 0.92 differ by 0.08, within 0.1 of 1.0, so the result is
        // DAY_AND_NIGHT; with night at 0.8 the gap is 0.2, so the result is DAY.
        return FeedingTime::DAY_AND_NIGHT;
    }
    return day > night ? FeedingTime::DAY : FeedingTime::NIGHT;
}
