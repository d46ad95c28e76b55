// Worlds and small populations shared by the fish tests.
#pragma once

#include "Fish.hpp"
#include "Islands.hpp"
#include "World.hpp"

// Generation is the slow part, so each world is built once per test run. The current world is
// left selected because the seabed queries read it on every call.
inline const World& TestWorld(int which) {
    static World sWorlds[WORLD_COUNT];
    static bool sBuilt[WORLD_COUNT] = {false, false};
    which = which == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;
    SetCurrentWorld(which);
    if (!sBuilt[which]) {
        sWorlds[which].generate(WorldSeedFor(which));
        sBuilt[which] = true;
    }
    return sWorlds[which];
}

// A fish of the species at rest at pos, with every timer cleared.
inline Fish MakeFish(int species, Vec2 pos, float lengthCm) {
    const FishSpecies& sp = GetFishSpecies(species);
    Fish fish;
    fish.mSpecies = species;
    fish.mLengthCm = lengthCm;
    fish.mWeightKg = sp.mWeightFactor * lengthCm * lengthCm * lengthCm / 1000000.0f;
    fish.mPos = pos;
    fish.mTarget = pos;
    fish.mHomeX = pos.x;
    return fish;
}
