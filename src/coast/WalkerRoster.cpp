// Who lives at the harbour and on the beach island, and their day: each walker's route between
// doors, stairs, the pier and the beach, and the hours it is out.
#include "Draw.hpp"
#include "Harbour.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Walkers.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// The islanders live on the home coast's beach island, whichever world is being played.
// Null when the home coast has no beach island.
const IslandDef* HomeBeach() {
    return HasBeachIsland(WORLD_HOME) ? &BeachIsland(WORLD_HOME) : nullptr;
}

// Only the kind, x, wait and inside flag are set here; mY, mFish and mAct keep their struct
// defaults (0, 0, ACT_NONE) unless a caller such as Fixd, Fish or Beach overwrites them.
Waypoint Point(float x, PathKind kind, float wait, bool inside) {
    Waypoint wp;
    wp.mX = x;
    wp.mKind = kind;
    wp.mWait = wait;
    wp.mInside = inside;
    return wp;
}

// Hill, Terr and Pier leave the foot y to PathY, which reads it from the hill path, the front
// terrace height or the deck y at evaluation time.
Waypoint Hill(float x, float wait = 0.0f, bool inside = false) {
    return Point(x, PATH_HILL, wait, inside);
}

Waypoint Terr(float x, float wait = 0.0f, bool inside = false) {
    return Point(x, PATH_TERRACE, wait, inside);
}

Waypoint Pier(float x, float wait = 0.0f, bool inside = false) {
    return Point(x, PATH_PIER, wait, inside);
}

// Fixd is the only maker that stores a y, since PathY reads mY only for PATH_FIXED; a segment with
// a fixed end is walked at STAIR_SPEED.
Waypoint Fixd(float x, float y, float wait = 0.0f, int act = ACT_NONE) {
    Waypoint wp = Point(x, PATH_FIXED, wait, false);
    wp.mY = y;
    wp.mAct = act;
    return wp;
}

// A non-zero mFish makes EvalPlanned face the figure this way while it waits; the callers pass -1
// or 1.
Waypoint Fish(float x, float wait, float facing) {
    Waypoint wp = Pier(x, wait);
    wp.mFish = facing;
    return wp;
}

// The foot y of an island point comes from IslandWalkY at evaluation time, so it follows the
// island's profile.
Waypoint Beach(float x, float wait = 0.0f, int act = ACT_NONE) {
    Waypoint wp = Point(x, PATH_ISLAND, wait, false);
    wp.mAct = act;
    return wp;
}

using Route = std::vector<Waypoint>;

void Append(Route& r, const Route& more) {
    r.insert(r.end(), more.begin(), more.end());
}

// The arguments follow the field order used throughout the roster: layer (0 hill, 1 terrace, 2
// pier, 3 island), kind, look, speed, active hours from/to, delay in minutes, rod, route.
Walker Make(int layer, PersonKind kind, unsigned look, float speed, float from, float to, float delay,
            bool rod, Route route) {
    Walker wk;
    wk.mLayer = layer;
    wk.mKind = kind;
    wk.mLook = look;
    wk.mSpeed = speed;
    wk.mFrom = from;
    wk.mTo = to;
    wk.mDelay = delay;
    wk.mRod = rod;
    wk.mRoute = std::move(route);
    return wk;
}

// This is the same formula WalkerState computes inline, so RouteLength with this seed sees the
// same segment speeds as the walker's own plan. For example, look 4 from 18.5 gives 4·31 + 185 =
// 309.
unsigned WalkerSeed(unsigned look, float from) {
    return look * 31u + static_cast<unsigned>(static_cast<int>(10.0f * from));
}

// --- the beach island ---------------------------------------------------------------------------

struct Hut {
    // These are copied from the island's hut; the door and x0 - 1 are platform points at floorY,
    // and stairsX is where the route meets the sand.
    float x0;
    float door;
    float stairsX;
    float floorY;
};

Hut HutOf(const IslandHut& h) {
    return Hut{h.x0, h.door, h.stairsX, h.floorY};
}

// Out of the hut's door, across the platform and down to the sand.
Route Out(const Hut& hut, float wait) {
    Waypoint door = Fixd(hut.door, hut.floorY, wait);
    door.mInside = true;
    // The step from the fixed platform point to the beach point mixes kinds, so SegmentY
    // interpolates y linearly and SegmentSpeed slows it to stair speed.
    return {door, Fixd(hut.x0 - 1.0f, hut.floorY), Beach(hut.stairsX)};
}

// Back up the steps; the loop then closes at the door.
Route In(const Hut& hut) {
    // This leg stops at the platform edge rather than repeating the door, because the route wraps
    // from its last point back to point 0.
    return {Beach(hut.stairsX), Fixd(hut.x0 - 1.0f, hut.floorY)};
}

