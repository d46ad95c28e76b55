// The one object that owns the game: window and renderer, the simulation, every on-screen text
// and the frame loop. Its methods live in several Engine*.cpp files, one per concern.
#pragma once

#include "Boat.hpp"
#include "Camera.hpp"
#include "Draw.hpp"
#include "EngineHudText.hpp"
#include "Equipment.hpp"
#include "Fish.hpp"
#include "FishHall.hpp"
#include "FishingRod.hpp"
#include "Forage.hpp"
#include "FrameView.hpp"
#include "HeldInput.hpp"
#include "Lighting.hpp"
#include "NetGear.hpp"
#include "SaveState.hpp"
#include "SeaLife.hpp"
#include "Sound.hpp"
#include "Text.hpp"
#include "TimeOfDay.hpp"
#include "TouchControls.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <SDL.h>
#include <array>
#include <string>
#include <vector>

constexpr int DEPTH_LABEL_COUNT = 13;
constexpr int DEV_TEXT_COUNT = 4;
constexpr float START_X_DEFAULT = 1000.0f; // world units: 100 m from the west end, by the harbour

class KelvoraEngine {
  public:
    enum FootMode {
        FOOT_GROUND = 0,
        FOOT_STAIRS_UP = 1,
        FOOT_STAIRS_DOWN = 2,
        FOOT_PLATFORM = 3,
        FOOT_INSIDE = 4,
        FOOT_PALM = 5
    };

    KelvoraEngine() = default;
    virtual ~KelvoraEngine();
    virtual void run();

    void init(int width, int height, const char* title);
    void runOneFrame();
    void close();
    void update(int dtMs); // with the held keys read from the keyboard
    void update(int dtMs, const HeldInput& held);
    void render();
    void renderFrame(); // everything of render() but the present

    void refreshTexts();
    void setLanguage(int lang, bool announce);
    void skipSplash();
    void renderSplash();

    // Input: events go through the key table to the named actions, which touch buttons call as well
    void handleEvent(const SDL_Event& event);
    void handleKeyDown(const SDL_KeyboardEvent& key);
    HeldInput heldInput() const;
    void requestQuit();
    void toggleDevMode();
    void toggleCameraFollow();
    void toggleCatchList();
    void toggleChart();
    void cycleZoom();
    void switchLanguage();
    void tapFootUp();
    void tapFootDown();

    // HUD and panels
    void showMessage(const char* format, ...) SDL_PRINTF_VARARG_FUNC(2);
    void setHelpOpen(bool open);
    void renderHud();
    void renderHelpPanel();
    void updateHud(int dtMs);
    void updateCatchHud();
    void updateCatchList();
    void updateDragText();
    void updateHoverLabel();
    void renderCatchBoard();
    void renderCatchList();
    void renderDepthScale();
    void renderDrill();
    void renderCastMeter();
    void renderHoverLabel();
    void renderBiteNotice();
    void renderMinimap();        // the sea chart, top right
    bool hudTouchLayout() const; // touch buttons on screen: board and list move, prompts and hints go

    // Catch handling
    void handleRodEvents();
    void netHauled();
    // The net boat with its trawl out.
    bool netOut() const { return mBoat.variant() == BOAT_NET && mNet.isOut(); }
    void loseLure(const char* what);
    float holdWeightKg() const;

    // Fish hall and equipment
    bool canDock() const;
    float holdCapacityKg() const { return mEquipment.value(EQUIP_HOLD); }
    void applyEquipment();
    void renderHarbourPanel();

    // Window
    void toggleFullscreen();

    // Sound: channels run only while the help is closed and the window has the focus.
    void updateSoundPause();
    // One footstep: surface 0 wood, 1 sand, 2 ground, 3 stone; the foot's lowest bit picks the
    // variant and the channel; a running step is louder than a walking one.
    void footstep(int surface, int foot, bool running);
    // Metres per second the line ran out (+) or in (-) over one step; 0 when the rod changed state.
    static float lineRateMps(int stateBefore, int stateAfter, float lineBeforeM, float lineAfterM, int dtMs);

    // Clock and light
    void updateDaytime(int dtMs, bool fastForward);
    void updateLights();
    SDL_Color lit(SDL_Color c) const;
    void buildMinimap();

    // The frame view every painter gets, built once per frame; the sky, water and light passes
    FrameView frameView() const;
    void renderSky(const FrameView& view);
    void renderWater(const FrameView& view);
    void renderLightRays(const FrameView& view);
    void renderBoatLight(const FrameView& view);
    void renderSurfaceOverlay(const FrameView& view);
    void renderSeabed(const FrameView& view);
    // The painted home coast: horizon land, the harbour backdrop (its lantern height into mLampY),
    // the lighthouse's light, the pier and the fish hall with its sign.
    void renderDistantLand(const FrameView& view);
    void renderBackdrop(const FrameView& view);
    void renderCoast(const FrameView& view);
    void renderFishHall(const FrameView& view);
    float lighthouseLampY() const; // the last lantern height drawn, or where it stands
    Vec2 boatKeelWorld() const { return mBoat.keelWorld(); }

