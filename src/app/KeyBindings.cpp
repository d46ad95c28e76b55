/*
 * Maps every keyboard action of the game to a key and answers questions about key presses and held
 * keys. A fixed table, indexed by KeyAction, holds each action's name, first key, physical flag
 * and on-screen texts. KeyBindings stores one int per action in mKey. For physical actions that
 * int is a scancode, otherwise a keycode, and codeOf turns either kind into the keycode the
 * current layout gives, so all comparisons between actions happen in keycodes. apply builds the
 * bindings from settings lines, bind and restore change them one at a time with swapping, lines
 * writes them back, and publishLabels hands the resulting key texts to KeyLabels.
 */
#include "KeyBindings.hpp"

#include "KeyLabels.hpp"
#include "Log.hpp"

#include <algorithm>

namespace {

// In KeyAction order.
constexpr KeyActionInfo KEY_ACTIONS[] = {
    {"left", SDL_SCANCODE_A, true, "Sail / walk left", "Fahren / gehen links", "L stick, D-pad",
     "L-Stick, Kreuz"},
    {"left_alt", SDL_SCANCODE_LEFT, true, "  second key", "  zweite Taste", "", ""},
    {"right", SDL_SCANCODE_D, true, "Sail / walk right", "Fahren / gehen rechts", "L stick, D-pad",
     "L-Stick, Kreuz"},
    {"right_alt", SDL_SCANCODE_RIGHT, true, "  second key", "  zweite Taste", "", ""},
    {"up", SDL_SCANCODE_W, true, "Reel in / haul / up", "Einholen / hoch", "RT; ashore: stick",
     "RT; an Land: Stick"},
    {"up_alt", SDL_SCANCODE_UP, true, "  second key, the arch", "  zweite Taste, Felsbogen", "Y at the arch",
     "Y am Bogen"},
    {"down", SDL_SCANCODE_S, true, "Give line / lower / down", "Schnur geben / runter", "LT; ashore: stick",
     "LT; an Land: Stick"},
    {"down_alt", SDL_SCANCODE_DOWN, true, "  second key", "  zweite Taste", "", ""},
    {"drag_looser", SDL_SCANCODE_Q, true, "Drag looser", "Bremse lockern", "LB", "LB"},
    {"drag_tighter", SDL_SCANCODE_E, true, "Drag tighter", "Bremse anziehen", "RB", "RB"},
    {"time_lapse", SDL_SCANCODE_T, true, "Time-lapse (hold)", "Zeitraffer (halten)", "", ""},
    {"run", SDL_SCANCODE_LSHIFT, true, "Run on foot (hold)", "Laufen (halten)", "", ""},
    {"run_alt", SDL_SCANCODE_RSHIFT, true, "  second key", "  zweite Taste", "", ""},
    {"action", SDLK_SPACE, false, "Cast / strike / jerk", "Werfen / anschlagen / rucken", "A", "A"},
    {"hall", SDLK_h, false, "Fish hall", "Fischhalle", "Y", "Y"},
    {"ashore", SDLK_f, false, "Go ashore / aboard", "An Land / an Bord", "X", "X"},
    {"catch_list", SDLK_i, false, "Catch in the hold", "Fang im Laderaum", "L stick press",
     "L-Stick drücken"},
    {"sell", SDLK_RETURN, false, "Sell the catch", "Fang verkaufen", "D-pad, A", "Kreuz, A"},
    {"sell_alt", SDLK_KP_ENTER, false, "  second key", "  zweite Taste", "", ""},
    {"buy_line", SDLK_1, false, "Buy line", "Schnur kaufen", "D-pad, A", "Kreuz, A"},
    {"buy_line_alt", SDLK_KP_1, false, "  second key", "  zweite Taste", "", ""},
    {"buy_reel", SDLK_2, false, "Buy reel", "Rolle kaufen", "D-pad, A", "Kreuz, A"},
    {"buy_reel_alt", SDLK_KP_2, false, "  second key", "  zweite Taste", "", ""},
    {"buy_hold", SDLK_3, false, "Buy hold", "Laderaum kaufen", "D-pad, A", "Kreuz, A"},
    {"buy_hold_alt", SDLK_KP_3, false, "  second key", "  zweite Taste", "", ""},
    {"buy_engine", SDLK_4, false, "Buy engine", "Motor kaufen", "D-pad, A", "Kreuz, A"},
    {"buy_engine_alt", SDLK_KP_4, false, "  second key", "  zweite Taste", "", ""},
    {"buy_lures", SDLK_5, false, "Buy lures", "Köder kaufen", "D-pad, A", "Kreuz, A"},
    {"buy_lures_alt", SDLK_KP_5, false, "  second key", "  zweite Taste", "", ""},
    {"escape", SDLK_ESCAPE, false, "Close / quit", "Schließen / beenden", "B: close", "B: schließen"},
    {"new_game", SDLK_r, false, "New game (twice)", "Neues Spiel (zweimal)", "", ""},
    {"camera", SDLK_c, false, "Camera: lure or boat", "Kamera: Köder oder Boot", "", ""},
    {"help", SDLK_F1, false, "Help", "Hilfe", "Start", "Start"},
    {"fullscreen", SDLK_F11, false, "Full screen", "Vollbild", "", ""},
    {"chart", SDLK_m, false, "Chart", "Seekarte", "Back", "Back"},
    {"journal", SDLK_j, false, "Fish journal", "Fangbuch", "R stick press", "R-Stick drücken"},
    {"light", SDLK_l, false, "Floodlight", "Scheinwerfer", "", ""},
    {"zoom", SDLK_z, false, "Zoom", "Zoom", "", ""},
    {"language", SDLK_F2, false, "Language: Deutsch", "Sprache: English", "", ""},
};
// The table must have exactly one row per enum value and in enum order, because KeyActionAt and
// every loop index it by the action's numeric value.
static_assert(sizeof(KEY_ACTIONS) / sizeof(KEY_ACTIONS[0]) == KEY_ACTION_COUNT);

// Action and key names longer than this are treated as unknown in apply without being looked up,
// and Shown cuts log text to this length.
constexpr size_t KEY_NAME_MAX = 40; // longer than any SDL key name
// With 15 faults, apply logs the first 12 and then one line saying 3 more were not listed.
constexpr size_t KEY_LOG_MAX = 12;  // records for one file; the rest are counted

// The key a position gives on this layout; SDL's US layout before the keyboard is set up.
SDL_Keycode KeyAt(SDL_Scancode code) {
    // When the layout gives no key for the position, the scancode's own name is looked up as a key
    // name instead.
    const SDL_Keycode key = SDL_GetKeyFromScancode(code);
    return key != SDLK_UNKNOWN ? key : SDL_GetKeyFromName(SDL_GetScancodeName(code));
}

// Inverse of KeyAt: a keycode's position on this layout, or else the position whose name matches
// the key's name; SDL_SCANCODE_UNKNOWN (0) when both fail, which bind checks for.
SDL_Scancode PlaceOf(SDL_Keycode key) {
    const SDL_Scancode code = SDL_GetScancodeFromKey(key);
    return code != SDL_SCANCODE_UNKNOWN ? code : SDL_GetScancodeFromName(SDL_GetKeyName(key));
}

// No range check; callers pass indices from 0 to KEY_ACTION_COUNT - 1.
KeyAction At(int i) {
    return static_cast<KeyAction>(i);
}

// Printable and short, for a log record about a line that may be anything.
std::string Shown(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, KEY_NAME_MAX)) {
        out += (c >= 32 && c < 127) ? c : '?';
    }
    return text.size() > KEY_NAME_MAX ? out + "..." : out;
}

} // namespace

