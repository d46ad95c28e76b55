// Frame benchmark: the whole engine headless at several places of both worlds, by day and night,
// at zoom 1 and 2, without the frame pacing sleep. Update and build are our own CPU time. Present
// and the full frame run on SDL's software renderer, which the game only falls back to when
// OpenGL is missing ("sw" columns); the window's own cost is measured by tools/window-cpu.sh.
// Every pass drawn on its own is a layer of the game's scene table, looked up by its name, so what
// is measured is what the game loop draws.
//
//   bench_frame           everything, ending with the tour's whole-frame line
//   bench_frame chart     the sea chart alone
//   bench_frame scenery   the harbour scenery and island passes alone
//   bench_frame layers    every scene layer on its own at a few places
//   bench_frame tour      the tour alone, with its whole-frame line
#include "Draw.hpp"
#include "Forage.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Measure.hpp"
#include "Platform.hpp"
#include "Scene.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Measure::Samples;
using Measure::Timer;
using Measure::Verdict;

struct Place {
    const char* mName;
    float mX;
};

const Place PLACES[] = {
    {"harbour", 900.0f}, {"shallows", 2600.0f},    {"rocky coast", 6500.0f},
    {"reef", 11000.0f},  {"open coast", 16000.0f},
};

// The Southern Ocean, entered through the arch like a player would.
const Place SOUTH_PLACES[] = {
    {"south arch", 18500.0f},
    {"south 1080m", 10800.0f},
    {"south 1760m", 17600.0f},
};

constexpr int WARMUP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 120;
constexpr double UPDATE_TARGET_MS = 0.25;
constexpr double BALL_CPU_TARGET_MS = 1.3;
constexpr double CPU_TARGET_MS = 1.0;
constexpr double ENTER_WORLD_TARGET_MS = 50.0;
constexpr int ENTER_WORLD_RUNS = 10;
constexpr double JELLY_DRAW_TARGET_MS = 0.15;
constexpr double ICE_POLAR_DRAW_TARGET_MS = 0.4;
constexpr double DEEP_DRAW_TARGET_MS = 0.2;
constexpr double SOUND_UPDATE_TARGET_MS = 0.05;
constexpr double CHART_ADDED_TARGET_MS = 0.4;
constexpr int CHART_FRAMES = 400;
constexpr double SCENERY_DRAW_TARGET_MS = 0.5;
constexpr double TOUCH_DEV_ADDED_TARGET_MS = 0.15;

const char* DayOrNight(float hour) {
    return hour < 18.0f ? "day" : "night";
}

const char* ZoomName(int zoomLevel) {
    return zoomLevel == 0 ? "1x" : "2x";
}

// A new game at x and a clock hour, the camera settled at a zoom level.
void StartAt(KelvoraEngine& engine, float x, float hour, int zoomLevel) {
    engine.mLaunch.mStart.mStartX = x;
    engine.mLaunch.mStart.mStartHour = hour;
    engine.resetGame();
    engine.mPrefs.mZoomLevel = zoomLevel;
    engine.updateCamera(100000);
}

// A new game that sails through the arch into the Southern Ocean; the boat is put down at x there.
void StartSouthAt(KelvoraEngine& engine, float x, float hour, int zoomLevel) {
    engine.mLaunch.mStart.mStartX = 18500.0f;
    engine.mLaunch.mStart.mStartHour = hour;
    engine.resetGame();
    Game& game = engine.mGame;
    game.enterWorld(WORLD_SOUTH, engine.mEvents);
    game.mBoat.reset(x, 1.0f);
    game.mRod.reset(game.mBoat.rodTipWorld());
    engine.mPrefs.mZoomLevel = zoomLevel;
    engine.updateCamera(100000);
}

// The layer of that name in a world's scene; a name the scene no longer has stops the benchmark.
const SceneLayer& LayerNamed(int world, const char* name) {
    for (const SceneLayer& layer : SceneLayers(world)) {
        if (std::strcmp(layer.mName, name) == 0) {
            return layer;
        }
    }
    std::fprintf(stderr, "bench_frame: no scene layer \"%s\" in world %d\n", name, world);
    std::exit(1);
}

