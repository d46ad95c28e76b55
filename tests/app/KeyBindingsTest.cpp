// The [keys] section: what each line binds to, whatever the file holds, and the texts that name keys.
#include "KeyBindings.hpp"
#include "../support/ProcessState.hpp"
#include "Ashore.hpp"
#include "HelpRows.hpp"
#include "KeyLabels.hpp"
#include "Settings.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Wraps the given lines after a [settings] section and a [keys] header, runs the real parser, then
// applies the parsed key lines to bindings that start on every action's first key.
KeyBindings FromFile(const std::string& keysSection) {
    GameSettings st;
    Settings::Parse("[settings]\nzoom=2\n[keys]\n" + keysSection, st);
    KeyBindings keys;
    keys.apply(st.mKeys);
    return keys;
}

// Every action on its first key but those named.
void ExpectFirstKeysBut(const KeyBindings& keys, const std::vector<KeyAction>& changed, const char* what) {
    // Checks every action, not only the changed ones, so an unwanted side effect on another action
    // fails too, with the action's name in the message.
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        const KeyAction a = static_cast<KeyAction>(i);
        const bool isChanged = std::find(changed.begin(), changed.end(), a) != changed.end();
        EXPECT_EQ(keys.isFirst(a), !isChanged) << what << ": " << KeyActionAt(a).mName;
    }
}

} // namespace

TEST(KeyBindings, WhatEachKeysLineBindsTo) {
    struct Case {
        const char* mWhat;
        std::string mLines;
        KeyAction mAction; // looked at
        SDL_Keycode mKey;  // what it ends on
        std::vector<KeyAction> mChanged;
    };
    const std::string longName(60000, 'x');
    // The cases pin down these rules. Action names are case-sensitive ("UP" is ignored) but key
    // names are not ("g" works), and surrounding spaces and CR are trimmed. Unknown names, empty
    // values, garbage bytes and overlong lines are ignored, and the lines around them still apply.
    // When two lines name one key, the earlier line keeps it. When one action is named twice, the
    // later line wins. A one-sided steal of another action's first key is undone, while a swap
    // written out in full stands.
    const Case cases[] = {
        {"a letter", "up = K\n", KeyAction::UP, SDLK_k, {KeyAction::UP}},
        {"lower case and spaces", "  hall=g  \r\n", KeyAction::HALL, SDLK_g, {KeyAction::HALL}},
        {"SDL's long names",
         "action = Left Ctrl\nrun = Keypad 0\n",
         KeyAction::RUN,
         SDLK_KP_0,
         {KeyAction::ACTION, KeyAction::RUN}},
        {"unknown action", "jump = J\nUP = J\n", KeyAction::UP, SDLK_w, {}},
        {"unknown key name", "up = Banana\nhall = \n", KeyAction::UP, SDLK_w, {}},
        {"garbage", "\x01\xff=\x80\n=\n==\n[keys\nup\n\xc3\xa4\xc3 = \xfe\n", KeyAction::UP, SDLK_w, {}},
        {"a 60000-byte line",
         "up = " + longName + "\n" + longName + " = K\nhall = G\n",
         KeyAction::HALL,
         SDLK_g,
         {KeyAction::HALL}},
        {"the later line for one key loses",
         "hall = G\nashore = G\n",
         KeyAction::ASHORE,
         SDLK_f,
         {KeyAction::HALL}},
        {"a line takes another's first key; that one takes it back",
         "hall = F\n",
         KeyAction::HALL,
         SDLK_h,
         {}},
        {"a swap written out in full",
         "hall = F\nashore = H\n",
         KeyAction::ASHORE,
         SDLK_h,
         {KeyAction::HALL, KeyAction::ASHORE}},
        {"the later line for one action counts",
         "hall = G\nhall = K\n",
         KeyAction::HALL,
         SDLK_k,
         {KeyAction::HALL}},
        {"outside [keys]", "[settings]\nup = K\n", KeyAction::UP, SDLK_w, {}},
    };
    for (const Case& c : cases) {
        const KeyBindings keys = FromFile(c.mLines);
        EXPECT_EQ(keys.keycode(c.mAction), c.mKey) << c.mWhat;
        ExpectFirstKeysBut(keys, c.mChanged, c.mWhat);
    }

    // One key for every action: the first line keeps it, and everything else its first key.
    std::string all;
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        // Every action asks for K. Only the first action in table order (LEFT) gets it, and the
        // rest keep their first keys.
        all += std::string(KeyActionAt(static_cast<KeyAction>(i)).mName) + " = K\n";
    }
    const KeyBindings k = FromFile(all);
    EXPECT_EQ(k.keycode(KeyAction::LEFT), SDLK_k);
    ExpectFirstKeysBut(k, {KeyAction::LEFT}, "K everywhere");
    // ... and if that key is some action's first key, nothing moves at all.
    std::string allW;
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        // W is UP's first key, so every request for it is undone and nothing moves.
        allW += std::string(KeyActionAt(static_cast<KeyAction>(i)).mName) + " = W\n";
    }
    ExpectFirstKeysBut(FromFile(allW), {}, "W everywhere");
}

