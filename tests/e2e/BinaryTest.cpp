// Runs the real game binary headless and checks what a user or script sees from outside.
#include "Options.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct RunResult {
    int mExitCode = -1;
    std::string mOutput;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the game with the dummy drivers; `seconds` > 0 ends it with SIGINT after that time.
RunResult RunGame(const std::string& args, int seconds = 0) {
    // One output file per test: ctest runs the tests in parallel processes.
    std::string out = testing::TempDir() + "kelvora_e2e_" +
                      testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    if (seconds > 0) {
        cmd += "timeout --preserve-status -s INT " + std::to_string(seconds) + " ";
    }
    cmd += std::string(KELVORA_BINARY) + " " + args + " >" + out + " 2>&1";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.mOutput = ReadFile(out);
    return r;
}

// A folder of this test's own under the temporary directory, emptied first.
std::string FreshTestDir() {
    std::string dir =
        testing::TempDir() + "kelvora_e2e_" + testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Starts every run at once (each "binary args"), ends each with SIGTERM after `seconds` and waits
// for all: the runs share the time instead of adding it up. Output and exit code go into files of
// `dir`, one pair per run. A run that ignores SIGTERM is killed a minute later and reports 137 (the
// minute is for a loaded machine, where a dozen games starting at once can take a while to get going).
std::vector<RunResult> RunGamesTogether(const std::string& dir, const std::vector<std::string>& runs,
                                        int seconds) {
    std::string script = "export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy\n";
    for (size_t i = 0; i < runs.size(); ++i) {
        std::string n = dir + "/run" + std::to_string(i);
        script += "(timeout --preserve-status -k 60 -s TERM " + std::to_string(seconds) + " " + runs[i] +
                  " >" + n + ".out 2>&1; echo $? >" + n + ".rc) &\n";
    }
    script += "wait\n";
    std::string scriptPath = dir + "/runs.sh";
    std::ofstream(scriptPath) << script;
    EXPECT_EQ(std::system(("sh " + scriptPath).c_str()), 0);
    std::vector<RunResult> results(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        std::string n = dir + "/run" + std::to_string(i);
        std::string rc = ReadFile(n + ".rc");
        results[i].mExitCode = rc.empty() ? -1 : std::atoi(rc.c_str());
        results[i].mOutput = ReadFile(n + ".out");
    }
    return results;
}

// Debug-log records of one kind ("error", "warn") whose message contains `needle`.
int CountRecords(const std::string& log, const char* kind, const std::string& needle) {
    std::regex record(R"(^\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \S+:\d+: \S+ )" + std::string(kind) +
                      ": (.*)$");
    int count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, record) && m[1].str().find(needle) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

} // namespace

TEST(Binary, HelpIsPrintedByteForByte) {
    std::string expected;
    for (const std::string& line : UsageLines()) {
        expected += line + "\n";
    }
    // The second line is checked literally too, so a change to the table cannot hide.
    EXPECT_NE(expected.find("\n  --time   Uhrzeit beim Start (Standard 07:30)\n"), std::string::npos);
    for (const char* args : {"--help", "--dev --help", "--help --nosave", "word --start 5 --help"}) {
        RunResult r = RunGame(args);
        EXPECT_EQ(r.mExitCode, 0) << args;
        EXPECT_EQ(r.mOutput, expected) << args;
    }
}

TEST(Binary, VersionIsPrintedAndIsTheLogBanner) {
    RunResult r = RunGame("--version --nosave");
    EXPECT_EQ(r.mExitCode, 0);
    std::smatch m;
    ASSERT_TRUE(
        std::regex_match(r.mOutput, m, std::regex(R"(KELVORA ([^ ,]+)( \[DEBUG\])?, build (\d{14})\n)")))
        << r.mOutput;
    EXPECT_EQ(m[2].matched, KELVORA_DEBUG_BUILD != 0) << r.mOutput;
    EXPECT_NE(m[1].str(), "0.0.0-113-gc96e604");
    EXPECT_GT(m[3].str(), "2025");

    std::string log = testing::TempDir() + "kelvora_e2e_version.log";
    std::remove(log.c_str());
    EXPECT_EQ(RunGame("--nosave --nosplash --log " + log, 1).mExitCode, 0);
    const std::string banner = " INFO: " + r.mOutput;
    EXPECT_NE(ReadFile(log).find(banner), std::string::npos) << ReadFile(log);
}

