// One frame ashore: walking on the ground and the flights, and the footsteps.
#include "Ashore.hpp"

#include "AshorePlaces.hpp"

#include <algorithm>
#include <cmath>

using namespace AshorePlaces;

namespace {

constexpr float PI_F = 3.14159265f;

// Footsteps sound at full volume when running and at three quarters when walking.
float StepVolume(bool running) {
    return running ? 1.0f : 0.75f;
}

} // namespace

AshoreAction Ashore::step(int dtMs, float dir, bool upHeld, bool downHeld, bool running,
                          const AshoreInputs& in, Events& events) {
    AshoreState& s = mState;
    s.mRunning = running;
    // Taps count for one frame only: they join the held keys and are cleared at once, even while
    // the hall's panel holds the walker.
    const bool up = upHeld || s.mTapUp;
    const bool down = downHeld || s.mTapDown;
    s.mTapUp = false;
    s.mTapDown = false;
    const float dt = static_cast<float>(dtMs) / 1000.0f;
    // The hall's panel holds the walker where they stand.
    const AshoreAction action =
        in.mHallOpen ? advance(dt, 0.0f, false, false, in, events) : advance(dt, dir, up, down, in, events);

    // A step every pi / 0.45 (about 7 units) of walking; the flights sound their own steps.
    const int stepIndex = static_cast<int>(std::floor(s.mWalk / PI_F));
    // On a flight the index is only kept in step with the walk, so stepping off does not sound a
    // stray step for the distance climbed.
    if (s.mMode == FootMode::STAIRS_UP || s.mMode == FootMode::STAIRS_DOWN) {
        s.mStepIndex = stepIndex;
        return action;
    }
    // Off the flights the step marker is -1, so moveOnFlight stays silent on the first frame of
    // the next flight.
    s.mStairStep = -1;
    if (stepIndex != s.mStepIndex) {
        s.mStepIndex = stepIndex;
        const int ground = surface();
        // Nothing sounds inside, up a palm or standing still; the step's parity goes along with
        // the surface.
        if (ground >= 0 && s.mMoving) {
            events.sound(SoundCue::FOOTSTEP, ground, stepIndex & 1, StepVolume(s.mRunning));
        }
    }
    return action;
}

// Runs the mode's handler, then measures how far the feet went to set the moving flag and the walk
// cycle.
AshoreAction Ashore::advance(float dt, float dir, bool up, bool down, const AshoreInputs& in,
                             Events& events) {
    AshoreState& s = mState;
    const float xBefore = s.mX;
    const float yBefore = s.mY;
    AshoreAction action = AshoreAction::NONE;
    switch (s.mMode) {
    case FootMode::GROUND:
        action = moveOnGround(dt, dir, up, down, in, events);
        break;
    case FootMode::STAIRS_UP:
    case FootMode::STAIRS_DOWN:
        moveOnFlight(dt, up, down, in, events);
        break;
    case FootMode::PLATFORM:
        moveOnPlatform(dt, dir, up, down, in.mScreenW, events);
        break;
    case FootMode::INSIDE:
        stayInside(down, in.mScreenW);
        break;
    case FootMode::PALM:
        climbPalm(dt, up, down, events);
        break;
    }
    // The pontoon rides the waves: only walking along it counts as moving.
    const bool bobbing = s.mMode == FootMode::GROUND && s.mArea == ASHORE_AREA_RUIN && s.mLevel == 0;
    // The distance is |dx| + |dy|: 2 px along and 1 px up adds 3 × 0.45 = 1.35 to the phase.
    const float moved = std::fabs(s.mX - xBefore) + (bobbing ? 0.0f : std::fabs(s.mY - yBefore));
    s.mMoving = moved > 0.01f;
    s.mWalk += WALK_CYCLE_PER_PX * moved;
    return action;
}

// The clamp applies even when dir is 0, which pulls a place outside [lo, hi] back in; the facing
// keeps its last value when standing still.
void Ashore::walkAlong(float dt, float dir, float lo, float hi) {
    AshoreState& s = mState;
    const float speed = s.mRunning ? RUN_SPEED_PX : WALK_SPEED_PX;
    s.mX = std::clamp(s.mX + dir * speed * dt, lo, hi);
    if (dir > 0.0f) {
        s.mFacing = 1;
    } else if (dir < 0.0f) {
        s.mFacing = -1;
    }
}

