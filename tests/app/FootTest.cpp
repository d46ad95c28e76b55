// Walking ashore through a real engine: going ashore and aboard, the stairs, doors, huts and palms,
// the footstep surfaces, the prompt and the place kept in the save.
#include "../support/HeadlessEngine.hpp"
#include "CRandom.hpp"
#include "Harbour.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "ModuleState.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

using FootMode = KelvoraEngine::FootMode;

class Foot : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetModuleState();
        e().mStartX = 800.0f;
        e().mStartHour = 12.0f;
        e().resetGame();
        e().mHutVisits = 0;
        e().mShownFootPrompt = -1;
    }
    void TearDown() override {
        ResetModuleState();
        e().resetGame();
    }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }
    static std::string prompt() {
        e().updateFootPrompt();
        return e().mHudFootPrompt->mText;
    }
    // The engine's sea rebuilt as the given world; nothing else changes, and the game's generator
    // is left alone.
    static void seaOf(int world) {
        GameRandom rng;
        e().mWorld.generate(world, WorldSeedFor(world), rng);
    }
    // The boat afloat at x, still, the rod in.
    static void boatAt(float x) {
        e().mOnFoot = false;
        e().mBoat.reset(x, 1.0f);
        e().mRod.reset(e().mBoat.rodTipWorld());
    }
    static HeldInput keys(bool left, bool right, bool up, bool down) {
        HeldInput held;
        held.mLeft = left;
        held.mRight = right;
        held.mUp = up;
        held.mDown = down;
        return held;
    }
    static void frames(int n, const HeldInput& held) {
        for (int i = 0; i < n; ++i) {
            e().update(16, held);
        }
    }
    static Harbour::IslandHut hut(int i) { return Harbour::IslandHuts(WORLD_HOME)[static_cast<size_t>(i)]; }
    // A palm with no hut ladder near it, so that W at its foot climbs it.
    static int freePalm() {
        for (int i = 0; i < Harbour::IslandPalmCount(WORLD_HOME); ++i) {
            const float base = Harbour::IslandPalmBaseX(WORLD_HOME, i);
            if (std::fabs(base - hut(0).stairsX) > 20.0f && std::fabs(base - hut(1).stairsX) > 20.0f) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(Foot, GoingAshoreWindowsAndRefusals) {
    struct Case {
        float x;
        bool ashore;
    };
    // The pier, the ruin jetty (9580 ... 9716) and the beach island's jetty (11240 ... 11378).
    const Case cases[] = {{45.0f, true},    {1040.0f, true},  {1041.0f, false},  {9589.0f, false},
                          {9590.0f, true},  {9736.0f, true},  {9737.0f, false},  {11249.0f, false},
                          {11250.0f, true}, {11398.0f, true}, {11399.0f, false}, {5000.0f, false}};
    for (const Case& c : cases) {
        boatAt(c.x);
        EXPECT_EQ(e().canGoAshore(), c.ashore) << c.x;
    }

    boatAt(800.0f);
    e().mBoat.mVx = 14.9f;
    EXPECT_TRUE(e().canGoAshore());
    e().mBoat.mVx = -15.0f; // 1.5 m/s either way is too fast
    EXPECT_FALSE(e().canGoAshore());
    boatAt(800.0f);
    e().mRod.mState = FishingRod::STATE_IN_WATER;
    EXPECT_FALSE(e().canGoAshore());
    boatAt(800.0f);
    e().mHarbourOpen = true;
    EXPECT_FALSE(e().canGoAshore());
    e().mHarbourOpen = false;
    e().mBoat.setVariant(BOAT_NET);
    e().mNet.mOut = true;
    EXPECT_FALSE(e().canGoAshore());
    e().mNet.reset();
    EXPECT_TRUE(e().canGoAshore());
    e().mBoat.setVariant(BOAT_CUTTER);
    seaOf(WORLD_SOUTH);
    EXPECT_FALSE(e().canGoAshore());
    seaOf(WORLD_HOME);
    e().placeAshore(1, 0, 700.0f, 1.0f);
    EXPECT_FALSE(e().canGoAshore()); // already ashore
}

TEST_F(Foot, GoingAshorePicksTheAreaAndTheSpot) {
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
        e().mBoat.mVx = 9.0f;
        e().onFootToggle();
        ASSERT_TRUE(e().mOnFoot) << c.boatX;
        EXPECT_EQ(e().mFootArea, c.area) << c.boatX;
        EXPECT_EQ(e().mFootLevel, 0);
        EXPECT_FLOAT_EQ(e().mFootX, c.footX) << c.boatX;
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
        EXPECT_EQ(e().mFootFacing, 1);
        EXPECT_EQ(e().mBoat.mVx, 0.0f) << "the boat is moored";
        EXPECT_EQ(message(), "You go ashore.");
    }
    boatAt(11300.0f);
    e().onFootToggle();
    EXPECT_FLOAT_EQ(e().mFootY, -14.0f); // on the island jetty
    boatAt(800.0f);
    e().onFootToggle();
    EXPECT_FLOAT_EQ(e().mFootY, -17.0f); // on the pier
}

TEST_F(Foot, TheBoatLeftAtTheEndOfThePierCanBeBoarded) {
    boatAt(1040.0f);
    e().onFootToggle();
    frames(1, HeldInput());
    EXPECT_FLOAT_EQ(e().mFootX, 974.0f); // pulled onto the pier
    EXPECT_NEAR(e().mBoat.mX, 1040.0f, 0.5f);
    EXPECT_TRUE(e().canBoard());
    e().onFootToggle();
    EXPECT_FALSE(e().mOnFoot);
    EXPECT_EQ(message(), "On the cutter.");
    EXPECT_NEAR(e().mBoat.mX, 1040.0f, 0.5f);
    EXPECT_EQ(e().mBoat.variant(), BOAT_CUTTER);

    // Walked away: refused, still ashore.
    e().onFootToggle();
    e().placeAshore(1, 0, 900.0f, 1.0f);
    e().mBoat.mX = 1045.0f; // 71 beyond the pier's end is too far
    e().mFootX = 974.0f;
    EXPECT_FALSE(e().canBoard());
    e().onFootToggle();
    EXPECT_TRUE(e().mOnFoot);
    EXPECT_EQ(message(), "Walk back to the boat to board.");
}

TEST_F(Foot, BoardingTheParkedBoatSwapsBoats) {
    boatAt(800.0f);
    e().mBoat.mFacing = -1.0f;
    e().onFootToggle();
    // Walk left to the net boat parked at 590.
    for (int i = 0; i < 600 && e().mFootX > 600.0f; ++i) {
        e().update(16, keys(true, false, false, false));
    }
    ASSERT_LE(e().mFootX, 600.0f);
    EXPECT_EQ(e().mFootFacing, -1);
    e().onFootToggle();
    EXPECT_FALSE(e().mOnFoot);
    EXPECT_EQ(e().mBoat.variant(), BOAT_NET);
    EXPECT_FLOAT_EQ(e().mBoat.mX, 590.0f);
    EXPECT_EQ(e().mBoat.facingDir(), 1.0f);
    EXPECT_NEAR(e().mParkedX, 800.0f, 0.5f); // the cutter stays where it was left
    EXPECT_EQ(e().mParkedFacing, -1);
    EXPECT_EQ(message(), "On the net boat. S: lower the net, W: haul it in.");
    EXPECT_FALSE(e().mNet.isOut());
    EXPECT_EQ(e().mRod.mState, FishingRod::STATE_IDLE);
}

TEST_F(Foot, BoardingReachIsBelowThirtyUnits) {
    e().placeAshore(1, 0, 250.0f, 1.0f);
    e().mBoat.mX = 279.0f;
    EXPECT_EQ(prompt(), "A/D: walk (Shift: run)  ·  F: board");
    e().mFootX = 500.0f;
    e().mBoat.mX = 530.0f;
    EXPECT_EQ(prompt(), "A/D: walk  ·  back to the boat to board");
    e().mBoat.mX = 471.0f;
    EXPECT_EQ(prompt(), "A/D: walk (Shift: run)  ·  F: board");
    // Up in the village there is no boat to board.
    e().placeAshore(1, 1, 590.0f, 1.0f);
    e().mBoat.mX = 590.0f;
    EXPECT_FALSE(e().canBoard());
}

TEST_F(Foot, TheVillageFlight) {
    e().placeAshore(1, 0, 296.0f, 1.0f);
    const HeldInput up = keys(false, false, true, false);
    e().update(16, up);
    ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_STAIRS_UP);
    float bx = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
    Harbour::VillageStairs(bx, by, tx, ty);

    // Halfway: standing still with no keys, or with both.
    int ms = 0;
    std::set<int> steps;
    auto climb = [&](const HeldInput& held) {
        e().update(16, held);
        ms += 16;
        steps.insert(static_cast<int>(std::lround((e().mFootY - by) / ((ty - by) / 45.0f))));
    };
    while (ms < 1350) {
        climb(up);
    }
    const float x = e().mFootX;
    const float y = e().mFootY;
    EXPECT_GT(x, 340.0f);
    EXPECT_LT(x, 380.0f);
    frames(20, HeldInput());
    frames(20, keys(false, false, true, true));
    EXPECT_EQ(e().mFootX, x);
    EXPECT_EQ(e().mFootY, y);
    EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_STAIRS_UP);

    while (e().mFootMode != KelvoraEngine::FOOT_GROUND && ms < 5000) {
        climb(up);
    }
    EXPECT_NEAR(ms / 1000.0f, 2.7f, 0.02f); // 45 steps of 0.06 s
    EXPECT_EQ(steps.size(), 46u);           // every y was a whole step, 0 ... 45
    EXPECT_EQ(e().mFootLevel, 1);
    EXPECT_FLOAT_EQ(e().mFootX, 427.0f);
    EXPECT_FLOAT_EQ(e().mFootY, Harbour::VillageFootY(427.0f));

    const HeldInput down = keys(false, false, false, true);
    frames(2, down);
    ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_STAIRS_DOWN);
    EXPECT_EQ(e().mFootFacing, -1); // facing down the flight
    frames(200, down);
    EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
    EXPECT_EQ(e().mFootLevel, 0);
    EXPECT_FLOAT_EQ(e().mFootX, 297.0f);
    EXPECT_FLOAT_EQ(e().mFootY, -17.0f);
}

