// Shared painting helpers of the seabed painters (not for use outside them).
#pragma once

#include "MathUtil.hpp"
#include "Seabed.hpp"
#include "World.hpp"

#include <vector>

namespace SeabedPaint {

inline SDL_Color Rgb(int r, int g, int b) {
    return SDL_Color{Uint8(r), Uint8(g), Uint8(b), 255};
}
inline SDL_Color WithAlpha(SDL_Color c, int a) {
    c.a = static_cast<Uint8>(a);
    return c;
}
inline Vec2 ToScreen(const SeabedView& v, float wx, float wy) {
    return Vec2{wx - v.mCamX, wy - v.mCamY};
}

float SmoothStep01(float e0, float e1, float x);
// r, g, b times k, capped at 255; alpha kept.
SDL_Color Scale(SDL_Color c, float k);
float VisibilityAt(const SeabedView& view, float wx, float wy);
// A colour as seen at a world point: depth fog and light.
SDL_Color Lit(const SeabedView& view, SDL_Color c, float wx, float wy);

// The light at one point as a per-channel affine map, so that many colours
// can be lit there for the price of one light query.
struct Shade {
    float mMul[3];
    float mAdd[3];
    SDL_Color operator()(SDL_Color c) const;
};
Shade ShadeAt(const SeabedView& view, float wx, float wy);
Shade MixShade(const Shade& a, const Shade& b, float t);

// Per-frame samples shared by all painters of one frame:
// - the ground under the view on the ground strip's 6-unit grid (with a margin for things
//   culled wider than the screen); in between it is linear, like the drawn ground line,
//   so that everything stands exactly on it;
// - the depth-dependent part of the underwater light, one row per metre over the view's
//   depth range, so that lighting a point costs one light query instead of several fog ones.
class GroundProfile {
  public:
    void build(const World& world, const SeabedView& view);
    float groundY(float x) const;
    void substrate(float x, float* weights) const;
    // Light on the ground line at x.
    Shade shade(float x) const;
    // Light at any world point, and a colour seen there (as Lit).
    Shade shadeAt(float wx, float wy) const;
    Shade shadeWith(float wy, float visibility) const;
    SDL_Color lit(SDL_Color c, float wx, float wy) const { return shadeAt(wx, wy)(c); }
    // The water colour at a depth (as WaterColorAtDepth).
    SDL_Color waterAt(float wy) const { return shadeWith(wy, 0.0f)(Rgb(0, 0, 0)); }

    // Ground samples: x = mStart + i * FORMATION_STEP.
    float mStart = 0.0f;
    int mCount = 0;
    std::vector<float> mY;
    std::vector<float> mWeights; // SUBSTRATE_COUNT per sample
    // Light on the ground line at sample i, worked out on first use.
    const Shade& sampleShade(int i) const;

  private:
    // Fully unlit colour (water) and the fully lit map (fogged daylight colour) at one depth.
    struct DepthRow {
        float mWater[3];
        Shade mDay;
    };
    bool locate(float x, int& i, float& f) const;
    static DepthRow MakeRow(const SeabedView& view, float depthM);
    const DepthRow& row(size_t r) const;
    const World* mWorld = nullptr;
    const SeabedView* mView = nullptr;
    // Light is filled in lazily: many samples and depths of a frame are never looked at.
    mutable std::vector<Shade> mShade;
    mutable std::vector<char> mShadeReady;
    float mRowStartM = 0.0f;
    mutable std::vector<DepthRow> mRows;
    mutable std::vector<char> mRowReady;
};

// What every painter of one frame reads.
struct Scene {
    const World& mWorld;
    const SeabedView& mView;
    const GroundProfile& mGround;
};

// Profile storage reused from frame to frame.
GroundProfile& FrameProfile();

// Same arithmetic as MixColor, kept inline for the per-vertex colour work.
inline SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    auto ch = [t](Uint8 from, Uint8 to) {
        return static_cast<Uint8>(
            static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * t));
    };
    return SDL_Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