// The named layers of the game's world, drawn in the scene's own order.
void DrawLayers(const FrameView& view, const Game& game, const SceneExtras& extras,
                std::initializer_list<const char*> names) {
    for (const char* name : names) {
        LayerNamed(view.mWorldIndex, name);
    }
    for (const SceneLayer& layer : SceneLayers(view.mWorldIndex)) {
        for (const char* name : names) {
            if (std::strcmp(layer.mName, name) == 0) {
                layer.mDraw(view, game, extras);
                break;
            }
        }
    }
}

SceneExtras Extras(KelvoraEngine& engine) {
    return SceneExtras{engine.mHud.hallSign()};
}

// The view zoom of the game's frame around the layers drawn alone, as renderFrame sets it.
void ZoomLikeTheFrame(const KelvoraEngine& engine) {
    SetViewZoom(engine.mCamera.mZoom, engine.mCamera.mViewOX, engine.mCamera.mViewOY);
}

// Scenes a fresh game at a place does not show at once, steered into before they are measured.
struct StagedScene {
    const char* mName;
    float mX;
    void (*mStage)(KelvoraEngine&, HeldInput&);
};

// The blue sharks' stretch: nothing to stage, they patrol there.
void StageSharks(KelvoraEngine&, HeldInput&) {}

// A bait ball at full strength in front of the boat, with its birds and sprats.
void StageBaitBall(KelvoraEngine& engine, HeldInput&) {
    Game& game = engine.mGame;
    Forage::SpawnAt(game.mForage, game.mWorld, game.mBoat.mX + 150.0f, game.mRng);
}

// The net boat under way, its trawl paid out to the bottom and towed there.
void StageNetTow(KelvoraEngine& engine, HeldInput& held) {
    engine.mGame.mBoat.setVariant(BOAT_NET);
    held.mDown = true;
    held.mRight = true;
    for (int frame = 0; frame < 3000 && !engine.mGame.mNet.onGround(); ++frame) {
        engine.update(16, held);
    }
    held.mDown = false;
}

// The moon jelly swarm at 905 m, with a lion's mane below it: nothing to stage, they drift there.
void StageJellies(KelvoraEngine&, HeldInput&) {}

// Ashore in the village on the hill, walking east past the keeper's house.
void StageVillageWalk(KelvoraEngine& engine, HeldInput& held) {
    engine.mGame.mAshore.placeAshore(1, 1, 450.0f, 1.0f, engine.mGame.mWater);
    held.mRight = true;
}

const StagedScene STAGED_SCENES[] = {
    {"sharks", 15000.0f, StageSharks},
    {"moon jellies", 9050.0f, StageJellies},
    {"bait ball", 12800.0f, StageBaitBall},
    {"net tow", 4300.0f, StageNetTow},
    // On foot at x 450 on the hill.
    {"village walk", 900.0f, StageVillageWalk},
};

struct Timings {
    Samples mUpdate, mBuild, mPresent, mFull;
    std::vector<unsigned long long> mTris;
};

Timings MeasureFrames(KelvoraEngine& engine, const HeldInput& held) {
    Timings t;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        ResetSubmittedTriangles();
        const double t0 = Measure::NowMs(Timer::WALL);
        engine.update(16, held);
        const double t1 = Measure::NowMs(Timer::WALL);
        engine.renderFrame();
        const double t2 = Measure::NowMs(Timer::WALL);
        SDL_RenderPresent(GlobalGameRenderer);
        const double t3 = Measure::NowMs(Timer::WALL);
        if (frame < WARMUP_FRAMES) {
            continue;
        }
        t.mUpdate.add(t1 - t0);
        t.mBuild.add(t2 - t1);
        t.mPresent.add(t3 - t2);
        t.mFull.add(t3 - t0);
        t.mTris.push_back(SubmittedTriangles());
    }
    return t;
}

// One more frame, untimed, counts the pixels its triangles fill (in screens).
double Coverage(KelvoraEngine& engine) {
    SetCoverageCounting(true);
    ResetSubmittedTriangles();
    engine.renderFrame();
    SDL_RenderPresent(GlobalGameRenderer);
    double covered = SubmittedCoveragePx() / (1280.0 * 720.0);
    SetCoverageCounting(false);
    return covered;
}

