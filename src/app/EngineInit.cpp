// Start-up and shutdown: window and renderer, texts, sprite sheets and sounds, the game, the
// settings, the saved game and the start screen; released again in reverse.
#include "AssetFolder.hpp"
#include "Assets.hpp"
#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Figures.hpp"
#include "Forage.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Platform.hpp"
#include "SeaLife.hpp"
#include "Units.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <string>

namespace {

// The window's icon, painted with the rest of the art; without it the system shows its default.
void SetWindowIcon(SDL_Window* window) {
    const std::string file = AssetFile(ASSET_ICON);
    SDL_Surface* icon = IMG_Load(file.c_str());
    if (!icon) {
        LOG_ERROR("Can't load %s: %s", file.c_str(), SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    // The surface is freed right after it has been handed to the window.
    SDL_FreeSurface(icon);
}

} // namespace

KelvoraEngine::~KelvoraEngine() {
    // close checks and clears what it releases, so running it again does no harm.
    close();
}

void KelvoraEngine::init(int width, int height, const char* title) {
    GlobalScreenWidth = width;
    GlobalScreenHeight = height;

    // Failures are logged and start-up goes on; the later steps check the window and renderer for
    // null.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Init failed: %s", SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "TTF_Init failed: %s", TTF_GetError());
    }
    mSdlStarted = true;

    const WindowSize windowSize = startWindowSize(width, height);
    GlobalGameWindow =
        SDL_CreateWindow(title ? title : "Kelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         windowSize.mW, windowSize.mH, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!GlobalGameWindow) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot create window: %s", SDL_GetError());
    } else {
        SetWindowIcon(GlobalGameWindow);
    }
    if (RunningUnderWine()) {
        // Under Wine the OpenGL driver is asked for at default priority, so an explicit setting
        // still wins.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    }
    if (GlobalGameWindow) {
        GlobalGameRenderer = SDL_CreateRenderer(GlobalGameWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!GlobalGameRenderer) {
            // If no accelerated renderer can be made, the driver hint is cleared with override
            // priority and any renderer is tried with no flags.
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "", SDL_HINT_OVERRIDE);
            GlobalGameRenderer = SDL_CreateRenderer(GlobalGameWindow, -1, 0);
        }
    }
    if (GlobalGameRenderer) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(GlobalGameRenderer, &info) == 0) {
            LOG_INFO("renderer: %s%s", info.name,
                     (info.flags & SDL_RENDERER_ACCELERATED) ? " (accelerated)" : "");
        }
        // The game keeps drawing at width by height whatever size the window takes.
        SDL_RenderSetLogicalSize(GlobalGameRenderer, width, height);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot create renderer: %s", SDL_GetError());
    }

    mHud.createTexts();
    mControls.createTexts();

    mTouch.init();
    mGame.mBoat.loadSprites();
    mEngineSound.init();
    mGame.mFishes.loadSprites();
    DeepSea::LoadSprites();
    SeaLife::LoadSprites();
    Forage::LoadSprites();
    Harbour::LoadFigureSprites();

    mDev.setOn(mLaunch.mDevMode);
    mTour.setOn(mLaunch.mTestMode);
    if (mLaunch.mStartLanguage >= 0) {
        SetLanguage(mLaunch.mStartLanguage);
    }
    mGame.setScreenWidth(static_cast<float>(width));
    mGame.setStart(mLaunch.mStart);
    mHud.refresh(mGame, hudFrame());

    // The order matters: a fresh game first, then settings and inputs, then the saver, which can
    // load a saved game over it, and preferences from that save only after.
    resetGame();
    loadSettings();
    startInputs();
    mSaver.setup(mLaunch.mNoSave, mLaunch.mNewGame, mLaunch.mSaveFileOverride, mGame, mEvents);
    if (mSaver.hasLoaded()) {
        applyLoadedPreferences();
    }
    react();
    // With no settings file read, one is written from what is now in force.
    if (!mPrefs.mLoaded) {
        saveSettings();
    }

    if (!mLaunch.mNoSplash) {
        mSplash.load(mTouch.isEnabled());
    }
}

// A game loaded from the save file: the camera and the HUD go to it, and files from before the
// settings file carried the preferences.
void KelvoraEngine::applyLoadedPreferences() {
    if (!mPrefs.mLoaded) {
        const SaveState& st = mSaver.loaded();
        // A light mode outside 0 to 2 falls back to 0.
        mGame.setFloodlightMode(st.mLightMode >= 0 && st.mLightMode <= 2 ? st.mLightMode : 0);
        mPrefs.mShowChart = st.mShowMinimap;
        mPrefs.mFollowBait = st.mCamFollowBait;
        // A language on the command line beats the one in the save.
        if (st.mLanguage >= 0 && mLaunch.mStartLanguage < 0 && st.mLanguage != CurrentLanguage()) {
            setLanguage(st.mLanguage, false);
        }
    }
    mHud.refresh(mGame, hudFrame());
    updateCamera(100000);
}

void KelvoraEngine::setLanguage(int lang, bool announce) {
    SetLanguage(lang);
    mHud.refresh(mGame, hudFrame());
    mControls.refresh(mKeys);
    mTouch.relabel();
    // Only an announced change tells the player, reacts and writes the settings.
    if (announce) {
        mEvents.say("%s", Tr("Language: English", "Sprache: Deutsch"));
        react();
        saveSettings();
    }
}

void KelvoraEngine::resetGame() {
    mGame.setStart(mLaunch.mStart);
    mGame.reset();
    const float W = static_cast<float>(GlobalScreenWidth);
    const float H = static_cast<float>(GlobalScreenHeight);
    // The camera centres on the boat but stays inside the world: with W = 1280 and the boat at 300
    // it starts at 0.
    mCamera.mCamX = std::clamp(mGame.mBoat.mX - W / 2.0f, 0.0f, WORLD_LENGTH_PX - W);
    mCamera.mCamY = -0.2f * H;
    mHud.clearMessage();
    mHud.refresh(mGame, hudFrame());
    updateCamera(100000);
}

void KelvoraEngine::close() {
    // Released in roughly the reverse order of init: texts and sprites before the renderer and
    // window, and fonts before TTF_Quit.
    mHud.destroyTexts();
    mControls.destroyTexts();
    mPad.close();
    mSplash.release();
    mTouch.close();
    mEngineSound.close();
    Harbour::UnloadFigureSprites();
    mGame.mBoat.unloadSprites();
    mGame.mFishes.unloadSprites();
    DeepSea::UnloadSprites();
    SeaLife::UnloadSprites();
    Forage::UnloadSprites();
    if (GlobalGameRenderer) {
        SDL_DestroyRenderer(GlobalGameRenderer);
        GlobalGameRenderer = nullptr;
    }
    if (GlobalGameWindow) {
        SDL_DestroyWindow(GlobalGameWindow);
        GlobalGameWindow = nullptr;
    }
    // mSdlStarted keeps SDL from being shut down twice when close runs again from the destructor.
    if (mSdlStarted) {
        CloseTextFonts();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        mSdlStarted = false;
    }
}
