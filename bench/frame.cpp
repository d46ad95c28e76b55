// Frame benchmark: the whole engine headless at several places of both worlds, by day and night,
// at zoom 1 and 2, without the frame pacing sleep. Update and build are our own CPU time. Present
// and the full frame run on SDL's software renderer, which the game only falls back to when
// OpenGL is missing ("sw" columns); the window's own cost is measured by tools/window-cpu.sh.
#include "CRandom.hpp"
#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Forage.hpp"
#include "HarbourDraw.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "Jellyfish.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Platform.hpp"
#include "Polar.hpp"
#include "Sky.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) {
        return 0.0;
    }
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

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

// Scenes a fresh game at a place does not show at once, steered into before they are measured.
struct Scene {
    const char* mName;
    float mX;
    void (*mStage)(KelvoraEngine&, HeldInput&);
};

// The blue sharks' stretch: nothing to stage, they patrol there.
void StageSharks(KelvoraEngine&, HeldInput&) {}

// A bait ball at full strength in front of the boat, with its birds and sprats.
void StageBaitBall(KelvoraEngine& engine, HeldInput&) {
    Forage::SpawnAt(engine.mForage, engine.mWorld, engine.mBoat.mX + 150.0f, ProcessRandom());
}

// The net boat under way, its trawl paid out to the bottom and towed there.
void StageNetTow(KelvoraEngine& engine, HeldInput& held) {
    engine.mBoat.setVariant(BOAT_NET);
    held.mDown = true;
    held.mRight = true;
    for (int frame = 0; frame < 3000 && !engine.mNet.onGround(); ++frame) {
        engine.update(16, held);
    }
    held.mDown = false;
}

// The moon jelly swarm at 905 m, with a lion's mane below it: nothing to stage, they drift there.
void StageJellies(KelvoraEngine&, HeldInput&) {}

// Ashore in the village on the hill, walking east past the keeper's house.
void StageVillageWalk(KelvoraEngine& engine, HeldInput& held) {
    engine.mAshore.placeAshore(1, 1, 450.0f, 1.0f, engine.mWater);
    held.mRight = true;
}

const Scene SCENES[] = {
    {"sharks", 15000.0f, StageSharks},
    {"moon jellies", 9050.0f, StageJellies},
    {"bait ball", 12800.0f, StageBaitBall},
    {"net tow", 4300.0f, StageNetTow},
    // On foot at x 450 on the hill.
    {"village walk", 900.0f, StageVillageWalk},
};

struct Timings {
    std::vector<double> mUpdate, mBuild, mPresent, mFull;
    std::vector<unsigned long long> mTris;
};

Timings Measure(KelvoraEngine& engine, const HeldInput& held) {
    Timings t;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        ResetSubmittedTriangles();
        auto t0 = Clock::now();
        engine.update(16, held);
        auto t1 = Clock::now();
        engine.renderFrame();
        auto t2 = Clock::now();
        SDL_RenderPresent(GlobalGameRenderer);
        auto t3 = Clock::now();
        if (frame < WARMUP_FRAMES) {
            continue;
        }
        t.mUpdate.push_back(Ms(t0, t1));
        t.mBuild.push_back(Ms(t1, t2));
        t.mPresent.push_back(Ms(t2, t3));
        t.mFull.push_back(Ms(t0, t3));
        t.mTris.push_back(SubmittedTriangles());
    }
    std::sort(t.mTris.begin(), t.mTris.end());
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
                place, time, zoom, Percentile(t.mUpdate, 0.5), Percentile(t.mUpdate, 0.95),
                Percentile(t.mBuild, 0.5), Percentile(t.mBuild, 0.95), Percentile(t.mPresent, 0.5),
                Percentile(t.mPresent, 0.95), Percentile(t.mFull, 0.5), Percentile(t.mFull, 0.95),
                t.mTris[t.mTris.size() / 2], covered);
}

