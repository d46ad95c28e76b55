// The painting toolkit of the harbour and island scenery: one Painter per painting pass, holding
// an ordinary batch and an additive glow batch, with land lighting, haze and a uniform scale about
// an origin for models drawn larger than their unit size. All primitives take world coordinates.
#pragma once

#include "Draw.hpp"
#include "FrameView.hpp"
#include "Harbour.hpp"

#include <functional>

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

class Painter {
  public:
    explicit Painter(const HarbourView& view);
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
    Painter(const HarbourView& view, int slot);
    Vec2 P(float wx, float wy) const { return S(wx, wy); }
};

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

// The land under height(x) (positive up) from xMin to xMax, limited to what is on screen.
void DrawRockFace(Painter& p, const std::function<float(float)>& height, float xMin, float xMax,
                  float screenW, unsigned seed, bool grass);

// A doorway from (x0, y0) to (x1, y1) whose leaf stands open by open (0 ... 1).
void OpenDoor(Painter& p, float x0, float y0, float x1, float y1, float open, SDL_Color leaf);
void DrawHouse(Painter& p, const HouseDef& h, float ground, unsigned seed, float doorOpen);
// Height of the lantern's centre above the lighthouse's ground, in the tower's local units.
constexpr float LIGHTHOUSE_LAMP_H = 58.15f;
// Drawn at the painter's current scale; returns the lantern's centre y in local units.
float DrawLighthouse(Painter& p, float lx, float ground, float doorOpen);
void DrawStairs(Painter& p, float xBottom, float yBottom, float xTop, float yTop);

// How far the door at doorX stands open now (0 ... 1), from the people walking through it.
float DoorOpen(const Painter& p, float doorX);
// People of one figure layer: 0 the hill, 1 the front terrace, 2 the pier, 3 the beach island.
void DrawWalkers(Painter& p, int layer, float deckY);

} // namespace Harbour
