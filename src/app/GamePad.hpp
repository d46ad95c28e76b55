// Game controllers through SDL's game-controller layer: plugged in and pulled out while the game
// runs, the most recently used one drives, sticks with a dead zone, triggers as amounts, and rumble
// scaled by the player's setting. It reports buttons and reads the held state; the shell decides
// what they do.
#pragma once

#include <SDL.h>
#include <string>
#include <vector>

// What the driving pad holds this frame, already past the dead zones and clamped.
struct PadHeld {
    float mStickX = 0.0f; // -1 ... 1, zero inside the dead zone
    float mStickY = 0.0f; // -1 up ... 1 down
    bool mPadLeft = false;
    bool mPadRight = false;
    bool mPadUp = false;
    bool mPadDown = false;
    float mReel = 0.0f; // right trigger, 0 ... 1
    float mGive = 0.0f; // left trigger, 0 ... 1
    bool mShoulderLeft = false;
    bool mShoulderRight = false;
};

// A button going down or up, or the left stick tipped past half way (as d-pad presses).
struct PadPress {
    SDL_GameControllerButton mButton = SDL_CONTROLLER_BUTTON_INVALID;
    bool mDown = true;
};

constexpr float PAD_STICK_DEAD_ZONE = 0.25f;
constexpr float PAD_TRIGGER_DEAD_ZONE = 0.08f;
constexpr float PAD_STICK_TIP = 0.5f; // tipping the stick this far counts as a d-pad press

class GamePad {
  public:
    GamePad() = default;
    ~GamePad() { close(); }
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    // Starts SDL's controller layer; `mappingFile` (may be missing) adds mappings to the built-in ones.
    void open(const std::string& mappingFile);
    void close();

    // Device, button and axis events; the presses they mean are appended. True when the event
    // was the pad's. Pulling out the driving pad releases everything it held.
    bool handleEvent(const SDL_Event& event, std::vector<PadPress>& presses);

    PadHeld held() const;
    bool connected() const { return mActive != nullptr; }
    int count() const { return static_cast<int>(mPads.size()); }
    std::string name() const;

    // lowPct/highPct of full strength for ms, scaled by the setting; nothing without rumble.
    void rumble(float low, float high, int ms);
    void setRumble(bool on, int strengthPct);
    bool rumbleOn() const { return mRumbleOn; }
    int rumbleStrengthPct() const { return mRumbleStrengthPct; }

  private:
    struct Pad {
        SDL_GameController* mController = nullptr;
        SDL_JoystickID mId = -1;
        float mLastStickX = 0.0f;
        float mLastStickY = 0.0f;
    };
    Pad* find(SDL_JoystickID id);
    void added(int deviceIndex);
    void removed(SDL_JoystickID id, std::vector<PadPress>& presses);
    void stickTips(Pad& pad, std::vector<PadPress>& presses);

    std::vector<Pad> mPads;
    SDL_GameController* mActive = nullptr;
    bool mStarted = false;
    bool mRumbleOn = true;
    int mRumbleStrengthPct = 100;
    std::vector<SDL_GameControllerButton> mDownButtons; // of the driving pad, released on unplug
};

// An axis value from SDL as -1 ... 1 (any value, even one out of range, is clamped).
float PadAxis(int raw);
// A stick axis past its dead zone, rescaled so the edge of the zone is 0 and full tilt is 1.
float PadStick(int raw);
// A trigger as 0 ... 1 past its dead zone; negative readings count as released.
float PadTrigger(int raw);