void PrintRow(const char* place, const char* time, const char* zoom, const Timings& t, double covered) {
    std::printf("%-12s %-5s %4s | %5.2f / %5.2f | %5.2f / %5.2f |   %5.2f / %5.2f   |  %5.2f / "
                "%5.2f  | %llu | %.2f\n",
                place, time, zoom, t.mUpdate.median(), t.mUpdate.p95(), t.mBuild.median(), t.mBuild.p95(),
                t.mPresent.median(), t.mPresent.p95(), t.mFull.median(), t.mFull.p95(),
                Measure::Percentile(t.mTris, 0.5), covered);
}

// Named layers of the scene on their own, each frame after a normal update and before an untimed
// present: wall and CPU time of the layers and the triangles they hand over.
struct LayerTimes {
    Samples mMs;
    Samples mCpuMs;
    std::vector<unsigned long long> mTris;
};

void TimeLayers(KelvoraEngine& engine, const FrameView& view, std::initializer_list<const char*> names,
                LayerTimes& out) {
    ZoomLikeTheFrame(engine);
    ResetSubmittedTriangles();
    const SceneExtras extras = Extras(engine);
    const double c0 = Measure::NowMs(Timer::CPU);
    out.mMs.add(Measure::TimeMs(Timer::WALL, [&] { DrawLayers(view, engine.mGame, extras, names); }));
    out.mCpuMs.add(Measure::NowMs(Timer::CPU) - c0);
    out.mTris.push_back(SubmittedTriangles());
    ResetViewZoom();
}

LayerTimes MeasureLayers(KelvoraEngine& engine, std::initializer_list<const char*> names) {
    LayerTimes times;
    LayerTimes warmup;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = SceneView(engine.mGame, engine.mCamera);
        TimeLayers(engine, view, names, frame < WARMUP_FRAMES ? warmup : times);
        SDL_RenderPresent(GlobalGameRenderer);
    }
    return times;
}

// The jellyfish layer on its own at the swarm: median and 95th percentile in ms, and the
// triangles it hands over.
void MeasureJellyDraw(KelvoraEngine& engine) {
    StartAt(engine, 9050.0f, 12.0f, 0);
    const LayerTimes t = MeasureLayers(engine, {"jellyfish"});
    const double median = t.mMs.median();
    std::printf("jellyfish: draw at the moon swarm %s (< %.2f), %llu triangles: %s\n",
                t.mMs.figures(3).c_str(), JELLY_DRAW_TARGET_MS, Measure::Percentile(t.mTris, 0.5),
                Verdict(median < JELLY_DRAW_TARGET_MS));
}

// Every ice and polar layer of a frame among the bergs, on their own: mountains, bergs and the
// penguins on them, the bergs under water, the swimmers, floes and their riders, the birds.
void MeasureIcePolarDraw(KelvoraEngine& engine, float hour) {
    StartSouthAt(engine, 10800.0f, hour, 0);
    const LayerTimes t = MeasureLayers(engine, {"distant land", "icebergs", "icebergs under water",
                                                "polar animals under water", "ice floes", "polar birds"});
    engine.resetGame();
    const double median = t.mMs.median();
    std::printf("ice and polar: draw among the bergs (x 10800, %s) %s (< %.1f): %s\n", DayOrNight(hour),
                t.mMs.figures(3).c_str(), ICE_POLAR_DRAW_TARGET_MS,
                Verdict(median < ICE_POLAR_DRAW_TARGET_MS));
}

// The deep-sea layer on its own at 1800 m, the screen's lower edge at 105 m (the lowest the camera
// goes), each frame after a normal update: median and 95th percentile in ms, and its triangles.
void MeasureDeepDraw(KelvoraEngine& engine, float hour) {
    StartAt(engine, 18000.0f, hour, 0);
    LayerTimes t;
    LayerTimes warmup;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        FrameView view = SceneView(engine.mGame, engine.mCamera);
        view.mCamX = 18000.0f - 0.5f * view.mW;
        view.mCamY = 1050.0f - view.mH;
        TimeLayers(engine, view, {"deep sea"}, frame < WARMUP_FRAMES ? warmup : t);
        SDL_RenderPresent(GlobalGameRenderer);
    }
    engine.resetGame();
    const double median = t.mMs.median();
    std::printf("deep sea: draw at 1800 m down to 105 m (%s) %s (< %.2f), %llu triangles: %s\n",
                DayOrNight(hour), t.mMs.figures(3).c_str(), DEEP_DRAW_TARGET_MS,
                Measure::Percentile(t.mTris, 0.5), Verdict(median < DEEP_DRAW_TARGET_MS));
}

