// The game as the save file sees it: values brought into bounds when put back, the net's bag as far
// as the hold takes it, a game saved in the south, and a file of the previous build written back
// unchanged.
#include "../support/GameFixture.hpp"
#include "Seabed.hpp"

#include <vector>

namespace {

// Saves written by the previous build, all but the population of the world they were made in, which
// is taken from a fresh game of that world: the sharks on their places and (in the south) still idle,
// the bait balls, taken critters, catches, a player ashore at the fish hall, and the home coast's
// snapshot (its lists shortened: a snapshot is kept as it was read until it is thawed).
constexpr const char* PREVIOUS_BUILD_HOME = R"(# Kelvora - Spielstand
version=3
money_cents=123456
equip_0=2
equip_1=0
equip_2=1
equip_3=0
day=1
hour=12.0271
boat_x=800.0
boat_facing=1
brake_kg=3.00
lures=7
critter=3,499.1
critter=11,74.6
parked_x=590.0
parked_facing=1
boat_kind=0
on_foot=1
foot_area=1
foot_level=0
foot_x=790.0
foot_facing=-1
catch=2,60.0,2.000
catch=0,25.5,0.215
water_time=1.302
shark=14900.7,140.0,-1,39.0
shark=17510.9,220.0,1,93.8
shark=8271.2,403.2,1,33.9
shark=9638.2,325.6,-1,86.0
shark=13548.8,554.9,1,91.6
shark=14315.6,639.6,1,105.2
shark=10453.8,140.0,1,75.0
shark=12844.8,120.0,1,88.0
forage=0,0.0,0.0,40.0,0.00,0.00,23.89,1
forage=0,0.0,0.0,40.0,0.00,0.00,90.88,1
forage=0,0.0,0.0,40.0,0.00,0.00,273.76,1
world=0
parked_world=0
)";
constexpr const char* PREVIOUS_BUILD_SOUTH = R"(# Kelvora - Spielstand
version=3
money_cents=0
equip_0=0
equip_1=0
equip_2=0
equip_3=0
day=1
hour=12.0310
boat_x=18500.0
boat_facing=1
brake_kg=3.00
lures=10
critter=2,28.9
parked_x=590.0
parked_facing=1
boat_kind=0
water_time=1.487
shark=14995.1,-1.0,1,118.4
shark=17750.7,-1.0,1,74.3
shark=8391.8,-1.0,1,109.0
shark=9302.9,-1.0,1,60.6
shark=14084.0,-1.0,1,57.9
shark=14359.7,-1.0,1,104.5
shark=10580.1,-1.0,1,49.1
shark=12601.9,-1.0,1,36.2
forage=0,0.0,0.0,40.0,0.00,0.00,25.00,1
forage=0,0.0,0.0,40.0,0.00,0.00,93.77,1
forage=0,0.0,0.0,40.0,0.00,0.00,231.24,1
world=1
parked_world=0
stash=0,700.5
s_shark=14907.0,140.0,-1,39.7
s_shark=17505.3,220.0,1,94.5
s_shark=8266.3,403.2,1,34.6
s_shark=9643.1,325.3,-1,86.7
s_shark=13543.9,554.9,1,92.3
s_shark=14311.0,639.6,1,105.9
s_shark=10448.2,140.0,1,75.7
s_shark=12839.2,120.0,1,88.7
s_critter=5,250.0
s_forage=0,0.0,0.0,40.0,0.00,0.00,24.77,1
s_forage=0,0.0,0.0,40.0,0.00,0.00,91.76,1
s_forage=0,0.0,0.0,40.0,0.00,0.00,274.64,1
s_school=1171.9,76.4,1,76.4
s_school=2757.8,76.8,-1,76.8
s_fish=1122.9,58.8,21.7,0.067,1,0.0,1,0
s_fish=1234.7,85.3,20.4,0.055,1,0.0,1,0
s_fish=1216.4,73.8,23.7,0.087,1,0.0,1,0
)";

