// The save keeper and the settings file through a real engine started on the dummy drivers, each
// test with its own temporary folder. How a game maps to a save is tested on a Game
// (tests/game/GameSaveTest.cpp).
#include "../save/SaveTestSupport.hpp"
#include "../support/GameFixture.hpp"
#include "../support/ProcessState.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "SafeFile.hpp"
#include "SaveGame.hpp"
#include "Settings.hpp"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// No engine is shared here: each test builds its own KelvoraEngine through start(), with the save
// path inside its own temporary folder.
class EngineSave : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy video and audio drivers are chosen before ResetProcessState and before any
        // engine is created, so SDL cannot start on real devices. The final argument 1 replaces
        // any value already set.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
        // Tests may point mPath elsewhere before calling start(), which reads it then.
        mPath = mDir.file("savegame.txt");
    }
    void TearDown() override {
        stop();
        ResetProcessState();
    }

    // A language of -1 means none was given, like a run without a language on its command line.
    // Any other value is set before init, so loading and the first messages already use it.
    KelvoraEngine& start(int language = -1) {
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mLaunch.mSaveFileOverride = mPath;
        mEngine->mLaunch.mNoSplash = true;
        mEngine->mLaunch.mStartLanguage = language;
        if (language >= 0) {
            SetLanguage(language);
        }
        // The touch test below divides button positions by 1280 and 720 to get finger coordinates,
        // so it depends on these sizes.
        mEngine->init(1280, 720, nullptr);
        return *mEngine;
    }
    // Like the end of a run: the next engine starts in a fresh process state.
    void stop() {
        // The guard lets TearDown call stop() after a test that already stopped its engine.
        if (mEngine) {
            mEngine->close();
            mEngine.reset();
        }
        ResetProcessState();
    }
    std::string message() const { return mEngine->mHud.message(); }
    // What the engine's keeper writes now.
    void save() { mEngine->mSaver.save(mEngine->mGame, mEngine->mEvents); }

    // Members are destroyed in reverse order of declaration, so mEngine goes before mDir.
    TempFolder mDir;
    std::string mPath;
    std::unique_ptr<KelvoraEngine> mEngine;
};

} // namespace

TEST_F(EngineSave, ASavedGameIsLoadedAtStartAndSavedBack) {
    std::string error;
    // The save is written before the engine starts, so init finds and loads it. 12345 cents are
    // shown as "123.45 €".
    ASSERT_TRUE(SaveGame::Write(mPath, SomeSavedGame(), error));
    KelvoraEngine& e = start(LANG_EN);
    EXPECT_EQ(message(), "Game loaded – day 3, 123.45 €");
    EXPECT_TRUE(e.mSaver.hasLoaded());
    EXPECT_EQ(e.mSaver.path(), mPath);
    EXPECT_EQ(e.mGame.hold().moneyCents(), 12345);
    EXPECT_EQ(e.mGame.mTime.day(), 3);
    EXPECT_FLOAT_EQ(e.mGame.mBoat.mX, 45.0f);
    EXPECT_EQ(e.mGame.hold().lures(), 50);
    ASSERT_EQ(e.mGame.hold().catches().size(), 1u);

    // What it writes after a frame (the sharks take their places on the first) reads back the same.
    e.update(16, HeldInput());
    // Writes to mPath, which init took from mSaveFileOverride.
    save();
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    EXPECT_EQ(back.mMoneyCents, 12345);
    EXPECT_FLOAT_EQ(back.mBoatX, 45.0f);
    EXPECT_EQ(back.mSharks.size(), 8u);
    EXPECT_EQ(back.mForage.size(), 3u);
    EXPECT_FALSE(back.mFish.empty());
}

TEST_F(EngineSave, ADamagedSaveFallsBackToTheBackupAndSavingGoesOn) {
    std::string error;
    SaveState older = SomeSavedGame();
    older.mMoneyCents = 500;
    // Writing twice leaves the cheaper game, 500 cents, behind as the backup that the engine falls
    // back to. Cutting the main file to half its length then makes it unreadable.
    ASSERT_TRUE(SaveGame::Write(mPath, older, error));
    ASSERT_TRUE(SaveGame::Write(mPath, SomeSavedGame(), error));
    const std::string good = ReadBytes(mPath);
    WriteBytes(mPath, good.substr(0, good.size() / 2)); // cut off mid-write

    KelvoraEngine& e = start(LANG_EN);
    // 500 cents are shown as "5.00 €". The damaged main file is moved to its damaged path, and
    // saving still goes to mPath.
    EXPECT_EQ(message(), "Saved game damaged – loaded the previous save (day 3, 5.00 €).");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 500);
    EXPECT_TRUE(FileThere(SaveGame::DamagedPath(mPath)));
    EXPECT_EQ(e.mSaver.path(), mPath);
    save();
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    // Saving again writes the fallen-back game, 500 cents, over the path that held the damaged
    // file.
    EXPECT_EQ(back.mMoneyCents, 500);
}

