// Several game days in time-lapse through the whole shell, sailing to and fro and drawing every
// fourth step: once the first day has warmed every cache, memory must stay flat.
#include "../support/HeadlessEngine.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int SOAK_DAYS = 5;
constexpr int SOAK_STEP_MS = 100;
constexpr long SOAK_MAX_GROWTH_KB = 4096;

// A "VmHWM:" (peak) or "VmRSS:" (now) figure of this process in kB; -1 when there is none.
long ProcessKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

class EngineSoak : public HeadlessEngineTest {
  protected:
    void TearDown() override { newGame(GAME_START_X_DEFAULT); }
};

} // namespace

TEST_F(EngineSoak, SeveralGameDaysKeepMemoryFlat) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker holds freed memory back, so the figures say nothing here";
#endif
    if (ProcessKb("VmHWM:") < 0) {
        GTEST_SKIP() << "no /proc/self/status";
    }
    newGame(5000.0f, 6.0f);
    const int firstDay = game().mTime.day();
    HeldInput held;
    held.mTimeLapse = true;
    long peakAfterFirstDayKb = -1;
    long rssAfterFirstDayKb = -1;
    int steps = 0;
    const int maxSteps = (SOAK_DAYS + 1) * 24 * 60 * 1000 / SOAK_STEP_MS; // far more than the clock needs
    while (game().mTime.day() < firstDay + SOAK_DAYS && steps < maxSteps) {
        // East for a while, then west, so that the seabed, the coast and the creatures keep changing.
        held.mRight = (steps / 150) % 2 == 0;
        held.mLeft = !held.mRight;
        if (steps % 400 == 10) {
            press(SDLK_i); // the catch list, the chart and the zoom: texts and panels drawn anew
            press(SDLK_m);
            press(SDLK_z);
        }
        e().update(SOAK_STEP_MS, held);
        if (steps % 4 == 0) {
            e().renderFrame();
        }
        ++steps;
        if (peakAfterFirstDayKb < 0 && game().mTime.day() > firstDay) {
            peakAfterFirstDayKb = ProcessKb("VmHWM:");
            rssAfterFirstDayKb = ProcessKb("VmRSS:");
        }
    }
    ASSERT_EQ(game().mTime.day(), firstDay + SOAK_DAYS) << "the clock did not run " << SOAK_DAYS << " days";
    const long peakEndKb = ProcessKb("VmHWM:");
    const long rssEndKb = ProcessKb("VmRSS:");
    std::printf("soak: %d game days in %d steps; peak RSS %ld kB after day 1, %ld kB at the end; "
                "RSS %ld kB after day 1, %ld kB at the end\n",
                SOAK_DAYS, steps, peakAfterFirstDayKb, peakEndKb, rssAfterFirstDayKb, rssEndKb);
    // The peak is mostly set while the first world is built, so a slow leak shows in the resident
    // size first; both must stay flat.
    EXPECT_LE(peakEndKb - peakAfterFirstDayKb, SOAK_MAX_GROWTH_KB);
    EXPECT_LE(rssEndKb - rssAfterFirstDayKb, SOAK_MAX_GROWTH_KB);
}
