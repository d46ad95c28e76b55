/*
 * Answers point queries about the seabed at a world x: zone, depth in metres, substrate mix, rock
 * height, snag and rock nearness. Positions are converted to metres with WORLD_UNITS_PER_M, and
 * depth and substrate layer seeded value noise over the same zone bands the generators use. The
 * results are fixed for a given mSeed and mKind. Rock queries scan mRocks linearly. A separate
 * per-index timer list marks things as gone: setGone sets a timer, addRecovery counts it down and
 * resetGone drops them all.
 */
#include "Islands.hpp"
#include "Lang.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "World.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>

using WorldMath::SmoothStep;
using WorldMath::ZoneWeight;

// k selects an independent noise channel, and reusing a k gives the same curve.
float World::noise(float a, unsigned k) const {
    return ValueNoise1D(a, mSeed + k);
}

// Linear interpolation over mTop samples spread evenly from mX0 to mX1. With mX0 = 0, mX1 = 100
// and n = 3, x = 75 gives u = 1.5, i = 1 and f = 0.5, the mean of mTop[1] and mTop[2]. Outside the
// open interval, or with fewer than two samples, the result is 0.
float SeaFormation::topAt(float worldX) const {
    size_t n = mTop.size();
    if (worldX <= mX0 || worldX >= mX1 || n < 2) {
        return 0.0f;
    }
    float u = (worldX - mX0) / (mX1 - mX0) * static_cast<float>(n - 1);
    size_t i = static_cast<size_t>(u);
    // Covers rounding that lands u exactly on the last index.
    if (i >= n - 1) {
        return mTop[n - 1];
    }
    float f = u - static_cast<float>(i);
    return mTop[i] + (mTop[i + 1] - mTop[i]) * f;
}

// The bands are half-open, so exactly 400 m is rocky coast, not shallows.
WorldZone World::zoneAt(float worldX) const {
    float m = worldX / WORLD_UNITS_PER_M;
    if (m < 90.0f) {
        return ZONE_HARBOUR;
    }
    if (m < 400.0f) {
        return ZONE_SHALLOWS;
    }
    if (m < 850.0f) {
        return ZONE_ROCKY_COAST;
    }
    if (m < 1350.0f) {
        return ZONE_REEF;
    }
    return ZONE_OPEN_COAST;
}

const char* World::zoneName(WorldZone zone) {
    switch (zone) {
    case ZONE_HARBOUR:
        return Tr("Harbour", "Hafen");
    case ZONE_SHALLOWS:
        return Tr("Shallows", "Flachwasser");
    case ZONE_ROCKY_COAST:
        return Tr("Rocky coast", "Felsküste");
    case ZONE_REEF:
        return Tr("Coastal reef", "Küstenriff");
    case ZONE_OPEN_COAST:
        return Tr("Open coast", "Offene Küste");
    }
    // Returned only for a value outside the enum.
    return "";
}

float World::groundDepthM(float worldX) const {
    float m = worldX / WORLD_UNITS_PER_M;
    // The southern world is a noisy deep band held to 55..100 m, with no shoals, beach or
    // navigability floor.
    if (mKind == WORLD_SOUTH) {
        float d = 80.0f + 10.0f * noise(m * 0.004f, 1) + 4.0f * noise(m * 0.03f, 2) -
                  18.0f * std::max(0.0f, noise(m * 0.006f, 3)) * (0.7f + 0.3f * noise(m * 0.05f, 4));
        return std::clamp(d, 55.0f, 100.0f);
    }

    // Smooth steps add 42 m across 76..230 m, 6 m at each of the next two zone edges, and 34 m
    // into open water.
    float base = 3.5f + 0.6f * noise(m * 0.08f, 11) + 42.0f * SmoothStep(76.0f, 230.0f, m) +
                 6.0f * SmoothStep(380.0f, 520.0f, m) + 6.0f * SmoothStep(820.0f, 950.0f, m) +
                 34.0f * SmoothStep(1300.0f, 1600.0f, m);
    float rocky = SmoothStep(360.0f, 440.0f, m) * (1.0f - SmoothStep(810.0f, 890.0f, m));
    float reef = SmoothStep(810.0f, 890.0f, m) * (1.0f - SmoothStep(1290.0f, 1410.0f, m));
    float water = SmoothStep(70.0f, 140.0f, m);
    // The bumps are scaled by water, which is 0 before 70 m, so the harbour stays near the base
    // depth. The reef term subtracts up to 14 m, raising shallow patches.
    float bumps = 2.0f * noise(m * 0.01f, 6) + 1.5f * noise(m * 0.05f, 1) +
                  (3.0f * noise(m * 0.15f, 3) + 8.0f * noise(m * 0.04f, 2)) * rocky +
                  (2.0f * noise(m * 0.2f, 5) - 14.0f * std::fabs(noise(m * 0.03f, 4))) * reef;
    float d = base + water * bumps;

    int count = 0;
    const IslandDef* islands = GetIslands(mKind, count);
    for (int i = 0; i < count; ++i) {
        const IslandDef& isl = islands[i];
        if (isl.mShoalM <= 0.0f) {
            continue;
        }
        // For example, mWidth 400 gives a spread of 50 m. At 50 m from the anchor u is 1, so
        // exp(-1), about 0.37 of the shoal, is lifted.
        float spread = 30.0f + isl.mWidth / 20.0f;
        float u = (m - isl.mAnchorM) / spread;
        d -= isl.mShoalM * std::exp(-u * u) *
             (1.0f + 0.15f * noise(m * 0.08f, 50u + static_cast<unsigned>(i)));
    }

    float beach = BeachInfluence(mKind, m);
    if (beach > 0.0f) {
        float target = 2.0f + 0.4f * noise(m * 0.12f, 60);
        // Blends toward about 2 m as beach influence reaches 1.
        d = target * beach + d * (1.0f - beach);
    }
    // Open water stays navigable away from the beach.
    if (m > 90.0f && d < 6.0f && beach < 0.01f) {
        d = 6.0f;
    }
    // The 6 m floor above applies only past 90 m and away from the beach, and this clamp still
    // allows 1.6 m near shore.
    return std::clamp(d, 1.6f, 100.0f);
}

