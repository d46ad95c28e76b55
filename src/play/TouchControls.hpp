// On-screen buttons for playing with fingers: held buttons stand in for held keys, pressed ones for
// single key presses. Which buttons show is decided by the engine every frame; this class tracks the
// fingers, works out what is held, pressed and released, and draws the visible buttons.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

class Text;

enum TouchAction {
    TOUCH_LEFT = 0,
    TOUCH_RIGHT = 1,
    TOUCH_ACTION = 2,
    TOUCH_GIVE_LINE = 3,
    TOUCH_REEL = 4,
    TOUCH_BRAKE_LOOSER = 5,
    TOUCH_BRAKE_TIGHTER = 6,
    TOUCH_LIGHT = 7,
    TOUCH_CAMERA = 8,
    TOUCH_TIME = 9,
    TOUCH_HARBOUR = 10,
    TOUCH_SELL = 11,
    TOUCH_LANG = 12,
    TOUCH_FOOT = 13,
    TOUCH_CATCH_LIST = 14,
    TOUCH_PORTAL = 15,
    TOUCH_BUY_LINE = 16, // the four buy buttons follow the equipment kinds
    TOUCH_BUY_REEL = 17,
    TOUCH_BUY_HOLD = 18,
    TOUCH_BUY_ENGINE = 19,
    TOUCH_BUY_LURES = 20,
    TOUCH_JOURNAL = 21,
    TOUCH_ACTION_COUNT = 22
};

class TouchControls {
  public:
    struct Button {
        float mX = 0.0f; // centre, logical screen pixels
        float mY = 0.0f;
        float mRadius = 0.0f;
        std::unique_ptr<Text> mText; // none for the arrows, or before init
        std::string mLabel;
        bool mVisible = false;
        bool mHighlight = false;
        bool mHeld = false;
        bool mWasHeld = false;
    };

    struct Finger {
        SDL_FingerID mId = 0;
        float mX = 0.0f;
        float mY = 0.0f;
    };

    // At most this many fingers are followed; a new one beyond it pushes out the oldest.
    static constexpr size_t MAX_FINGERS = 10;

    TouchControls();
    ~TouchControls();
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    void init();
    void close();

    bool isEnabled() const { return mEnabled; }
    // Switching off forgets the fingers and every held flag, so nothing is released later.
    void setEnabled(bool on);

    // Finger down, motion and up; everything else is ignored.
    void handleEvent(const SDL_Event& e);
    // A finger whose touch was used for something else (leaving the start screen, closing the
    // help) holds nothing until it is lifted.
    void ignoreFinger(SDL_FingerID id);
    void forgetFingers();

    void hideAll();
    // x < 0 keeps the button where it is; a label that differs from the current one is re-rendered.
    void show(TouchAction a, const char* label = nullptr, float x = -1.0f, float y = 0.0f);
    void setHighlight(TouchAction a, bool on);
    // The layout labels again, in the current language.
    void relabel();

    void update();
    bool held(TouchAction a) const;
    bool pressed(TouchAction a) const;
    bool released(TouchAction a) const;

    void draw() const;

    const Button& button(TouchAction a) const { return mButtons[static_cast<size_t>(a)]; }
    const std::vector<Finger>& fingers() const { return mFingers; }

  private:
    void setLabel(Button& b, const char* label, int fontSize);

    std::array<Button, TOUCH_ACTION_COUNT> mButtons;
    std::vector<Finger> mFingers;
    std::vector<SDL_FingerID> mIgnored;
    bool mEnabled = false;
};
