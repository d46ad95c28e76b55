/*
 * Reads game controllers through SDL's controller API. open starts the subsystem and loads extra
 * mappings, and handleEvent then tracks pads as they come and go and turns their button and stick
 * events into presses. One pad drives at a time, the last one used. Its held buttons live in
 * mDownButtons, so that switching pads or pulling the driving pad sends a release for each of
 * them. held polls the driving pad each frame, with dead zones applied, and rumble scales by the
 * player's strength setting.
 */
#include "GamePad.hpp"

#include "Log.hpp"
#include "SafeFile.hpp"

#include <algorithm>
#include <cmath>

// A raw axis maps to -1 ... 1. The clamp is needed because the low end reaches -32768, one past
// -32767.
float PadAxis(int raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}

// Past the dead zone the value is rescaled to start at 0 and reach 1 at full tilt, keeping its
// sign. A reading half way between the zone and full tilt gives 0.5.
float PadStick(int raw) {
    const float v = PadAxis(raw);
    const float mag = std::fabs(v);
    if (mag <= PAD_STICK_DEAD_ZONE) {
        return 0.0f;
    }
    return std::copysign((mag - PAD_STICK_DEAD_ZONE) / (1.0f - PAD_STICK_DEAD_ZONE), v);
}

// Triggers only rise, so any reading at or below the dead zone gives 0, negative ones included.
// Above it the same rescale as the stick applies, capped at 1.
float PadTrigger(int raw) {
    const float v = PadAxis(raw);
    if (v <= PAD_TRIGGER_DEAD_ZONE) {
        return 0.0f;
    }
    return std::min(1.0f, (v - PAD_TRIGGER_DEAD_ZONE) / (1.0f - PAD_TRIGGER_DEAD_ZONE));
}

// Once started, a second call does nothing. If the subsystem fails to start, mStarted stays false
// and a later call tries again. A mapping file rejected by SafeFile::CanOpen is skipped without a
// log line.
void GamePad::open(const std::string& mappingFile) {
    if (mStarted) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LOG_WARN("no game controllers: %s", SDL_GetError());
        return;
    }
    mStarted = true;
    if (!mappingFile.empty() && SafeFile::CanOpen(mappingFile)) {
        const int added = SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
        if (added < 0) {
            LOG_WARN("controller mappings not read from %s: %s", mappingFile.c_str(), SDL_GetError());
        } else {
            LOG_INFO("%d controller mappings from %s", added, mappingFile.c_str());
        }
    }
    // Pads already plugged in arrive as device-added events.
}

// Every pad is closed and the driving pad and its held buttons are forgotten. The subsystem is
// shut down only if open started it, so a second call just walks an empty list.
void GamePad::close() {
    for (Pad& pad : mPads) {
        SDL_GameControllerClose(pad.mController);
    }
    mPads.clear();
    mActive = nullptr;
    mDownButtons.clear();
    if (mStarted) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        mStarted = false;
    }
}

// This is a linear search by instance ID. The pointer returned points into mPads and is
// invalidated by any push_back or erase on it.
GamePad::Pad* GamePad::find(SDL_JoystickID id) {
    for (Pad& pad : mPads) {
        if (pad.mId == id) {
            return &pad;
        }
    }
    return nullptr;
}

std::string GamePad::name() const {
    const char* n = mActive ? SDL_GameControllerName(mActive) : nullptr;
    return n ? n : "";
}

// Joysticks that SDL cannot treat as controllers are ignored. A new pad starts with its remembered
// stick at rest and drives only if no pad drives yet.
void GamePad::added(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) {
        return;
    }
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (find(id)) {
        return; // opened already (a mapping added later announces it again)
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        LOG_WARN("gamepad %d not opened: %s", deviceIndex, SDL_GetError());
        return;
    }
    mPads.push_back({controller, id, 0.0f, 0.0f});
    const char* n = SDL_GameControllerName(controller);
    LOG_INFO("gamepad connected: %s (%d in use)", n ? n : "unnamed", count());
    if (!mActive) {
        mActive = controller;
    }
}

void GamePad::removed(SDL_JoystickID id, std::vector<PadPress>& presses) {
    Pad* pad = find(id);
    if (!pad) {
        return;
    }
    const char* n = SDL_GameControllerName(pad->mController);
    LOG_INFO("gamepad removed: %s", n ? n : "unnamed");
    const bool driving = pad->mController == mActive;
    SDL_GameControllerClose(pad->mController);
    // The index comes from the pointer before erasing. After this line pad dangles, which is why
    // driving was read first.
    mPads.erase(mPads.begin() + (pad - mPads.data()));
    if (driving) {
        // Nothing the pulled pad held may stay held: its buttons go up now.
        for (SDL_GameControllerButton button : mDownButtons) {
            presses.push_back({button, false});
        }
        mDownButtons.clear();
        // The earliest opened of the remaining pads takes over, or none.
        mActive = mPads.empty() ? nullptr : mPads.front().mController;
        LOG_INFO("gamepad: every held control released");
    }
}

