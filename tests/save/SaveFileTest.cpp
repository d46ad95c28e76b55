/*
 * Tests the save writer and loader under normal use, injected system call failures, a full disk, a
 * read-only folder and damaged or missing files. Faults come from swapping SafeFile's table of
 * system call hooks with SetOpsForTest. The FAULTY table fails the call named in the global
 * sFault. The WATCHING table also reads the save file before each call and records in sSeen
 * whether it still holds a whole save. Each test sets sFault before installing a table and
 * restores the real calls with nullptr right after the call under test, so that later reads and
 * writes in the test are real.
 */
#include "SafeFile.hpp"
#include "SaveGame.hpp"
#include "SaveTestSupport.hpp"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Money is the value the tests tell saves apart by; the one catch gives the file a record line as
// well.
SaveState StateWithMoney(int cents) {
    SaveState s;
    s.mMoneyCents = cents;
    s.mCatches.push_back({2, 44.0f, 1.2f});
    return s;
}

// Which system call of the writer fails in the current test, counted from the first call.
struct Fault {
    // The step to fail is chosen by name; an empty name fails none of the named calls.
    const char* mStep = "";
    int mRenameToFail = 0; // 1: the first rename (the backup), 2: the second (the save itself)
    // Renames made so far in the current write; each case resets it to 0.
    int mRenames = 0;
};
// The hooks receive no context, so the fault plan lives in this global.
Fault sFault;

// Each hook fails with the errno a real system would report for that cause, and otherwise forwards
// to the real call.
int FaultyOpen(const char* p, int f, mode_t m) {
    if (std::string(sFault.mStep) == "open") {
        errno = EACCES;
        return -1;
    }
    return SafeFile::RealOps().open(p, f, m);
}
ssize_t FaultyWrite(int fd, const void* d, size_t n) {
    if (std::string(sFault.mStep) == "write") {
        errno = ENOSPC;
        return -1;
    }
    return SafeFile::RealOps().write(fd, d, n);
}
int FaultyFsync(int fd) {
    if (std::string(sFault.mStep) == "fsync") {
        errno = EIO;
        return -1;
    }
    return SafeFile::RealOps().fsync(fd);
}
int FaultyClose(int fd) {
    // The descriptor is really closed before the failure is reported, so the writer sees a failing
    // close without a descriptor being left open.
    int r = SafeFile::RealOps().close(fd);
    if (std::string(sFault.mStep) == "close") {
        errno = EIO;
        return -1;
    }
    return r;
}
int FaultyRename(const char* a, const char* b) {
    // The counter is raised before the comparison, so rename number n fails when mRenameToFail is
    // n. A value of 0 never matches.
    if (++sFault.mRenames == sFault.mRenameToFail) {
        errno = EXDEV;
        return -1;
    }
    return SafeFile::RealOps().rename(a, b);
}
int FaultyLink(const char* a, const char* b) {
    if (std::string(sFault.mStep) == "link") {
        errno = EPERM; // a file system without hard links
        return -1;
    }
    return SafeFile::RealOps().link(a, b);
}
// Entries follow the order of the Ops fields: open, write, fsync, close, rename, link.
const SafeFile::Ops FAULTY = {FaultyOpen, FaultyWrite, FaultyFsync, FaultyClose, FaultyRename, FaultyLink};

// What the save file holds whenever the writer makes a system call: -1 when it is not a whole save.
std::string sWatched;
std::vector<int> sSeen;
// A save counts as whole only if it ends with a newline and parses; otherwise -1 is recorded. A
// missing file reads as empty and so also gives -1.
void Look() {
    SaveState s;
    std::string text = ReadBytes(sWatched);
    sSeen.push_back(!text.empty() && text.back() == '\n' && SaveGame::Parse(text, s) ? s.mMoneyCents : -1);
}
// The comma operator runs Look before the call and returns the call's own result, so every
// snapshot shows the file as it is before that step.
const SafeFile::Ops WATCHING = {
    [](const char* p, int f, mode_t m) { return Look(), FaultyOpen(p, f, m); },
    [](int fd, const void* d, size_t n) { return Look(), FaultyWrite(fd, d, n); },
    [](int fd) { return Look(), FaultyFsync(fd); },
    [](int fd) { return Look(), FaultyClose(fd); },
    [](const char* a, const char* b) { return Look(), FaultyRename(a, b); },
    [](const char* a, const char* b) { return Look(), FaultyLink(a, b); },
};

} // namespace

