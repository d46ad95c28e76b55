/*
 * Builds a world's seabed contents from its seed in a fixed order of passes. Seagrass uses the
 * caller's generator; rocks, algae, formations and kelp each use a WorldRng seeded with the world
 * seed plus that pass's offset. Corals and critters follow. Each pass walks x across the world in
 * random steps and rolls a placement chance from zone, substrate and beach influence. Algae run
 * after the rocks and take their lift from rockTopAt, and both the seagrass and algae passes
 * append to mPlants.
 */
#include "CRandom.hpp"
#include "Islands.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "World.hpp"
#include "WorldMath.hpp"
#include "WorldRng.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

// Generation passes. Each pass owns its generator, and the order of draws
// within a pass fixes the layout for a seed: draws that are made whether or not
// something is placed must stay, or every later object moves.

using WorldMath::SmoothStep;
using WorldMath::ZoneWeight;

namespace {

// Seed offsets of the passes.
constexpr unsigned SEED_ROCKS = 101;
constexpr unsigned SEED_FORMATIONS = 202;
constexpr unsigned SEED_KELP = 303;
constexpr unsigned SEED_ALGAE = 606;

} // namespace

// An unknown kind falls back to WORLD_HOME. Only mGone, mPlants and mRocks are cleared here, while
// the formation and kelp passes clear their own lists. The call order keeps seagrass ahead of
// algae in mPlants and places rocks before the algae that sit on them.
void World::generate(int worldKind, unsigned seed, GameRandom& rng) {
    mKind = (worldKind >= 0 && worldKind < WORLD_COUNT) ? worldKind : WORLD_HOME;
    mSeed = seed;
    mGone.clear();
    mPlants.clear();
    mRocks.clear();
    generateSeagrass(rng);
    generateRocks();
    generateAlgae();
    generateFormations();
    generateKelp();
    generateCorals();
    generateCritters();
}

void World::generateSeagrass(GameRandom& rng) {
    // Seagrass uses the game's everyday generator, seeded by the world.
    rng.seed(mSeed);
    bool south = mKind == WORLD_SOUTH;
    float w[SUBSTRATE_COUNT];
    for (float x = 900.0f; x < WORLD_LENGTH_PX;) {
        float m = x / WORLD_UNITS_PER_M;
        WorldZone z = zoneAt(x);
        substrateAt(x, w);
        // Low-frequency noise along the metre axis marks meadow patches. Density runs from 10%
        // outside a meadow to full inside one, weighted 0.95 by sand and 0.1 by gravel; full
        // meadow on pure sand gives 0.95, and 0.285 on the open coast.
        float meadow = SmoothStep(-0.25f, 0.2f, noise(m * 0.03f, 21));
        float density = (0.1f + 0.9f * meadow) * (0.95f * w[SUBSTRATE_SAND] + 0.1f * w[SUBSTRATE_GRAVEL]);
        if (z == ZONE_OPEN_COAST) {
            density *= 0.3f;
        }
        // The south has no seagrass, but the draw is still taken.
        if (rng.frand() <= density && !south) {
            SeaPlant p;
            p.mType = SeaPlant::SEAGRASS;
            p.mX = x;
            p.mHeight = 25.0f + rng.frand() * (z == ZONE_SHALLOWS ? 45.0f : 60.0f);
            p.mPhase = rng.frand() * TWO_PI_F;
            // The remainder 0 to 2 matches mColorVariant's range.
            p.mColorVariant = rng.next() % 3;
            p.mLift = 0.0f;
            p.mSeed = static_cast<unsigned>(rng.next());
            mPlants.push_back(p);
        }
        // The step of 9 to 35 px is drawn on every iteration, whether or not a plant was placed.
        x += 9.0f + 26.0f * rng.frand();
    }
}

void World::generateRocks() {
    WorldRng rng(mSeed + SEED_ROCKS);
    for (float x = 900.0f; x < WORLD_LENGTH_PX;) {
        float m = x / WORLD_UNITS_PER_M;
        WorldZone z = zoneAt(x);
        float chance = 0.12f;
        if (z == ZONE_SHALLOWS) {
            chance = 0.22f;
        } else if (z == ZONE_ROCKY_COAST) {
            chance = 0.85f;
        } else if (z == ZONE_REEF) {
            chance = 0.45f;
        }
        // Beach influence scales the zone chance down. With no beach nearby, a rocky-coast spot
        // places a rock 85% of the time.
        if (rng.f() <= (1.0f - BeachInfluence(mKind, m)) * chance) {
            bool rockyCoast = z == ZONE_ROCKY_COAST;
            SeaRock rock;
            rock.mX = x;
            rock.mRadius = 14.0f + rng.f() * (rockyCoast ? 55.0f : 35.0f);
            rock.mSeed = rng.next();
            mRocks.push_back(rock);
            float bigR = rock.mRadius;
            // On the rocky coast the number of companion rocks comes from rng.i(3); elsewhere
            // there is a 30% chance of one.
            int extra = rockyCoast ? static_cast<int>(rng.i(3)) : (rng.f() < 0.3f ? 1 : 0);
            for (int e = 0; e < extra; ++e) {
                float r = rng.range(0.3f, 0.6f) * bigR;
                float side = rng.f() < 0.5f ? -1.0f : 1.0f;
                float offset = rng.range(0.4f, 1.0f) * r;
                SeaRock small;
                // Companions sit beyond 0.8 of the main radius on a random side, so they overlap
                // its edge. Example: bigR 40, r 20 and offset 12 put the centre 44 px out,
                // spanning 24 to 64 px against the main rock's 40.
                small.mX = x + side * (0.8f * bigR + offset);
                small.mRadius = r;
                small.mSeed = rng.next();
                mRocks.push_back(small);
            }
        }
        x += 40.0f + 120.0f * rng.f();
    }
}

