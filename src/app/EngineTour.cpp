// The unattended tour: every jump target of both worlds for 2.5 s of game time each, the fish hall
// and both passages through the arch, then quit with the pass flag as the exit code. Each step's
// frame times go to the debug log, so the tour doubles as a workload for timing.
#include "KelvoraEngine.hpp"

#include "Islands.hpp"
#include "Log.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TEST_STEP_MS = 2500;
constexpr int HOME_STEPS = 8;
constexpr int HARBOUR_STEP = 8;
constexpr int TO_SOUTH_STEP = 9;
constexpr int SOUTH_FIRST = 10;
constexpr int TO_HOME_STEP = 18;
constexpr int STEP_COUNT = 19;

// The value below which a share q of the sorted samples lie (nearest rank).
float Quantile(const std::vector<float>& sorted, float q) {
    if (sorted.empty()) {
        return 0.0f;
    }
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<float>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank > 0 ? rank - 1 : 0)];
}

} // namespace

void KelvoraEngine::recordTourFrame(float cpuMs) {
    mTestStepCpuMs.push_back(cpuMs);
    mTestTourCpuMs.push_back(cpuMs);
}

void KelvoraEngine::updateTestTour(int dtMs) {
    mTestFrames += 1;
    if (mTestStep >= 0) {
        mTestStepMs += dtMs;
    }
    if (mTestStep >= 0 && mTestStepMs <= TEST_STEP_MS - 1) {
        return;
    }
    if (mTestStep >= 0) {
        SDL_Log("Test step %d: %d frames in %d ms", mTestStep + 1, mTestFrames, mTestStepMs);
        std::vector<float> sorted = mTestStepCpuMs;
        std::sort(sorted.begin(), sorted.end());
        LOG_INFO("tour step %d cpu per frame: median %.2f ms, p95 %.2f ms, max %.2f ms (%zu frames)",
                 mTestStep + 1, Quantile(sorted, 0.5f), Quantile(sorted, 0.95f),
                 sorted.empty() ? 0.0f : sorted.back(), sorted.size());
    }
    mTestStepCpuMs.clear();
    mTestStep += 1;
    mTestStepMs = 0;
    mTestFrames = 0;
    const int a = mTestStep;
    const int n = a + 1;
    if (a >= STEP_COUNT) {
        SDL_Log("Test tour finished (%d steps)", STEP_COUNT);
        std::vector<float> sorted = mTestTourCpuMs;
        std::sort(sorted.begin(), sorted.end());
        LOG_INFO("tour cpu per frame: median %.2f ms, p95 %.2f ms, p99 %.2f ms (%zu frames)",
                 Quantile(sorted, 0.5f), Quantile(sorted, 0.95f), Quantile(sorted, 0.99f), sorted.size());
        mTestPassed = true;
        requestQuit();
        return;
    }
    if (a < HOME_STEPS) {
        SDL_Log("Test step %d: home coast, jump target %d", n, n);
        devJumpTo(a);
    } else if (a == HARBOUR_STEP) {
        SDL_Log("Test step %d: harbour", n);
        devJumpTo(0);
        setHarbourOpen(true);
    } else if (a == TO_SOUTH_STEP) {
        SDL_Log("Test step %d: to the Southern Ocean", n);
        setHarbourOpen(false);
        enterWorld(WORLD_SOUTH);
    } else if (a >= SOUTH_FIRST && a < TO_HOME_STEP) {
        SDL_Log("Test step %d: Southern Ocean, jump target %d", n, a - TO_SOUTH_STEP);
        devJumpTo(a - SOUTH_FIRST);
    } else if (a == TO_HOME_STEP) {
        SDL_Log("Test step %d: back to the home coast", n);
        enterWorld(WORLD_HOME);
    }
}
