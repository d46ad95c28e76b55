// The walk ashore on its own, with a boat and a sea but no engine: going ashore and aboard, the
// stairs, doors, huts and palms, the footsteps, the prompt and the place kept in the save.
#include "Ashore.hpp"
#include "Boat.hpp"
#include "Harbour.hpp"
#include "Lang.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class AshoreTest : public ::testing::Test {
  public: // the prompt table's set-ups call the helpers
    void SetUp() override {
        SetLanguage(LANG_EN);
        mBoat.reset(800.0f, 1.0f);
    }
    void TearDown() override { SetLanguage(LANG_EN); }

    AshoreInputs in() const {
        return AshoreInputs{.mBoat = mBoat,
                            .mWater = mWater,
                            .mWorld = mWorld,
                            .mScreenW = 1280,
                            .mParkedWorld = mParkedWorld,
                            .mParkedX = 590.0f,
                            .mRodIdle = mRodIdle,
                            .mNetOut = mNetOut,
                            .mHallOpen = mHallOpen};
    }
    // Afloat at x, still, the gear in.
    void boatAt(float x) {
        mAshore.leave();
        mBoat.reset(x, 1.0f);
        mRodIdle = true;
        mNetOut = false;
    }
    AshoreAction toggle() {
        mEvents.clear();
        return mAshore.toggle(in(), mEvents);
    }
    AshoreAction step(int dtMs, float dir, bool up, bool down, bool running = false) {
        return mAshore.step(dtMs, dir, up, down, running, in(), mEvents);
    }
    // Frames of 16 ms as the game runs them: the walk, then the sea.
    void frames(int n, float dir, bool up, bool down, bool running = false) {
        for (int i = 0; i < n; ++i) {
            step(16, dir, up, down, running);
            mWater.update(16);
        }
    }
    std::string said() const { return mEvents.mMessages.empty() ? std::string() : mEvents.mMessages.back(); }
    std::string promptText() const { return PromptText(mAshore.prompt(in())); }
    template <class Change> void edit(Change change) {
        AshoreState s = mAshore.state();
        change(s);
        mAshore.setState(s);
    }
    void place(int area, int level, float x) { mAshore.placeAshore(area, level, x, 1.0f, mWater); }

    static Harbour::IslandHut hut(int i) { return Harbour::IslandHuts()[static_cast<size_t>(i)]; }
    // A palm with no hut ladder near it, so that W at its foot climbs it.
    static int freePalm() {
        for (int i = 0; i < Harbour::IslandPalmCount(); ++i) {
            const float base = Harbour::IslandPalmBaseX(i);
            if (std::fabs(base - hut(0).stairsX) > 20.0f && std::fabs(base - hut(1).stairsX) > 20.0f) {
                return i;
            }
        }
        return -1;
    }

    Boat mBoat;
    Water mWater;
    Ashore mAshore;
    Events mEvents;
    int mWorld = WORLD_HOME;
    int mParkedWorld = WORLD_HOME; // the other boat lies at 590
    bool mRodIdle = true;
    bool mNetOut = false;
    bool mHallOpen = false;
};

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
        boatAt(c.x);
        EXPECT_EQ(mAshore.canGoAshore(in()), c.ashore) << c.x;
    }

    boatAt(800.0f);
    mBoat.mVx = 14.9f;
    EXPECT_TRUE(mAshore.canGoAshore(in()));
    mBoat.mVx = -15.0f; // 1.5 m/s either way is too fast
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    boatAt(800.0f);
    mRodIdle = false;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    boatAt(800.0f);
    mHallOpen = true;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mHallOpen = false;
    mNetOut = true;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mNetOut = false;
    EXPECT_TRUE(mAshore.canGoAshore(in()));
    mWorld = WORLD_SOUTH;
    EXPECT_FALSE(mAshore.canGoAshore(in()));
    mWorld = WORLD_HOME;
    place(1, 0, 700.0f);
    EXPECT_FALSE(mAshore.canGoAshore(in())); // already ashore
}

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
        mBoat.mVx = 9.0f;
        EXPECT_EQ(toggle(), AshoreAction::WENT_ASHORE) << "the boat is to be moored";
        ASSERT_TRUE(mAshore.onFoot()) << c.boatX;
        EXPECT_EQ(mAshore.area(), c.area) << c.boatX;
        EXPECT_EQ(mAshore.level(), 0);
        EXPECT_FLOAT_EQ(mAshore.x(), c.footX) << c.boatX;
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_EQ(mAshore.facing(), 1);
        EXPECT_EQ(mEvents.mMessages, std::vector<std::string>{"You go ashore."});
    }
    boatAt(11300.0f);
    toggle();
    EXPECT_FLOAT_EQ(mAshore.y(), -14.0f); // on the island jetty
    boatAt(800.0f);
    toggle();
    EXPECT_FLOAT_EQ(mAshore.y(), -17.0f); // on the pier
}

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
    place(1, 0, 900.0f);
    mBoat.mX = 1045.0f; // 71 beyond the pier's end is too far
    edit([](AshoreState& s) { s.mX = 974.0f; });
    EXPECT_FALSE(mAshore.canBoard(in()));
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
    mBoat.mX = 603.0f;
    EXPECT_EQ(toggle(), AshoreAction::BOARDED);
    EXPECT_EQ(said(), "On the net boat. S: lower the net, W: haul it in.");
    // A boat parked in the other world is out of reach.
    mBoat.mX = 800.0f;
    mParkedWorld = WORLD_SOUTH;
    place(1, 0, 590.0f);
    EXPECT_FALSE(mAshore.canBoard(in()));
    EXPECT_EQ(toggle(), AshoreAction::NONE);
    EXPECT_EQ(said(), "Walk back to the boat to board.");
}