TEST(Binary, UncreatableLogFileExitsWithTwo) {
    RunResult r = RunGame("--log no_such_folder_kelvora/sub/x.log --nosave");
    EXPECT_EQ(r.mExitCode, 2);
    EXPECT_NE(r.mOutput.find("Cannot create log file \"no_such_folder_kelvora/sub/x.log\""),
              std::string::npos)
        << r.mOutput;
}

TEST(Binary, LogFileCapturesBannerAndDebugRecords) {
    std::string log = testing::TempDir() + "kelvora_e2e.log";
    std::remove(log.c_str());
    RunResult r = RunGame("--nosave --nosplash --log " + log, 2);
    EXPECT_EQ(r.mExitCode, 0);
    std::string text = ReadFile(log);
    std::regex banner(
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} INFO: KELVORA [^ ,]+( \[DEBUG\])?, build \d{14}\n)");
    EXPECT_TRUE(std::regex_search(text, banner)) << text;
    std::regex record(
        R"(\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}\.\d{3} main\.cpp:\d+: main info: Using logfile )");
    EXPECT_TRUE(std::regex_search(text, record)) << text;
}

TEST(Binary, InterruptEndsTheGameCleanly) {
    RunResult r = RunGame("--nosave", 3);
    EXPECT_EQ(r.mExitCode, 0) << r.mOutput;
}

TEST(Binary, WithoutDataTheGameNamesTheFoldersTriedAndStops) {
    // A copy of the binary in a folder without data/ and without ../share/kelvora.
    namespace fs = std::filesystem;
    const fs::path dir = FreshTestDir();
    fs::create_directories(dir / "bin");
    fs::copy_file(KELVORA_BINARY, dir / "bin" / "kelvora.bin");
    const std::string copy = (dir / "bin" / "kelvora.bin").string();
    const std::string built = (fs::path(KELVORA_BINARY).parent_path() / "data").string();
    const std::vector<RunResult> runs =
        RunGamesTogether(dir.string(),
                         {"env -u KELVORA_DATA " + copy + " --nosave",
                          "env KELVORA_DATA=" + built + " " + copy + " --nosave --nosplash"},
                         2);
    EXPECT_EQ(runs[0].mExitCode, 3) << runs[0].mOutput;
    const std::string tried = (dir / "bin" / "data").string() + ", " + (dir / "share" / "kelvora").string();
    EXPECT_EQ(CountRecords(runs[0].mOutput, "error", "no game data found; folders tried: " + tried), 1)
        << runs[0].mOutput;
    EXPECT_EQ(runs[0].mOutput.find("renderer:"), std::string::npos) << "no window without data";
    // The variable names a folder of the built data: the game runs from it.
    EXPECT_EQ(runs[1].mExitCode, 0) << runs[1].mOutput;
    EXPECT_EQ(CountRecords(runs[1].mOutput, "info", "data: " + built), 1) << runs[1].mOutput;
    EXPECT_EQ(CountRecords(runs[1].mOutput, "error", ""), 0) << runs[1].mOutput;
}

TEST(Binary, WithoutAnAudioDeviceTheGameRunsSilently) {
    const std::string out = testing::TempDir() + "kelvora_e2e_noaudio.txt";
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no_such_audio_driver "
                            "timeout --preserve-status -s INT 3 " +
                            std::string(KELVORA_BINARY) + " --nosave --nosplash >" + out + " 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string log = ReadFile(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_EQ(CountRecords(log, "info", "No audio: "), 1) << log;
    EXPECT_EQ(CountRecords(log, "error", ""), 0) << log;
}

