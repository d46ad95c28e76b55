#pragma once

// The two worlds, their seeds and the islands standing off each coast.

enum WorldKind {
    WORLD_HOME = 0,
    WORLD_SOUTH = 1,
    WORLD_COUNT = 2,
};

constexpr unsigned WORLD_SEED_HOME = 20261029u;
constexpr unsigned WORLD_SEED_SOUTH = 20268030u;

enum IslandKind {
    ISLAND_FOREST = 0,
    ISLAND_NEEDLE = 1,
    ISLAND_RUIN = 2,
    ISLAND_REEFROCKS = 3,
    ISLAND_LIGHTHOUSE = 4,
    ISLAND_ARCH = 5,
    ISLAND_BEACH = 6,
};

struct IslandDef {
    IslandKind mKind;
    float mAnchorM;     // centre, metres from the west end
    float mParallax;    // 1 = moves with the water, smaller = farther away
    float mWidth;       // picture width, world units
    float mHeight;      // height above the water, world units
    float mShoalM;      // how far the seabed rises around it (0 = none)
    unsigned mSeed;     // seed for drawn details
    float mArtParallax; // parallax used to place the art
};

unsigned WorldSeedFor(int world);

// Island table of a world; anything but the south is the home coast.
const IslandDef* GetIslands(int world, int& count);

// Placement of an island drawn with parallax; draw at IslandCenterX - IslandCameraX.
float IslandCenterX(const IslandDef& isl, float screenW);
float IslandCameraX(const IslandDef& isl, float camX, float screenW);

// 0 ... 1: how strongly a beach island of the world shapes the seabed at x (metres).
float BeachInfluence(int world, float worldM);

// Extra fraction of the screen height kept above the water near an island of the world (x in world
// units).
float IslandViewLift(int world, float worldX);