// The message names only the main file's new name when both files are damaged. Existing damaged
// copies are never overwritten: in the last case .damaged and .damaged.1 exist, so the save goes
// to .damaged.2, and .bak.damaged exists, so the backup goes to .bak.damaged.1.
TEST_F(EngineSave, NothingReadableIsKeptAsideAndTheNewGameIsSaved) {
    using Files = std::map<std::string, std::string>; // name in the folder → bytes
    struct Case {
        const char* mName;
        Files mBefore;
        int mLanguage;
        const char* mMessage;
        Files mAfter; // every file in the folder once the first save is written, but the save itself
    };
    const Case cases[] = {
        {"no save, damaged backup",
         {{"savegame.txt.bak", "junk\n"}},
         LANG_EN,
         "Saved game unreadable – kept as savegame.txt.bak.damaged; starting a new game.",
         {{"savegame.txt.bak.damaged", "junk\n"}}},
        {"both damaged",
         {{"savegame.txt", "x\n"}, {"savegame.txt.bak", "y\n"}},
         LANG_EN,
         "Saved game unreadable – kept as savegame.txt.damaged; starting a new game.",
         {{"savegame.txt.damaged", "x\n"}, {"savegame.txt.bak.damaged", "y\n"}}},
        {"damaged save, no backup",
         {{"savegame.txt", "x\n"}},
         LANG_DE,
         "Spielstand nicht lesbar – als savegame.txt.damaged aufbewahrt; neues Spiel beginnt.",
         {{"savegame.txt.damaged", "x\n"}}},
        {"older damaged files are kept",
         {{"savegame.txt", "x\n"},
          {"savegame.txt.bak", "y\n"},
          {"savegame.txt.damaged", "old\n"},
          {"savegame.txt.damaged.1", "older\n"},
          {"savegame.txt.bak.damaged", "old bak\n"}},
         LANG_EN,
         "Saved game unreadable – kept as savegame.txt.damaged.2; starting a new game.",
         {{"savegame.txt.damaged", "old\n"},
          {"savegame.txt.damaged.1", "older\n"},
          {"savegame.txt.damaged.2", "x\n"},
          {"savegame.txt.bak.damaged", "old bak\n"},
          {"savegame.txt.bak.damaged.1", "y\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        TempFolder dir;
        // Each case gets its own folder, and mPath is pointed into it before start() hands it to
        // the engine.
        mPath = dir.file("savegame.txt");
        for (const auto& [name, bytes] : c.mBefore) {
            WriteBytes(dir.file(name), bytes);
        }
        KelvoraEngine& e = start(c.mLanguage);
        EXPECT_EQ(message(), c.mMessage);
        EXPECT_FALSE(e.mSaver.hasLoaded());
        EXPECT_EQ(e.mSaver.path(), mPath);
        EXPECT_EQ(e.mGame.hold().moneyCents(), 0);
        e.mGame.mHold.mutablePurse().mMoneyCents = 777;
        save();

        SaveState back;
        ASSERT_TRUE(SaveGame::Read(mPath, back));
        EXPECT_EQ(back.mMoneyCents, 777);
        Files after;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            // The save is checked through SaveGame::Read above, and the settings file is written
            // at start in every case, so both are left out of the comparison.
            if (name != "savegame.txt" && name != "kelvora.ini") {
                after[name] = ReadBytes(entry.path().string());
            }
        }
        EXPECT_EQ(after, c.mAfter);
        // Stopping at the end of each case lets the next start() build a fresh engine, and this
        // case's folder goes out of scope after its engine.
        stop();
    }
}

TEST_F(EngineSave, AnUnreadableSaveThatWillNotMoveIsNeverOverwritten) {
    WriteBytes(mPath, "this is no save file\n");
    // Every rename fails with EACCES, so the unreadable save cannot be moved aside. The ops are
    // static because the engine holds on to their address while they are installed.
    static const SafeFile::Ops STUCK = [] {
        SafeFile::Ops ops = SafeFile::RealOps();
        ops.rename = [](const char*, const char*) {
            errno = EACCES;
            return -1;
        };
        return ops;
    }();
    SafeFile::SetOpsForTest(&STUCK);
    KelvoraEngine& e = start(LANG_DE);
    // The failing ops are in place only while the engine starts; the later saves run with the real
    // ones.
    SafeFile::SetOpsForTest(nullptr);
    EXPECT_EQ(message(), "Spielstand nicht lesbar – neues Spiel, es wird nicht gespeichert.");
    EXPECT_FALSE(e.mSaver.saving());
    e.mGame.mHold.mutablePurse().mMoneyCents = 999;
    save();
    // A whole autosave period is run too, and the file must still hold its original bytes
    // afterwards.
    for (int t = 0; t < static_cast<int>(SAVE_AUTOSAVE_MS); t += 100) {
        e.update(100, HeldInput()); // and no autosave either
    }
    EXPECT_EQ(ReadBytes(mPath), "this is no save file\n");
}

TEST_F(EngineSave, AFailedWriteIsShownOnceARunAndTheAutosaveWaitsAgain) {
    KelvoraEngine& e = start(LANG_EN);
    const std::string folder = mDir.file("no");
    const std::string path = folder + "/savegame.txt";
    // The path lies inside a folder "no" that does not exist yet, so the writes fail.
    e.mSaver.setup(false, true, path, e.mGame, e.mEvents);
    save();
    // The failure waits in mEvents until the next update moves it to the HUD.
    EXPECT_EQ(e.mEvents.mMessages, std::vector<std::string>{"The game could not be saved."});
    e.update(16, HeldInput());
    EXPECT_EQ(message(), "The game could not be saved.");
    e.mHud.showMessage("something else");
    save();
    // A second failure in the same run queues nothing new, so the HUD keeps "something else".
    EXPECT_TRUE(e.mEvents.mMessages.empty()) << "told once";
    e.update(16, HeldInput());
    EXPECT_EQ(message(), "something else");

    // The failed write started the autosave period again: with the folder there, the next write
    // comes 30 s after it.
    std::filesystem::create_directory(folder);
    // The second failed save restarted the period, and 16 ms have passed since then. With a 30000
    // ms period, leftMs starts at 29984, the loop brings it down to 84, and the update of 83 ms
    // ends one millisecond short, so the file is not there yet. The update of 1 ms reaches the
    // full period and writes it.
    int leftMs = static_cast<int>(SAVE_AUTOSAVE_MS) - 16;
    for (; leftMs > 100; leftMs -= 100) {
        e.update(100, HeldInput());
    }
    e.update(leftMs - 1, HeldInput());
    EXPECT_FALSE(FileThere(path));
    e.update(1, HeldInput());
    EXPECT_TRUE(FileThere(path));
}

TEST_F(EngineSave, RTwiceStartsANewGameAndTheArmingRunsOut) {
    KelvoraEngine& e = start(LANG_EN);
    e.mGame.mHold.mutablePurse().mMoneyCents = 777;
    e.perform(Command::NEW_GAME);
    EXPECT_EQ(message(), "New game? Press R again – the saved game will be overwritten.");
    HeldInput none;
    // 3.1 s with no input outlasts the arming, so the next R only asks again.
    for (int t = 0; t < 3100; t += 20) {
        e.update(20, none);
    }
    // The prompt is cleared first, so the second prompt must be a new message and not the first
    // one still showing.
    e.mHud.clearMessage();
    e.perform(Command::NEW_GAME); // asks again rather than resetting
    EXPECT_EQ(message(), "New game? Press R again – the saved game will be overwritten.");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 777);
    e.perform(Command::NEW_GAME);
    EXPECT_EQ(message(), "New game started.");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 0);
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    // The reset game is on disk straight away, with its money at 0.
    EXPECT_EQ(back.mMoneyCents, 0);
}

