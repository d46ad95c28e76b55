// The islands standing off the coast, each in its own art space with parallax, far to near: rock
// and forest, the needle with its marker, the ruin, the lighthouse island, the arch and the beach.
#include "HarbourDraw.hpp"
#include "IslandPaint.hpp"

#include "Hash.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// Draws the islands off the coast only when camY is negative, walking the parallax layers far to
// near and drawing each island whose parallax lies within 0.01 of the layer, so an island matching
// no layer is not drawn. All islands share one Painter over a copy of the view whose camera x
// DrawIsland rewrites per island, with one flush at the end. DrawIsland culls by the island's
// extent, sets the haze and branches on kind; the ruin and lighthouse set the painter's origin and
// scale, then reset them to 0, 0 and 1 so later islands draw unshifted.
constexpr float CULL = 20.0f;
constexpr float RUIN_SCALE = 1.3f;
constexpr float LIGHTHOUSE_SCALE = 1.3f;
constexpr float LAYERS[5] = {0.6f, 0.8f, 0.9f, 0.95f, 1.0f};

const SDL_Color FOAM = {236, 242, 246, 255};
const SDL_Color MARKER = {64, 58, 52, 255};
const SDL_Color KEEPER_WALL = {232, 228, 220, 255};
const SDL_Color KEEPER_ROOF = {150, 44, 38, 255};
const SDL_Color KEEPER_DOOR = {110, 70, 50, 255};

// Lower art parallax means more haze: 0.8 gives 0.22, and about 0.45 or less hits the 0.6 cap; the
// arch is fixed at 0.12.
float Haze(const IslandDef& isl) {
    if (isl.mKind == ISLAND_ARCH) {
        return 0.12f;
    }
    return std::min(0.6f, 1.1f * (1.0f - isl.mArtParallax));
}

float Smooth01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// The ruin island's land: its silhouette, but flat across the walled top where one walks, blending
// into the slopes the same way the walking does.
float RuinLand(const IslandDef& isl, float cx, float x) {
    // Held at the centre height minus 1 from 90 units west to 105 units east of centre, then
    // blended to the silhouette over 45 units; at 127.5 east it is halfway.
    const float terrain = IslandProfile(isl, cx, x);
    const float base = IslandProfile(isl, cx, cx) - 1.0f;
    const float dx = x - cx;
    const float s = Smooth01((dx < 0.0f ? (-dx - 90.0f) : (dx - 105.0f)) / 45.0f);
    return base + s * (terrain - base);
}

float LandHeight(const IslandDef& isl, float cx, float x) {
    return isl.mKind == ISLAND_RUIN ? RuinLand(isl, cx, x) : IslandProfile(isl, cx, x);
}

struct LandAt {
    const IslandDef* mIsl;
    float mCx;
    // Wraps the island's land height so DrawRockFace can sample it by x.
    float operator()(float x) const { return LandHeight(*mIsl, mCx, x); }
};

// Forest islands get full density, ruin and lighthouse islands 0.55, all others none. Spacing is 7
// to 21 units divided by density, and x advances before any skip, so each hash index stays tied to
// the same spot and trees do not move as the view moves.
void Trees(Painter& p, const IslandDef& isl, float cx, float lo, float hi) {
    float density = 0.0f;
    if (isl.mKind == ISLAND_FOREST) {
        density = 1.0f;
    } else if (isl.mKind == ISLAND_RUIN || isl.mKind == ISLAND_LIGHTHOUSE) {
        density = 0.55f;
    } else {
        return;
    }
    const float half = isl.mWidth / 2.0f;
    const float lighthouse = cx + 20.0f;
    float x = cx - half + 10.0f;
    for (int i = 0; x < cx + half; ++i) {
        const float here = x;
        x += (7.0f + 14.0f * Hash01(i, isl.mSeed + 3u)) / density;
        if (here < lo - 40.0f || here > hi + 40.0f) {
            continue;
        }
        const float h = LandHeight(isl, cx, here);
        const float steep =
            std::fabs(LandHeight(isl, cx, here + 4.0f) - LandHeight(isl, cx, here - 4.0f)) / 8.0f;
        // Skips ground under 35% of the island's height and slopes steeper than 0.9, measured over
        // ±4 units.
        if (h < 0.35f * isl.mHeight || steep > 0.9f) {
            continue;
        }
        // Keeps ±96 units around the ruin's centre and ±50 around the lighthouse free of trees.
        if (isl.mKind == ISLAND_RUIN && std::fabs(here - cx) < 96.0f) {
            continue;
        }
        if (isl.mKind == ISLAND_LIGHTHOUSE && std::fabs(here - lighthouse) < 50.0f) {
            continue;
        }
        const float height = 26.0f + 34.0f * Hash01(i, isl.mSeed + 4u);
        const unsigned seed = 31u * isl.mSeed + static_cast<unsigned>(i);
        Tree(p, PickTree(seed, true), here, 3.0f - h, height, 0.0f, seed);
    }
}