TEST_F(Foot, TheHallDoorOpensTheHallAndStopsTheWalk) {
    e().placeAshore(1, 0, 785.0f, 1.0f);
    e().tapFootUp();
    e().update(16, HeldInput());
    EXPECT_TRUE(e().mHarbourOpen);
    EXPECT_FALSE(e().mFootTapUp);
    frames(10, keys(false, true, false, false));
    EXPECT_FLOAT_EQ(e().mFootX, 785.0f);
}

TEST_F(Foot, GreetingsAlternateByVisitCount) {
    struct Case {
        float doorX;
        int visits;
        int lang;
        const char* greeting;
    };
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
        e().placeAshore(1, 1, c.doorX + 4.0f, 1.0f);
        e().mHutVisits = c.visits;
        e().updateOnFoot(16, 0.0f, true, false);
        ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_INSIDE) << c.doorX;
        EXPECT_FLOAT_EQ(e().mFootX, c.doorX);
        EXPECT_EQ(e().mHutVisits, c.visits + 1);
        EXPECT_EQ(message(), c.greeting);
        e().updateOnFoot(16, 0.0f, false, true);
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
        EXPECT_FLOAT_EQ(e().mFootX, c.doorX + 4.0f);
    }
    SetLanguage(LANG_EN);

    struct HutCase {
        int hut;
        int visits;
        const char* greeting;
    };
    const HutCase huts[] = {
        {0, 0, "Aloha! Come in, stranger. Fresh coconut milk?"},
        {1, 0, "Aloha! The fish bite best off the reef at dawn."},
        {1, 1, "Welcome! Mind the monkeys – they steal everything."},
        {0, 4, "Aloha! The fish bite best off the reef at dawn."},
        {1, 5, "Aloha! Come in, stranger. Fresh coconut milk?"},
    };
    for (const HutCase& c : huts) {
        const Harbour::IslandHut h = hut(c.hut);
        e().placeAshore(0, 0, h.stairsX, 1.0f);
        e().mFootMode = KelvoraEngine::FOOT_PLATFORM;
        e().mFootHut = c.hut;
        e().mFootX = h.door + 2.0f;
        e().mHutVisits = c.visits;
        e().updateOnFoot(16, 0.0f, true, false);
        ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_INSIDE);
        EXPECT_EQ(e().mFootDoorKind, -1);
        EXPECT_EQ(message(), c.greeting) << c.hut << " " << c.visits;
        e().updateOnFoot(16, 0.0f, false, true);
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_PLATFORM);
        EXPECT_FLOAT_EQ(e().mFootX, h.door + 4.0f);
    }
}

