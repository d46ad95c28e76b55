// The sharks and the bait balls as a game steps them: reset with a new game, aged by the day clock,
// heard by the player, and standing still in the Southern Ocean, also beside a game at home.
#include "../support/GameFixture.hpp"
#include "Forage.hpp"
#include "SeaLife.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<SharkSave> Sharks(const Game& game) {
    std::vector<SharkSave> out;
    SeaLife::GetState(game.mSeaLife, out);
    return out;
}

std::vector<Forage::ForageSave> Balls(const Game& game) {
    std::vector<Forage::ForageSave> out;
    Forage::GetState(game.mForage, out);
    return out;
}

int BirdSounds(const Events& events) {
    int n = 0;
    for (const SoundEvent& s : events.mSounds) {
        n += s.mCue == SoundCue::BIRD ? 1 : 0;
    }
    return n;
}

// Noon, 500 m out over deep water.
GameStart Offshore() {
    GameStart start;
    start.mStartX = 5000.0f;
    start.mStartHour = 12.0f;
    return start;
}

class GameAnimals : public GameTest {
  protected:
    void SetUp() override {
        mGame.setStart(Offshore());
        mGame.reset();
    }
};

TEST_F(GameAnimals, ANewGameResetsTheSharksAndAStepSwimsThem) {
    SeaLife::SetState(mGame.mSeaLife, std::vector<SharkSave>(SeaLife::SHARK_COUNT,
                                                             SharkSave{15000.0f, 200.0f, 1.0f, 500.0f}));
    mGame.reset();
    for (int i = 0; i < SeaLife::SHARK_COUNT; ++i) {
        EXPECT_LT(SeaLife::GetShark(mGame.mSeaLife, i).mY, 0.0f) << i;
    }
    mGame.step(16, Controls(), mEvents);
    for (int i = 0; i < SeaLife::SHARK_COUNT; ++i) {
        EXPECT_GE(SeaLife::GetShark(mGame.mSeaLife, i).mY, 30.0f) << i;
    }
}

TEST_F(GameAnimals, ABaitBallAgesWithTheDayClockAndDrawsTheFish) {
    EXPECT_FALSE(Forage::GetBall(mGame.mForage, 0).mActive) << "a new game starts without balls";
    Forage::SpawnAt(mGame.mForage, mGame.mWorld, 4850.0f, mGame.mRng);
    const Forage::Ball& b = Forage::GetBall(mGame.mForage, 0);
    ASSERT_TRUE(b.mActive);
    EXPECT_FLOAT_EQ(Forage::Strength(b), 1.0f);

    // 800 ms are one game minute: the ball ages by it and is handed to the fish as an attractor.
    const float age = b.mAge;
    mGame.step(800, Controls(), mEvents);
    EXPECT_NEAR(b.mAge - age, 1.0f, 1e-4f);
    ASSERT_EQ(mGame.mFishes.mForage.size(), 1u);
    EXPECT_EQ(mGame.mFishes.mForage[0].x, b.mX);
    EXPECT_EQ(mGame.mFishes.mForage[0].y, b.mDepthPx);

    // A new game clears the balls, and the next step the fish's attractors.
    mGame.reset();
    EXPECT_FALSE(Forage::GetBall(mGame.mForage, 0).mActive);
    mGame.step(16, Controls(), mEvents);
    EXPECT_TRUE(mGame.mFishes.mForage.empty());
}

TEST_F(GameAnimals, ABaitBallsBirdsAreHeardNearItAndNotFarOff) {
    Forage::SpawnAt(mGame.mForage, mGame.mWorld, 4850.0f, mGame.mRng);
    const float ballX = Forage::GetBall(mGame.mForage, 0).mX;
    Controls over;
    over.mListenX = ballX;
    StepFor(mGame, 30000, over, mEvents);
    ASSERT_GT(BirdSounds(mEvents), 0);
    for (const SoundEvent& s : mEvents.mSounds) {
        if (s.mCue == SoundCue::BIRD) {
            EXPECT_GE(s.mA, Forage::SOUND_GULL_1);
            EXPECT_LE(s.mA, Forage::SOUND_GANNET_DIVE);
            EXPECT_GT(s.mVolume, 0.0f);
            EXPECT_LE(s.mVolume, 1.0f);
        }
    }
    // 150 m off (a bird is silent beyond 80 m, and they keep to the ball) and away from the
    // harbour's gulls, nothing is heard. The other two slots wait at least 90 game minutes after a
    // new game: no second ball forms meanwhile.
    mEvents.clear();
    Controls farOff;
    farOff.mListenX = ballX > 10000.0f ? ballX - 1500.0f : ballX + 1500.0f;
    StepFor(mGame, 20000, farOff, mEvents);
    EXPECT_FALSE(Forage::GetBall(mGame.mForage, 1).mActive);
    EXPECT_EQ(BirdSounds(mEvents), 0);
}

