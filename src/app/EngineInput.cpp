// Events in their fixed order: quit, mouse, pads, start screen, controls page, help panel, developer
// keys, the key table; every key, touch button and pad button names a Command, and one switch carries
// them out.
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "SeaChart.hpp"

namespace {

bool IsMouseFromTouch(Uint32 which) {
    // Mouse events SDL makes from touches carry this id; they are left to the touch handling.
    return which == SDL_TOUCH_MOUSEID;
}

const char* ZoomLabel(int level) {
    switch (level) {
    case 1:
        // Only the 1.5 step differs by language, in its decimal sign.
        return Tr("1.5×", "1,5×");
    case 2:
        return "2×";
    default:
        return "1×";
    }
}

// One row of KEY_TABLE: the action the key is bound to and the command it performs.
struct KeyRow {
    KeyAction mKey;
    Command mCommand;
};

// Tested in this order; several rows can act on one key.
constexpr KeyRow KEY_TABLE[] = {
    {KeyAction::ESCAPE, Command::ESCAPE},
    {KeyAction::HALL, Command::HALL},
    {KeyAction::SELL, Command::SELL},
    {KeyAction::SELL_ALT, Command::SELL},
    {KeyAction::BUY_LINE, Command::BUY_LINE},
    {KeyAction::BUY_LINE_ALT, Command::BUY_LINE},
    {KeyAction::BUY_REEL, Command::BUY_REEL},
    {KeyAction::BUY_REEL_ALT, Command::BUY_REEL},
    {KeyAction::BUY_HOLD, Command::BUY_HOLD},
    {KeyAction::BUY_HOLD_ALT, Command::BUY_HOLD},
    {KeyAction::BUY_ENGINE, Command::BUY_ENGINE},
    {KeyAction::BUY_ENGINE_ALT, Command::BUY_ENGINE},
    {KeyAction::BUY_LURES, Command::BUY_LURES},
    {KeyAction::BUY_LURES_ALT, Command::BUY_LURES},
    {KeyAction::NEW_GAME, Command::NEW_GAME},
    {KeyAction::CAMERA, Command::CAMERA_FOLLOW},
    {KeyAction::HELP, Command::HELP},
    {KeyAction::CATCH_LIST, Command::CATCH_LIST},
    {KeyAction::FULLSCREEN, Command::FULLSCREEN},
    {KeyAction::CHART, Command::CHART},
    {KeyAction::JOURNAL, Command::JOURNAL},
    {KeyAction::LIGHT, Command::LIGHT},
    {KeyAction::ZOOM, Command::ZOOM},
    {KeyAction::ASHORE, Command::ASHORE},
    {KeyAction::UP_ALT, Command::PORTAL},
    {KeyAction::UP, Command::PORTAL},
    {KeyAction::UP, Command::FOOT_UP},
    {KeyAction::UP_ALT, Command::FOOT_UP},
    {KeyAction::DOWN, Command::FOOT_DOWN},
    {KeyAction::DOWN_ALT, Command::FOOT_DOWN},
    {KeyAction::LANGUAGE, Command::LANGUAGE},
    {KeyAction::ACTION, Command::ACTION_DOWN},
};

// A finger's place in screen pixels.
SDL_Point FingerPoint(const SDL_TouchFingerEvent& f) {
    // Finger coordinates come in 0 to 1 and are scaled to the screen: x = 0.5 on a 1280 wide
    // screen gives 640.
    return {static_cast<int>(f.x * static_cast<float>(GlobalScreenWidth)),
            static_cast<int>(f.y * static_cast<float>(GlobalScreenHeight))};
}

} // namespace

