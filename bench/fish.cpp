// Cost of one frame of the whole fish population (FishPopulation::update) in a few typical places.
#include "Fish.hpp"
#include "Boat.hpp"
#include "CRandom.hpp"
#include "FishingRod.hpp"
#include "Islands.hpp"
#include "Measure.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// One simulated frame; the same 16 ms goes to the water, the fish update and the recovery time (16
// × 1.25 / 1000 = 0.02 per frame).
constexpr int FRAME_MS = 16;
// Warm-up frames run and are timed, but their times are not kept.
constexpr int WARMUP_FRAMES = 300;
constexpr int MEASURED_FRAMES = 4000;
constexpr double TARGET_MEDIAN_MS = 0.5;

// Where the boat starts, and whether the lure is put into the water at the probed school's centre.
struct Scenario {
    const char* mName;
    float mBoatX;
    bool mLureInSchool;
};

// Builds its own population, boat, water and rod, so no scenario inherits another's state; true
// when the median update stays under the target.
bool Run(const World& world, const Scenario& scenario, float schoolX, float schoolY, GameRandom& rng) {
    FishPopulation fish;
    fish.generate(world, WORLD_SEED_HOME + 1, rng);
    Water water;
    Boat boat;
    boat.reset(scenario.mBoatX, 1);
    FishingRod rod;
    rod.reset(boat.rodTipWorld());
    if (scenario.mLureInSchool) {
        rod.mState = FishingRod::STATE_IN_WATER;
        rod.mPos = {schoolX, schoolY};
    }
    Measure::Samples times;
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        water.update(FRAME_MS);
        fish.addRecoveryTime(FRAME_MS * 1.25f / 1000.0f);
        const double ms = Measure::TimeMs(Measure::Timer::WALL,
                                          [&] { fish.update(FRAME_MS, world, water, boat, rod, rng); });
        // Keep the lure available so that fish keep inspecting it.
        rod.mBiteFish = -1;
        // The bite and the events are cleared each frame, so events do not pile up over the 4300
        // frames.
        rod.mEvents.clear();
        if (frame >= WARMUP_FRAMES) {
            times.add(ms);
        }
    }
    int visible = 0;
    for (const Fish& f : fish.mFish) {
        // The 640 units either side of the boat are printed as 64 m.
        visible += (f.mAlive && std::abs(f.mPos.x - boat.mX) < 640.0f) ? 1 : 0;
    }
    std::printf("fish update, %-28s %s, max %.4f ms (%zu fish, %d within 64 m)\n", scenario.mName,
                times.figures(4).c_str(), times.max(), fish.mFish.size(), visible);
    return times.median() < TARGET_MEDIAN_MS;
}

} // namespace

int main() {
    GameRandom rng;
    World world;
    world.generate(WORLD_HOME, WORLD_SEED_HOME, rng);

    FishPopulation probe;
    probe.generate(world, WORLD_SEED_HOME + 1, rng);
    const FishSchool& school = probe.mSchools.front();
    const Scenario scenarios[] = {
        {"near a herring school:", school.mCenter.x, false},
        {"lure in a herring school:", school.mCenter.x, true},
        {"open coast (x 17000):", 17000.0f, false},
    };
    bool ok = true;
    for (const Scenario& s : scenarios) {
        // Run comes before `&& ok`, so every scenario still runs after one misses. The lure's y is
        // held at 40 or more.
        ok = Run(world, s, school.mCenter.x, std::max(40.0f, school.mCenter.y), rng) && ok;
    }
    std::printf("fish update target: median below %.1f ms: %s\n", TARGET_MEDIAN_MS, Measure::Verdict(ok));
    return 0;
}
