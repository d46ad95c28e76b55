// Cost of one frame of the whole fish population (FishPopulation::update) in a few typical places.
#include "Fish.hpp"
#include "Boat.hpp"
#include "CRandom.hpp"
#include "FishingRod.hpp"
#include "Islands.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int FRAME_MS = 16;
constexpr int WARMUP_FRAMES = 300;
constexpr int MEASURED_FRAMES = 4000;
constexpr double TARGET_MEDIAN_MS = 0.5;

struct Scenario {
    const char* mName;
    float mBoatX;
    bool mLureInSchool;
};

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

bool Run(const World& world, const Scenario& scenario, float schoolX, float schoolY) {
    FishPopulation fish;
    fish.generate(world, WORLD_SEED_HOME + 1, ProcessRandom());
    Water water;
    Boat boat;
    boat.reset(scenario.mBoatX, 1);
    FishingRod rod;
    rod.reset(boat.rodTipWorld());
    if (scenario.mLureInSchool) {
        rod.mState = FishingRod::STATE_IN_WATER;
        rod.mPos = {schoolX, schoolY};
    }
    std::vector<double> times;
    times.reserve(MEASURED_FRAMES);
    for (int frame = 0; frame < WARMUP_FRAMES + MEASURED_FRAMES; ++frame) {
        water.update(FRAME_MS);
        fish.addRecoveryTime(FRAME_MS * 1.25f / 1000.0f);
        auto start = std::chrono::steady_clock::now();
        fish.update(FRAME_MS, world, water, boat, rod, ProcessRandom());
        auto end = std::chrono::steady_clock::now();
        // Keep the lure available so that fish keep inspecting it.
        rod.mBiteFish = -1;
        rod.mEvents.clear();
        if (frame >= WARMUP_FRAMES) {
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    int visible = 0;
    for (const Fish& f : fish.mFish) {
        visible += (f.mAlive && std::abs(f.mPos.x - boat.mX) < 640.0f) ? 1 : 0;
    }
    double median = Percentile(times, 0.5);
    double p95 = Percentile(times, 0.95);
    std::printf("fish update, %-28s median %.4f ms, p95 %.4f ms, max %.4f ms (%zu fish, %d within 64 m)\n",
                scenario.mName, median, p95, Percentile(times, 1.0), fish.mFish.size(), visible);
    return median < TARGET_MEDIAN_MS;
}

} // namespace

int main() {
    World world;
    world.generate(WORLD_HOME, WORLD_SEED_HOME, ProcessRandom());

    FishPopulation probe;
    probe.generate(world, WORLD_SEED_HOME + 1, ProcessRandom());
    const FishSchool& school = probe.mSchools.front();
    const Scenario scenarios[] = {
        {"near a herring school:", school.mCenter.x, false},
        {"lure in a herring school:", school.mCenter.x, true},
        {"open coast (x 17000):", 17000.0f, false},
    };
    bool ok = true;
    for (const Scenario& s : scenarios) {
        ok = Run(world, s, school.mCenter.x, std::max(40.0f, school.mCenter.y)) && ok;
    }
    std::printf("fish update target: median below %.1f ms: %s\n", TARGET_MEDIAN_MS, ok ? "met" : "MISSED");
    return 0;
}