    // Camera and zoom
    void updateCamera(int dtMs);
    void updateZoom(int dtMs);
    CameraInputs cameraInputs() const;
    float zoomX(float sx) const { return mZoom * (sx - mViewOX); }
    float zoomY(float sy) const { return mZoom * (sy - mViewOY); }
    float unzoomX(float x) const { return mViewOX + x / mZoom; }
    float unzoomY(float y) const { return mViewOY + y / mZoom; }

    // Actions that belong to systems still to come (each body says what will go there).
    void onHarbourToggle();
    void setHarbourOpen(bool open);
    void sellCatch();
    void buyEquipment(int kind);
    void buyLures();
    void updateHarbourPanel();
    void onResetKey();
    void onLightToggle();
    void onFootToggle();
    void onActionDown();
    void onActionUp();
    bool handleDevKey(SDL_Keycode key);
    void devJumpTo(int index);
    void devTeleport(float worldX, const char* name);
    void devStartFreeCamera();
    void devPanCamera(const HeldInput& held, float dtMs);
    void devWheel(float wheelY);
    void renderDevPanel();
    void updateTouchControls();
    void setTouchMode(bool on);
    // Finger events after the start screen and the help; `consumed`: that touch already acted there.
    void handleFingerEvent(const SDL_Event& event, bool consumed);
    void showTouchButtons();
    void updateTestTour(int dtMs);
    // Per-frame CPU of the tour (update and drawing before the present), in milliseconds.
    void recordTourFrame(float cpuMs);
    void resetGame();
    void loadSettings();
    void saveSettings();
    void setupSaveGame();
    void applySaveState(const SaveState& st);
    void fillSaveState(SaveState& st) const;
    void saveGame();
    float gameMinutesTotal() const; // (day - 1) * 1440 + hour * 60

    // Ashore on foot: the harbour, the beach island and the ruin
    bool canGoAshore() const;
    bool canBoard() const;
    int footSurface() const; // 0 wood, 1 sand, 2 ground, 3 stone, -1 none
    void updateOnFoot(int dtMs, float dir, bool up, bool down);
    // One frame ashore: the taps and held keys become up and down, then walking and footsteps.
    void walkAshore(int dtMs, float dir, bool upHeld, bool downHeld);
    void updateFootPrompt();
    // Where a player ashore is kept in the save: a place on the ground (area, level, x).
    void footStandingPlace(int& area, int& level, float& x) const;
    // Puts the player ashore standing at a kept place, clamped into the walkable ranges.
    void placeAshore(int area, int level, float x, float facing);

    // The two worlds and the passage through the rock arch
    void loadWorldData(int world); // build a world and its fresh population
    void stashWorld();             // freeze the current world's population
    void restoreWorld(int world);  // thaw a world's population, aged by the time away
    void enterWorld(int world);
    bool canEnterPortal() const;
    void startPortal();
    void updatePortal(float dtMs); // counts the passage down; switches worlds when the screen is dark
    int portalFadeAlpha() const;   // 0 ... 255 over the scene and the HUD during the passage
    void updatePortalText();

    // --- Start parameters (from the command line) ---
    float mStartX = START_X_DEFAULT;
    float mStartHour = -1.0f;
    int mStartMoneyCents = 0;
    bool mNoSave = false;
    bool mNewGame = false;
    bool mNoSplash = false;
    int mStartLanguage = -1;
    std::string mSaveFileOverride;

    // --- Developer mode and test tour ---
    bool mDevMode = false;
    bool mDevCamFree = false;
    bool mDevFullBright = false;
    float mDevCamX = 0.0f;
    float mDevCamY = 0.0f;
    bool mTestMode = false;
    bool mTestPassed = false;
    int mTestStep = -1;
    int mTestStepMs = 0;
    int mTestFrames = 0;
    std::vector<float> mTestStepCpuMs; // this step's frames
    std::vector<float> mTestTourCpuMs; // every frame of the tour
    std::array<Text*, DEV_TEXT_COUNT> mHudDev{};
    int mDevShownM = -99999;

    // --- Frame loop ---
    bool mQuit = false;
    Uint32 mLastFrameTicks = 0;

    // --- Simulation modules (by value) ---
    World mWorld;
    Water mWater;
    Boat mBoat;
    FishingRod mRod;
    FishPopulation mFishes;
    NetGear mNet;
    SeaLife::State mSeaLife;
    Forage::State mForage;
    Equipment mEquipment;
    TimeOfDay mTime;
    Lighting mLight;
    EngineSound mEngineSound;
    TouchControls mTouch;

