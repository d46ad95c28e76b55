// The bergs' table and silhouettes, the ice light, the floes, the camera lift, the walkable top
// of the near tabular berg, the chart marks and the names.
#include "Ice.hpp"
#include "IceInternal.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Lang.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "WorldMath.hpp"

#include <cmath>

namespace Ice {
namespace {

// Keeps a fixed table of bergs and derives everything else from it: silhouettes above and below
// the water, screen placement under parallax, the ice tint, a camera lift near bergs, the walkable
// top of the first near tabular berg, chart marks and hover names. Floes are built once, on first
// use, from hashed values around fixed cluster positions, and each query places them again from
// time and the water surface. NameAt joins the pieces by testing a world point against each berg's
// outline above and below the waterline, then against every floe.
const Berg sBergs[BERG_COUNT] = {
    {BERG_TABULAR, 360.0f, 0.55f, 560.0f, 62.0f, 0.0f, 3101u},
    {BERG_PINNACLE, 900.0f, 0.75f, 250.0f, 150.0f, 0.0f, 3103u},
    {BERG_TABULAR, 1250.0f, 0.6f, 760.0f, 76.0f, 0.0f, 3104u},
    {BERG_DOME, 640.0f, 0.82f, 210.0f, 100.0f, 0.0f, 3102u},
    {BERG_DOME, 1520.0f, 0.85f, 170.0f, 78.0f, 0.0f, 3105u},
    {BERG_PINNACLE, 1645.0f, 0.7f, 200.0f, 120.0f, 0.0f, 3106u},
    {BERG_DOME, 470.0f, 1.0f, 120.0f, 34.0f, 150.0f, 3201u},
    {BERG_TABULAR, 1080.0f, 1.0f, 180.0f, 40.0f, 190.0f, 3202u},
    {BERG_PINNACLE, 1730.0f, 1.0f, 95.0f, 46.0f, 140.0f, 3203u},
};

// Floe clusters, metres from the west end.
constexpr float FLOE_CLUSTERS_M[] = {440.0f, 505.0f, 780.0f, 1050.0f, 1120.0f, 1390.0f, 1700.0f, 1775.0f};
// Drift is a sine of time, so each floe sways about its rest position; at 0.015 rad/s one full
// swing takes about 419 s.
constexpr float FLOE_DRIFT_RATE = 0.015f; // radians per second of the slow sideways drift
// The tilt is this share of the slope's angle from atan, so on a 45° slope a floe tilts 27°.
constexpr float FLOE_TILT_SHARE = 0.6f;   // share of the wave slope a floe follows

// The ice light's night and dusk shifts and the colour of distant air.
const SDL_Color HAZE_AIR = {176, 200, 220, 255};

// Clamps before the cast, so a lit channel that overshoots saturates at 255 instead of wrapping.
Uint8 Channel(float v) {
    return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f));
}

// The silhouette shared by top and shape; n2 is the roughness term (0 for the smooth shape).
float Profile(const Berg& b, float u, bool rough) {
    // u runs from -1 at one side to 1 at the other, in half-widths from the anchor; the negated
    // test also returns 0 for a NaN u.
    const float e = std::fabs(u);
    if (!(e < 1.0f)) {
        return 0.0f;
    }
    const float h = b.mHeight;
    const float n1 = ValueNoise1D(3.0f * u + 0.1f * static_cast<float>(b.mSeed), b.mSeed);
    const float n2 = rough ? ValueNoise1D(17.0f * u, b.mSeed + 7u) : 0.0f;
    switch (b.mKind) {
    case BERG_TABULAR: {
        // The 12th power keeps the top flat almost to the rim: k is 0.99976 at |u| = 0.5 and still
        // 0.72 at 0.9, then drops to 0; the small u term tilts the top slightly.
        const float k = 1.0f - std::pow(e, 12.0f);
        return std::max(0.0f, 1.2f * n2 * k + h * k * (1.0f + 0.05f * u + 0.04f * n1));
    }
    case BERG_DOME: {
        // A rounded cap: at |u| = 0.5 it stands 0.75^0.6 ≈ 0.84 of its height.
        const float t = std::pow(std::max(0.0f, 1.0f - e * e), 0.6f);
        return std::max(0.0f, 3.0f * n2 * t + h * t * (1.0f + 0.14f * n1));
    }
    case BERG_PINNACLE: {
        // A main spire left of centre and a lower one right of it, on a broad base.
        const float a = (u + 0.25f) / 0.32f;
        const float c = (u - 0.42f) / 0.22f;
        // The main spire peaks at u = -0.25 at full height and the second at u = 0.42 at 0.68 of
        // it; c is divided by 0.22 against a's 0.32, so the second spire is narrower.
        const float peak = std::max(h * std::exp(-a * a), 0.68f * h * std::exp(-c * c));
        const float base = 0.32f * h * std::sqrt(std::max(0.0f, 1.0f - e * e));
        // edge fades the whole shape to zero between |u| = 0.85 and 1; the roughness factor grows
        // from 0.3 on the base to 1.0 on a full-height peak.
        const float edge = 1.0f - WorldMath::SmoothStep(0.85f, 1.0f, e);
        return std::max(0.0f, (std::max(peak, base) + 5.0f * n2 * (0.3f + 0.7f * peak / h)) * edge);
    }
    }
    return 0.0f;
}

