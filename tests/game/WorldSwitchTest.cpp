// The rock-arch passage and the two worlds on a game: when the arch lets the boat through, the
// passage step by step, what each world keeps while the player is away and what travels along.
#include "../support/GameFixture.hpp"
#include "Lang.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace {

class GameWorldSwitch : public GameTest {
  protected:
    // Every test starts from the same stopped boat under the home arch.
    void SetUp() override { freshGameAtArch(); }
    void TearDown() override { SetLanguage(LANG_EN); }

    // A new game at noon with the rod boat stopped under the home arch.
    void freshGameAtArch() {
        SetLanguage(LANG_EN);
        GameStart start;
        start.mStartX = 18500.0f;
        start.mStartHour = 12.0f;
        mGame.setStart(start);
        mGame.reset();
        // The start gives the boat some speed, so it is stopped here because the arch only opens
        // for a slow boat; the events are then cleared so checks see only what follows.
        mGame.mBoat.mVx = 0.0f;
        mEvents.clear();
    }

    // Steps of 16 ms until the passage is over; returns how many ran.
    int runPassage() {
        int steps = 0;
        while (mGame.voyage().passageRunning() && steps < 1000) {
            mGame.step(16, Controls(), mEvents);
            ++steps;
        }
        return steps;
    }

    // Counts active forage balls over all MAX_BALLS slots, whether or not a slot was ever used.
    int activeBalls() const {
        int n = 0;
        for (int i = 0; i < Forage::MAX_BALLS; ++i) {
            n += Forage::GetBall(mGame.mForage, i).mActive ? 1 : 0;
        }
        return n;
    }
};

TEST_F(GameWorldSwitch, TheArchLetsTheBoatThroughOnlyStoppedIdleAndWithinThirtyMetres) {
    struct Case {
        const char* mName;
        void (*mSet)(Game&);
        bool mAllowed;
    };
    // The window runs from 18201 to 18799, so exactly 300 px from 18500 is already outside. The
    // speed cases allow 14 px/s astern but not 16 px/s, so the speed limit compares magnitude and
    // lies between them. Gear in use, an open hall, a running passage or being ashore each block
    // the passage; a net boat with its net stowed does not.
    const Case cases[] = {
        {"x 18200", [](Game& g) { g.mBoat.reset(18200.0f, 1.0f); }, false},
        {"x 18201", [](Game& g) { g.mBoat.reset(18201.0f, 1.0f); }, true},
        {"x 18799", [](Game& g) { g.mBoat.reset(18799.0f, -1.0f); }, true},
        {"x 18800", [](Game& g) { g.mBoat.reset(18800.0f, -1.0f); }, false},
        {"drifting at 1.6 m/s", [](Game& g) { g.mBoat.mVx = 16.0f; }, false},
        {"slowed to 1.4 m/s astern", [](Game& g) { g.mBoat.mVx = -14.0f; }, true},
        {"rod out", [](Game& g) { g.mRod.mState = FishingRod::STATE_IN_WATER; }, false},
        {"rod charging", [](Game& g) { g.mRod.mState = FishingRod::STATE_CHARGING; }, false},
        {"net out",
         [](Game& g) {
             g.mBoat.setVariant(BOAT_NET);
             g.mNet.mOut = true;
         },
         false},
        {"net boat, net stowed", [](Game& g) { g.mBoat.setVariant(BOAT_NET); }, true},
        {"fish hall open", [](Game& g) { g.setHallOpen(true); }, false},
        {"passage running", [](Game& g) { g.mVoyage.mPortalMs = 1.0f; }, false},
        {"ashore", [](Game& g) { g.mAshore.placeAshore(1, 0, 700.0f, 1.0f, g.mWater); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mName);
        // Each case starts from a fresh game so that no setting carries over into the next case.
        freshGameAtArch();
        ASSERT_TRUE(mGame.canEnterPortal());
        c.mSet(mGame);
        EXPECT_EQ(mGame.canEnterPortal(), c.mAllowed);
        // Where the arch says no, the command does nothing.
        const bool running = mGame.voyage().passageRunning();
        mGame.startPortal();
        // startPortal starts only where canEnterPortal agrees; a passage that is already running
        // stays running.
        EXPECT_EQ(mGame.voyage().passageRunning(), running || c.mAllowed);
    }
    // The same window at the southern end of the passage.
    freshGameAtArch();
    // After the switch the boat is moved by hand to show that the southern arch uses the same
    // 18201–18799 window.
    mGame.enterWorld(WORLD_SOUTH, mEvents);
    mGame.mBoat.reset(18201.0f, 1.0f);
    EXPECT_TRUE(mGame.canEnterPortal());
    mGame.mBoat.reset(18800.0f, 1.0f);
    EXPECT_FALSE(mGame.canEnterPortal());
}

TEST_F(GameWorldSwitch, OnePassageSwitchesOnceAndAStartDuringItIsIgnored) {
    mGame.startPortal();
    // A passage starts at 1800 ms. The second start, 16 ms later, leaves 1784 ms instead of
    // restarting.
    EXPECT_FLOAT_EQ(mGame.voyage().mPortalMs, 1800.0f);
    mGame.step(16, Controls(), mEvents);
    mGame.startPortal();
    EXPECT_FLOAT_EQ(mGame.voyage().mPortalMs, 1784.0f);

    // 1784 / 16 = 111.5, so 111 full steps plus a 112th that is clamped to 0.
    EXPECT_EQ(runPassage(), 112); // 1784 ms in 16 ms steps, the last one clamped at 0
    EXPECT_FLOAT_EQ(mGame.voyage().mPortalMs, 0.0f);
    EXPECT_EQ(mGame.worldKind(), WORLD_SOUTH);
    EXPECT_EQ(mEvents.mEnteredWorld, WORLD_SOUTH);
    EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"The Southern Ocean"}) << "one switch";
    // The home world was left and is stashed, while the south has no stash yet.
    EXPECT_TRUE(mGame.voyage().mStash[WORLD_HOME].mValid);
    EXPECT_FALSE(mGame.voyage().mStash[WORLD_SOUTH].mValid);
}

