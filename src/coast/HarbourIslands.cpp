// The two islands one can walk on: the beach island and the ruin island.
#include "Harbour.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "Water.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

float ScreenW() {
    return static_cast<float>(GlobalScreenWidth);
}

// Returns the first island of the world with that kind and sets found. When there is none it
// clears found and returns the first island, so found is what tells the two cases apart.
const IslandDef& FirstIslandOfKind(int world, IslandKind kind, bool& found) {
    int count = 0;
    const IslandDef* islands = GetIslands(world, count);
    for (int i = 0; i < count; ++i) {
        if (islands[i].mKind == kind) {
            found = true;
            return islands[i];
        }
    }
    found = false;
    return islands[0];
}

// The art x under world x, with the camera centred on x.
float ArtX(const IslandDef& isl, float x) {
    // Asks the island camera for a view whose left edge puts x at the screen's centre, then adds
    // half the width back to get the art x there.
    const float w = ScreenW();
    return IslandCameraX(isl, x - w / 2.0f, w) + w / 2.0f;
}

// The beach island's centre (art x) and ground, from the island itself.
float CenterOf(const IslandDef& isl) {
    return IslandCenterX(isl, ScreenW());
}

float BeachGroundOf(const IslandDef& isl, float x) {
    // The profile height is turned into a downward-growing y, offset by 2.
    return 2.0f - IslandProfile(isl, CenterOf(isl), x);
}

std::vector<IslandHut> HutsOf(const IslandDef& isl) {
    const float centre = CenterOf(isl);
    const float half = isl.mWidth / 2.0f;
    // Hut left edges sit at fixed fractions of the half-width. For a width of 600 they are centre
    // - 186 and centre + 120.
    const float lefts[2] = {centre - 0.62f * half, centre + 0.4f * half};
    const float widths[2] = {30.0f, 34.0f};
    std::vector<IslandHut> huts;
    huts.reserve(2);
    for (int h = 0; h < 2; ++h) {
        const float x0 = lefts[h];
        const float w = widths[h];
        float g = IslandProfile(isl, centre, x0);
        // Every 3 units across the hut the smallest profile is kept. That is the lowest ground,
        // and the floor is set 8.5 above it.
        for (int k = 1;; ++k) {
            const float x = x0 + 3.0f * static_cast<float>(k);
            if (x > x0 + w) {
                break;
            }
            g = std::min(g, IslandProfile(isl, centre, x));
        }
        const float ground = 2.0f - g;
        IslandHut hut{};
        hut.x0 = x0;
        hut.w = w;
        hut.door = x0 + 0.3f * w;
        // The hut's stairs start 9 units west of its left wall, on the beach ground there.
        hut.stairsX = x0 - 9.0f;
        hut.stairsY = BeachGroundOf(isl, hut.stairsX);
        hut.floorY = ground - 8.5f;
        huts.push_back(hut);
    }
    return huts;
}

// Remembers, by address, the island the palms were built for.
struct PalmCache {
    const IslandDef* mIsland = nullptr;
    std::vector<Palm> mPalms;
};

std::vector<Palm> BuildPalms(const IslandDef& isl) {
    const float centre = CenterOf(isl);
    const float half = isl.mWidth / 2.0f;
    const std::vector<IslandHut> huts = HutsOf(isl);
    const float hut1 = huts[0].x0;
    const float hut2 = huts[1].x0;
    const float fire = centre + 0.66f * half;
    std::vector<Palm> palms;
    for (int i = 0; i < 34; ++i) {
        const float u = Hash01(i, isl.mSeed + 12u) * 1.7f - 0.85f;
        const float x = centre + u * half;
        // A candidate is dropped near either hut, within 34 of the fire, more than 210 west of the
        // centre, or where the profile is under 6.
        if (std::fabs(x - (hut1 + 15.0f)) < 22.0f || std::fabs(x - (hut2 + 17.0f)) < 24.0f ||
            std::fabs(x - (fire - 6.0f)) < 34.0f || x < centre - 210.0f ||
            IslandProfile(isl, centre, x) < 6.0f) {
            continue;
        }
        // A palm within 9 of one already kept is dropped, so earlier candidates win.
        const bool crowded =
            std::any_of(palms.begin(), palms.end(), [x](const Palm& p) { return std::fabs(p.x - x) < 9.0f; });
        if (crowded) {
            continue;
        }
        const float h = 30.0f + 30.0f * Hash01(i, isl.mSeed + 15u);
        unsigned seed = isl.mSeed * 17u + static_cast<unsigned>(i);
        // Only palms beyond half the half-width get a side: +1 east, -1 west.
        const float outward = std::fabs(u) > 0.5f ? (u > 0.0f ? 1.0f : -1.0f) : 0.0f;
        // Palms near the ends always lean out over the water.
        while (outward != 0.0f && (Hash01(2, seed) - 0.5f) * outward < 0.25f) {
            ++seed;
        }
        palms.push_back({x, h, seed});
    }
    return palms;
}

} // namespace