// The sound's per-frame mixing on its own, as the loop calls it: a boat speeding up and slowing
// down, turning now and then, with the line running out and in (on the dummy audio driver).
void MeasureSoundUpdate(KelvoraEngine& engine) {
    EngineSound& sound = engine.mEngineSound;
    int frame = 0;
    auto mix = [&] {
        const float phase = static_cast<float>(frame % 600) / 600.0f;
        const float load = phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
        const float facing = (frame / 300) % 2 == 0 ? 1.0f : -1.0f;
        sound.update(load, 6.0f * load, frame % 300 < 20, facing, 3.0f - 6.0f * phase, 16);
        ++frame;
    };
    const Samples ms = Measure::Time(10 * MEASURED_FRAMES, mix, Timer::WALL, WARMUP_FRAMES);
    std::printf("sound: EngineSound::update %s (< %.2f)%s: %s\n", ms.figures(4).c_str(),
                SOUND_UPDATE_TARGET_MS, sound.isOpen() ? "" : " without a device",
                Verdict(ms.median() < SOUND_UPDATE_TARGET_MS));
}

// The sea chart's cost at the harbour by day: whole frames (update, build, software present) with the
// chart shown and hidden in turn, frame by frame, so that the drift of a shared machine falls on both;
// then the chart's own pass alone, building its batch and filling its pixels on the software
// renderer: the HUD drawn with the chart and without it in the same frame (in turn which first),
// the difference.
void MeasureChart(KelvoraEngine& engine) {
    StartAt(engine, 900.0f, 12.0f, 0);
    const HeldInput noKeys;
    Samples onWall, offWall, onCpu, offCpu, aloneCpu;
    for (int frame = 0; frame < 2 * (WARMUP_FRAMES + CHART_FRAMES); ++frame) {
        const bool shown = frame % 2 == 0;
        engine.mPrefs.mShowChart = shown;
        const double c0 = Measure::NowMs(Timer::CPU);
        const double wall = Measure::TimeMs(Timer::WALL, [&] {
            engine.update(16, noKeys);
            engine.renderFrame();
            SDL_RenderPresent(GlobalGameRenderer);
        });
        const double c1 = Measure::NowMs(Timer::CPU);
        if (frame < 2 * WARMUP_FRAMES) {
            continue;
        }
        (shown ? onWall : offWall).add(wall);
        (shown ? onCpu : offCpu).add(c1 - c0);
    }
    engine.mPrefs.mShowChart = true;
    for (int frame = 0; frame < WARMUP_FRAMES + CHART_FRAMES; ++frame) {
        engine.update(16, noKeys);
        HudFrame withChart = engine.hudFrame();
        withChart.mShowChart = true;
        HudFrame without = withChart;
        without.mShowChart = false;
        const bool chartFirst = frame % 2 == 0;
        auto drawHud = [&](const HudFrame& hud) {
            engine.mHud.draw(engine.mGame, hud, engine.mTouch);
            SDL_RenderFlush(GlobalGameRenderer);
        };
        SDL_RenderFlush(GlobalGameRenderer);
        const double first = Measure::TimeMs(Timer::CPU, [&] { drawHud(chartFirst ? withChart : without); });
        const double second = Measure::TimeMs(Timer::CPU, [&] { drawHud(chartFirst ? without : withChart); });
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            aloneCpu.add(chartFirst ? first - second : second - first);
        }
    }
    const double added = onCpu.median() - offCpu.median();
    std::printf("chart: sw frame median on %.2f ms, off %.2f ms (cpu on %.2f, off %.2f): added %.3f ms cpu "
                "(< %.1f); its pass alone %s cpu: %s\n",
                onWall.median(), offWall.median(), onCpu.median(), offCpu.median(), added,
                CHART_ADDED_TARGET_MS, aloneCpu.figures(3).c_str(), Verdict(added < CHART_ADDED_TARGET_MS));
}

