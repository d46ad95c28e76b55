// One game as a value: stepped without SDL, independent of any other game, repeatable.
#include "../support/GameFixture.hpp"

#include <SDL.h>

TEST(Game, TenGameMinutesWithoutSdl) {
    ASSERT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "this test must run without SDL";
    GameStart start;
    start.mStartX = 3000.0f;
    start.mStartHour = 12.0f;
    Game game(start);
    Events events;
    Controls ahead;
    ahead.mRight = true;
    const float startMinutes = game.gameMinutesTotal();
    const float startX = game.mBoat.mX;
    // Ten game minutes at 1.25 game minutes per second: 8 s of 16 ms frames.
    for (int frame = 0; frame < 500; ++frame) {
        game.step(16, ahead, events);
        events.clear();
    }
    EXPECT_NEAR(game.gameMinutesTotal() - startMinutes, 10.0f, 0.05f);
    EXPECT_GT(game.mBoat.mX, startX + 100.0f) << "the boat went east";
    EXPECT_NEAR(game.mWater.mTime, 8.0f, 0.01f);
    int alive = 0;
    for (const Fish& fish : game.mFishes.mFish) {
        alive += fish.mAlive ? 1 : 0;
    }
    EXPECT_GT(alive, 0);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_EVERYTHING), 0u) << "stepping a game must not start SDL";
}

TEST(Game, SameStartAndInputsGiveTheSameGame) {
    Game a;
    Game b;
    Events events;
    Controls ahead;
    ahead.mRight = true;
    ahead.mTimeLapse = true;
    StepFor(a, 20000, ahead, events);
    StepFor(b, 20000, ahead, events);
    EXPECT_EQ(SavedText(a), SavedText(b));
    EXPECT_EQ(a.mRng.state(), b.mRng.state());
}

TEST(Game, TwoGamesSideBySideDoNotTouchEachOther) {
    // b is stepped alongside a busy game a; c is stepped alone with b's inputs. b and c must agree.
    Game a;
    Game b;
    Game c;
    Events events;
    Controls busy;
    busy.mLeft = true;
    busy.mTimeLapse = true;
    Controls idle;
    Events aEvents;
    a.enterWorld(WORLD_SOUTH, aEvents);
    for (int frame = 0; frame < 1500; ++frame) {
        a.step(16, busy, aEvents);
        b.step(16, idle, events);
        if (frame == 700) {
            a.actionDown(aEvents); // a throws a cast too
            a.actionUp();
        }
    }
    StepFor(c, 1500 * 16, idle, events);
    EXPECT_EQ(a.worldKind(), WORLD_SOUTH);
    EXPECT_EQ(b.worldKind(), WORLD_HOME);
    EXPECT_EQ(SavedText(b), SavedText(c));
    EXPECT_NE(SavedText(a), SavedText(b));
}

TEST(Game, ResetIsAFreshGame) {
    GameStart start;
    start.mStartMoneyCents = 1234;
    Game game(start);
    const std::string fresh = SavedText(game);
    Events events;
    Controls ahead;
    ahead.mRight = true;
    StepFor(game, 5000, ahead, events);
    game.enterWorld(WORLD_SOUTH, events);
    game.reset();
    EXPECT_EQ(game.worldKind(), WORLD_HOME);
    EXPECT_EQ(game.hold().moneyCents(), 1234);
    EXPECT_EQ(game.hold().lures(), HOLD_START_LURES);
    EXPECT_TRUE(game.hold().catches().empty());
    // The water clock runs on; everything else is as at the start.
    SaveState before;
    SaveState after;
    SaveGame::Parse(fresh, before);
    game.getState(after);
    EXPECT_EQ(after.mBoatX, before.mBoatX);
    EXPECT_EQ(after.mDay, before.mDay);
    EXPECT_EQ(after.mStash[WORLD_SOUTH].mValid, false);
}

TEST(Game, SavedStateRoundTripsThroughAnotherGame) {
    Game a;
    Events events;
    Controls ahead;
    ahead.mRight = true;
    ahead.mTimeLapse = true;
    StepFor(a, 30000, ahead, events);
    a.enterWorld(WORLD_SOUTH, events);
    StepFor(a, 3000, ahead, events);
    SaveState st;
    a.getState(st);
    Game b;
    b.setState(st);
    EXPECT_EQ(b.worldKind(), WORLD_SOUTH);
    EXPECT_EQ(SavedText(b), SaveGame::Serialise(st));
}