    // --- Sound ---
    bool mWindowFocused = true; // the mixer holds while the window is in the background
    int mEffectsVolumePct = 100;
    int mAmbienceVolumePct = 100;

    // --- Light state ---
    int mBoatLightMode = 0; // 0 automatic, 1 on, 2 off
    bool mBoatLightOn = false;
    float mDaylight = 1.0f;
    float mTwilight = 0.0f;
    float mLandLight = 1.0f;
    float mLampY = -200.0f; // the lighthouse lantern's world y as last drawn; -200 before that

    // --- Hold and money ---
    std::vector<CatchRecord> mCatches;
    int mMoneyCents = 0;
    int mLures = 10;
    bool mHarbourOpen = false;

    // --- Worlds, parked boat, portal ---
    float mParkedX = 590.0f;
    int mParkedFacing = 1;
    int mParkedWorld = 0;
    std::array<WorldStash, 2> mStash; // each world's population while the player is in the other
    float mPortalMs = 0.0f;
    bool mPortalSwitched = false;
    Text* mHudPortal = nullptr;

    // --- On foot ---
    bool mOnFoot = false;
    float mFootX = 0.0f;
    int mFootFacing = -1;
    float mFootWalk = 0.0f;
    bool mFootMoving = false;
    FootMode mFootMode = FOOT_GROUND;
    int mFootHut = -1;
    int mFootPalm = -1;
    int mFootArea = 0;
    int mFootLevel = 0;
    float mStairX0 = 0.0f, mStairY0 = 0.0f, mStairX1 = 0.0f, mStairY1 = 0.0f;
    int mFootDoorKind = -1;
    bool mFootTapUp = false;
    bool mFootTapDown = false;
    bool mFootRunning = false;
    int mFootStepIndex = 0;
    int mFootStairStep = -1;
    float mFootT = 0.0f;
    float mFootY = 0.0f;
    bool mFootGotCoconut = false;
    int mHutVisits = 0;
    Text* mHudFootPrompt = nullptr;
    int mShownFootPrompt = -1;

    // --- Persistence ---
    std::string mSavePath;
    std::string mSettingsPath;
    bool mSettingsLoaded = false;
    float mAutosaveMs = 30000.0f;
    bool mSaveErrorShown = false;
    float mResetArmedMs = 0.0f;

    // --- Start screen ---
    SDL_Texture* mSplashTex = nullptr;
    bool mSplashActive = false;
    float mSplashMs = 0.0f;
    Text* mSplashHint = nullptr;

    // --- Camera and zoom ---
    float mCamX = 0.0f;
    float mCamY = 0.0f;
    bool mCamFollowBait = true;
    int mZoomLevel = 0;
    float mZoom = 1.0f;
    float mViewOX = 0.0f;
    float mViewOY = 0.0f;

    // --- Sea chart ---
    bool mShowMinimap = true;
    std::vector<float> mMiniDepth;

    // --- HUD and panels ---
    Text* mHudTitle = nullptr;
    Text* mHudStatus = nullptr;
    Text* mHudHelp = nullptr;
    std::array<Text*, HELP_ROW_COUNT> mHelpKeys{};
    std::array<Text*, HELP_ROW_COUNT> mHelpTexts{};
    Text* mHelpFooter = nullptr;
    bool mHelpOpen = false;
    Text* mHudLine = nullptr;
    std::array<Text*, 2> mHudCatch{};
    std::array<Text*, 2> mHudCatchShadow{};
    std::array<Text*, CATCH_LIST_LINES> mCatchList{};
    bool mCatchListOpen = false;
    int mShownListCents = -1; // change keys of the catch list, the language among them
    int mShownListCount = -1;
    int mShownListLang = -1;
    Text* mHudBite = nullptr;
    Text* mHoverLabel = nullptr;
    std::string mHoverName;
    Uint32 mHoverSinceMs = 0;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mMouseInside = false;
    Text* mHudMessage = nullptr;
    Text* mHudDrillLabel = nullptr;
    Text* mHudBrake = nullptr;
    Text* mHudClock = nullptr;
    Text* mHallSign = nullptr;
    std::array<Text*, HARBOUR_LINE_COUNT> mHarbourLines{};
    int mShownClockMinute = -1;
    float mMessageMs = 0.0f;
    float mShownBrakeKg = -1.0f;
    float mShownLineKg = 0.0f;
    std::array<Text*, DEPTH_LABEL_COUNT> mDepthLabels{};
    int mHudRefreshMs = 0;

  private:
    void startFlight(float x0, float y0, float x1, float y1, bool upwards);
    void enterDoor(const char* greeting);
    void createTexts();
    void destroyTexts();
    void loadSplash();
    bool mSdlStarted = false;
};

// Set by the entry point; nothing else uses it.
extern KelvoraEngine* ase;
