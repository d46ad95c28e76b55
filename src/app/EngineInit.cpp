// Start-up and shutdown of the engine: window, renderer, texts, assets, start screen.
#include "Assets.hpp"
#include "CRandom.hpp"
#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Figures.hpp"
#include "Forage.hpp"
#include "HelpRows.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Platform.hpp"
#include "SeaLife.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

KelvoraEngine* ase = nullptr;

namespace {

Text* MakeText(int x, int y, int size, int r, int g, int b, int a) {
    Text* text = new Text(x, y, 0, 0, size, 0, 0, 0, 0, r, g, b, a);
    return text;
}

Text* MakeBlankText(int x, int y, int size, int r, int g, int b, int a) {
    Text* text = MakeText(x, y, size, r, g, b, a);
    text->updateText(" ");
    return text;
}

template <typename T> void DeleteText(T*& text) {
    delete text;
    text = nullptr;
}

} // namespace

KelvoraEngine::~KelvoraEngine() {
    close();
}

void KelvoraEngine::init(int width, int height, const char* title) {
    GlobalScreenWidth = width;
    GlobalScreenHeight = height;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_Init failed: %s", SDL_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "TTF_Init failed: %s", TTF_GetError());
    }
    mSdlStarted = true;

    GlobalGameWindow =
        SDL_CreateWindow(title ? title : "Kelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!GlobalGameWindow) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot create window: %s", SDL_GetError());
    }
    if (RunningUnderWine()) {
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_DEFAULT);
    }
    if (GlobalGameWindow) {
        GlobalGameRenderer = SDL_CreateRenderer(GlobalGameWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!GlobalGameRenderer) {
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
        SDL_RenderSetLogicalSize(GlobalGameRenderer, width, height);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
    } else {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot create renderer: %s", SDL_GetError());
    }

    createTexts();

    mTouch.init();
    mBoat.loadSprites();
    mEngineSound.init();
    mFishes.loadSprites();
    DeepSea::LoadSprites();
    SeaLife::LoadSprites();
    Forage::LoadSprites();
    Harbour::LoadFigureSprites();

    if (mStartLanguage >= 0) {
        SetLanguage(mStartLanguage);
    }
    refreshTexts();

    SetCurrentWorld(WORLD_HOME);
    mWorld.generate(WORLD_HOME, WorldSeedFor(WORLD_HOME), ProcessRandom());
    buildMinimap();

    resetGame();
    loadSettings();
    setupSaveGame();
    if (!mSettingsLoaded) {
        saveSettings();
    }

    if (!mNoSplash) {
        loadSplash();
    }
}

void KelvoraEngine::createTexts() {
    const int H = GlobalScreenHeight;
    mHudTitle = MakeText(16, 10, 20, 240, 232, 214, 230);
    mHudStatus = MakeBlankText(0, 12, 16, 240, 232, 214, 230);
    mHudHelp = MakeText(16, H - 28, 14, 150, 176, 186, 200);
    mHudLine = MakeBlankText(0, 34, 16, 255, 196, 160, 230);
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        bool heading = sHelpRows[i].isHeading();
        mHelpKeys[i] =
            heading ? MakeText(0, 0, 18, 240, 226, 190, 255) : MakeText(0, 0, 16, 255, 196, 160, 255);
        mHelpTexts[i] = MakeBlankText(0, 0, 16, 236, 230, 212, 245);
    }
    mHelpFooter = MakeText(0, 0, 14, 170, 190, 196, 230);
    mHudTitle->updateText("Kelvora");
    mHudClock = MakeBlankText(0, 13, 16, 240, 226, 190, 230);
    for (int i = 0; i < 2; ++i) {
        mHudCatch[i] = MakeBlankText(0, 0, 15, 246, 232, 196, 255);
        mHudCatchShadow[i] = MakeBlankText(0, 0, 15, 34, 20, 10, 200);
    }
    mHudBite = MakeText(0, 0, 24, 255, 214, 120, 255);
    mHoverLabel = MakeBlankText(0, 0, 15, 240, 232, 214, 255);
    mHudMessage = MakeBlankText(0, 140, 18, 240, 236, 220, 240);
    mHudDrillLabel = MakeText(0, 0, 13, 220, 220, 210, 220);
    mHudBrake = MakeBlankText(0, 0, 13, 220, 220, 210, 220);
    for (int i = 0; i < DEPTH_LABEL_COUNT; ++i) {
        mDepthLabels[i] = MakeText(0, 0, 12, 170, 196, 200, 170);
        mDepthLabels[i]->updateText("%d m", 10 * i);
    }
    mHudPortal = MakeBlankText(0, 0, 16, 255, 226, 170, 240);
    mHallSign = MakeText(0, 0, 12, 240, 226, 190, 255);
    mHudFootPrompt = MakeBlankText(0, 0, 16, 255, 226, 170, 240);
    for (Text*& dev : mHudDev) {
        dev = MakeBlankText(0, 0, 14, 200, 240, 200, 235);
    }
    for (Text*& line : mCatchList) {
        line = MakeBlankText(0, 0, 14, 236, 230, 212, 240);
    }
    for (Text*& line : mHarbourLines) {
        line = MakeBlankText(0, 0, 16, 236, 230, 212, 240);
    }
}

