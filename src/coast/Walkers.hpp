// The harbour's and the beach island's people: fixed routes walked to a daily timetable. Nobody is
// simulated; where a figure stands is a pure function of the clock hour, so after a load or a time
// skip everybody is wherever the clock puts them. The same roster opens the doors they pass.
//
// World units of 0.1 m, y downwards, as in Harbour.hpp.
#pragma once

#include <vector>

namespace Harbour {

// Route seconds per game hour: at the normal clock rate people walk in real time.
constexpr float SECONDS_PER_GAME_HOUR = 48.0f;
// Deck y the roster is evaluated with at the harbour (the pier) and on the beach island.
constexpr float WALKER_PIER_DECK_Y = -13.0f;

// How a waypoint's foot y is found.
enum PathKind {
    PATH_HILL = 0,    // the village path on the hill
    PATH_TERRACE = 1, // the low front terrace
    PATH_PIER = 2,    // on the pier: deck y - 4
    PATH_FIXED = 3,   // the waypoint's own y (stairs, platforms, palm trunks)
    PATH_ISLAND = 4,  // the beach island's ground
};

// What a figure does while it waits at a waypoint.
enum Activity { ACT_NONE = 0, ACT_DANCE = 1, ACT_SIT = 2, ACT_DRUM = 3, ACT_SPEAR = 4, ACT_PERCH = 5 };

enum PersonKind {
    PERSON_ADULT = 0,
    PERSON_CHILD = 1,
    PERSON_ELDER = 2,
    PERSON_HULA = 3,
    PERSON_NATIVE = 4,
    PERSON_MONKEY = 5,
};

struct Waypoint {
    float mX = 0.0f;
    PathKind mKind = PATH_HILL;
    float mY = 0.0f;      // foot y, only for PATH_FIXED
    float mWait = 0.0f;   // route seconds spent here
    bool mInside = false; // inside a building: hidden while waiting, fading over 6 units at the door
    float mFish = 0.0f;   // non-zero: faces this way while waiting and fishes from the pier
    int mAct = ACT_NONE;  // Activity while waiting
};

struct Walker {
    int mLayer = 0;               // 0 hill, 1 front terrace, 2 pier, 3 beach island
    std::vector<Waypoint> mRoute; // a closed loop
    float mSpeed = 0.0f;          // units per route second
    float mFrom = 0.0f;           // active window, game hours; mTo may pass 24
    float mTo = 0.0f;
    float mDelay = 0.0f; // minutes after mFrom before the first step
    unsigned mLook = 0;  // appearance seed
    bool mRod = false;   // carries a fishing rod while walking
    PersonKind mKind = PERSON_ADULT;
};

struct RouteState {
    float x = 0.0f; // foot
    float y = 0.0f;
    float facing = 1.0f;
    float walk = 0.0f; // walk-cycle phase
    float alpha = 0.0f;
    float speed = 0.0f;
    int seg = -1; // segment being walked, -1 while waiting
    bool moving = false;
    int waitAt = -1; // waypoint being waited at, -1 while walking
};

// Ground y of the home coast's beach island, where the islanders live.
float IslandWalkY(float x);
// Foot y of a waypoint's kind of path at x.
float PathY(const Waypoint& wp, float x, float deckY);
// Walking speed on segment i (from point i to i + 1, wrapping), slower on stairs.
float SegmentSpeed(const Waypoint* wp, int n, int i, float speed, unsigned seed);
// Route seconds of one loop: every wait plus every segment at its own speed.
float RouteLength(const Waypoint* wp, int n, float speed, float deckY, unsigned seed);
// Where the figure is tt route seconds into its loop; false when it is not visible.
bool EvalRoute(const Waypoint* wp, int n, float speed, float deckY, unsigned seed, float tt, RouteState& st);
// The walker at a clock hour (0 ... 24); false when it is inactive or not visible.
bool WalkerState(const Walker& wk, float hour, float deckY, RouteState& st);

// The hula dancers' shared dance phase, kept by the game and stepped with it: it moves on by the
// time of each step (never backwards, at most 0.1 s a step) at (0.55 + 0.45 daylight) * 2 per
// second, so the dance slows in the dark without racing when the clock is large. Painters read it
// from the frame view.
struct DanceClock {
    float mPhase = 0.0f;
    void step(float dtS, float daylight);
};

std::vector<Walker> MakeWalkers(float lighthouseX, float hallX);
std::vector<Walker> MakeIslandWalkers();
// The whole roster, built once: the harbour's walkers, then the islanders.
const std::vector<Walker>& Walkers();

} // namespace Harbour
