// The harbour's and the beach island's people: routes walked to the clock, the roster's timetable,
// the doors they open, the dance and what ends up on the screen.
#include "Walkers.hpp"
#include "../support/FrameViewAt.hpp"
#include "../support/SoftwareCanvas.hpp"
#include "Figures.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"
#include "Islands.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using namespace Harbour;

constexpr float DECK = WALKER_PIER_DECK_Y;

// Roster places (walkers 1 ... 16 of the harbour are 0 ... 15).
constexpr size_t NIGHT_DANCER[3] = {17, 19, 21};
constexpr size_t DRUMMER = 23;
constexpr size_t MONKEY0 = 27;

float Hour(int h, int m, float s = 0.0f) {
    return static_cast<float>(h) + static_cast<float>(m) / 60.0f + s / 3600.0f;
}

// The clock hour at which a walker is c route seconds past its first step.
float HourAt(const Walker& wk, float c) {
    return wk.mFrom + (c + SECONDS_PER_GAME_HOUR * wk.mDelay / 60.0f) / SECONDS_PER_GAME_HOUR;
}

unsigned SeedOf(const Walker& wk) {
    return wk.mLook * 31u + static_cast<unsigned>(static_cast<int>(10.0f * wk.mFrom));
}

float LoopOf(const Walker& wk) {
    return RouteLength(wk.mRoute.data(), static_cast<int>(wk.mRoute.size()), wk.mSpeed, DECK, SeedOf(wk));
}

int RoundsOf(const Walker& wk) {
    const float window =
        SECONDS_PER_GAME_HOUR * (wk.mTo - wk.mFrom) - SECONDS_PER_GAME_HOUR * wk.mDelay / 60.0f;
    return static_cast<int>(window / LoopOf(wk));
}

class WalkersTest : public ::testing::Test {};

TEST_F(WalkersTest, RosterFillsTheFigureTable) {
    const std::vector<Walker>& roster = Walkers();
    ASSERT_EQ(roster.size(), 29u);
    // The islanders in their order: three pairs of dancers, islander A by day and night, the spear
    // fisher, the sitter, the runner and the two monkeys.
    const PersonKind kinds[13] = {PERSON_HULA,   PERSON_HULA,   PERSON_HULA,   PERSON_HULA,   PERSON_HULA,
                                  PERSON_HULA,   PERSON_NATIVE, PERSON_NATIVE, PERSON_NATIVE, PERSON_NATIVE,
                                  PERSON_NATIVE, PERSON_MONKEY, PERSON_MONKEY};
    const unsigned looks[13] = {0, 0, 1, 1, 2, 2, 1, 4, 2, 6, 9, 0, 1};
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(roster[16 + i].mKind, kinds[i]) << i;
        EXPECT_EQ(roster[16 + i].mLook, looks[i]) << i;
        EXPECT_EQ(roster[16 + i].mLayer, 3) << i;
    }
    const FigureTable& table = Figures();
    EXPECT_EQ(table.mStrips.size(), 99u);
    EXPECT_EQ(table.mCells, 984);
}

TEST_F(WalkersTest, LoopsFitTheirWindows) {
    const std::vector<Walker>& roster = Walkers();
    EXPECT_EQ(RoundsOf(roster[1]), 10);
    EXPECT_EQ(RoundsOf(roster[8]), 1);
    for (size_t i : {6u, 7u, 9u, 10u}) {
        EXPECT_EQ(RoundsOf(roster[i]), 0) << "walker " << i + 1;
        EXPECT_GT(LoopOf(roster[i]), 360.0f) << "walker " << i + 1;
        EXPECT_LT(LoopOf(roster[i]), 520.0f) << "walker " << i + 1;
    }
    // Too long a loop for the window: never out, at any minute of the day.
    for (size_t i : {6u, 7u, 9u, 10u}) {
        for (int minute = 0; minute < 24 * 60; ++minute) {
            RouteState st;
            ASSERT_FALSE(WalkerState(roster[i], static_cast<float>(minute) / 60.0f, DECK, st))
                << "walker " << i + 1 << " minute " << minute;
            ASSERT_EQ(st.waitAt, -1);
        }
    }
    // The evening walkers fill the evening with exactly one trip.
    for (size_t i : {NIGHT_DANCER[0], NIGHT_DANCER[1], NIGHT_DANCER[2], DRUMMER}) {
        EXPECT_EQ(RoundsOf(roster[i]), 1) << i;
    }
}