// The jellyfish painter on its own at the swarm, each frame after a normal update and before an
// untimed present: median and 95th percentile in ms, and the triangles it hands over.
void MeasureJellyDraw(KelvoraEngine& engine) {
    engine.mStartX = 9050.0f;
    engine.mStartHour = 12.0f;
    engine.resetGame();
    engine.mZoomLevel = 0;
    engine.updateCamera(100000);
    std::vector<double> ms;
    std::vector<unsigned long long> tris;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = engine.frameView();
        ResetSubmittedTriangles();
        auto t0 = Clock::now();
        Jellyfish::Draw(view);
        auto t1 = Clock::now();
        const unsigned long long n = SubmittedTriangles();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
            tris.push_back(n);
        }
    }
    std::sort(tris.begin(), tris.end());
    const double median = Percentile(ms, 0.5);
    std::printf(
        "jellyfish: draw at the moon swarm median %.3f ms, p95 %.3f ms (< %.2f), %llu triangles: %s\n",
        median, Percentile(ms, 0.95), JELLY_DRAW_TARGET_MS, tris[tris.size() / 2],
        median < JELLY_DRAW_TARGET_MS ? "met" : "MISSED");
}

// Every ice and polar pass of a frame among the bergs, on their own: mountains, bergs and the
// penguins on them, the bergs under water, the swimmers, floes and their riders, the birds.
void MeasureIcePolarDraw(KelvoraEngine& engine, float hour) {
    engine.mStartX = 18500.0f;
    engine.mStartHour = hour;
    engine.resetGame();
    engine.enterWorld(WORLD_SOUTH);
    engine.mBoat.reset(10800.0f, 1.0f);
    engine.mRod.reset(engine.mBoat.rodTipWorld());
    engine.mZoomLevel = 0;
    engine.updateCamera(100000);
    std::vector<double> ms;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = engine.frameView();
        float toTwilight = 0.0f;
        float toDay = 0.0f;
        Sky::BlendFactors(engine.mTime, toTwilight, toDay);
        auto t0 = Clock::now();
        Ice::DrawMountains(view.mW, -view.mCamY, view.mCamX, toTwilight, toDay);
        Ice::DrawBergs(view, view.mW);
        Polar::DrawOnBerg(view, view.mW);
        Ice::DrawBergsUnderwater(view, view.mW, view.mH);
        Polar::DrawUnderwater(view, engine.mLight, view.mW, view.mH);
        Ice::DrawFloes(view, view.mW);
        Polar::DrawOnFloes(view, view.mW);
        Polar::DrawAir(view, view.mW);
        auto t1 = Clock::now();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
        }
    }
    engine.resetGame();
    const double median = Percentile(ms, 0.5);
    std::printf(
        "ice and polar: draw among the bergs (x 10800, %s) median %.3f ms, p95 %.3f ms (< %.1f): %s\n",
        hour < 18.0f ? "day" : "night", median, Percentile(ms, 0.95), ICE_POLAR_DRAW_TARGET_MS,
        median < ICE_POLAR_DRAW_TARGET_MS ? "met" : "MISSED");
}

// The deep-sea painter on its own at 1800 m, the screen's lower edge at 105 m (the lowest the camera
// goes), each frame after a normal update: median and 95th percentile in ms, and its triangles.
void MeasureDeepDraw(KelvoraEngine& engine, float hour) {
    engine.mStartX = 18000.0f;
    engine.mStartHour = hour;
    engine.resetGame();
    engine.mZoomLevel = 0;
    engine.updateCamera(100000);
    std::vector<double> ms;
    std::vector<unsigned long long> tris;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        FrameView view = engine.frameView();
        view.mCamX = 18000.0f - 0.5f * view.mW;
        view.mCamY = 1050.0f - view.mH;
        ResetSubmittedTriangles();
        auto t0 = Clock::now();
        DeepSea::Draw(view);
        auto t1 = Clock::now();
        const unsigned long long n = SubmittedTriangles();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
            tris.push_back(n);
        }
    }
    engine.resetGame();
    std::sort(tris.begin(), tris.end());
    const double median = Percentile(ms, 0.5);
    std::printf("deep sea: draw at 1800 m down to 105 m (%s) median %.3f ms, p95 %.3f ms (< %.2f), %llu "
                "triangles: %s\n",
                hour < 18.0f ? "day" : "night", median, Percentile(ms, 0.95), DEEP_DRAW_TARGET_MS,
                tris[tris.size() / 2], median < DEEP_DRAW_TARGET_MS ? "met" : "MISSED");
}

