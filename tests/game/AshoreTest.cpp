// The walk ashore on its own: going ashore and aboard, the mooring hints, the prompt, the place the
// save keeps, and a new game.
#include "AshoreFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Each window is probed one unit inside and one unit outside its ends, so 1040 passes and 1041
// fails. The accepted spans reach past the jetty spans named above: 9590 to 9736 for the ruin
// jetty, and 11250 to 11398 for the island jetty.
TEST_F(AshoreTest, GoingAshoreWindowsAndRefusals) {
    struct Case {
        float x;
        bool ashore;
    };
    // The pier, the ruin jetty (9580 ... 9716) and the beach island's jetty (11240 ... 11378).
    const Case cases[] = {{45.0f, true},    {1040.0f, true},  {1041.0f, false},  {9589.0f, false},
                          {9590.0f, true},  {9736.0f, true},  {9737.0f, false},  {11249.0f, false},
                          {11250.0f, true}, {11398.0f, true}, {11399.0f, false}, {5000.0f, false}};
    for (const Case& c : cases) {
        // boatAt leaves the walk and resets the boat still, with the rod idle and the net in, so
        // every case starts afloat with nothing else in the way.
        boatAt(c.x);
        EXPECT_EQ(mAshore.canGoAshore(in()), c.ashore) << c.x;
    }

    boatAt(800.0f);
    // 14.9 passes and -15.0 fails, so the limit applies to the speed in either direction and 15
    // itself is already too fast.
    mBoat.mVx = 14.9f;
    EXPECT_TRUE(mAshore.canGoAshore(in()));
    mBoat.mVx = -15.0f; // 1.5 m/s either way is too fast
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    boatAt(800.0f);
    // A rod that is not idle refuses at a spot that otherwise passes.
    mRodIdle = false;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    boatAt(800.0f);
    // Each refusal below is set up with the other flags cleared. The final true shows that the
    // hall, the net and the world each refuse on their own.
    mHallOpen = true;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mHallOpen = false;
    mNetOut = true;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mNetOut = false;
    EXPECT_TRUE(mAshore.canGoAshore(in()));
    // The same x that moors at home is refused in WORLD_SOUTH.
    mWorld = WORLD_SOUTH;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mWorld = WORLD_HOME;
    // Once the walker is on foot, going ashore is refused whatever the boat's state.
    place(1, 0, 700.0f);
    EXPECT_FALSE(mAshore.canGoAshore(in())); // already ashore
}

// Area 1 is the pier, area 2 the ruin jetty and area 0 the island jetty. On the pier the foot
// lands 10 left of the boat (800 to 790). On a jetty the boat's x is kept but capped 2 short of
// the jetty's end: 9736 gives 9714 = 9716 - 2, and 11398 gives 11376 = 11378 - 2.
TEST_F(AshoreTest, GoingAshorePicksTheAreaAndTheSpot) {
    struct Case {
        float boatX;
        int area;
        float footX;
    };
    const Case cases[] = {
        {800.0f, 1, 790.0f},     {1040.0f, 1, 1030.0f},   // 10 left of the boat on the pier
        {9590.0f, 2, 9590.0f},   {9736.0f, 2, 9714.0f},   // the ruin jetty, 2 short of its end
        {11250.0f, 0, 11250.0f}, {11398.0f, 0, 11376.0f}, // the island jetty
    };
    for (const Case& c : cases) {
        boatAt(c.boatX);
        // 9 is under the limit of 15, so a boat that is still drifting slowly is still moored.
        mBoat.mVx = 9.0f;
        EXPECT_EQ(toggle(), AshoreAction::WENT_ASHORE) << "the boat is to be moored";
        ASSERT_TRUE(mAshore.onFoot()) << c.boatX;
        EXPECT_EQ(mAshore.area(), c.area) << c.boatX;
        EXPECT_EQ(mAshore.level(), 0);
        EXPECT_FLOAT_EQ(mAshore.x(), c.footX) << c.boatX;
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_EQ(mAshore.facing(), 1);
        // toggle clears mEvents first, so the only message is the one from this going ashore.
        EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"You go ashore."});
    }
    // The walker's height depends on the ground it lands on: -14 on the island jetty and -17 on
    // the pier.
    boatAt(11300.0f);
    toggle();
    EXPECT_FLOAT_EQ(mAshore.y(), -14.0f); // on the island jetty
    boatAt(800.0f);
    toggle();
    EXPECT_FLOAT_EQ(mAshore.y(), -17.0f); // on the pier
}

