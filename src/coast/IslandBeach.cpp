// The beach island: sand from the dune top down to the wet band at the water line, beach grass, the
// two huts on stilts, the palms, the campfire, driftwood, stones, a beached canoe and the surf.
#include "IslandPaint.hpp"

#include "Hash.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// Paints the beach island in island coordinates where y grows downward and the ground sits at
// minus IslandProfile, so negative y is above the water line. DrawBeachIsland asks VisibleSpan for
// the world span in view, then paints sand, grass tufts, huts, palms and the campfire, each
// clipped to that span, then the walkers, driftwood, stones, canoe and surf with no span check;
// later calls paint over earlier ones. Every colour goes through the painter's light on each call,
// so the scene follows the time of day, and the hut list is cached per beach island.
constexpr float PI = 3.14159265f;
// Width of each sand strip in world units; narrower strips follow the profile more closely at the
// cost of more quads.
constexpr float SAND_COLUMN = 4.0f;
// Margin added on both sides of the visible span before clipping.
constexpr float CULL = 20.0f;

const SDL_Color DRY_SAND = {226, 204, 152, 255};
const SDL_Color MID_SAND = {206, 182, 130, 255};
const SDL_Color WET_SAND = {164, 140, 100, 255};
const SDL_Color DUNE_GRASS = {128, 146, 72, 255};
const SDL_Color DUNE_GRASS_DRY = {164, 164, 96, 255};
const SDL_Color BLADE_GREEN = {112, 140, 64, 255};
const SDL_Color BLADE_STRAW = {170, 164, 96, 255};
const SDL_Color STILT = {92, 70, 50, 255};
const SDL_Color PLANK = {132, 100, 66, 255};
const SDL_Color CANE = {186, 160, 106, 255};
const SDL_Color CANE_DARK = {146, 120, 78, 255};
const SDL_Color THATCH = {176, 146, 84, 255};
const SDL_Color THATCH_DARK = {128, 100, 56, 255};
const SDL_Color OPENING_DARK = {40, 30, 24, 255};
const SDL_Color OPENING_GLOW = {220, 150, 70, 255};
const SDL_Color HUT_HALO = {110, 70, 30, 255};
const SDL_Color FIRE_STONE = {118, 112, 106, 255};
const SDL_Color FIRE_LOG = {96, 66, 44, 255};
const SDL_Color FLAME_OUTER = {240, 120, 40, 230};
const SDL_Color FLAME_INNER = {255, 220, 110, 240};
const SDL_Color DRIFTWOOD = {150, 134, 112, 255};
const SDL_Color BEACH_STONE = {132, 128, 122, 255};
const SDL_Color CANOE_HULL = {104, 64, 40, 255};
const SDL_Color CANOE_RIM = {150, 100, 60, 255};
const SDL_Color SURF = {244, 248, 250, 255};

// a is on the 0..255 alpha scale, not 0..1, and is clamped to it.
SDL_Color WithAlpha(SDL_Color c, float a) {
    c.a = static_cast<Uint8>(std::clamp(a, 0.0f, 255.0f));
    return c;
}

// Smoothstep: 0 at or below e0, 1 at or above e1, eased between; e1 must differ from e0.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The huts depend only on the island table: worked out once per beach island.
const std::vector<IslandHut>& Huts(int world) {
    // One cache slot keyed by the IslandDef address, so alternating between worlds with different
    // beach islands rebuilds the list on each switch.
    static const IslandDef* sFor = nullptr;
    static std::vector<IslandHut> sHuts;
    const IslandDef& isl = BeachIsland(world);
    if (sFor != &isl) {
        sHuts = IslandHuts(world);
        sFor = &isl;
    }
    return sHuts;
}

