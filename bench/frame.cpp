// Frame benchmark: the whole engine headless at several places of the home coast, by day and night,
// at zoom 1 and 2, without the frame pacing sleep. Update and build are our own CPU time. Present
// and the full frame run on SDL's software renderer, which the game only falls back to when
// OpenGL is missing ("sw" columns); the window's own cost is measured by tools/window-cpu.sh.
#include "Draw.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Platform.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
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

constexpr int WARMUP_FRAMES = 20;
constexpr int MEASURED_FRAMES = 120;

} // namespace

int main() {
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

    std::vector<double> allCpu, allFull;
    std::vector<unsigned long long> allTris;
    std::printf("%-12s %-5s %4s | %-13s | %-13s | %-17s | %-15s | %s | %s\n", "place", "time", "zoom",
                "update med/95", "build med/95", "sw present med/95", "sw frame med/95", "tris", "covered");
    for (const Place& place : PLACES) {
        for (float hour : {12.0f, 23.0f}) {
            for (int zoomLevel : {0, 2}) {
                engine.mStartX = place.mX;
                engine.mStartHour = hour;
                engine.resetGame();
                engine.mZoomLevel = zoomLevel;
                engine.updateCamera(100000);
                std::vector<double> upd, build, present, full;
                std::vector<unsigned long long> tris;
                for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
                    ResetSubmittedTriangles();
                    auto t0 = Clock::now();
                    engine.update(16);
                    auto t1 = Clock::now();
                    engine.renderFrame();
                    auto t2 = Clock::now();
                    SDL_RenderPresent(GlobalGameRenderer);
                    auto t3 = Clock::now();
                    if (frame < WARMUP_FRAMES) {
                        continue;
                    }
                    upd.push_back(Ms(t0, t1));
                    build.push_back(Ms(t1, t2));
                    present.push_back(Ms(t2, t3));
                    full.push_back(Ms(t0, t3));
                    tris.push_back(SubmittedTriangles());
                    allCpu.push_back(Ms(t0, t2));
                    allFull.push_back(Ms(t0, t3));
                    allTris.push_back(SubmittedTriangles());
                }
                std::sort(tris.begin(), tris.end());
                // One more frame, untimed, counts the pixels its triangles fill (in screens).
                SetCoverageCounting(true);
                ResetSubmittedTriangles();
                engine.renderFrame();
                SDL_RenderPresent(GlobalGameRenderer);
                double covered = SubmittedCoveragePx() / (1280.0 * 720.0);
                SetCoverageCounting(false);
                std::printf("%-12s %-5s %4s | %5.2f / %5.2f | %5.2f / %5.2f |   %5.2f / %5.2f   |  %5.2f / "
                            "%5.2f  | %llu | %.2f\n",
                            place.mName, hour < 18.0f ? "day" : "night", zoomLevel == 0 ? "1x" : "2x",
                            Percentile(upd, 0.5), Percentile(upd, 0.95), Percentile(build, 0.5),
                            Percentile(build, 0.95), Percentile(present, 0.5), Percentile(present, 0.95),
                            Percentile(full, 0.5), Percentile(full, 0.95), tris[tris.size() / 2], covered);
            }
        }
    }
    std::sort(allTris.begin(), allTris.end());
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("memory: peak rss %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf("frame: cpu median %.2f ms, cpu p95 %.2f ms, full p95 %.2f ms, triangles %llu\n",
                Percentile(allCpu, 0.5), Percentile(allCpu, 0.95), Percentile(allFull, 0.95),
                allTris[allTris.size() / 2]);
    return 0;
}
