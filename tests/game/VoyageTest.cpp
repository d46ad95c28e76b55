// The passage through the arch and the frozen world left behind.
#include "../support/GameFixture.hpp"
#include "Voyage.hpp"

TEST(Voyage, PassageSwitchesOnceInTheDarkAndFadesBothWays) {
    Voyage voyage;
    EXPECT_EQ(voyage.fadeAlpha(), 0);
    voyage.startPassage();
    EXPECT_TRUE(voyage.passageRunning());
    int switches = 0;
    int darkest = 0;
    int darkestAt = -1;
    // Here t is the elapsed time before each 50 ms step, so when the step that ends at elapsed
    // time e runs, t equals e - 50.
    for (int t = 0; voyage.passageRunning(); t += 50) {
        // stepPassage returns true only in the step whose remaining time first falls to
        // VOYAGE_SWITCH_MS or below, so mPortalMs lies within the last 50 ms above that mark.
        if (voyage.stepPassage(50.0f)) {
            ++switches;
            EXPECT_LE(voyage.mPortalMs, VOYAGE_SWITCH_MS);
            EXPECT_GT(voyage.mPortalMs, VOYAGE_SWITCH_MS - 50.0f);
        }
        if (voyage.fadeAlpha() > darkest) {
            darkest = voyage.fadeAlpha();
            darkestAt = t;
        }
    }
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(darkest, 255);
    // Full darkness comes when the remaining time reaches the switch mark, that is after
    // VOYAGE_PASSAGE_MS - VOYAGE_SWITCH_MS of elapsed time, which the loop records as that value
    // minus 50.
    EXPECT_NEAR(static_cast<float>(darkestAt), VOYAGE_PASSAGE_MS - VOYAGE_SWITCH_MS - 50.0f, 60.0f);
    EXPECT_EQ(voyage.fadeAlpha(), 0);
    EXPECT_FALSE(voyage.stepPassage(50.0f)) << "nothing happens after the passage";
}

TEST(Voyage, TheWorldLeftBehindIsKeptAndAged) {
    Game game;
    Events events;
    // Take a fish out of the home population so the stash differs from a fresh one.
    ASSERT_FALSE(game.mFishes.mFish.empty());
    // A dead fish and a gone critter make the home world differ from a freshly built one.
    game.mFishes.mFish[0].mAlive = false;
    game.mWorld.setGone(0, 500.0f);
    const float leftAt = game.gameMinutesTotal();
    game.enterWorld(WORLD_SOUTH, events);
    EXPECT_EQ(events.mEnteredWorld, WORLD_SOUTH);
    EXPECT_EQ(events.mSave, SaveReason::WORLD_ENTERED);
    const WorldStash& home = game.voyage().mStash[WORLD_HOME];
    ASSERT_TRUE(home.mValid);
    EXPECT_FLOAT_EQ(home.mLeftAtMin, leftAt);
    // The gone critter is stored with its index 0 and its 500 minutes still to wait.
    ASSERT_FALSE(home.mGoneCritters.empty());
    EXPECT_EQ(home.mGoneCritters[0].mIndex, 0);
    EXPECT_FLOAT_EQ(home.mGoneCritters[0].mMinutes, 500.0f);

    // 120 game minutes in the south, then home: the critter has 120 minutes less to go.
    game.mTime.setHour(game.mTime.hour() + 2.0f);
    game.enterWorld(WORLD_HOME, events);
    EXPECT_EQ(game.worldKind(), WORLD_HOME);
    EXPECT_FALSE(game.voyage().mStash[WORLD_HOME].mValid) << "a thawed stash is used up";
    EXPECT_TRUE(game.voyage().mStash[WORLD_SOUTH].mValid);
    // After 120 minutes away, 500 - 120 leaves 380 minutes.
    EXPECT_NEAR(game.mWorld.goneMinutes()[0], 380.0f, 0.5f);
    // Arrival places the boat at the arch.
    EXPECT_FLOAT_EQ(game.mBoat.mX, VOYAGE_ARCH_X);
}

TEST(Voyage, PortalOnlyNearTheArchStoppedAndWithTheGearIn) {
    Game game;
    Events events;
    game.mBoat.reset(VOYAGE_ARCH_X - 100.0f, 1.0f);
    game.mRod.reset(game.mBoat.rodTipWorld());
    EXPECT_TRUE(game.canEnterPortal());
    // One pixel beyond the half width lies outside the window.
    game.mBoat.reset(VOYAGE_ARCH_X - VOYAGE_ARCH_HALF_WIDTH_PX - 1.0f, 1.0f);
    EXPECT_FALSE(game.canEnterPortal()) << "too far from the arch";
    game.mBoat.reset(VOYAGE_ARCH_X, 1.0f);
    game.mBoat.mVx = 20.0f; // 2 m/s
    EXPECT_FALSE(game.canEnterPortal()) << "too fast";
    game.mBoat.mVx = 0.0f;
    game.startPortal();
    EXPECT_TRUE(game.voyage().passageRunning());
    Controls none;
    // Stepping runs longer than the passage, so it has finished and switched the world.
    StepFor(game, 2000, none, events);
    EXPECT_EQ(game.worldKind(), WORLD_SOUTH);
    EXPECT_FALSE(game.voyage().passageRunning());
}
