// The mountain range on the Southern Ocean's horizon: a far range, a hazy middle range and a near
// glaciated coast, each in narrow vertical strips scrolling with its own parallax.
#include "Ice.hpp"

#include "Draw.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "Units.hpp"

#include <cmath>
#include <vector>

namespace Ice {
namespace {

GeometryBatch sBatch;

Uint8 Channel(float v) {
    return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f));
}

// The sky's tint over a daylight colour: blue-black at night, reddened at dusk.
struct SkyTint {
    float mToTwilight;
    float mToDay;

    SDL_Color operator()(SDL_Color c) const {
        const SDL_Color night{Channel(6.0f + 0.1f * c.r), Channel(8.0f + 0.12f * c.g),
                              Channel(16.0f + 0.16f * c.b), 255};
        const SDL_Color dusk{Channel(20.0f + 0.95f * c.r), Channel(0.72f * c.g), Channel(0.8f * c.b), 255};
        return MixColor(MixColor(night, dusk, mToTwilight), c, mToDay);
    }
};

struct Range {
    SDL_Color mRockLo; // rock in shade ... in light
    SDL_Color mRockHi;
    SDL_Color mSnowLo;
    SDL_Color mSnowHi;
    float mHaze; // towards HAZE
};

const SDL_Color HAZE = {150, 170, 196, 255};

float FarHeight(float x) {
    return 62.0f + 38.0f * ValueNoise1D(0.004f * x, 31) +
           30.0f * (0.5f - std::fabs(ValueNoise1D(0.012f * x, 32))) + 7.0f * ValueNoise1D(0.05f * x, 33);
}

float MiddleHeight(float x) {
    return 36.0f + 24.0f * ValueNoise1D(0.006f * x, 41) +
           20.0f * (0.5f - std::fabs(ValueNoise1D(0.02f * x, 42))) + 5.0f * ValueNoise1D(0.08f * x, 43);
}

// The near coast: low ridges, with valleys (below 0) where glaciers reach the sea.
float CoastHeight(float x) {
    return 14.0f + 22.0f * ValueNoise1D(0.007f * x, 51) +
           9.0f * (0.5f - std::fabs(ValueNoise1D(0.03f * x, 52))) + 3.0f * ValueNoise1D(0.11f * x, 53);
}

// Where the snow ends below a summit of height h (pixels above the horizon) at layer x.
float SnowLine(float h, float x, unsigned seed) {
    return h * (0.42f + 0.12f * ValueNoise1D(0.03f * x, seed));
}

// The still part of a strip edge at layer x = k * strip width: height, snow depth, light and glacier.
struct EdgeShape {
    float mH;     // pixels above the horizon
    float mSnow;  // depth of the snow below the top
    float mLight; // 0 ... 1, lit from the left: a face rising eastward catches the light
    float mIce;   // 0 ... 1, how much of a valley a glacier fills (near coast only)
};

enum Layer { LAYER_FAR = 0, LAYER_MIDDLE = 1, LAYER_COAST = 2, LAYER_COUNT = 3 };

constexpr float LAYER_PARALLAX[LAYER_COUNT] = {0.06f, 0.12f, 0.2f};
// Strip widths: the far ranges are smooth enough for wider strips.
constexpr float LAYER_STRIP_PX[LAYER_COUNT] = {8.0f, 6.0f, 5.0f};

EdgeShape ComputeEdge(Layer layer, float x) {
    EdgeShape e{};
    if (layer == LAYER_COAST) {
        const float raw = CoastHeight(x);
        e.mH = std::max(0.0f, raw);
        e.mLight = Clamp(0.5f + 0.12f * (CoastHeight(x + 2.0f) - CoastHeight(x - 2.0f)), 0.0f, 1.0f);
        e.mIce = Clamp((12.0f - raw) / 8.0f, 0.0f, 1.0f);
        e.mSnow = 0.45f * e.mH * (1.0f - 0.5f * e.mIce);
        return e;
    }
    float (*height)(float) = layer == LAYER_FAR ? FarHeight : MiddleHeight;
    e.mH = std::max(0.0f, height(x));
    e.mLight = Clamp(0.55f + 0.09f * (height(x + 2.0f) - height(x - 2.0f)), 0.0f, 1.0f);
    e.mSnow = SnowLine(e.mH, x, layer == LAYER_FAR ? 34u : 44u);
    return e;
}