// An out-of-range value, including COUNT, falls back to the first row instead of reading past the
// table.
const KeyActionInfo& KeyActionAt(KeyAction action) {
    const int i = static_cast<int>(action);
    return KEY_ACTIONS[i >= 0 && i < KEY_ACTION_COUNT ? i : 0];
}

// The constructor calls this, so mKey never keeps its zero-initialised values.
void KeyBindings::reset() {
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        mKey[i] = KEY_ACTIONS[i].mFirst;
    }
}

// Interprets a stored int by the action's kind, so a scancode bound to one action and a keycode
// bound to another compare equal when they give the same key on this layout.
SDL_Keycode KeyBindings::codeOf(KeyAction action, int key) const {
    return KeyActionAt(action).mPhysical ? KeyAt(static_cast<SDL_Scancode>(key))
                                         : static_cast<SDL_Keycode>(key);
}

SDL_Keycode KeyBindings::keycode(KeyAction action) const {
    return codeOf(action, mKey[static_cast<int>(action)]);
}

// Compares the stored int with the table value directly, in the action's own kind, not through the
// layout.
bool KeyBindings::isFirst(KeyAction action) const {
    return mKey[static_cast<int>(action)] == KeyActionAt(action).mFirst;
}

// Physical actions are written by position name and the others by key name; apply reads each back
// with the matching FromName call for the same kind.
std::string KeyBindings::name(KeyAction action) const {
    const int key = mKey[static_cast<int>(action)];
    return KeyActionAt(action).mPhysical ? SDL_GetScancodeName(static_cast<SDL_Scancode>(key))
                                         : SDL_GetKeyName(static_cast<SDL_Keycode>(key));
}

