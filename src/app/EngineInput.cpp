// Events in their fixed order: quit, mouse, start screen, help panel, developer keys, the key table;
// every key and touch button names a Command, and one switch carries them out.
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "SeaChart.hpp"

namespace {

bool IsMouseFromTouch(Uint32 which) {
    return which == SDL_TOUCH_MOUSEID;
}

const char* ZoomLabel(int level) {
    switch (level) {
    case 1:
        return Tr("1.5×", "1,5×");
    case 2:
        return "2×";
    default:
        return "1×";
    }
}

struct KeyRow {
    SDL_Keycode mKey;
    Command mCommand;
};

// Tested in this order; several rows can act on one key.
constexpr KeyRow KEY_TABLE[] = {
    {SDLK_ESCAPE, Command::ESCAPE},     {SDLK_h, Command::HALL},
    {SDLK_RETURN, Command::SELL},       {SDLK_KP_ENTER, Command::SELL},
    {SDLK_1, Command::BUY_LINE},        {SDLK_KP_1, Command::BUY_LINE},
    {SDLK_2, Command::BUY_REEL},        {SDLK_KP_2, Command::BUY_REEL},
    {SDLK_3, Command::BUY_HOLD},        {SDLK_KP_3, Command::BUY_HOLD},
    {SDLK_4, Command::BUY_ENGINE},      {SDLK_KP_4, Command::BUY_ENGINE},
    {SDLK_5, Command::BUY_LURES},       {SDLK_KP_5, Command::BUY_LURES},
    {SDLK_r, Command::NEW_GAME},        {SDLK_c, Command::CAMERA_FOLLOW},
    {SDLK_F1, Command::HELP},           {SDLK_i, Command::CATCH_LIST},
    {SDLK_F11, Command::FULLSCREEN},    {SDLK_m, Command::CHART},
    {SDLK_l, Command::LIGHT},           {SDLK_z, Command::ZOOM},
    {SDLK_f, Command::ASHORE},          {SDLK_UP, Command::PORTAL},
    {SDLK_w, Command::PORTAL},          {SDLK_w, Command::FOOT_UP},
    {SDLK_UP, Command::FOOT_UP},        {SDLK_s, Command::FOOT_DOWN},
    {SDLK_DOWN, Command::FOOT_DOWN},    {SDLK_F2, Command::LANGUAGE},
    {SDLK_SPACE, Command::ACTION_DOWN}, {SDLK_j, Command::JOURNAL},
};

} // namespace

void KelvoraEngine::handleEvent(const SDL_Event& event) {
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
        mWindowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        updateSoundPause();
        if (!mWindowFocused) {
            mTouch.forgetFingers(); // their lifts may never reach us
        }
    }

    const bool pressLike =
        event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    if (mSplash.active()) {
        if (pressLike) {
            mSplash.skip();
        }
        handleFingerEvent(event, true);
        return;
    }

    if (mHud.helpOpen() && event.type != SDL_KEYUP) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_F1 || key == SDLK_ESCAPE) {
                mHud.setHelpOpen(false);
                updateSoundPause();
            } else if (key == SDLK_F2) {
                perform(Command::LANGUAGE);
            } else if (key == SDLK_F11) {
                perform(Command::FULLSCREEN);
            }
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            mHud.setHelpOpen(false);
            updateSoundPause();
        }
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
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        handleKeyDown(event.key.keysym.sym);
    }
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_SPACE) {
        perform(Command::ACTION_UP);
    }
}

// Ctrl+Shift+D, the developer keys, the wheel and a click on the chart; true when the event ends here.
bool KelvoraEngine::handleDevInput(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const SDL_Keymod mods = static_cast<SDL_Keymod>(event.key.keysym.mod | SDL_GetModState());
        if (event.key.keysym.sym == SDLK_d && (mods & KMOD_CTRL) && (mods & KMOD_SHIFT)) {
            perform(Command::DEV_MODE);
            return true;
        }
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
        if (mx >= chart.mCx0 && mx <= chart.mCx0 + plotW && my >= 10.0f && my <= 84.0f) {
            mDev.teleport((mx - chart.mCx0) / plotW * WORLD_LENGTH_PX, Tr("chart", "Karte"), mGame, mEvents);
            react();
        }
    }
    return false;
}

void KelvoraEngine::handleKeyDown(SDL_Keycode key) {
    for (const KeyRow& row : KEY_TABLE) {
        if (row.mKey == key) {
            perform(row.mCommand);
        }
    }
}

void KelvoraEngine::perform(Command command) {
    Game& g = mGame;
    switch (command) {
    case Command::ESCAPE:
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
            g.buyEquipment(static_cast<int>(command) - static_cast<int>(Command::BUY_LINE), mEvents);
        }
        break;
    case Command::BUY_LURES:
        if (g.hallOpen()) {
            g.buyLures(mEvents);
        }
        break;
    case Command::NEW_GAME:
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
        mPrefs.mZoomLevel = (mPrefs.mZoomLevel + 1) % 3;
        mEvents.say("Zoom %s", ZoomLabel(mPrefs.mZoomLevel));
        saveSettings();
        break;
    case Command::ASHORE:
        g.toggleAshore(mEvents);
        break;
    case Command::PORTAL:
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
    react();
}

HeldInput KelvoraEngine::heldInput() const {
    HeldInput held = HeldInputFromKeys(SDL_GetKeyboardState(nullptr));
    held.mLeft = held.mLeft || mTouch.held(TOUCH_LEFT);
    held.mRight = held.mRight || mTouch.held(TOUCH_RIGHT);
    held.mUp = held.mUp || mTouch.held(TOUCH_REEL);
    held.mDown = held.mDown || mTouch.held(TOUCH_GIVE_LINE);
    held.mDragLooser = held.mDragLooser || mTouch.held(TOUCH_BRAKE_LOOSER);
    held.mDragTighter = held.mDragTighter || mTouch.held(TOUCH_BRAKE_TIGHTER);
    held.mTimeLapse = held.mTimeLapse || mTouch.held(TOUCH_TIME);
    return held;
}