// The world changes in the first step that leaves 900 ms or less.
TEST_F(GameWorldSwitch, ThePassageSwitchesInTheStepThatReachesTheDarkMiddle) {
    const struct {
        int mStepMs;
        int mSwitchStep;
        float mLeftMs;
    } rows[] = {{16, 57, 888.0f}, {18, 50, 900.0f}, {100, 9, 900.0f}, {1, 900, 900.0f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mStepMs);
        freshGameAtArch();
        mGame.startPortal();
        for (int step = 1; step < row.mSwitchStep; ++step) {
            mGame.step(row.mStepMs, Controls(), mEvents);
        }
        ASSERT_EQ(mGame.worldKind(), WORLD_HOME);
        EXPECT_GT(mGame.voyage().mPortalMs, 900.0f);
        // mEnteredWorld stays -1 until an arrival happens, because the fixture cleared the events.
        EXPECT_EQ(mEvents.mEnteredWorld, -1);
        mGame.step(row.mStepMs, Controls(), mEvents);
        EXPECT_EQ(mGame.worldKind(), WORLD_SOUTH);
        EXPECT_EQ(mEvents.mEnteredWorld, WORLD_SOUTH);
        EXPECT_FLOAT_EQ(mGame.voyage().mPortalMs, row.mLeftMs);
        EXPECT_TRUE(mGame.voyage().mPortalSwitched);
    }
}

TEST_F(GameWorldSwitch, DuringThePassageTheBoatGetsNoThrottleAndTheGearNoInput) {
    mGame.startPortal();
    Controls held;
    held.mRight = true;
    for (int step = 0; step < 20; ++step) {
        mGame.step(16, held, mEvents);
        // Pressing the action button each step during the passage must not start a cast.
        mGame.actionDown(mEvents);
    }
    EXPECT_EQ(mGame.mRod.mState, FishingRod::STATE_IDLE);
    mGame.mBoat.setVariant(BOAT_NET);
    held.mDown = true;
    for (int step = 0; step < 30; ++step) {
        mGame.step(16, held, mEvents);
    }
    EXPECT_FALSE(mGame.mNet.isOut());
    // The boat keeps its x of 18500 and its zero speed, even though Right was held for 50 steps.
    EXPECT_NEAR(mGame.mBoat.mX, 18500.0f, 0.5f);
    EXPECT_NEAR(mGame.mBoat.mVx, 0.0f, 0.01f);

    // Once through, the same controls drive the boat and pay out the net again.
    runPassage();
    for (int step = 0; step < 30; ++step) {
        mGame.step(16, held, mEvents);
    }
    EXPECT_TRUE(mGame.mNet.isOut());
    EXPECT_GT(mGame.mBoat.mVx, 0.0f);
}

