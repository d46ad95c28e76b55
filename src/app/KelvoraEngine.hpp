// The shell around the game: the window and renderer, the sound device, the touch buttons, the
// settings and the frame loop. Each frame: events → controls → the game's step → its events to the
// HUD, the sound and the save keeper → camera → HUD update → scene → HUD → touch → start screen →
// present. The game itself is a Game value; the shell only glues.
#pragma once

#include "Camera.hpp"
#include "ControlsPage.hpp"
#include "DevTools.hpp"
#include "Game.hpp"
#include "GameEvents.hpp"
#include "GamePad.hpp"
#include "HeldInput.hpp"
#include "Hud.hpp"
#include "KeyBindings.hpp"
#include "SaveKeeper.hpp"
#include "Sound.hpp"
#include "Splash.hpp"
#include "TestTour.hpp"
#include "TouchControls.hpp"
#include "WindowFit.hpp"

#include <SDL.h>
#include <string>

// What the command line asks of a run.
struct LaunchOptions {
    GameStart mStart;
    bool mNoSave = false;
    bool mNewGame = false;
    bool mNoSplash = false;
    bool mTestMode = false;
    bool mDevMode = false;
    int mStartLanguage = -1; // -1: from the settings
    std::string mSaveFileOverride;
    bool mFitWindow = true; // false: the window has the logical size whatever the screen (frame tools)
};

// The player's preferences, kept in the settings file beside the save file.
struct Preferences {
    bool mShowChart = true;
    bool mFollowBait = true; // the camera follows the lure (else the boat)
    int mZoomLevel = 0;
    int mEffectsVolumePct = 100;
    int mAmbienceVolumePct = 100;
    bool mRumble = true;
    int mRumbleStrengthPct = 100;
    std::string mPath;    // empty: not saved
    bool mLoaded = false; // a settings file was read at start
};

// Every single action of a key or a touch button, through one table.
enum class Command {
    ESCAPE, // closes the journal or the fish hall, else quits
    QUIT,
    HALL,
    SELL,
    BUY_LINE,
    BUY_REEL,
    BUY_HOLD,
    BUY_ENGINE,
    BUY_LURES,
    NEW_GAME,
    CAMERA_FOLLOW,
    HELP,
    CATCH_LIST,
    JOURNAL,
    FULLSCREEN,
    CHART,
    LIGHT,
    ZOOM,
    ASHORE,
    PORTAL,
    FOOT_UP,
    FOOT_DOWN,
    LANGUAGE,
    ACTION_DOWN,
    ACTION_UP,
    DEV_MODE,
};

class KelvoraEngine {
  public:
    KelvoraEngine() = default;
    virtual ~KelvoraEngine();
    virtual void run();

    void init(int width, int height, const char* title);
    void close();
    void runOneFrame();
    void update(int dtMs); // with the held keys read from the keyboard and the touch buttons
    void update(int dtMs, const HeldInput& held);
    void render();
    void renderFrame(); // everything of render() but the present

    void handleEvent(const SDL_Event& event);
    void perform(Command command);
    void setLanguage(int lang, bool announce);
    void setTouchMode(bool on);
    // After a binding changed: the texts that name keys, and the settings file.
    void keysChanged();
    // A pad button or stick tip, by what the game shows at the moment.
    void performPad(const PadPress& press);
    // A new game from the launch options: the game, the camera and the HUD back to their start.
    void resetGame();

    // One camera step; a long step (100000 ms) puts the camera where it is going at once.
    void updateCamera(int dtMs);

    // What the frame's HUD and painters read of the shell.
    HudFrame hudFrame() const;
    FrameView frameView() const;

    LaunchOptions mLaunch;
    Preferences mPrefs;
    Game mGame;
    Events mEvents; // what the game reported since they were last handed on
    Hud mHud;
    SaveKeeper mSaver;
    CameraState mCamera;
    DevTools mDev;
    TestTour mTour;
    Splash mSplash;
    EngineSound mEngineSound;
    TouchControls mTouch;
    KeyBindings mKeys;
    GamePad mPad;
    ControlsPage mControls;
    int mPadHallRow = 0; // the fish-hall row the pad's A acts on: 0 sell, 1 ... 5 the purchases
    bool mQuit = false;
    bool mWindowFocused = true; // the mixer holds while the window is in the background
    Uint32 mLastFrameTicks = 0;

  private:
    void react(); // the events so far to the HUD, the mixer and the save keeper
    CameraInputs cameraInputs() const;
    HeldInput heldInput();
    void handleKeyDown(SDL_Keycode key, SDL_Scancode code);
    bool handleHelpEvent(const SDL_Event& event);
    bool handleControlsEvent(const SDL_Event& event);
    void handlePadEvent(const SDL_Event& event);
    void addPadHeld(HeldInput& held);
    void feelEvents();
    void feelTension();
    void startInputs();
    bool handleDevInput(const SDL_Event& event);
    void handleFingerEvent(const SDL_Event& event, bool consumed);
    void updateTouchControls();
    void showTouchButtons();
    void updateSoundPause();
    void loadSettings();
    void saveSettings();
    void toggleFullscreen();
    WindowSize startWindowSize(int width, int height) const;
    void fitWindowToDisplay(); // a window larger than its display's usable area shrinks to fit
    void applyLoadedPreferences();
    bool mSdlStarted = false;
    float mReelDuty = 0.0f; // trigger pressure carried between steps (see addPadHeld)
    float mGiveDuty = 0.0f;
    bool mTautRumble = false;
};