TEST_F(WalkersTest, FirstVillagerStepsOutOfHisHouse) {
    const Walker& wk = Walkers()[0];
    struct Case {
        float hour;
        bool visible;
        int waitAt;
        int seg;
    };
    const Case cases[] = {
        {Hour(7, 9), false, -1, -1},        {Hour(7, 11), false, 0, -1},
        {Hour(7, 47, 29.0f), false, 0, -1}, {Hour(7, 47, 31.0f), true, -1, 0},
        {Hour(7, 48, 7.5f), true, -1, 0},
    };
    for (const Case& c : cases) {
        RouteState st;
        EXPECT_EQ(WalkerState(wk, c.hour, DECK, st), c.visible) << c.hour;
        EXPECT_EQ(st.waitAt, c.waitAt) << c.hour;
        EXPECT_EQ(st.seg, c.seg) << c.hour;
    }
    RouteState st;
    ASSERT_TRUE(WalkerState(wk, Hour(7, 48, 7.5f), DECK, st));
    EXPECT_NEAR(st.alpha, 0.70f, 0.01f);
    EXPECT_GT(st.x, 315.0f);
    EXPECT_EQ(st.facing, 1.0f);
    EXPECT_TRUE(st.moving);
}

TEST_F(WalkersTest, AnglerFishesAtNoonAndIsHomeByTwenty) {
    const Walker& wk = Walkers()[8];
    RouteState st;
    EXPECT_TRUE(WalkerState(wk, 12.0f, DECK, st));
    EXPECT_EQ(st.waitAt, 4);
    EXPECT_EQ(st.x, 642.0f);
    EXPECT_EQ(st.y, -17.0f);
    EXPECT_EQ(st.facing, 1.0f);
    EXPECT_FALSE(st.moving);
    // One loop and he is back inside for good, well before his window closes at 19:30.
    EXPECT_FALSE(WalkerState(wk, Hour(18, 20), DECK, st));
    EXPECT_EQ(st.waitAt, -1);
}

TEST_F(WalkersTest, HoursWrapAroundTheDay) {
    Walker wk;
    wk.mRoute = {Waypoint{}, Waypoint{}};
    wk.mRoute[0].mKind = wk.mRoute[1].mKind = PATH_PIER;
    wk.mRoute[0].mWait = 10.0f;
    wk.mRoute[1].mX = 40.0f;
    wk.mRoute[1].mWait = 10.0f;
    wk.mSpeed = 10.0f;
    wk.mFrom = 22.0f;
    wk.mTo = 26.0f; // until two past midnight
    struct Case {
        float hour;
        bool visible;
    };
    const Case cases[] = {{21.9f, false}, {22.1f, true}, {0.5f, true},  {24.5f, true},
                          {-23.5f, true}, {2.1f, false}, {12.0f, false}};
    for (const Case& c : cases) {
        RouteState st;
        EXPECT_EQ(WalkerState(wk, c.hour, DECK, st), c.visible) << c.hour;
    }
}