TEST_F(Foot, UpTheHutLadderAndBackDown) {
    for (int i = 0; i < 2; ++i) {
        const Harbour::IslandHut h = hut(i);
        e().placeAshore(0, 0, h.stairsX + 5.0f, 1.0f);
        frames(120, keys(false, false, true, false));
        ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_PLATFORM) << i;
        EXPECT_EQ(e().mFootHut, i);
        EXPECT_FLOAT_EQ(e().mFootX, h.x0 + 2.0f);
        EXPECT_FLOAT_EQ(e().mFootY, h.floorY);
        // The platform keeps the walker on it.
        frames(300, keys(false, true, false, false));
        EXPECT_FLOAT_EQ(e().mFootX, h.x0 + h.w - 1.5f);
        frames(300, keys(true, false, false, false));
        frames(120, keys(false, false, false, true));
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
        EXPECT_FLOAT_EQ(e().mFootX, h.stairsX - 3.0f);
        EXPECT_FLOAT_EQ(e().mFootY, Harbour::FootY(WORLD_HOME, h.stairsX - 3.0f));
    }
}

TEST_F(Foot, PalmClimbStopsAtTheCoconutsOncePerClimb) {
    const int palm = freePalm();
    ASSERT_GE(palm, 0);
    const float base = Harbour::IslandPalmBaseX(WORLD_HOME, palm);
    e().placeAshore(0, 0, base + 4.0f, 1.0f);
    for (int climb = 0; climb < 2; ++climb) {
        e().updateOnFoot(16, 0.0f, true, false);
        ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_PALM);
        EXPECT_EQ(e().mFootPalm, palm);
        e().mMessageMs = 0.0f;
        int coconuts = 0;
        for (int i = 0; i < 300; ++i) {
            e().updateOnFoot(16, 0.0f, true, false);
            if (e().mMessageMs > 0.0f) {
                ++coconuts;
                EXPECT_EQ(message(), "You pick a coconut.");
                EXPECT_NEAR(i * 0.016f, 0.82f / 0.35f, 0.02f);
                e().mMessageMs = 0.0f;
            }
        }
        EXPECT_EQ(coconuts, 1);
        EXPECT_FLOAT_EQ(e().mFootT, 0.82f);
        float px = 0.0f, py = 0.0f;
        Harbour::IslandPalmTrunk(WORLD_HOME, palm, 0.82f, px, py);
        EXPECT_FLOAT_EQ(e().mFootX, px - 2.5f);
        EXPECT_FLOAT_EQ(e().mFootY, py + 6.0f);
        // Up and down together cancel out.
        e().updateOnFoot(100, 0.0f, false, true);
        const float t = e().mFootT;
        e().updateOnFoot(100, 0.0f, true, true);
        EXPECT_FLOAT_EQ(e().mFootT, t);
        for (int i = 0; i < 300 && e().mFootMode == KelvoraEngine::FOOT_PALM; ++i) {
            e().updateOnFoot(16, 0.0f, false, true);
        }
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
        EXPECT_FLOAT_EQ(e().mFootX, base - 3.0f);
    }
}