float IslandProfile(const IslandDef& isl, float cx, float x) {
    const float half = isl.mWidth / 2.0f;
    // The negated test also catches a NaN width; a width of zero or less gives a flat profile.
    if (!(half > 0.0f)) {
        return 0.0f;
    }
    const float u = (x - cx) / half;
    // Outside the island, and for a non-finite u, the height is zero.
    if (!(std::fabs(u) < 1.0f)) {
        return 0.0f;
    }
    const float au = std::fabs(u);
    float n =
        1.0f + 0.06f * ValueNoise1D(0.05f * x, isl.mSeed) + 0.03f * ValueNoise1D(0.2f * x, isl.mSeed + 1u);
    float s = 0.0f;
    switch (isl.mKind) {
    case ISLAND_FOREST: {
        // East of centre u is stretched by 1.35, so the forest falls to zero near u 0.74 and its
        // east slope is steeper.
        const float uu = u < 0.0f ? u : 1.35f * u;
        s = std::pow(std::max(0.0f, 1.0f - std::pow(std::fabs(uu), 2.2f)), 0.55f);
        break;
    }
    case ISLAND_RUIN:
        // A flat-topped mound. The cosine dips it slightly away from the centre, and the root of 1
        // - |u|^5 holds it high almost to the edges.
        s = (0.85f + 0.15f * std::cos(3.0f * u)) * std::sqrt(std::max(0.0f, 1.0f - std::pow(au, 5.0f)));
        break;
    case ISLAND_REEFROCKS:
        // Four separate rocks near u -0.75, -0.25, 0.25 and 0.75, jittered by noise, with widths
        // alternating 0.16 and 0.21. At each u the tallest rock wins.
        for (int i = 0; i < 4; ++i) {
            const float fi = static_cast<float>(i);
            const float c = 0.5f * fi - 0.75f + 0.12f * ValueNoise1D(3.1f * fi, isl.mSeed);
            const float w = 0.16f + 0.05f * static_cast<float>(i % 2);
            const float hh = 0.55f + 0.45f * (0.5f * ValueNoise1D(1.7f * fi, isl.mSeed + 2u) + 0.5f);
            const float v = (u - c) / w;
            if (std::fabs(v) < 1.0f) {
                s = std::max(s, std::sqrt(1.0f - v * v) * hh);
            }
        }
        break;
    case ISLAND_LIGHTHOUSE:
        s = std::sqrt(std::max(0.0f, 1.0f - au * au * au));
        break;
    case ISLAND_BEACH: {
        // The ramp reaches 1 at |u| 0.6 and the dune covers |u| below 0.55. The centre gives 0.78
        // + 0.22 = 1, while |u| 0.8 gives only 0.11 of shore.
        const float ramp = std::min(1.0f, (1.0f - au) / 0.4f);
        const float q = au / 0.55f;
        const float dune = std::pow(std::max(0.0f, 1.0f - q * q), 0.9f);
        s = 0.78f * dune + 0.22f * ramp;
        // The beach uses a gentler noise factor in place of the common one.
        n = 1.0f + 0.03f * ValueNoise1D(0.04f * x, isl.mSeed);
        break;
    }
    default:
        s = std::pow(std::max(0.0f, 1.0f - std::pow(au, 2.4f)), 0.6f);
        break;
    }
    return s * isl.mHeight * n;
}

