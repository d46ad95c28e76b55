/*
 * Turns the fish journal into save-file lines and reads those lines back. WriteJournal appends one
 * comma-separated line per kind that has been found, then a totals line. ReadJournalLine is given
 * one key and value at a time by the save parser, and it says whether the key is one of the
 * journal's. Numbers are formatted with to_chars, so no locale can change the decimal point. A
 * value that does not parse drops only its own line.
 */
#include "SaveJournal.hpp"

#include "TextScan.hpp"

#include <charconv>

namespace SaveGame {

namespace {

// 24 bytes hold the longest long long (a sign and 19 digits), so to_chars cannot run out of room
// and its result is not checked.
void AppendInt(std::string& out, long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// Fixed notation with the given number of decimals, for example 12.25 with 1 gives "12.2" or
// "12.3" by to_chars rounding. Only a value too long for 64 characters fails, and then a plain 0
// is written instead.
void AppendFixed(std::string& out, double v, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        out.push_back('0');
    } else {
        out.append(buf, r.ptr);
    }
}

// The && chain stops at the first field or comma that does not read. On false, e may be partly
// filled, so the caller must not use it.
bool ReadEntry(std::string_view value, int& kind, JournalEntry& e) {
    TextScan s(value);
    return s.readInt(kind) && s.literal(',') && s.readInt(e.mCount) && s.literal(',') &&
           s.readFloat(e.mLongestCm) && s.literal(',') && s.readInt(e.mLongestDay) && s.literal(',') &&
           s.readFloat(e.mHeaviestKg) && s.literal(',') && s.readInt(e.mHeaviestDay) && s.literal(',') &&
           s.readInt(e.mBestPriceCents) && s.literal(',') && s.readInt(e.mFirstDay);
}

} // namespace

void WriteJournal(std::string& out, const Journal& journal) {
    if (journal == Journal()) {
        return; // nothing to keep: the file stays as a build without a journal writes it
    }
    // Kinds are written in index order, and only those whose found() is true get a line.
    for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
        const JournalEntry& e = journal.entry(kind);
        if (!e.found()) {
            continue;
        }
        out += "journal=";
        AppendInt(out, kind);
        out.push_back(',');
        AppendInt(out, e.mCount);
        out.push_back(',');
        AppendFixed(out, e.mLongestCm, 1);
        out.push_back(',');
        AppendInt(out, e.mLongestDay);
        out.push_back(',');
        AppendFixed(out, e.mHeaviestKg, 3);
        out.push_back(',');
        AppendInt(out, e.mHeaviestDay);
        out.push_back(',');
        AppendInt(out, e.mBestPriceCents);
        out.push_back(',');
        AppendInt(out, e.mFirstDay);
        out.push_back('\n');
    }
    // Any non-default journal writes the totals line, even one where no kind is found.
    out += "journal_totals=";
    AppendInt(out, journal.landedGrams());
    out.push_back(',');
    AppendInt(out, journal.earnedCents());
    out.push_back(',');
    AppendInt(out, journal.daysAtSea());
    out.push_back(',');
    AppendInt(out, journal.lastDayAtSea());
    out.push_back('\n');
}

// A journal key returns true even when its value is dropped. Every other key returns false and
// changes nothing.
bool ReadJournalLine(std::string_view key, std::string_view value, Journal& journal) {
    if (key == "journal") {
        int kind = -1;
        JournalEntry e;
        if (ReadEntry(value, kind, e)) {
            journal.restoreEntry(kind, e); // a later line for the same kind replaces an earlier one
        }
        return true;
    }
    if (key == "journal_totals") {
        TextScan s(value);
        int grams = 0;
        int earned = 0;
        int days = 0;
        int last = 0;
        // All four totals must read before any is restored, so a partial line leaves the journal's
        // totals as they were.
        if (s.readInt(grams) && s.literal(',') && s.readInt(earned) && s.literal(',') && s.readInt(days) &&
            s.literal(',') && s.readInt(last)) {
            journal.restoreTotals(grams, earned, days, last);
        }
        return true;
    }
    return false;
}

} // namespace SaveGame
