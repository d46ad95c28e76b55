// Times world generation for both worlds and the per-frame seabed query sweep.
#include "World.hpp"
#include "CRandom.hpp"
#include "Islands.hpp"
#include "Measure.hpp"

#include <cstdio>

namespace {

// RUNS is the number of full generations per world; SWEEP_RUNS is the number of screen sweeps.
constexpr int RUNS = 15;
constexpr int SWEEP_RUNS = 200;
constexpr float SCREEN_W = 1280.0f;
// One query column every 6 px gives 1280 / 6 = 213 columns per screen after the int cast.
constexpr float COLUMN_PX = 6.0f;

// Keeps the optimiser from dropping the queries.
volatile float sSink = 0.0f;

} // namespace

int main() {
    using Measure::Timer;
    const char* names[WORLD_COUNT] = {"home", "south"};
    GameRandom rng;
    for (int world = 0; world < WORLD_COUNT; ++world) {
        World w;
        // The same World is regenerated RUNS times, so the counts printed below come from the last
        // generation.
        const Measure::Samples gen =
            Measure::Time(RUNS, [&] { w.generate(world, WorldSeedFor(world), rng); });

        // One screen of columns at several camera positions along the coast.
        const int columns = static_cast<int>(SCREEN_W / COLUMN_PX);
        Measure::Samples ground;
        Measure::Samples rocks;
        float weights[SUBSTRATE_COUNT];
        for (int r = 0; r < SWEEP_RUNS; ++r) {
            // camX steps through 20 positions from 0 to 17100 in steps of 900, and each position
            // is visited 10 times over the 200 runs.
            float camX = static_cast<float>(r % 20) * 900.0f;
            float acc = 0.0f;
            // Each run adds one sample to ground and one to rocks, so the two medians come from
            // the same camera positions.
            ground.add(Measure::TimeMs(Timer::WALL, [&] {
                for (int c = 0; c < columns; ++c) {
                    float x = camX + static_cast<float>(c) * COLUMN_PX;
                    acc += w.groundY(x);
                    w.substrateAt(x, weights);
                    acc += weights[SUBSTRATE_ROCK];
                }
            }));
            rocks.add(Measure::TimeMs(Timer::WALL, [&] {
                for (int c = 0; c < columns; ++c) {
                    acc += w.rockTopAt(camX + static_cast<float>(c) * COLUMN_PX);
                }
            }));
            // Writing the sum into the volatile sink keeps the queries' results observable, so the
            // loops cannot be dropped.
            sSink = sSink + acc;
        }

        std::printf("world %-5s: generate median %.3f ms (min %.3f, %d runs); %zu plants, %zu rocks, "
                    "%zu formations, %zu corals, %zu kelp, %zu critters\n",
                    names[world], gen.median(), gen.min(), RUNS, w.mPlants.size(), w.mRocks.size(),
                    w.mFormations.size(), w.mCorals.size(), w.mKelp.size(), w.mCritters.size());
        std::printf("world %-5s: sweep of %d columns: groundY+substrateAt median %.4f ms, rockTopAt median "
                    "%.4f ms (%d runs)\n",
                    names[world], columns, ground.median(), rocks.median(), SWEEP_RUNS);
    }
    // Nothing is judged here; the program always returns 0.
    return 0;
}
