// Worlds and small populations shared by the fish tests.
#pragma once

#include "CRandom.hpp"
#include "Fish.hpp"
#include "Islands.hpp"
#include "World.hpp"

// Each world is built once per test run, on a generator of its own so that building it disturbs
// no test's sequence.
inline const World& TestWorld(int which) {
    static World sWorlds[WORLD_COUNT];
    static bool sBuilt[WORLD_COUNT] = {false, false};
    which = which == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;
    if (!sBuilt[which]) {
        GameRandom rng;
        sWorlds[which].generate(which, WorldSeedFor(which), rng);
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
