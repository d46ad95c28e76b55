// Walking ashore on its own: the flights, doors, hut platforms and palms, the pontoon, the hall's
// door, and the footsteps with the ground under them.
#include "AshoreFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// Standing at 296 at the foot of the village flight, one frame of W starts the climb.
TEST_F(AshoreTest, TheVillageFlightAndItsFootsteps) {
    place(1, 0, 296.0f);
    frames(1, 0.0f, true, false);
    ASSERT_EQ(mAshore.mode(), FootMode::STAIRS_UP);
    float bx = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
    Harbour::VillageStairs(bx, by, tx, ty);

    // Halfway: standing still with no keys, or with both.
    int ms = 0;
    std::set<int> steps;
    // Each frame's height is turned into a step number by dividing by one 45th of the flight's
    // rise. A set collects the numbers, so only distinct heights count.
    auto climb = [&] {
        frames(1, 0.0f, true, false);
        ms += 16;
        steps.insert(static_cast<int>(std::lround((mAshore.y() - by) / ((ty - by) / 45.0f))));
    };
    // 1350 ms is half of the 2.7 s climb, which puts the walker near the middle of the flight from
    // 297 to 427.
    while (ms < 1350) {
        climb();
    }
    const float x = mAshore.x();
    const float y = mAshore.y();
    EXPECT_GT(x, 340.0f);
    EXPECT_LT(x, 380.0f);
    // With no keys, or both keys held, the walker stays on the flight and neither x nor y changes.
    // These frames do not add to ms.
    frames(20, 0.0f, false, false);
    frames(20, 0.0f, true, true);
    EXPECT_EQ(mAshore.x(), x);
    EXPECT_EQ(mAshore.y(), y);
    EXPECT_EQ(mAshore.mode(), FootMode::STAIRS_UP);

    // The 5000 ms cap ends the loop if the top is never reached.
    while (mAshore.mode() != FootMode::GROUND && ms < 5000) {
        climb();
    }
    // 45 steps of 0.06 s each take 2.7 s. The tolerance of 0.02 allows about one 16 ms frame
    // either way.
    EXPECT_NEAR(ms / 1000.0f, 2.7f, 0.02f); // 45 steps of 0.06 s
    // 46 distinct step numbers, 0 to 45, mean every height on the way was a whole step and none in
    // between.
    EXPECT_EQ(steps.size(), 46u);           // every y was a whole step, 0 ... 45
    EXPECT_EQ(mAshore.level(), 1);
    EXPECT_FLOAT_EQ(mAshore.x(), 427.0f);
    EXPECT_FLOAT_EQ(mAshore.y(), Harbour::VillageFootY(427.0f));

    // One stone step sound for each step climbed, feet alternating, at walking volume.
    int stoneSteps = 0;
    for (const SoundEvent& e : mEvents.mSounds) {
        ASSERT_EQ(e.mCue, SoundCue::FOOTSTEP);
        // Surface 3 is stone. mB alternates starting from 1 for the first step, and each one
        // sounds at walking volume, 0.75.
        if (e.mA == 3) {
            ++stoneSteps;
            EXPECT_EQ(e.mB, stoneSteps & 1);
            EXPECT_FLOAT_EQ(e.mVolume, 0.75f);
        }
    }
    EXPECT_EQ(stoneSteps, 45);

    // Two frames of S at the top start the descent, with the walker turned to face down the flight
    // (-1).
    frames(2, 0.0f, false, true);
    ASSERT_EQ(mAshore.mode(), FootMode::STAIRS_DOWN);
    EXPECT_EQ(mAshore.facing(), -1); // facing down the flight
    // 200 frames is 3.2 s, more than the 2.7 s the flight takes. The walker ends at 297, the
    // flight's foot, not at the 296 it started from.
    frames(200, 0.0f, false, true);
    EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
    EXPECT_EQ(mAshore.level(), 0);
    EXPECT_FLOAT_EQ(mAshore.x(), 297.0f);
    EXPECT_FLOAT_EQ(mAshore.y(), -17.0f);
}