struct Floe {
    float mX;     // rest position, world units
    float mW;     // width
    float mThick; // freeboard
    float mPhase; // radians
    float mDrift; // drift amplitude, world units
};

// Filled on the first call into a function-local static and reused after that. The counter n runs
// across all clusters, so every floe hashes distinct inputs; with Hash01 in [0,1) each cluster
// gets 3 to 7 floes within ±40 m of its centre.
const std::vector<Floe>& Floes() {
    static std::vector<Floe> sFloes;
    if (sFloes.empty()) {
        int n = 0;
        for (int j = 0; j < static_cast<int>(std::size(FLOE_CLUSTERS_M)); ++j) {
            const int count = 3 + static_cast<int>(5.0f * Hash01(j, 51));
            for (int k = 0; k < count; ++k, ++n) {
                Floe f;
                f.mX = WORLD_UNITS_PER_M * (FLOE_CLUSTERS_M[j] + 40.0f * (2.0f * Hash01(n, 52) - 1.0f));
                f.mW = 9.0f + 26.0f * Hash01(n, 53) * Hash01(n, 54);
                f.mThick = 1.6f + 2.2f * Hash01(n, 55);
                f.mPhase = TWO_PI_F * Hash01(n, 56);
                f.mDrift = 10.0f + 30.0f * Hash01(n, 57);
                sFloes.push_back(f);
            }
        }
    }
    return sFloes;
}

} // namespace

// Indices out of range clamp to the first or last berg instead of failing.
const Berg& BergAt(int i) {
    return sBergs[std::clamp(i, 0, BERG_COUNT - 1)];
}

// Only near bergs meet the animated water and have an underwater part that NameAt tests.
bool IsNear(const Berg& b) {
    return b.mParallax >= NEAR_PARALLAX;
}

float BergTop(const Berg& b, float u) {
    return Profile(b, u, true);
}

float BergShape(const Berg& b, float u) {
    return Profile(b, u, false);
}

// Reaches 1.3 half-widths, wider than the top, and is 0 from |u| = 1.3 outward; noise adds up to
// about 6 units of ragged edge to the depth.
float BergBottom(const Berg& b, float u) {
    const float e = std::fabs(u) / 1.3f;
    if (!(e < 1.0f)) {
        return 0.0f;
    }
    const float t = std::pow(1.0f - e * e, 0.55f);
    return 6.0f * t * ValueNoise1D(9.0f * u, b.mSeed + 22u) +
           b.mUnderDepth * t * (1.0f + 0.18f * ValueNoise1D(2.5f * u, b.mSeed + 21u));
}

// Puts the berg at screen centre W/2 whenever camX equals its anchor in world units minus W/2,
// whatever the parallax; from there a camera move of d shifts it by parallax times d.
float BergScreenX(const Berg& b, float W, float camX) {
    return b.mParallax * (WORLD_UNITS_PER_M * b.mAnchorM - 0.5f * W) + 0.5f * W - b.mParallax * camX;
}

// Land light scales all channels; twilight warms red and cools blue, night cuts red and raises
// blue by up to 35%. Haze then blends toward the air colour dimmed by the same land light, and
// alpha is restored to the input's.
SDL_Color LitColor(const HarbourView& view, SDL_Color c, float haze) {
    const float L = view.mLandLight;
    const float n = 1.0f - view.mDaylight;
    const float tw = view.mTwilight;
    SDL_Color out{Channel(c.r * L * (1.0f + 0.2f * tw - 0.15f * n)), Channel(c.g * L * (1.0f + 0.03f * tw)),
                  Channel(c.b * L * (0.35f * n + 1.0f - 0.12f * tw)), c.a};
    if (haze > 0.0f) {
        const SDL_Color air{Channel(HAZE_AIR.r * L), Channel(HAZE_AIR.g * L), Channel(HAZE_AIR.b * L), c.a};
        out = MixColor(out, air, haze);
        out.a = c.a;
    }
    return out;
}

// Takes the largest lift over all bergs. Each has a full zone of 25 m plus width/(20·parallax)
// around its anchor, fading over the next 70 m; the lift is (60 + height)/720 capped at 0.3, so
// height 100 gives 0.22 and 156 or more gives 0.3.
float ViewLift(float boatX) {
    float lift = 0.0f;
    for (const Berg& b : sBergs) {
        const float full = 25.0f + b.mWidth / (20.0f * b.mParallax);
        const float fade = full + 70.0f;
        const float d = std::fabs(boatX / WORLD_UNITS_PER_M - b.mAnchorM);
        const float k = 1.0f - WorldMath::SmoothStep(full, fade, d);
        lift = std::max(lift, std::min(0.3f, (60.0f + b.mHeight) / 720.0f) * k);
    }
    return lift;
}

