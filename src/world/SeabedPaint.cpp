/*
 * Provides the shared painting helpers for the seabed painters: clamped colour arithmetic,
 * lighting through LitUnderwater, a per-channel affine Shade that captures the light at one point,
 * and appenders that write triangles and quads straight into a GeometryBatch. GroundProfile::build
 * must run before any other GroundProfile call, because it stores the world and view pointers and
 * sizes every cache. It samples ground height and substrate weights on a grid aligned to
 * FORMATION_STEP. Per-metre depth rows and per-sample shades are filled only on first use. Lookups
 * that fall outside the sampled range go to the world, or build a depth row on the spot without
 * caching it.
 */
#include "SeabedPaint.hpp"

#include "Lighting.hpp"
#include "Units.hpp"
#include "WaterColor.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace SeabedPaint {

namespace {

// Largest segment count that has a stored table; UnitCircle and Ellipse clamp every request into
// 3..32.
constexpr int MAX_CIRCLE_SEGS = 32;

// Holds unit circle points for each segment count from 3 to 32, indexed by that count. Rows 0 to 2
// stay zero and are never handed out, because callers clamp to at least 3.
struct CircleTables {
    std::array<std::array<Vec2, MAX_CIRCLE_SEGS>, MAX_CIRCLE_SEGS + 1> mPoints{};
    CircleTables() {
        for (int n = 3; n <= MAX_CIRCLE_SEGS; ++n) {
            for (int i = 0; i < n; ++i) {
                // Point i of n sits at i/n of a full turn, so n = 4 gives angles 0, a quarter, a
                // half and three quarters, and point 0 is always (1, 0).
                float a = static_cast<float>(i) / static_cast<float>(n) * TWO_PI_F;
                mPoints[n][i] = Vec2{std::cos(a), std::sin(a)};
            }
        }
    }
};

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

// Cubic ease: it returns 0 at or below e0 and 1 at or above e1. With e0 = 0, e1 = 2 and x = 1, t
// is 0.5 and the result is 0.5.
float SmoothStep01(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

SDL_Color Scale(SDL_Color c, float k) {
    return SDL_Color{Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), c.a};
}

// Without a light model every point counts as fully visible.
float VisibilityAt(const SeabedView& view, float wx, float wy) {
    return view.mLight ? view.mLight->visibilityAt(Vec2{wx, wy}) : 1.0f;
}

// World y is turned into metres, and anything above the surface is clamped to depth 0.
SDL_Color Lit(const SeabedView& view, SDL_Color c, float wx, float wy) {
    return LitUnderwater(view, c, std::max(0.0f, wy / WORLD_UNITS_PER_M), VisibilityAt(view, wx, wy));
}

// Each channel becomes c * mul + add and is clamped; alpha passes through unchanged.
SDL_Color Shade::operator()(SDL_Color c) const {
    return SDL_Color{Channel(c.r * mMul[0] + mAdd[0]), Channel(c.g * mMul[1] + mAdd[1]),
                     Channel(c.b * mMul[2] + mAdd[2]), c.a};
}

Shade ShadeAt(const SeabedView& view, float wx, float wy) {
    // LitUnderwater is a blend of the colour with water colours, so two probes fix the map.
    float depthM = std::max(0.0f, wy / WORLD_UNITS_PER_M);
    float vis = VisibilityAt(view, wx, wy);
    SDL_Color black = LitUnderwater(view, Rgb(0, 0, 0), depthM, vis);
    SDL_Color white = LitUnderwater(view, Rgb(255, 255, 255), depthM, vis);
    // Example: if the black probe gives 10 and the white probe gives 200, then mAdd is 10.5 and
    // mMul is 190/255. Input 0 maps to 10.5, which truncates to 10, and input 255 maps to 200.5,
    // which truncates to 200.
    Shade s;
    const Uint8 lo[3] = {black.r, black.g, black.b};
    const Uint8 hi[3] = {white.r, white.g, white.b};
    for (int i = 0; i < 3; ++i) {
        // Half a level on top so that rounding matches the truncating original at both ends.
        s.mAdd[i] = static_cast<float>(lo[i]) + 0.5f;
        s.mMul[i] = (static_cast<float>(hi[i]) - static_cast<float>(lo[i])) / 255.0f;
    }
    return s;
}

// Both coefficients are interpolated linearly, so t = 0 gives a and t = 1 gives b; t is not
// clamped.
Shade MixShade(const Shade& a, const Shade& b, float t) {
    Shade s;
    for (int i = 0; i < 3; ++i) {
        s.mMul[i] = a.mMul[i] + (b.mMul[i] - a.mMul[i]) * t;
        s.mAdd[i] = a.mAdd[i] + (b.mAdd[i] - a.mAdd[i]) * t;
    }
    return s;
}

GroundProfile::DepthRow GroundProfile::MakeRow(const SeabedView& view, float depthM) {
    // LitUnderwater blends the unlit water colour with the fogged daylight colour by
    // visibility; probing both ends with black and white gives the row exactly.
    DepthRow row;
    // With visibility 0 the result does not depend on the input colour, so probing black gives the
    // bare water colour. mDay carries no half level; shadeWith adds it after blending by
    // visibility.
    SDL_Color water = LitUnderwater(view, Rgb(0, 0, 0), depthM, 0.0f);
    SDL_Color black = LitUnderwater(view, Rgb(0, 0, 0), depthM, 1.0f);
    SDL_Color white = LitUnderwater(view, Rgb(255, 255, 255), depthM, 1.0f);
    const Uint8 w[3] = {water.r, water.g, water.b};
    const Uint8 lo[3] = {black.r, black.g, black.b};
    const Uint8 hi[3] = {white.r, white.g, white.b};
    for (int i = 0; i < 3; ++i) {
        row.mWater[i] = static_cast<float>(w[i]);
        row.mDay.mAdd[i] = static_cast<float>(lo[i]);
        row.mDay.mMul[i] = (static_cast<float>(hi[i]) - static_cast<float>(lo[i])) / 255.0f;
    }
    return row;
}

// The world and view are kept by pointer, so both must stay alive until the next build.
void GroundProfile::build(const World& world, const SeabedView& view) {
    mWorld = &world;
    mView = &view;

    // Depth rows over the view and a margin for things reaching into it from below or above,
    // never above the surface.
    constexpr float ROW_MARGIN_M = 12.0f;
    // Row 0 sits at a whole metre. For example, a camera top at 40 m gives a first row at 28 m.
    mRowStartM = std::max(0.0f, std::floor(view.mCamY / WORLD_UNITS_PER_M - ROW_MARGIN_M));
    float rowEndM = std::max(mRowStartM, (view.mCamY + view.mH) / WORLD_UNITS_PER_M + ROW_MARGIN_M);
    // The extra rows make sure row r + 1 exists for the last pair that gets interpolated. For
    // example, a start of 28 and an end of 74.5 give 46 + 2 = 48 rows.
    size_t rows = static_cast<size_t>(rowEndM - mRowStartM) + 2;
    mRows.resize(rows);
    // Clearing the flags makes every row from the previous frame count as stale, so it is rebuilt
    // on demand.
    mRowReady.assign(rows, 0);

    // Ground samples a little wider than the screen: enough for the slope lookups of formations
    // and for animals walking in from the side; anything farther out asks the world directly.
    constexpr float MARGIN = 60.0f;
    const float step = Seabed::FORMATION_STEP;
    // The grid is aligned to whole multiples of the step, so samples land on the same world x in
    // every frame.
    mStart = std::floor((view.mCamX - MARGIN) / step) * step;
    // The + 2 keeps the right end of the last interval inside the arrays.
    mCount = static_cast<int>((view.mCamX + view.mW + MARGIN - mStart) / step) + 2;
    size_t n = static_cast<size_t>(mCount);
    mY.resize(n);
    mWeights.resize(n * SUBSTRATE_COUNT);
    mShade.resize(n);
    mShadeReady.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        float x = mStart + static_cast<float>(i) * step;
        mY[i] = world.groundY(x);
        world.substrateAt(x, &mWeights[i * SUBSTRATE_COUNT]);
    }
}