// What the walk ashore reads of the game, as the game hands it over.
AshoreInputs WalkInputs(const Game& game) {
    return AshoreInputs{.mBoat = game.mBoat,
                        .mWater = game.mWater,
                        .mWorld = game.worldKind(),
                        .mScreenW = GlobalScreenWidth,
                        .mParkedWorld = game.voyage().mParkedWorld,
                        .mParkedX = game.voyage().mParkedX,
                        .mRodIdle = game.mRod.mState == FishingRod::STATE_IDLE,
                        .mNetOut = game.netOut(),
                        .mHallOpen = game.hallOpen()};
}

// The walk and the figure of the player ashore on their own, walking in the village.
void MeasurePlayer(KelvoraEngine& engine) {
    StartAt(engine, 900.0f, 12.0f, 0);
    Game& game = engine.mGame;
    game.mAshore.placeAshore(1, 1, 100.0f, 1.0f, game.mWater);
    engine.updateCamera(100000);
    Samples walkMs;
    LayerTimes draw;
    LayerTimes warmup;
    Events walkEvents;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = SceneView(game, engine.mCamera);
        walkEvents.clear();
        const double walk = Measure::TimeMs(Timer::WALL, [&] {
            game.mAshore.step(16, 1.0f, false, false, false, WalkInputs(game), walkEvents);
        });
        TimeLayers(engine, view, {"player"}, frame < WARMUP_FRAMES ? warmup : draw);
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            walkMs.add(walk);
        }
    }
    engine.resetGame();
    std::printf("on foot: walk step median %.4f ms, figure draw median %.4f ms, p95 %.4f ms\n",
                walkMs.median(), draw.mMs.median(), draw.mMs.p95());
}

const char* HourName(float hour) {
    return hour < 18.0f ? "day" : (hour < 21.0f ? "dusk" : "night");
}

// The harbour's scenery layers on their own: the horizon hills, the backdrop (stacks, hill, village,
// lighthouse) and the coast (lighthouse light, pier, waterfront, fish hall), with the camera at the
// harbour as a fresh game there has it.
void MeasureSceneryDraw(KelvoraEngine& engine, float hour, int zoomLevel) {
    StartAt(engine, 600.0f, hour, zoomLevel);
    const LayerTimes t = MeasureLayers(engine, {"distant land", "harbour backdrop", "coast"});
    engine.resetGame();
    const double median = t.mMs.median();
    std::printf(
        "scenery: distant land, backdrop and coast at the harbour (%s, zoom %s) %s (< %.1f), cpu median "
        "%.3f ms, %llu triangles: %s\n",
        HourName(hour), ZoomName(zoomLevel), t.mMs.figures(3).c_str(), SCENERY_DRAW_TARGET_MS,
        t.mCpuMs.median(), Measure::Percentile(t.mTris, 0.5), Verdict(median < SCENERY_DRAW_TARGET_MS));
}

// The island layers on their own (the islands, the beach island's jetty, the ruin's pontoon) at a
// place of the home coast, and the same frame's harbour scenery layers after them: median and 95th
// percentile of the islands in ms with the triangles they hand over, and the median of both
// together, which must stay under the scenery budget.
void MeasureIslandDraw(KelvoraEngine& engine, const char* name, float x, float hour, int zoomLevel) {
    StartAt(engine, x, hour, zoomLevel);
    LayerTimes islands, both, warmup;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = SceneView(engine.mGame, engine.mCamera);
        const bool counted = frame >= WARMUP_FRAMES;
        const double c0 = Measure::NowMs(Timer::CPU);
        const double t0 = Measure::NowMs(Timer::WALL);
        TimeLayers(engine, view, {"islands", "jetties"}, counted ? islands : warmup);
        TimeLayers(engine, view, {"distant land", "harbour backdrop", "coast"}, warmup);
        const double t1 = Measure::NowMs(Timer::WALL);
        const double c1 = Measure::NowMs(Timer::CPU);
        SDL_RenderPresent(GlobalGameRenderer);
        if (counted) {
            both.mMs.add(t1 - t0);
            both.mCpuMs.add(c1 - c0);
        }
    }
    engine.resetGame();
    const double bothMedian = both.mMs.median();
    std::printf(
        "islands: %s (x %.0f, %s, zoom %s) %s, %llu triangles; with the harbour passes median %.3f ms "
        "(< %.1f), cpu median %.3f ms: %s\n",
        name, x, DayOrNight(hour), ZoomName(zoomLevel), islands.mMs.figures(3).c_str(),
        Measure::Percentile(islands.mTris, 0.5), bothMedian, SCENERY_DRAW_TARGET_MS, both.mCpuMs.median(),
        Verdict(bothMedian < SCENERY_DRAW_TARGET_MS));
}