// The ranges never change, so their edges are worked out once for the whole coast (and any screen
// up to 4096 pixels wide); anything beyond is computed on the spot.
constexpr float MAX_SCREEN_PX = 4096.0f;

EdgeShape EdgeAt(Layer layer, int k) {
    static std::vector<EdgeShape> sEdges[LAYER_COUNT];
    std::vector<EdgeShape>& edges = sEdges[layer];
    if (edges.empty()) {
        const int count = static_cast<int>((LAYER_PARALLAX[layer] * WORLD_LENGTH_PX + MAX_SCREEN_PX) /
                                           LAYER_STRIP_PX[layer]) +
                          2;
        edges.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            edges.push_back(ComputeEdge(layer, LAYER_STRIP_PX[layer] * static_cast<float>(i)));
        }
    }
    if (k >= 0 && k < static_cast<int>(edges.size())) {
        return edges[static_cast<size_t>(k)];
    }
    return ComputeEdge(layer, LAYER_STRIP_PX[layer] * static_cast<float>(k));
}

// First strip edge at or left of the screen's left edge, as an edge index and its screen x.
int FirstEdge(Layer layer, float camX, float& sx) {
    const float offset = LAYER_PARALLAX[layer] * camX;
    const float strip = LAYER_STRIP_PX[layer];
    const float k = std::floor(offset / strip);
    sx = strip * k - offset;
    return static_cast<int>(k);
}

void AddRange(Layer layer, const Range& r, float W, float horizon, float camX, const SkyTint& tint) {
    // Tint and haze are blends, so the palette's ends are tinted once and mixed per edge.
    auto hazed = [&](SDL_Color c) { return tint(MixColor(c, HAZE, r.mHaze)); };
    const SDL_Color rockLo = hazed(r.mRockLo);
    const SDL_Color rockHi = hazed(r.mRockHi);
    const SDL_Color snowLo = hazed(r.mSnowLo);
    const SDL_Color snowHi = hazed(r.mSnowHi);
    const float strip = LAYER_STRIP_PX[layer];
    float sx = 0.0f;
    int k = FirstEdge(layer, camX, sx);
    EdgeShape a = EdgeAt(layer, k);
    SDL_Color rockA = MixColor(rockLo, rockHi, a.mLight);
    SDL_Color lowA = MixColor(rockLo, rockHi, 0.6f * a.mLight);
    SDL_Color snowA = MixColor(snowLo, snowHi, a.mLight);
    for (; sx < W; sx += strip) {
        const EdgeShape b = EdgeAt(layer, ++k);
        const SDL_Color rockB = MixColor(rockLo, rockHi, b.mLight);
        const SDL_Color lowB = MixColor(rockLo, rockHi, 0.6f * b.mLight);
        const SDL_Color snowB = MixColor(snowLo, snowHi, b.mLight);
        const float xb = sx + strip;
        const float ta = horizon - a.mH;
        const float tb = horizon - b.mH;
        sBatch.quad({sx, ta}, {xb, tb}, {xb, horizon + 1.0f}, {sx, horizon + 1.0f}, rockA, rockB, lowB, lowA);
        sBatch.quad({sx, ta}, {xb, tb}, {xb, tb + b.mSnow}, {sx, ta + a.mSnow}, snowA, snowB, snowB, snowA);
        a = b;
        rockA = rockB;
        lowA = lowB;
        snowA = snowB;
    }
}

