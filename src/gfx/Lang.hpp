// The user-interface language and the English/German text selector.
#pragma once

enum Language { LANG_EN = 0, LANG_DE = 1, LANG_COUNT = 2 };

// 1 selects German; any other value English.
void SetLanguage(int lang);
Language CurrentLanguage();

// Returns one of its two (static) arguments, never a copy.
const char* Tr(const char* en, const char* de);
// The same for a given language, for rules that must not depend on the current one.
const char* Tr(Language lang, const char* en, const char* de);
