// The painting toolkit of the harbour and island scenery: one Painter per painting pass, holding
// an ordinary batch and an additive glow batch, with land lighting, haze and a uniform scale about
// an origin for models drawn larger than their unit size. All primitives take world coordinates.
#pragma once

#include "Draw.hpp"
#include "FrameView.hpp"
#include "Harbour.hpp"

#include <functional>
#include <vector>

namespace Harbour {

// How a window is lit right now: unlit, or a pane gradient at a brightness.
struct WindowLight {
    bool mLit = false;
    SDL_Color mTop{0, 0, 0, 255};
    SDL_Color mBottom{0, 0, 0, 255};
    float mBrightness = 0.0f;
};

// r, g, b multiplied by k (clamped), alpha kept.
SDL_Color Scale(SDL_Color c, float k);

// A window's evening: lit from onHour on and through midnight until offHour, where hours past 24
// are after midnight.
bool EveningLit(float hour, float onHour, float offHour);

class SceneryCache;

class Painter {
  public:
    explicit Painter(const HarbourView& view);
    // A painter that appends to the given batches (a scenery cache recording its parts).
    Painter(const HarbourView& view, GeometryBatch& bodyBatch, GeometryBatch& glowBatch);
    // The painter keeps a reference to its view: a temporary one would be gone before the painting.
    Painter(HarbourView&&) = delete;
    Painter(HarbourView&&, GeometryBatch&, GeometryBatch&) = delete;
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    const HarbourView& v;
    GeometryBatch& body;
    GeometryBatch& glow;
    float mOx = 0.0f;
    float mOy = 0.0f;
    float mSc = 1.0f;
    float mHaze = 0.0f; // 0 ... 1: lit colours pulled towards a pale haze

    // World point to screen point (before the view zoom).
    Vec2 S(float wx, float wy) const;
    SDL_Color litRaw(SDL_Color c) const;
    SDL_Color lit(SDL_Color c) const;
    bool night() const { return v.mDaylight < 0.6f; }

    void rect(float x0, float y0, float x1, float y1, SDL_Color c);
    void rectV(float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom);
    void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col);
    void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb, SDL_Color cc, SDL_Color cd);
    void tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color col);
    void tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc);
    void line(float x0, float y0, float x1, float y1, float width, SDL_Color c);
    // A fan of n triangles, centre colour to rim colour; radii are scaled by mSc.
    void disc(float cx, float cy, float rx, float ry, SDL_Color centre, SDL_Color rim, int n = 16);
    void disc(float cx, float cy, float r, SDL_Color c, int n = 16) { disc(cx, cy, r, r, c, c, n); }
    // The triangle of screen points to, b + (to - from) and c + (to - from): a shape's outline
    // moved to where its shadow falls.
    void shiftedTri(Vec2 to, Vec2 b, Vec2 c, Vec2 from, SDL_Color col);
    // A light halo into the glow batch: colour at the centre to transparent black.
    void halo(float cx, float cy, float r, SDL_Color c);

    // The shared rule for every window of the scenery (evening, night owls, early risers, TV).
    WindowLight windowLight(int id, unsigned seed) const;
    void window(float x, float y, float w, float h, int id, unsigned seed, float glowR);
    // 0 ... 1: how strongly a house heats at time t (seconds of the water clock).
    float heating(unsigned seed, float t) const;
    void smoke(float x, float y, unsigned seed);

    // Body with normal blending, then the glow added, then normal blending again.
    void flush();

  private:
    friend class SceneryCache;
    Painter(const HarbourView& view, int slot);
    Vec2 P(float wx, float wy) const { return S(wx, wy); }
    bool mPooled = true;
    SceneryCache* mRecording = nullptr; // set while a cache records through this painter
};

// Scenery that stays where it is, recorded once in numbered parts and replayed into a painter's
// body every frame with the camera applied, bit for bit what painting it afresh would give. A part
// is recorded the first time it is asked for; the colours belong to the light it was recorded in,
// so every part is forgotten when the land light, the daylight or the twilight changes, or the
// caller's key does. A part must always be painted with the same scale, origin and haze, and must
// not depend on the camera, the clock or anything else that moves, nor paint into the glow batch.
class SceneryCache {
  public:
    // Called with the pass's painter before its parts: forgets every part unless they were recorded
    // in the painter's light and under these keys, and takes the view parts are recorded in.
    void prepare(const Painter& p, float key = 0.0f, float key2 = 0.0f);
    // Forgets every part (the shapes they were recorded from have changed).
    void forget();
    bool has(int id) const;
    // Appends part id to the painter's body, recording it first through draw(Painter&). While the
    // light changes from frame to frame (dusk, dawn), a recording would not outlive its frame: the
    // part is then painted straight into the painter, which gives the same triangles.
    template <class Draw> void part(Painter& p, int id, Draw&& draw) {
        if (mChanging) {
            draw(p);
            return;
        }
        if (!has(id)) {
            Painter rec(mView, mBody, mGlow);
            begin(p, rec, id);
            draw(rec);
            end(id);
        }
        emit(p, id);
    }
    void emit(Painter& p, int id) const;
    int recordedParts() const;

