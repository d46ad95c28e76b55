// The rock-arch passage and the two worlds in a headless engine: when the arch lets the boat through,
// the passage frame by frame, what each world keeps while the player is away and what travels along,
// and a save made in the Southern Ocean.
#include "../save/SaveTestSupport.hpp"
#include "../support/HeadlessEngine.hpp"
#include "CRandom.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

void Press(KelvoraEngine& e, SDL_Keycode key) {
    SDL_KeyboardEvent event{};
    event.type = SDL_KEYDOWN;
    event.state = SDL_PRESSED;
    event.keysym.sym = key;
    e.handleKeyDown(event);
}

class EngineWorld : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        freshGameAtArch();
    }
    void TearDown() override {
        e().mStartX = START_X_DEFAULT;
        e().mStartHour = -1.0f;
        e().resetGame(); // home again for the next suite
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }

    // A new game at noon with the rod boat stopped under the home arch.
    static void freshGameAtArch() {
        SetLanguage(LANG_EN);
        e().mStartX = 18500.0f;
        e().mStartHour = 12.0f;
        e().resetGame();
        e().updatePortalText();
        e().mBoat.mVx = 0.0f;
        e().mHelpOpen = false;
        e().mCatchListOpen = false;
        e().mPortalSwitched = false;
    }

    // Frames of 16 ms until the passage is over; returns how many ran.
    static int runPassage() {
        int frames = 0;
        while (e().mPortalMs > 0.0f && frames < 1000) {
            e().update(16, HeldInput());
            ++frames;
        }
        return frames;
    }

    static int activeBalls() {
        int n = 0;
        for (int i = 0; i < Forage::MAX_BALLS; ++i) {
            n += Forage::GetBall(e().mForage, i).mActive ? 1 : 0;
        }
        return n;
    }
};