// The sound's per-frame mixing on its own, as the loop calls it: a boat speeding up and slowing
// down, turning now and then, with the line running out and in (on the dummy audio driver).
void MeasureSoundUpdate(KelvoraEngine& engine) {
    EngineSound& sound = engine.mEngineSound;
    std::vector<double> ms;
    for (int frame = 0; frame < WARMUP_FRAMES + 10 * MEASURED_FRAMES; ++frame) {
        const float phase = static_cast<float>(frame % 600) / 600.0f;
        const float load = phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
        const float facing = (frame / 300) % 2 == 0 ? 1.0f : -1.0f;
        auto t0 = Clock::now();
        sound.update(load, 6.0f * load, frame % 300 < 20, facing, 3.0f - 6.0f * phase, 16);
        auto t1 = Clock::now();
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
        }
    }
    const double median = Percentile(ms, 0.5);
    std::printf("sound: EngineSound::update median %.4f ms, p95 %.4f ms (< %.2f)%s: %s\n", median,
                Percentile(ms, 0.95), SOUND_UPDATE_TARGET_MS, sound.isOpen() ? "" : " without a device",
                median < SOUND_UPDATE_TARGET_MS ? "met" : "MISSED");
}

// CPU time of this thread in ms: unlike the wall clock it does not count the time other processes
// of a busy machine take the core away.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

// The sea chart's cost at the harbour by day: whole frames (update, build, software present) with the
// chart shown and hidden in turn, frame by frame, so that the drift of a shared machine falls on both;
// then the chart's own pass alone, building its batch and filling its pixels on the software renderer.
void MeasureChart(KelvoraEngine& engine) {
    engine.mStartX = 900.0f;
    engine.mStartHour = 12.0f;
    engine.resetGame();
    engine.mZoomLevel = 0;
    engine.updateCamera(100000);
    const HeldInput noKeys;
    std::vector<double> onWall, offWall, onCpu, offCpu, aloneCpu;
    for (int frame = 0; frame < 2 * (WARMUP_FRAMES + CHART_FRAMES); ++frame) {
        const bool shown = frame % 2 == 0;
        engine.mShowMinimap = shown;
        const double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        engine.update(16, noKeys);
        engine.renderFrame();
        SDL_RenderPresent(GlobalGameRenderer);
        auto t1 = Clock::now();
        const double c1 = ThreadCpuMs();
        if (frame < 2 * WARMUP_FRAMES) {
            continue;
        }
        (shown ? onWall : offWall).push_back(Ms(t0, t1));
        (shown ? onCpu : offCpu).push_back(c1 - c0);
    }
    engine.mShowMinimap = true;
    for (int frame = 0; frame < WARMUP_FRAMES + CHART_FRAMES; ++frame) {
        engine.update(16, noKeys);
        SDL_RenderFlush(GlobalGameRenderer);
        const double c0 = ThreadCpuMs();
        engine.renderMinimap();
        SDL_RenderFlush(GlobalGameRenderer);
        const double c1 = ThreadCpuMs();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            aloneCpu.push_back(c1 - c0);
        }
    }
    const double added = Percentile(onCpu, 0.5) - Percentile(offCpu, 0.5);
    std::printf("chart: sw frame median on %.2f ms, off %.2f ms (cpu on %.2f, off %.2f): added %.3f ms cpu "
                "(< %.1f); its pass alone median %.3f ms, p95 %.3f ms cpu: %s\n",
                Percentile(onWall, 0.5), Percentile(offWall, 0.5), Percentile(onCpu, 0.5),
                Percentile(offCpu, 0.5), added, CHART_ADDED_TARGET_MS, Percentile(aloneCpu, 0.5),
                Percentile(aloneCpu, 0.95), added < CHART_ADDED_TARGET_MS ? "met" : "MISSED");
}