// The south game's own sharks, placed, and a bait ball at full strength: neither may move.
void GiveAnimals(Game& south, const Game& home) {
    SeaLife::SetState(south.mSeaLife, Sharks(home));
    Forage::SetState(south.mForage, Balls(home), south.mRng);
}

void ExpectSameAnimals(const std::vector<SharkSave>& a, const std::vector<SharkSave>& b,
                       const std::vector<Forage::ForageSave>& ba, const std::vector<Forage::ForageSave>& bb) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].mX, b[i].mX) << "shark " << i;
        EXPECT_EQ(a[i].mY, b[i].mY) << "shark " << i;
        EXPECT_EQ(a[i].mFacing, b[i].mFacing) << "shark " << i;
        EXPECT_EQ(a[i].mHungerS, b[i].mHungerS) << "shark " << i;
    }
    ASSERT_EQ(ba.size(), bb.size());
    for (size_t i = 0; i < ba.size(); ++i) {
        EXPECT_EQ(ba[i].mActive, bb[i].mActive) << "ball " << i;
        EXPECT_EQ(ba[i].mX, bb[i].mX) << "ball " << i;
        EXPECT_EQ(ba[i].mAge, bb[i].mAge) << "ball " << i;
        EXPECT_EQ(ba[i].mWait, bb[i].mWait) << "ball " << i;
    }
}

TEST_F(GameAnimals, InTheSouthTheSharksAndTheBaitBallsStandStill) {
    Forage::SpawnAt(mGame.mForage, mGame.mWorld, 4850.0f, mGame.mRng);
    StepFor(mGame, 160, Controls(), mEvents); // the sharks take their places
    Game south(Offshore());
    Events southEvents;
    south.enterWorld(WORLD_SOUTH, southEvents);
    ASSERT_EQ(south.worldKind(), WORLD_SOUTH);
    GiveAnimals(south, mGame);
    const std::vector<SharkSave> sharks = Sharks(south);
    const std::vector<Forage::ForageSave> balls = Balls(south);
    ASSERT_TRUE(balls[0].mActive);

    southEvents.clear();
    Controls over;
    over.mListenX = balls[0].mX;
    StepFor(south, 20000, over, southEvents);
    ExpectSameAnimals(Sharks(south), sharks, Balls(south), balls);
    EXPECT_EQ(BirdSounds(southEvents), 0);
    EXPECT_TRUE(south.mFishes.mForage.empty()) << "no attractors in the south";
}

TEST_F(GameAnimals, TwoGamesInDifferentWorldsStepSideBySide) {
    Forage::SpawnAt(mGame.mForage, mGame.mWorld, 4850.0f, mGame.mRng);
    StepFor(mGame, 160, Controls(), mEvents);
    Game south(Offshore());
    Events southEvents;
    south.enterWorld(WORLD_SOUTH, southEvents);
    GiveAnimals(south, mGame);
    const std::vector<SharkSave> homeSharks = Sharks(mGame);
    const std::vector<Forage::ForageSave> homeBalls = Balls(mGame);
    const std::vector<SharkSave> southSharks = Sharks(south);
    const std::vector<Forage::ForageSave> southBalls = Balls(south);

    mEvents.clear();
    southEvents.clear();
    Controls over;
    over.mListenX = homeBalls[0].mX;
    for (int frame = 0; frame < 2000; ++frame) {
        mGame.step(16, over, mEvents);
        south.step(16, over, southEvents);
    }
    // The south stands still beside the home game ...
    ExpectSameAnimals(Sharks(south), southSharks, Balls(south), southBalls);
    EXPECT_EQ(BirdSounds(southEvents), 0);
    // ... whose sharks swim, whose ball ages and whose birds call.
    const std::vector<SharkSave> movedSharks = Sharks(mGame);
    int moved = 0;
    for (size_t i = 0; i < movedSharks.size(); ++i) {
        moved += movedSharks[i].mX != homeSharks[i].mX ? 1 : 0;
    }
    EXPECT_EQ(moved, SeaLife::SHARK_COUNT);
    EXPECT_GT(Balls(mGame)[0].mAge, homeBalls[0].mAge + 30.0f);
    EXPECT_GT(BirdSounds(mEvents), 0);
    EXPECT_EQ(mGame.worldKind(), WORLD_HOME);
    EXPECT_EQ(south.worldKind(), WORLD_SOUTH);
}

} // namespace
