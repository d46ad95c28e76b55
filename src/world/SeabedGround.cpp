// The ground strip, the rock formations with their caves, and the surface colour of the bottom.
#include "Seabed.hpp"
#include "SeabedPaint.hpp"

#include "Hash.hpp"
#include "Lighting.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace SeabedPaint;

namespace {

// Base colour for each substrate, indexed by the SUBSTRATE_ constants. SurfaceFromWeights blends
// them by weight. MakeGroundEdge and ShoreColumn use only the sand entry, as the base for the deep
// band and the wet cut.
const SDL_Color sSubstrateCols[SUBSTRATE_COUNT] = {
    {170, 148, 104, 255}, // sand
    {124, 116, 104, 255}, // gravel
    {84, 80, 86, 255},    // rock
    {176, 168, 150, 255}, // rubble
    {86, 80, 64, 255},    // mud
};

const SDL_Color GROUND_DEEP = {10, 12, 18, 255};
const SDL_Color GROUND_BOTTOM = {6, 8, 14, 255};
const SDL_Color GROUND_RIM_TINT = {236, 230, 214, 255};
const SDL_Color SHORE_GRASS = {74, 96, 58, 255};
const SDL_Color SHORE_ROCK = {68, 60, 66, 255};
const SDL_Color SHORE_ROCK_DARK = {30, 26, 34, 255};
// These are screen-pixel heights: the rim strip under the ground line, the lit band from the
// ground line down to where the dark part starts, and the grass strip on dry shore.
constexpr float GROUND_RIM_PX = 3.0f;
constexpr float GROUND_BAND_PX = 26.0f;
constexpr float SHORE_GRASS_PX = 5.0f;

// Sums each substrate colour times its weight and a brightness factor k that varies along x: sand
// uses a sine, gravel, rock and rubble use value noise with fixed seeds, and mud keeps k = 1.
// Weights at or below zero are skipped. Weights are not normalised here, so channels are clamped
// at the end. Example: pure sand at an x where the sine is 0 gives k = 1 and exactly the sand
// colour.
SDL_Color SurfaceFromWeights(const float* w, float x) {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    for (int s = 0; s < SUBSTRATE_COUNT; ++s) {
        if (w[s] <= 0.0f) {
            continue;
        }
        float k = 1.0f;
        switch (s) {
        case SUBSTRATE_SAND:
            k = 1.0f + 0.05f * std::sin(0.26f * x);
            break;
        case SUBSTRATE_GRAVEL:
            k = 1.0f + 0.12f * ValueNoise1D(0.7f * x, 61);
            break;
        case SUBSTRATE_ROCK:
            k = 1.0f + 0.16f * ValueNoise1D(0.09f * x, 62) + 0.06f * ValueNoise1D(0.5f * x, 63);
            break;
        case SUBSTRATE_RUBBLE:
            k = 1.0f + 0.1f * ValueNoise1D(0.8f * x, 64);
            break;
        default:
            break;
        }
        float f = w[s] * k;
        r += f * sSubstrateCols[s].r;
        g += f * sSubstrateCols[s].g;
        b += f * sSubstrateCols[s].b;
    }
    // Truncates toward zero, then clamps to 0..255, so overshoot from k above 1 saturates instead
    // of wrapping.
    auto channel = [](float v) {
        return static_cast<Uint8>(std::min(255, std::max(0, static_cast<int>(v))));
    };
    return SDL_Color{channel(r), channel(g), channel(b), 255};
}

// The offset scales with the sand weight, so ground without sand gets no ripple and pure sand
// swings up to ±RIPPLE_MAX_PX. It shares the 0.26 frequency with the sand brightness sine, and
// slow noise shifts the phase along x.
float RippleFromSand(float sand, float x) {
    return sand * Seabed::RIPPLE_MAX_PX * std::sin(0.26f * x + 2.0f * ValueNoise1D(0.01f * x, 65));
}

// Daylight land lighting taken from the view; ShoreColumn uses it for the parts above the water.
SDL_Color LandLit(const SeabedView& view, SDL_Color c) {
    return Daylight::LitLand(c, view.mLandLight, view.mDaylight, view.mTwilight);
}

// One edge of a ground column; neighbouring columns share it.
struct GroundEdge {
    float mX;
    float mY;    // world y of the ground line
    float mLine; // screen y of the rippled ground line
    // The three colours are set only for underwater edges near the screen; other edges keep them
    // value-initialised.
    SDL_Color mRim{};
    SDL_Color mTop{};
    SDL_Color mDeep{};
};

// Edge i sits on the FORMATION_STEP grid from mStart and reads row i of mWeights (SUBSTRATE_COUNT
// floats per edge); i must be a valid profile index. mLine starts unrippled and only gets the
// ripple past the early return.
GroundEdge MakeGroundEdge(const Scene& scene, int i) {
    const GroundProfile& g = scene.mGround;
    const SeabedView& view = scene.mView;
    size_t k = static_cast<size_t>(i);
    GroundEdge e;
    e.mX = g.mStart + static_cast<float>(i) * Seabed::FORMATION_STEP;
    e.mY = g.mY[k];
    e.mLine = e.mY - view.mCamY;
    // Dry shore has its own colours; ground far below the screen is never drawn.
    if (e.mY < 0.0f || e.mLine > view.mH + 40.0f) {
        return e;
    }
    const float* w = &g.mWeights[k * SUBSTRATE_COUNT];
    SDL_Color surface = SurfaceFromWeights(w, e.mX);
    const Shade& shade = g.sampleShade(i);
    // Only the drawn line is rippled; mY stays the true ground, so the rim foot and the band below
    // are computed from unrippled y.
    e.mLine = e.mY + RippleFromSand(w[SUBSTRATE_SAND], e.mX) - view.mCamY;
    e.mTop = shade(surface);
    e.mRim = shade(Mix(surface, GROUND_RIM_TINT, 0.22f));
    // The deep colour is sampled one band height below the ground, always from the sand base. It
    // uses full visibility when the view has no light, then is pulled 45% toward GROUND_DEEP.
    float deepY = e.mY + GROUND_BAND_PX;
    float ambient = view.mLight ? view.mLight->ambientVisibilityAt(deepY) : 1.0f;
    e.mDeep = Mix(g.shadeWith(deepY, ambient)(sSubstrateCols[SUBSTRATE_SAND]), GROUND_DEEP, 0.45f);
    return e;
}

// A column where the ground stands above the mean sea level: grass, a rock face
// down to the waterline, then the usual dark cut below the water.
void ShoreColumn(GeometryBatch& batch, const SeabedView& view, const GroundEdge& a, const GroundEdge& b) {
    float bottom = view.mH;
    float waterline = -view.mCamY;
    float ax = a.mX - view.mCamX;
    float bx = b.mX - view.mCamX;
    float ay = a.mY - view.mCamY;
    float by = b.mY - view.mCamY;
    SDL_Color grass = LandLit(view, SHORE_GRASS);
    SDL_Color rockTop = LandLit(view, SHORE_ROCK);
    SDL_Color rockLow = LandLit(view, Mix(SHORE_ROCK, SHORE_ROCK_DARK, 0.4f));
    Quad(batch, Vec2{ax, ay}, Vec2{bx, by}, Vec2{bx, by + SHORE_GRASS_PX}, Vec2{ax, ay + SHORE_GRASS_PX},
         grass, grass, grass, grass);
    // If the grass foot is already below the waterline, the face has zero height. Example: ay =
    // 100, waterline = 80 gives aFace = 105, so the face runs from 105 to 105.
    float aFace = std::max(ay + SHORE_GRASS_PX, waterline);
    float bFace = std::max(by + SHORE_GRASS_PX, waterline);
    Quad(batch, Vec2{ax, ay + SHORE_GRASS_PX}, Vec2{bx, by + SHORE_GRASS_PX}, Vec2{bx, bFace},
         Vec2{ax, aFace}, rockTop, rockTop, rockLow, rockLow);
    float aWet = std::max(aFace, ay);
    float bWet = std::max(bFace, by);
    SDL_Color sand = sSubstrateCols[SUBSTRATE_SAND];
    float midX = 0.5f * (a.mX + b.mX);
    // The wet band uses the sand base lit once at the column's middle, so both corners share one
    // colour.
    SDL_Color wetTop = Lit(view, sand, midX, 1.0f);
    SDL_Color wetLow = Mix(wetTop, GROUND_DEEP, 0.45f);
    Quad(batch, Vec2{ax, aWet}, Vec2{bx, bWet}, Vec2{bx, bWet + GROUND_BAND_PX},
         Vec2{ax, aWet + GROUND_BAND_PX}, wetTop, wetTop, wetLow, wetLow);
    float aLow = aWet + GROUND_BAND_PX;
    float bLow = bWet + GROUND_BAND_PX;
    // Skipped when both band feet are at or below the screen bottom. The max keeps the lower
    // corners from rising above the band foot.
    if (aLow < bottom || bLow < bottom) {
        Quad(batch, Vec2{ax, aLow}, Vec2{bx, bLow}, Vec2{bx, std::max(bottom, bLow)},
             Vec2{ax, std::max(bottom, aLow)}, wetLow, wetLow, GROUND_BOTTOM, GROUND_BOTTOM);
    }
}

// The rim and the band under the ground line of a column below the mean sea level; the dark part
// under them comes from PaintGroundBelow.
void WaterColumnTop(GeometryBatch& batch, const SeabedView& view, const GroundEdge& a, const GroundEdge& b) {
    float ax = a.mX - view.mCamX;
    float bx = b.mX - view.mCamX;
    float ay = a.mY - view.mCamY;
    float by = b.mY - view.mCamY;
    Quad(batch, Vec2{ax, a.mLine}, Vec2{bx, b.mLine}, Vec2{bx, by + GROUND_RIM_PX},
         Vec2{ax, ay + GROUND_RIM_PX}, a.mRim, b.mRim, b.mTop, a.mTop);
    Quad(batch, Vec2{ax, ay + GROUND_RIM_PX}, Vec2{bx, by + GROUND_RIM_PX}, Vec2{bx, by + GROUND_BAND_PX},
         Vec2{ax, ay + GROUND_BAND_PX}, a.mTop, b.mTop, b.mDeep, a.mDeep);
}

// Underwater means both edges are at or below sea level (world y ≥ 0) and at least one rippled
// line is above the screen bottom.
bool IsWaterColumn(const SeabedView& view, const GroundEdge& a, const GroundEdge& b) {
    return a.mY >= 0.0f && b.mY >= 0.0f && std::min(a.mLine, b.mLine) < view.mH;
}

// Screen y of the band foot, where the dark part below begins.
float LowY(const SeabedView& view, const GroundEdge& e) {
    return e.mY - view.mCamY + GROUND_BAND_PX;
}

// Screen y of the top of a merged dark part at edge k: the chord between the group's ends, lifted
// so that it never drops below a column's own band foot (the band, drawn later, hides the lift).
float MergedTop(const SeabedView& view, const std::vector<GroundEdge>& edges, size_t first, size_t last,
                size_t k, float lift) {
    float x0 = edges[first].mX;
    float x1 = edges[last].mX;
    float y0 = LowY(view, edges[first]);
    float y1 = LowY(view, edges[last]);
    return y0 + (y1 - y0) * (edges[k].mX - x0) / (x1 - x0) - lift;
}

// Whether edges first..last can share one dark quad: every column is under water and ends above the
// screen bottom, and the lifted chord stays under each ground line (so it only shows below a band).
bool MergeableDark(const SeabedView& view, const std::vector<GroundEdge>& edges, size_t first, size_t last,
                   float& liftOut) {
    for (size_t k = first; k < last; ++k) {
        if (!IsWaterColumn(view, edges[k], edges[k + 1]) || LowY(view, edges[k]) >= view.mH ||
            LowY(view, edges[k + 1]) >= view.mH) {
            return false;
        }
    }
    float lift = 0.0f;
    for (size_t k = first; k <= last; ++k) {
        lift = std::max(lift, MergedTop(view, edges, first, last, k, 0.0f) - LowY(view, edges[k]));
    }
    for (size_t k = first; k <= last; ++k) {
        if (MergedTop(view, edges, first, last, k, lift) < edges[k].mLine + 0.5f) {
            return false;
        }
    }
    liftOut = lift;
    return true;
}

// Columns span only 6 units; their dark lower parts reach down to the screen bottom. Neighbours
// whose ground is smooth enough share one wide quad: a software rasteriser fills a few wide quads
// far faster than hundreds of tall thin ones, and the bands drawn over them hide the seams.
constexpr size_t DARK_GROUP_MAX = 8;

// Greedy left-to-right scan. From each underwater column it tries ever longer groups while
// MergeableDark holds, keeps the last one that passed, draws one quad for it and continues from
// its end. Shore columns are skipped because ShoreColumn draws its own dark part.
void PaintGroundBelow(GeometryBatch& batch, const SeabedView& view, const std::vector<GroundEdge>& edges) {
    const float bottom = view.mH;
    size_t first = 0;
    while (first + 1 < edges.size()) {
        const GroundEdge& a = edges[first];
        const GroundEdge& b = edges[first + 1];
        if (!IsWaterColumn(view, a, b)) {
            ++first;
            continue;
        }
        size_t last = first + 1;
        float lift = 0.0f;
        // `end - first <= DARK_GROUP_MAX` caps a group at eight columns. The first failing length
        // stops growth.
        for (size_t end = first + 2; end < edges.size() && end - first <= DARK_GROUP_MAX; ++end) {
            float endLift = 0.0f;
            if (!MergeableDark(view, edges, first, end, endLift)) {
                break;
            }
            last = end;
            lift = endLift;
        }
        const GroundEdge& l = edges[last];
        float ax = a.mX - view.mCamX;
        float bx = l.mX - view.mCamX;
        float aLow = LowY(view, a);
        float bLow = LowY(view, l);
        // Single columns are drawn at their own band feet. Only merged groups use the lift.
        if (last > first + 1) {
            aLow -= lift;
            bLow -= lift;
        }
        if (aLow < bottom || bLow < bottom) {
            Quad(batch, Vec2{ax, aLow}, Vec2{bx, bLow}, Vec2{bx, std::max(bottom, bLow)},
                 Vec2{ax, std::max(bottom, aLow)}, a.mDeep, l.mDeep, GROUND_BOTTOM, GROUND_BOTTOM);
        }
        // The group's last edge starts the next group, so neighbouring quads meet without gaps.
        first = last;
    }
}

// Colours at one column edge of a formation.
struct FormationEdge {
    float mX;
    float mTopY; // world y of the formation's top line
    // World y of the ground under this edge. mHeight is the formation's height above it.
    float mGroundY;
    float mHeight;
    // Colours at the top line, just under the rim, and at the foot.
    SDL_Color mEdge;
    SDL_Color mUnderRim;
    SDL_Color mBottom;
};

// Smaller y is higher, so a taller formation gives a smaller top y.
float FormationTopY(const GroundProfile& g, const SeaFormation& f, float x) {
    return g.groundY(x) - f.topAt(x);
}

// Slope b is the top line's world-y change per unit over ±16 units. Brightness falls as b grows: b
// = 0 gives lambert 0.866 and bright ≈ 1.11, and b = 1 gives ≈ 0.26 and ≈ 0.72, before the patch
// and noise factors.
FormationEdge MakeFormationEdge(const Scene& scene, const SeaFormation& f, float x, SDL_Color body,
                                SDL_Color rim) {
    const GroundProfile& g = scene.mGround;
    bool coral = f.mType == SeaFormation::CORAL_MOUND;
    FormationEdge e;
    e.mX = x;
    e.mGroundY = g.groundY(x);
    e.mHeight = f.topAt(x);
    e.mTopY = e.mGroundY - e.mHeight;

    float b = (FormationTopY(g, f, x + 16.0f) - FormationTopY(g, f, x - 16.0f)) / 32.0f;
    float lambert = std::max(0.0f, (0.866f - 0.5f * b) / std::sqrt(b * b + 1.0f));
    // Rock gets darker patches, up to 30%, where noise passes 0.6, in full from 0.9. Coral gets
    // none. The seed modulus gives each formation its own noise pattern.
    float patch = coral ? 0.0f : SmoothStep01(0.6f, 0.9f, ValueNoise1D(0.03f * x, f.mSeed % 983u));
    float bright = (0.55f + 0.65f * lambert) * (1.0f - 0.3f * patch) *
                   (1.0f + 0.1f * ValueNoise1D(0.09f * x, f.mSeed % 991u));
    SDL_Color rimC =
        coral ? Mix(rim, Rgb(232, 222, 206), 0.5f + 0.5f * ValueNoise1D(0.15f * x, 66)) : Scale(rim, bright);
    SDL_Color bodyC = Scale(body, bright);

    SDL_Color water = g.waterAt(e.mTopY);
    // The rim and the body just under it are lit alike (0.6 m apart); one light query serves both.
    float visTop = VisibilityAt(scene.mView, x, e.mTopY);
    // Each colour is shaded at its own depth, then fogged toward the water colour there by f.mFog.
    // The foot uses ground lighting darkened to 60%.
    e.mEdge = Mix(g.shadeWith(e.mTopY, visTop)(rimC), water, f.mFog);
    e.mUnderRim = Mix(g.shadeWith(e.mTopY + 6.0f, visTop)(bodyC), water, f.mFog);
    SDL_Color groundWater = g.waterAt(e.mGroundY);
    e.mBottom = Mix(Scale(g.lit(bodyC, x, e.mGroundY), 0.6f), groundWater, f.mFog);
    return e;
}

// Tufts only grow on edges taller than 12 units whose column hash is below 0.45. Everything is
// hashed from column and seed, so tufts stay put from frame to frame.
void CoralTuft(GeometryBatch& batch, const Scene& scene, const SeaFormation& f, int column,
               const FormationEdge& e) {
    const SeabedView& view = scene.mView;
    if (e.mHeight <= 12.0f || Hash01(column, f.mSeed) >= 0.45f) {
        return;
    }
    float h = 4.0f + 7.0f * Hash01(column + 7, f.mSeed);
    SDL_Color c =
        Mix(scene.mGround.lit(Rgb(236, 228, 214), e.mX, e.mTopY), scene.mGround.waterAt(e.mTopY), f.mFog);
    SDL_Color tip = Scale(c, 1.1f);
    for (int k = 0; k < 3; ++k) {
        // Three strokes 2 units apart, leaning left, straight and right (−0.35, 0, +0.35 radians)
        // plus hashed jitter. Each is 70–100% of h.
        float x = e.mX + 1.0f + 2.0f * static_cast<float>(k);
        float lean =
            0.35f * (static_cast<float>(k) - 1.0f) + 0.3f * (Hash01(column * 3 + k, f.mSeed + 5u) - 0.5f);
        float hk = h * (0.7f + 0.3f * Hash01(column * 3 + k, f.mSeed + 9u));
        Vec2 p = ToScreen(view, x, e.mTopY + 1.5f);
        Vec2 q{p.x + std::sin(lean) * hk, p.y - std::cos(lean) * hk};
        Segment(batch, p, q, 1.2f, 0.6f, c, tip);
    }
}

// Walks grid columns from the first visible grid line to the formation end or one step past the
// screen. Each drawn column is a rim quad rimH tall, clipped at the foot, and a body quad down to
// 30 below the ground. Draw paints formations before the ground strip, which lies over that foot.
void DrawFormation(GeometryBatch& batch, const Scene& scene, const SeaFormation& f) {
    const SeabedView& view = scene.mView;
    bool coral = f.mType == SeaFormation::CORAL_MOUND;
    SDL_Color body = coral ? Rgb(110, 104, 98) : Rgb(80, 76, 84);
    SDL_Color rim = coral ? Rgb(206, 196, 180) : Rgb(132, 128, 128);
    float rimH = coral ? 9.0f : 5.0f;
    const float step = Seabed::FORMATION_STEP;

    // Columns stay on the world's 6-unit grid so the outline does not shimmer while the camera moves.
    float gridStart = std::floor(std::max(f.mX0, view.mCamX) / step) * step;
    float end = std::min(f.mX1, view.mCamX + view.mW + step);
    if (gridStart >= end) {
        return;
    }
    // The first column may start inside a grid cell at mX0, and the last is cut at mX1.
    float x = std::max(f.mX0, gridStart);
    FormationEdge a = MakeFormationEdge(scene, f, x, body, rim);
    for (float gx = gridStart; x < end; gx += step) {
        float nx = std::min(gx + step, f.mX1);
        if (nx <= x) {
            continue;
        }
        FormationEdge b = MakeFormationEdge(scene, f, nx, body, rim);
        // Columns too low or off screen draw nothing, but a and x still advance.
        bool low = a.mHeight <= 0.5f && b.mHeight <= 0.5f;
        bool visible = OnScreenY(view, std::min(a.mTopY, b.mTopY), std::max(a.mGroundY, b.mGroundY) + 30.0f);
        if (!low && visible) {
            float ax = a.mX - view.mCamX;
            float bx = b.mX - view.mCamX;
            float aTop = a.mTopY - view.mCamY;
            float bTop = b.mTopY - view.mCamY;
            float aFoot = a.mGroundY + 30.0f - view.mCamY;
            float bFoot = b.mGroundY + 30.0f - view.mCamY;
            float aRim = std::min(aTop + rimH, aFoot);
            float bRim = std::min(bTop + rimH, bFoot);
            Quad(batch, Vec2{ax, aTop}, Vec2{bx, bTop}, Vec2{bx, bRim}, Vec2{ax, aRim}, a.mEdge, b.mEdge,
                 b.mUnderRim, a.mUnderRim);
            Quad(batch, Vec2{ax, aRim}, Vec2{bx, bRim}, Vec2{bx, bFoot}, Vec2{ax, aFoot}, a.mUnderRim,
                 b.mUnderRim, b.mBottom, a.mBottom);
            if (coral) {
                // gx/step is the grid index, so a cell keeps its tufts while the camera moves.
                CoralTuft(batch, scene, f, static_cast<int>(gx / step), a);
            }
        }
        a = b;
        x = nx;
    }

    // Only arches with a positive cave radius get a cave. Its centre is offset from the
    // formation's middle and from the ground there, and it is darkened less as fog grows.
    if (f.mType == SeaFormation::ARCH && f.mCaveRx > 0.0f) {
        float cx = 0.5f * (f.mX0 + f.mX1) + f.mCaveX;
        float cy = scene.mGround.groundY(cx) + f.mCaveY;
        SDL_Color dark = Mix(Rgb(4, 6, 10), scene.mGround.waterAt(cy), 0.6f * f.mFog);
        Vec2 c = ToScreen(view, cx, cy);
        Cave(batch, c.x, c.y, f.mCaveRx, f.mCaveRy, WithAlpha(dark, 235));
    }
}

} // namespace