// One trip out in the evening that lasts until midnight: the wait at x fills what the walk leaves.
Walker Evening(PersonKind kind, const Hut& hut, float x, int act, float from, float delay, unsigned look,
               float speed) {
    // Out yields three points, so the beach spot pushed next is index 3, the wait that is patched
    // below.
    Route r = Out(hut, 1.0f);
    r.push_back(Beach(x, 0.0f, act));
    Append(r, In(hut));
    // The walk is measured while the spot's wait is still 0, so it is the loop's time without that
    // stay.
    const float walk =
        RouteLength(r.data(), static_cast<int>(r.size()), speed, WALKER_PIER_DECK_Y, WalkerSeed(look, from));
    // The active window runs from `from` to midnight less the delay. For example, from 18.5 with
    // delay 3 gives 48·5.5 − 48·3/60 = 264 − 2.4 = 261.6 route seconds.
    const float window = SECONDS_PER_GAME_HOUR * (24.0f - from) - SECONDS_PER_GAME_HOUR * delay / 60.0f;
    // With the wait set to window − walk − 1.5, the loop comes to window − 1.5, so WalkerState's
    // trunc(window / loop) gives exactly one round that ends 1.5 s before midnight.
    r[3].mWait = std::max(5.0f, window - walk - 1.5f);
    return Make(3, kind, look, speed, from, 24.0f, delay, false, std::move(r));
}

} // namespace

// Without a home beach island the ground is flat at y 2. Otherwise it is lifted by the island's
// profile, centred for the current screen width.
float IslandWalkY(float x) {
    const IslandDef* isl = HomeBeach();
    if (isl == nullptr) {
        return 2.0f;
    }
    return 2.0f - IslandProfile(*isl, IslandCenterX(*isl, static_cast<float>(GlobalScreenWidth)), x);
}