// Going ashore from 1040 lands at 1030. One frame pulls the walker back to 974, the end of the
// pier, yet the boat 66 away can still be boarded. That is well past the under-30 reach of the
// BoardingReach test.
TEST_F(AshoreTest, TheBoatLeftAtTheEndOfThePierCanBeBoarded) {
    boatAt(1040.0f);
    toggle();
    frames(1, 0.0f, false, false);
    EXPECT_FLOAT_EQ(mAshore.x(), 974.0f); // pulled onto the pier
    EXPECT_TRUE(mAshore.canBoard(in()));
    EXPECT_EQ(toggle(), AshoreAction::BOARDED);
    EXPECT_FALSE(mAshore.onFoot());
    EXPECT_EQ(said(), "On the cutter.");

    // Walked away: refused, still ashore.
    toggle();
    // place puts the walker on foot, then the edit sets x straight to 974 without walking. The
    // only change from the first half is the boat's 5 extra units.
    place(1, 0, 900.0f);
    mBoat.mX = 1045.0f; // 71 beyond the pier's end is too far
    edit([](AshoreState& s) { s.mX = 974.0f; });
    EXPECT_FALSE(mAshore.canBoard(in()));
    // A refused boarding returns NONE, keeps the walker ashore and tells the player to walk back.
    EXPECT_EQ(toggle(), AshoreAction::NONE);
    EXPECT_TRUE(mAshore.onFoot());
    EXPECT_EQ(said(), "Walk back to the boat to board.");
}

TEST_F(AshoreTest, TheNearerBoatIsBoarded) {
    boatAt(800.0f);
    toggle();
    // Walk left to the net boat parked at 590.
    for (int i = 0; i < 600 && mAshore.x() > 600.0f; ++i) {
        frames(1, -1.0f, false, false);
    }
    ASSERT_LE(mAshore.x(), 600.0f);
    EXPECT_EQ(mAshore.facing(), -1);
    // At 600 the parked boat at 590 is 10 away and the boat alongside at 800 is 200 away, so the
    // parked one is boarded.
    EXPECT_EQ(toggle(), AshoreAction::BOARDED_PARKED);
    EXPECT_FALSE(mAshore.onFoot());
    EXPECT_EQ(said(), "On the net boat. S: lower the net, W: haul it in.");

    // From the net boat the parked one is the cutter.
    mBoat.setVariant(BOAT_NET);
    place(1, 0, 600.0f);
    EXPECT_EQ(toggle(), AshoreAction::BOARDED_PARKED);
    EXPECT_EQ(said(), "On the cutter.");
    // The boat alongside is nearer than the parked one.
    place(1, 0, 600.0f);
    // At 603 the boat alongside is 3 away and the parked boat is 10 away, so the nearer one is
    // boarded.
    mBoat.mX = 603.0f;
    EXPECT_EQ(toggle(), AshoreAction::BOARDED);
    EXPECT_EQ(said(), "On the net boat. S: lower the net, W: haul it in.");
    // A boat parked in the other world is out of reach.
    mBoat.mX = 800.0f;
    // Standing right on 590 does not help: a boat parked in another world is never offered, and
    // the own boat at 800 is 210 away.
    mParkedWorld = WORLD_SOUTH;
    place(1, 0, 590.0f);
    EXPECT_FALSE(mAshore.canBoard(in()));
    EXPECT_EQ(toggle(), AshoreAction::NONE);
    EXPECT_EQ(said(), "Walk back to the boat to board.");
}

