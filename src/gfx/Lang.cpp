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
    return sLanguage == LANG_DE ? de : en;
}