// On a real screen smaller than the game's picture the window is made small enough to fit it,
// title bar included.
TEST(Binary, OnASmallScreenTheWindowFitsIt) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is not installed";
    }
    const std::string out = testing::TempDir() + "kelvora_e2e_smallscreen.txt";
    const std::string cmd =
        "env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 960x540x24' "
        "timeout --preserve-status -s TERM 6 " +
        std::string(KELVORA_BINARY) + " --nosave --nosplash >" + out + " 2>&1";
    const int status = std::system(cmd.c_str());
    const std::string log = ReadFile(out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
    EXPECT_EQ(CountRecords(log, "info", "window: 880x495 on a usable 960x540"), 1) << log;
}

TEST(Binary, UnusableNumbersOnTheCommandLineNeverStopTheGame) {
    // Each refused value gets one warning and the game plays on with the default; "nan" for
    // --start used to abort the process at the first frame.
    struct Case {
        const char* option;
        const char* value;
        bool refused;
    };
    const Case cases[] = {
        {"start", "nan", true},        {"start", "inf", true},    {"start", "-1e400", true},
        {"start", "0x10", true},       {"start", "", true},       {"start", "12abc", true},
        {"start", "-", true},          {"start", "1e300", false}, // finite: clamped into the world
        {"money", "nan", true},        {"money", "1e10", true},   // more cents than an int holds
        {"time", "99999999999", true}, {"time", "12abc", true},
    };
    std::string dir = FreshTestDir();
    std::vector<std::string> runs;
    for (const Case& c : cases) {
        runs.push_back(std::string(KELVORA_BINARY) + " --nosave --" + c.option + " '" + c.value + "'");
    }
    std::vector<RunResult> results = RunGamesTogether(dir, runs, 3);
    for (size_t i = 0; i < results.size(); ++i) {
        const Case& c = cases[i];
        const RunResult& r = results[i];
        EXPECT_EQ(r.mExitCode, 0) << runs[i] << "\n" << r.mOutput;
        std::string warning = "ignoring --" + std::string(c.option) + " value \"" + c.value + "\"";
        EXPECT_EQ(CountRecords(r.mOutput, "warn", warning), c.refused ? 1 : 0) << runs[i] << "\n"
                                                                               << r.mOutput;
        EXPECT_EQ(CountRecords(r.mOutput, "warn", "ignoring"), c.refused ? 1 : 0) << runs[i];
    }
}

TEST(Binary, BrokenDataFilesAreReportedOnceEachAndTheGameRuns) {
    // A copy of the binary with its own data folder per run (the game reads data/ next to itself).
    // Every run breaks the font, the start screen and two sprite sheets, each in a different way,
    // so that four runs cover every file in every way.
    const std::vector<std::string> files = {"kelvora.ttf", "splash.png", "boat.png", "fish_cod.png"};
    enum Damage { RANDOM_BYTES, CUT_IN_HALF, EMPTY, MISSING, DAMAGE_COUNT };
    namespace fs = std::filesystem;
    std::string dir = FreshTestDir();
    fs::path built = fs::path(KELVORA_BINARY).parent_path();
    std::mt19937 random(20261123);
    std::vector<std::string> runs;
    for (int run = 0; run < DAMAGE_COUNT; ++run) {
        fs::path copy = fs::path(dir) / ("copy" + std::to_string(run));
        fs::create_directories(copy);
        fs::copy_file(KELVORA_BINARY, copy / "kelvora.bin");
        fs::copy(built / "data", copy / "data", fs::copy_options::recursive);
        for (size_t f = 0; f < files.size(); ++f) {
            fs::path target = copy / "data" / files[f];
            ASSERT_TRUE(fs::exists(target)) << target;
            switch ((run + static_cast<int>(f)) % DAMAGE_COUNT) {
            case RANDOM_BYTES: {
                std::ofstream out(target, std::ios::binary | std::ios::trunc);
                for (int i = 0; i < 4096; ++i) {
                    out.put(static_cast<char>(random() & 0xFF));
                }
                break;
            }
            case CUT_IN_HALF:
                fs::resize_file(target, fs::file_size(target) / 2);
                break;
            case EMPTY:
                fs::resize_file(target, 0);
                break;
            default:
                fs::remove(target);
                break;
            }
        }
        runs.push_back((copy / "kelvora.bin").string() + " --nosave");
    }
    std::vector<RunResult> results = RunGamesTogether(dir, runs, 3);
    for (size_t run = 0; run < results.size(); ++run) {
        const std::string& log = results[run].mOutput;
        EXPECT_EQ(results[run].mExitCode, 0) << log;
        for (const std::string& file : files) {
            EXPECT_EQ(CountRecords(log, "error", "data/" + file + ": "), 1)
                << "run " << run << ", " << file << "\n"
                << log;
        }
        EXPECT_EQ(CountRecords(log, "error", ""), static_cast<int>(files.size())) << log;
        EXPECT_EQ(CountRecords(log, "error", "Can't open font: data/kelvora.ttf: "), 1) << log;
        EXPECT_EQ(CountRecords(log, "error", "Can't load data/splash.png: "), 1) << log;
        EXPECT_EQ(CountRecords(log, "error", "Can't load sprite sheet data/boat.png: "), 1) << log;
        fs::remove_all(fs::path(dir) / ("copy" + std::to_string(run))); // the logs stay
    }
}