// Every scenery line: the harbour by day, at dusk (the light changing every frame) and by night at
// zoom 1 and 2, then the two island places.
void MeasureScenery(KelvoraEngine& engine) {
    for (float hour : {12.0f, 19.3f, 22.0f}) {
        for (int zoomLevel : {0, 2}) {
            MeasureSceneryDraw(engine, hour, zoomLevel);
        }
    }
    for (float hour : {12.0f, 23.0f}) {
        for (int zoomLevel : {0, 2}) {
            MeasureIslandDraw(engine, "ruin", 9650.0f, hour, zoomLevel);
            MeasureIslandDraw(engine, "beach island", 11500.0f, hour, zoomLevel);
        }
    }
}

// Every layer of the scene on its own, as the game's frame draws them, at a few places: CPU median
// and p95 of each by its name with its triangles, and of all of them together. A layer added to a
// world's scene shows up here by itself.
struct LayerPlace {
    const char* mName;
    float mX;
    float mHour;
    bool mSouth;
};

const LayerPlace LAYER_PLACES[] = {
    {"harbour", 900.0f, 12.0f, false},
    {"reef", 11000.0f, 23.0f, false},
    {"south 1760m", 17600.0f, 12.0f, true},
};

void MeasureSceneLayers(KelvoraEngine& engine, const LayerPlace& place) {
    if (place.mSouth) {
        StartSouthAt(engine, place.mX, place.mHour, 0);
    } else {
        StartAt(engine, place.mX, place.mHour, 0);
    }
    const std::span<const SceneLayer> layers = SceneLayers(engine.mGame.worldKind());
    std::vector<Samples> cpu(layers.size());
    std::vector<std::vector<unsigned long long>> tris(layers.size());
    Samples all;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = SceneView(engine.mGame, engine.mCamera);
        const SceneExtras extras = Extras(engine);
        const bool counted = frame >= WARMUP_FRAMES;
        double sum = 0.0;
        ZoomLikeTheFrame(engine);
        for (size_t i = 0; i < layers.size(); ++i) {
            ResetSubmittedTriangles();
            const double ms =
                Measure::TimeMs(Timer::CPU, [&] { layers[i].mDraw(view, engine.mGame, extras); });
            sum += ms;
            if (counted) {
                cpu[i].add(ms);
                tris[i].push_back(SubmittedTriangles());
            }
        }
        ResetViewZoom();
        SDL_RenderPresent(GlobalGameRenderer);
        if (counted) {
            all.add(sum);
        }
    }
    engine.resetGame();
    std::printf("layers: %s (x %.0f, %s, zoom 1x), cpu per layer:\n", place.mName, place.mX,
                DayOrNight(place.mHour));
    for (size_t i = 0; i < layers.size(); ++i) {
        std::printf("  %-26s %s, %llu triangles\n", layers[i].mName, cpu[i].figures(3).c_str(),
                    Measure::Percentile(tris[i], 0.5));
    }
    std::printf("  %-26s %s\n", "all layers", all.figures(3).c_str());
}

void MeasureAllSceneLayers(KelvoraEngine& engine) {
    for (const LayerPlace& place : LAYER_PLACES) {
        MeasureSceneLayers(engine, place);
    }
}

// The touch buttons and the developer panel at the harbour, frames alternating between both off and
// both on: what the two add to a frame's CPU (update and drawing before the present). The buttons
// are chosen by one frame of the game loop with touch on first; the situation does not change
// afterwards, so they stay the ones it would choose every frame.
void MeasureTouchAndDev(KelvoraEngine& engine) {
    StartAt(engine, 600.0f, 12.0f, 0);
    engine.mTouch.setEnabled(true);
    engine.runOneFrame();
    Samples off, on;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + 2 * CHART_FRAMES; ++frame) {
        const bool shown = frame % 2 == 1;
        engine.mTouch.setEnabled(shown);
        engine.mDev.setOn(shown);
        const double cpu = Measure::TimeMs(Timer::CPU, [&] {
            engine.update(16, noKeys);
            engine.renderFrame();
        });
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            (shown ? on : off).add(cpu);
        }
    }
    engine.mTouch.setEnabled(false);
    engine.mDev.setOn(false);
    engine.resetGame();
    const double added = on.median() - off.median();
    std::printf(
        "touch + dev panel: harbour frame cpu median off %.3f ms, on %.3f ms: added %.3f ms (< %.2f): %s\n",
        off.median(), on.median(), added, TOUCH_DEV_ADDED_TARGET_MS,
        Verdict(added < TOUCH_DEV_ADDED_TARGET_MS));
}

