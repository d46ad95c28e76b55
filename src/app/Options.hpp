// The options the game takes, in one table: the --help text and the manual page are both made
// from it, so neither can list an option the other lacks.
#pragma once

#include <string>
#include <vector>

struct OptionRow {
    const char* mName;  // without the dashes; null for a note that belongs to no option
    const char* mValue; // what the option takes ("meter"); null for a switch
    int mSynopsisRank;  // place in the usage line, 1 first; 0 for a note
    const char* mHelp;  // the --help lines of this row, as printed, separated by '\n'
    const char* mEn;    // the manual's text
    const char* mDe;
};

const std::vector<OptionRow>& OptionRows();

// The --help text, one entry per printed line.
std::vector<std::string> UsageLines();

// The manual page (roff, section 6) in English (LANG_EN) or German (LANG_DE). `version` is the
// game's version, `date` the page's date as YYYY-MM-DD.
std::string ManPage(int lang, const std::string& version, const std::string& date);