// Arrows, Space, Shift, Enter and Esc get fixed short forms. Only Space and Shift differ by
// language, and both Shift keys and both Enter keys share one text.
std::string KeyBindings::label(KeyAction action, Language lang) const {
    switch (keycode(action)) {
    case SDLK_LEFT:
        return "←";
    case SDLK_RIGHT:
        return "→";
    case SDLK_UP:
        return "↑";
    case SDLK_DOWN:
        return "↓";
    case SDLK_SPACE:
        return Tr(lang, "Space", "Leertaste");
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return Tr(lang, "Shift", "Umschalt");
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_ESCAPE:
        return "Esc";
    default:
        break;
    }
    const std::string shown = SDL_GetKeyName(keycode(action));
    // An empty SDL name is shown as "?" so the on-screen text never has a gap.
    return shown.empty() ? "?" : shown;
}

// Only where label merges two keys does SDL's own name tell them apart; every other key gets the
// same text as label.
std::string KeyBindings::fullLabel(KeyAction action, Language lang) const {
    switch (keycode(action)) {
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
    case SDLK_KP_ENTER:
        return SDL_GetKeyName(keycode(action));
    default:
        return label(action, lang);
    }
}

bool KeyBindings::pressed(KeyAction action, SDL_Keycode sym, SDL_Scancode code) const {
    (void)code; // the symbol of a physical key is its position's on this layout
    // Physical actions already resolve to their position's keycode through KeyAt, so matching the
    // event's symbol covers both kinds. An unknown symbol never matches, even an action whose key
    // resolves to SDLK_UNKNOWN.
    return sym != SDLK_UNKNOWN && sym == keycode(action);
}

// A null state array reads as nothing held.
bool KeyBindings::held(KeyAction action, const Uint8* keys) const {
    if (!keys) {
        return false;
    }
    const KeyActionInfo& info = KeyActionAt(action);
    const int key = mKey[static_cast<int>(action)];
    // Symbol-bound actions are looked up by the position that produces their key on this layout.
    const SDL_Scancode code =
        info.mPhysical ? static_cast<SDL_Scancode>(key) : PlaceOf(static_cast<SDL_Keycode>(key));
    // A key with no position (0) or one outside the array's range reads as not held instead of
    // indexing out of bounds.
    return code > SDL_SCANCODE_UNKNOWN && code < SDL_NUM_SCANCODES && keys[code] != 0;
}

// Stores the press in the action's own kind. A physical action prefers the event's scancode and
// falls back to PlaceOf(sym), while a symbol action prefers sym and falls back to KeyAt(code).
int KeyBindings::keyFromPress(KeyAction action, SDL_Keycode sym, SDL_Scancode code) const {
    if (KeyActionAt(action).mPhysical) {
        return code != SDL_SCANCODE_UNKNOWN ? code : PlaceOf(sym);
    }
    return sym != SDLK_UNKNOWN ? sym : KeyAt(code);
}

