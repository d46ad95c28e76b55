// Process entry: command line, logs, working directory, engine, exit code.
#include "CommandLine.hpp"
#include "Figures.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Platform.hpp"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {
const char* const VERSION_TEXT = "KELVORA 0.0.0-113-gc96e604 [DEBUG]";
const char* const BUILD_STAMP = "20261123182827";
} // namespace

int main(int argc, char** argv) {
    // Arguments arrive as UTF-8 on this platform and are used as they are.
    CommandLine cl(argc, argv);
    if (cl.hasFlag("help")) {
        for (int i = 0; i < USAGE_LINE_COUNT; ++i) {
            std::printf("%s\n", USAGE_LINES[i]);
        }
        return 0;
    }
    // The figure tools need a path; without one they must not fall through to the game.
    for (const char* tool : {"bake-figures", "compare-figures"}) {
        if (cl.hasFlag(tool)) {
            SDL_Log("--%s needs a file path", tool);
            return 1;
        }
    }
    bool testMode = cl.hasFlag("testmode");

    std::string logPath = cl.getOption("log", "");
    if (!logPath.empty()) {
        if (!OpenLogFile(logPath.c_str())) {
            SDL_Log("Cannot create log file \"%s\"", logPath.c_str());
            return 2;
        }
        LOG_INFO("Using logfile %s", logPath.c_str());
    }
    SDL_Log("%s, build %s", VERSION_TEXT, BUILD_STAMP);

    std::string saveFile = cl.getOption("savefile", "");
    if (!saveFile.empty()) {
        std::string absolute = AbsolutePath(saveFile);
        if (!absolute.empty()) {
            saveFile = absolute;
        }
    }

    std::string exeDir = ExecutableDir();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        SDL_Log("Cannot change to %s: %s", exeDir.c_str(), std::strerror(errno));
    }
    if (testMode) {
        SDL_Log("Test mode: tour through both worlds");
    }

    KelvoraEngine* engine = new KelvoraEngine();
    const StartParams params = ReadStartParams(cl, saveFile);
    LaunchOptions& launch = engine->mLaunch;
    launch.mStart.mStartX = params.mStartX;
    launch.mStart.mStartHour = params.mStartHour;
    launch.mStart.mStartMoneyCents = params.mStartMoneyCents;
    launch.mNewGame = params.mNewGame;
    launch.mSaveFileOverride = params.mSaveFileOverride;
    launch.mNoSave = params.mNoSave;
    launch.mNoSplash = params.mNoSplash;
    launch.mTestMode = params.mTestMode;
    launch.mDevMode = params.mDevMode;
    launch.mStartLanguage = params.mStartLanguage;

    engine->init(1280, 720, nullptr);

    if (cl.hasOption("bake-figures") || cl.hasOption("compare-figures")) {
        const bool bake = cl.hasOption("bake-figures");
        const std::string path = cl.getOption(bake ? "bake-figures" : "compare-figures", "");
        const bool ok = bake ? Harbour::BakeFigures(path.c_str()) : Harbour::CompareFigures(path.c_str());
        delete engine;
        return ok ? 0 : 1;
    }

    engine->run();
    const bool passed = engine->mTour.passed();
    delete engine;

    if (testMode) {
        if (passed) {
            SDL_Log("Test mode: passed");
            return 0;
        }
        SDL_Log("Test mode: tour not played to the end");
        return 1;
    }
    return 0;
}