void World::generateAlgae() {
    WorldRng rng(mSeed + SEED_ALGAE);
    float w[SUBSTRATE_COUNT];
    // Runs over fixed bounds of 950 to 19980 px instead of WORLD_LENGTH_PX.
    for (float x = 950.0f; x < 19980.0f;) {
        WorldZone z = zoneAt(x);
        substrateAt(x, w);
        float lift = rockTopAt(x);
        float hard = w[SUBSTRATE_GRAVEL] + w[SUBSTRATE_ROCK];
        // A boulder top more than 3 px high gives a flat 0.55. Otherwise the chance grows with the
        // gravel-plus-rock share, up to 0.18.
        float chance = lift > 3.0f ? 0.55f : 0.18f * hard;
        if (z == ZONE_REEF) {
            chance *= 0.4f;
        } else if (z == ZONE_OPEN_COAST) {
            chance *= 0.15f;
        }
        if (rng.f() <= chance) {
            SeaPlant p;
            p.mType = rng.f() < 0.6f ? SeaPlant::RED_ALGAE : SeaPlant::SEA_LETTUCE;
            p.mX = x;
            p.mHeight = p.mType == SeaPlant::RED_ALGAE ? rng.range(8.0f, 18.0f) : rng.range(5.0f, 10.0f);
            p.mPhase = rng.range(0.0f, TWO_PI_F);
            p.mColorVariant = static_cast<int>(rng.i(3));
            // The lift stands the alga on the boulder top rather than on the ground line.
            p.mLift = lift;
            p.mSeed = rng.next();
            mPlants.push_back(p);
        }
        x += rng.range(8.0f, 30.0f);
    }
}