TEST(Binary, QuitSavesTheGameAndTheNextStartLoadsIt) {
    const std::string dir = FreshTestDir();
    const std::string save = dir + "/savegame.txt";
    const std::string game = std::string(KELVORA_BINARY) + " --nosplash --savefile " + save;

    RunResult first = RunGamesTogether(dir, {game}, 3)[0];
    EXPECT_EQ(first.mExitCode, 0) << first.mOutput;
    EXPECT_EQ(CountRecords(first.mOutput, "info", "saved: day 1, 0 cents"), 1) << first.mOutput;
    EXPECT_EQ(CountRecords(first.mOutput, "info", "game loaded"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir + "/kelvora.ini"));

    RunResult second = RunGamesTogether(dir, {game}, 3)[0];
    EXPECT_EQ(CountRecords(second.mOutput, "info", "game loaded: day 1, 0 cents"), 1) << second.mOutput;
    const std::string saved = ReadFile(save);

    // --new leaves the file unread; the first save puts it aside as the backup.
    RunResult fresh = RunGamesTogether(dir, {game + " --new"}, 3)[0];
    EXPECT_EQ(fresh.mExitCode, 0);
    EXPECT_EQ(CountRecords(fresh.mOutput, "info", "game loaded"), 0) << fresh.mOutput;
    EXPECT_EQ(ReadFile(save + ".bak"), saved);
}

// The unattended tour: both worlds, every jump target, the fish hall and both passages through the
// arch, then exit 0. Stopped at 150 s so that a hang fails instead of holding up the suite.
TEST(Binary, TestTourVisitsBothWorldsAndPasses) {
    const std::string out = testing::TempDir() + "kelvora_e2e_tour.txt";
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -k 5 -s TERM 150 " +
                            std::string(KELVORA_BINARY) + " --testmode >" + out + " 2>&1";
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(cmd.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string log = ReadFile(out);
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
#if defined(__SANITIZE_ADDRESS__)
    const double wallLimit = 150.0; // the checked build runs several times slower; the hang guard still holds
#else
    const double wallLimit = 90.0;
#endif
    EXPECT_LT(seconds, wallLimit) << log;
    EXPECT_NE(log.find("Test tour finished (19 steps)"), std::string::npos) << log;
    const std::regex stepDone(R"(Test step (\d+): \d+ frames in (\d+) ms)");
    int steps = 0;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), stepDone); it != std::sregex_iterator();
         ++it) {
        ++steps;
        EXPECT_EQ(std::stoi((*it)[1]), steps);
        EXPECT_GE(std::stoi((*it)[2]), 2500);
    }
    EXPECT_EQ(steps, 19);
    for (const char* place :
         {"Test step 9: harbour", "Test step 10: to the Southern Ocean",
          "Test step 18: Southern Ocean, jump target 8", "Test step 19: back to the home coast"}) {
        EXPECT_NE(log.find(place), std::string::npos) << place;
    }
    EXPECT_EQ(CountRecords(log, "error", ""), 0) << log;
    EXPECT_NE(log.find("tour cpu per frame: median"), std::string::npos);
}