// W and S held together cancel out at either end of a flight: the walker stays on the ground it
// stands on, and the key left held then takes it onto the flight.
TEST_F(AshoreTest, BothStairKeysHeldAtAFlightsEndKeepTheWalkerOnTheGround) {
    // The two cases test each end of the village flight: the top at 427 on level 1 and the foot at
    // 296 on level 0.
    struct Case {
        int mLevel;
        float mX;
        bool mUpAfter; // the key still held once the other is let go
        FootMode mThen;
    };
    const Case cases[] = {
        {1, 427.0f, false, FootMode::STAIRS_DOWN}, // at the top
        {0, 296.0f, true, FootMode::STAIRS_UP},    // at the bottom
    };
    for (const Case& c : cases) {
        place(1, c.mLevel, c.mX);
        const float y = mAshore.y();
        // 30 frames with both keys held must not start the flight, move the walker or change its
        // height.
        frames(30, 0.0f, true, true);
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND) << c.mLevel;
        EXPECT_EQ(mAshore.level(), c.mLevel);
        EXPECT_EQ(mAshore.x(), c.mX);
        EXPECT_EQ(mAshore.y(), y);
        // Letting go of one key then starts the flight in the direction of the key still held.
        frames(2, 0.0f, c.mUpAfter, !c.mUpAfter);
        EXPECT_EQ(mAshore.mode(), c.mThen) << c.mLevel;
    }
}

// Each case walks 90 frames at the given pace. The pier sounds as surface 0, the village path as 2
// and the sand as 1. Walking plays at volume 0.75 and running at 1.0.
TEST_F(AshoreTest, FootstepsOnTheGroundWalkingAndRunning) {
    struct Case {
        int area;
        int level;
        float x;
        bool running;
        int surface;
        float volume;
    };
    const Case cases[] = {
        {1, 0, 500.0f, false, 0, 0.75f},   // the pier
        {1, 1, 150.0f, true, 2, 1.0f},     // the village path
        {0, 0, 11450.0f, false, 1, 0.75f}, // the sand
    };
    for (const Case& c : cases) {
        place(c.area, c.level, c.x);
        const float walk = mAshore.walkPhase();
        mEvents.clear();
        frames(90, 1.0f, false, false, c.running);
        EXPECT_EQ(mAshore.running(), c.running);
        // A step every pi of the walk cycle, the feet taking turns.
        const int expected = static_cast<int>(std::floor(mAshore.walkPhase() / 3.14159265f)) -
                             static_cast<int>(std::floor(walk / 3.14159265f));
        ASSERT_EQ(static_cast<int>(mEvents.mSounds.size()), expected) << c.x;
        // At least two steps are needed for the alternation check below to test anything.
        ASSERT_GE(expected, 2);
        for (size_t i = 0; i < mEvents.mSounds.size(); ++i) {
            const SoundEvent& e = mEvents.mSounds[i];
            EXPECT_EQ(e.mCue, SoundCue::FOOTSTEP);
            EXPECT_EQ(e.mA, c.surface) << c.x;
            EXPECT_FLOAT_EQ(e.mVolume, c.volume);
            if (i > 0) {
                EXPECT_NE(e.mB, mEvents.mSounds[i - 1].mB);
            }
        }
        // Standing still is silent.
        mEvents.clear();
        // 60 frames standing still must make no sound and must leave the walker not moving.
        frames(60, 0.0f, false, false);
        EXPECT_TRUE(mEvents.mSounds.empty());
        EXPECT_FALSE(mAshore.moving());
    }
}

// A tap of W at the hall's door (785) opens the hall even with no key held, and the step uses up
// the tap.
TEST_F(AshoreTest, TheHallDoorAsksForTheHallAndTheOpenHallStopsTheWalk) {
    place(1, 0, 785.0f);
    mAshore.tapUp();
    EXPECT_EQ(step(16, 0.0f, false, false), AshoreAction::OPEN_FISH_HALL);
    EXPECT_FALSE(mAshore.state().mTapUp);
    mHallOpen = true;
    // While the hall is open, 10 frames of D leave x exactly at 785.
    frames(10, 1.0f, false, false);
    EXPECT_FLOAT_EQ(mAshore.x(), 785.0f);
    // A tap while the hall is open is used up without effect.
    mAshore.tapUp();
    EXPECT_EQ(step(16, 0.0f, false, false), AshoreAction::NONE);
    EXPECT_FALSE(mAshore.state().mTapUp);
    // Elsewhere on the pier W does nothing.
    mHallOpen = false;
    // At 700 the pier has no door and no stairs, so W held does nothing.
    place(1, 0, 700.0f);
    EXPECT_EQ(step(16, 0.0f, true, false), AshoreAction::NONE);
    EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
}