// Example: hall is H and action is Space; binding hall to Space finds action holding Space, gives
// action the keycode H, gives hall Space, and returns ACTION. If the press cannot be resolved to a
// key, nothing changes and COUNT is returned. With several matches, the last one is returned.
KeyAction KeyBindings::bind(KeyAction action, SDL_Keycode sym, SDL_Scancode code) {
    const int key = keyFromPress(action, sym, code);
    const SDL_Keycode wanted = codeOf(action, key);
    // A press that cannot be resolved to any key is refused.
    if (wanted == SDLK_UNKNOWN) {
        return KeyAction::COUNT;
    }
    const int mine = static_cast<int>(action);
    const int old = mKey[mine];
    KeyAction swapped = KeyAction::COUNT;
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        if (i != mine && keycode(At(i)) == wanted) {
            // The old key, in the other action's own kind of key.
            const SDL_Keycode oldCode = codeOf(action, old);
            mKey[i] = KEY_ACTIONS[i].mPhysical ? PlaceOf(oldCode) : oldCode;
            // When the old key has no position for a physical action, that action goes back to its
            // table key.
            if (mKey[i] == 0) {
                mKey[i] = KEY_ACTIONS[i].mFirst;
            }
            swapped = At(i);
        }
    }
    mKey[mine] = key;
    return swapped;
}

// Replays the table key as if it were pressed, so an action currently holding that key receives
// this action's present key, the same as in bind.
void KeyBindings::restore(KeyAction action) {
    const KeyActionInfo& info = KeyActionAt(action);
    const SDL_Keycode sym = codeOf(action, info.mFirst);
    bind(action, sym, info.mPhysical ? static_cast<SDL_Scancode>(info.mFirst) : PlaceOf(sym));
}

// Works in three passes over a fresh reset: parse the lines, let them claim keys in file order,
// then let actions not named by a line take back their table keys. Actions not mentioned, and
// lines that are rejected, keep their table key.
void KeyBindings::apply(const KeyLines& lines) {
    reset();
    std::vector<std::string> faults;
    std::array<int, KEY_ACTION_COUNT> wanted;
    wanted.fill(-1);
    std::vector<int> order; // actions in the order of their lines
    for (const auto& [action, value] : lines) {
        int found = -1;
        // A name longer than KEY_NAME_MAX skips the search and counts as unknown.
        for (int i = 0; i < KEY_ACTION_COUNT && action.size() <= KEY_NAME_MAX; ++i) {
            if (action == KEY_ACTIONS[i].mName) {
                found = i;
            }
        }
        if (found < 0) {
            faults.push_back("unknown action \"" + Shown(action) + "\" ignored");
            continue;
        }
        const KeyActionInfo& info = KEY_ACTIONS[found];
        int key = 0;
        // Both FromName calls return 0 for a name SDL does not know, and so does an overlong value
        // because key stays 0.
        if (value.size() <= KEY_NAME_MAX) {
            key = info.mPhysical ? static_cast<int>(SDL_GetScancodeFromName(value.c_str()))
                                 : static_cast<int>(SDL_GetKeyFromName(value.c_str()));
        }
        if (key == 0) {
            faults.push_back("unknown key name \"" + Shown(value) + "\" for " + info.mName +
                             ", default kept");
            continue;
        }
        wanted[found] = key;
        // A second line for the same action replaces the first one's key and moves the action to
        // that later place in the claiming order.
        order.erase(std::remove(order.begin(), order.end(), found), order.end());
        order.push_back(found);
    }
    // Lines claim their keys in file order; the later of two lines for one key loses.
    std::array<bool, KEY_ACTION_COUNT> fromLine{};
    // Only keys already claimed by earlier lines count here. Example: "hall = Space" followed by
    // "camera = Space" gives hall Space and leaves camera on C. Clashes with table keys are
    // settled in the next pass.
    for (int i : order) {
        const SDL_Keycode code = codeOf(At(i), wanted[i]);
        bool taken = false;
        for (int j = 0; j < KEY_ACTION_COUNT; ++j) {
            if (fromLine[j] && keycode(At(j)) == code) {
                faults.push_back(std::string("key \"") + SDL_GetKeyName(code) + "\" already bound to " +
                                 KEY_ACTIONS[j].mName + ", " + KEY_ACTIONS[i].mName + " keeps its default");
                taken = true;
            }
        }
        if (!taken) {
            mKey[i] = wanted[i];
            fromLine[i] = true;
        }
    }
    // An action left on its first key takes it back from a line that bound it elsewhere.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
            for (int j = 0; j < KEY_ACTION_COUNT && !fromLine[i]; ++j) {
                if (j != i && fromLine[j] && keycode(At(j)) == keycode(At(i))) {
                    faults.push_back(std::string("key \"") + SDL_GetKeyName(keycode(At(i))) +
                                     "\" is the default of " + KEY_ACTIONS[i].mName + ", " +
                                     KEY_ACTIONS[j].mName + " keeps its default");
                    mKey[j] = KEY_ACTIONS[j].mFirst;
                    fromLine[j] = false;
                    changed = true;
                }
            }
        }
    }
    // Every fault has been found before anything is logged, so the cap applies to the whole file.
    for (size_t i = 0; i < faults.size() && i < KEY_LOG_MAX; ++i) {
        LOG_WARN("[keys] %s", faults[i].c_str());
    }
    if (faults.size() > KEY_LOG_MAX) {
        LOG_WARN("[keys] %zu more lines with faults, not listed", faults.size() - KEY_LOG_MAX);
    }
}