std::vector<Walker> MakeWalkers(float lighthouseX, float hallX) {
    const float t0 = DoorX(kTerraceHouses[0], TERRACE_HOUSE_SEEDS[0]);
    const float t1 = DoorX(kTerraceHouses[1], TERRACE_HOUSE_SEEDS[1]);
    const float keeper = DoorX(KeeperHouse(lighthouseX), KEEPER_HOUSE_SEED);
    const float f0 = DoorX(kFrontHouses[0], FRONT_HOUSE_SEEDS[0]);
    const float f1 = DoorX(kFrontHouses[1], FRONT_HOUSE_SEEDS[1]);
    const float f2 = DoorX(kFrontHouses[2], FRONT_HOUSE_SEEDS[2]);
    float bottomX = 0.0f;
    float bottomY = 0.0f;
    float topX = 0.0f;
    float topY = 0.0f;
    // VillageStairs fills the four values by reference; the zeros only hold until then.
    VillageStairs(bottomX, bottomY, topX, topY);
    constexpr bool IN = true;

    // The long flight between the pier and the village, and the short one from the front terrace.
    const Route downBig = {Fixd(topX, topY), Fixd(bottomX, bottomY), Pier(bottomX + 10.0f)};
    const Route upBig = {Pier(bottomX + 10.0f), Fixd(bottomX, bottomY), Fixd(topX, topY)};
    const Route downSmall = {Terr(279.0f), Fixd(283.0f, -67.0f), Fixd(302.0f, PIER_FOOT_Y), Pier(306.0f)};
    // The way back up is the same points in reverse order.
    const Route upSmall(downSmall.rbegin(), downSmall.rend());

    const auto via = [](std::initializer_list<Route> parts) {
        Route r;
        for (const Route& part : parts) {
            Append(r, part);
        }
        return r;
    };
    // early and dawn are each shared by two walkers with the same look but different start hours.
    // Their seeds therefore differ (look 13: 453 from 5, 568 from 16.5), and so do their segment
    // speeds.
    const Route early = via({{Terr(f2, 20, IN)}, downSmall, {Fish(162.0f, 300.0f, -1.0f)}, upSmall});
    const Route dawn = via({{Hill(t0, 20, IN)}, downBig, {Fish(906.0f, 280.0f, 1.0f)}, upBig});

    std::vector<Walker> w;
    w.reserve(16);
    // From 7 with a 10-minute delay, the first step comes 48·10/60 = 8 route seconds after 7:00.
    w.push_back(Make(0, PERSON_ADULT, 0, 13, 7, 21.5f, 10, false,
                     via({{Hill(t0, 30, IN)}, downBig, {Pier(690, 18)}, upBig, {Hill(t1, 40, IN)}})));
    // Both points are inside, so this figure is seen only while walking between the keeper's door
    // and the lighthouse.
    w.push_back(Make(0, PERSON_ADULT, 8, 9, 5.5f, 23.5f, 3, false,
                     {Hill(keeper, 45, IN), Hill(lighthouseX, 30, IN)}));
    w.push_back(
        Make(0, PERSON_ADULT, 22, 11, 9, 19, 40, false, {Hill(t1, 50, IN), Hill(CHURCH_DOOR_X, 60, IN)}));
    w.push_back(Make(1, PERSON_ADULT, 13, 12, 8, 20.5f, 5, false,
                     {Terr(f0, 35, IN), Terr(f2, 20, IN), Terr(f1, 25, IN)}));
    w.push_back(Make(2, PERSON_ADULT, 12, 13, 6, 21, 20, false,
                     via({{Terr(f1, 50, IN)}, downSmall, {Pier(hallX, 35, IN)}, upSmall})));
    w.push_back(Make(2, PERSON_ADULT, 9, 12, 7, 19, 75, false,
                     via({{Terr(f0, 60, IN)}, downSmall, {Pier(hallX, 50, IN), Pier(560, 20)}, upSmall})));
    w.push_back(Make(2, PERSON_ADULT, 13, 11, 5, 11, 5, true, early));
    w.push_back(Make(2, PERSON_ADULT, 13, 11, 16.5f, 23.5f, 15, true, early));
    w.push_back(Make(2, PERSON_ADULT, 18, 11, 8, 19.5f, 25, true,
                     via({{Hill(t1, 20, IN)}, downBig, {Fish(642.0f, 320.0f, 1.0f)}, upBig})));
    w.push_back(Make(2, PERSON_ADULT, 10, 11, 4, 9.5f, 0, true, dawn));
    // mTo of 25 carries the window past midnight; WalkerState wraps the hour so this walker is
    // active from 18.5 to 1:00.
    w.push_back(Make(2, PERSON_ADULT, 10, 11, 18.5f, 25, 10, true, dawn));
    w.push_back(
        Make(1, PERSON_CHILD, 1, 19, 9, 19, 12, false,
             {Terr(f1, 40, IN), Terr(f2 + 34, 14), Terr(150, 6), Terr(f2 + 34, 10), Terr(f0, 25, IN)}));
    w.push_back(Make(1, PERSON_CHILD, 2, 17, 10, 18.5f, 30, false,
                     {Terr(f0, 30, IN), Terr(240, 8), Terr(20, 5), Terr(f1, 30, IN)}));
    w.push_back(Make(2, PERSON_CHILD, 21, 16, 16.5f, 21, 40, false,
                     via({{Terr(f2, 40, IN)}, downSmall, {Pier(178, 45)}, upSmall})));
    w.push_back(Make(0, PERSON_CHILD, 1, 18, 8.5f, 19, 55, false,
                     {Hill(t0, 50, IN), Hill(t1, 20, IN), Hill(t0, 10, IN)}));
    // The elder walks to the head of the stairs and looks out over the harbour a while, step by step.
    w.push_back(Make(
        0, PERSON_ELDER, 5, 6.5f, 10, 18, 25, false,
        {Hill(t1, 80, IN), Fixd(topX, topY, 40), Fixd(topX + 2.0f, topY, 40), Fixd(topX + 4.0f, topY, 40)}));
    // Sixteen walkers are pushed, matching the reserve.
    return w;
}

