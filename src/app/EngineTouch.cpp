// The touch buttons in play: touch mode switching on at the first finger, which buttons show in
// each situation, and the commands their taps stand for. Held buttons are read with the keys.
#include "KelvoraEngine.hpp"

#include "Lang.hpp"

namespace {

// Fingers from a real touch screen, or the mouse pretending to be one.
bool FromTouchScreen(const SDL_TouchFingerEvent& f) {
    if (f.touchId == SDL_MOUSE_TOUCHID) {
        return true;
    }
    return SDL_GetTouchDeviceType(f.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

} // namespace

void KelvoraEngine::setTouchMode(bool on) {
    if (on == mTouch.isEnabled()) {
        return;
    }
    mTouch.setEnabled(on);
    mGame.setShortPrompts(on);
    mHud.setTouchLayout(on);
}

// Finger events after the start screen and the help panel had their say: `consumed` tells that
// this touch already did something there, so the finger holds nothing until it is lifted.
void KelvoraEngine::handleFingerEvent(const SDL_Event& event, bool consumed) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) {
        return;
    }
    if (event.type == SDL_FINGERDOWN && !mTouch.isEnabled() && FromTouchScreen(event.tfinger)) {
        setTouchMode(true);
    }
    if (!mTouch.isEnabled()) {
        return;
    }
    mTouch.handleEvent(event);
    if (consumed && event.type == SDL_FINGERDOWN) {
        mTouch.ignoreFinger(event.tfinger.fingerId);
    }
}

void KelvoraEngine::showTouchButtons() {
    const Game& g = mGame;
    mTouch.hideAll();
    // Over the journal only its own button shows, to close it again; the game goes on meanwhile.
    if (mHud.journalOpen() && !g.hallOpen()) {
        mTouch.show(TOUCH_JOURNAL, Tr("Close", "Schließen"), 1200.0f, 676.0f);
        return;
    }
    if (g.hallOpen()) {
        if (!g.hold().catches().empty()) {
            mTouch.show(TOUCH_SELL, nullptr, 520.0f, 652.0f);
        }
        mTouch.show(TOUCH_HARBOUR, Tr("Close", "Schließen"), 760.0f, 652.0f);
        for (int k = 0; k < EQUIP_COUNT; ++k) {
            if (!g.hold().equipment().isMaxed(k)) {
                mTouch.show(static_cast<TouchAction>(TOUCH_BUY_LINE + k), nullptr, 980.0f,
                            386.0f + 38.0f * static_cast<float>(k));
            }
        }
        if (g.hold().lures() <= LURE_BOX_MAX - LURE_PACK) {
            mTouch.show(TOUCH_BUY_LURES, nullptr, 980.0f, 538.0f);
        }
        return;
    }
    mTouch.show(TOUCH_JOURNAL, Tr("Journal", "Fangbuch"), 856.0f, 182.0f);
    mTouch.show(TOUCH_LEFT);
    mTouch.show(TOUCH_RIGHT);
    mTouch.show(TOUCH_LIGHT);
    mTouch.show(TOUCH_TIME);
    mTouch.show(TOUCH_LANG);
    if (g.onFoot()) {
        if (g.canBoard()) {
            mTouch.show(TOUCH_FOOT, Tr("Board", "An Bord"), 640.0f, 235.0f);
        }
        mTouch.show(TOUCH_REEL, Tr("Up", "Hoch"));
        mTouch.show(TOUCH_GIVE_LINE, Tr("Down", "Runter"));
        return;
    }
    mTouch.show(TOUCH_CAMERA);
    if (g.mBoat.variant() == BOAT_NET) {
        mTouch.show(TOUCH_GIVE_LINE, Tr("Lower net", "Netz ab"));
        mTouch.show(TOUCH_REEL, Tr("Haul", "Einholen"));
    } else {
        const FishingRod::State s = g.mRod.mState;
        if (s == FishingRod::STATE_CHARGING || (s == FishingRod::STATE_IDLE && !g.mBoat.isTurning())) {
            mTouch.show(TOUCH_ACTION, Tr("Cast", "Werfen"));
        } else if (s == FishingRod::STATE_IN_WATER) {
            const bool bite = g.mRod.isBiting();
            mTouch.show(TOUCH_ACTION, bite ? Tr("Strike", "Anschlagen") : Tr("Jerk", "Rucken"));
            mTouch.setHighlight(TOUCH_ACTION, bite);
            mTouch.show(TOUCH_GIVE_LINE, Tr("Line out", "Schnur"));
            mTouch.show(TOUCH_REEL, Tr("Reel in", "Einholen"));
        } else if (s == FishingRod::STATE_HOOKED) {
            mTouch.show(TOUCH_REEL, Tr("Reel in", "Einholen"));
            mTouch.show(TOUCH_BRAKE_LOOSER);
            mTouch.show(TOUCH_BRAKE_TIGHTER);
        }
    }
    mTouch.show(TOUCH_CATCH_LIST);
    const bool dock = g.canDock();
    if (dock) {
        mTouch.show(TOUCH_HARBOUR, Tr("Fish hall", "Fischhalle"), 640.0f, 235.0f);
    } else if (g.canEnterPortal()) {
        mTouch.show(TOUCH_PORTAL);
    }
    if (g.canGoAshore()) {
        // Beside the hall button when both are offered at the pier.
        mTouch.show(TOUCH_FOOT, Tr("Ashore", "An Land"), dock ? 770.0f : 640.0f, 235.0f);
    }
}

void KelvoraEngine::updateTouchControls() {
    if (!mTouch.isEnabled()) {
        return;
    }
    showTouchButtons();
    mTouch.update();
    struct TouchCommand {
        TouchAction mButton;
        Command mCommand;
    };
    static constexpr TouchCommand TAPS[] = {
        {TOUCH_ACTION, Command::ACTION_DOWN},    {TOUCH_HARBOUR, Command::HALL},
        {TOUCH_FOOT, Command::ASHORE},           {TOUCH_SELL, Command::SELL},
        {TOUCH_CATCH_LIST, Command::CATCH_LIST}, {TOUCH_BUY_LINE, Command::BUY_LINE},
        {TOUCH_BUY_REEL, Command::BUY_REEL},     {TOUCH_BUY_HOLD, Command::BUY_HOLD},
        {TOUCH_BUY_ENGINE, Command::BUY_ENGINE}, {TOUCH_BUY_LURES, Command::BUY_LURES},
        {TOUCH_PORTAL, Command::PORTAL},         {TOUCH_LIGHT, Command::LIGHT},
        {TOUCH_CAMERA, Command::CAMERA_FOLLOW},  {TOUCH_LANG, Command::LANGUAGE},
        {TOUCH_JOURNAL, Command::JOURNAL},
    };
    for (const TouchCommand& tap : TAPS) {
        if (mTouch.pressed(tap.mButton)) {
            perform(tap.mCommand);
        }
        if (tap.mButton == TOUCH_ACTION && mTouch.released(TOUCH_ACTION)) {
            perform(Command::ACTION_UP);
        }
    }
}