TEST_F(Foot, IndicesOutsideTheListsNeverIndex) {
    struct Case {
        FootMode mode;
        int hut;
        int palm;
    };
    const Case cases[] = {{KelvoraEngine::FOOT_PLATFORM, 2, -1},
                          {KelvoraEngine::FOOT_PLATFORM, -1, -1},
                          {KelvoraEngine::FOOT_INSIDE, 7, -1},
                          {KelvoraEngine::FOOT_PALM, -1, 1000},
                          {KelvoraEngine::FOOT_PALM, -1, -2}};
    for (const Case& c : cases) {
        e().placeAshore(0, 0, 11500.0f, 1.0f);
        e().mFootMode = c.mode;
        e().mFootHut = c.hut;
        e().mFootPalm = c.palm;
        e().mFootT = 0.5f;
        e().updateOnFoot(16, 1.0f, true, false);
        EXPECT_FLOAT_EQ(e().mFootX, 11500.0f) << c.mode;
        e().updateFootPrompt();
        int area = -1, level = -1;
        float x = 0.0f;
        e().footStandingPlace(area, level, x);
        EXPECT_FLOAT_EQ(x, 11500.0f) << c.mode;
    }
}

TEST_F(Foot, ThePontoonsBobbingIsNoWalking) {
    e().placeAshore(2, 0, 9600.0f, 1.0f);
    const float walk = e().mFootWalk;
    float lo = e().mFootY, hi = e().mFootY;
    for (int i = 0; i < 180; ++i) {
        e().update(16, HeldInput());
        lo = std::min(lo, e().mFootY);
        hi = std::max(hi, e().mFootY);
        EXPECT_FALSE(e().mFootMoving);
    }
    EXPECT_GT(hi - lo, 0.05f); // the deck did ride the waves
    EXPECT_EQ(e().mFootWalk, walk);

    // Walking along it counts the distance walked only.
    frames(60, keys(false, true, false, false));
    EXPECT_NEAR(e().mFootWalk - walk, 0.45f * (e().mFootX - 9600.0f), 0.01f);
}

