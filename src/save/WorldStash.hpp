// One world's living population, frozen while the player is in the other world. A plain value:
// copied into the save file and back, and thawed when the player returns.
#pragma once

#include "Fish.hpp"
#include "Forage.hpp"
#include "SeaLife.hpp"

#include <vector>

// A seabed crab or octopus taken by the net, and the game minutes until it is back.
struct GoneCritter {
    int mIndex = 0;
    float mMinutes = 0.0f;
};

// One world's population frozen while the player is in the other world.
struct WorldStash {
    bool mValid = false;
    float mLeftAtMin = 0.0f; // total game minutes when the world was left
    std::vector<FishSave> mFish;
    std::vector<SchoolSave> mSchools;
    std::vector<SharkSave> mSharks;
    std::vector<GoneCritter> mGoneCritters;
    std::vector<Forage::ForageSave> mForage;
};
