// What the journal's panel says, in both languages, and where its parts go on the screen.
#include "JournalText.hpp"

#include <gtest/gtest.h>

namespace {

// Two cod are landed, first on day 5 and then on day 3, and the second fish is sold for 2000
// cents. One octopus is landed on day 7. Totals: 3 fish, 5.26 + 2.0 + 1.5 = 8.76 kg and 2000 cents
// earned.
Journal SomeJournal() {
    Journal j;
    j.land({SPECIES_COD, 84.0f, 5.26f}, 5);
    j.land({SPECIES_COD, 60.0f, 2.0f}, 3);
    j.sold({SPECIES_COD, 60.0f, 2.0f}, 2000);
    j.land({CATCH_OCTOPUS, 40.0f, 1.5f}, 7);
    j.earned(2000);
    j.atSea(3);
    return j;
}

TEST(JournalText, CaughtAndUnknownEntriesInBothLanguages) {
    const Journal j = SomeJournal();
    using Lines = std::array<std::string, JournalText::LINES_PER_ENTRY>;
    // Each record keeps the day of the fish that set it, so longest (84 cm) and heaviest (5.26,
    // shown as 5.3 kg) both say day 5. "First caught" is day 5 too, the day of the first land
    // call, although the later call was for day 3.
    EXPECT_EQ(JournalText::EntryLines(j, SPECIES_COD, LANG_EN),
              (Lines{"Cod  ·  2 landed", "Longest 84 cm, day 5  ·  heaviest 5.3 kg, day 5",
                     "Best price 20.00 €  ·  first caught on day 5"}));
    EXPECT_EQ(JournalText::EntryLines(j, SPECIES_COD, LANG_DE),
              (Lines{"Kabeljau  ·  2 gefangen", "Längster 84 cm, Tag 5  ·  schwerster 5.3 kg, Tag 5",
                     "Bester Preis 20.00 €  ·  erster Fang am Tag 5"}));
    // A kind that was landed but never sold shows "Not sold yet" in place of the best price.
    EXPECT_EQ(JournalText::EntryLines(j, CATCH_OCTOPUS, LANG_EN)[2],
              "Not sold yet  ·  first caught on day 7");
    // A kind never landed shows "?" as its name, its hint as the second line and a single space as
    // the third.
    EXPECT_EQ(JournalText::EntryLines(j, SPECIES_TOOTHFISH, LANG_EN),
              (Lines{"?", "Southern Ocean  ·  50–100 m, near the bottom  ·  feeds at night", " "}));
    EXPECT_EQ(JournalText::EntryLines(j, SPECIES_HERRING, LANG_DE)[1],
              "Heimatküste  ·  4–22 m  ·  frisst tagsüber");
    EXPECT_EQ(JournalText::Hint(SPECIES_ROCKCOD, LANG_EN),
              "Southern Ocean  ·  5–100 m, near the bottom  ·  feeds day and night");
    EXPECT_EQ(JournalText::Hint(CATCH_CRAB, LANG_DE),
              "Beide Welten  ·  läuft über den Grund  ·  nur im Schleppnetz");

    // Cod and octopus make 2 kinds found; 12 is the number of kinds in KIND_ORDER, as the group
    // sizes 7 + 3 + 2 show.
    EXPECT_EQ(JournalText::FoundLine(j, LANG_EN), "Species found: 2 / 12");
    EXPECT_EQ(JournalText::FoundLine(Journal(), LANG_DE), "Arten gefunden: 0 / 12");
    // The single atSea call shows as 1 day at sea, and the 8.76 kg rounds to 8.8.
    EXPECT_EQ(JournalText::TotalsLine(j, LANG_EN),
              "Landed: 3  ·  8.8 kg  ·  earned at the fish hall: 20.00 €  ·  days at sea: 1");
    EXPECT_EQ(JournalText::TotalsLine(j, LANG_DE),
              "Gefangen: 3  ·  8.8 kg  ·  in der Fischhalle verdient: 20.00 €  ·  Tage auf See: 1");
}

TEST(JournalText, GroupsFollowTheWorlds) {
    std::array<int, JournalText::GROUP_COUNT> sizes{};
    // Counts how many kinds fall in each group. Group 1 holds the icefish, and group 2 holds the
    // crab, whose hint reads "both worlds".
    for (int kind : JournalText::KIND_ORDER) {
        ++sizes[static_cast<size_t>(JournalText::GroupOf(kind))];
    }
    EXPECT_EQ(sizes, (std::array<int, 3>{7, 3, 2}));
    EXPECT_EQ(JournalText::GroupOf(SPECIES_ICEFISH), 1);
    EXPECT_EQ(JournalText::GroupOf(CATCH_CRAB), 2);
}

TEST(JournalText, EverythingFitsInsideThePanelAndTheMessageBelowIt) {
    // Three screen sizes, a wider and a taller one among them, must all keep the panel on screen.
    for (const SDL_Point screen : {SDL_Point{1280, 720}, SDL_Point{1440, 720}, SDL_Point{1280, 900}}) {
        const JournalText::Layout l = JournalText::LayoutFor(screen.x, screen.y);
        const SDL_FRect p = l.mPanel;
        SCOPED_TRACE(screen.x);
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.x + p.w, static_cast<float>(screen.x));
        EXPECT_GE(p.y, 0.0f);
        // Message and the journal's line under it, 18-point text, below the panel and on the screen.
        EXPECT_GE(static_cast<float>(l.mMessageY), p.y + p.h);
        // Two text lines below the message, 26 and 24 px, must still end on the screen.
        EXPECT_LE(l.mMessageY + 26 + 24, screen.y);
        std::vector<SDL_Rect> boxes;
        for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
            const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
            // Thumbnail and about 440 px of text to the right of it.
            const SDL_Rect box{at.x, at.y, JournalText::TEXT_INSET + 440, JournalText::ENTRY_H};
            EXPECT_GE(static_cast<float>(box.x), p.x) << kind;
            EXPECT_LE(static_cast<float>(box.x + box.w), p.x + p.w) << kind;
            EXPECT_GT(static_cast<float>(box.y), l.mRuleY) << kind;
            EXPECT_LE(static_cast<float>(box.y + box.h), static_cast<float>(l.mFooter.y)) << kind;
            // No two entry boxes may overlap.
            for (const SDL_Rect& other : boxes) {
                EXPECT_FALSE(SDL_HasIntersection(&box, &other)) << kind;
            }
            boxes.push_back(box);
        }
    }
}

} // namespace
