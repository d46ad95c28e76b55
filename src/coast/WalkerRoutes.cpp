// Walking a route: where a figure stands a given number of route seconds into its loop, and where a
// walker of the roster is at a clock hour. Path heights along the hill are costly, so the roster's
// waypoint heights and segment timings are worked out once per deck y and kept.
#include "Harbour.hpp"
#include "Hash.hpp"
#include "Walkers.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Harbour {
namespace {

constexpr float STAIR_SPEED = 0.62f;    // on stairs and ladders everybody slows down
constexpr float FADE_UNITS = 6.0f;      // walking out of a door or into one
constexpr float STAIRS_MIN_RISE = 8.0f; // two fixed points further apart in height are a flight

// Everything about a route that does not depend on the clock.
struct RoutePlan {
    std::vector<float> mY;     // foot y of each waypoint
    std::vector<float> mSpeed; // segment i runs from point i to point i + 1, wrapping
    std::vector<float> mDist;
    std::vector<float> mEnd; // route time at which segment i is walked: the running sum of waits and walks
    float mLoop = 0.0f;      // route seconds of one loop
};

bool BadRoute(const Waypoint* wp, int n, float speed) {
    return wp == nullptr || n < 2 || !(speed > 0.0f) || !std::isfinite(speed);
}

void PlanRoute(const Waypoint* wp, int n, float speed, float deckY, unsigned seed, RoutePlan& plan) {
    const size_t count = static_cast<size_t>(n);
    plan.mY.resize(count);
    plan.mSpeed.resize(count);
    plan.mDist.resize(count);
    plan.mEnd.resize(count);
    for (int i = 0; i < n; ++i) {
        plan.mY[static_cast<size_t>(i)] = PathY(wp[i], wp[i].mX, deckY);
    }
    float total = 0.0f;
    for (int i = 0; i < n; ++i) {
        const size_t a = static_cast<size_t>(i);
        const size_t b = static_cast<size_t>((i + 1) % n);
        const float dist = std::hypot(wp[b].mX - wp[a].mX, plan.mY[b] - plan.mY[a]);
        const float sp = SegmentSpeed(wp, n, i, speed, seed);
        plan.mSpeed[a] = sp;
        plan.mDist[a] = dist;
        total += wp[a].mWait + dist / sp;
        plan.mEnd[a] = total;
    }
    plan.mLoop = total;
}

// Foot y part u of the way along segment i at x.
float SegmentY(const Waypoint& a, const Waypoint& b, float ya, float yb, float x, float u, float deckY) {
    if (a.mKind == b.mKind && a.mKind != PATH_FIXED) {
        return PathY(a, x, deckY);
    }
    if (a.mKind == PATH_FIXED && b.mKind == PATH_FIXED && std::fabs(ya - yb) > STAIRS_MIN_RISE) {
        const bool aLower = ya > yb; // y grows downwards
        const float xBottom = aLower ? a.mX : b.mX;
        const float yBottom = aLower ? ya : yb;
        const float xTop = aLower ? b.mX : a.mX;
        const float yTop = aLower ? yb : ya;
        return StairFootY(xBottom, yBottom, xTop, yTop, x);
    }
    return ya + u * (yb - ya);
}

bool EvalPlanned(const Waypoint* wp, int n, const RoutePlan& plan, float deckY, float tt, RouteState& st) {
    st = RouteState{};
    if (!std::isfinite(tt) || tt < 0.0f) {
        return false;
    }
    float start = 0.0f; // route time at which waypoint i is reached
    float walked = 0.0f;
    for (int i = 0; i < n; ++i) {
        const size_t a = static_cast<size_t>(i);
        const size_t b = static_cast<size_t>((i + 1) % n);
        const Waypoint& from = wp[a];
        const float leave = start + from.mWait;
        if (tt < leave) {
            st.x = from.mX;
            st.y = plan.mY[a];
            st.facing = from.mFish != 0.0f ? from.mFish : 1.0f;
            st.alpha = 1.0f;
            st.waitAt = i;
            return !from.mInside;
        }
        if (tt < plan.mEnd[a]) {
            const Waypoint& to = wp[b];
            const float sp = plan.mSpeed[a];
            const float dur = plan.mDist[a] / sp;
            const float t = tt - leave;
            const float u = dur > 0.0f ? std::min(1.0f, t / dur) : 1.0f;
            st.x = from.mX + u * (to.mX - from.mX);
            st.y = SegmentY(from, to, plan.mY[a], plan.mY[b], st.x, u, deckY);
            st.facing = to.mX >= from.mX ? 1.0f : -1.0f;
            st.moving = true;
            st.speed = sp;
            st.walk = 0.45f * (t * sp + walked);
            st.seg = i;
            const float fadeIn = from.mInside ? std::min(1.0f, t * sp / FADE_UNITS) : 1.0f;
            const float fadeOut = to.mInside ? std::min(1.0f, (dur - t) * sp / FADE_UNITS) : 1.0f;
            st.alpha = std::clamp(std::min(fadeIn, fadeOut), 0.0f, 1.0f);
            return true;
        }
        start = plan.mEnd[a];
        walked += plan.mDist[a];
    }
    return false;
}

// The roster's plans, per deck y it was asked about (the pier's and the jetty's), built on demand.
struct RosterPlans {
    float mDeckY = 0.0f;
    std::vector<RoutePlan> mPlans;
    std::vector<bool> mReady;
};

constexpr int ROSTER_PLAN_SLOTS = 4;

const RoutePlan* RosterPlan(const Walker& wk, float deckY, unsigned seed) {
    const std::vector<Walker>& roster = Walkers();
    const std::less<const Walker*> before;
    if (roster.empty() || before(&wk, roster.data()) || !before(&wk, roster.data() + roster.size())) {
        return nullptr;
    }
    static RosterPlans sSlots[ROSTER_PLAN_SLOTS];
    static int sUsed = 0;
    static int sNext = 0;
    RosterPlans* slot = nullptr;
    for (int s = 0; s < sUsed; ++s) {
        if (sSlots[s].mDeckY == deckY) {
            slot = &sSlots[s];
            break;
        }
    }
    if (slot == nullptr) {
        // A new deck y: take a free slot, or the oldest one.
        slot = &sSlots[sNext];
        sNext = (sNext + 1) % ROSTER_PLAN_SLOTS;
        sUsed = std::min(sUsed + 1, ROSTER_PLAN_SLOTS);
        slot->mDeckY = deckY;
        slot->mPlans.assign(roster.size(), RoutePlan{});
        slot->mReady.assign(roster.size(), false);
    }
    const size_t i = static_cast<size_t>(&wk - roster.data());
    if (!slot->mReady[i]) {
        PlanRoute(wk.mRoute.data(), static_cast<int>(wk.mRoute.size()), wk.mSpeed, deckY, seed,
                  slot->mPlans[i]);
        slot->mReady[i] = true;
    }
    return &slot->mPlans[i];
}

} // namespace