// Splits the width into SAND_COLUMN strips and paints only those overlapping [lo, hi]: with west
// at 1000 and lo at 1010, painting starts at strip floor(10/4) = 2. Each strip is a trapezoid
// between the profile heights at its two ends.
void Sand(Painter& p, const IslandDef& isl, float cx, float lo, float hi) {
    const float half = isl.mWidth / 2.0f;
    const float west = cx - half;
    const float t = p.v.mTime;
    const SDL_Color dry = p.lit(DRY_SAND);
    const SDL_Color mid = p.lit(MID_SAND);
    const SDL_Color wet = p.lit(WET_SAND);
    const SDL_Color grass = p.lit(DUNE_GRASS);
    const SDL_Color grassDry = p.lit(DUNE_GRASS_DRY);
    const int columns = static_cast<int>(std::ceil(isl.mWidth / SAND_COLUMN));
    const int first = std::max(0, static_cast<int>(std::floor((lo - west) / SAND_COLUMN)));
    const int last = std::min(columns, static_cast<int>(std::ceil((hi - west) / SAND_COLUMN)));
    for (int k = first; k < last; ++k) {
        const float xa = west + SAND_COLUMN * static_cast<float>(k);
        const float xb = std::min(cx + half, xa + SAND_COLUMN);
        const float ha = IslandProfile(isl, cx, xa);
        const float hb = IslandProfile(isl, cx, xb);
        // Both ends at or under 0.2 means the strip lies under water.
        if (ha <= 0.2f && hb <= 0.2f) {
            continue;
        }
        const float ya = -ha;
        const float yb = -hb;
        // The wet band at the water line, breathing with the swell.
        const float wa = std::min(ha, 4.0f + 1.5f * std::sin(0.9f * t + 0.02f * xa));
        const float wb = std::min(hb, 4.0f + 1.5f * std::sin(0.9f * t + 0.02f * xb));
        // Mid sand below 6 units of height, shading to dry sand from 40 up.
        const SDL_Color topA = MixColor(mid, dry, Smooth(6.0f, 40.0f, ha));
        const SDL_Color topB = MixColor(mid, dry, Smooth(6.0f, 40.0f, hb));
        p.quad(p.S(xa, ya), p.S(xb, yb), p.S(xb, -wb), p.S(xa, -wa), topA, topB, mid, mid);
        // The wet band continues 3 units below the water line so no gap shows at the surface.
        p.quad(p.S(xa, -wa), p.S(xb, -wb), p.S(xb, 3.0f), p.S(xa, 3.0f), wet, wet, Scale(wet, 0.8f),
               Scale(wet, 0.8f));
        // A grassy cap on the dune top.
        const float ga = 3.5f * Smooth(0.62f, 0.78f, ha / isl.mHeight);
        // Grass grows where the land passes 62% to 78% of the island's height, up to 3.5 units
        // deep, fading to transparent at its lower edge.
        const float gb = 3.5f * Smooth(0.62f, 0.78f, hb / isl.mHeight);
        if (ga > 0.2f || gb > 0.2f) {
            p.quad(p.S(xa, ya - 0.6f), p.S(xb, yb - 0.6f), p.S(xb, yb + gb), p.S(xa, ya + ga), grass, grass,
                   WithAlpha(grassDry, 0.0f), WithAlpha(grassDry, 0.0f));
        }
    }
}

// Tries 70 hashed positions within 90% of the half width, skipping those outside [lo, hi] or where
// the land is under 5 units high, and fans 3 to 5 blades from each when Hash01 is in [0,1), so
// blades - 1 is never 0.
void Tufts(Painter& p, const IslandDef& isl, float cx, float lo, float hi) {
    const float half = isl.mWidth / 2.0f;
    const SDL_Color green = p.lit(BLADE_GREEN);
    const SDL_Color straw = p.lit(BLADE_STRAW);
    const float t = p.v.mTime;
    for (int i = 0; i < 70; ++i) {
        const float x = cx + half * (-0.9f + 1.8f * Hash01(i, isl.mSeed + 60u));
        if (x < lo || x > hi) {
            continue;
        }
        const float h = IslandProfile(isl, cx, x);
        if (h < 5.0f) {
            continue;
        }
        const float ground = -h + 0.8f;
        const float sway = 0.25f * std::sin(1.1f * t + static_cast<float>(i));
        const int blades = 3 + static_cast<int>(3.0f * Hash01(i, isl.mSeed + 61u));
        for (int b = 0; b < blades; ++b) {
            // fb runs from -0.5 to 0.5 across the blades, spreading them ±0.35 rad and 0.8 units
            // sideways; the shared sway adds up to ±0.25 rad.
            const float fb = static_cast<float>(b) / static_cast<float>(blades - 1) - 0.5f;
            const float len = 4.0f + 3.5f * Hash01(7 * i + b, isl.mSeed + 62u);
            const float ang = 0.7f * fb + sway;
            const float bx = x + 1.6f * fb;
            const Vec2 tip = p.S(bx + len * std::sin(ang), ground - len * std::cos(ang));
            const SDL_Color c = (b % 2 == 0) ? green : straw;
            p.tri(p.S(bx - 0.45f, ground), p.S(bx + 0.45f, ground), tip, c, c, WithAlpha(c, 160.0f));
        }
    }
}