TEST_F(WalkersTest, RouteWalksWaitsAndFadesAtDoors) {
    // From a house door at 0 to a point 30 along the pier and back, waiting 2 and 3 route seconds.
    Waypoint route[2];
    route[0].mKind = route[1].mKind = PATH_PIER;
    route[0].mWait = 2.0f;
    route[0].mInside = true;
    route[1].mX = 30.0f;
    route[1].mWait = 3.0f;
    const unsigned seed = 77u;
    const float s0 = SegmentSpeed(route, 2, 0, 10.0f, seed);
    const float s1 = SegmentSpeed(route, 2, 1, 10.0f, seed);
    ASSERT_NE(s0, s1); // the timing below tells the two segments apart
    const float d = RouteLength(route, 2, 10.0f, DECK, seed);
    EXPECT_NEAR(d, 5.0f + 30.0f / s0 + 30.0f / s1, 1e-4f);

    RouteState st;
    EXPECT_FALSE(EvalRoute(route, 2, 10.0f, DECK, seed, 1.0f, st)); // inside
    EXPECT_EQ(st.waitAt, 0);

    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, seed, 2.0f + 3.0f / s0, st)); // 3 units out
    EXPECT_NEAR(st.x, 3.0f, 1e-3f);
    EXPECT_EQ(st.y, DECK - 4.0f);
    EXPECT_NEAR(st.alpha, 0.5f, 1e-3f);
    EXPECT_EQ(st.facing, 1.0f);
    EXPECT_EQ(st.seg, 0);
    EXPECT_EQ(st.speed, s0);

    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, seed, 2.0f + 30.0f / s0 + 1.0f, st));
    EXPECT_EQ(st.waitAt, 1);
    EXPECT_EQ(st.x, 30.0f);
    EXPECT_FALSE(st.moving);

    // Halfway back: facing west, the walk phase counting the way out too.
    const float back = 5.0f + 30.0f / s0 + 15.0f / s1;
    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, seed, back, st));
    EXPECT_NEAR(st.x, 15.0f, 1e-3f);
    EXPECT_EQ(st.facing, -1.0f);
    EXPECT_NEAR(st.walk, 0.45f * 45.0f, 1e-3f);
    EXPECT_EQ(st.alpha, 1.0f);
    EXPECT_EQ(st.seg, 1);

    // Fading into the door at the loop's very end, then the loop is spent.
    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, seed, d - 1.5f / s1, st));
    EXPECT_NEAR(st.alpha, 0.25f, 1e-3f);
    EXPECT_FALSE(EvalRoute(route, 2, 10.0f, DECK, seed, d, st));
    EXPECT_EQ(st.waitAt, -1);
}

TEST_F(WalkersTest, WaitingFacesTheWaterOnlyWhenFishing) {
    // After walking west a walker waits facing east, unless he fishes.
    Waypoint route[2];
    route[0].mKind = route[1].mKind = PATH_PIER;
    route[0].mX = 50.0f;
    route[0].mWait = 5.0f;
    route[1].mWait = 5.0f;
    RouteState st;
    const float tt = 5.0f + 50.0f / SegmentSpeed(route, 2, 0, 10.0f, 1u) + 1.0f;
    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, 1u, tt, st));
    EXPECT_EQ(st.waitAt, 1);
    EXPECT_EQ(st.facing, 1.0f);
    route[1].mFish = -1.0f;
    ASSERT_TRUE(EvalRoute(route, 2, 10.0f, DECK, 1u, tt, st));
    EXPECT_EQ(st.facing, -1.0f);
}

TEST_F(WalkersTest, BadRoutesAreNeverOut) {
    Waypoint two[2];
    two[1].mX = 10.0f;
    two[1].mKind = two[0].mKind = PATH_PIER;
    Walker still;
    still.mRoute = {two[0], two[1]};
    still.mFrom = 0.0f;
    still.mTo = 24.0f;
    Walker lone = still;
    lone.mSpeed = 5.0f;
    lone.mRoute.resize(1);
    Walker idle = still;
    idle.mSpeed = 5.0f;
    idle.mRoute[1].mX = 0.0f; // no way to walk and no time to wait: an empty loop
    Walker badHour = lone;
    badHour.mRoute = still.mRoute;
    for (const Walker* wk : {&still, &lone, &idle}) {
        for (float hour : {0.0f, 6.0f, 12.0f, 23.9f}) {
            RouteState st;
            EXPECT_FALSE(WalkerState(*wk, hour, DECK, st));
            EXPECT_TRUE(std::isfinite(st.x) && std::isfinite(st.y) && std::isfinite(st.alpha));
        }
    }
    RouteState st;
    EXPECT_FALSE(WalkerState(badHour, std::nanf(""), DECK, st));
    EXPECT_FALSE(WalkerState(badHour, INFINITY, DECK, st));
    EXPECT_EQ(RouteLength(two, 2, 0.0f, DECK, 1u), 0.0f);
    EXPECT_EQ(RouteLength(two, 1, 5.0f, DECK, 1u), 0.0f);
    EXPECT_FALSE(EvalRoute(two, 2, 0.0f, DECK, 1u, 0.5f, st));
    EXPECT_FALSE(EvalRoute(two, 1, 5.0f, DECK, 1u, 0.5f, st));
    EXPECT_FALSE(EvalRoute(two, 2, 5.0f, DECK, 1u, std::nanf(""), st));
    EXPECT_FALSE(EvalRoute(nullptr, 2, 5.0f, DECK, 1u, 0.5f, st));
}