// The left stick tipped past half way, or back, as d-pad presses: menus and doors step once per tip.
void GamePad::stickTips(Pad& pad, std::vector<PadPress>& presses) {
    // A press is sent only when a reading crosses the tip threshold since the last one, so holding
    // the stick over steps once. Tips send no release presses.
    const float x = PadAxis(SDL_GameControllerGetAxis(pad.mController, SDL_CONTROLLER_AXIS_LEFTX));
    const float y = PadAxis(SDL_GameControllerGetAxis(pad.mController, SDL_CONTROLLER_AXIS_LEFTY));
    auto tip = [&](float was, float now, SDL_GameControllerButton neg, SDL_GameControllerButton pos) {
        if (was > -PAD_STICK_TIP && now <= -PAD_STICK_TIP) {
            presses.push_back({neg, true});
        }
        if (was < PAD_STICK_TIP && now >= PAD_STICK_TIP) {
            presses.push_back({pos, true});
        }
    };
    tip(pad.mLastStickX, x, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    tip(pad.mLastStickY, y, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.mLastStickX = x;
    pad.mLastStickY = y;
}

// Every controller event returns true, even one from an unknown or non-driving pad, so the caller
// knows it was taken; other event types return false.
bool GamePad::handleEvent(const SDL_Event& event, std::vector<PadPress>& presses) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        added(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        removed(event.cdevice.which, presses);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        Pad* pad = find(event.cbutton.which);
        if (!pad) {
            return true;
        }
        const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        if (down && pad->mController != mActive) {
            // The last pad used drives; the other one lets go of what it held.
            for (SDL_GameControllerButton held : mDownButtons) {
                presses.push_back({held, false});
            }
            mDownButtons.clear();
            mActive = pad->mController;
        }
        if (pad->mController != mActive) {
            return true;
        }
        // mDownButtons holds each button once, so the presses passed on come in matching down and
        // up pairs per button.
        const auto it = std::find(mDownButtons.begin(), mDownButtons.end(), button);
        if (down && it == mDownButtons.end()) {
            mDownButtons.push_back(button);
        } else if (!down && it != mDownButtons.end()) {
            mDownButtons.erase(it);
        } else {
            return true; // a repeat, or the release of a press another pad made
        }
        presses.push_back({button, down});
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        Pad* pad = find(event.caxis.which);
        if (!pad) {
            return true;
        }
        // Another pad takes over only when an axis is pushed more than half way, so a resting
        // stick's small drift does not steal control.
        if (pad->mController != mActive && std::fabs(PadAxis(event.caxis.value)) > 0.5f) {
            mActive = pad->mController;
        }
        if (pad->mController == mActive) {
            stickTips(*pad, presses);
        }
        return true;
    }
    default:
        return false;
    }
}

// Only the driving pad is polled. With none, the result is PadHeld as it starts out.
PadHeld GamePad::held() const {
    PadHeld held;
    if (!mActive) {
        return held;
    }
    SDL_GameController* c = mActive;
    held.mStickX = PadStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
    held.mStickY = PadStick(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    held.mPadLeft = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT) != 0;
    held.mPadRight = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) != 0;
    held.mPadUp = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP) != 0;
    held.mPadDown = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN) != 0;
    held.mReel = PadTrigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    held.mGive = PadTrigger(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    held.mShoulderLeft = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_LEFTSHOULDER) != 0;
    held.mShoulderRight = SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) != 0;
    return held;
}

// Strength is clamped to 0 ... 100. Switching off stops the driving pad's motors at once;
// switching on starts nothing until the next rumble call.
void GamePad::setRumble(bool on, int strengthPct) {
    mRumbleOn = on;
    mRumbleStrengthPct = std::clamp(strengthPct, 0, 100);
    if (!mRumbleOn && mActive) {
        SDL_GameControllerRumble(mActive, 0, 0, 0);
    }
}

void GamePad::rumble(float low, float high, int ms) {
    if (!mActive || !mRumbleOn) {
        return;
    }
    // Each motor value is scaled by the strength, clamped to 0 ... 1 and mapped onto 0 ... 65535.
    // For example, 0.8 at 50 % gives 0.4 × 65535 = 26214. A negative duration becomes 0.
    const float scale = static_cast<float>(mRumbleStrengthPct) / 100.0f;
    auto motor = [scale](float v) {
        return static_cast<Uint16>(std::clamp(v * scale, 0.0f, 1.0f) * 65535.0f);
    };
    // A pad without motors says so by failing; that is no fault of ours.
    SDL_GameControllerRumble(mActive, motor(low), motor(high), static_cast<Uint32>(std::max(ms, 0)));
}