TEST_F(Foot, FootstepSurfaces) {
    struct Case {
        int area;
        int level;
        float x;
        FootMode mode;
        int surface;
    };
    const Case cases[] = {
        {2, 0, 9701.0f, KelvoraEngine::FOOT_GROUND, 0},     // the gangway
        {2, 0, 9702.0f, KelvoraEngine::FOOT_GROUND, 3},     // the stone landing
        {2, 1, 9900.0f, KelvoraEngine::FOOT_GROUND, 2},     // the ruin's top
        {2, 0, 9750.0f, KelvoraEngine::FOOT_STAIRS_UP, 3},  // its stairs
        {1, 0, 500.0f, KelvoraEngine::FOOT_GROUND, 0},      // the pier
        {1, 1, 500.0f, KelvoraEngine::FOOT_GROUND, 2},      // the village
        {1, 0, 350.0f, KelvoraEngine::FOOT_STAIRS_DOWN, 3}, // the village stairs
        {1, 1, 556.0f, KelvoraEngine::FOOT_INSIDE, -1},     // the lighthouse
        {0, 0, 11378.0f, KelvoraEngine::FOOT_GROUND, 0},    // the end of the island jetty
        {0, 0, 11379.0f, KelvoraEngine::FOOT_GROUND, 1},    // the sand
        {0, 0, 11400.0f, KelvoraEngine::FOOT_STAIRS_UP, 0}, // a hut ladder
        {0, 0, 11400.0f, KelvoraEngine::FOOT_PLATFORM, 0},  // a hut platform
        {0, 0, 11400.0f, KelvoraEngine::FOOT_PALM, -1},
    };
    for (const Case& c : cases) {
        e().placeAshore(c.area, c.level, c.x, 1.0f);
        e().mFootX = c.x;
        e().mFootMode = c.mode;
        EXPECT_EQ(e().footSurface(), c.surface) << c.area << " " << c.level << " " << c.x;
    }
    e().mOnFoot = false;
    EXPECT_EQ(e().footSurface(), -1);
}