// weights must hold SUBSTRATE_COUNT floats. Each zone adds its own mix, two noise patches shift
// the mix, and the result is normalised to sum 1. An all-zero result becomes pure sand.
void World::substrateAt(float worldX, float* weights) const {
    float m = worldX / WORLD_UNITS_PER_M;
    float shallows = 1.0f - SmoothStep(360.0f, 440.0f, m);
    float rocky = ZoneWeight(m, 400.0f, 850.0f, 40.0f);
    float reef = ZoneWeight(m, 850.0f, 1350.0f, 50.0f);
    float open = SmoothStep(1300.0f, 1400.0f, m);
    float patch = 0.5f + 0.5f * noise(m * 0.045f, 31);
    float patch2 = 0.5f + 0.5f * noise(m * 0.07f, 32);

    float& sand = weights[SUBSTRATE_SAND];
    float& gravel = weights[SUBSTRATE_GRAVEL];
    float& rock = weights[SUBSTRATE_ROCK];
    float& rubble = weights[SUBSTRATE_RUBBLE];
    float& mud = weights[SUBSTRATE_MUD];
    sand = gravel = rock = rubble = mud = 0.0f;

    float gravelInSand = SmoothStep(0.62f, 0.8f, patch);
    sand += shallows * (1.0f - gravelInSand);
    gravel += shallows * gravelInSand;

    float sandPocket = SmoothStep(0.68f, 0.85f, patch2);
    rock += rocky * (1.0f - sandPocket) * (0.35f + 0.5f * patch);
    gravel += rocky * (1.0f - sandPocket) * (0.65f - 0.5f * patch);
    sand += rocky * sandPocket;

    rubble += reef * (0.55f + 0.3f * patch);
    rock += reef * (0.3f - 0.2f * patch);
    sand += reef * 0.15f * (1.0f - patch2);
    mud += reef * 0.15f * patch2;

    mud += open * (0.75f + 0.2f * patch);
    sand += open * (0.25f - 0.2f * patch);

    float beach = BeachInfluence(mKind, m);
    if (beach > 0.0f) {
        for (int i = 0; i < SUBSTRATE_COUNT; ++i) {
            weights[i] *= 1.0f - beach;
        }
        // At full beach the other weights become 0 and sand 1.5, which normalises to 1.
        sand += 1.5f * beach;
    }

    float sum = 0.0f;
    for (int i = 0; i < SUBSTRATE_COUNT; ++i) {
        sum += weights[i];
    }
    if (sum > 0.0001f) {
        for (int i = 0; i < SUBSTRATE_COUNT; ++i) {
            weights[i] /= sum;
        }
    } else {
        sand = 1.0f;
    }
}

// Returns the highest rock surface above ground at x, or 0 with no rock. A rock counts only within
// 0.7 R of its centre; there the shape still stands 0.186 R high, so the edge ends in a step.
float World::rockTopAt(float worldX) const {
    float best = 0.0f;
    for (const SeaRock& rock : mRocks) {
        float dx = std::fabs(worldX - rock.mX);
        float r = rock.mRadius;
        if (dx < 0.7f * r) {
            // A half-buried ellipse whose top stands 0.38 R above the ground.
            float h = 0.68f * r * std::sqrt(1.0f - dx * dx / (r * r)) - 0.3f * r;
            best = std::max(best, h);
        }
    }
    return best;
}

float World::snagAt(float worldX) const {
    // A rock top over 2 units is a full snag. Otherwise hardness is weighted from the substrate
    // and capped at 1.
    if (rockTopAt(worldX) > 2.0f) {
        return 1.0f;
    }
    float w[SUBSTRATE_COUNT];
    substrateAt(worldX, w);
    return std::min(1.0f, w[SUBSTRATE_ROCK] + 0.6f * w[SUBSTRATE_RUBBLE] + 0.15f * w[SUBSTRATE_GRAVEL]);
}

bool World::rocksNear(float worldX, float rangePx) const {
    for (const SeaRock& rock : mRocks) {
        // Only rocks of radius 12 or more count, reached within 0.7 R plus the range. Without one,
        // a rocky-enough substrate still answers true.
        if (rock.mRadius >= 12.0f && std::fabs(worldX - rock.mX) < 0.7f * rock.mRadius + rangePx) {
            return true;
        }
    }
    float w[SUBSTRATE_COUNT];
    substrateAt(worldX, w);
    return w[SUBSTRATE_ROCK] + 0.5f * w[SUBSTRATE_RUBBLE] >= 0.5f;
}

// Negative or unset indices count as present.
bool World::isGone(int index) const {
    return index >= 0 && static_cast<size_t>(index) < mGone.size() &&
           mGone[static_cast<size_t>(index)] > 0.0f;
}

void World::setGone(int index, float minutes) {
    if (index < 0) {
        return;
    }
    size_t i = static_cast<size_t>(index);
    if (i >= mGone.size()) {
        // New slots between the old end and i start at 0, which means not gone.
        mGone.resize(i + 1, 0.0f);
    }
    mGone[i] = minutes;
}

// Only running timers are reduced, never below 0.
void World::addRecovery(float minutes) {
    for (float& m : mGone) {
        if (m > 0.0f) {
            m = std::max(0.0f, m - minutes);
        }
    }
}

void World::resetGone() {
    mGone.clear();
}