void KelvoraEngine::destroyTexts() {
    DeleteText(mHudTitle);
    DeleteText(mHudStatus);
    DeleteText(mHudHelp);
    DeleteText(mHudLine);
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        DeleteText(mHelpKeys[i]);
        DeleteText(mHelpTexts[i]);
    }
    DeleteText(mHelpFooter);
    DeleteText(mHudClock);
    for (int i = 0; i < 2; ++i) {
        DeleteText(mHudCatch[i]);
        DeleteText(mHudCatchShadow[i]);
    }
    DeleteText(mHudBite);
    DeleteText(mHoverLabel);
    DeleteText(mHudMessage);
    DeleteText(mHudDrillLabel);
    DeleteText(mHudBrake);
    for (Text*& label : mDepthLabels) {
        DeleteText(label);
    }
    DeleteText(mHudPortal);
    DeleteText(mHallSign);
    DeleteText(mHudFootPrompt);
    for (Text*& dev : mHudDev) {
        DeleteText(dev);
    }
    for (Text*& line : mCatchList) {
        DeleteText(line);
    }
    for (Text*& line : mHarbourLines) {
        DeleteText(line);
    }
    DeleteText(mSplashHint);
}

void KelvoraEngine::loadSplash() {
    mSplashTex = GlobalGameRenderer ? IMG_LoadTexture(GlobalGameRenderer, ASSET_SPLASH) : nullptr;
    if (!mSplashTex) {
        LOG_ERROR("Can't load %s: %s", ASSET_SPLASH, SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(mSplashTex, SDL_BLENDMODE_BLEND);
    mSplashActive = true;
    mSplashMs = 0.0f;
    mSplashHint = MakeText(0, 0, 16, 236, 230, 212, 230);
    mSplashHint->updateText("%s", hudTouchLayout()
                                      ? Tr("Tap to start", "Tippen zum Starten")
                                      : Tr("Press any key to start", "Taste drücken zum Starten"));
}

void KelvoraEngine::refreshTexts() {
    if (!mHudHelp) {
        return;
    }
    mHudHelp->updateText("%s", Tr("F1 help", "F1 Hilfe"));
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        mHelpKeys[i]->updateText("%s", Tr(row.mKeyEn, row.mKeyDe));
        mHelpTexts[i]->updateText("%s", row.isHeading() ? " " : Tr(row.mTextEn, row.mTextDe));
    }
    mHelpFooter->updateText("%s", Tr("F1 or Esc: close  ·  the game is paused",
                                     "F1 oder Esc: schließen  ·  das Spiel ist angehalten"));
    mHudBite->updateText("%s", hudTouchLayout() ? Tr("Bite!", "Biss!")
                                                : Tr("Bite!  Space: strike", "Biss!  Leertaste: anschlagen"));
    mHudDrillLabel->updateText("%s", Tr("Line tension", "Schnurspannung"));
    updatePortalText();
    mHallSign->updateText("%s", Tr("FISH HALL", "FISCHHALLE"));
    mTouch.relabel();
    mShownClockMinute = -1;
    mShownBrakeKg = -1.0f;
    mShownListCents = -1;
    mShownListCount = -1;
    mShownListLang = -1;
    mHudRefreshMs = 0;
    if (mHelpOpen) {
        // The game is paused, so no HUD update comes before the next frame shows these.
        updateDragText();
        updateCatchList();
    }
    updateCatchHud();
    if (mHarbourOpen) {
        updateHarbourPanel();
    }
}

void KelvoraEngine::setLanguage(int lang, bool announce) {
    SetLanguage(lang);
    refreshTexts();
    if (announce) {
        showMessage("%s", Tr("Language: English", "Sprache: Deutsch"));
        saveSettings();
    }
}

void KelvoraEngine::close() {
    destroyTexts();
    if (mSplashTex) {
        SDL_DestroyTexture(mSplashTex);
        mSplashTex = nullptr;
    }
    mTouch.close();
    mEngineSound.close();
    Harbour::UnloadFigureSprites();
    mBoat.unloadSprites();
    mFishes.unloadSprites();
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
    if (mSdlStarted) {
        CloseTextFonts();
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
        mSdlStarted = false;
    }
}