TEST(KeyBindings, EveryActionIsWrittenAndReadBack) {
    KeyBindings keys;
    keys.bind(KeyAction::UP, SDLK_k, SDL_SCANCODE_K);
    // Binding ACTION to SELL's key gives SELL the key ACTION held before, Space.
    keys.bind(KeyAction::ACTION, SDLK_RETURN, SDL_SCANCODE_RETURN); // Return was the sale's: they swap
    EXPECT_EQ(keys.keycode(KeyAction::SELL), SDLK_SPACE);
    GameSettings st;
    st.mKeys = keys.lines();
    // Serialise writes one "name = key name" line per action. Parsing that text back must
    // reproduce lines() exactly.
    const std::string text = Settings::Serialise(st);
    for (int i = 0; i < KEY_ACTION_COUNT; ++i) {
        const KeyAction a = static_cast<KeyAction>(i);
        EXPECT_NE(text.find("\n" + std::string(KeyActionAt(a).mName) + " = " + keys.name(a) + "\n"),
                  std::string::npos)
            << KeyActionAt(a).mName;
    }
    EXPECT_NE(text.find("up = K\n"), std::string::npos);
    EXPECT_NE(text.find("left_alt = Left\n"), std::string::npos);
    EXPECT_NE(text.find("run = Left Shift\n"), std::string::npos);
    GameSettings back;
    Settings::Parse(text, back);
    KeyBindings read;
    read.apply(back.mKeys);
    EXPECT_EQ(read.lines(), keys.lines());

    // Restoring one side of a swap puts both actions back on their first keys.
    keys.restore(KeyAction::ACTION);
    EXPECT_TRUE(keys.isFirst(KeyAction::ACTION));
    EXPECT_TRUE(keys.isFirst(KeyAction::SELL)) << "restoring swaps back";
}

TEST(KeyBindings, HeldKeysFollowTheBindings) {
    KeyBindings keys;
    keys.bind(KeyAction::DRAG_LOOSER, SDLK_j, SDL_SCANCODE_J);
    // held reads the scancode array. After the rebind only J counts, the old key Q does not, and a
    // null array reads as not held.
    Uint8 state[SDL_NUM_SCANCODES] = {};
    state[SDL_SCANCODE_J] = 1;
    EXPECT_TRUE(keys.held(KeyAction::DRAG_LOOSER, state));
    state[SDL_SCANCODE_J] = 0;
    state[SDL_SCANCODE_Q] = 1;
    EXPECT_FALSE(keys.held(KeyAction::DRAG_LOOSER, state)) << "the old key no longer holds it";
    EXPECT_FALSE(keys.held(KeyAction::DRAG_LOOSER, nullptr));
    // pressed also matches on the keycode alone, with an unknown scancode.
    EXPECT_TRUE(keys.pressed(KeyAction::HALL, SDLK_h, SDL_SCANCODE_UNKNOWN));
    EXPECT_FALSE(keys.pressed(KeyAction::HALL, SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN));
}

TEST(KeyBindings, TextsNameTheBoundKeys) {
    ResetProcessState();
    KeyBindings keys;
    // publishLabels pushes the current key names into the prompt and help texts, which use
    // placeholders such as {action} and {buy}. It must be called again after bindings change, or
    // the texts keep the old names.
    keys.publishLabels();
    // The first keys read as ever, in both languages.
    EXPECT_EQ(PromptText(AshorePrompt::BOARD), "A/D: walk (Shift: run)  ·  F: board");
    const HelpRow& sail = sHelpRows[1];
    EXPECT_EQ(KeyText(sail.mKeyEn), "A/D ←/→");
    EXPECT_EQ(KeyText(LANG_DE, "{action}: {buy} {buy_row}"), "Leertaste: 1–5 1-5");
    SetLanguage(LANG_DE);
    EXPECT_EQ(PromptText(AshorePrompt::BOARD), "A/D: gehen (Umschalt: laufen)  ·  F: einsteigen");
    SetLanguage(LANG_EN);

    keys.bind(KeyAction::UP, SDLK_k, SDL_SCANCODE_K);
    keys.bind(KeyAction::UP_ALT, SDLK_KP_8, SDL_SCANCODE_KP_8);
    keys.bind(KeyAction::ASHORE, SDLK_g, SDL_SCANCODE_G);
    keys.bind(KeyAction::RUN, SDLK_LCTRL, SDL_SCANCODE_LCTRL);
    keys.bind(KeyAction::BUY_HOLD, SDLK_x, SDL_SCANCODE_X);
    keys.publishLabels();
    EXPECT_EQ(PromptText(AshorePrompt::CLIMB_STAIRS), "K: climb the stairs");
    EXPECT_EQ(PromptText(AshorePrompt::BOARD), "A/D: walk (Left Ctrl: run)  ·  G: board");
    const HelpRow& reel = sHelpRows[7];
    EXPECT_EQ(KeyText(reel.mKeyEn), "K Keypad 8");
    // {buy} lists all five buy keys joined by "/", so rebinding BUY_HOLD swaps only the third
    // entry for X.
    EXPECT_EQ(KeyText("{buy}: buy"), "1/2/X/4/5: buy");
    EXPECT_EQ(KeyText("{nothing} {up"), "{nothing} {up") << "what names no action stays as it is";
    ResetProcessState();
}

// Every key a help row names is one the bindings publish: no row shows a bare "{name}".
TEST(KeyBindings, EveryHelpRowNamesAKey) {
    // Resetting at both ends clears the labels and language that publishLabels and SetLanguage
    // leave set for the whole process.
    ResetProcessState();
    KeyBindings keys;
    keys.publishLabels();
    for (const HelpRow& row : sHelpRows) {
        for (Language lang : {LANG_EN, LANG_DE}) {
            // Each row is expanded with the key text of the same language it is checked in.
            const std::string shown = KeyText(lang, lang == LANG_DE ? row.mKeyDe : row.mKeyEn);
            EXPECT_EQ(shown.find('{'), std::string::npos) << shown;
        }
    }
    ResetProcessState();
}