// The unattended tour driven in-process, 16 ms per frame without sleeping: a row per step, and every
// frame's timings for the closing frame line. Each step of the tour starts with a jump or a passage
// between the worlds, which the tour reports as a jump.
void MeasureTour(KelvoraEngine& engine, float hour, int zoomLevel, Timings& all) {
    StartAt(engine, 8200.0f, hour, zoomLevel);
    engine.mTour = TestTour{};
    const HeldInput noKeys;
    Timings step;
    int shownStep = -1;
    while (true) {
        ResetSubmittedTriangles();
        const double t0 = Measure::NowMs(Timer::WALL);
        const bool done = engine.mTour.advance(16, engine.mGame, engine.mDev, engine.mEvents);
        if (done || engine.mEvents.mJumped) {
            if (!step.mFull.empty()) {
                char name[24];
                std::snprintf(name, sizeof(name), "tour %d", shownStep + 1);
                PrintRow(name, DayOrNight(hour), ZoomName(zoomLevel), step, 0.0);
                step = Timings{};
            }
            ++shownStep;
        }
        if (done) {
            break;
        }
        engine.update(16, noKeys);
        const double t1 = Measure::NowMs(Timer::WALL);
        engine.renderFrame();
        const double t2 = Measure::NowMs(Timer::WALL);
        SDL_RenderPresent(GlobalGameRenderer);
        const double t3 = Measure::NowMs(Timer::WALL);
        for (Timings* t : {&step, &all}) {
            t->mUpdate.add(t1 - t0);
            t->mBuild.add(t2 - t1);
            t->mPresent.add(t3 - t2);
            t->mFull.add(t3 - t0);
            t->mTris.push_back(SubmittedTriangles());
        }
    }
    engine.mTour = TestTour{};
    engine.resetGame();
}

// Update and build of each frame: our own CPU time.
Samples CpuOf(const Timings& t) {
    Samples cpu;
    for (size_t i = 0; i < t.mUpdate.size(); ++i) {
        cpu.add(t.mUpdate.values()[i] + t.mBuild.values()[i]);
    }
    return cpu;
}

// The tour by day at zoom 1 and by night at zoom 2: the frames of both.
Timings MeasureTours(KelvoraEngine& engine) {
    Timings tour;
    MeasureTour(engine, 12.0f, 0, tour);
    MeasureTour(engine, 23.0f, 2, tour);
    return tour;
}

// The closing frame line, over the tour's frames.
void PrintFrameLine(const Timings& tour) {
    const Samples tourCpu = CpuOf(tour);
    std::printf("frame: cpu median %.2f ms, cpu p95 %.2f ms, full p95 %.2f ms, triangles %llu\n",
                tourCpu.median(), tourCpu.p95(), tour.mFull.p95(), Measure::Percentile(tour.mTris, 0.5));
}

void PrintMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory: peak rss %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
    // Like the game, open the data folder beside the executable whatever the start folder.
    std::string exeDir = ExecutableDir();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        std::fprintf(stderr, "cannot change to %s\n", exeDir.c_str());
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    extlib_debug_filter = 1; // errors only: keep the figures readable

    KelvoraEngine engine;
    engine.mLaunch.mNoSave = true;
    engine.mLaunch.mNoSplash = true;
    engine.init(1280, 720, nullptr);
    const std::string section = argc > 1 ? argv[1] : "";
    if (section == "chart") {
        MeasureChart(engine);
        return 0;
    }
    if (section == "scenery") {
        MeasureScenery(engine);
        return 0;
    }
    if (section == "layers") {
        MeasureAllSceneLayers(engine);
        return 0;
    }
    if (section == "tour") {
        const Timings tour = MeasureTours(engine);
        PrintMemory();
        PrintFrameLine(tour);
        return 0;
    }
    if (!section.empty()) {
        std::fprintf(stderr, "usage: %s [chart|scenery|layers|tour]\n", argv[0]);
        return 2;
    }

    Samples allCpu, allUpdate, ballCpu;
    auto collect = [&](const Timings& t) {
        allCpu.append(CpuOf(t));
        allUpdate.append(t.mUpdate);
    };
    std::printf("%-12s %-5s %4s | %-13s | %-13s | %-17s | %-15s | %s | %s\n", "place", "time", "zoom",
                "update med/95", "build med/95", "sw present med/95", "sw frame med/95", "tris", "covered");
    const HeldInput noKeys;
    for (const Place& place : PLACES) {
        for (float hour : {12.0f, 23.0f}) {
            for (int zoomLevel : {0, 2}) {
                StartAt(engine, place.mX, hour, zoomLevel);
                const Timings t = MeasureFrames(engine, noKeys);
                collect(t);
                PrintRow(place.mName, DayOrNight(hour), ZoomName(zoomLevel), t, Coverage(engine));
            }
        }
    }
    for (const StagedScene& scene : STAGED_SCENES) {
        StartAt(engine, scene.mX, 12.0f, 0);
        HeldInput held;
        scene.mStage(engine, held);
        engine.updateCamera(100000);
        const Timings t = MeasureFrames(engine, held);
        collect(t);
        if (scene.mStage == StageBaitBall) {
            ballCpu.append(CpuOf(t));
        }
        PrintRow(scene.mName, "day", "1x", t, Coverage(engine));
    }
    for (const Place& place : SOUTH_PLACES) {
        for (float hour : {12.0f, 23.0f}) {
            for (int zoomLevel : {0, 2}) {
                StartSouthAt(engine, place.mX, hour, zoomLevel);
                const Timings t = MeasureFrames(engine, noKeys);
                collect(t);
                PrintRow(place.mName, DayOrNight(hour), ZoomName(zoomLevel), t, Coverage(engine));
            }
        }
    }
    // The switch itself happens under the dark of the fade, in one frame: both directions, with the
    // camera put where it goes.
    StartAt(engine, 18500.0f, 12.0f, 0);
    Samples enterMs;
    for (int run = 0; run < ENTER_WORLD_RUNS; ++run) {
        const int to = engine.mGame.worldKind() == WORLD_HOME ? WORLD_SOUTH : WORLD_HOME;
        enterMs.add(Measure::TimeMs(Timer::WALL, [&] {
            engine.mGame.enterWorld(to, engine.mEvents);
            engine.updateCamera(100000);
        }));
    }
    engine.resetGame();
    std::printf("enterWorld: median %.2f ms, max %.2f ms (< %.0f): %s\n", enterMs.median(), enterMs.max(),
                ENTER_WORLD_TARGET_MS, Verdict(enterMs.max() < ENTER_WORLD_TARGET_MS));

    MeasureJellyDraw(engine);
    MeasureSoundUpdate(engine);
    MeasurePlayer(engine);
    MeasureIcePolarDraw(engine, 12.0f);
    MeasureIcePolarDraw(engine, 23.0f);
    MeasureDeepDraw(engine, 12.0f);
    MeasureDeepDraw(engine, 23.0f);
    MeasureChart(engine);
    MeasureTouchAndDev(engine);
    MeasureScenery(engine);
    MeasureAllSceneLayers(engine);
    // The tour: the closing frame line is taken over its frames.
    const Timings tour = MeasureTours(engine);
    PrintMemory();
    const bool met = allUpdate.median() < UPDATE_TARGET_MS && ballCpu.median() < BALL_CPU_TARGET_MS &&
                     allCpu.median() < CPU_TARGET_MS;
    std::printf("targets: update median %.3f ms (< %.2f), cpu at the bait ball median %.2f ms (< %.1f), "
                "cpu median %.2f ms (< %.1f): %s\n",
                allUpdate.median(), UPDATE_TARGET_MS, ballCpu.median(), BALL_CPU_TARGET_MS, allCpu.median(),
                CPU_TARGET_MS, Verdict(met));
    PrintFrameLine(tour);
    return 0;
}