TEST_F(GameWorldSwitch, TheFadeDarkensToTheSwitchAndClearsAgain) {
    const struct {
        float mMs;
        int mAlpha;
    } rows[] = {{1800.0f, 0}, {1350.0f, 127}, {900.0f, 255}, {450.0f, 127}, {0.0f, 0}};
    for (const auto& row : rows) {
        mGame.mVoyage.mPortalMs = row.mMs;
        EXPECT_EQ(mGame.voyage().fadeAlpha(), row.mAlpha) << row.mMs << " ms";
    }
}

TEST_F(GameWorldSwitch, ArrivalBuildsTheOtherWorldWithTheBoatUnderItsArch) {
    struct Case {
        int mLang;
        const char* mSouth;
        const char* mHome;
    };
    const Case cases[] = {
        {LANG_EN, "The Southern Ocean", "The home coast"},
        {LANG_DE, "Das Südmeer", "Die Heimatküste"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLang);
        freshGameAtArch();
        SetLanguage(c.mLang);

        // The net boat heading west, 20 m east of the passage.
        mGame.mBoat.reset(18700.0f, -1.0f);
        mGame.mBoat.setVariant(BOAT_NET);
        mGame.startPortal();
        runPassage();
        EXPECT_EQ(mGame.worldKind(), WORLD_SOUTH);
        // The southern world is built from its own seed, while the home world is stashed.
        EXPECT_EQ(mGame.mWorld.mSeed, WORLD_SEED_SOUTH);
        EXPECT_FLOAT_EQ(mGame.mBoat.mX, 18500.0f);
        EXPECT_FLOAT_EQ(mGame.mBoat.facingDir(), -1.0f);
        EXPECT_EQ(mGame.mBoat.variant(), BOAT_NET);
        EXPECT_TRUE(mGame.voyage().mStash[WORLD_HOME].mValid);
        EXPECT_FALSE(mGame.voyage().mStash[WORLD_SOUTH].mValid);
        EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{c.mSouth});
        EXPECT_EQ(mEvents.mSave, SaveReason::WORLD_ENTERED);
        EXPECT_EQ(mGame.voyage().mParkedWorld, WORLD_HOME); // the other boat stays moored at home

        mEvents.clear();
        mGame.startPortal();
        runPassage();
        // Coming home thaws the home stash, making it invalid, and stashes the south.
        EXPECT_EQ(mGame.worldKind(), WORLD_HOME);
        EXPECT_EQ(mGame.mWorld.mSeed, WORLD_SEED_HOME);
        EXPECT_FALSE(mGame.voyage().mStash[WORLD_HOME].mValid);
        EXPECT_TRUE(mGame.voyage().mStash[WORLD_SOUTH].mValid);
        EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{c.mHome});
        EXPECT_EQ(mEvents.mEnteredWorld, WORLD_HOME);
    }
}

