/*
 * Holds each world's fixed island table and looks it up by world. Two helpers place an island
 * drawn with parallax. Two more compute the effect of nearby islands on the seabed and on the
 * view, each as a maximum over that world's table.
 */
#include "Islands.hpp"

#include "Units.hpp"
#include "WorldMath.hpp"

#include <cmath>

namespace {

// Columns follow IslandDef: kind, anchor metres, parallax, width, height, shoal, seed, art
// parallax.
const IslandDef sIslands[] = {
    {ISLAND_FOREST, 520.0f, 0.9f, 420.0f, 150.0f, 16.0f, 1201u, 0.9f},
    {ISLAND_NEEDLE, 640.0f, 0.8f, 70.0f, 125.0f, 8.0f, 1202u, 0.8f},
    {ISLAND_RUIN, 1000.0f, 1.0f, 560.0f, 150.0f, 18.0f, 1203u, 0.9f},
    {ISLAND_BEACH, 1160.0f, 1.0f, 640.0f, 92.0f, 0.0f, 1204u, 1.0f},
    {ISLAND_LIGHTHOUSE, 1600.0f, 0.9f, 280.0f, 115.0f, 18.0f, 1205u, 0.9f},
    {ISLAND_ARCH, 1850.0f, 0.6f, 260.0f, 190.0f, 0.0f, 1206u, 0.6f},
};

// The arch is the same rock at both ends of the passage.
const IslandDef sIslandsSouth[] = {
    {ISLAND_ARCH, 1850.0f, 0.6f, 260.0f, 190.0f, 0.0f, 1206u, 0.6f},
};

// Both counts come from the arrays, so adding a row needs no other change.
constexpr int ISLAND_COUNT_HOME = static_cast<int>(sizeof(sIslands) / sizeof(sIslands[0]));
constexpr int ISLAND_COUNT_SOUTH = static_cast<int>(sizeof(sIslandsSouth) / sizeof(sIslandsSouth[0]));

} // namespace

// Any value other than WORLD_SOUTH gets the home seed.
unsigned WorldSeedFor(int world) {
    return world == WORLD_SOUTH ? WORLD_SEED_SOUTH : WORLD_SEED_HOME;
}

const IslandDef* GetIslands(int world, int& count) {
    if (world == WORLD_SOUTH) {
        count = ISLAND_COUNT_SOUTH;
        return sIslandsSouth;
    }
    count = ISLAND_COUNT_HOME;
    return sIslands;
}

// With art parallax 1, this is the anchor in world units; smaller values pull it toward half the
// screen width.
float IslandCenterX(const IslandDef& isl, float screenW) {
    float base = WORLD_UNITS_PER_M * isl.mAnchorM - screenW / 2.0f;
    return isl.mArtParallax * base + screenW / 2.0f;
}

// Subtracted from IslandCenterX, this gives screenW/2 - mParallax*(camX - base). The island is
// centred when camX equals base, and it drifts mParallax units per unit of camera movement.
float IslandCameraX(const IslandDef& isl, float camX, float screenW) {
    float base = WORLD_UNITS_PER_M * isl.mAnchorM - screenW / 2.0f;
    return isl.mArtParallax * base + (camX - base) * isl.mParallax;
}

// Strongest single beach, not a sum. Influence falls from 1 toward 0 as the distance grows from 35
// to 105 m through SmoothStep. The south table has no beach, so there it is always 0.
float BeachInfluence(int world, float worldM) {
    int count = 0;
    const IslandDef* islands = GetIslands(world, count);
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind != ISLAND_BEACH) {
            continue;
        }
        float k = 1.0f - WorldMath::SmoothStep(35.0f, 105.0f, std::fabs(worldM - islands[i].mAnchorM));
        if (k > best) {
            best = k;
        }
    }
    return best;
}

float IslandViewLift(int world, float worldX) {
    int count = 0;
    const IslandDef* islands = GetIslands(world, count);
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        float d = std::fabs(worldX / WORLD_UNITS_PER_M - islands[i].mAnchorM);
        float k = 1.0f - WorldMath::SmoothStep(35.0f, 100.0f, d);
        // Taller islands ask for more headroom: a height of 92 gives 162/720 ≈ 0.225, while forest
        // at 150 gives ≈ 0.306, capped to 0.3.
        float want = (70.0f + islands[i].mHeight) / 720.0f;
        if (want > 0.3f) {
            want = 0.3f;
        }
        if (k * want > best) {
            best = k * want;
        }
    }
    return best;
}