  private:
    friend class Painter;
    // A vertex whose screen position came from sums of camera-relative points rather than from one.
    struct Fixup {
        int mVert;
        int mKind; // 0: base + offset; 1: base + (to - from)
        Vec2 mBase;
        Vec2 mA; // offset, or the point the shift goes to
        Vec2 mB; // the point the shift comes from
    };
    struct Span {
        int mVert = -1; // -1: not recorded
        int mVerts = 0;
        int mIndex = 0;
        int mIndices = 0;
        int mFixup = 0;
        int mFixups = 0;
    };
    void begin(const Painter& live, Painter& rec, int id);
    void end(int id);
    void addFixup(const Fixup& f) { mFixups.push_back(f); }

    float mLandLight = -1.0f;
    float mDaylight = -1.0f;
    float mTwilight = -1.0f;
    float mKey = 0.0f;
    float mKey2 = 0.0f;
    bool mChanging = false; // the light or the keys changed at this prepare and the one before
    bool mChanged = false;  // ... at the one before
    HarbourView mView{};
    GeometryBatch mBody;
    GeometryBatch mGlow;
    std::vector<Fixup> mFixups;
    std::vector<Span> mParts;
};

// Paints draw(p) as the cache's part id when there is a cache, else straight into the painter.
template <class Draw> void CachedPart(Painter& p, SceneryCache* cache, int id, Draw&& draw) {
    if (cache) {
        cache->part(p, id, draw);
    } else {
        draw(p);
    }
}

// --- the shared scenery toolkit -------------------------------------------------------------------

// The world x range the painter's view shows (the view zoom and the painter's scale taken into
// account) for a screen width, widened by margin on both sides.
void VisibleRange(const Painter& p, float screenW, float margin, float& lo, float& hi);

enum TreeKind { TREE_SPRUCE = 0, TREE_PINE = 1, TREE_BIRCH = 2, TREE_BUSH = 3, TREE_PALM = 4 };
TreeKind PickTree(unsigned seed, bool allowBush);
void Tree(Painter& p, TreeKind kind, float x, float ground, float height, float haze, unsigned seed);

struct SeaStack {
    float x;
    float w;
    float h;
    float lean;
    bool arch; // a sea arch with a hole through it
    unsigned seed;
};
void DrawSeaStack(Painter& p, const SeaStack& st, float cx);

// One boulder of eight shaded facets at (cx, cy), with its shadow where asked for; i numbers it
// for its shape and its crack.
void Boulder(Painter& p, float cx, float cy, float r, SDL_Color tone, unsigned seed, int i, bool shadow);

// A rock face's shape, worked out once (heights, light across the face, where the boulders lie),
// and its triangles, column by column, boulder cell by cell and grass piece by grass piece.
struct RockFaceCache {
    float mXMin = 0.0f;
    float mXMax = -1.0f;
    unsigned mSeed = 0;
    bool mGrass = false;
    float mKey = 0.0f;
    int mColumns = 0;           // edges 0 ... mColumns, 4 apart from mXMin
    std::vector<float> mHeight; // at edges -3 ... mColumns + 3
    std::vector<float> mShade;  // at edges 0 ... mColumns
    std::vector<float> mCap;    // grass cap thickness at edges 0 ... mColumns
    int mCellFirst[3] = {};     // first boulder cell of each layer
    int mCellCount[3] = {};
    int mCellPart[3] = {};     // part id of each layer's first cell
    std::vector<float> mCellX; // boulder x of every cell, layer after layer
    SceneryCache mParts;
};

// The land under height(x) (positive up) from xMin to xMax, limited to what is on screen. The cache
// belongs to this one face: key tells it apart when the height function's shape can change.
void DrawRockFace(Painter& p, RockFaceCache& cache, const std::function<float(float)>& height, float xMin,
                  float xMax, float screenW, unsigned seed, bool grass, float key = 0.0f);

// A doorway from (x0, y0) to (x1, y1) whose leaf stands open by open (0 ... 1).
void OpenDoor(Painter& p, float x0, float y0, float x1, float y1, float open, SDL_Color leaf);
// A house in four layers: walls and roof never change; windows, door and smoke follow the clock.
void HouseWalls(Painter& p, const HouseDef& h, float ground);
void HouseOpenings(Painter& p, const HouseDef& h, float ground, unsigned seed, float doorOpen);
void HouseRoof(Painter& p, const HouseDef& h, float ground);
void HouseSmoke(Painter& p, const HouseDef& h, float ground, unsigned seed);
// With a cache, the walls and the roof are its parts firstPart and firstPart + 1.
void DrawHouse(Painter& p, const HouseDef& h, float ground, unsigned seed, float doorOpen,
               SceneryCache* cache = nullptr, int firstPart = 0);
// Height of the lantern's centre above the lighthouse's ground, in the tower's local units.
constexpr float LIGHTHOUSE_LAMP_H = 58.15f;
// Drawn at the painter's current scale; returns the lantern's centre y in local units. With a cache,
// the tower and its top are its parts firstPart and firstPart + 1.
float DrawLighthouse(Painter& p, float lx, float ground, float doorOpen, SceneryCache* cache = nullptr,
                     int firstPart = 0);
void DrawStairs(Painter& p, float xBottom, float yBottom, float xTop, float yTop);

// How far the door at doorX stands open now (0 ... 1), from the people walking through it.
float DoorOpen(const Painter& p, float doorX);
// People of one figure layer: 0 the hill, 1 the front terrace, 2 the pier, 3 the beach island.
void DrawWalkers(Painter& p, int layer, float deckY);

} // namespace Harbour