// Home is left at 12:00 and entered again after `away` game minutes.
TEST_F(GameWorldSwitch, ARoundTripAgesThePopulationAndKeepsThePlayersProperty) {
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
        Game& g = mGame;
        ASSERT_GE(g.mWorld.mCritters.size(), 2u);
        StepFor(g, 5 * 16, Controls(), mEvents); // the sharks take their places
        Fish& dead = g.mFishes.mFish[0];
        dead.mAlive = false;
        // The dead fish waits 500 minutes to recover; it is checked after returning.
        dead.mRecoveryMin = 500.0f;
        const float livingX = g.mFishes.mFish[1].mPos.x;
        g.mWorld.setGone(1, trip.mCritterMin);
        // A single ball at x 12950, snapshotted below so it can be compared in detail after the
        // trip.
        Forage::SpawnAt(g.mForage, g.mWorld, 12950.0f, g.mRng);
        ASSERT_EQ(activeBalls(), 1);
        std::vector<Forage::ForageSave> ballsBefore;
        Forage::GetState(g.mForage, ballsBefore);
        std::vector<SharkSave> sharksBefore;
        SeaLife::GetState(g.mSeaLife, sharksBefore);
        ASSERT_EQ(sharksBefore.size(), static_cast<size_t>(SeaLife::SHARK_COUNT));

        g.mHold.mutableCatches() = {{1, 30.0f, 0.4f}, {10, 12.0f, 0.3f}};
        FishHall::Purse& purse = g.mHold.mutablePurse();
        purse.mMoneyCents = 4321;
        purse.mLures = 7;
        purse.mEquipment.mLevel[EQUIP_HOLD] = 1;
        g.mTime.setHour(12.0f);

        g.enterWorld(WORLD_SOUTH, mEvents);
        // The freshly built south has no gone critters and no balls from home.
        EXPECT_TRUE(g.mWorld.goneMinutes().empty());
        EXPECT_EQ(activeBalls(), 0);
        // Setting the hour by the time away makes the trip last mAwayMin game minutes.
        g.mTime.setHour(12.0f + trip.mAwayMin / 60.0f);
        g.enterWorld(WORLD_HOME, mEvents);

        if (trip.mCritterLeft > 0.0f) {
            ASSERT_TRUE(g.mWorld.isGone(1));
            EXPECT_FLOAT_EQ(g.mWorld.goneMinutes()[1], trip.mCritterLeft);
        } else {
            EXPECT_FALSE(g.mWorld.isGone(1));
        }
        if (trip.mBallsKept) {
            std::vector<Forage::ForageSave> ballsAfter;
            Forage::GetState(g.mForage, ballsAfter);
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
        SeaLife::GetState(g.mSeaLife, sharksAfter);
        ASSERT_EQ(sharksAfter.size(), sharksBefore.size());
        for (size_t i = 0; i < sharksAfter.size(); ++i) {
            EXPECT_FLOAT_EQ(sharksAfter[i].mX, sharksBefore[i].mX);
            EXPECT_FLOAT_EQ(sharksAfter[i].mY, sharksBefore[i].mY);
        }
        // The living fish is not moved by the time away; the world left behind stays frozen apart
        // from the waits.
        EXPECT_FLOAT_EQ(g.mFishes.mFish[1].mPos.x, livingX);

        // Property, gear and clock travel with the player.
        ASSERT_EQ(g.hold().catches().size(), 2u);
        EXPECT_EQ(g.hold().catches()[1].mSpecies, 10);
        EXPECT_EQ(g.hold().moneyCents(), 4321);
        EXPECT_EQ(g.hold().lures(), 7);
        EXPECT_EQ(g.hold().equipment().mLevel[EQUIP_HOLD], 1);
        // Noon is 720 minutes, and the clock keeps the time spent away.
        EXPECT_FLOAT_EQ(g.gameMinutesTotal(), 720.0f + trip.mAwayMin);

        // The dead fish's wait is shortened by the time away on the next step (16 ms = 0.02 min).
        g.step(16, Controls(), mEvents);
        EXPECT_FALSE(g.mFishes.mFish[0].mAlive);
        EXPECT_NEAR(g.mFishes.mFish[0].mRecoveryMin, 500.0f - trip.mAwayMin - 0.02f, 0.01f);
    }
}

