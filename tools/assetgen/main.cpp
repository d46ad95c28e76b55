// Asset generator: paints every sprite sheet and the start screen and synthesises every sound
// into the given data folder. Usage: kelvora_assetgen <data folder> [job ...]
#include "Assets.hpp"
#include "Jobs.hpp"
#include "Log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>

int main(int argc, char** argv) {
    // Exit codes are 2 for bad usage, 1 for a start failure or any failed job, and 0 otherwise.
    if (argc < 2) {
        SDL_Log("usage: kelvora_assetgen <data folder> [job ...]");
        return 2;
    }
    const std::string dataDir = argv[1];
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        LOG_ERROR("SDL start failed: %s", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    bool ok = true;
    int ran = 0;
    for (const Job& job : AllJobs()) {
        // With no job names every job runs. Otherwise a job runs when any argument equals its name
        // exactly, and names that match no job are skipped silently.
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) {
            wanted = wanted || std::strcmp(argv[i], job.mName) == 0;
        }
        if (!wanted) {
            continue;
        }
        Uint64 start = SDL_GetTicks64();
        bool done = job.mRun(dataDir);
        LOG_INFO("%s: %s in %llu ms", job.mName, done ? "written" : "FAILED",
                 static_cast<unsigned long long>(SDL_GetTicks64() - start));
        ok = ok && done;
        ++ran;
    }
    // ran stays 0 when names were given but none matched, and that counts as a failure.
    if (ran == 0) {
        LOG_ERROR("no such job");
        ok = false;
    }
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
