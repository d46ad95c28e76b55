/*
 * Holds the interface language in one file-level variable, English by default, and picks one of
 * two strings by it.
 */
#include "Lang.hpp"

namespace {
Language sLanguage = LANG_EN;
}

void SetLanguage(int lang) {
    sLanguage = lang == LANG_DE ? LANG_DE : LANG_EN;
}
Language CurrentLanguage() {
    return sLanguage;
}
const char* Tr(const char* en, const char* de) {
    return Tr(sLanguage, en, de);
}
const char* Tr(Language lang, const char* en, const char* de) {
    return lang == LANG_DE ? de : en;
}