TEST_F(GameWorldSwitch, ABrokenSnapshotNeverBreaksTheArrival) {
    Game& g = mGame;
    std::vector<FishSave> freshFish;
    std::vector<SchoolSave> freshSchools;
    // The freshly generated population is kept, so the arrival can be compared with it below.
    g.mFishes.getState(freshFish, freshSchools);
    const int critters = static_cast<int>(g.mWorld.mCritters.size());
    ASSERT_GT(critters, 0);

    // Lists of an older population: the regenerated one stays.
    g.mFishes.mFish[3].mAlive = false;
    g.mFishes.mFish[3].mRecoveryMin = 300.0f;
    g.enterWorld(WORLD_SOUTH, mEvents);
    // A stash with 3 fish no longer matches the population size, so the arrival ignores the list
    // and fish 3 comes back alive where the fresh population had it.
    g.mVoyage.mStash[WORLD_HOME].mFish.resize(3);
    g.enterWorld(WORLD_HOME, mEvents);
    ASSERT_EQ(g.mFishes.mFish.size(), freshFish.size());
    EXPECT_TRUE(g.mFishes.mFish[3].mAlive);
    EXPECT_FLOAT_EQ(g.mFishes.mFish[3].mPos.x, freshFish[3].mX);

    // Critter indices that name no critter are dropped.
    g.enterWorld(WORLD_SOUTH, mEvents);
    // -1, the critter count (one past the end) and 1000000 name no critter and are dropped; only
    // index 0 keeps its 50 minutes.
    g.mVoyage.mStash[WORLD_HOME].mGoneCritters = {
        {-1, 50.0f}, {critters, 50.0f}, {1000000, 50.0f}, {0, 50.0f}};
    g.enterWorld(WORLD_HOME, mEvents);
    ASSERT_EQ(g.mWorld.goneMinutes().size(), 1u);
    EXPECT_FLOAT_EQ(g.mWorld.goneMinutes()[0], 50.0f);

    // A time of leaving that is not a number or lies ahead counts as no time away.
    const float leftAt[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), g.gameMinutesTotal() + 5000.0f};
    for (float left : leftAt) {
        SCOPED_TRACE(left);
        // Each round spawns a ball and moves the clock 2 hours. A zero time away shows in three
        // ways: the critter keeps its 50 minutes, the ball survives, and no recovery is pending.
        Forage::SpawnAt(g.mForage, g.mWorld, 12950.0f, g.mRng);
        g.enterWorld(WORLD_SOUTH, mEvents);
        g.mVoyage.mStash[WORLD_HOME].mLeftAtMin = left;
        g.mVoyage.mStash[WORLD_HOME].mGoneCritters = {{0, 50.0f}};
        g.mTime.setHour(g.mTime.hour() + 2.0f);
        g.enterWorld(WORLD_HOME, mEvents);
        EXPECT_FLOAT_EQ(g.mWorld.goneMinutes()[0], 50.0f);
        EXPECT_EQ(activeBalls(), 1);
        EXPECT_FLOAT_EQ(g.mFishes.mPendingRecoveryMin, 0.0f);
        // The forage and the clock are reset so the next round starts from the same state.
        Forage::Reset(g.mForage, g.mRng);
        g.mTime.setHour(12.0f);
    }

    // World indices outside the two worlds select home and never reach past the stash.
    g.enterWorld(WORLD_SOUTH, mEvents);
    // World 2 is treated as home. The south, being left, is stashed and valid.
    g.enterWorld(2, mEvents);
    EXPECT_EQ(g.worldKind(), WORLD_HOME);
    EXPECT_EQ(g.mWorld.mSeed, WORLD_SEED_HOME);
    EXPECT_TRUE(g.voyage().mStash[WORLD_SOUTH].mValid);
    // -1 also selects home; entering home from home leaves no valid home stash.
    g.enterWorld(-1, mEvents);
    EXPECT_EQ(g.worldKind(), WORLD_HOME);
    EXPECT_FALSE(g.voyage().mStash[WORLD_HOME].mValid);
    // So does a save naming no world, made in the south.
    g.enterWorld(WORLD_SOUTH, mEvents);
    SaveState st;
    g.getState(st);
    // A save made in the south but naming world -3 loads the home world with its own seed.
    st.mWorld = -3;
    g.setState(st);
    EXPECT_EQ(g.worldKind(), WORLD_HOME);
    EXPECT_EQ(g.mWorld.mSeed, WORLD_SEED_HOME);
    EXPECT_FALSE(g.voyage().mStash[WORLD_HOME].mValid);
}

} // namespace
