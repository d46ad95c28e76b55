/*
 * Answers the walk's questions of place from the Harbour coast layout: where each area and level
 * can be walked, the foot height there, which flight an area has, how many steps a flight has and
 * how far a boat lies. Every place is the home coast's. Only the door list is kept, built once.
 */
#include "AshorePlaces.hpp"

#include "Ashore.hpp"

#include <algorithm>

namespace AshorePlaces {

// Built on the first call and kept for the rest of the run.
const std::vector<Harbour::VillageDoor>& Doors() {
    static const std::vector<Harbour::VillageDoor> sDoors = Harbour::VillageDoors();
    return sDoors;
}

bool PalmExists(int index) {
    return index >= 0 && index < Harbour::IslandPalmCount(ASHORE_WORLD);
}

void WalkRange(int area, int level, float& lo, float& hi) {
    if (area == ASHORE_AREA_HARBOUR) {
        if (level == 1) {
            Harbour::VillageRange(lo, hi);
        } else {
            lo = Harbour::PIER_WALK_LO;
            hi = Harbour::PIER_WALK_HI;
        }
    } else if (area == ASHORE_AREA_RUIN) {
        if (level == 1) {
            Harbour::RuinTopRange(ASHORE_WORLD, lo, hi);
        } else {
            // The pontoon runs from 5 px in from the jetty's west end to the foot of the ruin's
            // stairs; the other outputs go unused.
            float x0 = 0.0f, x1 = 0.0f, deck = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
            Harbour::RuinJetty(ASHORE_WORLD, x0, x1, deck);
            Harbour::RuinStairs(ASHORE_WORLD, hi, by, tx, ty);
            lo = x0 + 5.0f;
        }
    } else {
        Harbour::FootRange(ASHORE_WORLD, lo, hi);
    }
}

float GroundY(int area, int level, float x, const Water& water) {
    if (area == ASHORE_AREA_HARBOUR) {
        return level == 1 ? Harbour::VillageFootY(x) : Harbour::PIER_FOOT_Y;
    }
    if (area == ASHORE_AREA_RUIN) {
        return level == 1 ? Harbour::RuinTopY(ASHORE_WORLD, x)
                          : Harbour::RuinDeckFootY(ASHORE_WORLD, x, water);
    }
    return Harbour::FootY(ASHORE_WORLD, x);
}

void AreaStairs(int area, float& x0, float& y0, float& x1, float& y1) {
    if (area == ASHORE_AREA_RUIN) {
        Harbour::RuinStairs(ASHORE_WORLD, x0, y0, x1, y1);
    } else {
        Harbour::VillageStairs(x0, y0, x1, y1);
    }
}

// With hi 1000, a boat at 1050 counts as at 1000, so a walker at 990 is 10 px off; a boat at 1080
// is past the 70 px and counts where it lies, 90 px off.
float BoatDistance(float footX, float boatX, float lo, float hi) {
    float x = boatX;
    if (x > hi && x <= hi + MOORED_BEYOND_PX) {
        x = hi;
    } else if (x < lo && x >= lo - MOORED_BEYOND_PX) {
        x = lo;
    }
    return std::fabs(footX - x);
}

// The rise over STAIR_RISE, rounded, but never fewer than 4 steps.
int StairStepCount(float y0, float y1) {
    return std::max(4, static_cast<int>(std::lround(std::fabs(y1 - y0) / Harbour::STAIR_RISE)));
}

} // namespace AshorePlaces
