// The save game and the settings file through a real engine started on the dummy drivers, each
// test with its own temporary folder.
#include "../save/SaveTestSupport.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "SafeFile.hpp"
#include "SaveGame.hpp"
#include "Seabed.hpp"
#include "Settings.hpp"
#include "World.hpp"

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
        if (mEngine) {
            mEngine->close();
        }
        mEngine.reset();
        ResetProcessState();
    }

    KelvoraEngine& start(int language = -1) {
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mSaveFileOverride = mPath;
        mEngine->mNoSplash = true;
        mEngine->mStartLanguage = language;
        if (language >= 0) {
            SetLanguage(language);
        }
        mEngine->init(1280, 720, nullptr);
        return *mEngine;
    }
    std::string message() const { return mEngine->mHudMessage->mText; }

    static SaveState SomeGame() {
        SaveState st;
        st.mMoneyCents = 12345;
        st.mDay = 3;
        st.mHour = 14.5f;
        st.mEquipLevel = {2, 1, 1, 0};
        st.mBoatX = 10.0f;   // west of the first place a boat can be
        st.mParkedX = -1.0f; // never parked
        st.mLures = 500;
        st.mCatches.push_back({1, 30.0f, 0.4f});
        return st;
    }

    TempFolder mDir;
    std::string mPath;
    std::unique_ptr<KelvoraEngine> mEngine;
};

} // namespace

TEST_F(EngineSave, ASavedGameComesBackWithItsValuesKeptInBounds) {
    std::string error;
    ASSERT_TRUE(SaveGame::Write(mPath, SomeGame(), error));
    KelvoraEngine& e = start(LANG_EN);
    EXPECT_EQ(message(), "Game loaded – day 3, 123.45 €");
    EXPECT_EQ(e.mMoneyCents, 12345);
    EXPECT_EQ(e.mTime.day(), 3);
    EXPECT_EQ(e.mEquipment.mLevel[0], 2);
    EXPECT_FLOAT_EQ(e.mBoat.mX, 45.0f);
    EXPECT_FLOAT_EQ(e.mParkedX, 590.0f);
    EXPECT_EQ(e.mLures, 50);
    ASSERT_EQ(e.mCatches.size(), 1u);

    // What it writes after a frame (the sharks take their places on the first) reads back the same.
    e.update(16, HeldInput());
    e.saveGame();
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
    SaveState older = SomeGame();
    older.mMoneyCents = 500;
    ASSERT_TRUE(SaveGame::Write(mPath, older, error));
    ASSERT_TRUE(SaveGame::Write(mPath, SomeGame(), error));
    const std::string good = ReadBytes(mPath);
    WriteBytes(mPath, good.substr(0, good.size() / 2)); // cut off mid-write

    KelvoraEngine& e = start(LANG_EN);
    EXPECT_EQ(message(), "Saved game damaged – loaded the previous save (day 3, 5.00 €).");
    EXPECT_EQ(e.mMoneyCents, 500);
    EXPECT_TRUE(FileThere(SaveGame::DamagedPath(mPath)));
    EXPECT_EQ(e.mSavePath, mPath);
    e.saveGame();
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    EXPECT_EQ(back.mMoneyCents, 500);
}

TEST_F(EngineSave, AnUnreadableSaveIsNeverOverwritten) {
    WriteBytes(mPath, "this is no save file\n");
    KelvoraEngine& e = start(LANG_DE);
    EXPECT_EQ(message(), "Spielstand nicht lesbar – neues Spiel, es wird nicht gespeichert.");
    EXPECT_TRUE(e.mSavePath.empty());
    e.mMoneyCents = 999;
    e.saveGame();
    EXPECT_EQ(ReadBytes(mPath), "this is no save file\n");
}

