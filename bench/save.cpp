// Cost of the save file: writing and reading the text of a full two-world state, and a whole write
// to disk with its flushes.
#include "CRandom.hpp"
#include "Fish.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Measure.hpp"
#include "Platform.hpp"
#include "SaveGame.hpp"
#include "World.hpp"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// RUNS repeats the in-memory serialise and parse, while DISK_RUNS is the smaller count for the
// disk write and the engine's whole save, each of which includes flushes.
constexpr int RUNS = 200;
constexpr int DISK_RUNS = 60;
// Only the serialise and parse medians are held against this target; the disk and whole-save
// timings are printed but not judged.
constexpr double TARGET_MEDIAN_MS = 1.0;

// The state of a long game: both worlds' generated populations, a full hold, sharks and balls.
SaveState FullState() {
    GameRandom rng;
    SaveState st;
    st.mDay = 40;
    for (int i = 0; i < 60; ++i) {
        st.mCatches.push_back({i % 12, 30.0f + i, 0.4f + 0.02f * i});
    }
    for (int w = 0; w < 2; ++w) {
        World world;
        world.generate(w, WorldSeedFor(w), rng);
        FishPopulation fish;
        fish.generate(world, WorldSeedFor(w) + 1, rng);
        // World 0 fills the main state, and world 1 fills stash slot 1, which is marked valid
        // after the loop.
        std::vector<FishSave>& fishOut = w == 0 ? st.mFish : st.mStash[1].mFish;
        std::vector<SchoolSave>& schoolsOut = w == 0 ? st.mSchools : st.mStash[1].mSchools;
        fish.getState(fishOut, schoolsOut);
        std::vector<SharkSave>& sharks = w == 0 ? st.mSharks : st.mStash[1].mSharks;
        std::vector<Forage::ForageSave>& balls = w == 0 ? st.mForage : st.mStash[1].mForage;
        for (int i = 0; i < 8; ++i) {
            // Eight sharks spaced 1000 apart, at x = 8600, 9600, and so on up to 15600.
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
    // The text from the last serialise run is the input that every parse run reads.
    const Measure::Samples write = Measure::Time(RUNS, [&] { text = SaveGame::Serialise(st); });
    SaveState back;
    const Measure::Samples read = Measure::Time(RUNS, [&] { SaveGame::Parse(text, back); });
    std::printf("save text: %zu bytes, %zu + %zu fish, %zu catches\n", text.size(), st.mFish.size(),
                st.mStash[1].mFish.size(), st.mCatches.size());
    std::printf("save serialise: %s\n", write.figures(3).c_str());
    std::printf("save parse:     %s\n", read.figures(3).c_str());

    char folder[] = "/tmp/kelvora-bench-XXXXXX";
    // mkdtemp fills in the XXXXXX in place; if it fails, the disk timing is skipped and nothing is
    // printed for it.
    if (mkdtemp(folder)) {
        const std::string path = std::string(folder) + "/savegame.txt";
        std::string error;
        const Measure::Samples disk = Measure::Time(DISK_RUNS, [&] { SaveGame::Write(path, st, error); });
        std::printf("save write to disk (with flushes): %s\n", disk.figures(3).c_str());
        // The save file and its .bak copy are both removed, so the folder is empty when rmdir is
        // called, since rmdir does not remove a folder that still has files in it.
        std::remove(path.c_str());
        std::remove((path + ".bak").c_str());
        rmdir(folder);
    }
    // The engine's whole save: gathering the state from every part of the game, then the write with
    // flushes, through the save keeper that writes it in the game.
    std::string exeDir = ExecutableDir();
    // The run continues from the current folder when the change fails; only a message is printed.
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        std::fprintf(stderr, "cannot change to %s\n", exeDir.c_str());
    }
    // SDL's dummy drivers let the engine start without a display or an audio device.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
    extlib_debug_filter = 1;
    char engineFolder[] = "/tmp/kelvora-bench-XXXXXX";
    if (mkdtemp(engineFolder)) {
        KelvoraEngine engine;
        engine.mLaunch.mNoSplash = true;
        engine.mLaunch.mNewGame = true;
        // Points the engine's saves into the fresh temporary folder, so the sixty timed saves
        // never touch a real save file.
        engine.mLaunch.mSaveFileOverride = std::string(engineFolder) + "/savegame.txt";
        engine.init(1280, 720, nullptr);
        // Ten 16 ms updates run the new game for a few frames, so the saved state is not the one
        // straight after init.
        for (int frame = 0; frame < 10; ++frame) {
            engine.update(16);
        }
        const Measure::Samples whole =
            Measure::Time(DISK_RUNS, [&] { engine.mSaver.save(engine.mGame, engine.mEvents); });
        std::printf("saveGame() whole, with flushes: %s\n", whole.figures(3).c_str());
        engine.close();
        std::filesystem::remove_all(engineFolder);
    }

    // The verdict is only printed; main returns 0 whether or not the target is met.
    const bool ok = write.median() < TARGET_MEDIAN_MS && read.median() < TARGET_MEDIAN_MS;
    std::printf("save target: serialise and parse median below %.1f ms: %s\n", TARGET_MEDIAN_MS,
                Measure::Verdict(ok));
    return 0;
}
