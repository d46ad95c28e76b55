// The gamepad in play: its buttons by what the game shows (start screen, controls page, help, fish
// hall, on board or ashore), its sticks and triggers added to the held controls, and the rumble.
#include "KelvoraEngine.hpp"

namespace {

constexpr int PAD_HALL_ROWS = 6;          // sell, then the five purchases
constexpr float PAD_TAUT_TENSION = 0.85f; // of the breaking strain: the line hums in the hands

} // namespace

void KelvoraEngine::startInputs() {
    mKeys.publishLabels();
    mControls.refresh(mKeys);
    mHud.refresh(mGame, hudFrame());
    // Mappings for pads SDL does not know, beside the settings file.
    std::string mappings;
    if (!mPrefs.mPath.empty()) {
        const size_t slash = mPrefs.mPath.find_last_of("/\\");
        mappings = (slash == std::string::npos ? std::string() : mPrefs.mPath.substr(0, slash + 1)) +
                   "gamecontrollerdb.txt";
    }
    mPad.open(mappings);
    mPad.setRumble(mPrefs.mRumble, mPrefs.mRumbleStrengthPct);
}

void KelvoraEngine::handlePadEvent(const SDL_Event& event) {
    std::vector<PadPress> presses;
    mPad.handleEvent(event, presses);
    for (const PadPress& press : presses) {
        performPad(press);
    }
}

void KelvoraEngine::performPad(const PadPress& press) {
    const SDL_GameControllerButton b = press.mButton;
    // Releases first: they end what a press began, whatever opened since.
    if (!press.mDown) {
        if (b == SDL_CONTROLLER_BUTTON_A && !mSplash.active()) {
            perform(Command::ACTION_UP);
        }
        return;
    }
    if (mSplash.active()) {
        mSplash.skip();
        return;
    }
    if (mControls.open()) {
        if (b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_START ||
            b == SDL_CONTROLLER_BUTTON_BACK) {
            mControls.setOpen(false);
        }
        return;
    }
    if (mHud.helpOpen()) {
        if (b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_START) {
            mHud.setHelpOpen(false);
            updateSoundPause();
        } else if (b == SDL_CONTROLLER_BUTTON_X) {
            mControls.setOpen(true);
        }
        return;
    }
    Game& g = mGame;
    if (g.hallOpen()) {
        switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            mPadHallRow = (mPadHallRow + PAD_HALL_ROWS - 1) % PAD_HALL_ROWS;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            mPadHallRow = (mPadHallRow + 1) % PAD_HALL_ROWS;
            break;
        case SDL_CONTROLLER_BUTTON_A:
            perform(mPadHallRow == 0
                        ? Command::SELL
                        : static_cast<Command>(static_cast<int>(Command::BUY_LINE) + mPadHallRow - 1));
            break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_Y:
            perform(Command::HALL);
            break;
        case SDL_CONTROLLER_BUTTON_START:
            perform(Command::HELP);
            break;
        default:
            break;
        }
        return;
    }
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A:
        perform(Command::ACTION_DOWN);
        break;
    case SDL_CONTROLLER_BUTTON_Y:
        // The hall where the boat can moor, else the arch where it opens.
        if (g.canDock()) {
            mPadHallRow = 0;
            perform(Command::HALL);
        } else {
            perform(Command::PORTAL);
        }
        break;
    case SDL_CONTROLLER_BUTTON_X:
        perform(Command::ASHORE);
        break;
    case SDL_CONTROLLER_BUTTON_START:
        perform(Command::HELP);
        break;
    case SDL_CONTROLLER_BUTTON_BACK:
        perform(Command::CHART);
        break;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        perform(Command::CATCH_LIST);
        break;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        perform(Command::JOURNAL);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        perform(Command::FOOT_UP);
        break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        perform(Command::FOOT_DOWN);
        break;
    default:
        break;
    }
}

// The pad's share of the held controls. The stick and the d-pad steer and walk; up and down on
// them climb only ashore, since afloat the triggers reel and give line. A trigger pressed part way
// reels on that share of the steps, so a full press reels exactly as fast as the key.
void KelvoraEngine::addPadHeld(HeldInput& held) {
    const PadHeld pad = mPad.held();
    const bool onFoot = mGame.onFoot();
    held.mLeft = held.mLeft || pad.mStickX < 0.0f || pad.mPadLeft;
    held.mRight = held.mRight || pad.mStickX > 0.0f || pad.mPadRight;
    auto duty = [](float amount, float& carry) {
        if (amount <= 0.0f) {
            carry = 0.0f;
            return false;
        }
        carry += amount;
        if (carry >= 1.0f) {
            carry -= 1.0f;
            return true;
        }
        return false;
    };
    const bool reel = duty(pad.mReel, mReelDuty);
    const bool give = duty(pad.mGive, mGiveDuty);
    held.mUp = held.mUp || reel || (onFoot && (pad.mStickY < 0.0f || pad.mPadUp));
    held.mDown = held.mDown || give || (onFoot && (pad.mStickY > 0.0f || pad.mPadDown));
    held.mDragLooser = held.mDragLooser || pad.mShoulderLeft;
    held.mDragTighter = held.mDragTighter || pad.mShoulderRight;
}

void KelvoraEngine::feelEvents() {
    for (Jolt jolt : mEvents.mJolts) {
        switch (jolt) {
        case Jolt::BITE:
            mPad.rumble(0.35f, 0.7f, 140);
            break;
        case Jolt::SNAP:
            mPad.rumble(1.0f, 0.8f, 450);
            break;
        case Jolt::LANDED:
            mPad.rumble(0.6f, 0.4f, 380);
            break;
        }
    }
}

// A low hum while the line is close to breaking; it stops when the strain eases.
void KelvoraEngine::feelTension() {
    const bool taut =
        mGame.mRod.mState == FishingRod::STATE_HOOKED && mGame.mRod.mTension >= PAD_TAUT_TENSION;
    if (taut) {
        mPad.rumble(0.3f, 0.0f, 120);
    } else if (mTautRumble) {
        mPad.rumble(0.0f, 0.0f, 0);
    }
    mTautRumble = taut;
}