TEST(SaveFile, WriteKeepsThePreviousFileAsBackup) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error)) << error;
    // The first write has no earlier file to keep, so no backup exists yet.
    EXPECT_FALSE(FileThere(SafeFile::BackupPath(path)));
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(200), error)) << error;
    SaveState main;
    SaveState backup;
    ASSERT_TRUE(SaveGame::Read(path, main));
    ASSERT_TRUE(SaveGame::Read(SafeFile::BackupPath(path), backup));
    EXPECT_EQ(main.mMoneyCents, 200);
    EXPECT_EQ(backup.mMoneyCents, 100);
    EXPECT_FALSE(FileThere(SafeFile::TempPath(path)));
}

TEST(SaveFile, EveryFailingStepLeavesTheFilesAsTheyWere) {
    struct Case {
        const char* mStep;
        int mRenameToFail;
    };
    // Each named step fails alone. The pair "", 1 fails the backup rename and "", 2 fails the
    // rename of the save itself. In "link", 1 the link fails and then the first rename fails too.
    const Case cases[] = {{"open", 0}, {"write", 0}, {"fsync", 0}, {"close", 0},
                          {"", 1},     {"", 2},      {"link", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mStep) + " rename " + std::to_string(c.mRenameToFail));
        TempFolder dir;
        const std::string path = dir.file("savegame.txt");
        std::string error;
        ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
        ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(200), error));
        const std::string mainBefore = ReadBytes(path);

        sFault = {c.mStep, c.mRenameToFail, 0};
        SafeFile::SetOpsForTest(&FAULTY);
        const bool ok = SaveGame::Write(path, StateWithMoney(300), error);
        SafeFile::SetOpsForTest(nullptr);

        EXPECT_FALSE(ok);
        EXPECT_FALSE(error.empty());
        // The failed write must leave the save byte for byte as it was, with no temp file left
        // behind.
        EXPECT_EQ(ReadBytes(path), mainBefore);
        EXPECT_FALSE(FileThere(SafeFile::TempPath(path)));
        SaveState loaded;
        EXPECT_EQ(SaveGame::Load(path, loaded).mSource, SaveGame::LOAD_MAIN);
        EXPECT_EQ(loaded.mMoneyCents, 200);
    }
}

TEST(SaveFile, TheSaveIsWholeAtEveryStepOfAWriteAndTheBackupIsThePreviousOne) {
    for (const char* linkStep : {"", "link"}) {
        // The second pass fails every link, so the backup is made without a hard link.
        SCOPED_TRACE(*linkStep ? "copied where links fail" : "hard link");
        TempFolder dir;
        const std::string path = dir.file("savegame.txt");
        std::string error;
        ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
        ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(200), error));
        sWatched = path;
        sSeen.clear();
        sFault = {linkStep, 0, 0};
        SafeFile::SetOpsForTest(&WATCHING);
        const bool ok = SaveGame::Write(path, StateWithMoney(300), error);
        SafeFile::SetOpsForTest(nullptr);
        ASSERT_TRUE(ok) << error;
        ASSERT_FALSE(sSeen.empty());
        // Every snapshot taken before a system call shows 200. The save is therefore whole and old
        // at every step, and 300 appears only after the last call.
        EXPECT_EQ(sSeen, std::vector<int>(sSeen.size(), 200)); // the old state up to the last step
        SaveState main;
        SaveState backup;
        ASSERT_TRUE(SaveGame::Read(path, main));
        ASSERT_TRUE(SaveGame::Read(SafeFile::BackupPath(path), backup));
        EXPECT_EQ(main.mMoneyCents, 300);
        EXPECT_EQ(backup.mMoneyCents, 200);
        EXPECT_FALSE(FileThere(SafeFile::TempPath(path)));
        EXPECT_FALSE(FileThere(SafeFile::TempPath(SafeFile::BackupPath(path))));
        // The next write must not change the kept backup through a shared link.
        ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(400), error));
        ASSERT_TRUE(SaveGame::Read(SafeFile::BackupPath(path), backup));
        EXPECT_EQ(backup.mMoneyCents, 300);
    }
}