const GroundProfile::DepthRow& GroundProfile::row(size_t r) const {
    // Lazy fill through mutable members. r must be below mRows.size(); shadeWith only asks for r +
    // 1 <= size - 1.
    if (!mRowReady[r]) {
        mRows[r] = MakeRow(*mView, mRowStartM + static_cast<float>(r));
        mRowReady[r] = 1;
    }
    return mRows[r];
}

const Shade& GroundProfile::sampleShade(int i) const {
    size_t k = static_cast<size_t>(i);
    // i must lie in [0, mCount); shade reaches this only after locate has succeeded.
    if (!mShadeReady[k]) {
        mShade[k] = shadeAt(mStart + static_cast<float>(i) * Seabed::FORMATION_STEP, mY[k]);
        mShadeReady[k] = 1;
    }
    return mShade[k];
}

// The result maps c to water + (day(c) - water) * visibility, plus half a level; visibility 0
// therefore gives the plain water colour.
Shade GroundProfile::shadeWith(float wy, float visibility) const {
    float depthM = std::max(0.0f, wy / WORLD_UNITS_PER_M);
    float u = depthM - mRowStartM;
    // Depths above the first row, or at or past the last row pair, get a row built directly, and
    // that row is not cached.
    if (u < 0.0f || u >= static_cast<float>(mRows.size() - 1)) {
        DepthRow row = MakeRow(*mView, depthM);
        Shade s;
        for (int i = 0; i < 3; ++i) {
            s.mMul[i] = visibility * row.mDay.mMul[i];
            s.mAdd[i] = row.mWater[i] + (row.mDay.mAdd[i] - row.mWater[i]) * visibility + 0.5f;
        }
        return s;
    }
    // Example: u = 3.25 blends rows 3 and 4 with f = 0.25.
    size_t r = static_cast<size_t>(u);
    float f = u - static_cast<float>(r);
    const DepthRow& a = row(r);
    const DepthRow& b = row(r + 1);
    Shade s;
    for (int i = 0; i < 3; ++i) {
        float water = a.mWater[i] + (b.mWater[i] - a.mWater[i]) * f;
        float add = a.mDay.mAdd[i] + (b.mDay.mAdd[i] - a.mDay.mAdd[i]) * f;
        float mul = a.mDay.mMul[i] + (b.mDay.mMul[i] - a.mDay.mMul[i]) * f;
        s.mMul[i] = visibility * mul;
        // Half a level so that rounding lands where the truncating original does.
        s.mAdd[i] = water + (add - water) * visibility + 0.5f;
    }
    return s;
}