TEST_F(EngineWorld, TheArchLetsTheBoatThroughOnlyStoppedIdleAndWithinThirtyMetres) {
    struct Case {
        const char* mName;
        void (*mSet)(KelvoraEngine&);
        bool mAllowed;
    };
    const Case cases[] = {
        {"x 18200", [](KelvoraEngine& k) { k.mBoat.reset(18200.0f, 1.0f); }, false},
        {"x 18201", [](KelvoraEngine& k) { k.mBoat.reset(18201.0f, 1.0f); }, true},
        {"x 18799", [](KelvoraEngine& k) { k.mBoat.reset(18799.0f, -1.0f); }, true},
        {"x 18800", [](KelvoraEngine& k) { k.mBoat.reset(18800.0f, -1.0f); }, false},
        {"drifting at 1.6 m/s", [](KelvoraEngine& k) { k.mBoat.mVx = 16.0f; }, false},
        {"slowed to 1.4 m/s astern", [](KelvoraEngine& k) { k.mBoat.mVx = -14.0f; }, true},
        {"rod out", [](KelvoraEngine& k) { k.mRod.mState = FishingRod::STATE_IN_WATER; }, false},
        {"rod charging", [](KelvoraEngine& k) { k.mRod.mState = FishingRod::STATE_CHARGING; }, false},
        {"net out",
         [](KelvoraEngine& k) {
             k.mBoat.setVariant(BOAT_NET);
             k.mNet.mOut = true;
         },
         false},
        {"net boat, net stowed", [](KelvoraEngine& k) { k.mBoat.setVariant(BOAT_NET); }, true},
        {"fish hall open", [](KelvoraEngine& k) { k.mHarbourOpen = true; }, false},
        {"passage running", [](KelvoraEngine& k) { k.mPortalMs = 1.0f; }, false},
        {"ashore", [](KelvoraEngine& k) { k.mAshore.placeAshore(1, 0, 700.0f, 1.0f, k.mWater); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        freshGameAtArch();
        ASSERT_TRUE(e().canEnterPortal());
        c.mSet(e());
        EXPECT_EQ(e().canEnterPortal(), c.mAllowed);
        e().mNet.reset();
        e().mBoat.setVariant(BOAT_CUTTER);
        e().mRod.mState = FishingRod::STATE_IDLE;
        e().mHarbourOpen = false;
        e().mAshore.leave();
        e().mPortalMs = 0.0f;
    }
    // The same window at the southern end of the passage.
    e().enterWorld(WORLD_SOUTH);
    e().mBoat.reset(18201.0f, 1.0f);
    EXPECT_TRUE(e().canEnterPortal());
    e().mBoat.reset(18800.0f, 1.0f);
    EXPECT_FALSE(e().canEnterPortal());
}

TEST_F(EngineWorld, UpTwiceStartsOnePassageThatSwitchesOnce) {
    e().mCatchListOpen = true;
    Press(e(), SDLK_UP);
    EXPECT_FLOAT_EQ(e().mPortalMs, 1800.0f);
    EXPECT_FALSE(e().mCatchListOpen);
    e().update(16, HeldInput());
    Press(e(), SDLK_w);
    Press(e(), SDLK_UP);
    EXPECT_FLOAT_EQ(e().mPortalMs, 1784.0f);

    EXPECT_EQ(runPassage(), 112); // 1784 ms in 16 ms frames, the last one clamped at 0
    EXPECT_FLOAT_EQ(e().mPortalMs, 0.0f);
    EXPECT_EQ(e().mWorld.kind(), WORLD_SOUTH);
    EXPECT_EQ(CurrentWorld(), WORLD_SOUTH); // the sea life's view of it, kept equal meanwhile
    EXPECT_TRUE(e().mStash[WORLD_HOME].mValid);
    EXPECT_FALSE(e().mStash[WORLD_SOUTH].mValid);
}

// The world changes in the first frame that leaves 900 ms or less.
TEST_F(EngineWorld, ThePassageSwitchesInTheFrameThatReachesTheDarkMiddle) {
    const struct {
        int mFrameMs;
        int mSwitchFrame;
        float mLeftMs;
    } rows[] = {{16, 57, 888.0f}, {18, 50, 900.0f}, {100, 9, 900.0f}, {1, 900, 900.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mFrameMs);
        freshGameAtArch();
        e().startPortal();
        for (int frame = 1; frame < row.mSwitchFrame; ++frame) {
            e().update(row.mFrameMs, HeldInput());
        }
        ASSERT_EQ(e().mWorld.kind(), WORLD_HOME);
        EXPECT_GT(e().mPortalMs, 900.0f);
        e().update(row.mFrameMs, HeldInput());
        EXPECT_EQ(e().mWorld.kind(), WORLD_SOUTH);
        EXPECT_FLOAT_EQ(e().mPortalMs, row.mLeftMs);
        EXPECT_TRUE(e().mPortalSwitched);
        runPassage();
        e().enterWorld(WORLD_HOME);
    }
}

TEST_F(EngineWorld, DuringThePassageTheBoatGetsNoThrottleAndTheGearNoInput) {
    e().startPortal();
    HeldInput held;
    held.mRight = true;
    for (int frame = 0; frame < 20; ++frame) {
        e().update(16, held);
        Press(e(), SDLK_SPACE);
    }
    EXPECT_EQ(e().mRod.mState, FishingRod::STATE_IDLE);
    e().mBoat.setVariant(BOAT_NET);
    held.mDown = true;
    for (int frame = 0; frame < 30; ++frame) {
        e().update(16, held);
    }
    EXPECT_FALSE(e().mNet.isOut());
    EXPECT_NEAR(e().mBoat.mX, 18500.0f, 0.5f);
    EXPECT_NEAR(e().mBoat.mVx, 0.0f, 0.01f);

    // Once through, the same keys drive the boat and pay out the net again.
    runPassage();
    for (int frame = 0; frame < 30; ++frame) {
        e().update(16, held);
    }
    EXPECT_TRUE(e().mNet.isOut());
    EXPECT_GT(e().mBoat.mVx, 0.0f);
    e().mNet.reset();
    e().mBoat.setVariant(BOAT_CUTTER);
}

TEST_F(EngineWorld, TheFadeDarkensToTheSwitchAndClearsAgain) {
    const struct {
        float mMs;
        int mAlpha;
    } rows[] = {{1800.0f, 0}, {1350.0f, 127}, {900.0f, 255}, {450.0f, 127}, {0.0f, 0}};
    for (const auto& row : rows) {
        e().mPortalMs = row.mMs;
        EXPECT_EQ(e().portalFadeAlpha(), row.mAlpha) << row.mMs << " ms";
    }

    // At the switch the fade covers scene and HUD alike.
    ASSERT_NE(GlobalGameRenderer, nullptr);
    e().mPortalMs = 900.0f;
    e().renderFrame();
    for (const SDL_Point p : {SDL_Point{640, 360}, SDL_Point{20, 20}, SDL_Point{1270, 710}}) {
        Uint32 pixel = 0;
        SDL_Rect one{p.x, p.y, 1, 1};
        ASSERT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, &one, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
        EXPECT_EQ(pixel >> 8, 0x04080Eu) << p.x << "," << p.y;
    }
    e().mPortalMs = 0.0f;
}

TEST_F(EngineWorld, ArrivalBuildsTheOtherWorldWithTheBoatUnderItsArch) {
    struct Case {
        int mLang;
        const char* mSouth;
        const char* mHome;
        const char* mPromptHome;
        const char* mPromptSouth;
    };
    const Case cases[] = {
        {LANG_EN, "The Southern Ocean", "The home coast",
         "↑: sail through the rock arch to the Southern Ocean",
         "↑: sail through the rock arch back to the home coast"},
        {LANG_DE, "Das Südmeer", "Die Heimatküste", "↑: durch den Felsbogen ins Südmeer",
         "↑: durch den Felsbogen zurück zur Heimatküste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLang);
        freshGameAtArch();
        SetLanguage(c.mLang);
        e().refreshTexts();
        EXPECT_EQ(e().mHudPortal->mText, c.mPromptHome);

        // The net boat heading west, 20 m east of the passage.
        e().mBoat.reset(18700.0f, -1.0f);
        e().mBoat.setVariant(BOAT_NET);
        e().startPortal();
        runPassage();
        EXPECT_EQ(e().mWorld.kind(), WORLD_SOUTH);
        EXPECT_EQ(e().mWorld.mSeed, WORLD_SEED_SOUTH);
        EXPECT_FLOAT_EQ(e().mBoat.mX, 18500.0f);
        EXPECT_FLOAT_EQ(e().mBoat.facingDir(), -1.0f);
        EXPECT_EQ(e().mBoat.variant(), BOAT_NET);
        EXPECT_TRUE(e().mStash[WORLD_HOME].mValid);
        EXPECT_FALSE(e().mStash[WORLD_SOUTH].mValid);
        EXPECT_EQ(message(), c.mSouth);
        EXPECT_EQ(e().mHudPortal->mText, c.mPromptSouth);
        EXPECT_EQ(e().mParkedWorld, WORLD_HOME); // the other boat stays moored at home

        e().startPortal();
        runPassage();
        EXPECT_EQ(e().mWorld.kind(), WORLD_HOME);
        EXPECT_EQ(e().mWorld.mSeed, WORLD_SEED_HOME);
        EXPECT_FALSE(e().mStash[WORLD_HOME].mValid);
        EXPECT_TRUE(e().mStash[WORLD_SOUTH].mValid);
        EXPECT_EQ(message(), c.mHome);
        EXPECT_EQ(e().mHudPortal->mText, c.mPromptHome);
        e().mBoat.setVariant(BOAT_CUTTER);
    }
}

// Home is left at 12:00 and entered again after `away` game minutes.
TEST_F(EngineWorld, ARoundTripAgesThePopulationAndKeepsThePlayersProperty) {
    const struct {
        float mAwayMin;
        float mCritterMin; // minutes until the taken critter would have come back
        float mCritterLeft;
        bool mBallsKept;
    } trips[] = {
        {15.0f, 10.0f, 0.0f, true},
        {30.0f, 100.0f, 70.0f, true},
        {60.0f, 100.0f, 40.0f, false},
        {90.0f, 100.0f, 10.0f, false},
    };
    for (const auto& trip : trips) {
        SCOPED_TRACE(trip.mAwayMin);
        freshGameAtArch();
        KelvoraEngine& k = e();
        ASSERT_GE(k.mWorld.mCritters.size(), 2u);
        for (int frame = 0; frame < 5; ++frame) {
            k.update(16, HeldInput()); // the sharks take their places
        }
        Fish& dead = k.mFishes.mFish[0];
        dead.mAlive = false;
        dead.mRecoveryMin = 500.0f;
        const float livingX = k.mFishes.mFish[1].mPos.x;
        k.mWorld.setGone(1, trip.mCritterMin);
        Forage::SpawnAt(k.mForage, k.mWorld, 12950.0f, ProcessRandom());
        ASSERT_EQ(activeBalls(), 1);
        std::vector<Forage::ForageSave> ballsBefore;
        Forage::GetState(k.mForage, ballsBefore);
        std::vector<SharkSave> sharksBefore;
        SeaLife::GetState(k.mSeaLife, sharksBefore);
        ASSERT_EQ(sharksBefore.size(), static_cast<size_t>(SeaLife::SHARK_COUNT));

        k.mCatches = {{1, 30.0f, 0.4f}, {10, 12.0f, 0.3f}};
        k.mMoneyCents = 4321;
        k.mLures = 7;
        k.mEquipment.mLevel[EQUIP_HOLD] = 1;
        k.applyEquipment();
        k.mTime.setHour(12.0f);

        k.enterWorld(WORLD_SOUTH);
        EXPECT_TRUE(k.mWorld.goneMinutes().empty());
        EXPECT_EQ(activeBalls(), 0);
        k.mTime.setHour(12.0f + trip.mAwayMin / 60.0f);
        k.enterWorld(WORLD_HOME);

        if (trip.mCritterLeft > 0.0f) {
            ASSERT_TRUE(k.mWorld.isGone(1));
            EXPECT_FLOAT_EQ(k.mWorld.goneMinutes()[1], trip.mCritterLeft);
        } else {
            EXPECT_FALSE(k.mWorld.isGone(1));
        }
        if (trip.mBallsKept) {
            std::vector<Forage::ForageSave> ballsAfter;
            Forage::GetState(k.mForage, ballsAfter);
            ASSERT_EQ(ballsAfter.size(), ballsBefore.size());
            for (size_t i = 0; i < ballsAfter.size(); ++i) {
                EXPECT_EQ(ballsAfter[i].mActive, ballsBefore[i].mActive);
                EXPECT_FLOAT_EQ(ballsAfter[i].mX, ballsBefore[i].mX);
                EXPECT_EQ(ballsAfter[i].mSeed, ballsBefore[i].mSeed);
            }
        } else {
            EXPECT_EQ(activeBalls(), 0);
        }
        std::vector<SharkSave> sharksAfter;
        SeaLife::GetState(k.mSeaLife, sharksAfter);
        ASSERT_EQ(sharksAfter.size(), sharksBefore.size());
        for (size_t i = 0; i < sharksAfter.size(); ++i) {
            EXPECT_FLOAT_EQ(sharksAfter[i].mX, sharksBefore[i].mX);
            EXPECT_FLOAT_EQ(sharksAfter[i].mY, sharksBefore[i].mY);
        }
        EXPECT_FLOAT_EQ(k.mFishes.mFish[1].mPos.x, livingX);

        // Property, gear and clock travel with the player.
        ASSERT_EQ(k.mCatches.size(), 2u);
        EXPECT_EQ(k.mCatches[1].mSpecies, 10);
        EXPECT_EQ(k.mMoneyCents, 4321);
        EXPECT_EQ(k.mLures, 7);
        EXPECT_EQ(k.mEquipment.mLevel[EQUIP_HOLD], 1);
        EXPECT_FLOAT_EQ(k.gameMinutesTotal(), 720.0f + trip.mAwayMin);

        // The dead fish's wait is shortened by the time away on the next frame (16 ms = 0.02 min).
        k.update(16, HeldInput());
        EXPECT_FALSE(k.mFishes.mFish[0].mAlive);
        EXPECT_NEAR(k.mFishes.mFish[0].mRecoveryMin, 500.0f - trip.mAwayMin - 0.02f, 0.01f);
    }
}

TEST_F(EngineWorld, ABrokenSnapshotNeverBreaksTheArrival) {
    KelvoraEngine& k = e();
    std::vector<FishSave> freshFish;
    std::vector<SchoolSave> freshSchools;
    k.mFishes.getState(freshFish, freshSchools);
    const int critters = static_cast<int>(k.mWorld.mCritters.size());
    ASSERT_GT(critters, 0);

    // Lists of an older population: the regenerated one stays.
    k.mFishes.mFish[3].mAlive = false;
    k.mFishes.mFish[3].mRecoveryMin = 300.0f;
    k.enterWorld(WORLD_SOUTH);
    k.mStash[WORLD_HOME].mFish.resize(3);
    k.enterWorld(WORLD_HOME);
    ASSERT_EQ(k.mFishes.mFish.size(), freshFish.size());
    EXPECT_TRUE(k.mFishes.mFish[3].mAlive);
    EXPECT_FLOAT_EQ(k.mFishes.mFish[3].mPos.x, freshFish[3].mX);

    // Critter indices that name no critter are dropped.
    k.enterWorld(WORLD_SOUTH);
    k.mStash[WORLD_HOME].mGoneCritters = {{-1, 50.0f}, {critters, 50.0f}, {1000000, 50.0f}, {0, 50.0f}};
    k.enterWorld(WORLD_HOME);
    ASSERT_EQ(k.mWorld.goneMinutes().size(), 1u);
    EXPECT_FLOAT_EQ(k.mWorld.goneMinutes()[0], 50.0f);

    // A time of leaving that is not a number or lies ahead counts as no time away.
    const float leftAt[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), k.gameMinutesTotal() + 5000.0f};
    for (float left : leftAt) {
        SCOPED_TRACE(left);
        Forage::SpawnAt(k.mForage, k.mWorld, 12950.0f, ProcessRandom());
        k.enterWorld(WORLD_SOUTH);
        k.mStash[WORLD_HOME].mLeftAtMin = left;
        k.mStash[WORLD_HOME].mGoneCritters = {{0, 50.0f}};
        k.mTime.setHour(k.mTime.hour() + 2.0f);
        k.enterWorld(WORLD_HOME);
        EXPECT_FLOAT_EQ(k.mWorld.goneMinutes()[0], 50.0f);
        EXPECT_EQ(activeBalls(), 1);
        EXPECT_FLOAT_EQ(k.mFishes.mPendingRecoveryMin, 0.0f);
        Forage::Reset(k.mForage, ProcessRandom());
        k.mTime.setHour(12.0f);
    }

    // World indices outside the two worlds select home and never reach past the stash.
    k.enterWorld(WORLD_SOUTH);
    k.enterWorld(2);
    EXPECT_EQ(k.mWorld.kind(), WORLD_HOME);
    EXPECT_EQ(k.mWorld.mSeed, WORLD_SEED_HOME);
    EXPECT_TRUE(k.mStash[WORLD_SOUTH].mValid);
    k.enterWorld(-1);
    EXPECT_EQ(k.mWorld.kind(), WORLD_HOME);
    EXPECT_FALSE(k.mStash[WORLD_HOME].mValid);
    k.restoreWorld(7);
    k.loadWorldData(-3);
    EXPECT_EQ(k.mWorld.kind(), WORLD_HOME);
    EXPECT_EQ(k.mWorld.mSeed, WORLD_SEED_HOME);
}

TEST_F(EngineWorld, RTwiceInTheSouthStartsANewGameAtHome) {
    e().enterWorld(WORLD_SOUTH);
    ASSERT_TRUE(e().mStash[WORLD_HOME].mValid);
    e().startPortal();
    Press(e(), SDLK_r);
    EXPECT_EQ(e().mWorld.kind(), WORLD_SOUTH); // armed only
    Press(e(), SDLK_r);
    EXPECT_EQ(message(), "New game started.");
    EXPECT_EQ(e().mWorld.kind(), WORLD_HOME);
    EXPECT_EQ(e().mWorld.mSeed, WORLD_SEED_HOME);
    EXPECT_FALSE(e().mStash[WORLD_HOME].mValid);
    EXPECT_FALSE(e().mStash[WORLD_SOUTH].mValid);
    EXPECT_FLOAT_EQ(e().mPortalMs, 0.0f);
    EXPECT_EQ(e().mHudPortal->mText, "↑: sail through the rock arch to the Southern Ocean");
}

// Engines that save into a folder of their own.
class EngineWorldSave : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ResetProcessState();
    }
    void TearDown() override {
        stop();
        ResetProcessState();
    }
    KelvoraEngine& start() {
        stop();
        mEngine = std::make_unique<KelvoraEngine>();
        mEngine->mSaveFileOverride = mDir.file("savegame.txt");
        mEngine->mNoSplash = true;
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

    TempFolder mDir;
    std::unique_ptr<KelvoraEngine> mEngine;
};

TEST_F(EngineWorldSave, AGameSavedInTheSouthLoadsThereWithHomeWaitingInItsSnapshot) {
    std::vector<SharkSave> homeSharks;
    {
        KelvoraEngine& k = start();
        k.mBoat.reset(18500.0f, 1.0f);
        for (int frame = 0; frame < 5; ++frame) {
            k.update(16, HeldInput()); // the sharks take their places
        }
        k.mTime.setHour(7.5f);
        SeaLife::GetState(k.mSeaLife, homeSharks);
        ASSERT_GE(homeSharks.at(0).mY, 0.0f);
        k.mWorld.setGone(1, 200.0f);
        k.enterWorld(WORLD_SOUTH); // saves
        Fish& dead = k.mFishes.mFish[2];
        dead.mAlive = false;
        dead.mRecoveryMin = 321.0f;
        k.mWorld.setGone(0, 55.0f);
        k.mMoneyCents = 999;
        k.saveGame();
    }
    const std::string text = ReadBytes(mDir.file("savegame.txt"));
    EXPECT_NE(text.find("\nworld=1\n"), std::string::npos);
    EXPECT_NE(text.find("\nstash=0,450.0\n"), std::string::npos);

    KelvoraEngine& k = start();
    EXPECT_EQ(k.mWorld.kind(), WORLD_SOUTH);
    EXPECT_EQ(k.mWorld.mSeed, WORLD_SEED_SOUTH);
    EXPECT_EQ(k.mMoneyCents, 999);
    EXPECT_FLOAT_EQ(k.mBoat.mX, 18500.0f);
    ASSERT_GT(k.mFishes.mFish.size(), 2u);
    EXPECT_FALSE(k.mFishes.mFish[2].mAlive);
    EXPECT_FLOAT_EQ(k.mFishes.mFish[2].mRecoveryMin, 321.0f);
    ASSERT_FALSE(k.mWorld.goneMinutes().empty());
    EXPECT_FLOAT_EQ(k.mWorld.goneMinutes()[0], 55.0f);
    EXPECT_TRUE(k.mStash[WORLD_HOME].mValid);
    EXPECT_FLOAT_EQ(k.mStash[WORLD_HOME].mLeftAtMin, 450.0f);
    EXPECT_FALSE(k.mStash[WORLD_SOUTH].mValid);
    EXPECT_EQ(k.mHudPortal->mText, "↑: sail through the rock arch back to the home coast");

    // Home thaws from the snapshot the file kept.
    k.enterWorld(WORLD_HOME);
    EXPECT_EQ(k.mWorld.mSeed, WORLD_SEED_HOME);
    ASSERT_TRUE(k.mWorld.isGone(1));
    EXPECT_FLOAT_EQ(k.mWorld.goneMinutes()[1], 200.0f);
    std::vector<SharkSave> sharks;
    SeaLife::GetState(k.mSeaLife, sharks);
    ASSERT_EQ(sharks.size(), homeSharks.size());
    for (size_t i = 0; i < sharks.size(); ++i) {
        EXPECT_NEAR(sharks[i].mX, homeSharks[i].mX, 0.05f);
        EXPECT_NEAR(sharks[i].mY, homeSharks[i].mY, 0.05f);
    }
    EXPECT_FALSE(k.mStash[WORLD_HOME].mValid);
    EXPECT_TRUE(k.mStash[WORLD_SOUTH].mValid);
}

} // namespace