// Written in the same form that apply reads back, one pair per action.
KeyLines KeyBindings::lines() const {
    KeyLines out;
    out.reserve(KEY_ACTION_COUNT);
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        out.emplace_back(KEY_ACTIONS[i].mName, name(At(i)));
    }
    return out;
}

// Publishes one text per listed action in both languages. RUN_ALT, SELL_ALT and the buy actions
// with their alternates are left out of SINGLE; the purchases are published below as one combined
// text.
void KeyBindings::publishLabels() const {
    static constexpr KeyAction SINGLE[] = {
        KeyAction::LEFT,        KeyAction::RIGHT,        KeyAction::UP,         KeyAction::DOWN,
        KeyAction::LEFT_ALT,    KeyAction::RIGHT_ALT,    KeyAction::UP_ALT,     KeyAction::DOWN_ALT,
        KeyAction::DRAG_LOOSER, KeyAction::DRAG_TIGHTER, KeyAction::TIME_LAPSE, KeyAction::RUN,
        KeyAction::ACTION,      KeyAction::HALL,         KeyAction::ASHORE,     KeyAction::CATCH_LIST,
        KeyAction::SELL,        KeyAction::ESCAPE,       KeyAction::NEW_GAME,   KeyAction::CAMERA,
        KeyAction::HELP,        KeyAction::FULLSCREEN,   KeyAction::CHART,      KeyAction::JOURNAL,
        KeyAction::LIGHT,       KeyAction::ZOOM,         KeyAction::LANGUAGE,
    };
    for (KeyAction action : SINGLE) {
        KeyLabels::Set(KeyActionAt(action).mName, label(action, LANG_EN), label(action, LANG_DE));
    }
    // The five purchases read as a range while they are the digits 1 to 5.
    static constexpr KeyAction BUY[] = {KeyAction::BUY_LINE, KeyAction::BUY_REEL, KeyAction::BUY_HOLD,
                                        KeyAction::BUY_ENGINE, KeyAction::BUY_LURES};
    // SDLK_1 to SDLK_5 are consecutive codes, so digits stays true only if buy k is exactly the
    // digit k+1. Example: buy_reel rebound to X gives "1/X/3/4/5", built from English labels, for
    // both languages.
    bool digits = true;
    std::string list;
    for (int k = 0; k < 5; ++k) {
        digits = digits && keycode(BUY[k]) == SDLK_1 + k;
        list += (k ? "/" : "") + label(BUY[k], LANG_EN);
    }
    // "buy" uses an en dash and "buy_row" an ASCII hyphen for the same range.
    KeyLabels::Set("buy", digits ? "1–5" : list, digits ? "1–5" : list);
    KeyLabels::Set("buy_row", digits ? "1-5" : list, digits ? "1-5" : list);
}