// A log lying on the sand at x, following the slope.
void Log(Painter& p, const IslandDef& isl, float cx, float x, float len, float thick, SDL_Color c) {
    // Each end rests 0.6 units below the surface at its own x, so the log tilts with the slope;
    // the disc is the east end's cut face.
    const float xa = x - 0.5f * len;
    const float xb = x + 0.5f * len;
    const float ya = -IslandProfile(isl, cx, xa) + 0.6f;
    const float yb = -IslandProfile(isl, cx, xb) + 0.6f;
    const SDL_Color top = Scale(c, 1.1f);
    const SDL_Color bottom = Scale(c, 0.75f);
    p.quad(p.S(xa, ya - thick), p.S(xb, yb - thick), p.S(xb, yb), p.S(xa, ya), top, top, bottom, bottom);
    p.disc(xb, yb - 0.5f * thick, 0.5f * thick, 0.5f * thick, Scale(c, 1.2f), Scale(c, 0.9f), 6);
}

// Three logs at fixed fractions of the half width with up to ±5 units of jitter hashed from the
// island seed, so they stay put from frame to frame; they are not clipped to the view.
void Driftwood(Painter& p, const IslandDef& isl, float cx) {
    static const float AT[3] = {-0.62f, 0.46f, 0.9f};
    const float half = isl.mWidth / 2.0f;
    const SDL_Color wood = p.lit(DRIFTWOOD);
    for (int i = 0; i < 3; ++i) {
        const float x = cx + half * AT[i] + 10.0f * (Hash01(i, isl.mSeed + 80u) - 0.5f);
        const float len = 10.0f + 8.0f * Hash01(i, isl.mSeed + 81u);
        Log(p, isl, cx, x, len, 1.6f + 0.8f * Hash01(i, isl.mSeed + 82u), wood);
        // A stub of a branch.
        const float bx = x - 0.2f * len;
        const float by = -IslandProfile(isl, cx, bx) - 1.0f;
        p.line(bx, by, bx - 2.5f, by - 3.0f, 0.9f, Scale(wood, 0.9f));
    }
}

// Eight hashed candidates, kept only where the land is 3 to 22 units high, so stones lie on the
// lower beach, clear of the water edge and the dune top.
void Stones(Painter& p, const IslandDef& isl, float cx) {
    const float half = isl.mWidth / 2.0f;
    const SDL_Color stone = p.lit(BEACH_STONE);
    for (int i = 0; i < 8; ++i) {
        const float x = cx + half * (-0.95f + 1.9f * Hash01(i, isl.mSeed + 70u));
        const float h = IslandProfile(isl, cx, x);
        if (h < 3.0f || h > 22.0f) {
            continue;
        }
        const float r = 1.0f + 1.6f * Hash01(i, isl.mSeed + 71u);
        const SDL_Color c = Scale(stone, 0.85f + 0.3f * Hash01(i, isl.mSeed + 72u));
        p.disc(x, -h + 0.3f - 0.5f * r, r, 0.6f * r, Scale(c, 1.1f), Scale(c, 0.8f), 8);
    }
}