void NeedleMarker(Painter& p, const IslandDef& isl, float cx) {
    // The post stands 1 unit into the peak, 16 high, with a crossbar 12 up.
    const float ground = 1.0f - IslandProfile(isl, cx, cx);
    const SDL_Color post = p.lit(MARKER);
    p.line(cx, ground, cx, ground - 16.0f, 1.3f, post);
    p.line(cx - 4.0f, ground - 12.0f, cx + 4.0f, ground - 12.0f, 1.0f, post);
}

void LighthouseIsland(Painter& p, const IslandDef& isl, float cx) {
    const float lx = cx + 20.0f;
    HouseDef house{};
    house.mGableW = 26.0f;
    house.mLongW = 32.0f;
    // mX = lx - 58 - 29, so the house spans from 87 to 29 units west of the lighthouse.
    house.mX = lx - 58.0f - 0.5f * (house.mGableW + house.mLongW);
    house.mFloors = 1;
    house.mGableLeft = true;
    house.mWall = KEEPER_WALL;
    house.mRoof = KEEPER_ROOF;
    house.mDoor = KEEPER_DOOR;
    float g = IslandProfile(isl, cx, house.mX);
    const float x1 = house.mX + house.mGableW + house.mLongW;
    // Finds the lowest land under the house, sampled every 4 units, and sets the base 4 below it
    // so no gap shows under the downhill end.
    for (int k = 1;; ++k) {
        const float x = house.mX + 4.0f * static_cast<float>(k);
        if (x > x1) {
            break;
        }
        g = std::min(g, IslandProfile(isl, cx, x));
    }
    DrawHouse(p, house, 4.0f - g, isl.mSeed + 30u, 0.0f);
    const float ground = 4.0f - IslandProfile(isl, cx, lx);
    // Scales the lighthouse by 1.3 about its own foot, then restores the identity transform.
    p.mOx = lx;
    p.mOy = ground;
    p.mSc = LIGHTHOUSE_SCALE;
    DrawLighthouse(p, lx, ground, 0.0f);
    p.mOx = 0.0f;
    p.mOy = 0.0f;
    p.mSc = 1.0f;
}

void Ruin(Painter& p, const IslandDef& isl, float cx, float lo, float hi) {
    const float ground = 3.0f - IslandProfile(isl, cx, cx);
    // Culls with the scaled ruin extent, 130 units each side of centre.
    if (cx + 100.0f * RUIN_SCALE < lo || cx - 100.0f * RUIN_SCALE > hi) {
        return;
    }
    p.mOx = cx;
    p.mOy = ground;
    p.mSc = RUIN_SCALE;
    DrawRuin(p, cx, ground, isl.mSeed);
    // The birch that took root in the gable wall.
    Tree(p, TREE_BIRCH, cx + 30.0f, ground - 46.0f, 26.0f, 0.0f, isl.mSeed + 50u);
    p.mOx = 0.0f;
    p.mOy = 0.0f;
    p.mSc = 1.0f;
}