AshoreAction Ashore::moveOnGround(float dt, float dir, bool upHeld, bool downHeld, const AshoreInputs& in,
                                  Events& events) {
    AshoreState& s = mState;
    // Up and down together cancel out, as on a flight: the walker neither steps onto stairs nor
    // takes a door, and stays on the ground where the keys can still turn it either way.
    const bool up = upHeld && !downHeld;
    const bool down = downHeld && !upHeld;
    float lo = 0.0f, hi = 0.0f;
    WalkRange(s.mArea, s.mLevel, lo, hi);
    walkAlong(dt, dir, lo, hi);
    s.mY = GroundY(s.mArea, s.mLevel, s.mX, in.mWater);
    // Level 0 is reached from the flight's foot (sx0), level 1 from its head (sx1); village doors
    // are on the harbour's level 1 only.
    if (s.mArea == ASHORE_AREA_HARBOUR || s.mArea == ASHORE_AREA_RUIN) {
        float sx0 = 0.0f, sy0 = 0.0f, sx1 = 0.0f, sy1 = 0.0f;
        AreaStairs(s.mArea, sx0, sy0, sx1, sy1);
        if (s.mLevel == 0) {
            if (up && Near(s.mX, sx0, STAIRS_REACH_PX)) {
                startFlight(sx0, sy0, sx1, sy1, true);
            } else if (up && s.mArea == ASHORE_AREA_HARBOUR &&
                       Near(s.mX, Harbour::HALL_WX, Harbour::HALL_DOOR_REACH)) {
                return AshoreAction::OPEN_FISH_HALL;
            }
        } else if (down && Near(s.mX, sx1, STAIRS_REACH_PX)) {
            startFlight(sx0, sy0, sx1, sy1, false);
        } else if (up && s.mArea == ASHORE_AREA_HARBOUR) {
            for (const Harbour::VillageDoor& door : Doors()) {
                if (Near(s.mX, door.x, VILLAGE_DOOR_REACH_PX)) {
                    enterVillageDoor(door, events);
                    break;
                }
            }
        }
        return AshoreAction::NONE;
    }
    // On the beach only up does anything, and a hut's ladder is tried before a palm; the hut's
    // index is kept for the platform and the room.
    if (!up) {
        return AshoreAction::NONE;
    }
    const std::vector<Harbour::IslandHut>& list = huts(in.mScreenW);
    for (size_t i = 0; i < list.size(); ++i) {
        const Harbour::IslandHut& hut = list[i];
        if (Near(s.mX, hut.stairsX, HUT_STAIRS_REACH_PX)) {
            s.mHut = static_cast<int>(i);
            startFlight(hut.stairsX, hut.stairsY, hut.x0 + 1.5f, hut.floorY, true);
            return AshoreAction::NONE;
        }
    }
    for (int i = 0; i < Harbour::IslandPalmCount(ASHORE_WORLD); ++i) {
        if (Near(s.mX, Harbour::IslandPalmBaseX(ASHORE_WORLD, i), PALM_REACH_PX)) {
            s.mMode = FootMode::PALM;
            s.mPalm = i;
            s.mClimbT = 0.0f;
            s.mGotCoconut = false;
            break;
        }
    }
    return AshoreAction::NONE;
}

void Ashore::moveOnFlight(float dt, bool up, bool down, const AshoreInputs& in, Events& events) {
    AshoreState& s = mState;
    // A flight takes 0.06 s a step but at least 1.1 s, so up to 18 steps take 1.1 s and 25 steps
    // take 1.5 s.
    const int n = StairStepCount(s.mStairY0, s.mStairY1);
    const float flightS = std::max(1.1f, 0.06f * static_cast<float>(n));
    // Up and down together, or neither: the walker stands on the step.
    const bool climbing = up && !down;
    const bool descending = down && !up;
    if (climbing) {
        s.mClimbT = std::min(1.0f, s.mClimbT + dt / flightS);
        s.mMode = FootMode::STAIRS_UP;
    } else if (descending) {
        s.mClimbT = std::max(0.0f, s.mClimbT - dt / flightS);
        s.mMode = FootMode::STAIRS_DOWN;
    }
    // The step nearest the climb fraction: with 10 steps, 0.34 gives step 3 and 0.36 gives step 4.
    const int k = static_cast<int>(std::floor(s.mClimbT * static_cast<float>(n) + 0.5f));
    if (k != s.mStairStep) {
        // The marker is -1 on the first frame of a flight, so only the later step changes sound.
        if (s.mStairStep >= 0) {
            events.sound(SoundCue::FOOTSTEP, surface(), k & 1, StepVolume(false)); // a flight is never run
        }
        s.mStairStep = k;
    }
    // x glides with the fraction while y moves only in whole steps of the flight's rise.
    s.mX = s.mStairX0 + (s.mStairX1 - s.mStairX0) * s.mClimbT;
    s.mY = s.mStairY0 + (s.mStairY1 - s.mStairY0) * static_cast<float>(k) / static_cast<float>(n);
    const float rise = s.mStairX1 > s.mStairX0 ? 1.0f : -1.0f; // +1: the flight rises to the right
    // Climbing a flight that rises to the right faces right, descending it faces left; a vertical
    // flight keeps the facing.
    if (s.mStairX1 != s.mStairX0) {
        s.mFacing = (s.mMode == FootMode::STAIRS_UP) == (rise > 0.0f) ? 1 : -1;
    }
    // A hut ladder ends on the platform just past its edge; the harbour's and the ruin's flights
    // step off 3 px beyond the head onto level 1.
    if (s.mClimbT >= 1.0f && climbing) {
        if (s.mArea == ASHORE_AREA_BEACH) {
            s.mMode = FootMode::PLATFORM;
            s.mX = s.mStairX1 + 0.5f;
            s.mY = s.mStairY1;
        } else {
            s.mMode = FootMode::GROUND;
            s.mLevel = 1;
            s.mX = s.mStairX1 + STEP_OFF_PX * rise;
            s.mY = GroundY(s.mArea, 1, s.mX, in.mWater);
        }
    } else if (s.mClimbT <= 0.0f && descending) {
        s.mMode = FootMode::GROUND;
        s.mLevel = 0;
        s.mX = s.mStairX0 - STEP_OFF_PX * rise;
        s.mY = GroundY(s.mArea, 0, s.mX, in.mWater);
    }
}

void Ashore::startFlight(float x0, float y0, float x1, float y1, bool upwards) {
    AshoreState& s = mState;
    s.mStairX0 = x0;
    s.mStairY0 = y0;
    s.mStairX1 = x1;
    s.mStairY1 = y1;
    s.mMode = upwards ? FootMode::STAIRS_UP : FootMode::STAIRS_DOWN;
    // A flight is entered at the end one stands at: the foot going up, the head going down.
    s.mClimbT = upwards ? 0.0f : 1.0f;
}