TEST_F(AshoreTest, GreetingsAlternateByVisitCount) {
    struct Case {
        float doorX;
        int visits;
        int lang;
        const char* greeting;
    };
    // The village lines depend on both the door and the visit count. The church at 91 gives one
    // line at 2 visits and another at 3. The keeper's door at 504 gives different lines at 5 and
    // 6.
    const Case village[] = {
        {315.0f, 0, LANG_EN, "Moin! Coffee's on the stove."},
        {397.0f, 1, LANG_EN, "Ahoy! How's the fishing today?"},
        {91.0f, 2, LANG_EN, "The church is quiet. Candles flicker by the altar."},
        {91.0f, 3, LANG_EN, "An old fishing boat model hangs from the ceiling."},
        {556.0f, 4, LANG_EN, "The keeper's logbook lies open: \"Fog at dawn, light lit.\""},
        {556.0f, 4, LANG_DE, "Das Logbuch liegt offen: „Nebel im Morgengrauen, Feuer an.“"},
        {504.0f, 5, LANG_EN, "The keeper offers you a mug of tea."},
        {504.0f, 6, LANG_EN, "\"Mind the reef at night,\" says the keeper."},
        {504.0f, 6, LANG_DE, "„Pass nachts auf das Riff auf“, sagt der Wärter."},
    };
    for (const Case& c : village) {
        SetLanguage(c.lang);
        // The walker is placed 4 right of each door. Entering snaps it onto the door, and going
        // out puts it back at the door + 4.
        place(1, 1, c.doorX + 4.0f);
        edit([&](AshoreState& s) { s.mHutVisits = c.visits; });
        mEvents.clear();
        step(16, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::INSIDE) << c.doorX;
        EXPECT_TRUE(mAshore.inside());
        EXPECT_FLOAT_EQ(mAshore.x(), c.doorX);
        // Each entry adds one visit.
        EXPECT_EQ(mAshore.state().mHutVisits, c.visits + 1);
        EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{c.greeting});
        step(16, 0.0f, false, true);
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_FLOAT_EQ(mAshore.x(), c.doorX + 4.0f);
    }
    SetLanguage(LANG_EN);

    struct HutCase {
        int hut;
        int visits;
        const char* greeting;
    };
    // The expected lines fit (hut + visits) mod 3. 0 gives the coconut milk line, 1 the reef line
    // and 2 the monkeys line. For example, hut 1 with 5 visits gives 6 mod 3 = 0, the coconut milk
    // line.
    const HutCase huts[] = {
        {0, 0, "Aloha! Come in, stranger. Fresh coconut milk?"},
        {1, 0, "Aloha! The fish bite best off the reef at dawn."},
        {1, 1, "Welcome! Mind the monkeys – they steal everything."},
        {0, 4, "Aloha! The fish bite best off the reef at dawn."},
        {1, 5, "Aloha! Come in, stranger. Fresh coconut milk?"},
    };
    for (const HutCase& c : huts) {
        const Harbour::IslandHut h = hut(c.hut);
        place(0, 0, h.stairsX);
        edit([&](AshoreState& s) {
            s.mMode = FootMode::PLATFORM;
            s.mHut = c.hut;
            // The walker enters from 2 right of the door but goes out to 4 right of it, as the
            // check below expects.
            s.mX = h.door + 2.0f;
            s.mHutVisits = c.visits;
        });
        mEvents.clear();
        step(16, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::INSIDE);
        // A hut entry leaves mDoorKind at -1.
        EXPECT_EQ(mAshore.state().mDoorKind, -1);
        EXPECT_EQ(said(), c.greeting) << c.hut << " " << c.visits;
        step(16, 0.0f, false, true);
        EXPECT_EQ(mAshore.mode(), FootMode::PLATFORM);
        EXPECT_FLOAT_EQ(mAshore.x(), h.door + 4.0f);
    }
}