void KelvoraEngine::handleEvent(const SDL_Event& event) {
    // Quit only sets the flag; the rest of this event's handling still runs.
    if (event.type == SDL_QUIT) {
        mQuit = true;
    }
    if (event.type == SDL_MOUSEMOTION && !IsMouseFromTouch(event.motion.which)) {
        mHud.mouseMoved(event.motion.x, event.motion.y);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        mHud.mouseLeft();
    }
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
        // Both focus changes go through updateSoundPause; on losing focus the fingers held down
        // are also dropped.
        mWindowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        updateSoundPause();
        if (!mWindowFocused) {
            mTouch.forgetFingers(); // their lifts may never reach us
        }
    }

    // Every event with a type from SDL_CONTROLLERAXISMOTION to SDL_CONTROLLERDEVICEREMAPPED goes
    // to the pad handler and nowhere else.
    if (event.type >= SDL_CONTROLLERAXISMOTION && event.type <= SDL_CONTROLLERDEVICEREMAPPED) {
        handlePadEvent(event);
        return;
    }

    const bool pressLike =
        event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    // While the start screen shows, any key, click or touch skips it and nothing else acts.
    if (mSplash.active()) {
        if (pressLike) {
            mSplash.skip();
        }
        handleFingerEvent(event, true);
        return;
    }

    // Key releases pass the controls page and the help panel, so a key held down before they
    // opened still gets its release.
    if (mControls.open() && event.type != SDL_KEYUP && handleControlsEvent(event)) {
        handleFingerEvent(event, true);
        return;
    }
    if (mHud.helpOpen() && event.type != SDL_KEYUP) {
        handleHelpEvent(event);
        handleFingerEvent(event, true);
        return;
    }
    handleFingerEvent(event, false);

    // A click beside the journal closes it and does nothing else; on the panel it does nothing.
    if (mHud.journalOpen() && event.type == SDL_MOUSEBUTTONDOWN && !IsMouseFromTouch(event.button.which)) {
        if (!JournalPanel::Contains(event.button.x, event.button.y)) {
            mHud.setJournalOpen(false);
        }
        return;
    }
    if (handleDevInput(event)) {
        return;
    }
    // Held keys repeat nothing here; held controls are read each frame through heldInput instead.
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        handleKeyDown(event.key.keysym.sym, event.key.keysym.scancode);
    }
    if (event.type == SDL_KEYUP &&
        mKeys.pressed(KeyAction::ACTION, event.key.keysym.sym, event.key.keysym.scancode)) {
        perform(Command::ACTION_UP);
    }
}

// The help panel over the paused game: its keys close it, switch the language or the full screen,
// or open the controls page; a click or touch opens the page on its button and closes the help
// anywhere else.
bool KelvoraEngine::handleHelpEvent(const SDL_Event& event) {
    SDL_Point at{-1, -1};
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keycode sym = event.key.keysym.sym;
        const SDL_Scancode code = event.key.keysym.scancode;
        // The key table is not used while help is open; only these keys act, and every other key
        // is swallowed.
        if (mKeys.pressed(KeyAction::HELP, sym, code) || mKeys.pressed(KeyAction::ESCAPE, sym, code)) {
            mHud.setHelpOpen(false);
            updateSoundPause();
        } else if (mKeys.pressed(KeyAction::LANGUAGE, sym, code)) {
            perform(Command::LANGUAGE);
        } else if (mKeys.pressed(KeyAction::FULLSCREEN, sym, code)) {
            perform(Command::FULLSCREEN);
        } else if (sym == SDLK_k) {
            mControls.setOpen(true);
        }
        return true;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN && !IsMouseFromTouch(event.button.which)) {
        at = {event.button.x, event.button.y};
    } else if (event.type == SDL_FINGERDOWN) {
        at = FingerPoint(event.tfinger);
    } else {
        // Other events, key releases among them, stop here without effect.
        return true;
    }
    const SDL_Rect button = ControlsPage::HelpButtonRect();
    if (SDL_PointInRect(&at, &button)) {
        mControls.setOpen(true);
    } else {
        mHud.setHelpOpen(false);
        updateSoundPause();
    }
    return true;
}

// The controls page takes every key press, click and touch while it is open.
bool KelvoraEngine::handleControlsEvent(const SDL_Event& event) {
    ControlsPage::Result result = ControlsPage::NOTHING;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        result = mControls.key(event.key.keysym.sym, event.key.keysym.scancode, mKeys);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && !IsMouseFromTouch(event.button.which)) {
        result = mControls.click(event.button.x, event.button.y);
    } else if (event.type == SDL_FINGERDOWN) {
        const SDL_Point at = FingerPoint(event.tfinger);
        result = mControls.click(at.x, at.y);
    } else {
        // The matching releases and repeated key presses are swallowed as well; anything else
        // returns false and goes on to the help panel or the game.
        return event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP;
    }
    // New or restored bindings refresh the labels everywhere and are saved.
    if (result == ControlsPage::BOUND || result == ControlsPage::RESTORED) {
        keysChanged();
    }
    return true;
}

