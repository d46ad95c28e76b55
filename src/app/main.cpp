// Process entry: command line, logs, working directory, engine, exit code.
#include "AssetFolder.hpp"
#include "BuildInfo.hpp"
#include "CommandLine.hpp"
#include "DataFolder.hpp"
#include "Figures.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Options.hpp"
#include "Platform.hpp"

#include <SDL.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr int EXIT_NO_DATA = 3;

// Finds the data folder and points the asset loaders at it; false when no folder holds the data,
// after telling the log and, when a window can open, the player which folders were looked at.
bool UseDataFolder(const std::string& exeDir, bool workingInExeDir, int language) {
    const DataSearch search = FindDataFolder(exeDir, std::getenv("KELVORA_DATA"));
    if (search.mFolder.empty()) {
        std::string tried;
        for (const std::string& folder : search.mTried) {
            tried += (tried.empty() ? "" : ", ") + folder;
        }
        LOG_ERROR("no game data found; folders tried: %s", tried.c_str());
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        const bool headless =
            driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
        if (!headless) {
            SetLanguage(language);
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kelvora", DataMissingText(search).c_str(),
                                     nullptr);
        }
        return false;
    }
    // Beside the executable the folder is named as the asset tables name it, so messages stay short.
    const bool beside = workingInExeDir && search.mFolder == search.mTried.front() && !exeDir.empty();
    SetAssetFolder(beside ? "data" : search.mFolder);
    LOG_INFO("data: %s", search.mFolder.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Arguments arrive as UTF-8 on this platform and are used as they are.
    CommandLine cl(argc, argv);
    if (cl.hasFlag("help")) {
        for (const std::string& line : UsageLines()) {
            std::printf("%s\n", line.c_str());
        }
        return 0;
    }
    if (cl.hasFlag("version")) {
        std::printf("%s, build %s\n", BUILD_VERSION_TEXT, BUILD_TIME_STAMP);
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
    SDL_Log("%s, build %s", BUILD_VERSION_TEXT, BUILD_TIME_STAMP);

    std::string saveFile = cl.getOption("savefile", "");
    if (!saveFile.empty()) {
        std::string absolute = AbsolutePath(saveFile);
        if (!absolute.empty()) {
            saveFile = absolute;
        }
    }

    std::string exeDir = ExecutableDir();
    bool workingInExeDir = !exeDir.empty();
    if (!exeDir.empty() && chdir(exeDir.c_str()) != 0) {
        SDL_Log("Cannot change to %s: %s", exeDir.c_str(), std::strerror(errno));
        workingInExeDir = false;
    }
    if (testMode) {
        SDL_Log("Test mode: tour through both worlds");
    }
    const StartParams params = ReadStartParams(cl, saveFile);
    if (!UseDataFolder(exeDir, workingInExeDir, params.mStartLanguage)) {
        return EXIT_NO_DATA;
    }

    KelvoraEngine* engine = new KelvoraEngine();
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
