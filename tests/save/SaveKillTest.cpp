// Kills a process that writes save files without pause at random moments: whatever moment the
// kill hits, the save file must hold the last state it finished writing or the one after.
#include "SaveGame.hpp"
#include "SaveTestSupport.hpp"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts the writer on `path` and, once it has loaded and begun writing, kills it after `delayUs`;
// returns its output. Timing from its first line rather than from the start keeps the kills among
// the writes however slowly a busy machine starts processes.
std::string RunAndKill(const std::string& path, int delayUs) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "";
    }
    pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execl(KELVORA_SAVE_STORM, KELVORA_SAVE_STORM, path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    pollfd wait{fds[0], POLLIN, 0};
    while (out.find('\n') == std::string::npos && poll(&wait, 1, 10000) > 0) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            break;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    usleep(static_cast<useconds_t>(delayUs));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
        out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    return out;
}

// The highest amount the run reported as loaded or written.
int LastReported(const std::string& out, int fallback) {
    int last = fallback;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        if (end == std::string::npos) {
            break; // a line cut by the kill
        }
        const std::string line = out.substr(at, end - at);
        at = end + 1;
        int cents = 0;
        if (std::sscanf(line.c_str(), "written %d", &cents) == 1 ||
            std::sscanf(line.c_str(), "loaded %d", &cents) == 1) {
            last = std::max(last, cents);
        }
    }
    return last;
}

} // namespace

TEST(SaveKill, EveryKillLeavesTheLastOrTheNextState) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::mt19937 rng(1214);
    int last = 0;
    int kills = 0;
    int writes = 0;
    for (int round = 0; round < 200; ++round) {
        const std::string out = RunAndKill(path, static_cast<int>(rng() % 25000));
        ASSERT_EQ(out.find("failed"), std::string::npos) << out;
        const int reported = LastReported(out, last);
        writes += reported - last;
        last = reported;
        ++kills;

        SaveState st;
        const SaveGame::LoadResult r = SaveGame::Load(path, st);
        if (last == 0 && r.mSource == SaveGame::LOAD_NOTHING) {
            continue; // killed before the first write finished
        }
        // The save file itself, never the backup: it is whole at every instant of a write.
        ASSERT_EQ(r.mSource, SaveGame::LOAD_MAIN) << "round " << round << ": " << r.mError;
        ASSERT_TRUE(st.mMoneyCents == last || st.mMoneyCents == last + 1)
            << "round " << round << ": loaded " << st.mMoneyCents << ", last written " << last;
        last = st.mMoneyCents;
        ASSERT_EQ(st.mFish.size(), 320u);
        ASSERT_TRUE(st.mStash[1].mValid);
    }
    EXPECT_EQ(kills, 200);
    EXPECT_GT(writes, 0); // the writer did get going between the kills
}
