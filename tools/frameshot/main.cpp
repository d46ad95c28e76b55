// Renders fixed game scenes (place, clock, zoom) after a fixed number of 16 ms frames and saves
// each as a PNG, so two builds can be compared pixel by pixel. The renderer is whatever the video
// driver gives: under Xvfb the OpenGL one a player gets, with the dummy driver SDL's software one.
//   kelvora_frameshot OUT_DIR
#include "CRandom.hpp"
#include "Draw.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Platform.hpp"

#include <SDL_image.h>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

struct Scene {
    const char* mName;
    float mStartX;
    float mHour;
    int mZoomLevel;
};

const Scene SCENES[] = {
    {"harbour_noon", 900.0f, 12.0f, 0},
    {"reef_night", 11000.0f, 23.0f, 0},
    {"coast_dusk", 16000.0f, 19.5f, 0},
    {"shallows_morning", 2600.0f, 7.5f, 2},
    {"rocky_night_zoom", 6500.0f, 23.0f, 1},
    // The harbour hill, the ruin and the beach island by day, at dusk, dawn and night.
    {"harbour_night", 900.0f, 22.0f, 0},
    {"hill_dawn_zoom", 600.0f, 6.6f, 2},
    {"hill_dusk", 600.0f, 19.2f, 1},
    {"ruin_noon", 9650.0f, 12.0f, 0},
    {"ruin_night_zoom", 9650.0f, 23.0f, 2},
    {"beach_dusk", 11500.0f, 19.6f, 0},
    {"beach_night", 11500.0f, 23.0f, 1},
};

constexpr int FRAMES_BEFORE_SHOT = 60;

// Scenes a fresh game cannot show at once: the engine is steered into them before the shot.
struct StagedScene {
    const char* mName;
    float mStartX;
    float mHour;
    void (*mStage)(KelvoraEngine&);
};

// The net boat towing east with the trawl on the bottom, a fish and a crab in the bag.
void StageNetTrawl(KelvoraEngine& engine) {
    engine.mGame.mBoat.setVariant(BOAT_NET);
    // Paid out under way until the mouth reaches the bottom; from then on lowering stops at the taut
    // cable, so the net stays on the bottom.
    HeldInput held;
    held.mDown = true;
    held.mRight = true;
    for (int frame = 0; frame < 2000 && !engine.mGame.mNet.onGround(); ++frame) {
        engine.update(16, held);
    }
    for (int frame = 0; frame < 120; ++frame) {
        engine.update(16, held);
    }
    NetGear& net = engine.mGame.mNet;
    for (int i = 0; i < static_cast<int>(engine.mGame.mFishes.mFish.size()); ++i) {
        NetGear::Item item;
        if (engine.mGame.mFishes.mFish[static_cast<size_t>(i)].mSpecies == SPECIES_COD &&
            engine.mGame.mFishes.netFish(i, item.mRecord, engine.mGame.mRng)) {
            item.mFish = i;
            item.mCaughtAt = net.mTime - 10.0f;
            net.mBag.push_back(item);
            net.mBagKg += item.mRecord.mWeightKg;
            break;
        }
    }
    for (int i = 0; i < static_cast<int>(engine.mGame.mWorld.mCritters.size()); ++i) {
        const SeaCritter& critter = engine.mGame.mWorld.mCritters[static_cast<size_t>(i)];
        if (critter.mType == SeaCritter::CRAB) {
            NetGear::Item item;
            item.mCritter = i;
            item.mRecord = {CATCH_CRAB, 2.0f * critter.mSize, 0.012f * critter.mSize * critter.mSize};
            item.mCaughtAt = net.mTime - 10.0f;
            net.mBag.push_back(item);
            net.mBagKg += item.mRecord.mWeightKg;
            engine.mGame.mWorld.setGone(i, 1440.0f);
            break;
        }
    }
    // The camera that follows the bag would leave the boat above the screen: frame both instead.
    engine.mDev.setOn(true);
    for (int frame = 0; frame < FRAMES_BEFORE_SHOT; ++frame) {
        engine.mDev.setFreeCamera(0.5f * (engine.mGame.mBoat.mX + engine.mGame.mNet.bagMiddle().x) - 640.0f,
                                  -200.0f);
        engine.update(16, held);
    }
    engine.mDev.setOn(false);
    engine.mDev.followBoat();
}

// The Southern Ocean without sailing through the arch: its world and fish, the boat at the start x.
void EnterSouth(KelvoraEngine& engine, int zoomLevel) {
    Game& game = engine.mGame;
    game.mWorld.generate(WORLD_SOUTH, WorldSeedFor(WORLD_SOUTH), game.mRng);
    game.mFishes.generate(game.mWorld, WorldSeedFor(WORLD_SOUTH) + 1, game.mRng);
    game.mBoat.reset(engine.mLaunch.mStart.mStartX, 1.0f);
    engine.mPrefs.mZoomLevel = zoomLevel;
    engine.updateCamera(100000);
    for (int frame = 0; frame < FRAMES_BEFORE_SHOT; ++frame) {
        engine.update(16);
    }
}

