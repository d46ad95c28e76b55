// The harbour hill seen from the sea, back to front: the distant sea stacks, the trees along the
// crest, the rock face, the church, the houses on the terrace, the keeper's house and the
// lighthouse, the fence along the hill path, the village stairs, then the low front terrace with
// its three houses and the short stairs up from the pier.
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

#include "Hash.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Harbour {
namespace {

// What DrawBackdrop returns in place of a lantern y when the camera is past HILL_SKIP_CAM_X and
// neither the hill nor the lighthouse is drawn.
constexpr float NO_LAMP_Y = -200.0f;
// Beyond this camera x only the distant stacks are painted; the hill, the village and both
// terraces are skipped.
constexpr float HILL_SKIP_CAM_X = 750.0f;
// The lighthouse is painted in local units scaled by this about its foot, so LanternWorldY and
// DrawBackdrop both multiply the lamp's local height by it to get world y.
constexpr float LIGHTHOUSE_SCALE = 1.6f;
// The stacks move 0.7 of the camera's movement: with the camera at x 100, the stack set at 930
// stands at world x 860.
constexpr float STACK_PARALLAX = 0.7f;
constexpr float DECK_Y = -13.0f;

// The third stack is the one with an arch; its foam skips the middle of its base.
constexpr SeaStack DISTANT_STACKS[4] = {
    {930.0f, 78.0f, 118.0f, 0.2f, false, 931u},
    {990.0f, 46.0f, 36.0f, -0.3f, false, 932u},
    {1112.0f, 150.0f, 152.0f, 0.05f, true, 933u},
    {1232.0f, 36.0f, 84.0f, -0.4f, false, 934u},
};

// A fixed place for one tree on the hill: its x before jitter and a factor on its random height.
struct TreeSpot {
    float mX;
    float mScale;
};
constexpr TreeSpot TREE_SPOTS[13] = {{6, 1.0f},   {26, 0.8f},  {48, 0.6f},  {168, 1.0f}, {186, 0.7f},
                                     {204, 0.5f}, {216, 0.4f}, {428, 0.9f}, {444, 1.0f}, {460, 0.6f},
                                     {598, 0.9f}, {614, 0.7f}, {630, 0.5f}};

constexpr SDL_Color EARTH{112, 88, 64, 255};
constexpr SDL_Color GRASS{94, 132, 60, 255};
constexpr SDL_Color FOAM{234, 240, 244, 255};
constexpr SDL_Color CHURCH_WALL{226, 222, 210, 255};
constexpr SDL_Color CHURCH_ROOF{66, 62, 70, 255};
constexpr SDL_Color FENCE_WOOD{124, 96, 66, 255};

// A world-x interval; has is true when [x0, x1] touches it, ends included.
struct Visible {
    float mLo;
    float mHi;
    bool has(float x0, float x1) const { return x1 >= mLo && x0 <= mHi; }
};

// Fence posts along the hill path, every 8 from FENCE_X0.
constexpr float FENCE_X0 = 474.0f;
// The posts stand at 474, 482 … 610; this end is used only for the visibility test.
constexpr float FENCE_X1 = 612.0f;
constexpr int FENCE_POSTS = 18;

// Samples the height at x0 and then every 4 until past x1, clamping each sample x to at least 0,
// and returns the smallest height. For x0 238 and x1 328 it samples 238, 242 … 326; x1 itself is
// sampled only when it falls on that grid.
float LowestUnder(float (*height)(float), float x0, float x1) {
    float g = height(std::max(0.0f, x0));
    for (int k = 1;; ++k) {
        const float x = x0 + 4.0f * static_cast<float>(k);
        if (x > x1) {
            break;
        }
        g = std::min(g, height(std::max(0.0f, x)));
    }
    return g;
}

// A house's shelf sits 4 below the lowest ground under its whole width (y counts downwards), so no
// part of the hill shows beneath it: a lowest height of 60 gives ground y -56.
float HouseGroundY(float (*height)(float), const HouseDef& h) {
    return 4.0f - LowestUnder(height, h.mX, h.mX + h.mGableW + h.mLongW);
}

// The village's ground heights never change: worked out once (again only if the lighthouse moves).
struct HillPlaces {
    // The -1 starting value makes the first call with any other lighthouse x fill the table.
    float mLighthouseX = -1.0f;
    float mTerrace[2] = {};
    float mKeeper = 0.0f;
    float mFront[3] = {};
    float mFenceY[FENCE_POSTS] = {};
};

// One static table for the whole program: it is recomputed only when lighthouseX differs from the
// previous call's. The returned reference always points at the same object, so a later call with
// another x changes what an earlier caller sees.
const HillPlaces& Places(float lighthouseX) {
    static HillPlaces s;
    if (s.mLighthouseX != lighthouseX) {
        s.mLighthouseX = lighthouseX;
        for (int i = 0; i < 2; ++i) {
            s.mTerrace[i] = HouseGroundY(MainHillHeight, kTerraceHouses[i]);
        }
        s.mKeeper = HouseGroundY(MainHillHeight, KeeperHouse(lighthouseX));
        for (int i = 0; i < 3; ++i) {
            s.mFront[i] = HouseGroundY(FrontTerraceHeight, kFrontHouses[i]);
        }
        for (int k = 0; k < FENCE_POSTS; ++k) {
            // Each post stands 3 above the walk line at its x (smaller y is higher), so the fence
            // reads as a little behind the walkers.
            s.mFenceY[k] = HillWalkY(FENCE_X0 + 8.0f * static_cast<float>(k)) - 3.0f; // the path line
        }
    }
    return s;
}

void DrawDistantRocks(Painter& p, float screenW) {
    // With the camera at or below the sea surface the stacks are not drawn at all.
    if (p.v.mCamY >= 0.0f) {
        return;
    }
    const float t = p.v.mTime;
    // A zoom of zero or less is taken as 1 so the width division below stays finite.
    const float zoom = p.v.mZoom > 0.0f ? p.v.mZoom : 1.0f;
    const float left = p.v.mViewOX - 10.0f;
    const float right = p.v.mViewOX + screenW / zoom + 10.0f;
    for (const SeaStack& st : DISTANT_STACKS) {
        // Where the stack stands in world x after parallax; it is culled against the view with a
        // margin of 10 each side.
        const float sx = st.x - STACK_PARALLAX * p.v.mCamX;
        const float half = 0.5f * st.w;
        if (sx + half < left || sx - half > right) {
            continue;
        }
        // The painter subtracts the camera; the stack layer scrolls slower than the world.
        const float cx = sx + p.v.mCamX;
        DrawSeaStack(p, st, cx);
        // The stack's seed offsets the foam's phases so the stacks do not pulse together.
        const float fs = static_cast<float>(st.seed);
        for (int i = 0; i < 6; ++i) {
            // Six foam puffs spread over the base: u runs -0.9, -0.54, -0.18, 0.18, 0.54, 0.9. For
            // an arch the test below drops the two middle ones (±0.18).
            const float u = -0.9f + 1.8f * static_cast<float>(i) / 5.0f;
            if (st.arch && std::fabs(u) < 0.42f) {
                continue; // the sea runs through the arch
            }
            const float fi = static_cast<float>(i);
            // Each puff drifts up to 3 either side of its place over time.
            const float x = cx + u * half + 3.0f * std::sin(0.9f * t + 1.7f * fi + fs);
            SDL_Color foam = p.lit(FOAM);
            // Alpha swings between 120 and 210; the rim colour is the same with alpha 0.
            foam.a = static_cast<Uint8>(120.0f + 90.0f * (0.5f + 0.5f * std::sin(1.4f * t + 2.3f * fi + fs)));
            SDL_Color rim = foam;
            rim.a = 0;
            p.disc(x, 0.5f, 3.0f + 0.06f * st.w, 1.8f, foam, rim, 10);
        }
    }
}

// Parts of the backdrop's scenery cache: whatever on the hill never moves.
constexpr int PART_BACK_TREE = 0; // + the tree's number
// Part ids reserved for the back row; the loop below stops at this count so its ids never reach
// PART_SPOT_TREE.
constexpr int BACK_TREES_MAX = 256;
constexpr int PART_SPOT_TREE = PART_BACK_TREE + BACK_TREES_MAX; // + the spot
constexpr int PART_CHURCH = PART_SPOT_TREE + 13;                // nave; tower; spire and churchyard
// Six houses at three parts each (ground and walls, roof, shrubs) take 18 ids; n in GardenHouse
// picks the block.
constexpr int PART_HOUSE = PART_CHURCH + 3;      // three per house: terrace 0, 1, keeper 2, front 3 ... 5
constexpr int PART_LIGHTHOUSE = PART_HOUSE + 18; // the tower, its top
constexpr int PART_FENCE = PART_LIGHTHOUSE + 2;
constexpr int PART_VILLAGE_STAIRS = PART_FENCE + 1;
constexpr int PART_PIER_STAIRS = PART_VILLAGE_STAIRS + 1;

// One cache for the whole backdrop, keyed by the part ids above; two things sharing an id would
// share one cached picture.
SceneryCache sParts;

struct PlacedTree {
    float mX;
    float mGround;
    float mHeight;
    float mHaze;
    TreeKind mKind;
    unsigned mSeed;
    int mPart;
};

// The crest's back row of trees, thinning to clearings where the clumps are sparse: where they
// stand never changes.
const std::vector<PlacedTree>& BackTrees() {
    static const std::vector<PlacedTree> sTrees = [] {
        std::vector<PlacedTree> trees;
        float x = -24.0f;
        // i counts every candidate, skipped ones too, so part ids stay unique though not
        // consecutive; the row ends at x 480 or after BACK_TREES_MAX candidates.
        for (int i = 0; x < 480.0f && i < BACK_TREES_MAX; ++i) {
            const float clump = 0.5f + 0.5f * ValueNoise1D(0.02f * x, 921u);
            // The gap to the next tree is 6 to 12, plus up to 26 more where the clump value is
            // low, so sparse stretches spread out.
            x += 6.0f + 6.0f * Hash01(i + 1, 922u) + 26.0f * (1.0f - clump) * Hash01(i, 922u);
            const int j = i + 1;
            // In the sparsest stretches (clump below 0.25) a tree is dropped when its hash is
            // below 0.6, which opens clearings.
            if (clump < 0.25f && Hash01(j, 923u) < 0.6f) {
                continue;
            }
            const float behind = 6.0f + 16.0f * Hash01(j, 924u);
            // Ground is taken at x no further than 420, so trees past it stand at the height found
            // there; the base is lifted 6 to 22 above the hill line so the row stands back on the
            // crest.
            const float y = -MainHillHeight(std::min(x, 420.0f)) - behind;
            const float height = 30.0f + 56.0f * Hash01(j, 925u) * (0.6f + 0.4f * clump);
            const float haze = 0.18f + 0.12f * Hash01(j, 926u);
            const unsigned seed = 2000u + static_cast<unsigned>(i);
            trees.push_back({x, y, height, haze, PickTree(seed, false), seed, PART_BACK_TREE + i});
        }
        return trees;
    }();
    return sTrees;
}

// The trees at the hill's spots, each jittered a little by its seed.
const std::vector<PlacedTree>& SpotTrees() {
    static const std::vector<PlacedTree> sTrees = [] {
        std::vector<PlacedTree> trees;
        for (int i = 0; i < 13; ++i) {
            const unsigned ts = 3000u + static_cast<unsigned>(i);
            // The seed moves each spot up to 4 either way.
            const float x = TREE_SPOTS[i].mX + 8.0f * (Hash01(static_cast<int>(ts), 927u) - 0.5f);
            const float height = TREE_SPOTS[i].mScale * (34.0f + 44.0f * Hash01(static_cast<int>(ts), 928u));
            trees.push_back(
                {x, 3.0f - MainHillHeight(x), height, 0.0f, PickTree(ts, true), ts, PART_SPOT_TREE + i});
        }
        return trees;
    }();
    return sTrees;
}

void DrawTrees(Painter& p, const std::vector<PlacedTree>& trees, const Visible& vis) {
    for (const PlacedTree& t : trees) {
        // Culled with 40 either side of the trunk to allow for the crown's width.
        if (!vis.has(t.mX - 40.0f, t.mX + 40.0f)) {
            continue;
        }
        sParts.part(p, t.mPart,
                    [&t](Painter& q) { Tree(q, t.mKind, t.mX, t.mGround, t.mHeight, t.mHaze, t.mSeed); });
    }
}

// A flat garden shelf at a house's foot: earth, a grass top and a few stones.
void HouseGround(Painter& p, float x0, float x1, float ground, unsigned seed) {
    // Earth from just above the ground line to 6 below it, shaded darker at the bottom, under a
    // grass band 1.5 above to 0.5 below.
    p.rectV(x0, ground - 0.5f, x1, ground + 6.0f, p.lit(EARTH), p.lit(Scale(EARTH, 0.7f)));
    p.rect(x0, ground - 1.5f, x1, ground + 0.5f, p.lit(GRASS));
    for (int i = 0; i < 4; ++i) {
        // Stones are kept 3 inside each end of the shelf.
        const float x = x0 + 3.0f + (x1 - x0 - 6.0f) * Hash01(i, seed);
        const float r = 1.0f + 1.2f * Hash01(i, seed + 1u);
        const float y = ground + 2.0f + 2.5f * Hash01(i, seed + 2u);
        p.rectV(x - 1.3f * r, y - r, x + 1.3f * r, y + r, p.lit(SDL_Color{150, 144, 132, 255}),
                p.lit(SDL_Color{110, 104, 96, 255}));
    }
}

// Bushes and flowers in front of a house.
void HouseShrubs(Painter& p, float x0, float x1, float ground, unsigned seed) {
    for (int i = 0; i < 5; ++i) {
        // Each of the five bush places is used only when its hash is below 0.7.
        if (Hash01(i, seed + 10u) >= 0.7f) {
            continue;
        }
        const float x = x0 + (x1 - x0) * (0.1f + 0.8f * Hash01(i, seed + 11u));
        Tree(p, TREE_BUSH, x, ground + 0.5f, 5.0f + 5.0f * Hash01(i, seed + 12u), 0.0f, seed + 20u + i);
    }
    constexpr SDL_Color FLOWERS[3] = {{230, 210, 90, 255}, {220, 120, 150, 255}, {240, 240, 236, 255}};
    const SDL_Color stem = p.lit(SDL_Color{70, 110, 50, 255});
    for (int i = 0; i < 6; ++i) {
        const float x = x0 + (x1 - x0) * Hash01(i, seed + 13u);
        const float h = 1.5f + 2.0f * Hash01(i, seed + 14u);
        p.tri(p.S(x - 0.3f, ground), p.S(x + 0.3f, ground), p.S(x, ground - h), stem);
        // The hash times 3 is truncated; the % 3 keeps a hash of exactly 1 inside the three
        // colours.
        const SDL_Color c = p.lit(FLOWERS[static_cast<int>(3.0f * Hash01(i, seed + 15u)) % 3]);
        p.quad(p.S(x, ground - h - 1.0f), p.S(x + 0.9f, ground - h), p.S(x, ground - h + 1.0f),
               p.S(x - 0.9f, ground - h), c);
    }
}

// A house of the hill or the terrace on its garden shelf; n numbers it among the cache's houses.
void GardenHouse(Painter& p, const HouseDef& h, float ground, unsigned seed, const Visible& vis, int n) {
    // Culled with 10 either side. The ground with walls, the roof and the shrubs are cached as
    // parts 3n, 3n+1 and 3n+2; the openings and the smoke are painted each frame between those
    // layers, so windows and door lie over the walls and under the roof, and the shrubs come last
    // in front.
    const float x0 = h.mX;
    const float x1 = h.mX + h.mGableW + h.mLongW;
    if (!vis.has(x0 - 10.0f, x1 + 10.0f)) {
        return;
    }
    const int part = PART_HOUSE + 3 * n;
    sParts.part(p, part, [&](Painter& q) {
        // The shelf reaches 6 past the house on each side; the shrubs use the same span.
        HouseGround(q, x0 - 6.0f, x1 + 6.0f, ground, seed);
        HouseWalls(q, h, ground);
    });
    // DoorOpen is asked at the door's x from DoorX with the house's own seed.
    HouseOpenings(p, h, ground, seed, DoorOpen(p, DoorX(h, seed)));
    sParts.part(p, part + 1, [&](Painter& q) { HouseRoof(q, h, ground); });
    HouseSmoke(p, h, ground, seed);
    sParts.part(p, part + 2, [&](Painter& q) { HouseShrubs(q, x0 - 6.0f, x1 + 6.0f, ground, seed); });
}

// A round-headed church window: the arch above a window of the scenery's rule.
void ChurchWindow(Painter& p, float x, float y, float w, float h, int id) {
    // The arch takes the window's own light: the light's top colour at its brightness when lit,
    // dark glass otherwise, inside a frame disc 1 wider.
    const WindowLight light = p.windowLight(id, 333u);
    const SDL_Color frame = p.lit(SDL_Color{236, 232, 222, 255});
    // The disc is centred on the window's top edge; the window drawn after covers its lower half,
    // leaving the round head.
    p.disc(x + 0.5f * w, y, 0.5f * w + 1.0f, frame, 8);
    p.disc(x + 0.5f * w, y, 0.5f * w,
           light.mLit ? Scale(light.mTop, light.mBrightness) : p.lit(SDL_Color{54, 70, 86, 255}), 8);
    p.window(x, y, w, h, id, 333u, 16.0f);
}

// The nave with its dark roof.
void ChurchNave(Painter& p, float x, float ground) {
    const SDL_Color wall = p.lit(CHURCH_WALL);
    const SDL_Color shade = Scale(wall, 0.84f);
    // Walls from 10 left to 56 right of x and 26 tall, shaded darker towards the foot.
    p.rectV(x - 10.0f, ground - 26.0f, x + 56.0f, ground + 1.0f, wall, shade);
    const SDL_Color roof = p.lit(CHURCH_ROOF);
    // The roof is a trapezoid: eaves 2 wider than the walls each side, ridge 17 higher and
    // narrower, darker at the eaves and brighter at the ridge.
    p.quad(p.S(x - 12.0f, ground - 25.0f), p.S(x + 58.0f, ground - 25.0f), p.S(x + 50.0f, ground - 42.0f),
           p.S(x - 4.0f, ground - 42.0f), Scale(roof, 0.8f), Scale(roof, 0.8f), Scale(roof, 1.15f),
           Scale(roof, 1.15f));
    p.line(x - 4.0f, ground - 42.0f, x + 50.0f, ground - 42.0f, 1.0f, Scale(roof, 0.6f));
}

// The tower stands left of the nave, from x-22 to x-4; ChurchTower, ChurchSpire and ChurchDoor
// share these. With the church at 104 the tower spans 82 to 100 and its door 88 to 94, centred on
// 91, which is CHURCH_DOOR_X.
constexpr float TOWER_DX0 = -22.0f;
constexpr float TOWER_DX1 = -4.0f;
constexpr float TOWER_H = 48.0f;

// The tower with the frame round its door.
void ChurchTower(Painter& p, float x, float ground) {
    const SDL_Color wall = p.lit(CHURCH_WALL);
    const float tx0 = x + TOWER_DX0;
    const float tx1 = x + TOWER_DX1;
    const float tTop = ground - TOWER_H;
    p.quad(p.S(tx0, tTop), p.S(tx1, tTop), p.S(tx1, ground + 1.0f), p.S(tx0, ground + 1.0f),
           Scale(wall, 1.04f), Scale(wall, 0.8f), Scale(wall, 0.74f), Scale(wall, 0.96f));
    p.rect(tx0 - 0.8f, tTop - 1.5f, tx1 + 0.8f, tTop, Scale(wall, 0.7f));
    const float dx0 = tx0 + 6.0f;
    const float dx1 = tx0 + 12.0f;
    const float dTop = ground - 14.0f;
    // The door's frame is a round head and a rect 1 wider than the opening; ChurchDoor later
    // paints the door itself over exactly this opening.
    p.disc(0.5f * (dx0 + dx1), dTop, 4.0f, Scale(wall, 0.7f), 8);
    p.rect(dx0 - 1.0f, dTop, dx1 + 1.0f, ground, Scale(wall, 0.7f));
}

// The spire with the gold cross.
void ChurchSpire(Painter& p, float x, float ground) {
    const float tx0 = x + TOWER_DX0;
    const float tx1 = x + TOWER_DX1;
    const float tTop = ground - TOWER_H;
    const SDL_Color spire = p.lit(SDL_Color{72, 84, 92, 255});
    const float tc = 0.5f * (tx0 + tx1);
    // The spire rises 30 above the tower's cornice, with a cross on top.
    p.tri(p.S(tx0 - 0.5f, tTop - 1.5f), p.S(tx1 + 0.5f, tTop - 1.5f), p.S(tc, tTop - 31.5f),
          Scale(spire, 1.15f), Scale(spire, 0.7f), spire);
    const SDL_Color gold = p.lit(SDL_Color{210, 180, 110, 255});
    p.rect(tc - 0.4f, tTop - 37.0f, tc + 0.4f, tTop - 31.0f, gold);
    p.rect(tc - 2.0f, tTop - 35.5f, tc + 2.0f, tTop - 34.7f, gold);
}

// The church door and the belfry window in the tower.
void ChurchDoor(Painter& p, float x, float ground, float doorOpen) {
    const float tx0 = x + TOWER_DX0;
    const float tTop = ground - TOWER_H;
    const float dx0 = tx0 + 6.0f;
    const float dx1 = tx0 + 12.0f;
    const float dTop = ground - 14.0f;
    // The door and the belfry window are painted each frame because the door opens and the
    // window's light varies; the geometry repeats ChurchTower's.
    OpenDoor(p, dx0, dTop, dx1, ground, doorOpen, SDL_Color{104, 64, 44, 255});
    // Id 50 keeps the belfry apart from the nave windows, ids 40 to 42, which share seed 333.
    ChurchWindow(p, tx0 + 6.5f, tTop + 9.0f, 5.0f, 9.0f, 50);
}

// The churchyard's edge: moss and grass blades along the ground.
void GrassFringe(Painter& p, float x0, float x1, float ground, unsigned seed) {
    const SDL_Color moss = p.lit(SDL_Color{84, 118, 56, 255});
    const SDL_Color blade = p.lit(SDL_Color{110, 150, 70, 255});
    p.rect(x0, ground - 1.0f, x1, ground + 1.0f, moss);
    int i = 0;
    // A blade every 2.5 from x0; i counts the blades for their hashes.
    for (float x = x0; x < x1; x += 2.5f, ++i) {
        const float h = 1.5f + 2.5f * Hash01(i, seed);
        const float lean = (Hash01(i, seed + 1u) - 0.5f) * 1.6f;
        p.tri(p.S(x - 0.5f, ground), p.S(x + 0.5f, ground), p.S(x + lean, ground - h), blade);
    }
}

// Posts every 8 and two rails, 6 and 3 above the path line a little behind the walkers.
void DrawFence(Painter& p, const float (&postY)[FENCE_POSTS]) {
    const SDL_Color wood = p.lit(FENCE_WOOD);
    const SDL_Color rail = Scale(wood, 0.85f);
    // Each post runs from 7 above its y to 1 below; from the second post on, two rails join it to
    // the one before at 6 and 3 above.
    for (int k = 0; k < FENCE_POSTS; ++k) {
        const float x = FENCE_X0 + 8.0f * static_cast<float>(k);
        const float y = postY[k];
        p.rect(x - 0.6f, y - 7.0f, x + 0.6f, y + 1.0f, wood);
        if (k > 0) {
            const float px = x - 8.0f;
            const float py = postY[k - 1];
            p.line(px, py - 6.0f, x, y - 6.0f, 0.8f, rail);
            p.line(px, py - 3.0f, x, y - 3.0f, 0.8f, rail);
        }
    }
}

} // namespace