// A dugout with an outrigger, drawn up the beach on its side of the island.
void Canoe(Painter& p, const IslandDef& isl, float cx) {
    // 80% of the half width east of centre; the hull follows the slope between its two ends 30
    // units apart.
    const float x = cx + 0.8f * isl.mWidth / 2.0f;
    const float len = 30.0f;
    const float xa = x - 0.5f * len;
    const float xb = x + 0.5f * len;
    const float ya = -IslandProfile(isl, cx, xa);
    const float yb = -IslandProfile(isl, cx, xb);
    const float ang = std::atan2(yb - ya, xb - xa);
    const float ca = std::cos(ang);
    const float sa = std::sin(ang);
    const float my = 0.5f * (ya + yb) - 0.2f;
    // Maps hull coordinates, u along the hull and v across it with negative v upward, through the
    // slope rotation onto the beach, centred 0.2 units above the mean ground.
    auto at = [&](float u, float v) { return p.S(x + u * ca - v * sa, my + u * sa + v * ca); };
    const SDL_Color hull = p.lit(CANOE_HULL);
    const SDL_Color rim = p.lit(CANOE_RIM);
    const SDL_Color hullDark = Scale(hull, 0.7f);
    // The outrigger float behind the hull, and its two booms.
    const SDL_Color boom = p.lit(DRIFTWOOD);
    // Outrigger parts are painted first so the hull painted after covers their ends.
    for (float bu : {-7.0f, 7.0f}) {
        const Vec2 a = at(bu, -3.2f);
        const Vec2 b = at(bu + 2.5f, -6.5f);
        p.quad(a, b, Vec2{b.x + 0.9f, b.y}, Vec2{a.x + 0.9f, a.y}, boom);
    }
    p.quad(at(-11.0f, -7.5f), at(11.0f, -7.5f), at(10.0f, -6.0f), at(-10.0f, -6.0f), Scale(hull, 0.85f));
    // Hull: an upswept bow and stern over a rounded belly.
    p.quad(at(-12.0f, -3.0f), at(12.0f, -3.0f), at(10.0f, 0.0f), at(-10.0f, 0.0f), hull, hull, hullDark,
           hullDark);
    p.tri(at(-12.0f, -3.0f), at(-10.0f, 0.0f), at(-15.0f, -4.2f), hull);
    p.tri(at(12.0f, -3.0f), at(10.0f, 0.0f), at(15.0f, -4.2f), hull);
    // The rim runs at v = -3.3 from u = -13 to 13, just above the belly's top edge at v = -3.
    p.line(x - 13.0f * ca + 3.3f * sa, my - 13.0f * sa - 3.3f * ca, x + 13.0f * ca + 3.3f * sa,
           my + 13.0f * sa - 3.3f * ca, 0.9f, rim);
}

// Five surf lines on each side, running up the beach and fading as they go.
void Surf(Painter& p, const IslandDef& isl, float cx) {
    const float half = isl.mWidth / 2.0f;
    const float t = p.v.mTime;
    const SDL_Color foam = p.lit(SURF);
    for (int side = 0; side < 2; ++side) {
        const float dir = side == 0 ? 1.0f : -1.0f; // inland from the west or east end
        const float end = side == 0 ? cx - half : cx + half;
        for (int i = 0; i < 5; ++i) {
            // phase climbs from 0 to 1 every 4 seconds; lines are 0.2 apart, so the five are
            // evenly staggered, and the east side is offset by 0.1.
            const float phase =
                std::fmod(0.25f * t + 0.2f * static_cast<float>(i) + (side == 1 ? 0.1f : 0.0f), 1.0f);
            // Opacity rises and falls over each cycle and lines under 4 are skipped; at phase 0.5
            // a line is at full 170 and has run 14 units inland.
            const float alpha = 170.0f * std::sin(PI * phase);
            if (alpha < 4.0f) {
                continue;
            }
            const float reach = 2.0f + 24.0f * phase;
            const float xa = end + dir * reach;
            // The tail trails 9 to 12 units back toward the water from the head.
            const float xb = xa - dir * (9.0f + 3.0f * Hash01(i, isl.mSeed + 90u));
            const float ya = -IslandProfile(isl, cx, xa) + 0.4f;
            const float yb = -IslandProfile(isl, cx, xb) + 0.4f;
            const SDL_Color head = WithAlpha(foam, alpha);
            const SDL_Color tail = WithAlpha(foam, 0.0f);
            p.quad(p.S(xa, ya - 0.8f), p.S(xb, yb - 0.4f), p.S(xb, yb + 0.4f), p.S(xa, ya + 0.6f), head, tail,
                   tail, head);
        }
    }
}

} // namespace

// 0.35 in full daylight up to 1 at night, with daylight clamped to 0..1 first.
float CampfireGlow(float daylight) {
    return 0.35f + 0.65f * (1.0f - std::clamp(daylight, 0.0f, 1.0f));
}

// Two fast sines around 0.8 keep the value between 0.5 and 1.1.
float CampfireFlicker(float t) {
    return 0.8f + 0.2f * std::sin(11.0f * t) + 0.1f * std::sin(17.0f * t);
}

