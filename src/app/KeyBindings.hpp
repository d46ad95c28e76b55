// Which key does what: every keyboard action of the game has a name (its line in the settings
// file's [keys] section), a first key and the key the player bound. Held actions (steering, reel,
// drag, time-lapse, run) follow the physical key position, like W/A/S/D on any layout; the single
// presses follow the key's symbol.
#pragma once

#include "Lang.hpp"

#include <SDL.h>
#include <array>
#include <string>
#include <utility>
#include <vector>

enum class KeyAction {
    LEFT,
    LEFT_ALT,
    RIGHT,
    RIGHT_ALT,
    UP,
    UP_ALT,
    DOWN,
    DOWN_ALT,
    DRAG_LOOSER,
    DRAG_TIGHTER,
    TIME_LAPSE,
    RUN,
    RUN_ALT,
    ACTION,
    HALL,
    ASHORE,
    CATCH_LIST,
    SELL,
    SELL_ALT,
    BUY_LINE,
    BUY_LINE_ALT,
    BUY_REEL,
    BUY_REEL_ALT,
    BUY_HOLD,
    BUY_HOLD_ALT,
    BUY_ENGINE,
    BUY_ENGINE_ALT,
    BUY_LURES,
    BUY_LURES_ALT,
    ESCAPE,
    NEW_GAME,
    CAMERA,
    HELP,
    FULLSCREEN,
    CHART,
    JOURNAL,
    LIGHT,
    ZOOM,
    LANGUAGE,
    COUNT
};

constexpr int KEY_ACTION_COUNT = static_cast<int>(KeyAction::COUNT);

struct KeyActionInfo {
    const char* mName; // the line's name in [keys]
    int mFirst;        // SDL_Scancode when physical, else SDL_Keycode
    bool mPhysical;    // held actions: by key position
    const char* mEn;   // what it does, on the controls page
    const char* mDe;
    const char* mPadEn; // the pad's control for it, on the controls page ("" none)
    const char* mPadDe;
};

const KeyActionInfo& KeyActionAt(KeyAction action);

using KeyLines = std::vector<std::pair<std::string, std::string>>;

class KeyBindings {
  public:
    KeyBindings() { reset(); }
    void reset();

    // `action = key name` lines in file order. An unknown action or key name is logged and the
    // first key kept; a key that an earlier line took is logged and the later line loses.
    void apply(const KeyLines& lines);
    // One line for every action, in table order.
    KeyLines lines() const;

    // The key code the action's key gives on the current layout.
    SDL_Keycode keycode(KeyAction action) const;
    // SDL's name for the bound key, as written to the file.
    std::string name(KeyAction action) const;
    // The key as the texts on screen show it ("Shift" for either Shift key).
    std::string label(KeyAction action, Language lang) const;
    // The key told apart from its twins ("Left Shift", "Keypad Enter"), for the controls page.
    std::string fullLabel(KeyAction action, Language lang) const;
    bool isFirst(KeyAction action) const;

    // A key press (its symbol and position) for this action?
    bool pressed(KeyAction action, SDL_Keycode sym, SDL_Scancode code) const;
    // Held in SDL's keyboard state (indexed by scancode).
    bool held(KeyAction action, const Uint8* keys) const;

    // Binds a pressed key to the action; an action that had this key gets the action's old one.
    // Returns the action that swapped, or COUNT.
    KeyAction bind(KeyAction action, SDL_Keycode sym, SDL_Scancode code);
    void restore(KeyAction action); // back to the first key, swapping like bind

    // Every label to the texts that name keys.
    void publishLabels() const;

  private:
    int keyFromPress(KeyAction action, SDL_Keycode sym, SDL_Scancode code) const;
    SDL_Keycode codeOf(KeyAction action, int key) const;
    std::array<int, KEY_ACTION_COUNT> mKey{};
};