// Gives the same lamp y DrawBackdrop computes: ground 4 below the hill surface at the lighthouse,
// lamp LIGHTHOUSE_LAMP_H up in local units, scaled by LIGHTHOUSE_SCALE.
float LanternWorldY(float lighthouseX) {
    const float ground = 4.0f - MainHillHeight(lighthouseX);
    return ground - LIGHTHOUSE_SCALE * LIGHTHOUSE_LAMP_H;
}

// Paints back to front, so each layer covers what stands behind it, and returns the lantern's
// world y, or NO_LAMP_Y when the hill is skipped.
float DrawBackdrop(const HarbourView& v, float screenW, float lighthouseX) {
    Painter p(v);
    DrawDistantRocks(p, screenW);
    if (v.mCamX > HILL_SKIP_CAM_X) {
        // The painter is flushed before the early return so the stacks already painted still show.
        p.flush();
        return NO_LAMP_Y;
    }
    Visible vis{0.0f, 0.0f};
    VisibleRange(p, screenW, 20.0f, vis.mLo, vis.mHi);
    const HillPlaces& places = Places(lighthouseX);

    // The cache is prepared once per frame before any part is asked for.
    sParts.prepare(p);
    DrawTrees(p, BackTrees(), vis);
    static RockFaceCache sHillFace;
    // The rock face keeps its own static cache between frames; it spans 0 to HILL_END_X with seed
    // 940.
    DrawRockFace(p, sHillFace, MainHillHeight, 0.0f, HILL_END_X, screenW, 940u, true);

    const float churchX = 104.0f;
    // The church stands 2 below the hill surface at its own x rather than on a HouseGroundY shelf.
    const float churchGround = 2.0f - MainHillHeight(churchX);
    if (vis.has(60.0f, 170.0f)) {
        // The door's open state is read at x 91 before the cached parts, so it is not baked into
        // them.
        const float doorOpen = DoorOpen(p, CHURCH_DOOR_X);
        sParts.part(p, PART_CHURCH, [&](Painter& q) {
            HouseGround(q, 80.0f, 162.0f, churchGround, 4242u);
            ChurchNave(q, churchX, churchGround);
        });
        // Three nave windows at x 110, 126 and 142, 19 above the ground, with ids 40 to 42.
        for (int i = 0; i < 3; ++i) {
            ChurchWindow(p, churchX + 6.0f + 16.0f * static_cast<float>(i), churchGround - 19.0f, 6.0f, 11.0f,
                         40 + i);
        }
        sParts.part(p, PART_CHURCH + 1, [&](Painter& q) { ChurchTower(q, churchX, churchGround); });
        ChurchDoor(p, churchX, churchGround, doorOpen);
        sParts.part(p, PART_CHURCH + 2, [&](Painter& q) {
            ChurchSpire(q, churchX, churchGround);
            GrassFringe(q, 82.0f, 160.0f, churchGround, 4243u);
            HouseShrubs(q, 80.0f, 162.0f, churchGround, 4250u);
        });
    }

    DrawTrees(p, SpotTrees(), vis);

    for (int i = 0; i < 2; ++i) {
        GardenHouse(p, kTerraceHouses[i], places.mTerrace[i], TERRACE_HOUSE_SEEDS[i], vis, i);
    }
    GardenHouse(p, KeeperHouse(lighthouseX), places.mKeeper, KEEPER_HOUSE_SEED, vis, 2);

    const float lighthouseGround = 4.0f - MainHillHeight(lighthouseX);
    // The painter now draws about the lighthouse foot at 1.6 times size; the three fields are
    // reset right after, so nothing later is scaled.
    p.mOx = lighthouseX;
    p.mOy = lighthouseGround;
    p.mSc = LIGHTHOUSE_SCALE;
    // Used when the lighthouse is out of view, so the lamp y stays valid even then.
    float lampLocal = lighthouseGround - LIGHTHOUSE_LAMP_H;
    if (vis.has(lighthouseX - 50.0f, lighthouseX + 50.0f)) {
        lampLocal = DrawLighthouse(p, lighthouseX, lighthouseGround, DoorOpen(p, lighthouseX), &sParts,
                                   PART_LIGHTHOUSE);
    }
    p.mOx = 0.0f;
    p.mOy = 0.0f;
    p.mSc = 1.0f;
    // Turns the local lamp y back into world y: a lamp 20 above the ground in local units ends up
    // 32 above it.
    const float lampY = lighthouseGround + LIGHTHOUSE_SCALE * (lampLocal - lighthouseGround);

    if (vis.has(FENCE_X0, FENCE_X1)) {
        sParts.part(p, PART_FENCE, [&](Painter& q) { DrawFence(q, places.mFenceY); });
    }
    float sbx = 0.0f;
    float sby = 0.0f;
    float stx = 0.0f;
    float sty = 0.0f;
    VillageStairs(sbx, sby, stx, sty);
    if (vis.has(sbx, stx)) {
        sParts.part(p, PART_VILLAGE_STAIRS, [&](Painter& q) { DrawStairs(q, sbx, sby, stx, sty); });
    }
    // The first layer of walkers goes after the village stairs and before the front terrace, which
    // then covers them where they pass behind it.
    DrawWalkers(p, 0, DECK_Y);

    static RockFaceCache sTerraceFace;
    // The front terrace has its own rock face and cache, spanning 0 to 300 with seed 960.
    DrawRockFace(p, sTerraceFace, FrontTerraceHeight, 0.0f, 300.0f, screenW, 960u, true);
    for (int i = 0; i < 3; ++i) {
        GardenHouse(p, kFrontHouses[i], places.mFront[i], FRONT_HOUSE_SEEDS[i], vis, 3 + i);
    }
    // The pier stairs climb leftwards from x 302 on the pier to 283 at y -67, so their span is
    // tested as 283 to 302.
    if (vis.has(283.0f, 302.0f)) {
        sParts.part(p, PART_PIER_STAIRS,
                    [&](Painter& q) { DrawStairs(q, 302.0f, PIER_FOOT_Y, 283.0f, -67.0f); });
    }
    // The second walker layer goes in front of the front terrace and its houses.
    DrawWalkers(p, 1, DECK_Y);
    p.flush();
    return lampY;
}

} // namespace Harbour
