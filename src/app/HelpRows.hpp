// The key table of the help panel (F1). A row without texts is a heading; the key column names
// actions ("{up}") and shows their bound keys.
#pragma once

constexpr int HELP_ROW_COUNT = 34;

struct HelpRow {
    int mColumn;
    const char* mKeyEn;
    const char* mKeyDe;
    const char* mTextEn;
    const char* mTextDe;
    bool isHeading() const { return mTextEn == nullptr; }
};

extern const HelpRow sHelpRows[HELP_ROW_COUNT];
