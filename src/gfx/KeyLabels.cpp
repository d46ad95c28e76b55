/*
 * Keeps a fixed table of action names with their English and German key labels and puts those
 * labels into texts. Every lookup goes through Find, which calls Reset on first use so the current
 * labels are filled from the first ones before anything reads them. Set overwrites both languages
 * of one action, and Reset restores all of them. KeyText walks the text from brace pair to brace
 * pair, replacing the names it knows and copying everything else unchanged.
 */
#include "KeyLabels.hpp"

namespace {

// mFirstEn and mFirstDe are the labels Reset restores; mEn and mDe are the current ones and stay
// empty until the first Reset.
struct Label {
    const char* mAction;
    const char* mFirstEn;
    const char* mFirstDe;
    std::string mEn;
    std::string mDe;
};

// The labels of the first keys, so texts read right before the shell has set any.
Label sLabels[] = {
    {"left", "A", "A", {}, {}},
    {"right", "D", "D", {}, {}},
    {"up", "W", "W", {}, {}},
    {"down", "S", "S", {}, {}},
    {"left_alt", "←", "←", {}, {}},
    {"right_alt", "→", "→", {}, {}},
    {"up_alt", "↑", "↑", {}, {}},
    {"down_alt", "↓", "↓", {}, {}},
    {"drag_looser", "Q", "Q", {}, {}},
    {"drag_tighter", "E", "E", {}, {}},
    {"time_lapse", "T", "T", {}, {}},
    {"run", "Shift", "Umschalt", {}, {}},
    {"action", "Space", "Leertaste", {}, {}},
    {"hall", "H", "H", {}, {}},
    {"ashore", "F", "F", {}, {}},
    {"catch_list", "I", "I", {}, {}},
    {"sell", "Enter", "Enter", {}, {}},
    {"buy", "1–5", "1–5", {}, {}},
    {"buy_row", "1-5", "1-5", {}, {}},
    {"escape", "Esc", "Esc", {}, {}},
    {"new_game", "R", "R", {}, {}},
    {"camera", "C", "C", {}, {}},
    {"help", "F1", "F1", {}, {}},
    {"fullscreen", "F11", "F11", {}, {}},
    {"chart", "M", "M", {}, {}},
    {"journal", "J", "J", {}, {}},
    {"light", "L", "L", {}, {}},
    {"zoom", "Z", "Z", {}, {}},
    {"language", "F2", "F2", {}, {}},
};

// Stays false until the first Reset, so the current labels are filled on demand rather than by a
// static initialiser.
bool sReady = false;

void EnsureReady() {
    if (!sReady) {
        KeyLabels::Reset();
    }
}

// Exact comparison, so "left" never matches "left_alt"; an action not in the table gives nullptr.
Label* Find(std::string_view action) {
    EnsureReady();
    for (Label& label : sLabels) {
        if (action == label.mAction) {
            return &label;
        }
    }
    return nullptr;
}

} // namespace

namespace KeyLabels {

void Set(std::string_view action, std::string_view en, std::string_view de) {
    if (Label* label = Find(action)) {
        label->mEn = en;
        label->mDe = de;
    }
}

const std::string& Get(std::string_view action, Language lang) {
    // Static so the returned reference stays valid after the call.
    static const std::string sNone; // a constant
    const Label* label = Find(action);
    if (!label) {
        return sNone;
    }
    return lang == LANG_DE ? label->mDe : label->mEn;
}

void Reset() {
    sReady = true;
    for (Label& label : sLabels) {
        label.mEn = label.mFirstEn;
        label.mDe = label.mFirstDe;
    }
}

} // namespace KeyLabels

std::string KeyText(Language lang, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('{', i);
        if (open == std::string_view::npos) {
            break;
        }
        // The closing brace is searched from the opening one: in "{a{b}" the name is "a{b", which
        // is unknown and so copied whole.
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) {
            // A '{' with no '}' after it ends the scan, and the rest of the text is copied
            // unchanged.
            break;
        }
        const Label* label = Find(text.substr(open + 1, close - open - 1));
        out.append(text.substr(i, open - i));
        if (label) {
            out += lang == LANG_DE ? label->mDe : label->mEn;
        } else {
            // An unknown name keeps its braces: "{x}: go" stays "{x}: go", while "{up}: go" with
            // the first keys becomes "W: go".
            out.append(text.substr(open, close - open + 1));
        }
        i = close + 1;
    }
    out.append(text.substr(i));
    return out;
}

std::string KeyText(std::string_view text) {
    return KeyText(CurrentLanguage(), text);
}