int FloeCount() {
    return static_cast<int>(Floes().size());
}

// Returns false and leaves the outputs untouched for an index out of range. The top sits the
// floe's thickness plus 1 unit above the surface, and the tilt follows the slope at the drifted x.
bool FloeAt(int i, const Water& water, float time, float& x, float& topY, float& w, float& angle) {
    const std::vector<Floe>& floes = Floes();
    if (i < 0 || i >= static_cast<int>(floes.size())) {
        return false;
    }
    const Floe& f = floes[static_cast<size_t>(i)];
    x = f.mX + f.mDrift * std::sin(FLOE_DRIFT_RATE * time + f.mPhase);
    angle = FLOE_TILT_SHARE * std::atan(water.surfaceSlope(x));
    topY = water.surfaceY(x) - f.mThick - 1.0f;
    w = f.mW;
    return true;
}

float FloeThickness(int i) {
    const std::vector<Floe>& floes = Floes();
    return i >= 0 && i < static_cast<int>(floes.size()) ? floes[static_cast<size_t>(i)].mThick : 0.0f;
}

// First near tabular berg in table order; if none qualifies it falls back to the first entry,
// whatever its kind.
const Berg& NearTabular() {
    for (const Berg& b : sBergs) {
        if (IsNear(b) && b.mKind == BERG_TABULAR) {
            return b;
        }
    }
    return sBergs[0];
}

// The middle 70% of the width, where the tabular top is still flat (k ≈ 0.986 at |u| = 0.7).
void NearTabularTop(float& x0, float& x1) {
    const Berg& b = NearTabular();
    x0 = WORLD_UNITS_PER_M * b.mAnchorM - 0.35f * b.mWidth;
    x1 = WORLD_UNITS_PER_M * b.mAnchorM + 0.35f * b.mWidth;
}

// Works in world x with no parallax shift and uses the rough top, so the walking height follows
// the bumps BergTop returns, 1 unit above the surface level.
float NearTabularTopY(const Water& water, float x) {
    const Berg& b = NearTabular();
    const float u = (x - WORLD_UNITS_PER_M * b.mAnchorM) / (0.5f * b.mWidth);
    return water.surfaceY(x) - 3.0f - BergTop(b, u) + 2.0f;
}

// Clears out first, then adds one mark per berg in table order: anchor world x, width and height.
void MapMarks(std::vector<MapMark>& out) {
    out.clear();
    for (const Berg& b : sBergs) {
        out.push_back({WORLD_UNITS_PER_M * b.mAnchorM, b.mWidth, b.mHeight});
    }
}

// Near bergs sit on the animated surface, sampled at the world x under screenX and turned back
// into screen y; far bergs, or any berg with no water, use the fixed line at world y 0.
float Waterline(const HarbourView& view, const Berg& b, float screenX) {
    if (IsNear(b) && view.mWater) {
        return view.mWater->surfaceY(screenX + view.mCamX) - view.mCamY;
    }
    return -view.mCamY;
}

// Bergs are tried from the last table entry back to the first and the first hit wins. Floes are
// tested in world coordinates in a box w wide around x, from thickness plus 3 above the surface to
// twice the thickness below it. Returns nullptr when nothing is hit, or after the bergs when there
// is no water.
const char* NameAt(const HarbourView& view, float W, float wx, float wy) {
    const float sx = wx - view.mCamX;
    const float sy = wy - view.mCamY;
    for (int i = BERG_COUNT - 1; i >= 0; --i) {
        const Berg& b = sBergs[i];
        const float u = (sx - BergScreenX(b, W, view.mCamX)) / (0.5f * b.mWidth);
        const float waterline = Waterline(view, b, sx);
        if (std::fabs(u) < 1.0f && waterline - BergTop(b, u) < sy && sy < waterline) {
            return Tr("Iceberg", "Eisberg");
        }
        // u is not bounded here, but BergBottom is 0 for |u| ≥ 1.3, which leaves the range empty.
        if (IsNear(b) && view.mWater && waterline <= sy && sy < waterline + BergBottom(b, u)) {
            return Tr("Iceberg (below the surface)", "Eisberg (unter Wasser)");
        }
    }
    if (!view.mWater) {
        return nullptr;
    }
    const int count = FloeCount();
    for (int i = 0; i < count; ++i) {
        float x = 0.0f, topY = 0.0f, w = 0.0f, angle = 0.0f;
        FloeAt(i, *view.mWater, view.mTime, x, topY, w, angle);
        const float y = view.mWater->surfaceY(x);
        const float thick = FloeThickness(i);
        if (std::fabs(wx - x) < 0.5f * w && y - thick - 3.0f < wy && wy < y + 2.0f * thick) {
            return Tr("Ice floe", "Eisscholle");
        }
    }
    return nullptr;
}

} // namespace Ice
