// The controls page, opened from the help panel: every action with its key and its pad control.
// Choose a row with the arrow keys (or click or touch it), then press the new key; Esc cancels the
// pick, Backspace gives the row its first key back. The page only changes the bindings; the shell
// saves them and writes the texts again.
#pragma once

#include "KeyBindings.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <array>

class ControlsPage {
  public:
    enum Result { NOTHING, MOVED, PICKING, CANCELLED, BOUND, RESTORED, CLOSED };

    ControlsPage() = default;
    ~ControlsPage() { destroyTexts(); }
    ControlsPage(const ControlsPage&) = delete;
    ControlsPage& operator=(const ControlsPage&) = delete;

    void createTexts();
    void destroyTexts();

    bool open() const { return mOpen; }
    void setOpen(bool open);
    int cursor() const { return mCursor; }
    bool picking() const { return mPicking; }

    // A key press while the page is open.
    Result key(SDL_Keycode sym, SDL_Scancode code, KeyBindings& keys);
    // A click or touch at a screen point: a row picks it, outside the panel closes the page.
    Result click(int x, int y);

    void refresh(const KeyBindings& keys);
    void draw();

    // Where row `i` sits on the screen, for clicks and for tests.
    static SDL_Rect RowRect(int i);
    static SDL_Rect PanelRect();
    // The help panel's button that opens the page.
    static SDL_Rect HelpButtonRect();

  private:
    std::array<Text*, KEY_ACTION_COUNT> mNames{};
    std::array<Text*, KEY_ACTION_COUNT> mKeys{};
    std::array<Text*, KEY_ACTION_COUNT> mPads{};
    Text* mTitle = nullptr;
    Text* mFooter = nullptr;
    Text* mPrompt = nullptr;
    bool mOpen = false;
    bool mPicking = false;
    int mCursor = 0;
};