// --- beach island ----------------------------------------------------------------------------

const IslandDef& BeachIsland(int world) {
    bool found = false;
    return FirstIslandOfKind(world, ISLAND_BEACH, found);
}

bool HasBeachIsland(int world) {
    bool found = false;
    FirstIslandOfKind(world, ISLAND_BEACH, found);
    return found;
}

float BeachCenterX(int world) {
    return CenterOf(BeachIsland(world));
}

float BeachGroundY(int world, float x) {
    return BeachGroundOf(BeachIsland(world), x);
}

void IslandJetty(int world, float& x0, float& x1, float& deckY) {
    const float c = BeachCenterX(world);
    x0 = c - 360.0f;
    // The jetty runs from 360 to 222 west of the beach centre, 138 units long.
    x1 = c - 222.0f;
    deckY = JETTY_DECK_Y;
}

float FootY(int world, float x) {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    IslandJetty(world, x0, x1, deck);
    // Anywhere west of the jetty's end stands on the deck, 4 above its y.
    if (x <= x1) {
        return JETTY_DECK_Y - 4.0f;
    }
    return BeachGroundY(world, x);
}

void FootRange(int world, float& lo, float& hi) {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    IslandJetty(world, x0, x1, deck);
    // The walkable span runs from 5 past the jetty's start to 14 short of the island's east edge.
    lo = x0 + 5.0f;
    hi = BeachCenterX(world) + BeachIsland(world).mWidth / 2.0f - 14.0f;
}

std::vector<IslandHut> IslandHuts(int world) {
    return HutsOf(BeachIsland(world));
}

const std::vector<Palm>& BeachPalms(int world) {
    static PalmCache cache;
    const IslandDef& isl = BeachIsland(world);
    // Palms are rebuilt only when the island differs by address from the last build. The returned
    // vector is the cache itself, so its contents change when another island is asked for.
    if (cache.mIsland != &isl) {
        cache.mPalms = BuildPalms(isl);
        cache.mIsland = &isl;
    }
    return cache.mPalms;
}

int IslandPalmCount(int world) {
    return static_cast<int>(BeachPalms(world).size());
}

float IslandPalmBaseX(int world, int i) {
    const std::vector<Palm>& palms = BeachPalms(world);
    if (i < 0 || i >= static_cast<int>(palms.size())) {
        // Out-of-range indices fall back to the centre.
        return BeachCenterX(world);
    }
    return palms[static_cast<size_t>(i)].x;
}

void IslandPalmTrunk(int world, int i, float f, float& x, float& y) {
    const std::vector<Palm>& palms = BeachPalms(world);
    if (i < 0 || i >= static_cast<int>(palms.size())) {
        x = BeachCenterX(world);
        y = BeachGroundY(world, x);
        return;
    }
    const Palm& p = palms[static_cast<size_t>(i)];
    // The lean reads the same hash that BuildPalms steered outward, so end palms lean over the
    // water. Bend adds a second hash term.
    const float lean = 0.12f * (Hash01(2, p.seed) - 0.5f);
    const float bend = 6.0f * lean + 0.9f * (Hash01(5, p.seed) - 0.5f);
    // The trunk base is 1 unit below the beach ground, sunk into the sand.
    const float ground = 3.0f - IslandProfile(BeachIsland(world), BeachCenterX(world), p.x);
    // At fraction f, y rises linearly with f while x drifts with f squared, which curves the
    // trunk. For h 40, bend 0.2 and f 0.5 the drift is 1 unit.
    x = p.x + 0.5f * p.h * bend * f * f;
    y = ground - p.h * f;
}

// --- ruin island -----------------------------------------------------------------------------

const IslandDef& RuinIsland(int world) {
    bool found = false;
    return FirstIslandOfKind(world, ISLAND_RUIN, found);
}

bool HasRuinIsland(int world) {
    bool found = false;
    FirstIslandOfKind(world, ISLAND_RUIN, found);
    return found;
}

float RuinCenterWorldX(int world) {
    // The ruin's centre is its anchor in metres turned into world units, not a centre taken from
    // the island camera as the beach's is.
    return WORLD_UNITS_PER_M * RuinIsland(world).mAnchorM;
}