void World::generateFormations() {
    mFormations.clear();
    WorldRng rng(mSeed + SEED_FORMATIONS);
    for (float x = 1500.0f; x < 19800.0f;) {
        WorldZone z = zoneAt(x);
        // Keep the beach's shallows clear.
        if (BeachInfluence(mKind, x / WORLD_UNITS_PER_M) > 0.05f ||
            BeachInfluence(mKind, (x + 500.0f) / WORLD_UNITS_PER_M) > 0.05f) {
            // Skipping draws nothing from rng, so stretches that are skipped do not shift later
            // formations.
            x += 120.0f;
            continue;
        }
        SeaFormation fm;
        fm.mSeed = rng.next();

        float gap = 0.0f;
        if (z == ZONE_ROCKY_COAST) {
            float r = rng.f();
            fm.mType =
                r < 0.35f ? SeaFormation::PINNACLE : (r < 0.6f ? SeaFormation::ARCH : SeaFormation::RIDGE);
            gap = rng.range(60.0f, 260.0f);
        } else if (z == ZONE_REEF) {
            fm.mType = rng.f() < 0.7f ? SeaFormation::CORAL_MOUND : SeaFormation::RIDGE;
            gap = rng.range(80.0f, 300.0f);
        } else if (z == ZONE_SHALLOWS) {
            fm.mType = SeaFormation::RIDGE;
            gap = rng.range(400.0f, 900.0f);
        } else {
            fm.mType = SeaFormation::RIDGE;
            gap = rng.range(500.0f, 1100.0f);
        }

        float width = 0.0f;
        float height = 0.0f;
        switch (fm.mType) {
        case SeaFormation::PINNACLE:
            width = rng.range(70.0f, 190.0f);
            height = rng.range(110.0f, 230.0f);
            break;
        case SeaFormation::ARCH:
            width = rng.range(220.0f, 420.0f);
            height = rng.range(90.0f, 170.0f);
            break;
        case SeaFormation::CORAL_MOUND:
            width = rng.range(220.0f, 520.0f);
            height = rng.range(60.0f, 130.0f);
            break;
        case SeaFormation::RIDGE:
            width = rng.range(260.0f, 700.0f);
            height = rng.range(40.0f, z == ZONE_SHALLOWS ? 70.0f : 140.0f);
            break;
        }

        fm.mX0 = x;
        fm.mX1 = x + width;
        fm.mFog = rng.range(0.15f, 0.4f);
        // There is one sample every 6 px; a width of 300 gives 51. The narrowest formation is 70
        // px wide, so n - 1 is always above 0 when t is divided.
        int n = static_cast<int>(width / 6.0f) + 1;
        // Gives each formation its own offset into the noise, so shapes differ between formations.
        float ns = static_cast<float>(fm.mSeed % 10000u);
        float jag = fm.mType == SeaFormation::CORAL_MOUND ? 0.06f : 0.16f;
        fm.mTop.resize(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            float fi = static_cast<float>(i);
            float t = fi / static_cast<float>(n - 1);
            float c = 2.0f * t - 1.0f;
            float shape = 0.0f;
            if (fm.mType == SeaFormation::PINNACLE) {
                float skew = 0.25f * noise(ns * 0.37f, 41);
                // The pinnacle's peak is shifted off centre by up to a quarter of the half-width,
                // and the power of 1.6 sharpens it.
                shape = std::pow(std::max(0.0f, 1.0f - std::fabs(c - skew)), 1.6f);
            } else if (fm.mType == SeaFormation::CORAL_MOUND) {
                shape = std::sqrt(std::max(0.0f, 1.0f - c * c));
            } else {
                shape =
                    std::pow(std::max(0.0f, 1.0f - c * c), 0.7f) * (0.75f + 0.25f * noise(4.0f * t + ns, 42));
            }
            // Two octaves of jaggedness per sample: 6% for coral mounds and 16% for everything
            // else.
            float rough = 1.0f + jag * noise(0.45f * fi + ns, 43) + 0.6f * jag * noise(1.3f * fi + ns, 44);
            fm.mTop[static_cast<size_t>(i)] = std::max(0.0f, height * shape * rough);
        }

        if (fm.mType == SeaFormation::ARCH) {
            fm.mCaveX = rng.range(-0.2f, 0.2f) * width;
            fm.mCaveRx = rng.range(0.1f, 0.16f) * width;
            float ry = fm.mCaveRx * rng.range(0.7f, 1.1f);
            // The cave's vertical radius is capped at 0.45 of the height, so the cave stays inside
            // the formation.
            fm.mCaveRy = std::min(0.45f * height, ry);
            // The centre sits 0.55 Ry above the ground, so the cave's lower edge dips 0.45 Ry
            // below the ground line.
            fm.mCaveY = -0.55f * fm.mCaveRy;
        }

        mFormations.push_back(std::move(fm));
        // The advance is the gap plus 40 to 90% of the width, so a formation can start inside the
        // previous one; for example, width 400, gap 60 and factor 0.4 advance only 220 px.
        x += gap + width * rng.range(0.4f, 0.9f);
    }
}

void World::generateKelp() {
    mKelp.clear();
    // The list is cleared first, so the south is left with no kelp, and its generator is never
    // seeded.
    if (mKind == WORLD_SOUTH) {
        return;
    }
    WorldRng rng(mSeed + SEED_KELP);
    float w[SUBSTRATE_COUNT];
    for (float x = 900.0f; x < WORLD_LENGTH_PX;) {
        float m = x / WORLD_UNITS_PER_M;
        float forest = 0.5f + 0.5f * noise(m * 0.025f, 51);
        float rocky = ZoneWeight(m, 400.0f, 850.0f, 50.0f);
        float reef = ZoneWeight(m, 850.0f, 1350.0f, 50.0f);
        substrateAt(x, w);
        float hard = w[SUBSTRATE_GRAVEL] + w[SUBSTRATE_ROCK];
        // Forest kelp grows only where the noise passes 0.5, peaking past 0.75 within the rocky
        // weight. Reefs add a thin 6%, and gravel adds 4% only outside both zone weights.
        float density = 0.6f * SmoothStep(0.5f, 0.75f, forest) * rocky + 0.06f * reef +
                        0.04f * w[SUBSTRATE_GRAVEL] * (1.0f - rocky - reef);
        // A hard bottom lifts the factor from 0.4 to 1, and beach influence scales it down towards
        // 0.
        density *= (0.4f + 0.6f * hard) * (1.0f - BeachInfluence(mKind, m));
        if (rng.f() <= density) {
            SeaKelp k;
            float r = rng.f();
            k.mType = r < 0.65f ? SeaKelp::LAMINARIA : SeaKelp::SACCHARINA;
            k.mX = x;
            float h = k.mType == SeaKelp::LAMINARIA ? rng.range(55.0f, 120.0f) : rng.range(60.0f, 140.0f);
            // Denser forest grows taller kelp, from 70% of the drawn height where the forest is
            // thinnest to 100% where it is thickest.
            k.mHeight = h * (0.7f + 0.3f * forest);
            k.mPhase = rng.range(0.0f, TWO_PI_F);
            k.mSeed = rng.next();
            mKelp.push_back(k);
        }
        x += rng.range(10.0f, 26.0f);
    }
}