void StageSouth(KelvoraEngine& engine) {
    EnterSouth(engine, 0);
}

void StageSouthZoomed(KelvoraEngine& engine) {
    EnterSouth(engine, 2);
}

// The deep water at the east end, where the sea ends 105 m down: the free camera framed on 1800 m
// with the screen's lower edge on the lowest line the camera may show.
void FrameDeep(KelvoraEngine& engine, int zoomLevel) {
    engine.mPrefs.mZoomLevel = zoomLevel;
    engine.mDev.setOn(true);
    for (int frame = 0; frame < FRAMES_BEFORE_SHOT; ++frame) {
        engine.mDev.setFreeCamera(18000.0f - 0.5f * static_cast<float>(GlobalScreenWidth),
                                  1050.0f - static_cast<float>(GlobalScreenHeight));
        engine.update(16);
    }
    engine.mDev.setOn(false);
    engine.mDev.followBoat();
    // The free camera zooms about the screen's centre; a player following the lure to the bottom
    // sees the lower part of the screen enlarged instead.
    const float h = static_cast<float>(GlobalScreenHeight);
    engine.mCamera.mViewOY = h - h / engine.mCamera.mZoom;
}

void StageDeep(KelvoraEngine& engine) {
    FrameDeep(engine, 0);
}

void StageDeepZoomed(KelvoraEngine& engine) {
    FrameDeep(engine, 2);
}

const StagedScene STAGED_SCENES[] = {
    {"net_trawl_noon", 4300.0f, 12.0f, StageNetTrawl},
    {"south_bergs_noon", 17000.0f, 12.0f, StageSouth},
    {"south_bergs_night", 17000.0f, 23.0f, StageSouth},
    {"south_floes_zoom", 4800.0f, 10.0f, StageSouthZoomed},
    {"south_seal_zoom", 13850.0f, 16.0f, StageSouthZoomed},
    {"south_tabular_zoom", 10620.0f, 14.0f, StageSouthZoomed},
    {"deep_noon", 18000.0f, 12.0f, StageDeep},
    {"deep_night", 18000.0f, 23.0f, StageDeep},
    {"deep_night_zoom", 18000.0f, 0.0f, StageDeepZoomed},
};

bool SaveFrame(const std::string& path) {
    const int w = GlobalScreenWidth;
    const int h = GlobalScreenHeight;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        return false;
    }
    bool ok = SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

// Renders the engine's frame and writes it as OUT_DIR/name.png.
bool Shoot(KelvoraEngine& engine, const std::string& outDir, const char* name) {
    engine.renderFrame();
    std::string path = outDir + "/" + name + ".png";
    bool ok = SaveFrame(path);
    if (ok) {
        std::printf("frameshot: %s\n", path.c_str());
    } else {
        std::fprintf(stderr, "frameshot: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    }
    SDL_RenderPresent(GlobalGameRenderer);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    char startDir[4096];
    std::string outDir = getcwd(startDir, sizeof startDir) && argv[1][0] != '/'
                             ? std::string(startDir) + "/" + argv[1]
                             : std::string(argv[1]);
    // Like the game, open the data folder beside the executable.
    std::string exeDir = ExecutableDir();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        std::fprintf(stderr, "cannot change to %s\n", exeDir.c_str());
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    extlib_debug_filter = 1;

    KelvoraEngine engine;
    engine.mLaunch.mNoSave = true;
    engine.mLaunch.mNoSplash = true;
    engine.mLaunch.mFitWindow = false; // frames are compared pixel by pixel at the logical size
    engine.init(1280, 720, nullptr);
    if (!GlobalGameRenderer) {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    int failures = 0;
    for (const Scene& scene : SCENES) {
        engine.mLaunch.mStart.mStartX = scene.mStartX;
        engine.mLaunch.mStart.mStartHour = scene.mHour;
        engine.resetGame();
        engine.mPrefs.mZoomLevel = scene.mZoomLevel;
        engine.updateCamera(100000);
        for (int frame = 0; frame < FRAMES_BEFORE_SHOT; ++frame) {
            engine.update(16);
        }
        failures += Shoot(engine, outDir, scene.mName) ? 0 : 1;
    }
    for (const StagedScene& scene : STAGED_SCENES) {
        engine.mLaunch.mStart.mStartX = scene.mStartX;
        engine.mLaunch.mStart.mStartHour = scene.mHour;
        engine.resetGame();
        engine.mPrefs.mZoomLevel = 0;
        scene.mStage(engine); // runs its own frames up to the shot
        failures += Shoot(engine, outDir, scene.mName) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