// The reach is checked on both sides of the walker. From 250 a boat at 279 (29 away) can be
// boarded. From 500, 530 (30 away) is refused and 471 (29 away) can be boarded.
TEST_F(AshoreTest, BoardingReachIsBelowThirtyUnits) {
    place(1, 0, 250.0f);
    mBoat.mX = 279.0f;
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::BOARD);
    EXPECT_EQ(promptText(), "A/D: walk (Shift: run)  ·  F: board");
    edit([](AshoreState& s) { s.mX = 500.0f; });
    mBoat.mX = 530.0f;
    // Out of reach, the prompt drops both the Shift hint and the F key.
    EXPECT_EQ(promptText(), "A/D: walk  ·  back to the boat to board");
    mBoat.mX = 471.0f;
    EXPECT_EQ(promptText(), "A/D: walk (Shift: run)  ·  F: board");
    // Up in the village there is no boat to board.
    place(1, 1, 590.0f);
    mBoat.mX = 590.0f;
    EXPECT_FALSE(mAshore.canBoard(in()));
}

TEST_F(AshoreTest, PromptsInBothLanguages) {
    struct Case {
        // The set-ups are captureless lambdas, so they convert to plain function pointers and get
        // the fixture passed in.
        void (*setup)(AshoreTest&);
        AshorePrompt prompt;
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {[](AshoreTest& t) { t.boatAt(800.0f); }, AshorePrompt::FISH_HALL_OR_ASHORE,
         "H: fish hall  ·  F: go ashore", "H: Fischhalle  ·  F: an Land gehen"},
        {[](AshoreTest& t) { t.boatAt(9600.0f); }, AshorePrompt::GO_ASHORE, "F: go ashore",
         "F: an Land gehen"},
        {[](AshoreTest& t) { t.place(1, 0, 305.0f); }, AshorePrompt::CLIMB_STAIRS, "W: climb the stairs",
         "W: Treppe hinauf"},
        {[](AshoreTest& t) { t.place(1, 0, 780.0f); }, AshorePrompt::ENTER_FISH_HALL,
         "W: enter the fish hall", "W: in die Fischhalle"},
        {[](AshoreTest& t) { t.place(1, 1, 430.0f); }, AshorePrompt::DOWN_STAIRS, "S: go down the stairs",
         "S: Treppe hinunter"},
        {[](AshoreTest& t) { t.place(1, 1, 200.0f); }, AshorePrompt::WALK, "A/D: walk", "A/D: gehen"},
        {[](AshoreTest& t) { t.place(1, 1, 312.0f); }, AshorePrompt::KNOCK, "W: knock and go in",
         "W: anklopfen und hinein"},
        {[](AshoreTest& t) { t.place(1, 1, 95.0f); }, AshorePrompt::ENTER_CHURCH, "W: enter the church",
         "W: in die Kirche"},
        {[](AshoreTest& t) { t.place(1, 1, 553.0f); }, AshorePrompt::ENTER_LIGHTHOUSE,
         "W: enter the lighthouse", "W: in den Leuchtturm"},
        {[](AshoreTest& t) { t.place(1, 1, 500.0f); }, AshorePrompt::VISIT_KEEPER, "W: visit the keeper",
         "W: den Wärter besuchen"},
        {[](AshoreTest& t) {
             // The edit puts the walker inside the lighthouse without walking through the door, so
             // only the prompt is under test.
             t.place(1, 1, 556.0f);
             t.edit([](AshoreState& s) { s.mMode = FootMode::INSIDE; });
         },
         AshorePrompt::INSIDE, "Inside  ·  S: go outside", "Drinnen  ·  S: hinausgehen"},
        {[](AshoreTest& t) { t.place(2, 0, 9710.0f); }, AshorePrompt::CLIMB_STAIRS, "W: climb the stairs",
         "W: Treppe hinauf"},
        {[](AshoreTest& t) { t.place(2, 1, 9790.0f); }, AshorePrompt::DOWN_STAIRS, "S: go down the stairs",
         "S: Treppe hinunter"},
        {[](AshoreTest& t) { t.place(0, 0, hut(0).stairsX + 8.0f); }, AshorePrompt::CLIMB_STAIRS,
         "W: climb the stairs", "W: Treppe hinauf"},
        {[](AshoreTest& t) { t.place(0, 0, Harbour::IslandPalmBaseX(ASHORE_WORLD, freePalm()) - 5.0f); },
         AshorePrompt::CLIMB_PALM, "W: climb the palm", "W: auf die Palme klettern"},
        {[](AshoreTest& t) {
             // The edit moves the walker onto hut 1's platform 4 left of its door, which is near
             // enough for the enter-hut prompt.
             t.place(0, 0, 11500.0f);
             t.edit([](AshoreState& s) {
                 s.mMode = FootMode::PLATFORM;
                 s.mHut = 1;
                 s.mX = hut(1).door - 4.0f;
             });
         },
         AshorePrompt::ENTER_HUT, "W: enter the hut", "W: in die Hütte gehen"},
        {[](AshoreTest& t) {
             // Two units in from the platform's left end, at the ladder, the prompt offers going
             // down.
             t.place(0, 0, 11500.0f);
             t.edit([](AshoreState& s) {
                 s.mMode = FootMode::PLATFORM;
                 s.mHut = 0;
                 s.mX = hut(0).x0 + 2.0f;
             });
         },
         AshorePrompt::DOWN_STAIRS, "S: go down the stairs", "S: Treppe hinunter"},
        {[](AshoreTest& t) {
             t.place(0, 0, 11500.0f);
             t.edit([](AshoreState& s) {
                 s.mMode = FootMode::INSIDE;
                 s.mHut = 0;
             });
         },
         AshorePrompt::IN_HUT, "In the hut  ·  S: go outside", "In der Hütte  ·  S: hinausgehen"},
        {[](AshoreTest& t) {
             t.place(0, 0, 11500.0f);
             t.edit([](AshoreState& s) { s.mMode = FootMode::PALM; });
         },
         AshorePrompt::PALM_UP_DOWN, "W/S: climb up/down", "W/S: hinauf/hinunter klettern"},
        {[](AshoreTest& t) {
             t.place(1, 0, 350.0f);
             t.edit([](AshoreState& s) { s.mMode = FootMode::STAIRS_UP; });
         },
         AshorePrompt::STAIRS_UP_DOWN, "W/S: up/down the stairs", "W/S: Treppe hinauf/hinunter"},
    };
    for (const Case& c : cases) {
        // Each case runs in English and then German. The set-up runs again after the language
        // switch, so both checks start from the same place.
        for (int lang : {LANG_EN, LANG_DE}) {
            SetLanguage(lang);
            c.setup(*this);
            EXPECT_EQ(mAshore.prompt(in()), c.prompt) << c.en;
            EXPECT_EQ(promptText(), lang == LANG_EN ? c.en : c.de);
        }
    }
    // The checks after the table compare English text.
    SetLanguage(LANG_EN);

    // Afloat, the hall is offered only where one can dock.
    boatAt(1000.0f);
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::FISH_HALL_OR_ASHORE);
    mBoat.mX = 590.0f;
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::GO_ASHORE);
}