Shade GroundProfile::shadeAt(float wx, float wy) const {
    return shadeWith(wy, VisibilityAt(*mView, wx, wy));
}

// Splits x into a sample index and a fraction in [0, 1). It returns false when x lies left of
// mStart or has no right neighbour sample.
bool GroundProfile::locate(float x, int& i, float& f) const {
    float u = (x - mStart) / Seabed::FORMATION_STEP;
    float fl = std::floor(u);
    i = static_cast<int>(fl);
    f = u - fl;
    return i >= 0 && i + 1 < mCount;
}

// Straight lines between the samples, like the drawn ground line. Outside the grid the world is
// asked directly.
float GroundProfile::groundY(float x) const {
    int i = 0;
    float f = 0.0f;
    if (!locate(x, i, f)) {
        return mWorld->groundY(x);
    }
    return mY[static_cast<size_t>(i)] + (mY[static_cast<size_t>(i) + 1] - mY[static_cast<size_t>(i)]) * f;
}

// weights must have room for SUBSTRATE_COUNT floats.
void GroundProfile::substrate(float x, float* weights) const {
    int i = 0;
    float f = 0.0f;
    if (!locate(x, i, f)) {
        mWorld->substrateAt(x, weights);
        return;
    }
    const float* a = &mWeights[static_cast<size_t>(i) * SUBSTRATE_COUNT];
    const float* b = a + SUBSTRATE_COUNT;
    for (int s = 0; s < SUBSTRATE_COUNT; ++s) {
        weights[s] = a[s] + (b[s] - a[s]) * f;
    }
}