void KelvoraEngine::keysChanged() {
    mKeys.publishLabels();
    mControls.refresh(mKeys);
    mHud.refresh(mGame, hudFrame());
    saveSettings();
}

// Ctrl+Shift+D, the developer keys, the wheel and a click on the chart; true when the event ends here.
bool KelvoraEngine::handleDevInput(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        // The modifiers from the event and the current keyboard state are combined, so the
        // shortcut is seen either way.
        const SDL_Keymod mods = static_cast<SDL_Keymod>(event.key.keysym.mod | SDL_GetModState());
        if (event.key.keysym.sym == SDLK_d && (mods & KMOD_CTRL) && (mods & KMOD_SHIFT)) {
            perform(Command::DEV_MODE);
            return true;
        }
        // The developer keys never act while the fish hall is open; react runs whether a key was
        // taken or not.
        if (mDev.on() && !mGame.hallOpen()) {
            const DevTools::Result result = mDev.handleKey(event.key.keysym.sym, mGame, mEvents);
            react();
            if (result != DevTools::IGNORED) {
                return true;
            }
        }
    }
    if (mDev.on() && event.type == SDL_MOUSEWHEEL && event.wheel.y != 0) {
        mDev.wheel(static_cast<float>(event.wheel.y), mCamera);
    }
    if (mDev.on() && mPrefs.mShowChart && event.type == SDL_MOUSEBUTTONDOWN &&
        event.button.button == SDL_BUTTON_LEFT && !IsMouseFromTouch(event.button.which)) {
        const SeaChart::Layout chart = SeaChart::LayoutFor(static_cast<float>(GlobalScreenWidth));
        const float mx = static_cast<float>(event.button.x);
        const float my = static_cast<float>(event.button.y);
        const float plotW = static_cast<float>(SeaChart::COLUMNS);
        // A click on the chart's plot moves the boat to the matching place in the world: halfway
        // across the plot gives WORLD_LENGTH_PX / 2.
        if (mx >= chart.mCx0 && mx <= chart.mCx0 + plotW && my >= 10.0f && my <= 84.0f) {
            mDev.teleport((mx - chart.mCx0) / plotW * WORLD_LENGTH_PX, Tr("chart", "Karte"), mGame, mEvents);
            react();
        }
    }
    // Wheel and chart clicks still return false, so the event goes on to the key handling, which
    // ignores it.
    return false;
}

void KelvoraEngine::handleKeyDown(SDL_Keycode key, SDL_Scancode code) {
    // Every row is tried, so one key can perform more than one command.
    for (const KeyRow& row : KEY_TABLE) {
        if (mKeys.pressed(row.mKey, key, code)) {
            perform(row.mCommand);
        }
    }
}