TEST(SaveFile, MoveAsideNeverOverwritesAnOlderFile) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    for (int n = 0; n < 3; ++n) {
        WriteBytes(path, "bad " + std::to_string(n));
        const std::string aside = SafeFile::MoveAside(path, ".damaged", error);
        // The first move takes the plain suffix; later ones add .1, .2 and so on, so no earlier
        // file is replaced.
        EXPECT_EQ(aside, n == 0 ? path + ".damaged" : path + ".damaged." + std::to_string(n));
        EXPECT_EQ(ReadBytes(aside), "bad " + std::to_string(n));
        EXPECT_FALSE(FileThere(path));
    }
    WriteBytes(path, "bad");
    // The only rename fails with EXDEV, whose message text is checked in the error. An empty
    // return means nothing moved, and the file stays in place.
    sFault = {"", 1, 0};
    SafeFile::SetOpsForTest(&FAULTY);
    const std::string aside = SafeFile::MoveAside(path, ".damaged", error);
    SafeFile::SetOpsForTest(nullptr);
    EXPECT_EQ(aside, "");
    EXPECT_NE(error.find("Invalid cross-device link"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(path), "bad");
}

TEST(SaveFile, AFullDiskIsReportedAndTheOldFileStays) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
    const std::string before = ReadBytes(path);
    SaveState big = StateWithMoney(999);
    big.mFish.resize(5000, FishSave{100.0f, 50.0f, 30.0f, 0.5f, 1.0f, 0.0f, true, false});

    // The file size limit is set in a child process, so the test process keeps its own limits.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, going past the limit makes the write fail with EFBIG ("File too
        // large") instead of killing the child.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string err;
        bool ok = SaveGame::Write(path, big, err);
        // 5000 fish make the text far larger than 4096 bytes. The child exits 0 only if the write
        // failed with that message.
        _exit(!ok && err.find("File too large") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(FileThere(SafeFile::TempPath(path)));
}

TEST(SaveFile, AReadOnlyFolderRefusesTheWrite) {
    // Root ignores folder permissions, so the refusal could not happen.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes anywhere";
    }
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
    // Mode 0500 lets the owner read the folder but not create files in it; 0700 is restored before
    // reading it back.
    chmod(dir.path().c_str(), 0500);
    EXPECT_FALSE(SaveGame::Write(path, StateWithMoney(200), error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    chmod(dir.path().c_str(), 0700);
    SaveState s;
    ASSERT_TRUE(SaveGame::Read(path, s));
    EXPECT_EQ(s.mMoneyCents, 100);
}

TEST(SaveFile, ReadRefusesWhatIsNoSaveFile) {
    TempFolder dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string empty = dir.file("empty");
    WriteBytes(empty, "");
    const std::string huge = dir.file("huge");
    // A header plus MAX_FILE_BYTES more bytes is over the limit.
    WriteBytes(huge, "version=3\n" + std::string(SaveGame::MAX_FILE_BYTES, '#'));
    const std::string exact = dir.file("exact");
    // 10 + (MAX_FILE_BYTES - 11) + 1 is exactly MAX_FILE_BYTES, which must still be read, so the
    // limit includes its last byte.
    WriteBytes(exact, "version=3\n" + std::string(SaveGame::MAX_FILE_BYTES - 11, '#') + "\n");
    for (const std::string& p : {fifo, empty, huge, dir.path(), dir.file("missing")}) {
        SCOPED_TRACE(p);
        SaveState s;
        s.mDay = 42;
        std::string error;
        EXPECT_FALSE(SaveGame::Read(p, s, error)); // returns at once, even for the FIFO
        EXPECT_FALSE(error.empty());
        // A refused read leaves the state it was given unchanged.
        EXPECT_EQ(s.mDay, 42);
    }
    SaveState s;
    EXPECT_TRUE(SaveGame::Read(exact, s));
}

TEST(SaveFile, LoadFallsBackToTheBackupWhenTheSaveIsDamaged) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(200), error));
    const std::string good = ReadBytes(path);

    struct Case {
        const char* mName;
        std::string mMain; // empty: no save file at all
        SaveGame::LoadSource mSource;
        int mCents;
    };
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 7), SaveGame::LOAD_BACKUP_DAMAGED, 100},
        {"zeros where data never arrived", good.substr(0, 40) + std::string(30, '\0') + "\n",
         SaveGame::LOAD_BACKUP_DAMAGED, 100},
        {"no version", "money_cents=5\n", SaveGame::LOAD_BACKUP_DAMAGED, 100},
        {"missing", "", SaveGame::LOAD_BACKUP, 100},
        {"sound", good, SaveGame::LOAD_MAIN, 200},
    };
    const std::string backup = ReadBytes(SafeFile::BackupPath(path));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Removing the previous case's damaged file keeps the set-aside name plain instead of
        // numbered.
        std::remove(SaveGame::DamagedPath(path).c_str());
        std::remove(path.c_str());
        if (!c.mMain.empty()) {
            WriteBytes(path, c.mMain);
        }
        SaveState s;
        const SaveGame::LoadResult r = SaveGame::Load(path, s);
        EXPECT_EQ(r.mSource, c.mSource);
        EXPECT_TRUE(r.mMayWrite);
        EXPECT_EQ(s.mMoneyCents, c.mCents);
        // A damaged save is moved aside byte for byte, not deleted.
        if (c.mSource == SaveGame::LOAD_BACKUP_DAMAGED) {
            EXPECT_FALSE(FileThere(path));
            EXPECT_EQ(ReadBytes(SaveGame::DamagedPath(path)), c.mMain);
        }
        // Loading never touches the backup.
        EXPECT_EQ(ReadBytes(SafeFile::BackupPath(path)), backup);
    }
}