// From 5 right of a ladder, 120 frames of W (1.92 s) get the walker up to the platform, 2 in from
// its left end and at floor height.
TEST_F(AshoreTest, UpTheHutLadderAndBackDown) {
    for (int i = 0; i < 2; ++i) {
        const Harbour::IslandHut h = hut(i);
        place(0, 0, h.stairsX + 5.0f);
        frames(120, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::PLATFORM) << i;
        EXPECT_EQ(mAshore.state().mHut, i);
        EXPECT_FLOAT_EQ(mAshore.x(), h.x0 + 2.0f);
        EXPECT_FLOAT_EQ(mAshore.y(), h.floorY);
        // The platform keeps the walker on it.
        frames(300, 1.0f, false, false);
        EXPECT_FLOAT_EQ(mAshore.x(), h.x0 + h.w - 1.5f);
        frames(300, -1.0f, false, false);
        // The left walk and 120 frames of S bring the walker down to the ground 3 left of the
        // ladder, at the beach's height there.
        frames(120, 0.0f, false, true);
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_FLOAT_EQ(mAshore.x(), h.stairsX - 3.0f);
        EXPECT_FLOAT_EQ(mAshore.y(), Harbour::FootY(ASHORE_WORLD, h.stairsX - 3.0f));
    }
}

// The outer loop climbs the same palm twice, so the coconut is offered once on each climb, not
// once ever.
TEST_F(AshoreTest, PalmClimbStopsAtTheCoconutsOncePerClimb) {
    const int palm = freePalm();
    ASSERT_GE(palm, 0);
    const float base = Harbour::IslandPalmBaseX(ASHORE_WORLD, palm);
    place(0, 0, base + 4.0f);
    for (int climb = 0; climb < 2; ++climb) {
        // A single step of W at 4 right of the trunk's base puts the walker on the palm.
        step(16, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::PALM);
        EXPECT_EQ(mAshore.state().mPalm, palm);
        int coconuts = 0;
        for (int i = 0; i < 300; ++i) {
            mEvents.clear();
            step(16, 0.0f, true, false);
            if (!mEvents.mMessages.empty()) {
                ++coconuts;
                EXPECT_EQ(said(), "You pick a coconut.");
                // The coconut comes when the climb reaches 0.82 of the trunk. At 0.35 of the trunk
                // per second that takes about 2.34 s, about 146 frames.
                EXPECT_NEAR(i * 0.016f, 0.82f / 0.35f, 0.02f);
            }
        }
        EXPECT_EQ(coconuts, 1);
        // 300 frames of W would take the climb past 0.82, but it stays at the coconuts.
        EXPECT_FLOAT_EQ(mAshore.state().mClimbT, 0.82f);
        float px = 0.0f, py = 0.0f;
        Harbour::IslandPalmTrunk(ASHORE_WORLD, palm, 0.82f, px, py);
        // On the trunk the walker sits 2.5 left of and 6 below the trunk point at that height, and
        // it has no footstep surface.
        EXPECT_FLOAT_EQ(mAshore.x(), px - 2.5f);
        EXPECT_FLOAT_EQ(mAshore.y(), py + 6.0f);
        EXPECT_EQ(mAshore.surface(), -1);
        // Up and down together cancel out.
        step(100, 0.0f, false, true);
        const float t = mAshore.state().mClimbT;
        step(100, 0.0f, true, true);
        EXPECT_FLOAT_EQ(mAshore.state().mClimbT, t);
        // The descent is capped at 300 frames, so a climb that never ends fails the checks below
        // instead of hanging.
        for (int i = 0; i < 300 && mAshore.mode() == FootMode::PALM; ++i) {
            step(16, 0.0f, false, true);
        }
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        // Reaching the foot of the palm leaves the walker 3 left of its base.
        EXPECT_FLOAT_EQ(mAshore.x(), base - 3.0f);
    }
}

