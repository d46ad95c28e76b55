// Events in their fixed order: quit, mouse, start screen, help panel, developer keys, the key table;
// the actions the keys name; the keys held down.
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

} // namespace

void KelvoraEngine::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        mQuit = true;
    }
    if (event.type == SDL_MOUSEMOTION && !IsMouseFromTouch(event.motion.which)) {
        mMouseX = event.motion.x;
        mMouseY = event.motion.y;
        mMouseInside = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) {
        mMouseInside = false;
    }
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                          event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)) {
        mWindowFocused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        updateSoundPause();
        if (!mWindowFocused) {
            mTouch.forgetFingers(); // their lifts may never reach us
        }
    }

    bool pressLike =
        event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN;
    if (mSplashActive) {
        if (pressLike) {
            skipSplash();
        }
        handleFingerEvent(event, true);
        return;
    }

    if (mHelpOpen && event.type != SDL_KEYUP) {
        if (event.type == SDL_KEYDOWN && !event.key.repeat) {
            SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_F1 || key == SDLK_ESCAPE) {
                setHelpOpen(false);
            } else if (key == SDLK_F2) {
                switchLanguage();
            } else if (key == SDLK_F11) {
                toggleFullscreen();
            }
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            setHelpOpen(false);
        }
        handleFingerEvent(event, true);
        return;
    }
    handleFingerEvent(event, false);

    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        SDL_Keymod mods = static_cast<SDL_Keymod>(event.key.keysym.mod | SDL_GetModState());
        if (event.key.keysym.sym == SDLK_d && (mods & KMOD_CTRL) && (mods & KMOD_SHIFT)) {
            toggleDevMode();
            return;
        }
        if (mDevMode && !mHarbourOpen && handleDevKey(event.key.keysym.sym)) {
            return;
        }
    }

    if (mDevMode && event.type == SDL_MOUSEWHEEL && event.wheel.y != 0) {
        devWheel(static_cast<float>(event.wheel.y));
    }
    if (mDevMode && mShowMinimap && event.type == SDL_MOUSEBUTTONDOWN &&
        event.button.button == SDL_BUTTON_LEFT && !IsMouseFromTouch(event.button.which)) {
        const SeaChart::Layout chart = SeaChart::LayoutFor(static_cast<float>(GlobalScreenWidth));
        const float mx = static_cast<float>(event.button.x);
        const float my = static_cast<float>(event.button.y);
        const float plotW = static_cast<float>(SeaChart::COLUMNS);
        if (mx >= chart.mCx0 && mx <= chart.mCx0 + plotW && my >= 10.0f && my <= 84.0f) {
            devTeleport((mx - chart.mCx0) / plotW * SeaChart::WORLD_PX, Tr("chart", "Karte"));
        }
    }

    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        handleKeyDown(event.key);
    }
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_SPACE) {
        onActionUp();
    }
}

void KelvoraEngine::handleKeyDown(const SDL_KeyboardEvent& key) {
    const SDL_Keycode sym = key.keysym.sym;
    if (sym == SDLK_ESCAPE) {
        if (mHarbourOpen) {
            setHarbourOpen(false);
        } else {
            requestQuit();
        }
    }
    if (sym == SDLK_h) {
        onHarbourToggle();
    }
    if (mHarbourOpen) {
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) {
            sellCatch();
        }
        const SDL_Keycode digits[4] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4};
        const SDL_Keycode keypad[4] = {SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4};
        for (int i = 0; i < 4; ++i) {
            if (sym == digits[i] || sym == keypad[i]) {
                buyEquipment(i);
            }
        }
        if (sym == SDLK_5 || sym == SDLK_KP_5) {
            buyLures();
        }
    }
    if (sym == SDLK_r) {
        onResetKey();
    }
    if (sym == SDLK_c) {
        toggleCameraFollow();
    }
    if (sym == SDLK_F1) {
        setHelpOpen(true);
    }
    if (sym == SDLK_i) {
        toggleCatchList();
    }
    if (sym == SDLK_F11) {
        toggleFullscreen();
    }
    if (sym == SDLK_m) {
        toggleChart();
    }
    if (sym == SDLK_l) {
        onLightToggle();
    }
    if (sym == SDLK_z) {
        cycleZoom();
    }
    if (sym == SDLK_f) {
        onFootToggle();
    }
    if ((sym == SDLK_UP || sym == SDLK_w) && !mAshore.onFoot() && canEnterPortal()) {
        startPortal();
    }
    if ((sym == SDLK_w || sym == SDLK_UP) && mAshore.onFoot()) {
        tapFootUp();
    }
    if ((sym == SDLK_s || sym == SDLK_DOWN) && mAshore.onFoot()) {
        tapFootDown();
    }
    if (sym == SDLK_F2) {
        switchLanguage();
    }
    if (sym == SDLK_SPACE) {
        onActionDown();
    }
}

// The named actions behind the keys; touch buttons call the same ones.

void KelvoraEngine::requestQuit() {
    mQuit = true; // the game is saved by run
}

void KelvoraEngine::toggleDevMode() {
    mDevMode = !mDevMode;
    mDevShownM = -99999;
    showMessage("%s", mDevMode ? Tr("Developer mode on", "Entwicklermodus an")
                               : Tr("Developer mode off", "Entwicklermodus aus"));
}

void KelvoraEngine::toggleCameraFollow() {
    mCamFollowBait = !mCamFollowBait;
    saveSettings();
}

void KelvoraEngine::toggleCatchList() {
    mCatchListOpen = !mCatchListOpen;
}

void KelvoraEngine::toggleChart() {
    mShowMinimap = !mShowMinimap;
    mHudRefreshMs = 0;
    showMessage("%s", mShowMinimap ? Tr("Chart: on", "Seekarte: an") : Tr("Chart: off", "Seekarte: aus"));
    saveSettings();
}

void KelvoraEngine::cycleZoom() {
    mZoomLevel = (mZoomLevel + 1) % 3;
    showMessage("Zoom %s", ZoomLabel(mZoomLevel));
    saveSettings();
}

void KelvoraEngine::switchLanguage() {
    setLanguage(CurrentLanguage() == LANG_DE ? LANG_EN : LANG_DE, true);
}

// A press of up or down on foot: stairs and doors take it on the next update.
void KelvoraEngine::tapFootUp() {
    mAshore.tapUp();
}

void KelvoraEngine::tapFootDown() {
    mAshore.tapDown();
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

void KelvoraEngine::update(int dtMs) {
    update(dtMs, heldInput());
}
