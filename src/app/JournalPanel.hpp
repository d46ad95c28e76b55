// The fish journal's panel (J): every kind the player can land, grouped by world, the caught ones
// with their sprite and records, the others as a dark silhouette with a hint. It pauses nothing; the
// HUD brings its texts up to date after a step, and drawing only reads.
#pragma once

#include "JournalText.hpp"
#include "Text.hpp"

#include <array>

class Game;

class JournalPanel {
  public:
    void createTexts();
    void destroyTexts();
    bool open() const { return mOpen; }
    void setOpen(bool open) { mOpen = open; }
    // The texts again when the journal, the language or the layout changed (or always with `force`).
    void update(const Game& game, bool touchLayout, bool force);
    void draw(const Game& game) const;
    // Whether a screen point lies on the panel (a click elsewhere closes it).
    static bool Contains(int x, int y);

  private:
    Text* mTitle = nullptr;
    Text* mFound = nullptr;
    Text* mTotals = nullptr;
    Text* mFooter = nullptr;
    std::array<Text*, JournalText::GROUP_COUNT> mGroups{};
    std::array<std::array<Text*, JournalText::LINES_PER_ENTRY>, JOURNAL_KINDS> mLines{};
    bool mOpen = false;
    Journal mShown;     // what the texts show
    int mShownKey = -1; // language and layout they were written in
};