void KelvoraEngine::perform(Command command) {
    Game& g = mGame;
    switch (command) {
    case Command::ESCAPE:
        // Escape closes one thing per press: the journal first, then the hall, and only then does
        // it quit.
        if (mHud.journalOpen()) {
            mHud.setJournalOpen(false);
        } else if (g.hallOpen()) {
            g.setHallOpen(false);
        } else {
            mQuit = true; // the game is saved by run
        }
        break;
    case Command::QUIT:
        mQuit = true;
        break;
    case Command::HALL:
        g.toggleHall(mEvents);
        if (g.hallOpen()) {
            mHud.setJournalOpen(false); // one panel at a time: the hall's
        }
        break;
    case Command::SELL:
        if (g.hallOpen()) {
            g.sellCatch(mEvents);
        }
        break;
    case Command::BUY_LINE:
    case Command::BUY_REEL:
    case Command::BUY_HOLD:
    case Command::BUY_ENGINE:
        if (g.hallOpen()) {
            // The equipment kind is the command's distance from BUY_LINE, so the four buy commands
            // must stay next to each other in Command, in the order of the equipment kinds.
            g.buyEquipment(static_cast<int>(command) - static_cast<int>(Command::BUY_LINE), mEvents);
        }
        break;
    case Command::BUY_LURES:
        if (g.hallOpen()) {
            g.buyLures(mEvents);
        }
        break;
    case Command::NEW_GAME:
        // confirmNewGame decides whether to go ahead now; after a reset the fresh game is saved at
        // once.
        if (mSaver.confirmNewGame(mEvents)) {
            resetGame();
            mEvents.say("%s", Tr("New game started.", "Neues Spiel gestartet."));
            mSaver.save(g, mEvents);
        }
        break;
    case Command::CAMERA_FOLLOW:
        mPrefs.mFollowBait = !mPrefs.mFollowBait;
        saveSettings();
        break;
    case Command::HELP:
        mHud.setHelpOpen(true);
        updateSoundPause();
        break;
    case Command::CATCH_LIST:
        mHud.setCatchListOpen(!mHud.catchListOpen());
        break;
    case Command::JOURNAL:
        // Everywhere (at sea, ashore, in either world) but over the fish hall's panel.
        if (!g.hallOpen()) {
            mHud.setJournalOpen(!mHud.journalOpen());
        }
        break;
    case Command::FULLSCREEN:
        toggleFullscreen();
        break;
    case Command::CHART:
        mPrefs.mShowChart = !mPrefs.mShowChart;
        mHud.refreshStatusSoon();
        mEvents.say("%s",
                    mPrefs.mShowChart ? Tr("Chart: on", "Seekarte: an") : Tr("Chart: off", "Seekarte: aus"));
        saveSettings();
        break;
    case Command::LIGHT:
        g.toggleFloodlight(mEvents);
        saveSettings();
        break;
    case Command::ZOOM:
        // Zoom cycles 0, 1, 2 and back to 0, labelled 1×, 1.5× and 2×.
        mPrefs.mZoomLevel = (mPrefs.mZoomLevel + 1) % 3;
        mEvents.say("Zoom %s", ZoomLabel(mPrefs.mZoomLevel));
        saveSettings();
        break;
    case Command::ASHORE:
        g.toggleAshore(mEvents);
        break;
    case Command::PORTAL:
        // On the up key, PORTAL acts only at sea and FOOT_UP only on foot, so the two rows bound
        // to that key never both act.
        if (!g.onFoot() && g.canEnterPortal()) {
            g.startPortal();
            mHud.setCatchListOpen(false);
        }
        break;
    case Command::FOOT_UP:
        if (g.onFoot()) {
            g.tapUp();
        }
        break;
    case Command::FOOT_DOWN:
        if (g.onFoot()) {
            g.tapDown();
        }
        break;
    case Command::LANGUAGE:
        setLanguage(CurrentLanguage() == LANG_DE ? LANG_EN : LANG_DE, true);
        break;
    case Command::ACTION_DOWN:
        g.actionDown(mEvents);
        break;
    case Command::ACTION_UP:
        g.actionUp();
        break;
    case Command::DEV_MODE:
        mDev.toggle(mEvents);
        break;
    }
    // Every command ends with react, so what the command changed reaches the player.
    react();
}

HeldInput KelvoraEngine::heldInput() {
    // Each held control is on if its key or its touch button is held; the pads are added last.
    HeldInput held = HeldInputFromKeys(SDL_GetKeyboardState(nullptr), mKeys);
    held.mLeft = held.mLeft || mTouch.held(TOUCH_LEFT);
    held.mRight = held.mRight || mTouch.held(TOUCH_RIGHT);
    held.mUp = held.mUp || mTouch.held(TOUCH_REEL);
    held.mDown = held.mDown || mTouch.held(TOUCH_GIVE_LINE);
    held.mDragLooser = held.mDragLooser || mTouch.held(TOUCH_BRAKE_LOOSER);
    held.mDragTighter = held.mDragTighter || mTouch.held(TOUCH_BRAKE_TIGHTER);
    held.mTimeLapse = held.mTimeLapse || mTouch.held(TOUCH_TIME);
    addPadHeld(held);
    return held;
}