namespace SeabedPaint {

// Converts the view to profile indices. Example: mStart 0, step 6, camX 100, width 640 give left
// 96, first 16 and last ceil(740/6) = 124, clamped to mCount−1. It returns when the view starts
// before the profile or fewer than two edges remain. Dark parts are painted first so the bands and
// shore columns cover the merge seams.
void PaintGround(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    const float step = Seabed::FORMATION_STEP;
    float left = std::floor(view.mCamX / step) * step;
    float right = view.mCamX + view.mW;
    int first = static_cast<int>(std::lround((left - g.mStart) / step));
    int last = std::min(g.mCount - 1, static_cast<int>(std::ceil((right - g.mStart) / step)));
    if (first < 0 || first >= last) {
        return;
    }
    static std::vector<GroundEdge> sEdges; // reused from frame to frame
    sEdges.clear();
    for (int i = first; i <= last; ++i) {
        sEdges.push_back(MakeGroundEdge(scene, i));
    }
    batch.reserve(static_cast<size_t>(last - first) * 8);
    PaintGroundBelow(batch, view, sEdges);
    for (size_t k = 0; k + 1 < sEdges.size(); ++k) {
        const GroundEdge& a = sEdges[k];
        const GroundEdge& b = sEdges[k + 1];
        // If either edge stands above sea level, the whole column is drawn as shore.
        if (a.mY < 0.0f || b.mY < 0.0f) {
            ShoreColumn(batch, view, a, b);
        } else if (IsWaterColumn(view, a, b)) {
            WaterColumnTop(batch, view, a, b);
        }
    }
}

void PaintFormations(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    // The batch outlives the call, so it reserves only on first use.
    if (batch.mVerts.capacity() == 0) {
        batch.reserve(2048);
    }
    for (const SeaFormation& f : scene.mWorld.mFormations) {
        if (f.mX1 < view.mCamX || f.mX0 > view.mCamX + view.mW) {
            continue;
        }
        DrawFormation(batch, scene, f);
    }
}

} // namespace SeabedPaint