// A speed of 20 is over the limit, so every toggle refuses. What is said depends on x: near the
// pier (1200, 1340) or near a jetty (9100, 11800) gives a mooring hint, open sea gives nothing,
// and WORLD_SOUTH gives nothing even at 800.
TEST_F(AshoreTest, MooringHintsAndSilence) {
    struct Case {
        float x;
        int world;
        const char* hint; // null: nothing said
    };
    const Case cases[] = {
        {1200.0f, WORLD_HOME, "Moor at the pier: stop the boat and reel in the line."},
        {1340.0f, WORLD_HOME, "Moor at the pier: stop the boat and reel in the line."},
        {9100.0f, WORLD_HOME, "Moor at the jetty: stop the boat and reel in the line."},
        {11800.0f, WORLD_HOME, "Moor at the jetty: stop the boat and reel in the line."},
        {5000.0f, WORLD_HOME, nullptr},
        {800.0f, WORLD_SOUTH, nullptr},
        {9600.0f, WORLD_SOUTH, nullptr},
    };
    for (const Case& c : cases) {
        mWorld = c.world;
        boatAt(c.x);
        mBoat.mVx = 20.0f;
        EXPECT_EQ(toggle(), AshoreAction::NONE);
        EXPECT_FALSE(mAshore.onFoot());
        if (c.hint) {
            EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{c.hint}) << c.x;
        } else {
            // A null hint means the refusal must add no message at all.
            EXPECT_TRUE(mEvents.mMessages.empty()) << c.x;
        }
    }
    mWorld = WORLD_HOME;
    // The German hint confirms that the message is picked in the current language when the refusal
    // happens.
    SetLanguage(LANG_DE);
    boatAt(1200.0f);
    mBoat.mVx = 20.0f;
    toggle();
    EXPECT_EQ(said(), "Am Steg anlegen: Boot anhalten und Angel einholen.");
}