TEST_F(AshoreTest, BoardingReachIsBelowThirtyUnits) {
    place(1, 0, 250.0f);
    mBoat.mX = 279.0f;
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::BOARD);
    EXPECT_EQ(promptText(), "A/D: walk (Shift: run)  ·  F: board");
    edit([](AshoreState& s) { s.mX = 500.0f; });
    mBoat.mX = 530.0f;
    EXPECT_EQ(promptText(), "A/D: walk  ·  back to the boat to board");
    mBoat.mX = 471.0f;
    EXPECT_EQ(promptText(), "A/D: walk (Shift: run)  ·  F: board");
    // Up in the village there is no boat to board.
    place(1, 1, 590.0f);
    mBoat.mX = 590.0f;
    EXPECT_FALSE(mAshore.canBoard(in()));
}

TEST_F(AshoreTest, TheVillageFlightAndItsFootsteps) {
    place(1, 0, 296.0f);
    frames(1, 0.0f, true, false);
    ASSERT_EQ(mAshore.mode(), FootMode::STAIRS_UP);
    float bx = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
    Harbour::VillageStairs(bx, by, tx, ty);

    // Halfway: standing still with no keys, or with both.
    int ms = 0;
    std::set<int> steps;
    auto climb = [&] {
        frames(1, 0.0f, true, false);
        ms += 16;
        steps.insert(static_cast<int>(std::lround((mAshore.y() - by) / ((ty - by) / 45.0f))));
    };
    while (ms < 1350) {
        climb();
    }
    const float x = mAshore.x();
    const float y = mAshore.y();
    EXPECT_GT(x, 340.0f);
    EXPECT_LT(x, 380.0f);
    frames(20, 0.0f, false, false);
    frames(20, 0.0f, true, true);
    EXPECT_EQ(mAshore.x(), x);
    EXPECT_EQ(mAshore.y(), y);
    EXPECT_EQ(mAshore.mode(), FootMode::STAIRS_UP);

    while (mAshore.mode() != FootMode::GROUND && ms < 5000) {
        climb();
    }
    EXPECT_NEAR(ms / 1000.0f, 2.7f, 0.02f); // 45 steps of 0.06 s
    EXPECT_EQ(steps.size(), 46u);           // every y was a whole step, 0 ... 45
    EXPECT_EQ(mAshore.level(), 1);
    EXPECT_FLOAT_EQ(mAshore.x(), 427.0f);
    EXPECT_FLOAT_EQ(mAshore.y(), Harbour::VillageFootY(427.0f));

    // One stone step sound for each step climbed, feet alternating, at walking volume.
    int stoneSteps = 0;
    for (const SoundEvent& e : mEvents.mSounds) {
        ASSERT_EQ(e.mCue, SoundCue::FOOTSTEP);
        if (e.mA == 3) {
            ++stoneSteps;
            EXPECT_EQ(e.mB, stoneSteps & 1);
            EXPECT_FLOAT_EQ(e.mVolume, 0.75f);
        }
    }
    EXPECT_EQ(stoneSteps, 45);

    frames(2, 0.0f, false, true);
    ASSERT_EQ(mAshore.mode(), FootMode::STAIRS_DOWN);
    EXPECT_EQ(mAshore.facing(), -1); // facing down the flight
    frames(200, 0.0f, false, true);
    EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
    EXPECT_EQ(mAshore.level(), 0);
    EXPECT_FLOAT_EQ(mAshore.x(), 297.0f);
    EXPECT_FLOAT_EQ(mAshore.y(), -17.0f);
}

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
        frames(60, 0.0f, false, false);
        EXPECT_TRUE(mEvents.mSounds.empty());
        EXPECT_FALSE(mAshore.moving());
    }
}

