// Times world generation for both worlds and the per-frame seabed query sweep.
#include "World.hpp"
#include "CRandom.hpp"
#include "Islands.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int RUNS = 15;
constexpr int SWEEP_RUNS = 200;
constexpr float SCREEN_W = 1280.0f;
constexpr float COLUMN_PX = 6.0f;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double NowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Keeps the optimiser from dropping the queries.
volatile float sSink = 0.0f;

} // namespace

int main() {
    const char* names[WORLD_COUNT] = {"home", "south"};
    for (int world = 0; world < WORLD_COUNT; ++world) {
        World w;
        std::vector<double> gen;
        for (int r = 0; r < RUNS; ++r) {
            double t0 = NowMs();
            w.generate(world, WorldSeedFor(world), ProcessRandom());
            gen.push_back(NowMs() - t0);
        }

        // One screen of columns at several camera positions along the coast.
        const int columns = static_cast<int>(SCREEN_W / COLUMN_PX);
        std::vector<double> ground;
        std::vector<double> rocks;
        float weights[SUBSTRATE_COUNT];
        for (int r = 0; r < SWEEP_RUNS; ++r) {
            float camX = static_cast<float>(r % 20) * 900.0f;
            double t0 = NowMs();
            float acc = 0.0f;
            for (int c = 0; c < columns; ++c) {
                float x = camX + static_cast<float>(c) * COLUMN_PX;
                acc += w.groundY(x);
                w.substrateAt(x, weights);
                acc += weights[SUBSTRATE_ROCK];
            }
            double t1 = NowMs();
            for (int c = 0; c < columns; ++c) {
                acc += w.rockTopAt(camX + static_cast<float>(c) * COLUMN_PX);
            }
            double t2 = NowMs();
            sSink = sSink + acc;
            ground.push_back(t1 - t0);
            rocks.push_back(t2 - t1);
        }

        std::printf("world %-5s: generate median %.3f ms (min %.3f, %d runs); %zu plants, %zu rocks, "
                    "%zu formations, %zu corals, %zu kelp, %zu critters\n",
                    names[world], Median(gen), *std::min_element(gen.begin(), gen.end()), RUNS,
                    w.mPlants.size(), w.mRocks.size(), w.mFormations.size(), w.mCorals.size(), w.mKelp.size(),
                    w.mCritters.size());
        std::printf("world %-5s: sweep of %d columns: groundY+substrateAt median %.4f ms, rockTopAt median "
                    "%.4f ms (%d runs)\n",
                    names[world], columns, Median(ground), Median(rocks), SWEEP_RUNS);
    }
    return 0;
}