std::vector<Walker> MakeIslandWalkers() {
    std::vector<Walker> w;
    const IslandDef* isl = HomeBeach();
    // Islanders are only built when the home coast has a beach island and at least two huts;
    // otherwise the list comes back empty.
    if (isl == nullptr) {
        return w;
    }
    const std::vector<IslandHut> huts = IslandHuts(WORLD_HOME);
    const std::vector<Palm> palms = BeachPalms(WORLD_HOME);
    const float cx = BeachCenterX(WORLD_HOME);
    if (huts.size() < 2) {
        return w;
    }
    // Island spots are given as fractions of the half width from the beach centre. For example,
    // the fire sits at cx + 0.66·half.
    const float half = isl->mWidth / 2.0f;
    const Hut h1 = HutOf(huts[0]);
    const Hut h2 = HutOf(huts[1]);
    const float fire = cx + 0.66f * half;
    // The first two dancers live in the second hut and the third in the first.
    const Hut home[3] = {h2, h2, h1};
    const float danceOff[3] = {-26.0f, -11.0f, 13.0f};
    const float strollA[3] = {0.78f, 0.2f, -0.82f};
    const float strollB[3] = {0.55f, -0.3f, -0.4f};

    // Each dancer gets two entries with the same look: a day stroll ending at 18 and an evening
    // dance from 18.5, so the two never overlap. For i = 1 the day starts at 8.3 with a 35-minute
    // delay, and the dance starts with a 7-minute delay.
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        const unsigned look = static_cast<unsigned>(i);
        Route day = Out(home[i], 40);
        day.push_back(Beach(cx + strollA[i] * half, 20));
        day.push_back(Beach(cx + strollB[i] * half, 25));
        Append(day, In(home[i]));
        w.push_back(
            Make(3, PERSON_HULA, look, 9, 8.0f + 0.3f * fi, 18, 10.0f + 25.0f * fi, false, std::move(day)));
        w.push_back(
            Evening(PERSON_HULA, home[i], fire + danceOff[i], ACT_DANCE, 18.5f, 3.0f + 4.0f * fi, look, 9));
    }

    Route a = Out(h1, 30);
    a.push_back(Beach(cx - 0.45f * half, 30));
    a.push_back(Beach(cx - 0.3f * half, 15, ACT_SIT));
    Append(a, In(h1));
    w.push_back(Make(3, PERSON_NATIVE, 1, 10, 7, 17.5f, 20, false, std::move(a)));
    // The drummer shares the first hut and the evening fire, 30 units to the right of it.
    w.push_back(Evening(PERSON_NATIVE, h1, fire + 30.0f, ACT_DRUM, 18.5f, 1, 4, 10));

    Route spear = Out(h2, 20);
    spear.push_back(Beach(cx + 0.9f * half, 140, ACT_SPEAR));
    spear.push_back(Beach(cx + 0.75f * half, 20));
    Append(spear, In(h2));
    w.push_back(Make(3, PERSON_NATIVE, 2, 10, 6.5f, 17, 5, false, std::move(spear)));

    Route sitter = Out(h1, 20);
    sitter.push_back(Beach(h1.x0 + 44.0f, 200, ACT_SIT));
    Append(sitter, In(h1));
    w.push_back(Make(3, PERSON_NATIVE, 6, 7, 9, 19, 15, false, std::move(sitter)));

    Route runner = Out(h2, 20);
    runner.push_back(Beach(cx - 0.2f * half, 8));
    runner.push_back(Beach(cx + 0.15f * half, 5));
    runner.push_back(Beach(cx - 0.45f * half, 6));
    Append(runner, In(h2));
    w.push_back(Make(3, PERSON_NATIVE, 9, 18, 9, 18.5f, 30, false, std::move(runner)));

    // Two monkeys, where there are palms enough: from a nap under one palm up another one's trunk.
    const int count = static_cast<int>(palms.size());
    // Palm indices wrap by count. With 5 palms, monkey 0 naps at palm 0 and climbs palm 2, and
    // monkey 1 naps at palm 3 and climbs palm 7 % 5 = 2 as well.
    if (count > 3) {
        for (int m = 0; m < 2; ++m) {
            const Palm& sleep = palms[static_cast<size_t>((3 * m) % count)];
            const Palm& climb = palms[static_cast<size_t>((5 * m + 2) % count)];
            const float baseY = IslandWalkY(climb.x);
            // The perch is offset sideways by an amount taken from two hashes of the climbed
            // palm's seed and scaled by its height, so it matches that palm every call.
            const float bend =
                (0.9f * (Hash01(5, climb.seed) - 0.5f) + 0.72f * (Hash01(2, climb.seed) - 0.5f)) * climb.h *
                0.28f;
            const float fm = static_cast<float>(m);
            // Going from Beach(climb.x) to the fixed perch 0.75·h above the ground is a climb up
            // the trunk: its y is interpolated linearly and it is slowed to stair speed. The
            // following point brings the monkey back down.
            Route r = {Beach(sleep.x + 3.0f, 10),
                       Beach(cx + (m == 0 ? -0.55f : 0.3f) * half, 6, ACT_PERCH),
                       Beach(climb.x),
                       Fixd(climb.x + bend, baseY - 0.75f * climb.h, 25, ACT_PERCH),
                       Beach(climb.x),
                       Beach(cx + (m == 0 ? 0.1f : -0.1f) * half, 5, ACT_PERCH)};
            w.push_back(Make(3, PERSON_MONKEY, static_cast<unsigned>(m), 16.0f + 4.0f * fm, 6.0f + 0.5f * fm,
                             20.5f, 2, false, std::move(r)));
        }
    }
    return w;
}

const std::vector<Walker>& Walkers() {
    // The roster is built once, on first call, and never changes. RosterPlan relies on these fixed
    // addresses to turn a walker reference into its index.
    static const std::vector<Walker> roster = [] {
        // The harbour walkers come first, then the islanders, so roster indices follow that order.
        std::vector<Walker> all = MakeWalkers(LIGHTHOUSE_WX, HALL_WX);
        std::vector<Walker> islanders = MakeIslandWalkers();
        all.insert(all.end(), islanders.begin(), islanders.end());
        return all;
    }();
    return roster;
}

} // namespace Harbour
