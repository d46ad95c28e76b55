// What the fish journal's panel says and where its parts go, kept free of the renderer so that the
// wording and the layout can be checked alone.
#pragma once

#include "Journal.hpp"
#include "Lang.hpp"

#include <SDL.h>
#include <array>
#include <string>

namespace JournalText {

constexpr int GROUP_COUNT = 3; // home coast, Southern Ocean, the trawl net
constexpr int LINES_PER_ENTRY = 3;

// The kinds in the order the panel shows them, and the group each belongs to.
constexpr std::array<int, JOURNAL_KINDS> KIND_ORDER = {0, 1, 2, 3, 4,          5,
                                                       6, 7, 8, 9, CATCH_CRAB, CATCH_OCTOPUS};
int GroupOf(int kind);

const char* Title(Language lang);
const char* GroupTitle(int group, Language lang);
// "Species found: 7 / 12".
std::string FoundLine(const Journal& journal, Language lang);
// Fish landed, kilograms landed, money earned at the hall, days at sea.
std::string TotalsLine(const Journal& journal, Language lang);
// Name, count; longest and heaviest with their days; best price and the first day. A kind never
// landed reads "?", a hint of where and when to look, and a blank.
std::array<std::string, LINES_PER_ENTRY> EntryLines(const Journal& journal, int kind, Language lang);
// Where and when the kind is found: its world, depth band and feeding time.
std::string Hint(int kind, Language lang);
std::string Footer(bool touchLayout, Language lang);

// The panel in screen pixels; everything below is placed from it.
struct Layout {
    SDL_FRect mPanel{};
    std::array<SDL_Point, GROUP_COUNT> mGroupTitles{};
    std::array<SDL_Point, JOURNAL_KINDS> mEntries{}; // top-left of each entry, by kind
    SDL_Point mTitle{};
    SDL_Point mFoundRight{}; // right end of the found line
    SDL_Point mTotals{};
    float mRuleY = 0.0f;
    SDL_Point mFooter{}; // x: centre
    int mMessageY = 0;   // the message line goes below the panel
};
constexpr float PANEL_W = 1240.0f;
constexpr float PANEL_H = 600.0f;
constexpr int ENTRY_H = 64;
constexpr int THUMB_W = 88;
constexpr int THUMB_H = 50;
constexpr int TEXT_INSET = 98; // from the entry's left edge to its texts
Layout LayoutFor(int screenW, int screenH);

} // namespace JournalText