TEST_F(AshoreTest, IndicesOutsideTheListsNeverIndex) {
    struct Case {
        FootMode mode;
        int hut;
        int palm;
    };
    // The cases cover hut indices 2 and 7, which are outside the two huts, and -1, as well as palm
    // indices 1000 and -2.
    const Case cases[] = {{FootMode::PLATFORM, 2, -1},
                          {FootMode::PLATFORM, -1, -1},
                          {FootMode::INSIDE, 7, -1},
                          {FootMode::PALM, -1, 1000},
                          {FootMode::PALM, -1, -2}};
    for (const Case& c : cases) {
        place(0, 0, 11500.0f);
        edit([&](AshoreState& s) {
            s.mMode = c.mode;
            s.mHut = c.hut;
            s.mPalm = c.palm;
            s.mClimbT = 0.5f;
        });
        // With an index outside the lists, neither W nor D may move the walker, and neither prompt
        // nor standingPlace may read an entry. The saved x stays 11500.
        step(16, 1.0f, true, false);
        EXPECT_FLOAT_EQ(mAshore.x(), 11500.0f) << static_cast<int>(c.mode);
        mAshore.prompt(in());
        int area = -1, level = -1;
        float x = 0.0f;
        mAshore.standingPlace(area, level, x);
        EXPECT_FLOAT_EQ(x, 11500.0f) << static_cast<int>(c.mode);
    }
}

// At 9600 on the ruin's pontoon the deck rides the waves that mWater.update advances. The height
// changes, but the walker is not counted as moving and the walk phase stays put.
TEST_F(AshoreTest, ThePontoonsBobbingIsNoWalking) {
    place(2, 0, 9600.0f);
    const float walk = mAshore.walkPhase();
    float lo = mAshore.y(), hi = mAshore.y();
    for (int i = 0; i < 180; ++i) {
        frames(1, 0.0f, false, false);
        lo = std::min(lo, mAshore.y());
        hi = std::max(hi, mAshore.y());
        EXPECT_FALSE(mAshore.moving());
    }
    EXPECT_GT(hi - lo, 0.05f); // the deck did ride the waves
    EXPECT_EQ(mAshore.walkPhase(), walk);

    // Walking along it counts the distance walked only.
    frames(60, 1.0f, false, false);
    // Walking adds 0.45 to the walk phase per unit of x, whatever the deck's movement does to the
    // height.
    EXPECT_NEAR(mAshore.walkPhase() - walk, 0.45f * (mAshore.x() - 9600.0f), 0.01f);
}

TEST_F(AshoreTest, FootstepSurfaces) {
    struct Case {
        int area;
        int level;
        float x;
        FootMode mode;
        int surface;
    };
    // 9701 and 9702 sit on either side of the line between the gangway (0) and the stone landing
    // (3). 11378 and 11379 do the same for the island jetty's end and the sand.
    const Case cases[] = {
        {2, 0, 9701.0f, FootMode::GROUND, 0},     // the gangway
        {2, 0, 9702.0f, FootMode::GROUND, 3},     // the stone landing
        {2, 1, 9900.0f, FootMode::GROUND, 2},     // the ruin's top
        {2, 0, 9750.0f, FootMode::STAIRS_UP, 3},  // its stairs
        {1, 0, 500.0f, FootMode::GROUND, 0},      // the pier
        {1, 1, 500.0f, FootMode::GROUND, 2},      // the village
        {1, 0, 350.0f, FootMode::STAIRS_DOWN, 3}, // the village stairs
        {1, 1, 556.0f, FootMode::INSIDE, -1},     // the lighthouse
        {0, 0, 11378.0f, FootMode::GROUND, 0},    // the end of the island jetty
        {0, 0, 11379.0f, FootMode::GROUND, 1},    // the sand
        {0, 0, 11400.0f, FootMode::STAIRS_UP, 0}, // a hut ladder
        {0, 0, 11400.0f, FootMode::PLATFORM, 0},  // a hut platform
        {0, 0, 11400.0f, FootMode::PALM, -1},
    };
    for (const Case& c : cases) {
        place(c.area, c.level, c.x);
        // The edit sets x and the mode directly, so each surface is read without walking there.
        edit([&](AshoreState& s) {
            s.mX = c.x;
            s.mMode = c.mode;
        });
        EXPECT_EQ(mAshore.surface(), c.surface) << c.area << " " << c.level << " " << c.x;
    }
    // Off foot there is no surface, so the result is -1.
    mAshore.leave();
    EXPECT_EQ(mAshore.surface(), -1);
}

} // namespace
