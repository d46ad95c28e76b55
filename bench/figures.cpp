// Figure benchmark: what the harbour's people cost a frame. The walker state work (every walker
// placed from its route and timetable once for drawing, and again for each door the painters ask
// about), the figure layers drawn from the sheet and painted, and whole harbour frames with the
// sheet and without it. CPU time of this thread, so a busy machine's other work is not counted.
#include "Figures.hpp"
#include "Draw.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Measure.hpp"
#include "Platform.hpp"
#include "Scene.hpp"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WARMUP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 400;
constexpr int FRAME_PAIRS = 150;
constexpr double WALKER_STATE_TARGET_MS = 0.1;
constexpr float FRAME_HOURS = 16.0f / 1000.0f / 48.0f; // a 16 ms frame of clock at the normal rate

using Measure::Samples;
using Measure::Timer;

// A fresh game at the harbour at a clock hour, the camera settled.
void StartAtHarbour(KelvoraEngine& engine, float hour) {
    engine.mLaunch.mStart.mStartX = 600.0f;
    engine.mLaunch.mStart.mStartHour = hour;
    engine.resetGame();
    engine.updateCamera(100000);
}

// Every door the harbour painters ask about in a frame.
std::vector<float> HarbourDoors() {
    std::vector<float> doors;
    for (const Harbour::VillageDoor& d : Harbour::VillageDoors()) {
        doors.push_back(d.x);
    }
    for (int i = 0; i < 3; ++i) {
        doors.push_back(Harbour::DoorX(Harbour::kFrontHouses[i], Harbour::FRONT_HOUSE_SEEDS[i]));
    }
    doors.push_back(Harbour::HALL_WX);
    return doors;
}

// Walker state work at the harbour: the roster placed once as the layers draw it, plus each door.
void MeasureWalkerState(KelvoraEngine& engine, float hour) {
    StartAtHarbour(engine, hour);
    FrameView view = SceneView(engine.mGame, engine.mCamera);
    const std::vector<float> doors = HarbourDoors();
    const std::vector<Harbour::Walker>& roster = Harbour::Walkers();
    const size_t harbourWalkers = static_cast<size_t>(std::count_if(
        roster.begin(), roster.end(), [](const Harbour::Walker& wk) { return wk.mLayer <= 2; }));
    Samples ms;
    int visible = 0;
    float openSum = 0.0f;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        view.mHour = hour + FRAME_HOURS * static_cast<float>(frame);
        Harbour::Painter p(view);
        const double cpu = Measure::TimeMs(Timer::CPU, [&] {
            visible = 0;
            for (const Harbour::Walker& wk : roster) {
                if (wk.mLayer > 2) {
                    continue;
                }
                Harbour::RouteState st;
                visible += Harbour::WalkerState(wk, view.mHour, Harbour::WALKER_PIER_DECK_Y, st) ? 1 : 0;
            }
            for (float door : doors) {
                openSum += Harbour::DoorOpen(p, door);
            }
        });
        if (frame >= WARMUP_FRAMES) {
            ms.add(cpu);
        }
    }
    const double median = ms.median();
    std::printf("walkers: state work at the harbour %05.2f h (%d of %zu harbour walkers visible, %zu door "
                "queries) %s (< %.1f): %s\n",
                static_cast<double>(hour), visible, harbourWalkers, doors.size(), ms.figures(4).c_str(),
                WALKER_STATE_TARGET_MS, Measure::Verdict(median < WALKER_STATE_TARGET_MS));
    if (openSum < 0.0f) {
        std::printf("(impossible door opening)\n");
    }
}

// The three harbour figure layers drawn, from the sheet and painted, frame by frame in turn.
void MeasureLayers(KelvoraEngine& engine, float hour) {
    StartAtHarbour(engine, hour);
    FrameView view = SceneView(engine.mGame, engine.mCamera);
    Samples sheetMs, paintMs;
    for (int frame = 0; frame < 2 * (WARMUP_FRAMES + MEASURED_FRAMES); ++frame) {
        const bool painted = frame % 2 == 1;
        view.mHour = hour + FRAME_HOURS * static_cast<float>(frame / 2);
        Harbour::SetFiguresProcedural(painted);
        const double cpu = Measure::TimeMs(Timer::CPU, [&] {
            {
                Harbour::Painter p(view);
                for (int layer = 0; layer < 2; ++layer) {
                    Harbour::DrawWalkers(p, layer, Harbour::WALKER_PIER_DECK_Y);
                }
                p.flush();
            }
            Harbour::DrawPierPeople(view, Harbour::WALKER_PIER_DECK_Y);
            SDL_RenderFlush(GlobalGameRenderer);
        });
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= 2 * WARMUP_FRAMES) {
            (painted ? paintMs : sheetMs).add(cpu);
        }
    }
    Harbour::SetFiguresProcedural(false);
    std::printf("walkers: harbour figure layers at %05.2f h, cpu incl. software fill: from the sheet median "
                "%.3f ms, painted median %.3f ms%s\n",
                static_cast<double>(hour), sheetMs.median(), paintMs.median(),
                Harbour::FigureSheetLoaded() ? "" : " (no sheet: both painted)");
}

// Whole harbour frames (update and build) with the sheet and with painted figures, in turn.
void MeasureHarbourFrames(KelvoraEngine& engine, float hour) {
    StartAtHarbour(engine, hour);
    const HeldInput noKeys;
    Samples sheetMs, paintMs;
    for (int frame = 0; frame < 2 * (WARMUP_FRAMES + FRAME_PAIRS); ++frame) {
        const bool painted = frame % 2 == 1;
        Harbour::SetFiguresProcedural(painted);
        const double cpu = Measure::TimeMs(Timer::CPU, [&] {
            engine.update(16, noKeys);
            engine.renderFrame();
        });
        SDL_RenderPresent(GlobalGameRenderer);
        if (frame >= 2 * WARMUP_FRAMES) {
            (painted ? paintMs : sheetMs).add(cpu);
        }
    }
    Harbour::SetFiguresProcedural(false);
    std::printf(
        "walkers: harbour frame at %05.2f h (update + build cpu) with the sheet median %.3f ms, painted "
        "median %.3f ms\n",
        static_cast<double>(hour), sheetMs.median(), paintMs.median());
}

} // namespace

int main() {
    const std::string exeDir = ExecutableDir();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        std::fprintf(stderr, "cannot change to %s\n", exeDir.c_str());
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    extlib_debug_filter = 1;

    KelvoraEngine engine;
    engine.mLaunch.mNoSave = true;
    engine.mLaunch.mNoSplash = true;
    engine.init(1280, 720, nullptr);
    std::printf("figure sheet: %s\n", Harbour::FigureSheetLoaded() ? "loaded" : "missing (painted figures)");
    for (float hour : {8.0f, 12.0f, 19.0f}) {
        MeasureWalkerState(engine, hour);
    }
    for (float hour : {8.0f, 12.0f}) {
        MeasureLayers(engine, hour);
    }
    MeasureHarbourFrames(engine, 12.0f);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory: peak rss %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