TEST_F(EngineSave, SettingsFileWinsOverTheSaveButNotOverTheCommandLine) {
    const std::string ini = Settings::PathNextTo(mPath);
    SaveState st = SomeSavedGame();
    st.mShowMinimap = false; // an old file's copy of the preference
    std::string error;
    ASSERT_TRUE(SaveGame::Write(mPath, st, error));
    // An empty file still counts as loaded, and mShowChart then comes from the defaults.
    WriteBytes(ini, ""); // empty: loaded, every preference at its default
    {
        KelvoraEngine& e = start(-1);
        EXPECT_TRUE(e.mPrefs.mLoaded);
        EXPECT_TRUE(e.mPrefs.mShowChart);
        stop();
    }
    WriteBytes(ini, "[settings]\nlanguage=de\nzoom=2\nfloodlight=off\n");
    // The command-line language beats the file's "de", while zoom and floodlight come from the
    // file. "floodlight=off" reads as mode 2.
    KelvoraEngine& e = start(LANG_EN); // --lang en
    EXPECT_EQ(CurrentLanguage(), LANG_EN);
    EXPECT_EQ(e.mPrefs.mZoomLevel, 2);
    EXPECT_EQ(e.mGame.floodlightMode(), 2);
    e.perform(Command::ZOOM); // a change writes the file, with the run's language
    GameSettings written;
    ASSERT_TRUE(Settings::Load(ini, written));
    EXPECT_EQ(written.mLanguage, 0);
    // One ZOOM step from level 2 brings the level back to 0, and that value is written.
    EXPECT_EQ(written.mZoomLevel, 0);
    EXPECT_EQ(written.mLightMode, 2);
}