float PathY(const Waypoint& wp, float x, float deckY) {
    switch (wp.mKind) {
    case PATH_HILL:
        return HillWalkY(x);
    case PATH_TERRACE:
        return 3.0f - FrontTerraceHeight(x);
    case PATH_PIER:
        return deckY - 4.0f;
    case PATH_ISLAND:
        return IslandWalkY(x);
    case PATH_FIXED:
    default:
        return wp.mY;
    }
}

float SegmentSpeed(const Waypoint* wp, int n, int i, float speed, unsigned seed) {
    if (wp == nullptr || n <= 0 || i < 0) {
        return 0.0f;
    }
    const Waypoint& a = wp[i % n];
    const Waypoint& b = wp[(i + 1) % n];
    const float stairs = (a.mKind == PATH_FIXED || b.mKind == PATH_FIXED) ? STAIR_SPEED : 1.0f;
    return speed * (0.82f + 0.36f * Hash01(i + 300, seed)) * stairs;
}

float RouteLength(const Waypoint* wp, int n, float speed, float deckY, unsigned seed) {
    if (BadRoute(wp, n, speed)) {
        return 0.0f;
    }
    static RoutePlan sPlan; // reused: no allocation once it has grown
    PlanRoute(wp, n, speed, deckY, seed, sPlan);
    return sPlan.mLoop;
}

bool EvalRoute(const Waypoint* wp, int n, float speed, float deckY, unsigned seed, float tt, RouteState& st) {
    if (BadRoute(wp, n, speed)) {
        st = RouteState{};
        return false;
    }
    static RoutePlan sPlan;
    PlanRoute(wp, n, speed, deckY, seed, sPlan);
    return EvalPlanned(wp, n, sPlan, deckY, tt, st);
}

bool WalkerState(const Walker& wk, float hour, float deckY, RouteState& st) {
    st = RouteState{};
    const int n = static_cast<int>(wk.mRoute.size());
    if (BadRoute(wk.mRoute.data(), n, wk.mSpeed) || !std::isfinite(hour) || !std::isfinite(wk.mFrom) ||
        !std::isfinite(wk.mTo) || !std::isfinite(wk.mDelay)) {
        return false;
    }
    hour = std::fmod(hour, 24.0f);
    if (hour < 0.0f) {
        hour += 24.0f;
    }
    float h = hour - wk.mFrom;
    if (h < 0.0f) {
        h += 24.0f;
    }
    if (h >= wk.mTo - wk.mFrom) {
        return false;
    }
    const float delayS = SECONDS_PER_GAME_HOUR * wk.mDelay / 60.0f;
    const float c = SECONDS_PER_GAME_HOUR * h - delayS;
    if (c < 0.0f) {
        return false;
    }
    const unsigned seed = wk.mLook * 31u + static_cast<unsigned>(static_cast<int>(10.0f * wk.mFrom));
    const RoutePlan* plan = RosterPlan(wk, deckY, seed);
    static RoutePlan sPlan;
    if (plan == nullptr) {
        PlanRoute(wk.mRoute.data(), n, wk.mSpeed, deckY, seed, sPlan);
        plan = &sPlan;
    }
    const float d = plan->mLoop;
    if (!(d > 0.0f) || !std::isfinite(d)) {
        return false;
    }
    const float window = SECONDS_PER_GAME_HOUR * (wk.mTo - wk.mFrom) - delayS;
    const float rounds = std::trunc(window / d);
    if (!(rounds > 0.0f) || c >= rounds * d) {
        return false;
    }
    return EvalPlanned(wk.mRoute.data(), n, *plan, deckY, std::fmod(c, d), st);
}

} // namespace Harbour
