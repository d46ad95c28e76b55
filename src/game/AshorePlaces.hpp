// The walk's distances and places: the walk ranges and ground of each area and level, the flights,
// the doors, and how far the walker is from a boat. Used by the Ashore files only.
#pragma once

#include "Harbour.hpp"

#include <cmath>
#include <vector>

class Water;

namespace AshorePlaces {

constexpr float WALK_SPEED_PX = 24.0f; // per second
constexpr float RUN_SPEED_PX = 48.0f;
constexpr float ASHORE_MAX_SPEED_MPS = 1.5f;
constexpr float HARBOUR_ASHORE_MAX_X = 1040.0f; // a boat as far as this lies at the pier
constexpr float HARBOUR_AREA_MAX_X = 1090.0f;
constexpr float PIER_HINT_MAX_X = 1340.0f;
constexpr float JETTY_HINT_REACH_PX = 600.0f;
constexpr float JETTY_ASHORE_FROM_PX = 10.0f;   // window past the jetty's west end ...
constexpr float JETTY_ASHORE_BEYOND_PX = 20.0f; // ... and beyond its east end
constexpr float BOARD_REACH_PX = 30.0f;
// A boat lying off the end of a walk range (left at the pier's end, moored beyond a jetty) is
// boarded from that end.
constexpr float MOORED_BEYOND_PX = 70.0f;
constexpr float STAIRS_REACH_PX = 12.0f;
constexpr float VILLAGE_DOOR_REACH_PX = 6.0f;
constexpr float HUT_STAIRS_REACH_PX = 9.0f;
constexpr float HUT_DOOR_REACH_PX = 5.0f;
constexpr float PALM_REACH_PX = 6.0f;
constexpr float PALM_TOP = 0.82f; // how far up the trunk one gets, and where the coconuts hang
constexpr float PALM_CLIMB_PER_S = 0.35f;
constexpr float STEP_OFF_PX = 3.0f; // where one stands after leaving a flight
constexpr float WALK_CYCLE_PER_PX = 0.45f;

inline bool Near(float a, float b, float reach) {
    return std::fabs(a - b) < reach;
}

// The village doors never change; kept so that a frame ashore allocates nothing.
const std::vector<Harbour::VillageDoor>& Doors();
bool PalmExists(int index);
// Where one walks on a level of an area.
void WalkRange(int area, int level, float& lo, float& hi);
// Foot y on the ground of a level at x.
float GroundY(int area, int level, float x, const Water& water);
// The flight of an area, bottom and top: the harbour's village stairs or the ruin's.
void AreaStairs(int area, float& x0, float& y0, float& x1, float& y1);
// How far the walker is from a boat, a boat lying just off an end of the walk range counting as at
// that end.
float BoatDistance(float footX, float boatX, float lo, float hi);
int StairStepCount(float y0, float y1);

} // namespace AshorePlaces