void RuinJetty(int world, float& x0, float& x1, float& deckY) {
    const float c = RuinCenterWorldX(world);
    // The ruin jetty spans 420 to 284 west of the centre.
    x0 = c - 420.0f;
    x1 = c - 284.0f;
    deckY = JETTY_DECK_Y;
}

float RuinFloatEndX(int world) {
    // The floating section ends 318 west of the centre. The gangway from it ends 298 west, which
    // is also the landing.
    return RuinCenterWorldX(world) - 318.0f;
}

float RuinGangwayEndX(int world) {
    return RuinCenterWorldX(world) - 298.0f;
}

float RuinLandingX(int world) {
    return RuinGangwayEndX(world);
}

void RuinStairs(int world, float& bottomX, float& bottomY, float& topX, float& topY) {
    const float c = RuinCenterWorldX(world);
    // The stairs climb from the jetty's end at y -14, 68 units east, onto the ruin top.
    bottomX = c - 284.0f;
    bottomY = -14.0f;
    topX = c - 216.0f;
    topY = RuinTopY(world, topX);
}

void RuinTopRange(int world, float& lo, float& hi) {
    // The walkable top runs from the stair top, 216 west of the centre, to 224 east of it.
    lo = RuinCenterWorldX(world) - 216.0f;
    hi = RuinCenterWorldX(world) + 224.0f;
}

float RuinTopY(int world, float x) {
    const IslandDef& isl = RuinIsland(world);
    const float art = ArtX(isl, x);
    const float cx = IslandCenterX(isl, ScreenW());
    const float terrain = 2.0f - IslandProfile(isl, cx, art);
    // base is the profile's top at the centre, 1 unit lower than the terrain there.
    const float base = 3.0f - IslandProfile(isl, cx, cx);
    const float dx = art - cx;
    // o is 0 within 90 west and 105 east of the centre and reaches 1 45 units further out; its
    // smoothstep blends the flat base into the terrain. At dx -112.5, o and s are both 0.5,
    // halfway.
    const float o = std::clamp((dx < 0.0f ? (-dx - 90.0f) : (dx - 105.0f)) / 45.0f, 0.0f, 1.0f);
    const float s = o * o * (3.0f - 2.0f * o);
    return base + s * (terrain - base);
}

float RuinFloatDeckY(int world, float x, const Water& water) {
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    RuinJetty(world, x0, x1, deck);
    // The float is split into RUIN_FLOAT_SECTIONS equal sections that ride the water.
    const float len = (RuinFloatEndX(world) - x0) / static_cast<float>(RUIN_FLOAT_SECTIONS);
    float u = (x - x0) / len;
    // u is held below 4, so i is at most 3 and i + 1 at most 4. A non-finite u, as from a zero
    // length, falls back to the start.
    u = std::isfinite(u) ? std::clamp(u, 0.0f, 3.999f) : 0.0f;
    const int i = static_cast<int>(u);
    const float ya = water.surfaceY(x0 + static_cast<float>(i) * len);
    const float yb = water.surfaceY(x0 + static_cast<float>(i + 1) * len);
    // The height is interpolated between the water surface at the section's two joints, then
    // lifted by the freeboard.
    return ya + (u - static_cast<float>(i)) * (yb - ya) - RUIN_FREEBOARD;
}

float RuinDeckFootY(int world, float x, const Water& water) {
    const float floatEnd = RuinFloatEndX(world);
    const float gangEnd = RuinGangwayEndX(world);
    // From the gangway's end onward the footing is fixed at -14, the stairs' bottom height.
    if (x >= gangEnd) {
        return -14.0f;
    }
    if (x <= floatEnd) {
        return RuinFloatDeckY(world, x, water) - 1.0f;
    }
    // Along the gangway the footing runs straight from the float's end to -14; halfway along it is
    // the mean of the two.
    const float ya = RuinFloatDeckY(world, floatEnd, water) - 1.0f;
    const float t = (x - floatEnd) / (gangEnd - floatEnd);
    return ya + t * (-14.0f - ya);
}

} // namespace Harbour