TEST(SaveFile, WithoutAGoodBackupNothingIsOverwritten) {
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    std::string error;
    ASSERT_TRUE(SaveGame::Write(path, StateWithMoney(100), error));
    const std::string good = ReadBytes(path);

    // A save cut short with no backup: what can be read is used.
    WriteBytes(path, good.substr(0, good.size() - 3));
    SaveState s;
    SaveGame::LoadResult r = SaveGame::Load(path, s);
    EXPECT_EQ(r.mSource, SaveGame::LOAD_MAIN);
    EXPECT_EQ(s.mMoneyCents, 100);

    // Both unreadable, and the save file will not move: saving must stay off.
    WriteBytes(path, "garbage\n");
    WriteBytes(SafeFile::BackupPath(path), "more garbage\n");
    // The first rename, which moves the save aside, fails. Both files stay as they were and
    // writing is refused.
    sFault = {"", 1, 0};
    SafeFile::SetOpsForTest(&FAULTY);
    r = SaveGame::Load(path, s);
    SafeFile::SetOpsForTest(nullptr);
    EXPECT_EQ(r.mSource, SaveGame::LOAD_UNREADABLE);
    EXPECT_FALSE(r.mMayWrite);
    EXPECT_EQ(ReadBytes(path), "garbage\n");
    EXPECT_EQ(ReadBytes(SafeFile::BackupPath(path)), "more garbage\n");

    // The save file moved, but the backup will not: still off, as the backup would be replaced.
    sFault = {"", 2, 0};
    SafeFile::SetOpsForTest(&FAULTY);
    r = SaveGame::Load(path, s);
    SafeFile::SetOpsForTest(nullptr);
    EXPECT_EQ(r.mSource, SaveGame::LOAD_UNREADABLE);
    EXPECT_FALSE(r.mMayWrite);
    EXPECT_EQ(ReadBytes(SaveGame::DamagedPath(path)), "garbage\n");
    EXPECT_EQ(ReadBytes(SafeFile::BackupPath(path)), "more garbage\n");

    // Present but not openable (a link to nowhere) counts as there: never a fresh start on top of it.
    std::remove(SafeFile::BackupPath(path).c_str());
    // A dangling link counts as present. It is set aside as .1 because the plain damaged name is
    // already taken by the earlier garbage.
    ASSERT_EQ(symlink(dir.file("nowhere").c_str(), path.c_str()), 0);
    r = SaveGame::Load(path, s);
    EXPECT_EQ(r.mSource, SaveGame::LOAD_SET_ASIDE);
    EXPECT_TRUE(r.mMayWrite);
    EXPECT_EQ(r.mKeptAs, SaveGame::DamagedPath(path) + ".1");
    EXPECT_FALSE(FileThere(path));
    EXPECT_TRUE(std::filesystem::is_symlink(r.mKeptAs));

    // With the link moved away and no backup, nothing is left to load.
    EXPECT_EQ(SaveGame::Load(path, s).mSource, SaveGame::LOAD_NOTHING);
}