namespace {

// Width and height from a PNG's header; 0 x 0 when it is not one.
void PngSize(const std::string& path, unsigned& w, unsigned& h) {
    const std::string data = ReadFile(path);
    w = h = 0;
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) {
        return;
    }
    const auto be32 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(data[at])) << 24 |
               static_cast<unsigned>(static_cast<unsigned char>(data[at + 1])) << 16 |
               static_cast<unsigned>(static_cast<unsigned char>(data[at + 2])) << 8 |
               static_cast<unsigned>(static_cast<unsigned char>(data[at + 3]));
    };
    w = be32(16);
    h = be32(20);
}

} // namespace

TEST(Binary, FigureToolsBakeAndCompareTheSheet) {
    // A copy of the binary with its own data folder: the tools' paths are relative to it.
    namespace fs = std::filesystem;
    const fs::path dir = FreshTestDir();
    fs::copy_file(KELVORA_BINARY, dir / "kelvora.bin");
    fs::copy(fs::path(KELVORA_BINARY).parent_path() / "data", dir / "data", fs::copy_options::recursive);
    fs::remove(dir / "data" / "figures.png");
    const std::string game = (dir / "kelvora.bin").string() + " --nosave ";
    const auto run = [&](const std::string& args) {
        return RunGamesTogether(dir.string(), {game + args}, 120)[0];
    };
    const std::vector<std::string> noSheet = {game + "--compare-figures cmp.png", game + "--bake-figures",
                                              game + "--compare-figures"};
    for (const RunResult& r : RunGamesTogether(dir.string(), noSheet, 60)) {
        EXPECT_EQ(r.mExitCode, 1) << r.mOutput;
    }
    EXPECT_FALSE(fs::exists(dir / "cmp.png"));

    RunResult bake = run("--bake-figures data/figures.png");
    EXPECT_EQ(bake.mExitCode, 0) << bake.mOutput;
    EXPECT_NE(bake.mOutput.find("figures: 99 strips, 984 cells, sheet 2880x2000, used x "), std::string::npos)
        << bake.mOutput;
    unsigned w = 0, h = 0;
    PngSize((dir / "data" / "figures.png").string(), w, h);
    EXPECT_EQ(w, 2880u);
    EXPECT_EQ(h, 2000u);
    RunResult again = run("--bake-figures second.png");
    EXPECT_EQ(again.mExitCode, 0) << again.mOutput;
    EXPECT_EQ(ReadFile((dir / "second.png").string()), ReadFile((dir / "data" / "figures.png").string()));

    RunResult compare = run("--compare-figures cmp.png");
    EXPECT_EQ(compare.mExitCode, 0) << compare.mOutput;
    PngSize((dir / "cmp.png").string(), w, h);
    EXPECT_EQ(w, 1008u);
    EXPECT_EQ(h, 480u);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        compare.mOutput, m, std::regex(R"(figure compare: mean abs difference ([0-9.]+) / 255 over (\d+) )")))
        << compare.mOutput;
    EXPECT_LT(std::stod(m[1]), 30.0);
    EXPECT_GT(std::stoll(m[2]), 10000);

    const std::string sheetBefore = ReadFile((dir / "data" / "figures.png").string());
    RunResult onto = run("--compare-figures data/figures.png");
    EXPECT_EQ(onto.mExitCode, 1) << onto.mOutput;
    EXPECT_EQ(ReadFile((dir / "data" / "figures.png").string()), sheetBefore);
    RunResult unwritable = run("--bake-figures no/such/folder/figures.png");
    EXPECT_EQ(unwritable.mExitCode, 1);
    EXPECT_NE(unwritable.mOutput.find("no/such/folder/figures.png"), std::string::npos) << unwritable.mOutput;
}
