// Runs the real game binary headless and checks what a user or script sees from outside.
#include "CommandLine.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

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

} // namespace

TEST(Binary, HelpIsPrintedByteForByte) {
    std::string expected;
    for (int i = 0; i < USAGE_LINE_COUNT; ++i) {
        expected += USAGE_LINES[i];
        expected += "\n";
    }
    // The second line is checked literally too, so a change to the table cannot hide.
    EXPECT_NE(expected.find("\n  --time   Uhrzeit beim Start (Standard 07:30)\n"), std::string::npos);
    for (const char* args : {"--help", "--dev --help", "--help --nosave", "word --start 5 --help"}) {
        RunResult r = RunGame(args);
        EXPECT_EQ(r.mExitCode, 0) << args;
        EXPECT_EQ(r.mOutput, expected) << args;
    }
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
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} INFO: KELVORA 0\.0\.0-113-gc96e604 \[DEBUG\], )"
        R"(build 20261123182827\n)");
    EXPECT_TRUE(std::regex_search(text, banner)) << text;
    std::regex record(
        R"(\d{4}\.\d{2}\.\d{2} \d{2}:\d{2}:\d{2}\.\d{3} main\.cpp:\d+: main info: Using logfile )");
    EXPECT_TRUE(std::regex_search(text, record)) << text;
}

TEST(Binary, InterruptEndsTheGameCleanly) {
    RunResult r = RunGame("--nosave", 3);
    EXPECT_EQ(r.mExitCode, 0) << r.mOutput;
}

TEST(Binary, MissingSplashIsLoggedAndTheGameRuns) {
    // Run a copy of the binary from a folder without data/: the start screen and font are missing.
    std::string dir = testing::TempDir() + "kelvora_nodata";
    std::string copy = dir + "/kelvora.bin";
    std::string prep = "rm -rf " + dir + " && mkdir -p " + dir + " && cp " + KELVORA_BINARY + " " + copy;
    ASSERT_EQ(std::system(prep.c_str()), 0);
    std::string out = dir + "/out.txt";
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --preserve-status -s INT 2 " +
                      copy + " --nosave >" + out + " 2>&1";
    int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string text = ReadFile(out);
    EXPECT_NE(text.find("error: Can't load data/splash.png"), std::string::npos) << text;
    EXPECT_NE(text.find("error: Can't open font"), std::string::npos) << text;
}