TEST_F(WalkersTest, StairWalkersStandOnTheSteps) {
    float bx = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
    VillageStairs(bx, by, tx, ty);
    struct Flight {
        float xBottom, yBottom, xTop, yTop;
    };
    const Flight big{bx, by, tx, ty};
    const Flight small{302.0f, PIER_FOOT_Y, 283.0f, -67.0f};
    struct Case {
        size_t walker;
        Flight flight;
    };
    const Case cases[] = {{0, big}, {8, big}, {4, small}, {13, small}};
    for (const Case& c : cases) {
        const Walker& wk = Walkers()[c.walker];
        const Flight& f = c.flight;
        const int n = StairSteps(f.yBottom, f.yTop);
        const float step = (f.yTop - f.yBottom) / static_cast<float>(n);
        std::set<int> steps;
        for (float t = 0.0f; t < LoopOf(wk); t += 0.1f) {
            RouteState st;
            if (!WalkerState(wk, HourAt(wk, t), DECK, st) || st.seg < 0) {
                continue;
            }
            const Waypoint& a = wk.mRoute[static_cast<size_t>(st.seg)];
            const Waypoint& b = wk.mRoute[(static_cast<size_t>(st.seg) + 1) % wk.mRoute.size()];
            if (a.mKind != PATH_FIXED || b.mKind != PATH_FIXED || std::fabs(a.mY - b.mY) < 8.0f) {
                continue;
            }
            const float k = (st.y - f.yBottom) / step;
            ASSERT_NEAR(k, std::round(k), 1e-3f) << "walker " << c.walker + 1 << " x " << st.x;
            ASSERT_EQ(st.y, StairFootY(f.xBottom, f.yBottom, f.xTop, f.yTop, st.x));
            steps.insert(static_cast<int>(std::lround(k)));
        }
        // Down and up the whole flight.
        EXPECT_EQ(steps.size(), static_cast<size_t>(n + 1)) << "walker " << c.walker + 1;
    }
}

TEST_F(WalkersTest, IslandersGatherAtTheFireAtNine) {
    const IslandDef& isl = BeachIsland(WORLD_HOME);
    const float fire = BeachCenterX(WORLD_HOME) + 0.66f * isl.mWidth / 2.0f;
    struct Case {
        size_t walker;
        float offset;
        int act;
    };
    const Case cases[] = {{NIGHT_DANCER[0], -26.0f, ACT_DANCE},
                          {NIGHT_DANCER[1], -11.0f, ACT_DANCE},
                          {NIGHT_DANCER[2], 13.0f, ACT_DANCE},
                          {DRUMMER, 30.0f, ACT_DRUM}};
    for (int world : {WORLD_HOME, WORLD_SOUTH}) {
        // The roster lives on the home coast whichever world's island was asked about last.
        EXPECT_TRUE(std::isfinite(FootY(world, BeachCenterX(world)))) << world;
        EXPECT_GE(IslandPalmCount(world), 0) << world;
        for (const Case& c : cases) {
            const Walker& wk = Walkers()[c.walker];
            RouteState st;
            ASSERT_TRUE(WalkerState(wk, 21.0f, DECK, st)) << c.walker;
            ASSERT_GE(st.waitAt, 0);
            EXPECT_NEAR(st.x, fire + c.offset, 1e-3f) << c.walker;
            EXPECT_EQ(wk.mRoute[static_cast<size_t>(st.waitAt)].mAct, c.act);
            EXPECT_NEAR(st.y, BeachGroundY(WORLD_HOME, st.x), 1e-4f) << c.walker;
        }
        const std::vector<Walker> again = MakeIslandWalkers();
        ASSERT_EQ(again.size(), 13u) << world;
        for (size_t i = 0; i < again.size(); ++i) {
            EXPECT_EQ(again[i].mRoute.size(), Walkers()[16 + i].mRoute.size());
            EXPECT_EQ(again[i].mRoute[1].mX, Walkers()[16 + i].mRoute[1].mX) << world << " " << i;
        }
    }
}