TEST_F(AshoreTest, TheHallDoorAsksForTheHallAndTheOpenHallStopsTheWalk) {
    place(1, 0, 785.0f);
    mAshore.tapUp();
    EXPECT_EQ(step(16, 0.0f, false, false), AshoreAction::OPEN_FISH_HALL);
    EXPECT_FALSE(mAshore.state().mTapUp);
    mHallOpen = true;
    frames(10, 1.0f, false, false);
    EXPECT_FLOAT_EQ(mAshore.x(), 785.0f);
    // A tap while the hall is open is used up without effect.
    mAshore.tapUp();
    EXPECT_EQ(step(16, 0.0f, false, false), AshoreAction::NONE);
    EXPECT_FALSE(mAshore.state().mTapUp);
    // Elsewhere on the pier W does nothing.
    mHallOpen = false;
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
        place(1, 1, c.doorX + 4.0f);
        edit([&](AshoreState& s) { s.mHutVisits = c.visits; });
        mEvents.clear();
        step(16, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::INSIDE) << c.doorX;
        EXPECT_TRUE(mAshore.inside());
        EXPECT_FLOAT_EQ(mAshore.x(), c.doorX);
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
            s.mX = h.door + 2.0f;
            s.mHutVisits = c.visits;
        });
        mEvents.clear();
        step(16, 0.0f, true, false);
        ASSERT_EQ(mAshore.mode(), FootMode::INSIDE);
        EXPECT_EQ(mAshore.state().mDoorKind, -1);
        EXPECT_EQ(said(), c.greeting) << c.hut << " " << c.visits;
        step(16, 0.0f, false, true);
        EXPECT_EQ(mAshore.mode(), FootMode::PLATFORM);
        EXPECT_FLOAT_EQ(mAshore.x(), h.door + 4.0f);
    }
}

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
        frames(120, 0.0f, false, true);
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_FLOAT_EQ(mAshore.x(), h.stairsX - 3.0f);
        EXPECT_FLOAT_EQ(mAshore.y(), Harbour::FootY(h.stairsX - 3.0f));
    }
}

TEST_F(AshoreTest, PalmClimbStopsAtTheCoconutsOncePerClimb) {
    const int palm = freePalm();
    ASSERT_GE(palm, 0);
    const float base = Harbour::IslandPalmBaseX(palm);
    place(0, 0, base + 4.0f);
    for (int climb = 0; climb < 2; ++climb) {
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
                EXPECT_NEAR(i * 0.016f, 0.82f / 0.35f, 0.02f);
            }
        }
        EXPECT_EQ(coconuts, 1);
        EXPECT_FLOAT_EQ(mAshore.state().mClimbT, 0.82f);
        float px = 0.0f, py = 0.0f;
        Harbour::IslandPalmTrunk(palm, 0.82f, px, py);
        EXPECT_FLOAT_EQ(mAshore.x(), px - 2.5f);
        EXPECT_FLOAT_EQ(mAshore.y(), py + 6.0f);
        EXPECT_EQ(mAshore.surface(), -1);
        // Up and down together cancel out.
        step(100, 0.0f, false, true);
        const float t = mAshore.state().mClimbT;
        step(100, 0.0f, true, true);
        EXPECT_FLOAT_EQ(mAshore.state().mClimbT, t);
        for (int i = 0; i < 300 && mAshore.mode() == FootMode::PALM; ++i) {
            step(16, 0.0f, false, true);
        }
        EXPECT_EQ(mAshore.mode(), FootMode::GROUND);
        EXPECT_FLOAT_EQ(mAshore.x(), base - 3.0f);
    }
}