TEST_F(Foot, PromptsInBothLanguages) {
    struct Case {
        void (*setup)();
        const char* en;
        const char* de;
    };
    const Case cases[] = {
        {[] { boatAt(800.0f); }, "H: fish hall  ·  F: go ashore", "H: Fischhalle  ·  F: an Land gehen"},
        {[] { boatAt(9600.0f); }, "F: go ashore", "F: an Land gehen"},
        {[] { e().placeAshore(1, 0, 305.0f, 1.0f); }, "W: climb the stairs", "W: Treppe hinauf"},
        {[] { e().placeAshore(1, 0, 780.0f, 1.0f); }, "W: enter the fish hall", "W: in die Fischhalle"},
        {[] { e().placeAshore(1, 1, 430.0f, 1.0f); }, "S: go down the stairs", "S: Treppe hinunter"},
        {[] { e().placeAshore(1, 1, 200.0f, 1.0f); }, "A/D: walk", "A/D: gehen"},
        {[] { e().placeAshore(1, 1, 312.0f, 1.0f); }, "W: knock and go in", "W: anklopfen und hinein"},
        {[] { e().placeAshore(1, 1, 95.0f, 1.0f); }, "W: enter the church", "W: in die Kirche"},
        {[] { e().placeAshore(1, 1, 553.0f, 1.0f); }, "W: enter the lighthouse", "W: in den Leuchtturm"},
        {[] { e().placeAshore(1, 1, 500.0f, 1.0f); }, "W: visit the keeper", "W: den Wärter besuchen"},
        {[] {
             e().placeAshore(1, 1, 556.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_INSIDE;
         },
         "Inside  ·  S: go outside", "Drinnen  ·  S: hinausgehen"},
        {[] { e().placeAshore(2, 0, 9710.0f, 1.0f); }, "W: climb the stairs", "W: Treppe hinauf"},
        {[] { e().placeAshore(2, 1, 9790.0f, 1.0f); }, "S: go down the stairs", "S: Treppe hinunter"},
        {[] { e().placeAshore(0, 0, hut(0).stairsX + 8.0f, 1.0f); }, "W: climb the stairs",
         "W: Treppe hinauf"},
        {[] { e().placeAshore(0, 0, Harbour::IslandPalmBaseX(WORLD_HOME, freePalm()) - 5.0f, 1.0f); },
         "W: climb the palm", "W: auf die Palme klettern"},
        {[] {
             e().placeAshore(0, 0, 11500.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_PLATFORM;
             e().mFootHut = 1;
             e().mFootX = hut(1).door - 4.0f;
         },
         "W: enter the hut", "W: in die Hütte gehen"},
        {[] {
             e().placeAshore(0, 0, 11500.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_PLATFORM;
             e().mFootHut = 0;
             e().mFootX = hut(0).x0 + 2.0f;
         },
         "S: go down the stairs", "S: Treppe hinunter"},
        {[] {
             e().placeAshore(0, 0, 11500.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_INSIDE;
             e().mFootHut = 0;
         },
         "In the hut  ·  S: go outside", "In der Hütte  ·  S: hinausgehen"},
        {[] {
             e().placeAshore(0, 0, 11500.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_PALM;
         },
         "W/S: climb up/down", "W/S: hinauf/hinunter klettern"},
        {[] {
             e().placeAshore(1, 0, 350.0f, 1.0f);
             e().mFootMode = KelvoraEngine::FOOT_STAIRS_UP;
         },
         "W/S: up/down the stairs", "W/S: Treppe hinauf/hinunter"},
    };
    for (const Case& c : cases) {
        for (int lang : {LANG_EN, LANG_DE}) {
            SetLanguage(lang);
            c.setup();
            EXPECT_EQ(prompt(), lang == LANG_EN ? c.en : c.de);
        }
    }
    SetLanguage(LANG_EN);

    // Afloat, drifting out of the docking window changes the text while it shows.
    boatAt(1000.0f);
    EXPECT_EQ(prompt(), "H: fish hall  ·  F: go ashore");
    e().mBoat.mX = 590.0f;
    EXPECT_EQ(prompt(), "F: go ashore");
}

TEST_F(Foot, MooringHintsAndSilence) {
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
        seaOf(c.world);
        boatAt(c.x);
        e().mBoat.mVx = 20.0f;
        e().mMessageMs = 0.0f;
        e().onFootToggle();
        EXPECT_FALSE(e().mOnFoot);
        if (c.hint) {
            EXPECT_EQ(message(), c.hint) << c.x;
        } else {
            EXPECT_LE(e().mMessageMs, 0.0f) << c.x;
        }
    }
    seaOf(WORLD_HOME);
    SetLanguage(LANG_DE);
    boatAt(1200.0f);
    e().mBoat.mVx = 20.0f;
    e().onFootToggle();
    EXPECT_EQ(message(), "Am Steg anlegen: Boot anhalten und Angel einholen.");
    SetLanguage(LANG_EN);
}

TEST_F(Foot, SavedAshoreIsLoadedStanding) {
    float vbx = 0.0f, vby = 0.0f, vtx = 0.0f, vty = 0.0f;
    Harbour::VillageStairs(vbx, vby, vtx, vty);
    float rbx = 0.0f, rby = 0.0f, rtx = 0.0f, rty = 0.0f;
    Harbour::RuinStairs(WORLD_HOME, rbx, rby, rtx, rty);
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
        {1, 0, 360.0f, KelvoraEngine::FOOT_STAIRS_UP, -1, 0, 297.0f},
        {2, 0, 9750.0f, KelvoraEngine::FOOT_STAIRS_DOWN, -1, 0, 9713.0f},
        {1, 1, 556.0f, KelvoraEngine::FOOT_INSIDE, -1, 1, 560.0f},
        {0, 0, 11500.0f, KelvoraEngine::FOOT_PLATFORM, 1, 0, hut(1).stairsX - 3.0f},
        {0, 0, 11500.0f, KelvoraEngine::FOOT_INSIDE, 0, 0, hut(0).stairsX - 3.0f},
        {0, 0, 11500.0f, KelvoraEngine::FOOT_PALM, 2, 0, Harbour::IslandPalmBaseX(WORLD_HOME, 2) - 3.0f},
        {2, 1, 9900.0f, KelvoraEngine::FOOT_GROUND, -1, 1, 9900.0f},
    };
    for (const Case& c : cases) {
        e().placeAshore(c.area, c.level, c.x, -1.0f);
        e().mFootMode = c.mode;
        e().mFootHut = c.index;
        e().mFootPalm = c.index;
        if (c.mode == KelvoraEngine::FOOT_STAIRS_UP || c.mode == KelvoraEngine::FOOT_STAIRS_DOWN) {
            e().mStairX0 = c.area == 1 ? vbx : rbx;
            e().mStairY0 = c.area == 1 ? vby : rby;
            e().mStairX1 = c.area == 1 ? vtx : rtx;
            e().mStairY1 = c.area == 1 ? vty : rty;
        }
        SaveState st;
        e().fillSaveState(st);
        ASSERT_TRUE(st.mOnFoot);
        e().resetGame();
        e().applySaveState(st);
        ASSERT_TRUE(e().mOnFoot) << c.mode;
        EXPECT_EQ(e().mFootMode, KelvoraEngine::FOOT_GROUND);
        EXPECT_EQ(e().mFootArea, c.area);
        EXPECT_EQ(e().mFootLevel, c.savedLevel) << c.mode;
        EXPECT_FLOAT_EQ(e().mFootX, c.savedX) << c.mode;
        EXPECT_EQ(e().mFootFacing, -1);
    }
    EXPECT_FLOAT_EQ(e().mFootY, Harbour::RuinTopY(WORLD_HOME, 9900.0f));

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
    Harbour::FootRange(WORLD_HOME, beachLo, beachHi);
    Harbour::RuinTopRange(WORLD_HOME, topLo, topHi);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Bad bad[] = {
        {7, 1, 1e9f, 2, 1, topHi, Harbour::RuinTopY(WORLD_HOME, topHi)},
        {-3, 1, nan, 0, 0, beachLo, Harbour::FootY(WORLD_HOME, beachLo)},
        {1, 9, -50.0f, 1, 1, 40.0f, Harbour::VillageFootY(40.0f)},
        {1, -4, inf, 1, 0, 6.0f, -17.0f},
        {1, 0, 2000.0f, 1, 0, 974.0f, -17.0f},
    };
    for (const Bad& b : bad) {
        SaveState st;
        e().fillSaveState(st);
        st.mOnFoot = true;
        st.mFootArea = b.area;
        st.mFootLevel = b.level;
        st.mFootX = b.x;
        e().applySaveState(st);
        ASSERT_TRUE(e().mOnFoot);
        EXPECT_EQ(e().mFootArea, b.wantArea) << b.area;
        EXPECT_EQ(e().mFootLevel, b.wantLevel) << b.area << " " << b.level;
        EXPECT_FLOAT_EQ(e().mFootX, b.wantX) << b.area << " " << b.x;
        EXPECT_FLOAT_EQ(e().mFootY, b.wantY);
    }
}

// A walk around the three places through the key table and the frame loop, as a player would go,
// with every line the game says on the way. The log is also kept as the test's "walk" property.
class FootWalk : public Foot {
  protected:
    std::vector<std::string> mSaid;

    void note() {
        if (e().mMessageMs > 0.0f) {
            mSaid.push_back(message());
            e().mMessageMs = 0.0f;
        }
    }
    void key(SDL_Keycode sym) {
        SDL_KeyboardEvent k{};
        k.type = SDL_KEYDOWN;
        k.keysym.sym = sym;
        e().handleKeyDown(k);
        note();
        step(HeldInput());
    }
    void step(const HeldInput& held) {
        e().update(16, held);
        note();
    }
    // Runs to x along the level the walker is on.
    void walkTo(float x) {
        for (int i = 0; i < 3000 && std::fabs(e().mFootX - x) > 0.8f; ++i) {
            HeldInput held = keys(e().mFootX > x, e().mFootX < x, false, false);
            held.mShift = true;
            step(held);
        }
        ASSERT_NEAR(e().mFootX, x, 0.8f);
    }
    void holdUntil(bool up, FootMode mode, int level) {
        for (int i = 0; i < 600 && !(e().mFootMode == mode && e().mFootLevel == level); ++i) {
            step(keys(false, false, up, !up));
        }
        ASSERT_EQ(e().mFootMode, mode);
        ASSERT_EQ(e().mFootLevel, level);
    }
    void enterAndLeave(float doorX) {
        walkTo(doorX);
        key(SDLK_w);
        ASSERT_EQ(e().mFootMode, KelvoraEngine::FOOT_INSIDE);
        key(SDLK_s);
        ASSERT_NE(e().mFootMode, KelvoraEngine::FOOT_INSIDE);
    }
};

TEST_F(FootWalk, AroundTheCoastWithEveryLine) {
    // The harbour: the hall door, the stairs, four doors of the village, back aboard.
    key(SDLK_f);
    ASSERT_TRUE(e().mOnFoot);
    key(SDLK_w);
    EXPECT_TRUE(e().mHarbourOpen);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(e().mHarbourOpen);
    walkTo(300.0f);
    key(SDLK_f);
    holdUntil(true, KelvoraEngine::FOOT_GROUND, 1);
    for (float door : {397.0f, 504.0f, 556.0f, 91.0f}) {
        enterAndLeave(door);
    }
    walkTo(424.0f);
    holdUntil(false, KelvoraEngine::FOOT_GROUND, 0);
    walkTo(795.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mOnFoot);

    // The beach island: up into the west hut, then a palm.
    const Harbour::IslandHut h = hut(0);
    e().mBoat.reset(11300.0f, 1.0f);
    key(SDLK_f);
    walkTo(h.stairsX);
    holdUntil(true, KelvoraEngine::FOOT_PLATFORM, 0);
    enterAndLeave(h.door);
    walkTo(h.x0 + 3.0f);
    holdUntil(false, KelvoraEngine::FOOT_GROUND, 0);
    walkTo(Harbour::IslandPalmBaseX(WORLD_HOME, freePalm()));
    for (int i = 0; i < 200; ++i) {
        step(keys(false, false, true, false));
    }
    holdUntil(false, KelvoraEngine::FOOT_GROUND, 0);
    walkTo(11305.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mOnFoot);

    // The ruin: over the pontoon, up to the top and back down.
    e().mBoat.reset(9650.0f, 1.0f);
    key(SDLK_f);
    walkTo(9712.0f);
    holdUntil(true, KelvoraEngine::FOOT_GROUND, 1);
    walkTo(9900.0f);
    walkTo(9786.0f);
    holdUntil(false, KelvoraEngine::FOOT_GROUND, 0);
    walkTo(9655.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mOnFoot);

    // Under way: where to moor.
    for (float x : {1200.0f, 11800.0f}) {
        e().mBoat.reset(x, 1.0f);
        e().mBoat.mVx = 20.0f;
        key(SDLK_f);
    }

    const std::vector<std::string> expected = {
        "You go ashore.",
        "Walk back to the boat to board.",
        "Moin! Coffee's on the stove.",
        "The keeper offers you a mug of tea.",
        "The keeper's logbook lies open: \"Fog at dawn, light lit.\"",
        "An old fishing boat model hangs from the ceiling.",
        "On the cutter.",
        "You go ashore.",
        "Aloha! The fish bite best off the reef at dawn.",
        "You pick a coconut.",
        "On the cutter.",
        "You go ashore.",
        "On the cutter.",
        "Moor at the pier: stop the boat and reel in the line.",
        "Moor at the jetty: stop the boat and reel in the line.",
    };
    EXPECT_EQ(mSaid, expected);
    std::string walk;
    for (const std::string& line : mSaid) {
        walk += line + "\n";
    }
    RecordProperty("walk", walk);
}

} // namespace