// Batch appends with the same layout as GeometryBatch::tri and ::quad, inlined for the hot loops.
inline void Tri(GeometryBatch& b, Vec2 p0, Vec2 p1, Vec2 p2, SDL_Color c0, SDL_Color c1, SDL_Color c2) {
    size_t base = b.mVerts.size();
    size_t ib = b.mIndices.size();
    b.mVerts.resize(base + 3);
    b.mIndices.resize(ib + 3);
    SDL_Vertex* v = &b.mVerts[base];
    v[0] = SDL_Vertex{SDL_FPoint{p0.x, p0.y}, c0, SDL_FPoint{0.0f, 0.0f}};
    v[1] = SDL_Vertex{SDL_FPoint{p1.x, p1.y}, c1, SDL_FPoint{0.0f, 0.0f}};
    v[2] = SDL_Vertex{SDL_FPoint{p2.x, p2.y}, c2, SDL_FPoint{0.0f, 0.0f}};
    int* ix = &b.mIndices[ib];
    int i0 = static_cast<int>(base);
    ix[0] = i0;
    ix[1] = i0 + 1;
    ix[2] = i0 + 2;
}
inline void Quad(GeometryBatch& b, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, SDL_Color c0, SDL_Color c1,
                 SDL_Color c2, SDL_Color c3) {
    size_t base = b.mVerts.size();
    size_t ib = b.mIndices.size();
    b.mVerts.resize(base + 4);
    b.mIndices.resize(ib + 6);
    SDL_Vertex* v = &b.mVerts[base];
    v[0] = SDL_Vertex{SDL_FPoint{p0.x, p0.y}, c0, SDL_FPoint{0.0f, 0.0f}};
    v[1] = SDL_Vertex{SDL_FPoint{p1.x, p1.y}, c1, SDL_FPoint{0.0f, 0.0f}};
    v[2] = SDL_Vertex{SDL_FPoint{p2.x, p2.y}, c2, SDL_FPoint{0.0f, 0.0f}};
    v[3] = SDL_Vertex{SDL_FPoint{p3.x, p3.y}, c3, SDL_FPoint{0.0f, 0.0f}};
    int* ix = &b.mIndices[ib];
    int i0 = static_cast<int>(base);
    ix[0] = i0;
    ix[1] = i0 + 1;
    ix[2] = i0 + 2;
    ix[3] = i0;
    ix[4] = i0 + 2;
    ix[5] = i0 + 3;
}

// Cached unit circle of `segs` points (3 ... 32), first point to the right, clockwise on screen.
const Vec2* UnitCircle(int segs);

// A band from p to q, wa wide at p and wb wide at q.
void Segment(GeometryBatch& batch, Vec2 p, Vec2 q, float wa, float wb, SDL_Color ca, SDL_Color cb);
// Triangle fan: `in` at the centre, `out` on the rim.
void Ellipse(GeometryBatch& batch, float cx, float cy, float rx, float ry, SDL_Color in, SDL_Color out,
             int segs);
// A dark hollow whose outer quarter fades to nothing.
void Cave(GeometryBatch& batch, float cx, float cy, float rx, float ry, SDL_Color dark);

// Painters of one frame, all into the caller's batch.
void PaintFormations(GeometryBatch& batch, const Scene& scene);
void PaintGround(GeometryBatch& batch, const Scene& scene);
void PaintDetails(GeometryBatch& batch, const Scene& scene);
void DrawPebbles(GeometryBatch& batch, const Scene& scene);
void DrawBoulders(GeometryBatch& batch, const Scene& scene);
void DrawKelp(GeometryBatch& batch, const Scene& scene);
void DrawPlants(GeometryBatch& batch, const Scene& scene);
void DrawCorals(GeometryBatch& batch, const Scene& scene);
void DrawCritters(GeometryBatch& batch, const Scene& scene);

// Critter bodies at a given foot point (world units).
void PaintCrab(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footX, float footY,
               float slope, float step, float clock);
void PaintOctopus(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footX, float footY,
                  float facing, float fright, bool crawling, float time);

// Horizontal and vertical culling against the view, with a margin in world units.
inline bool OnScreenX(const SeabedView& v, float x, float margin) {
    return x + margin >= v.mCamX && x - margin <= v.mCamX + v.mW;
}
inline bool OnScreenY(const SeabedView& v, float yTop, float yBottom) {
    return yBottom >= v.mCamY && yTop <= v.mCamY + v.mH;
}

} // namespace SeabedPaint
