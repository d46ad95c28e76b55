// The save keeper and the settings file through a real engine started on the dummy drivers, each
// test with its own temporary folder. How a game maps to a save is tested on a Game
// (tests/game/GameSaveTest.cpp).
#include "../save/SaveTestSupport.hpp"
#include "../support/GameFixture.hpp"
#include "../support/ProcessState.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "SaveGame.hpp"
#include "Settings.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EngineSave : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
        mPath = mDir.file("savegame.txt");
    }
    void TearDown() override {
        stop();
        ResetProcessState();
    }

    KelvoraEngine& start(int language = -1) {
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mLaunch.mSaveFileOverride = mPath;
        mEngine->mLaunch.mNoSplash = true;
        mEngine->mLaunch.mStartLanguage = language;
        if (language >= 0) {
            SetLanguage(language);
        }
        mEngine->init(1280, 720, nullptr);
        return *mEngine;
    }
    // Like the end of a run: the next engine starts in a fresh process state.
    void stop() {
        if (mEngine) {
            mEngine->close();
            mEngine.reset();
        }
        ResetProcessState();
    }
    std::string message() const { return mEngine->mHud.message(); }
    // What the engine's keeper writes now.
    void save() { mEngine->mSaver.save(mEngine->mGame, mEngine->mEvents); }

    TempFolder mDir;
    std::string mPath;
    std::unique_ptr<KelvoraEngine> mEngine;
};

} // namespace

TEST_F(EngineSave, ASavedGameIsLoadedAtStartAndSavedBack) {
    std::string error;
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
    ASSERT_TRUE(SaveGame::Write(mPath, older, error));
    ASSERT_TRUE(SaveGame::Write(mPath, SomeSavedGame(), error));
    const std::string good = ReadBytes(mPath);
    WriteBytes(mPath, good.substr(0, good.size() / 2)); // cut off mid-write

    KelvoraEngine& e = start(LANG_EN);
    EXPECT_EQ(message(), "Saved game damaged – loaded the previous save (day 3, 5.00 €).");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 500);
    EXPECT_TRUE(FileThere(SaveGame::DamagedPath(mPath)));
    EXPECT_EQ(e.mSaver.path(), mPath);
    save();
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    EXPECT_EQ(back.mMoneyCents, 500);
}

TEST_F(EngineSave, AnUnreadableSaveIsNeverOverwritten) {
    WriteBytes(mPath, "this is no save file\n");
    KelvoraEngine& e = start(LANG_DE);
    EXPECT_EQ(message(), "Spielstand nicht lesbar – neues Spiel, es wird nicht gespeichert.");
    EXPECT_FALSE(e.mSaver.saving());
    e.mGame.mHold.mutablePurse().mMoneyCents = 999;
    save();
    for (int t = 0; t < static_cast<int>(SAVE_AUTOSAVE_MS); t += 100) {
        e.update(100, HeldInput()); // and no autosave either
    }
    EXPECT_EQ(ReadBytes(mPath), "this is no save file\n");
}

TEST_F(EngineSave, AFailedWriteIsShownOnceARunAndTheAutosaveWaitsAgain) {
    KelvoraEngine& e = start(LANG_EN);
    const std::string folder = mDir.file("no");
    const std::string path = folder + "/savegame.txt";
    e.mSaver.setup(false, true, path, e.mGame, e.mEvents);
    save();
    EXPECT_EQ(e.mEvents.mMessages, std::vector<std::string>{"The game could not be saved."});
    e.update(16, HeldInput());
    EXPECT_EQ(message(), "The game could not be saved.");
    e.mHud.showMessage("something else");
    save();
    EXPECT_TRUE(e.mEvents.mMessages.empty()) << "told once";
    e.update(16, HeldInput());
    EXPECT_EQ(message(), "something else");

    // The failed write started the autosave period again: with the folder there, the next write
    // comes 30 s after it.
    std::filesystem::create_directory(folder);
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
    for (int t = 0; t < 3100; t += 20) {
        e.update(20, none);
    }
    e.mHud.clearMessage();
    e.perform(Command::NEW_GAME); // asks again rather than resetting
    EXPECT_EQ(message(), "New game? Press R again – the saved game will be overwritten.");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 777);
    e.perform(Command::NEW_GAME);
    EXPECT_EQ(message(), "New game started.");
    EXPECT_EQ(e.mGame.hold().moneyCents(), 0);
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    EXPECT_EQ(back.mMoneyCents, 0);
}

TEST_F(EngineSave, SettingsFileWinsOverTheSaveButNotOverTheCommandLine) {
    const std::string ini = Settings::PathNextTo(mPath);
    SaveState st = SomeSavedGame();
    st.mShowMinimap = false; // an old file's copy of the preference
    std::string error;
    ASSERT_TRUE(SaveGame::Write(mPath, st, error));
    WriteBytes(ini, ""); // empty: loaded, every preference at its default
    {
        KelvoraEngine& e = start(-1);
        EXPECT_TRUE(e.mPrefs.mLoaded);
        EXPECT_TRUE(e.mPrefs.mShowChart);
        stop();
    }
    WriteBytes(ini, "[settings]\nlanguage=de\nzoom=2\nfloodlight=off\n");
    KelvoraEngine& e = start(LANG_EN); // --lang en
    EXPECT_EQ(CurrentLanguage(), LANG_EN);
    EXPECT_EQ(e.mPrefs.mZoomLevel, 2);
    EXPECT_EQ(e.mGame.floodlightMode(), 2);
    e.perform(Command::ZOOM); // a change writes the file, with the run's language
    GameSettings written;
    ASSERT_TRUE(Settings::Load(ini, written));
    EXPECT_EQ(written.mLanguage, 0);
    EXPECT_EQ(written.mZoomLevel, 0);
    EXPECT_EQ(written.mLightMode, 2);
}

TEST_F(EngineSave, WithoutASettingsFileOneIsWrittenAtStart) {
    start(-1);
    GameSettings written;
    written.mZoomLevel = 2;
    ASSERT_TRUE(Settings::Load(Settings::PathNextTo(mPath), written));
    GameSettings defaults;
    defaults.mKeys = KeyBindings().lines(); // every action with its first key, for the player to see
    EXPECT_EQ(Settings::Serialise(written), Settings::Serialise(defaults));
}

TEST_F(EngineSave, AHandWrittenKeysSectionIsWrittenBackInFull) {
    const std::string ini = Settings::PathNextTo(mPath);
    WriteBytes(ini, "[settings]\nlanguage=de\nzoom=2\n\n[keys]\nhall = J\njump = X\nup = Nothing\n");
    KelvoraEngine& e = start(LANG_EN); // --lang en: the file keeps its own language
    EXPECT_EQ(e.mKeys.keycode(KeyAction::HALL), SDLK_j);
    GameSettings expected;
    expected.mLanguage = 1;
    expected.mZoomLevel = 2;
    expected.mKeys = e.mKeys.lines();
    EXPECT_EQ(ReadBytes(ini), Settings::Serialise(expected));
    EXPECT_NE(ReadBytes(ini).find("\nhall = J\nashore = F\n"), std::string::npos);
    EXPECT_NE(ReadBytes(ini).find("\nup = W\n"), std::string::npos);
}