// ground is the sand level, with y growing downward. Five stones and two crossed logs, then two
// flame tongues whose height scales with the flicker and whose tips sway, then a warm halo.
void DrawCampfire(Painter& p, float x, float ground) {
    const float t = p.v.mTime;
    const float a = CampfireFlicker(t);
    const float e = CampfireGlow(p.v.mDaylight);
    const SDL_Color stone = p.lit(FIRE_STONE);
    for (int i = 0; i < 5; ++i) {
        const float sx = x - 5.0f + 2.5f * static_cast<float>(i);
        const float r = (i == 0 || i == 4) ? 1.4f : 1.1f;
        p.disc(sx, ground - 0.6f * r, r, 0.7f * r, Scale(stone, 1.1f), Scale(stone, 0.75f), 8);
    }
    const SDL_Color log = p.lit(FIRE_LOG);
    p.line(x - 5.0f, ground - 0.6f, x + 4.0f, ground - 3.6f, 1.6f, log);
    p.line(x + 5.0f, ground - 0.6f, x - 4.0f, ground - 3.6f, 1.6f, Scale(log, 0.85f));
    const float base = ground - 1.5f;
    p.tri(p.S(x - 3.5f, base), p.S(x + 3.5f, base), p.S(x + 1.2f * std::sin(7.0f * t), base - 9.0f * a),
          FLAME_OUTER, FLAME_OUTER, WithAlpha(FLAME_OUTER, 120.0f));
    p.tri(p.S(x - 2.0f, base), p.S(x + 2.0f, base), p.S(x + 0.8f * std::sin(9.0f * t), base - 6.0f * a),
          FLAME_INNER, FLAME_INNER, WithAlpha(FLAME_INNER, 140.0f));
    // Red and green follow glow times flicker, blue only the glow; at night with flicker 1.1 the
    // halo is (187, 99, 30).
    p.halo(x, ground - 4.0f, 30.0f + 6.0f * a,
           SDL_Color{static_cast<Uint8>(std::min(255.0f, 170.0f * e * a)),
                     static_cast<Uint8>(std::min(255.0f, 90.0f * e * a)),
                     static_cast<Uint8>(std::min(255.0f, 30.0f * e)), 255});
}

// ground is the sand under the hut and the floor is 8.5 units above it, so DrawBeachIsland passes
// the hut's stored floor y plus 8.5 to put the floor back at that y. The steps start 9 units west
// of x0 on the ground BeachGroundY gives there.
void DrawHut(Painter& p, float x0, float w, float ground, unsigned seed) {
    const float floorY = ground - 8.5f;
    const float deck = ground - 7.0f;
    const SDL_Color stilt = p.lit(STILT);
    const SDL_Color plank = p.lit(PLANK);
    // Three stilts into the sand.
    const float stilts[3] = {x0 + 3.0f, x0 + 0.5f * w, x0 + w - 3.0f};
    for (float sx : stilts) {
        p.rect(sx - 1.0f, deck, sx + 1.0f, ground + 2.0f, stilt);
    }
    p.rectV(x0, floorY, x0 + w, deck + 1.0f, Scale(plank, 1.12f), Scale(plank, 0.8f));
    // Three steps up on the west side, from the sand where one climbs them.
    const float footX = x0 - 9.0f;
    const float footY = BeachGroundY(p.v.mWorldIndex, footX);
    p.line(footX, footY + 1.0f, x0 + 0.5f, floorY, 1.0f, stilt);
    p.line(footX + 2.5f, footY + 1.5f, x0 + 2.5f, deck, 1.0f, stilt);
    // Three treads at 1/4, 2/4 and 3/4 of the way from the foot to the floor edge.
    for (int s = 1; s <= 3; ++s) {
        const float f = static_cast<float>(s) / 4.0f;
        const float sx = footX + f * (x0 - footX);
        const float sy = footY + f * (floorY - footY);
        p.rect(sx - 1.2f, sy - 0.5f, sx + 2.4f, sy + 0.5f, plank);
    }
    // Cane walls 20 high.
    const float wx0 = x0 + 2.0f;
    const float wx1 = x0 + w - 2.0f;
    const float wallTop = floorY - 20.0f;
    const SDL_Color cane = p.lit(CANE);
    const SDL_Color caneDark = p.lit(CANE_DARK);
    p.rectV(wx0, wallTop, wx1, floorY, Scale(cane, 0.92f), cane);
    // Cane strips every 3 units from wx0 + 3, stopping before the east wall edge.
    for (int k = 1;; ++k) {
        const float cx = wx0 + 3.0f * static_cast<float>(k);
        if (cx >= wx1) {
            break;
        }
        p.rect(cx - 0.25f, wallTop, cx + 0.25f, floorY, caneDark);
    }
    // Door and window: lamplight at night, dark by day.
    const bool glowing = p.night();
    // At night the openings take the unlit glow colour so they stay bright while the rest darkens,
    // and only then is the halo added.
    const SDL_Color pane = glowing ? OPENING_GLOW : p.lit(OPENING_DARK);
    const float door = x0 + 0.3f * w;
    p.rect(door - 3.4f, floorY - 13.4f, door + 3.4f, floorY, caneDark);
    p.rect(door - 2.8f, floorY - 12.8f, door + 2.8f, floorY, pane);
    const float win = x0 + 0.72f * w;
    p.rect(win - 3.0f, floorY - 15.0f, win + 3.0f, floorY - 9.0f, caneDark);
    p.rect(win - 2.4f, floorY - 14.4f, win + 2.4f, floorY - 9.6f, pane);
    if (glowing) {
        p.halo(door, floorY - 6.5f, 14.0f, HUT_HALO);
    }
    // Thatch: overhanging 6 each side, apex 0.55 w above the wall top, with straw strands.
    const float apexX = x0 + 0.5f * w;
    const float apexY = wallTop - 0.55f * w;
    const float eaveL = wx0 - 6.0f;
    const float eaveR = wx1 + 6.0f;
    const float eaveY = wallTop + 2.0f;
    const SDL_Color thatch = p.lit(THATCH);
    const SDL_Color thatchDark = p.lit(THATCH_DARK);
    p.tri(p.S(eaveL, eaveY), p.S(eaveR, eaveY), p.S(apexX, apexY), Scale(thatch, 0.9f), Scale(thatch, 0.8f),
          Scale(thatch, 1.1f));
    p.rect(eaveL, eaveY - 0.8f, eaveR, eaveY + 0.8f, thatchDark);
    // Fourteen straw strands evenly spaced along the eave with ±0.4 units of hashed jitter, each
    // reaching 35% to 85% of the way to the apex.
    for (int s = 0; s < 14; ++s) {
        const float f = (static_cast<float>(s) + 0.5f) / 14.0f;
        const float ex = eaveL + f * (eaveR - eaveL) + 0.8f * (Hash01(s, seed) - 0.5f);
        const float reach = 0.35f + 0.5f * Hash01(s, seed + 1u);
        const float tx = ex + reach * (apexX - ex);
        const float ty = eaveY + reach * (apexY - eaveY);
        p.line(ex, eaveY + 1.2f, tx, ty, 0.5f, (s % 2 == 0) ? thatchDark : Scale(thatch, 1.15f));
    }
}