namespace Seabed {

// Same blend as the painter, but the weights come straight from the world instead of the frame
// profile.
SDL_Color SurfaceColor(const World& world, float worldX) {
    float w[SUBSTRATE_COUNT];
    world.substrateAt(worldX, w);
    return SurfaceFromWeights(w, worldX);
}

float RippleOffset(const World& world, float worldX) {
    float w[SUBSTRATE_COUNT];
    world.substrateAt(worldX, w);
    return RippleFromSand(w[SUBSTRATE_SAND], worldX);
}

// DrawGround and DrawFormations each rebuild the frame profile; Draw builds it once for all
// passes.
void DrawGround(const World& world, const SeabedView& view) {
    static GeometryBatch sBatch;
    GroundProfile& g = FrameProfile();
    g.build(world, view);
    PaintGround(sBatch, Scene{world, view, g});
    sBatch.flushOpaqueRuns();
}

void DrawFormations(const World& world, const SeabedView& view) {
    static GeometryBatch sBatch;
    GroundProfile& g = FrameProfile();
    g.build(world, view);
    PaintFormations(sBatch, Scene{world, view, g});
    sBatch.flushOpaqueRuns();
}

void Draw(const World& world, const SeabedView& view) {
    // One ground profile for the whole frame; formations, ground and details each flush once.
    static GeometryBatch sFormations;
    static GeometryBatch sGround;
    static GeometryBatch sDetails;
    GroundProfile& g = FrameProfile();
    g.build(world, view);
    Scene scene{world, view, g};
    // Formations go first so the ground strip covers their feet.
    PaintFormations(sFormations, scene);
    sFormations.flushOpaqueRuns();
    PaintGround(sGround, scene);
    sGround.flushOpaqueRuns();
    PaintDetails(sDetails, scene);
    sDetails.flush();
}

} // namespace Seabed