TEST_F(EngineSave, WithoutASettingsFileOneIsWrittenAtStart) {
    start(-1);
    GameSettings written;
    // Zoom is preset to 2, so the comparison below fails unless Load sets the file's own value.
    written.mZoomLevel = 2;
    ASSERT_TRUE(Settings::Load(Settings::PathNextTo(mPath), written));
    GameSettings defaults;
    defaults.mKeys = KeyBindings().lines(); // every action with its first key, for the player to see
    EXPECT_EQ(Settings::Serialise(written), Settings::Serialise(defaults));
}

TEST_F(EngineSave, AHandWrittenKeysSectionIsWrittenBackInFull) {
    const std::string ini = Settings::PathNextTo(mPath);
    // A key name that cannot be read, like "Nothing" for up, falls back to that action's default
    // key, W. The whole [keys] section is written back with every action, which puts ashore = F
    // right after hall = G.
    WriteBytes(ini, "[settings]\nlanguage=de\nzoom=2\n\n[keys]\nhall = G\njump = X\nup = Nothing\n");
    KelvoraEngine& e = start(LANG_EN); // --lang en: the file keeps its own language
    EXPECT_EQ(e.mKeys.keycode(KeyAction::HALL), SDLK_g);
    GameSettings expected;
    // The file keeps its own German language (1) even though the run was started with English.
    expected.mLanguage = 1;
    expected.mZoomLevel = 2;
    expected.mKeys = e.mKeys.lines();
    EXPECT_EQ(ReadBytes(ini), Settings::Serialise(expected));
    EXPECT_NE(ReadBytes(ini).find("\nhall = G\nashore = F\n"), std::string::npos);
    EXPECT_NE(ReadBytes(ini).find("\nup = W\n"), std::string::npos);
}

TEST_F(EngineSave, CameraFloodlightAndLanguageButtonsWriteTheSettings) {
    KelvoraEngine& e = start(LANG_EN);
    e.setTouchMode(true);
    const std::string ini = Settings::PathNextTo(mPath);
    struct Case {
        TouchAction mButton;
        const char* mName;
        int (*mField)(const GameSettings&);
        int mWritten;
    };
    const Case cases[] = {
        {TOUCH_CAMERA, "camera", [](const GameSettings& s) { return static_cast<int>(s.mCamFollowBait); }, 0},
        {TOUCH_LIGHT, "floodlight", [](const GameSettings& s) { return s.mLightMode; }, 1},
        {TOUCH_LANG, "language", [](const GameSettings& s) { return s.mLanguage; }, 1},
    };
    SDL_FingerID finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        e.runOneFrame(); // shows the buttons for the situation
        const TouchControls::Button& b = e.mTouch.button(c.mButton);
        ASSERT_TRUE(b.mVisible);
        // The file is removed first, so only the tap can have written it.
        ASSERT_TRUE(std::filesystem::remove(ini)); // so that only the tap can have written it
        SDL_Event ev{};
        ev.type = SDL_FINGERDOWN;
        ev.tfinger.touchId = SDL_MOUSE_TOUCHID;
        // Each tap uses a new finger ID, so it is not taken for the previous finger.
        ev.tfinger.fingerId = ++finger;
        // Finger coordinates are fractions of the 1280×720 window that start() opened.
        ev.tfinger.x = b.mX / 1280.0f;
        ev.tfinger.y = b.mY / 720.0f;
        e.handleEvent(ev);
        e.runOneFrame();
        ev.type = SDL_FINGERUP;
        e.handleEvent(ev);
        e.runOneFrame();

        GameSettings written;
        // Both fields are preset to -1, so a match with the expected 0 or 1 has to come from the
        // file.
        written.mLanguage = written.mLightMode = -1;
        ASSERT_TRUE(Settings::Load(ini, written)) << "the tap wrote no settings file";
        EXPECT_EQ(c.mField(written), c.mWritten);
    }
    // After the three taps, the camera no longer follows the bait, the floodlight is in mode 1 and
    // the language is German.
    EXPECT_FALSE(e.mPrefs.mFollowBait);
    EXPECT_EQ(e.mGame.floodlightMode(), 1);
    EXPECT_EQ(CurrentLanguage(), LANG_DE);
}