// standingPlace turns every mode into a plain ground spot. Loading that spot always gives GROUND.
// For example, halfway up the village flight the save gives level 0 at 297, the flight's foot.
// Inside the lighthouse at 556 it gives level 1 at 560. A hut or a palm gives 3 left of its ladder
// or trunk base.
TEST_F(AshoreTest, TheSaveKeepsAPlaceToStand) {
    float vbx = 0.0f, vby = 0.0f, vtx = 0.0f, vty = 0.0f;
    Harbour::VillageStairs(vbx, vby, vtx, vty);
    float rbx = 0.0f, rby = 0.0f, rtx = 0.0f, rty = 0.0f;
    Harbour::RuinStairs(ASHORE_WORLD, rbx, rby, rtx, rty);
    struct Case {
        int area;
        int level;
        float x;
        FootMode mode;
        int index; // hut or palm
        int savedLevel;
        float savedX;
    };
    const Case cases[] = {
        {1, 0, 360.0f, FootMode::STAIRS_UP, -1, 0, 297.0f},
        {2, 0, 9750.0f, FootMode::STAIRS_DOWN, -1, 0, 9713.0f},
        {1, 1, 556.0f, FootMode::INSIDE, -1, 1, 560.0f},
        {0, 0, 11500.0f, FootMode::PLATFORM, 1, 0, hut(1).stairsX - 3.0f},
        {0, 0, 11500.0f, FootMode::INSIDE, 0, 0, hut(0).stairsX - 3.0f},
        {0, 0, 11500.0f, FootMode::PALM, 2, 0, Harbour::IslandPalmBaseX(ASHORE_WORLD, 2) - 3.0f},
        {2, 1, 9900.0f, FootMode::GROUND, -1, 1, 9900.0f},
    };
    for (const Case& c : cases) {
        mAshore.placeAshore(c.area, c.level, c.x, -1.0f, mWater);
        // Both the hut and the palm index get the same value, and the mode decides which one is
        // read.
        edit([&](AshoreState& s) {
            s.mMode = c.mode;
            s.mHut = c.index;
            s.mPalm = c.index;
            // A stair mode needs the real flight's end points, as VillageStairs or RuinStairs
            // report them, for the saved place to map back to that flight.
            if (c.mode == FootMode::STAIRS_UP || c.mode == FootMode::STAIRS_DOWN) {
                s.mStairX0 = c.area == 1 ? vbx : rbx;
                s.mStairY0 = c.area == 1 ? vby : rby;
                s.mStairX1 = c.area == 1 ? vtx : rtx;
                s.mStairY1 = c.area == 1 ? vty : rty;
            }
        });
        int area = -1, level = -1;
        float x = 0.0f;
        mAshore.standingPlace(area, level, x);
        Ashore loaded;
        // The walker was placed facing -1, and that facing is carried into the load, so the loaded
        // walker must face -1 too.
        loaded.placeAshore(area, level, x, static_cast<float>(mAshore.facing()), mWater);
        ASSERT_TRUE(loaded.onFoot());
        EXPECT_EQ(loaded.mode(), FootMode::GROUND);
        EXPECT_EQ(loaded.area(), c.area);
        EXPECT_EQ(loaded.level(), c.savedLevel) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(loaded.x(), c.savedX) << static_cast<int>(c.mode);
        EXPECT_EQ(loaded.facing(), -1);
        if (c.mode == FootMode::GROUND) {
            // At ruin level 1 the height comes from the ruin's top at that x.
            EXPECT_FLOAT_EQ(loaded.y(), Harbour::RuinTopY(ASHORE_WORLD, 9900.0f));
        }
    }

    // Bad places are clamped into the walkable ranges.
    struct Bad {
        int area;
        int level;
        float x;
        int wantArea;
        int wantLevel;
        float wantX;
        float wantY;
    };
    float beachLo = 0.0f, beachHi = 0.0f, topLo = 0.0f, topHi = 0.0f;
    Harbour::FootRange(ASHORE_WORLD, beachLo, beachHi);
    Harbour::RuinTopRange(ASHORE_WORLD, topLo, topHi);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An area out of range is clamped, 7 to 2 and -3 to 0, and so is a level, 9 to 1 and -4 to 0.
    // Both non-finite x values land on the low end of their range: NaN gives beachLo and infinity
    // gives 6 on the pier. A finite 2000 is clamped to the high end, 974.
    const Bad bad[] = {
        {7, 1, 1e9f, 2, 1, topHi, Harbour::RuinTopY(ASHORE_WORLD, topHi)},
        {-3, 1, nan, 0, 0, beachLo, Harbour::FootY(ASHORE_WORLD, beachLo)},
        {1, 9, -50.0f, 1, 1, 40.0f, Harbour::VillageFootY(40.0f)},
        {1, -4, inf, 1, 0, 6.0f, -17.0f},
        {1, 0, 2000.0f, 1, 0, 974.0f, -17.0f},
    };
    for (const Bad& b : bad) {
        Ashore loaded;
        loaded.placeAshore(b.area, b.level, b.x, 1.0f, mWater);
        ASSERT_TRUE(loaded.onFoot());
        EXPECT_EQ(loaded.area(), b.wantArea) << b.area;
        EXPECT_EQ(loaded.level(), b.wantLevel) << b.area << " " << b.level;
        EXPECT_FLOAT_EQ(loaded.x(), b.wantX) << b.area << " " << b.x;
        EXPECT_FLOAT_EQ(loaded.y(), b.wantY);
    }
}

// Entering a hut counts a visit. leave takes the walker off foot and back to GROUND but keeps the
// count. Only reset brings it back to 0.
TEST_F(AshoreTest, LeavingKeepsTheVisitsANewGameForgetsThem) {
    const Harbour::IslandHut h = hut(1);
    place(0, 0, h.stairsX);
    edit([&](AshoreState& s) {
        s.mMode = FootMode::PLATFORM;
        s.mHut = 1;
        s.mX = h.door;
    });
    step(16, 0.0f, true, false);
    EXPECT_EQ(said(), "Aloha! The fish bite best off the reef at dawn.");
    ASSERT_EQ(mAshore.state().mHutVisits, 1);

    mAshore.leave();
    EXPECT_FALSE(mAshore.onFoot());
    EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
    EXPECT_EQ(mAshore.state().mHutVisits, 1);
    mAshore.reset();
    EXPECT_FALSE(mAshore.onFoot());
    EXPECT_EQ(mAshore.state().mHutVisits, 0);
}

} // namespace
