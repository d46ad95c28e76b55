// Ashore on foot: going ashore and aboard again, walking the pier and the village, the beach island
// and the ruin, climbing stairs and palms, entering doors, the footsteps and the one-line prompt.
// Every position and ground height comes from the walkable coast in Harbour; what the walk needs of
// the boat, the gear and the world it is handed on each call.
#pragma once

#include "GameEvents.hpp"
#include "Harbour.hpp"
#include "Islands.hpp"

#include <vector>

class Boat;
class Water;

enum class FootMode {
    GROUND = 0,
    STAIRS_UP = 1,
    STAIRS_DOWN = 2,
    PLATFORM = 3, // a hut's platform on the beach island
    INSIDE = 4,
    PALM = 5,
};

// The only world with a coast to walk on: the walk's places are the home coast's.
constexpr int ASHORE_WORLD = WORLD_HOME;

// Where one can walk.
constexpr int ASHORE_AREA_BEACH = 0;
constexpr int ASHORE_AREA_HARBOUR = 1;
constexpr int ASHORE_AREA_RUIN = 2;

// The one-line prompt: what the keys do here.
enum class AshorePrompt {
    GO_ASHORE = 0,
    BOARD = 1,
    BACK_TO_BOAT = 2,
    CLIMB_STAIRS = 3,
    CLIMB_PALM = 4,
    ENTER_HUT = 5,
    DOWN_STAIRS = 6,
    WALK = 7,
    IN_HUT = 8,
    PALM_UP_DOWN = 9,
    STAIRS_UP_DOWN = 10,
    ENTER_FISH_HALL = 11,
    KNOCK = 12, // the village doors, by Harbour::VillageDoorKind from here
    ENTER_CHURCH = 13,
    ENTER_LIGHTHOUSE = 14,
    VISIT_KEEPER = 15,
    INSIDE = 16,
    FISH_HALL_OR_ASHORE = 17, // afloat where the hall is in reach too
};

// The text of a prompt in the current language.
std::string PromptText(AshorePrompt prompt);

// What a command or a step ashore leaves for the rest of the game to do.
enum class AshoreAction {
    NONE,
    WENT_ASHORE,    // the boat is moored where it lies: stop it
    BOARDED,        // back aboard the boat that brought the walker
    BOARDED_PARKED, // aboard the other, parked boat: the two swap places
    OPEN_FISH_HALL, // W at the fish hall's door
};

// What the walk reads of the rest of the game; it keeps none of it.
struct AshoreInputs {
    const Boat& mBoat;
    const Water& mWater;     // the ruin's pontoon rides it
    int mWorld = WORLD_HOME; // there is nowhere to walk in the south
    int mScreenW = 1280;     // the logical width the island art, and so the huts, is laid out for
    int mParkedWorld = -1;   // the other boat lies in this world ...
    float mParkedX = 0.0f;   // ... at this x
    bool mRodIdle = true;
    bool mNetOut = false;
    bool mHallOpen = false; // the fish hall's panel is open: the walker waits
};

// Everything the walk keeps. The save keeps only a place to stand (see Ashore::standingPlace).
struct AshoreState {
    bool mOnFoot = false;
    FootMode mMode = FootMode::GROUND;
    int mArea = ASHORE_AREA_BEACH;
    int mLevel = 0; // 0 the pier, jetty or pontoon; 1 the village or the ruin's top
    float mX = 0.0f;
    float mY = 0.0f; // foot y
    int mFacing = -1;
    float mWalk = 0.0f; // walk cycle phase, grows with the distance walked
    bool mMoving = false;
    bool mRunning = false;
    int mHut = -1;  // the beach hut whose ladder, platform or room the walker is on
    int mPalm = -1; // the palm being climbed
    float mStairX0 = 0.0f, mStairY0 = 0.0f, mStairX1 = 0.0f, mStairY1 = 0.0f; // the flight: bottom, top
    float mClimbT = 0.0f; // 0 ... 1 up a flight, 0 ... PALM_TOP up a palm
    int mDoorKind = -1;   // the village door gone through, -1 a hut's
    bool mTapUp = false;  // single presses, taken by the next step
    bool mTapDown = false;
    int mStepIndex = 0;  // footsteps walked, to sound each new one
    int mStairStep = -1; // the step of the flight stood on, -1 off the flights
    bool mGotCoconut = false;
    int mHutVisits = 0; // picks the greeting behind a door
};