// The walk and the figure of the player ashore on their own, walking in the village.
void MeasurePlayer(KelvoraEngine& engine) {
    engine.mStartX = 900.0f;
    engine.mStartHour = 12.0f;
    engine.resetGame();
    engine.mAshore.placeAshore(1, 1, 100.0f, 1.0f, engine.mWater);
    engine.updateCamera(100000);
    std::vector<double> walkMs, drawMs;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = engine.frameView();
        auto t0 = Clock::now();
        engine.walkAshore(16, 1.0f, false, false, false);
        auto t1 = Clock::now();
        const Ashore& ashore = engine.mAshore;
        Harbour::DrawPlayer(view, ashore.x(), ashore.y(), static_cast<float>(ashore.facing()),
                            ashore.walkPhase(), ashore.moving(), ashore.running());
        auto t2 = Clock::now();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            walkMs.push_back(Ms(t0, t1));
            drawMs.push_back(Ms(t1, t2));
        }
    }
    engine.resetGame();
    std::printf("on foot: walk step median %.4f ms, figure draw median %.4f ms, p95 %.4f ms\n",
                Percentile(walkMs, 0.5), Percentile(drawMs, 0.5), Percentile(drawMs, 0.95));
}

// The harbour's scenery passes on their own: the horizon hills, the backdrop (stacks, hill, village,
// lighthouse) and the coast (lighthouse light, pier, waterfront, fish hall), with the camera at the
// harbour as a fresh game there has it.
void MeasureSceneryDraw(KelvoraEngine& engine, float hour, int zoomLevel) {
    engine.mStartX = 600.0f;
    engine.mStartHour = hour;
    engine.resetGame();
    engine.mZoomLevel = zoomLevel;
    engine.updateCamera(100000);
    std::vector<double> ms;
    std::vector<double> cpu;
    std::vector<unsigned long long> tris;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = engine.frameView();
        SetViewZoom(engine.mZoom, engine.mViewOX, engine.mViewOY);
        ResetSubmittedTriangles();
        const double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        engine.renderDistantLand(view);
        engine.renderBackdrop(view);
        engine.renderCoast(view);
        auto t1 = Clock::now();
        const double c1 = ThreadCpuMs();
        const unsigned long long n = SubmittedTriangles();
        ResetViewZoom();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
            cpu.push_back(c1 - c0);
            tris.push_back(n);
        }
    }
    engine.resetGame();
    std::sort(tris.begin(), tris.end());
    const double median = Percentile(ms, 0.5);
    std::printf("scenery: distant land, backdrop and coast at the harbour (%s, zoom %s) median %.3f ms, p95 "
                "%.3f ms (< %.1f), cpu median %.3f ms, %llu triangles: %s\n",
                hour < 18.0f ? "day" : (hour < 21.0f ? "dusk" : "night"), zoomLevel == 0 ? "1x" : "2x",
                median, Percentile(ms, 0.95), SCENERY_DRAW_TARGET_MS, Percentile(cpu, 0.5),
                tris[tris.size() / 2], median < SCENERY_DRAW_TARGET_MS ? "met" : "MISSED");
}