void AddCoast(float W, float horizon, float camX, const SkyTint& tint) {
    const SDL_Color darkRock = tint(Rgba(46, 44, 46, 255));
    const SDL_Color litRock = tint(Rgba(112, 106, 100, 255));
    const SDL_Color snowShade = tint(Rgba(150, 168, 196, 255));
    const SDL_Color snowLight = tint(Rgba(240, 244, 250, 255));
    const SDL_Color scree = tint(Rgba(118, 110, 100, 255));
    const SDL_Color shore = tint(Rgba(30, 30, 34, 255));
    const SDL_Color glacier = tint(Rgba(150, 186, 214, 255));
    const SDL_Color cliffTop = tint(Rgba(96, 156, 200, 255));
    const SDL_Color cliffLow = tint(Rgba(64, 112, 152, 255));
    const SDL_Color streak = MixColor(cliffTop, tint(Rgba(196, 222, 240, 255)), 0.5f);
    struct Paint {
        SDL_Color mRock;
        SDL_Color mBody;
        SDL_Color mTop;
        SDL_Color mTopLow;
    };
    auto paint = [&](const EdgeShape& e) {
        const SDL_Color rock = MixColor(darkRock, litRock, e.mLight);
        const SDL_Color top = MixColor(MixColor(snowShade, snowLight, e.mLight), glacier, e.mIce);
        return Paint{rock, MixColor(MixColor(rock, scree, 0.35f), glacier, e.mIce), top,
                     MixColor(top, rock, 0.3f)};
    };
    const float strip = LAYER_STRIP_PX[LAYER_COAST];
    float sx = 0.0f;
    int k = FirstEdge(LAYER_COAST, camX, sx);
    EdgeShape a = EdgeAt(LAYER_COAST, k);
    Paint pa = paint(a);
    for (; sx < W; sx += strip) {
        const EdgeShape b = EdgeAt(LAYER_COAST, ++k);
        const Paint pb = paint(b);
        const float xb = sx + strip;
        if (a.mH > 0.0f || b.mH > 0.0f) {
            const float ya = horizon - a.mH;
            const float yb = horizon - b.mH;
            sBatch.quad({sx, ya}, {xb, yb}, {xb, horizon}, {sx, horizon}, pa.mRock, pb.mRock, pb.mBody,
                        pa.mBody);
            sBatch.quad({sx, ya}, {xb, yb}, {xb, yb + b.mSnow}, {sx, ya + a.mSnow}, pa.mTop, pb.mTop,
                        pb.mTopLow, pa.mTopLow);
        }
        a = b;
        pa = pb;
    }
    // A dark shore line along the water, then the ice cliffs where glaciers meet the sea, with pale
    // streaks down their faces.
    sBatch.rect(0.0f, horizon - 1.0f, W, 1.5f, shore);
    k = FirstEdge(LAYER_COAST, camX, sx);
    float iceA = EdgeAt(LAYER_COAST, k).mIce;
    for (; sx < W; sx += strip) {
        const float iceB = EdgeAt(LAYER_COAST, ++k).mIce;
        const float ice = 0.5f * (iceA + iceB);
        if (ice > 0.05f) {
            const float cliff = 3.0f + 4.0f * ice;
            const SDL_Color face = k % 5 == 0 ? streak : cliffTop;
            sBatch.quad({sx, horizon - cliff}, {sx + strip, horizon - cliff}, {sx + strip, horizon},
                        {sx, horizon}, face, face, cliffLow, cliffLow);
        }
        iceA = iceB;
    }
}

} // namespace

void DrawMountains(float W, float horizon, float camX, float toTwilight, float toDay) {
    if (!(horizon > 0.0f)) {
        return;
    }
    const SkyTint tint{toTwilight, toDay};
    const Range far{Rgba(70, 82, 104, 255), Rgba(118, 130, 150, 255), Rgba(150, 168, 198, 255),
                    Rgba(240, 244, 250, 255), 0.0f};
    const Range middle{Rgba(56, 62, 80, 255), Rgba(102, 110, 130, 255), Rgba(160, 176, 204, 255),
                       Rgba(236, 242, 250, 255), 0.3f};
    sBatch.reserve(2000);
    AddRange(LAYER_FAR, far, W, horizon, camX, tint);
    AddRange(LAYER_MIDDLE, middle, W, horizon, camX, tint);
    AddCoast(W, horizon, camX, tint);
    sBatch.flushOpaqueRuns();
}

} // namespace Ice
