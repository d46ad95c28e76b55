/*
 * Builds the fish journal panel's wording in both languages and its pixel layout, without touching
 * the renderer. Each text function takes a Language and composes its line through Tr and Format.
 * LayoutFor derives every position from the screen size. GroupOf links wording and layout: it
 * picks an entry's column and slot, and the world named in a fish's hint.
 */
#include "JournalText.hpp"
#include "HudText.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

using HudText::Format;

namespace JournalText {

int GroupOf(int kind) {
    // Any kind numbered CATCH_CRAB or above counts as a net catch. Among fish, only SpeciesWorld 1
    // means the Southern Ocean; every other world is grouped with the home coast.
    if (kind >= CATCH_CRAB) {
        return 2;
    }
    return SpeciesWorld(kind) == 1 ? 1 : 0;
}

const char* Title(Language lang) {
    return Tr(lang, "Fish journal", "Fangbuch");
}

const char* GroupTitle(int group, Language lang) {
    switch (group) {
    case 0:
        return Tr(lang, "Home coast", "Heimatküste");
    case 1:
        return Tr(lang, "Southern Ocean", "Südmeer");
    // Any group other than 0 and 1 gets the net title.
    default:
        return Tr(lang, "From the trawl net, both worlds", "Aus dem Schleppnetz, beide Welten");
    }
}

std::string FoundLine(const Journal& journal, Language lang) {
    // Counted against JOURNAL_KINDS, so the crab and octopus count toward the total.
    return Format(Tr(lang, "Species found: %d / %d", "Arten gefunden: %d / %d"), journal.speciesFound(),
                  JOURNAL_KINDS);
}

std::string TotalsLine(const Journal& journal, Language lang) {
    return Format(Tr(lang, "Landed: %d  ·  %.1f kg  ·  earned at the fish hall: %.2f €  ·  days at sea: %d",
                     "Gefangen: %d  ·  %.1f kg  ·  in der Fischhalle verdient: %.2f €  ·  Tage auf See: %d"),
                  journal.landedCount(), journal.landedKg(),
                  static_cast<double>(journal.earnedCents()) / 100.0, journal.daysAtSea());
}

// The two net catches have fixed hints. A kind outside the fish range gets a single blank. A fish
// reads its world, its depth band rounded to whole metres, an optional near-bottom note and its
// feeding time, for example "Home coast · 5–30 m, near the bottom · feeds by day".
std::string Hint(int kind, Language lang) {
    if (kind == CATCH_CRAB) {
        return Tr(lang, "Both worlds  ·  walks the seabed  ·  only in the trawl net",
                  "Beide Welten  ·  läuft über den Grund  ·  nur im Schleppnetz");
    }
    if (kind == CATCH_OCTOPUS) {
        return Tr(lang, "Both worlds  ·  hides among rocks  ·  only in the trawl net",
                  "Beide Welten  ·  versteckt sich im Fels  ·  nur im Schleppnetz");
    }
    if (kind < 0 || kind >= SPECIES_COUNT) {
        return " ";
    }
    const FishSpecies& sp = GetFishSpecies(kind);
    // Stays empty if the feeding time matches no case.
    const char* feeds = "";
    switch (SpeciesFeedingTime(kind)) {
    case FeedingTime::DAY:
        feeds = Tr(lang, "feeds by day", "frisst tagsüber");
        break;
    case FeedingTime::NIGHT:
        feeds = Tr(lang, "feeds at night", "frisst nachts");
        break;
    case FeedingTime::DAY_AND_NIGHT:
        feeds = Tr(lang, "feeds day and night", "frisst Tag und Nacht");
        break;
    }
    return Format("%s  ·  %.0f–%.0f m%s  ·  %s", GroupTitle(GroupOf(kind), lang),
                  static_cast<double>(sp.mDepthMinM), static_cast<double>(sp.mDepthMaxM),
                  sp.mNearBottom ? Tr(lang, ", near the bottom", ", am Grund") : "", feeds);
}

std::array<std::string, LINES_PER_ENTRY> EntryLines(const Journal& journal, int kind, Language lang) {
    const JournalEntry& e = journal.entry(kind);
    if (!e.found()) {
        // An unfound kind shows "?", its hint and a blank third line.
        return {"?", Hint(kind, lang), " "};
    }
    std::array<std::string, LINES_PER_ENTRY> lines;
    lines[0] = Format(Tr(lang, "%s  ·  %d landed", "%s  ·  %d gefangen"), SpeciesName(kind, lang), e.mCount);
    lines[1] = Format(Tr(lang, "Longest %.0f cm, day %d  ·  heaviest %.1f kg, day %d",
                         "Längster %.0f cm, Tag %d  ·  schwerster %.1f kg, Tag %d"),
                      static_cast<double>(e.mLongestCm), e.mLongestDay, static_cast<double>(e.mHeaviestKg),
                      e.mHeaviestDay);
    // Zero cents means never sold, and selects the "not sold yet" wording.
    if (e.mBestPriceCents > 0) {
        lines[2] = Format(Tr(lang, "Best price %.2f €  ·  first caught on day %d",
                             "Bester Preis %.2f €  ·  erster Fang am Tag %d"),
                          static_cast<double>(e.mBestPriceCents) / 100.0, e.mFirstDay);
    } else {
        lines[2] = Format(Tr(lang, "Not sold yet  ·  first caught on day %d",
                             "Noch nicht verkauft  ·  erster Fang am Tag %d"),
                          e.mFirstDay);
    }
    return lines;
}

std::string Footer(bool touchLayout, Language lang) {
    if (touchLayout) {
        return Tr(lang, "The game goes on", "Das Spiel läuft weiter");
    }
    return Tr(lang, "J, Esc or a click outside: close  ·  the game goes on",
              "J, Esc oder ein Klick daneben: schließen  ·  das Spiel läuft weiter");
}

Layout LayoutFor(int screenW, int screenH) {
    Layout l;
    // Width is capped at the screen less 20 px, and x is rounded so the panel sits centred on
    // whole pixels.
    const float w = std::min(PANEL_W, static_cast<float>(screenW) - 20.0f);
    const float x = std::round((static_cast<float>(screenW) - w) / 2.0f);
    // High enough for the message line below it, on any screen the game draws.
    const float y = std::max(0.0f, std::min(36.0f, static_cast<float>(screenH) - PANEL_H - 84.0f));
    l.mPanel = {x, y, w, PANEL_H};
    const int px = static_cast<int>(x);
    const int py = static_cast<int>(y);
    const int colW = static_cast<int>(w / 2.0f);
    l.mTitle = {px + 24, py + 12};
    l.mFoundRight = {px + static_cast<int>(w) - 24, py + 16};
    l.mTotals = {px + 24, py + 46};
    l.mRuleY = y + 74.0f;
    const int col0 = px + 24;
    const int col1 = px + colW + 10;
    const int top = py + 84;
    l.mGroupTitles[0] = {col0, top};
    l.mGroupTitles[1] = {col1, top};
    // Space is kept for three Southern Ocean entries: the net group's title sits 8 px below, and
    // its entries start 34 px below.
    const int southEnd = top + 26 + 3 * ENTRY_H;
    l.mGroupTitles[2] = {col1, southEnd + 8};
    int home = 0;
    int south = 0;
    int net = 0;
    // One counter per group stacks that group's entries ENTRY_H apart, in KIND_ORDER order.
    for (int kind : KIND_ORDER) {
        switch (GroupOf(kind)) {
        case 0:
            l.mEntries[static_cast<size_t>(kind)] = {col0, top + 26 + ENTRY_H * home++};
            break;
        case 1:
            l.mEntries[static_cast<size_t>(kind)] = {col1, top + 26 + ENTRY_H * south++};
            break;
        default:
            l.mEntries[static_cast<size_t>(kind)] = {col1, southEnd + 34 + ENTRY_H * net++};
            break;
        }
    }
    l.mFooter = {px + static_cast<int>(w / 2.0f), py + static_cast<int>(PANEL_H) - 30}; // centre x
    // 10 px below the panel's bottom edge.
    l.mMessageY = py + static_cast<int>(PANEL_H) + 10;
    return l;
}

} // namespace JournalText