TEST_F(WalkersTest, DanceClockKeepsAnEvenTempo) {
    // A 16 ms step moves the dance on a little, slower at dusk than by day, and never backwards.
    DanceClock dusk;
    dusk.step(0.016f, 0.3f);
    EXPECT_GT(dusk.mPhase, 0.0f);
    EXPECT_NEAR(dusk.mPhase, 0.016f * (0.55f + 0.45f * 0.3f) * 2.0f, 1e-6f);
    DanceClock day;
    day.step(0.016f, 1.0f);
    EXPECT_GT(day.mPhase, dusk.mPhase);
    // A long stall moves it at most one short step; a bad step or daylight never makes it jump.
    struct Case {
        float mDtS;
        float mDaylight;
        float mMaxStep;
    };
    const Case cases[] = {{5000.0f, 1.0f, 0.2f}, {-3.0f, 1.0f, 0.0f}, {0.016f, NAN, 0.04f}, {0.0f, 0.5f, 0.0f}};
    for (const Case& c : cases) {
        DanceClock clock;
        clock.mPhase = 10.0f;
        clock.step(c.mDtS, c.mDaylight);
        EXPECT_GE(clock.mPhase, 10.0f) << c.mDtS;
        EXPECT_LE(clock.mPhase - 10.0f, c.mMaxStep + 1e-5f) << c.mDtS;
    }
    // Two clocks are two dances.
    EXPECT_NE(dusk.mPhase, day.mPhase);
}

TEST_F(WalkersTest, DoorsOpenForThoseGoingThrough) {
    const Walker& wk = Walkers()[0];
    FrameView view = FrameViewAt(0.0f, -300.0f);
    Painter p(view);
    view.mHour = Hour(7, 48, 7.5f);
    EXPECT_EQ(DoorOpen(p, 315.0f), 1.0f);

    // Further out on his way to the stairs: the door swings shut over 5 ... 15 units, and the
    // door he passes on the hill stays shut.
    bool sawPartly = false, sawShut = false, sawPassing = false;
    for (float c = 30.05f; c < 50.0f; c += 0.05f) {
        view.mHour = HourAt(wk, c);
        RouteState st;
        ASSERT_TRUE(WalkerState(wk, view.mHour, DECK, st));
        if (st.seg != 0) {
            break;
        }
        const float dx = st.x - 315.0f;
        if (std::fabs(dx - 8.4f) < 0.05f) {
            EXPECT_NEAR(DoorOpen(p, 315.0f), 0.73f, 0.01f);
            sawPartly = true;
        }
        if (dx > 15.0f) {
            EXPECT_EQ(DoorOpen(p, 315.0f), 0.0f) << dx;
            sawShut = true;
        }
        if (std::fabs(st.x - 397.0f) < 3.0f) {
            EXPECT_EQ(DoorOpen(p, 397.0f), 0.0f);
            sawPassing = true;
        }
    }
    EXPECT_TRUE(sawPartly && sawShut && sawPassing);
    // The fish hall's door as a villager goes in for the morning.
    const Walker& buyer = Walkers()[4];
    bool sawHall = false;
    for (float c = 0.0f; c < LoopOf(buyer); c += 0.1f) {
        view.mHour = HourAt(buyer, c);
        RouteState st;
        if (WalkerState(buyer, view.mHour, DECK, st) && st.seg >= 0 && std::fabs(st.x - HALL_WX) < 4.0f) {
            EXPECT_EQ(DoorOpen(p, HALL_WX), 1.0f) << st.x;
            sawHall = true;
        }
    }
    EXPECT_TRUE(sawHall);
}

// Pixels drawn inside a box around a world point.
int LitAround(const SoftwareCanvas& c, const FrameView& v, float wx, float wy, int halfW, int up, int down) {
    const int sx = static_cast<int>(wx - v.mCamX);
    const int sy = static_cast<int>(wy - v.mCamY);
    int n = 0;
    for (int y = std::max(0, sy - up); y <= std::min(199, sy + down); ++y) {
        for (int x = std::max(0, sx - halfW); x <= std::min(199, sx + halfW); ++x) {
            n += c.isBlack(x, y) ? 0 : 1;
        }
    }
    return n;
}