// Eight patches of foam along the island's foot, wherever the land reaches the water.
void Foam(Painter& p, const IslandDef& isl, float cx) {
    const float half = isl.mWidth / 2.0f;
    const float t = p.v.mTime;
    const float seed = static_cast<float>(isl.mSeed);
    const SDL_Color foam = p.lit(FOAM);
    for (int i = 0; i < 8; ++i) {
        const float fi = static_cast<float>(i);
        // Eight slots, each one eighth of the width; slots whose centre land is under 2 units high
        // get no foam, and each patch sways ±3 units while its opacity runs 110 to 200.
        const float x0 = cx - half + (fi + 0.5f) * isl.mWidth / 8.0f;
        if (IslandProfile(isl, cx, x0) < 2.0f) {
            continue;
        }
        const float x = x0 + 3.0f * std::sin(0.9f * t + 1.7f * fi + seed);
        SDL_Color c = foam;
        c.a = static_cast<Uint8>(110.0f + 90.0f * (0.5f + 0.5f * std::sin(1.4f * t + 2.3f * fi + seed)));
        SDL_Color rim = c;
        rim.a = 0;
        // Each patch is 1.6 units high and fades to transparent at its rim.
        p.disc(x, 0.5f, 0.35f * isl.mWidth / 8.0f + 3.0f, 1.6f, c, rim, 12);
    }
}

// The rock faces of the islands, one per island of a world (a face notices when its island changes).
constexpr int FACE_CACHES = 8;
// The island's index mod 8 picks the cache, so islands 8 apart in one world share one.
RockFaceCache sFaces[FACE_CACHES];

void DrawIsland(Painter& p, FrameView& art, const IslandDef& isl, int index, float camX, float screenW) {
    const float cx = IslandCenterX(isl, screenW);
    art.mCamX = IslandCameraX(isl, camX, screenW);
    const float half = isl.mWidth / 2.0f;
    // Culls in art space, comparing the island's extent minus its camera with the screen widened
    // by CULL.
    if (cx + half - art.mCamX < -CULL || cx - half - art.mCamX > screenW + CULL) {
        return;
    }
    p.mHaze = Haze(isl);
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleSpan(p, screenW, CULL, lo, hi);
    if (isl.mKind == ISLAND_ARCH) {
        const SeaStack st{cx, isl.mWidth, isl.mHeight, 0.08f, true, isl.mSeed};
        DrawSeaStack(p, st, cx);
        return;
    }
    if (isl.mKind == ISLAND_BEACH) {
        DrawBeachIsland(p, isl, cx);
        return;
    }
    const LandAt land{&isl, cx};
    // Reef rocks pass false for this flag; every other kind reaching here passes true.
    DrawRockFace(
        p, sFaces[index % FACE_CACHES], [&land](float x) { return land(x); }, cx - half, cx + half, screenW,
        isl.mSeed, isl.mKind != ISLAND_REEFROCKS, static_cast<float>(isl.mKind));
    Trees(p, isl, cx, lo, hi);
    if (isl.mKind == ISLAND_NEEDLE) {
        NeedleMarker(p, isl, cx);
    } else if (isl.mKind == ISLAND_RUIN) {
        Ruin(p, isl, cx, lo, hi);
    } else if (isl.mKind == ISLAND_LIGHTHOUSE) {
        LighthouseIsland(p, isl, cx);
    }
    Foam(p, isl, cx);
}

} // namespace

void VisibleSpan(const Painter& p, float screenW, float margin, float& lo, float& hi) {
    // The view zoom shows the screen from mViewOX on, screenW / zoom wide.
    const float zoom = p.v.mZoom > 0.0f ? p.v.mZoom : 1.0f;
    lo = p.v.mCamX + p.v.mViewOX - margin;
    hi = p.v.mCamX + p.v.mViewOX + screenW / zoom + margin;
}

void DrawIslands(const HarbourView& v, float screenW) {
    if (v.mCamY >= 0.0f) {
        return; // the horizon is off screen
    }
    int count = 0;
    const IslandDef* islands = GetIslands(v.mWorldIndex, count);
    // A copy, so rewriting its camera for each island leaves v untouched.
    FrameView art = v;
    Painter p(art);
    for (float layer : LAYERS) {
        for (int i = 0; i < count; ++i) {
            if (std::fabs(islands[i].mParallax - layer) <= 0.01f) {
                DrawIsland(p, art, islands[i], i, v.mCamX, screenW);
            }
        }
    }
    p.flush();
}

} // namespace Harbour