TEST_F(EngineSave, AFailedWriteIsShownOnceARun) {
    KelvoraEngine& e = start(LANG_EN);
    e.mSavePath = mDir.file("no/such/folder/savegame.txt");
    e.saveGame();
    EXPECT_EQ(message(), "The game could not be saved.");
    e.showMessage("something else");
    e.saveGame();
    EXPECT_EQ(message(), "something else");
    EXPECT_FLOAT_EQ(e.mAutosaveMs, 30000.0f);
}

TEST_F(EngineSave, RTwiceStartsANewGameAndTheArmingRunsOut) {
    KelvoraEngine& e = start(LANG_EN);
    e.mMoneyCents = 777;
    e.onResetKey();
    EXPECT_EQ(message(), "New game? Press R again – the saved game will be overwritten.");
    HeldInput none;
    for (int t = 0; t < 3100; t += 20) {
        e.update(20, none);
    }
    EXPECT_LE(e.mResetArmedMs, 0.0f);
    e.onResetKey(); // asks again rather than resetting
    EXPECT_EQ(e.mMoneyCents, 777);
    e.onResetKey();
    EXPECT_EQ(message(), "New game started.");
    EXPECT_EQ(e.mMoneyCents, 0);
    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    EXPECT_EQ(back.mMoneyCents, 0);
}

TEST_F(EngineSave, SettingsFileWinsOverTheSaveButNotOverTheCommandLine) {
    const std::string ini = Settings::PathNextTo(mPath);
    SaveState st = SomeGame();
    st.mShowMinimap = false; // an old file's copy of the preference
    std::string error;
    ASSERT_TRUE(SaveGame::Write(mPath, st, error));
    WriteBytes(ini, ""); // empty: loaded, every preference at its default
    {
        KelvoraEngine& e = start(-1);
        EXPECT_TRUE(e.mSettingsLoaded);
        EXPECT_TRUE(e.mShowMinimap);
        e.close();
        mEngine.reset();
    }
    ResetProcessState();
    WriteBytes(ini, "[settings]\nlanguage=de\nzoom=2\nfloodlight=off\n");
    KelvoraEngine& e = start(LANG_EN); // --lang en
    EXPECT_EQ(CurrentLanguage(), LANG_EN);
    EXPECT_EQ(e.mZoomLevel, 2);
    EXPECT_EQ(e.mBoatLightMode, 2);
    e.cycleZoom(); // a change writes the file, with the run's language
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
    EXPECT_EQ(Settings::Serialise(written), Settings::Serialise(GameSettings{}));
}

TEST_F(EngineSave, TheNetBagGoesIntoTheSaveAsFarAsTheHoldTakesIt) {
    KelvoraEngine& e = start(LANG_EN);
    e.mCatches = {{1, 80.0f, 39.0f}}; // 1 kg left in the hold
    int crab = -1;
    for (size_t i = 0; i < e.mWorld.mCritters.size() && crab < 0; ++i) {
        if (e.mWorld.mCritters[i].mType == SeaCritter::CRAB) {
            crab = static_cast<int>(i);
        }
    }
    ASSERT_GE(crab, 0);
    e.mWorld.setGone(crab, 1200.0f);
    NetGear::Item big;
    big.mRecord = {2, 50.0f, 2.0f};
    NetGear::Item small;
    small.mRecord = {3, 30.0f, 0.8f};
    NetGear::Item crabItem;
    crabItem.mCritter = crab;
    crabItem.mRecord = {CATCH_CRAB, 12.0f, 0.5f}; // would fit only without the small fish
    e.mNet.mBag = {big, small, crabItem};
    e.saveGame();

    SaveState back;
    ASSERT_TRUE(SaveGame::Read(mPath, back));
    ASSERT_EQ(back.mCatches.size(), 2u);
    EXPECT_FLOAT_EQ(back.mCatches[1].mWeightKg, 0.8f);
    for (const GoneCritter& c : back.mGoneCritters) {
        EXPECT_NE(c.mIndex, crab); // let go with the rest that did not fit
    }
}