class Ashore {
  public:
    // Afloat, stopped at the pier or a jetty with the gear in, at home.
    bool canGoAshore(const AshoreInputs& in) const;
    // On the ground beside the boat or the parked boat.
    bool canBoard(const AshoreInputs& in) const;
    // The F key: ashore, aboard, or a word why not.
    AshoreAction toggle(const AshoreInputs& in, Events& events);
    // A single press of up or down: stairs and doors take it on the next step.
    void tapUp() { mState.mTapUp = true; }
    void tapDown() { mState.mTapDown = true; }
    // One frame ashore: dir -1 ... 1 walks, up and down climb and go through doors, running is
    // Shift; footsteps and greetings go to the events. Call only on foot.
    AshoreAction step(int dtMs, float dir, bool upHeld, bool downHeld, bool running, const AshoreInputs& in,
                      Events& events);
    AshorePrompt prompt(const AshoreInputs& in) const;
    // The ground under the feet: 0 wood, 1 sand, 2 ground, 3 stone, -1 none (inside, up a palm, afloat).
    int surface() const;

    // Where a player ashore is kept in the save: a place on the ground (area, level, x).
    void standingPlace(int& area, int& level, float& x) const;
    // Puts the player ashore standing at a kept place, clamped into the walkable ranges.
    void placeAshore(int area, int level, float x, float facing, const Water& water);
    // Off the coast without a word (a jump, a loaded game); the visits are remembered.
    void leave();
    // Back to a new game.
    void reset();

    bool onFoot() const { return mState.mOnFoot; }
    FootMode mode() const { return mState.mMode; }
    bool inside() const { return mState.mOnFoot && mState.mMode == FootMode::INSIDE; }
    int area() const { return mState.mArea; }
    int level() const { return mState.mLevel; }
    float x() const { return mState.mX; }
    float y() const { return mState.mY; }
    int facing() const { return mState.mFacing; }
    float walkPhase() const { return mState.mWalk; }
    bool moving() const { return mState.mMoving; }
    bool running() const { return mState.mRunning; }

    const AshoreState& state() const { return mState; }
    // Any state is safe: indices outside the hut and palm lists are never followed.
    void setState(const AshoreState& state) { mState = state; }

  private:
    AshoreAction board(const AshoreInputs& in, Events& events);
    AshoreAction goAshore(const AshoreInputs& in, Events& events);
    // One frame of the walk by mode, before the footsteps.
    AshoreAction advance(float dt, float dir, bool up, bool down, const AshoreInputs& in, Events& events);
    AshoreAction moveOnGround(float dt, float dir, bool up, bool down, const AshoreInputs& in,
                              Events& events);
    void moveOnFlight(float dt, bool up, bool down, const AshoreInputs& in, Events& events);
    void moveOnPlatform(float dt, float dir, bool up, bool down, int screenW, Events& events);
    void stayInside(bool down, int screenW);
    void climbPalm(float dt, bool up, bool down, Events& events);
    // Walking along [lo, hi]: also pulls a position from outside the range back in.
    void walkAlong(float dt, float dir, float lo, float hi);
    void startFlight(float x0, float y0, float x1, float y1, bool upwards);
    void enterVillageDoor(const Harbour::VillageDoor& door, Events& events);

    // The huts of the current beach island, kept so that a frame ashore allocates nothing; a cache
    // that rebuilds itself when the island or the screen width changes.
    const std::vector<Harbour::IslandHut>& huts(int screenW) const;
    const Harbour::IslandHut* hutAt(int index, int screenW) const;

    AshoreState mState;
    mutable std::vector<Harbour::IslandHut> mHuts;
    mutable const IslandDef* mHutsIsland = nullptr;
    mutable int mHutsScreenW = 0;
};