TEST_F(AshoreTest, IndicesOutsideTheListsNeverIndex) {
    struct Case {
        FootMode mode;
        int hut;
        int palm;
    };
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
        step(16, 1.0f, true, false);
        EXPECT_FLOAT_EQ(mAshore.x(), 11500.0f) << static_cast<int>(c.mode);
        mAshore.prompt(in());
        int area = -1, level = -1;
        float x = 0.0f;
        mAshore.standingPlace(area, level, x);
        EXPECT_FLOAT_EQ(x, 11500.0f) << static_cast<int>(c.mode);
    }
}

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
        edit([&](AshoreState& s) {
            s.mX = c.x;
            s.mMode = c.mode;
        });
        EXPECT_EQ(mAshore.surface(), c.surface) << c.area << " " << c.level << " " << c.x;
    }
    mAshore.leave();
    EXPECT_EQ(mAshore.surface(), -1);
}

TEST_F(AshoreTest, PromptsInBothLanguages) {
    struct Case {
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
        {[](AshoreTest& t) { t.place(0, 0, Harbour::IslandPalmBaseX(freePalm()) - 5.0f); },
         AshorePrompt::CLIMB_PALM, "W: climb the palm", "W: auf die Palme klettern"},
        {[](AshoreTest& t) {
             t.place(0, 0, 11500.0f);
             t.edit([](AshoreState& s) {
                 s.mMode = FootMode::PLATFORM;
                 s.mHut = 1;
                 s.mX = hut(1).door - 4.0f;
             });
         },
         AshorePrompt::ENTER_HUT, "W: enter the hut", "W: in die Hütte gehen"},
        {[](AshoreTest& t) {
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
        for (int lang : {LANG_EN, LANG_DE}) {
            SetLanguage(lang);
            c.setup(*this);
            EXPECT_EQ(mAshore.prompt(in()), c.prompt) << c.en;
            EXPECT_EQ(promptText(), lang == LANG_EN ? c.en : c.de);
        }
    }
    SetLanguage(LANG_EN);

    // Afloat, the hall is offered only where one can dock.
    boatAt(1000.0f);
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::FISH_HALL_OR_ASHORE);
    mBoat.mX = 590.0f;
    EXPECT_EQ(mAshore.prompt(in()), AshorePrompt::GO_ASHORE);
}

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
            EXPECT_TRUE(mEvents.mMessages.empty()) << c.x;
        }
    }
    mWorld = WORLD_HOME;
    SetLanguage(LANG_DE);
    boatAt(1200.0f);
    mBoat.mVx = 20.0f;
    toggle();
    EXPECT_EQ(said(), "Am Steg anlegen: Boot anhalten und Angel einholen.");
}

TEST_F(AshoreTest, TheSaveKeepsAPlaceToStand) {
    float vbx = 0.0f, vby = 0.0f, vtx = 0.0f, vty = 0.0f;
    Harbour::VillageStairs(vbx, vby, vtx, vty);
    float rbx = 0.0f, rby = 0.0f, rtx = 0.0f, rty = 0.0f;
    Harbour::RuinStairs(rbx, rby, rtx, rty);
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
        {0, 0, 11500.0f, FootMode::PALM, 2, 0, Harbour::IslandPalmBaseX(2) - 3.0f},
        {2, 1, 9900.0f, FootMode::GROUND, -1, 1, 9900.0f},
    };
    for (const Case& c : cases) {
        mAshore.placeAshore(c.area, c.level, c.x, -1.0f, mWater);
        edit([&](AshoreState& s) {
            s.mMode = c.mode;
            s.mHut = c.index;
            s.mPalm = c.index;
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
        loaded.placeAshore(area, level, x, static_cast<float>(mAshore.facing()), mWater);
        ASSERT_TRUE(loaded.onFoot());
        EXPECT_EQ(loaded.mode(), FootMode::GROUND);
        EXPECT_EQ(loaded.area(), c.area);
        EXPECT_EQ(loaded.level(), c.savedLevel) << static_cast<int>(c.mode);
        EXPECT_FLOAT_EQ(loaded.x(), c.savedX) << static_cast<int>(c.mode);
        EXPECT_EQ(loaded.facing(), -1);
        if (c.mode == FootMode::GROUND) {
            EXPECT_FLOAT_EQ(loaded.y(), Harbour::RuinTopY(9900.0f));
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
    Harbour::FootRange(beachLo, beachHi);
    Harbour::RuinTopRange(topLo, topHi);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Bad bad[] = {
        {7, 1, 1e9f, 2, 1, topHi, Harbour::RuinTopY(topHi)},
        {-3, 1, nan, 0, 0, beachLo, Harbour::FootY(beachLo)},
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