// The school and fish lines a fresh game of the world saves.
std::string FreshPopulationLines(int world) {
    Game fresh;
    Events events;
    if (world != fresh.worldKind()) {
        fresh.enterWorld(world, events);
    }
    const std::string text = SavedText(fresh);
    std::string lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start + 1);
        if (line.rfind("school=", 0) == 0 || line.rfind("fish=", 0) == 0) {
            lines += line;
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

TEST(GameSave, ASavedGameComesBackWithItsValuesKeptInBounds) {
    Game game;
    game.setState(SomeSavedGame());
    EXPECT_EQ(game.hold().moneyCents(), 12345);
    EXPECT_EQ(game.mTime.day(), 3);
    EXPECT_FLOAT_EQ(game.mTime.hour(), 14.5f);
    EXPECT_EQ(game.hold().equipment().mLevel[0], 2);
    EXPECT_FLOAT_EQ(game.mBoat.mX, 45.0f);
    EXPECT_FLOAT_EQ(game.voyage().mParkedX, 590.0f);
    EXPECT_EQ(game.hold().lures(), 50);
    ASSERT_EQ(game.hold().catches().size(), 1u);
    EXPECT_FLOAT_EQ(game.hold().catches()[0].mWeightKg, 0.4f);
    EXPECT_FLOAT_EQ(game.mRod.lineStrengthKg(), game.hold().equipment().value(EQUIP_LINE))
        << "the gear follows";

    // What it gives back after a step (the sharks take their places on the first) reads back the same.
    Events events;
    game.step(16, Controls(), events);
    SaveState back;
    ASSERT_TRUE(SaveGame::Parse(SavedText(game), back));
    EXPECT_EQ(back.mMoneyCents, 12345);
    EXPECT_FLOAT_EQ(back.mBoatX, 45.0f);
    EXPECT_EQ(back.mSharks.size(), 8u);
    EXPECT_EQ(back.mForage.size(), 3u);
    EXPECT_FALSE(back.mFish.empty());
}

TEST(GameSave, TheNetBagGoesIntoTheSaveAsFarAsTheHoldTakesIt) {
    Game game;
    game.mHold.mutableCatches() = {{1, 80.0f, 39.0f}}; // 1 kg left in the hold
    int crab = -1;
    for (size_t i = 0; i < game.mWorld.mCritters.size() && crab < 0; ++i) {
        if (game.mWorld.mCritters[i].mType == SeaCritter::CRAB) {
            crab = static_cast<int>(i);
        }
    }
    ASSERT_GE(crab, 0);
    game.mWorld.setGone(crab, 1200.0f);
    NetGear::Item big;
    big.mRecord = {2, 50.0f, 2.0f};
    NetGear::Item small;
    small.mRecord = {3, 30.0f, 0.8f};
    NetGear::Item crabItem;
    crabItem.mCritter = crab;
    crabItem.mRecord = {CATCH_CRAB, 12.0f, 0.5f}; // would fit only without the small fish
    game.mNet.mBag = {big, small, crabItem};

    SaveState back;
    ASSERT_TRUE(SaveGame::Parse(SavedText(game), back));
    ASSERT_EQ(back.mCatches.size(), 2u);
    EXPECT_FLOAT_EQ(back.mCatches[1].mWeightKg, 0.8f);
    for (const GoneCritter& c : back.mGoneCritters) {
        EXPECT_NE(c.mIndex, crab); // let go with the rest that did not fit
    }
    EXPECT_EQ(game.mNet.bag().size(), 3u) << "saving takes nothing out of the net";
}

TEST(GameSave, AGameSavedInTheSouthLoadsThereWithHomeWaitingInItsSnapshot) {
    Events events;
    std::vector<SharkSave> homeSharks;
    std::string text;
    {
        Game game;
        game.mBoat.reset(18500.0f, 1.0f);
        StepFor(game, 5 * 16, Controls(), events); // the sharks take their places
        game.mTime.setHour(7.5f);
        SeaLife::GetState(game.mSeaLife, homeSharks);
        ASSERT_GE(homeSharks.at(0).mY, 0.0f);
        game.mWorld.setGone(1, 200.0f);
        game.enterWorld(WORLD_SOUTH, events);
        Fish& dead = game.mFishes.mFish[2];
        dead.mAlive = false;
        dead.mRecoveryMin = 321.0f;
        game.mWorld.setGone(0, 55.0f);
        game.mHold.mutablePurse().mMoneyCents = 999;
        text = SavedText(game);
    }
    EXPECT_NE(text.find("\nworld=1\n"), std::string::npos);
    EXPECT_NE(text.find("\nstash=0,450.0\n"), std::string::npos);

    SaveState st;
    ASSERT_TRUE(SaveGame::Parse(text, st));
    Game game;
    game.setState(st);
    EXPECT_EQ(game.worldKind(), WORLD_SOUTH);
    EXPECT_EQ(game.mWorld.mSeed, WORLD_SEED_SOUTH);
    EXPECT_EQ(game.hold().moneyCents(), 999);
    EXPECT_FLOAT_EQ(game.mBoat.mX, 18500.0f);
    ASSERT_GT(game.mFishes.mFish.size(), 2u);
    EXPECT_FALSE(game.mFishes.mFish[2].mAlive);
    EXPECT_FLOAT_EQ(game.mFishes.mFish[2].mRecoveryMin, 321.0f);
    ASSERT_FALSE(game.mWorld.goneMinutes().empty());
    EXPECT_FLOAT_EQ(game.mWorld.goneMinutes()[0], 55.0f);
    EXPECT_TRUE(game.voyage().mStash[WORLD_HOME].mValid);
    EXPECT_FLOAT_EQ(game.voyage().mStash[WORLD_HOME].mLeftAtMin, 450.0f);
    EXPECT_FALSE(game.voyage().mStash[WORLD_SOUTH].mValid);
    EXPECT_EQ(SavedText(game), text) << "loaded and saved again, nothing changes";

    // Home thaws from the snapshot the file kept.
    game.enterWorld(WORLD_HOME, events);
    EXPECT_EQ(game.mWorld.mSeed, WORLD_SEED_HOME);
    ASSERT_TRUE(game.mWorld.isGone(1));
    EXPECT_FLOAT_EQ(game.mWorld.goneMinutes()[1], 200.0f);
    std::vector<SharkSave> sharks;
    SeaLife::GetState(game.mSeaLife, sharks);
    ASSERT_EQ(sharks.size(), homeSharks.size());
    for (size_t i = 0; i < sharks.size(); ++i) {
        EXPECT_NEAR(sharks[i].mX, homeSharks[i].mX, 0.05f);
        EXPECT_NEAR(sharks[i].mY, homeSharks[i].mY, 0.05f);
    }
    EXPECT_FALSE(game.voyage().mStash[WORLD_HOME].mValid);
    EXPECT_TRUE(game.voyage().mStash[WORLD_SOUTH].mValid);
}

TEST(GameSave, AFileOfThePreviousBuildIsWrittenBackUnchanged) {
    const struct {
        int mWorld;
        const char* mText;
    } files[] = {{WORLD_HOME, PREVIOUS_BUILD_HOME}, {WORLD_SOUTH, PREVIOUS_BUILD_SOUTH}};
    for (const auto& file : files) {
        SCOPED_TRACE(file.mWorld);
        const std::string text = file.mText + FreshPopulationLines(file.mWorld);
        SaveState st;
        ASSERT_TRUE(SaveGame::Parse(text, st));
        Game game;
        game.setState(st);
        EXPECT_EQ(game.worldKind(), file.mWorld);
        EXPECT_EQ(game.onFoot(), file.mWorld == WORLD_HOME);
        EXPECT_EQ(game.voyage().mStash[WORLD_HOME].mValid, file.mWorld == WORLD_SOUTH);
        EXPECT_EQ(SavedText(game), text);
    }
}