// Between two samples it mixes their cached shades instead of querying the light at x. Off the
// grid it makes a fresh query at the ground height.
Shade GroundProfile::shade(float x) const {
    int i = 0;
    float f = 0.0f;
    if (!locate(x, i, f)) {
        return shadeAt(x, groundY(x));
    }
    return MixShade(sampleShade(i), sampleShade(i + 1), f);
}

GroundProfile& FrameProfile() {
    // A single profile is reused for every frame; build resizes its vectors in place.
    static GroundProfile sProfile;
    return sProfile;
}

const Vec2* UnitCircle(int segs) {
    static const CircleTables sTables;
    // Requests outside 3..32 are clamped, so the returned table may hold fewer or more points than
    // were asked for.
    return sTables.mPoints[std::clamp(segs, 3, MAX_CIRCLE_SEGS)].data();
}

void Segment(GeometryBatch& batch, Vec2 p, Vec2 q, float wa, float wb, SDL_Color ca, SDL_Color cb) {
    float dx = q.x - p.x;
    float dy = q.y - p.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // Segments shorter than 0.001 are skipped, which keeps the normal from dividing by a near-zero
    // length.
    if (len < 0.001f) {
        return;
    }
    // This is half the unit normal, so offsetting by plus and minus n * wa spans the full width
    // wa.
    float nx = -dy / len * 0.5f;
    float ny = dx / len * 0.5f;
    Quad(batch, Vec2{p.x + nx * wa, p.y + ny * wa}, Vec2{q.x + nx * wb, q.y + ny * wb},
         Vec2{q.x - nx * wb, q.y - ny * wb}, Vec2{p.x - nx * wa, p.y - ny * wa}, ca, cb, cb, ca);
}

void Ellipse(GeometryBatch& batch, float cx, float cy, float rx, float ry, SDL_Color in, SDL_Color out,
             int segs) {
    // Clamped the same way as UnitCircle, so the wraparound index below matches the table that
    // comes back.
    segs = std::clamp(segs, 3, MAX_CIRCLE_SEGS);
    const Vec2* u = UnitCircle(segs);
    Vec2 c{cx, cy};
    for (int i = 0; i < segs; ++i) {
        const Vec2& a = u[i];
        // The modulo joins the last rim point back to the first, which closes the fan.
        const Vec2& b = u[(i + 1) % segs];
        Tri(batch, c, Vec2{cx + a.x * rx, cy + a.y * ry}, Vec2{cx + b.x * rx, cy + b.y * ry}, in, out, out);
    }
}

void Cave(GeometryBatch& batch, float cx, float cy, float rx, float ry, SDL_Color dark) {
    constexpr int SECTORS = 16;
    const Vec2* u = UnitCircle(SECTORS);
    // The colour keeps its rgb and only alpha goes to 0, so the fade does not shift hue.
    SDL_Color clear = WithAlpha(dark, 0);
    // The inner 75% is a solid fan. Ring quads then run from 75% to 100% of each radius, fading
    // from dark to clear.
    Ellipse(batch, cx, cy, 0.75f * rx, 0.75f * ry, dark, dark, SECTORS);
    for (int i = 0; i < SECTORS; ++i) {
        const Vec2& a = u[i];
        const Vec2& b = u[(i + 1) % SECTORS];
        Quad(batch, Vec2{cx + a.x * rx * 0.75f, cy + a.y * ry * 0.75f},
             Vec2{cx + b.x * rx * 0.75f, cy + b.y * ry * 0.75f}, Vec2{cx + b.x * rx, cy + b.y * ry},
             Vec2{cx + a.x * rx, cy + a.y * ry}, dark, dark, clear, clear);
    }
}

} // namespace SeabedPaint
