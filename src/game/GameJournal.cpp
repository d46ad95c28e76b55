// The journal from the game's side: what comes aboard is entered with the day, and a first catch
// or a record gets its own line and sound.
#include "Game.hpp"

#include "Lang.hpp"
#include "Log.hpp"

#include <array>
#include <cstdio>

void Game::landInJournal(const std::vector<CatchRecord>& landed, Events& events) {
    std::array<Journal::Landing, JOURNAL_KINDS> news{};
    news.fill(Journal::Landing::KNOWN);
    for (const CatchRecord& record : landed) {
        const Journal::Landing landing = mJournal.land(record, mTime.day());
        if (landing == Journal::Landing::IGNORED) {
            continue;
        }
        // The first of a kind stays the news even when a longer one follows in the same haul.
        Journal::Landing& kindNews = news[static_cast<size_t>(record.mSpecies)];
        if (landing == Journal::Landing::FIRST ||
            (landing == Journal::Landing::RECORD && kindNews != Journal::Landing::FIRST)) {
            kindNews = landing;
        }
    }
    std::string note;
    for (int kind = 0; kind < JOURNAL_KINDS; ++kind) {
        const Journal::Landing landing = news[static_cast<size_t>(kind)];
        char part[160];
        if (landing == Journal::Landing::FIRST) {
            std::snprintf(part, sizeof part, Tr("New species: %s!", "Neue Art: %s!"), SpeciesName(kind));
            LOG_INFO("journal: new species %d", kind);
        } else if (landing == Journal::Landing::RECORD) {
            const float cm = mJournal.entry(kind).mLongestCm;
            std::snprintf(part, sizeof part, Tr("New record: %s, %.0f cm!", "Neuer Rekord: %s, %.0f cm!"),
                          SpeciesName(kind), static_cast<double>(cm));
            LOG_INFO("journal: record %d, %.1f cm", kind, static_cast<double>(cm));
        } else {
            continue;
        }
        if (!note.empty()) {
            note += "  ·  ";
        }
        note += part;
    }
    if (!note.empty()) {
        events.note(std::move(note));
        events.sound(SoundCue::RECORD);
    }
}