TEST_F(WalkersTest, PierPeopleDrawnOnlyNearTheHarbour) {
    // The angler of walker 9 at noon, on a view around him.
    FrameView view = FrameViewAt(642.0f - 100.0f, -17.0f - 120.0f, 200.0f, 200.0f);
    view.mHour = 12.0f;
    {
        SoftwareCanvas canvas;
        DrawPierPeople(view, DECK);
        EXPECT_GT(LitAround(canvas, view, 642.0f, -17.0f, 4, 20, 0), 20);
        EXPECT_GT(LitAround(canvas, view, 642.0f - 8.0f, -17.0f, 3, 5, 0), 10); // his box
    }
    // In the small hours nobody is out on the pier.
    view.mHour = 2.5f;
    ResetSubmittedTriangles();
    DrawPierPeople(view, DECK);
    EXPECT_EQ(SubmittedTriangles(), 0u);
    view.mHour = 12.0f;
    view.mCamX = 1301.0f;
    ResetSubmittedTriangles();
    DrawPierPeople(view, DECK);
    EXPECT_EQ(SubmittedTriangles(), 0u);
}

TEST_F(WalkersTest, AnglerLightsALanternAfterDark) {
    constexpr float X = 500.0f;
    FrameView view = FrameViewAt(X - 100.0f, -17.0f - 120.0f, 200.0f, 200.0f);
    for (float daylight : {1.0f, 0.3f}) {
        view.mDaylight = daylight;
        SoftwareCanvas canvas;
        Painter p(view);
        DrawAngler(p, X, DECK, 1.0f, 18, 140.0f, 0.0f);
        p.flush();
        // Left of his box (he faces east), where only the lantern and its glow can be.
        EXPECT_EQ(LitAround(canvas, view, X - 13.0f, -19.4f, 1, 1, 1) > 0, daylight < 0.55f) << daylight;
    }
}

// Whether any pixel in a world box is near a colour.
bool ColourIn(const SoftwareCanvas& c, const FrameView& v, float x0, float y0, float x1, float y1,
              SDL_Color want) {
    for (int y = static_cast<int>(y0 - v.mCamY); y <= static_cast<int>(y1 - v.mCamY); ++y) {
        for (int x = static_cast<int>(x0 - v.mCamX); x <= static_cast<int>(x1 - v.mCamX); ++x) {
            if (x >= 0 && x < 200 && y >= 0 && y < 200 && Near(c.at(x, y), want.r, want.g, want.b, 30)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(WalkersTest, AnglerLandsHisCatchAtTheEndOfHisCycle) {
    // Walker 9's cycle of 140 s: the float on the water most of it, the catch coming up in the last 4.
    constexpr float X = 500.0f;
    constexpr SDL_Color FLOAT_RED{220, 40, 36, 255};
    constexpr SDL_Color FISH_SILVER{168, 182, 192, 255};
    FrameView view = FrameViewAt(X - 100.0f, -137.0f, 200.0f, 200.0f);
    struct Case {
        float time;
        bool landing;
    };
    const Case cases[] = {{100.0f, false}, {138.0f, true}, {240.0f, false}, {279.5f, true}};
    for (const Case& c : cases) {
        view.mTime = c.time;
        SoftwareCanvas canvas;
        Painter p(view);
        DrawAngler(p, X, DECK, 1.0f, 18, 140.0f, 0.0f);
        p.flush();
        // The float lies about 37 ahead of him on the calm surface (y 0).
        EXPECT_EQ(ColourIn(canvas, view, X + 33.0f, -4.0f, X + 40.0f, 1.0f, FLOAT_RED), !c.landing) << c.time;
        EXPECT_EQ(ColourIn(canvas, view, X + 12.0f, -30.0f, X + 34.0f, -1.0f, FISH_SILVER), c.landing)
            << c.time;
    }
}

TEST_F(WalkersTest, MonkeySleepsUnderItsPalmOffDuty) {
    const Walker& monkey = Walkers()[MONKEY0];
    ASSERT_EQ(monkey.mKind, PERSON_MONKEY);
    const float x = monkey.mRoute[0].mX;
    const float y = BeachGroundY(WORLD_HOME, x);
    FrameView view = FrameViewAt(x - 100.0f, y - 120.0f, 200.0f, 200.0f);
    view.mHour = 23.0f;
    SoftwareCanvas canvas;
    Painter p(view);
    DrawWalkers(p, 3, JETTY_DECK_Y);
    p.flush();
    EXPECT_GT(LitAround(canvas, view, x, y, 8, 10, 1), 10);
}

} // namespace
