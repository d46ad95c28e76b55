// Cost of the save file: writing and reading the text of a full two-world state, and a whole write
// to disk with its flushes.
#include "CRandom.hpp"
#include "Fish.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Platform.hpp"
#include "SaveGame.hpp"
#include "World.hpp"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int RUNS = 200;
constexpr int DISK_RUNS = 60;
constexpr double TARGET_MEDIAN_MS = 1.0;

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

std::vector<double> Time(int runs, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        work();
        auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return ms;
}

// The state of a long game: both worlds' generated populations, a full hold, sharks and balls.
SaveState FullState() {
    SaveState st;
    st.mDay = 40;
    for (int i = 0; i < 60; ++i) {
        st.mCatches.push_back({i % 12, 30.0f + i, 0.4f + 0.02f * i});
    }
    for (int w = 0; w < 2; ++w) {
        World world;
        world.generate(w, WorldSeedFor(w), ProcessRandom());
        FishPopulation fish;
        fish.generate(world, WorldSeedFor(w) + 1, ProcessRandom());
        std::vector<FishSave>& fishOut = w == 0 ? st.mFish : st.mStash[1].mFish;
        std::vector<SchoolSave>& schoolsOut = w == 0 ? st.mSchools : st.mStash[1].mSchools;
        fish.getState(fishOut, schoolsOut);
        std::vector<SharkSave>& sharks = w == 0 ? st.mSharks : st.mStash[1].mSharks;
        std::vector<Forage::ForageSave>& balls = w == 0 ? st.mForage : st.mStash[1].mForage;
        for (int i = 0; i < 8; ++i) {
            sharks.push_back({8600.0f + 1000.0f * i, 140.0f, 1.0f, 80.0f});
        }
        for (int i = 0; i < 3; ++i) {
            balls.push_back({true, 6000.0f + 3000.0f * i, 300.0f, 45.0f, 30.0f, 180.0f, 0.0f, 77u + i});
        }
    }
    st.mStash[1].mValid = true;
    st.mStash[1].mLeftAtMin = 50000.0f;
    return st;
}

} // namespace

int main() {
    const SaveState st = FullState();
    std::string text;
    const auto write = Time(RUNS, [&] { text = SaveGame::Serialise(st); });
    SaveState back;
    const auto read = Time(RUNS, [&] { SaveGame::Parse(text, back); });
    std::printf("save text: %zu bytes, %zu + %zu fish, %zu catches\n", text.size(), st.mFish.size(),
                st.mStash[1].mFish.size(), st.mCatches.size());
    std::printf("save serialise: median %.3f ms, p95 %.3f ms\n", Percentile(write, 0.5),
                Percentile(write, 0.95));
    std::printf("save parse:     median %.3f ms, p95 %.3f ms\n", Percentile(read, 0.5),
                Percentile(read, 0.95));

    char folder[] = "/tmp/kelvora-bench-XXXXXX";
    if (mkdtemp(folder)) {
        const std::string path = std::string(folder) + "/savegame.txt";
        std::string error;
        const auto disk = Time(DISK_RUNS, [&] { SaveGame::Write(path, st, error); });
        std::printf("save write to disk (with flushes): median %.3f ms, p95 %.3f ms\n", Percentile(disk, 0.5),
                    Percentile(disk, 0.95));
        std::remove(path.c_str());
        std::remove((path + ".bak").c_str());
        rmdir(folder);
    }
    // The engine's whole save: gathering the state from every module, then the write with flushes.
    std::string exeDir = ExecutableDir();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        std::fprintf(stderr, "cannot change to %s\n", exeDir.c_str());
    }
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    extlib_debug_filter = 1;
    char engineFolder[] = "/tmp/kelvora-bench-XXXXXX";
    if (mkdtemp(engineFolder)) {
        KelvoraEngine engine;
        engine.mNoSplash = true;
        engine.mNewGame = true;
        engine.mSaveFileOverride = std::string(engineFolder) + "/savegame.txt";
        engine.init(1280, 720, nullptr);
        for (int frame = 0; frame < 10; ++frame) {
            engine.update(16);
        }
        const auto whole = Time(DISK_RUNS, [&] { engine.saveGame(); });
        std::printf("saveGame() whole, with flushes: median %.3f ms, p95 %.3f ms\n", Percentile(whole, 0.5),
                    Percentile(whole, 0.95));
        engine.close();
        std::filesystem::remove_all(engineFolder);
    }

    const bool ok = Percentile(write, 0.5) < TARGET_MEDIAN_MS && Percentile(read, 0.5) < TARGET_MEDIAN_MS;
    std::printf("save target: serialise and parse median below %.1f ms: %s\n", TARGET_MEDIAN_MS,
                ok ? "met" : "MISSED");
    return 0;
}