// The island passes on their own (the islands, the beach island's jetty, the ruin's pontoon) at a
// place of the home coast, and the same frame's harbour scenery passes after them: median and 95th
// percentile of the islands in ms with the triangles they hand over, and the median of both
// together, which must stay under the scenery budget.
void MeasureIslandDraw(KelvoraEngine& engine, const char* name, float x, float hour, int zoomLevel) {
    engine.mStartX = x;
    engine.mStartHour = hour;
    engine.resetGame();
    engine.mZoomLevel = zoomLevel;
    engine.updateCamera(100000);
    std::vector<double> ms;
    std::vector<double> bothMs;
    std::vector<double> bothCpu;
    std::vector<unsigned long long> tris;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        engine.update(16, noKeys);
        const FrameView view = engine.frameView();
        SetViewZoom(engine.mZoom, engine.mViewOX, engine.mViewOY);
        ResetSubmittedTriangles();
        const double c0 = ThreadCpuMs();
        auto t0 = Clock::now();
        Harbour::DrawIslands(view, view.mW);
        Harbour::DrawIslandJetty(view, view.mW);
        Harbour::DrawRuinJetty(view, view.mW);
        auto t1 = Clock::now();
        const unsigned long long n = SubmittedTriangles();
        engine.renderDistantLand(view);
        engine.renderBackdrop(view);
        engine.renderCoast(view);
        auto t2 = Clock::now();
        const double c2 = ThreadCpuMs();
        ResetViewZoom();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            ms.push_back(Ms(t0, t1));
            bothMs.push_back(Ms(t0, t2));
            bothCpu.push_back(c2 - c0);
            tris.push_back(n);
        }
    }
    engine.resetGame();
    std::sort(tris.begin(), tris.end());
    const double both = Percentile(bothMs, 0.5);
    std::printf("islands: %s (x %.0f, %s, zoom %s) median %.3f ms, p95 %.3f ms, %llu triangles; with the "
                "harbour passes median %.3f ms (< %.1f), cpu median %.3f ms: %s\n",
                name, x, hour < 18.0f ? "day" : "night", zoomLevel == 0 ? "1x" : "2x", Percentile(ms, 0.5),
                Percentile(ms, 0.95), tris[tris.size() / 2], both, SCENERY_DRAW_TARGET_MS,
                Percentile(bothCpu, 0.5), both < SCENERY_DRAW_TARGET_MS ? "met" : "MISSED");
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

// The touch buttons and the developer panel at the harbour, frames alternating between both off and
// both on: what the two add to a frame's CPU (buttons chosen, update, drawing before the present).
void MeasureTouchAndDev(KelvoraEngine& engine) {
    engine.mStartX = 600.0f;
    engine.mStartHour = 12.0f;
    engine.resetGame();
    engine.mZoomLevel = 0;
    engine.updateCamera(100000);
    std::vector<double> off, on;
    const HeldInput noKeys;
    for (int frame = 0; frame < WARMUP_FRAMES + 2 * CHART_FRAMES; ++frame) {
        const bool shown = frame % 2 == 1;
        engine.mTouch.setEnabled(shown);
        engine.mDevMode = shown;
        const double c0 = ThreadCpuMs();
        engine.updateTouchControls();
        engine.update(16, noKeys);
        engine.renderFrame();
        const double c1 = ThreadCpuMs();
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= WARMUP_FRAMES) {
            (shown ? on : off).push_back(c1 - c0);
        }
    }
    engine.mTouch.setEnabled(false);
    engine.mDevMode = false;
    engine.resetGame();
    const double added = Percentile(on, 0.5) - Percentile(off, 0.5);
    std::printf(
        "touch + dev panel: harbour frame cpu median off %.3f ms, on %.3f ms: added %.3f ms (< %.2f): %s\n",
        Percentile(off, 0.5), Percentile(on, 0.5), added, TOUCH_DEV_ADDED_TARGET_MS,
        added < TOUCH_DEV_ADDED_TARGET_MS ? "met" : "MISSED");
}

