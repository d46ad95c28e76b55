// The fish journal's lines in the save file. Builds that know no journal skip them, so a newer file
// read by an older game loses only the journal; a line out of range is dropped alone.
#pragma once

#include "Journal.hpp"

#include <string>
#include <string_view>

namespace SaveGame {

// "journal=kind,count,longest cm,its day,heaviest kg,its day,best price cents,first day" per kind
// found, then "journal_totals=grams landed,cents earned,days at sea,last day at sea"; nothing at all
// for an empty journal.
void WriteJournal(std::string& out, const Journal& journal);
// True when the key is one of the journal's (whether or not its value could be used).
bool ReadJournalLine(std::string_view key, std::string_view value, Journal& journal);

} // namespace SaveGame