// Against the visible span, huts get 12 units of margin, palms their height plus 25, and the fire
// 40.
void DrawBeachIsland(Painter& p, const IslandDef& isl, float cx) {
    const float half = isl.mWidth / 2.0f;
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleSpan(p, p.v.mW, CULL, lo, hi);
    Sand(p, isl, cx, lo, hi);
    Tufts(p, isl, cx, lo, hi);
    const std::vector<IslandHut>& huts = Huts(p.v.mWorldIndex);
    for (size_t i = 0; i < huts.size(); ++i) {
        const IslandHut& hut = huts[i];
        if (hut.x0 + hut.w + 12.0f >= lo && hut.x0 - 12.0f <= hi) {
            // Hut seeds differ by index, so no two huts share straw jitter.
            DrawHut(p, hut.x0, hut.w, hut.floorY + 8.5f, isl.mSeed + 40u + static_cast<unsigned>(i));
        }
    }
    for (const Palm& palm : BeachPalms(p.v.mWorldIndex)) {
        // A crown leans out about half a trunk's height and its fronds reach further.
        if (palm.x + palm.h + 25.0f >= lo && palm.x - palm.h - 25.0f <= hi) {
            // The palm's base is set 3 units below the sand so the trunk foot is buried.
            Tree(p, TREE_PALM, palm.x, 3.0f - IslandProfile(isl, cx, palm.x), palm.h, 0.0f, palm.seed);
        }
    }
    const float fire = cx + 0.66f * half;
    if (fire + 40.0f >= lo && fire - 40.0f <= hi) {
        // The fire sits 66% of the half width east of centre, its ground 1 unit below the surface.
        DrawCampfire(p, fire, 1.0f - IslandProfile(isl, cx, fire));
    }
    DrawWalkers(p, 3, JETTY_DECK_Y);
    Driftwood(p, isl, cx);
    Stones(p, isl, cx);
    Canoe(p, isl, cx);
    Surf(p, isl, cx);
}

} // namespace Harbour
