/*
 * Runs the tour one frame at a time. advance counts game time and closes a step after 2500 ms,
 * logging its frame count and CPU quantiles, then sends the game to the next place. Steps 0 to 7
 * jump along the home coast, 8 opens the harbour hall, 9 crosses south, 10 to 17 jump through the
 * south and 18 returns home; reaching 19 ends the tour with the pass flag set. recordFrame feeds
 * both the per-step and the whole-tour sample lists.
 */
#include "TestTour.hpp"

#include "DevTools.hpp"
#include "Game.hpp"
#include "Log.hpp"

#include <SDL.h>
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

} // namespace

// Nearest rank uses rank = ceil(q × n), counted from 1 and clamped into range. With 10 samples, q
// 0.5 gives rank 5 (index 4), q 0.95 gives rank 10 (the largest), and q 0 gives index 0.
float TourQuantile(const std::vector<float>& sorted, float q) {
    if (sorted.empty()) {
        return 0.0f;
    }
    const size_t rank = static_cast<size_t>(std::ceil(q * static_cast<float>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, rank > 0 ? rank - 1 : 0)];
}

void TestTour::recordFrame(float cpuMs) {
    mStepCpuMs.push_back(cpuMs);
    mTourCpuMs.push_back(cpuMs);
}

bool TestTour::advance(int dtMs, Game& game, DevTools& dev, Events& events) {
    mFrames += 1;
    // mStep starts at -1, so the first call runs no timer and goes straight into step 0.
    if (mStep >= 0) {
        mStepMs += dtMs;
    }
    // A step ends on the first frame whose summed time reaches 2500 ms, and that frame is part of
    // its count.
    if (mStep >= 0 && mStepMs <= TEST_STEP_MS - 1) {
        return false;
    }
    if (mStep >= 0) {
        SDL_Log("Test step %d: %d frames in %d ms", mStep + 1, mFrames, mStepMs);
        std::vector<float> sorted = mStepCpuMs;
        std::sort(sorted.begin(), sorted.end());
        LOG_INFO("tour step %d cpu per frame: median %.2f ms, p95 %.2f ms, max %.2f ms (%zu frames)",
                 mStep + 1, static_cast<double>(TourQuantile(sorted, 0.5f)),
                 static_cast<double>(TourQuantile(sorted, 0.95f)),
                 static_cast<double>(sorted.empty() ? 0.0f : sorted.back()), sorted.size());
    }
    mStepCpuMs.clear();
    mStep += 1;
    mStepMs = 0;
    mFrames = 0;
    const int a = mStep;
    const int n = a + 1;
    if (a >= STEP_COUNT) {
        SDL_Log("Test tour finished (%d steps)", STEP_COUNT);
        std::vector<float> sorted = mTourCpuMs;
        std::sort(sorted.begin(), sorted.end());
        LOG_INFO("tour cpu per frame: median %.2f ms, p95 %.2f ms, p99 %.2f ms (%zu frames)",
                 static_cast<double>(TourQuantile(sorted, 0.5f)),
                 static_cast<double>(TourQuantile(sorted, 0.95f)),
                 static_cast<double>(TourQuantile(sorted, 0.99f)), sorted.size());
        mPassed = true;
        return true;
    }
    if (a < HOME_STEPS) {
        SDL_Log("Test step %d: home coast, jump target %d", n, n);
        dev.jumpTo(a, game, events);
    } else if (a == HARBOUR_STEP) {
        SDL_Log("Test step %d: harbour", n);
        dev.jumpTo(0, game, events);
        game.setHallOpen(true);
    } else if (a == TO_SOUTH_STEP) {
        SDL_Log("Test step %d: to the Southern Ocean", n);
        game.setHallOpen(false);
        game.enterWorld(WORLD_SOUTH, events);
    } else if (a >= SOUTH_FIRST && a < TO_HOME_STEP) {
        // Targets are logged counting from 1: step 10 jumps to target 0 but prints 1.
        SDL_Log("Test step %d: Southern Ocean, jump target %d", n, a - TO_SOUTH_STEP);
        dev.jumpTo(a - SOUTH_FIRST, game, events);
    } else if (a == TO_HOME_STEP) {
        SDL_Log("Test step %d: back to the home coast", n);
        game.enterWorld(WORLD_HOME, events);
    }
    return false;
}