// The unattended tour driven in-process, 16 ms per frame without sleeping: a row per step, and every
// frame's timings for the closing frame line.
void MeasureTour(KelvoraEngine& engine, float hour, int zoomLevel, Timings& all) {
    engine.mStartX = 8200.0f;
    engine.mStartHour = hour;
    engine.resetGame();
    engine.mZoomLevel = zoomLevel;
    engine.mTestStep = -1;
    engine.mTestStepMs = 0;
    engine.mTestFrames = 0;
    engine.mQuit = false;
    const HeldInput noKeys;
    Timings step;
    int shownStep = 0;
    while (!engine.mQuit) {
        ResetSubmittedTriangles();
        auto t0 = Clock::now();
        engine.updateTestTour(16);
        if (engine.mTestStep != shownStep && !step.mFull.empty()) {
            std::sort(step.mTris.begin(), step.mTris.end());
            char name[24];
            std::snprintf(name, sizeof(name), "tour %d", shownStep + 1);
            PrintRow(name, hour < 18.0f ? "day" : "night", zoomLevel == 0 ? "1x" : "2x", step, 0.0);
            step = Timings{};
        }
        shownStep = engine.mTestStep;
        if (engine.mQuit) {
            break;
        }
        engine.update(16, noKeys);
        auto t1 = Clock::now();
        engine.renderFrame();
        auto t2 = Clock::now();
        SDL_RenderPresent(GlobalGameRenderer);
        auto t3 = Clock::now();
        for (Timings* t : {&step, &all}) {
            t->mUpdate.push_back(Ms(t0, t1));
            t->mBuild.push_back(Ms(t1, t2));
            t->mPresent.push_back(Ms(t2, t3));
            t->mFull.push_back(Ms(t0, t3));
            t->mTris.push_back(SubmittedTriangles());
        }
    }
    engine.mQuit = false;
    engine.mTestStep = -1;
    if (engine.mWorld.kind() != WORLD_HOME) {
        engine.enterWorld(WORLD_HOME);
    }
    engine.resetGame();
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
    engine.mNoSave = true;
    engine.mNoSplash = true;
    engine.init(1280, 720, nullptr);
    // "bench_frame chart" measures the sea chart alone, for quick turns while working on it.
    if (argc > 1 && std::string(argv[1]) == "chart") {
        MeasureChart(engine);
        return 0;
    }
    // "bench_frame scenery" measures the harbour scenery and island passes alone.
    if (argc > 1 && std::string(argv[1]) == "scenery") {
        MeasureScenery(engine);
        return 0;
    }

    std::vector<double> allCpu, allFull, allUpdate, ballCpu;
    std::vector<unsigned long long> allTris;
    auto collect = [&](const Timings& t) {
        for (size_t i = 0; i < t.mUpdate.size(); ++i) {
            allCpu.push_back(t.mUpdate[i] + t.mBuild[i]);
            allFull.push_back(t.mFull[i]);
            allUpdate.push_back(t.mUpdate[i]);
        }
        allTris.insert(allTris.end(), t.mTris.begin(), t.mTris.end());
    };
    std::printf("%-12s %-5s %4s | %-13s | %-13s | %-17s | %-15s | %s | %s\n", "place", "time", "zoom",
                "update med/95", "build med/95", "sw present med/95", "sw frame med/95", "tris", "covered");
    const HeldInput noKeys;
    for (const Place& place : PLACES) {
        for (float hour : {12.0f, 23.0f}) {
            for (int zoomLevel : {0, 2}) {
                engine.mStartX = place.mX;
                engine.mStartHour = hour;
                engine.resetGame();
                engine.mZoomLevel = zoomLevel;
                engine.updateCamera(100000);
                const Timings t = Measure(engine, noKeys);
                collect(t);
                PrintRow(place.mName, hour < 18.0f ? "day" : "night", zoomLevel == 0 ? "1x" : "2x", t,
                         Coverage(engine));
            }
        }
    }
    for (const Scene& scene : SCENES) {
        engine.mStartX = scene.mX;
        engine.mStartHour = 12.0f;
        engine.resetGame();
        engine.mZoomLevel = 0;
        HeldInput held;
        scene.mStage(engine, held);
        engine.updateCamera(100000);
        const Timings t = Measure(engine, held);
        collect(t);
        if (scene.mStage == StageBaitBall) {
            for (size_t i = 0; i < t.mUpdate.size(); ++i) {
                ballCpu.push_back(t.mUpdate[i] + t.mBuild[i]);
            }
        }
        PrintRow(scene.mName, "day", "1x", t, Coverage(engine));
    }
    for (const Place& place : SOUTH_PLACES) {
        for (float hour : {12.0f, 23.0f}) {
            for (int zoomLevel : {0, 2}) {
                engine.mStartX = 18500.0f;
                engine.mStartHour = hour;
                engine.resetGame();
                engine.enterWorld(WORLD_SOUTH);
                engine.mBoat.reset(place.mX, 1.0f);
                engine.mRod.reset(engine.mBoat.rodTipWorld());
                engine.mZoomLevel = zoomLevel;
                engine.updateCamera(100000);
                const Timings t = Measure(engine, noKeys);
                collect(t);
                PrintRow(place.mName, hour < 18.0f ? "day" : "night", zoomLevel == 0 ? "1x" : "2x", t,
                         Coverage(engine));
            }
        }
    }
    // The switch itself happens under the dark of the fade, in one frame: both directions.
    engine.mStartX = 18500.0f;
    engine.mStartHour = 12.0f;
    engine.resetGame();
    std::vector<double> enterMs;
    for (int run = 0; run < ENTER_WORLD_RUNS; ++run) {
        const int to = engine.mWorld.kind() == WORLD_HOME ? WORLD_SOUTH : WORLD_HOME;
        auto t0 = Clock::now();
        engine.enterWorld(to);
        enterMs.push_back(Ms(t0, Clock::now()));
    }
    engine.resetGame();
    const double enterMax = *std::max_element(enterMs.begin(), enterMs.end());
    std::printf("enterWorld: median %.2f ms, max %.2f ms (< %.0f): %s\n", Percentile(enterMs, 0.5), enterMax,
                ENTER_WORLD_TARGET_MS, enterMax < ENTER_WORLD_TARGET_MS ? "met" : "MISSED");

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
    // The tour: the closing frame line is taken over its frames.
    Timings tour;
    MeasureTour(engine, 12.0f, 0, tour);
    MeasureTour(engine, 23.0f, 2, tour);
    std::vector<double> tourCpu;
    for (size_t i = 0; i < tour.mFull.size(); ++i) {
        tourCpu.push_back(tour.mUpdate[i] + tour.mBuild[i]);
    }
    std::sort(tour.mTris.begin(), tour.mTris.end());
    std::sort(allTris.begin(), allTris.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory: peak rss %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    const bool met = Percentile(allUpdate, 0.5) < UPDATE_TARGET_MS &&
                     Percentile(ballCpu, 0.5) < BALL_CPU_TARGET_MS && Percentile(allCpu, 0.5) < CPU_TARGET_MS;
    std::printf("targets: update median %.3f ms (< %.2f), cpu at the bait ball median %.2f ms (< %.1f), "
                "cpu median %.2f ms (< %.1f): %s\n",
                Percentile(allUpdate, 0.5), UPDATE_TARGET_MS, Percentile(ballCpu, 0.5), BALL_CPU_TARGET_MS,
                Percentile(allCpu, 0.5), CPU_TARGET_MS, met ? "met" : "MISSED");
    std::printf("frame: cpu median %.2f ms, cpu p95 %.2f ms, full p95 %.2f ms, triangles %llu\n",
                Percentile(tourCpu, 0.5), Percentile(tourCpu, 0.95), Percentile(tour.mFull, 0.95),
                tour.mTris[tour.mTris.size() / 2]);
    return 0;
}
