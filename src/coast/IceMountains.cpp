// The mountain range on the Southern Ocean's horizon: a far range, a hazy middle range and a near
// glaciated coast, each in narrow vertical strips scrolling with its own parallax.
#include "Ice.hpp"

#include "Draw.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"

#include <cmath>

namespace Ice {
namespace {

constexpr float STRIP_PX = 4.0f;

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
    float mParallax;   // share of the camera's x the range moves by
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

void AddRange(const Range& r, float (*height)(float), unsigned seed, float W, float horizon, float camX,
              const SkyTint& tint) {
    const float offset = r.mParallax * camX;
    const float start = -std::fmod(offset, STRIP_PX);
    auto hazed = [&](SDL_Color c) { return tint(MixColor(c, HAZE, r.mHaze)); };
    // Each strip edge carries its own height and light, so the shading runs smoothly across strips.
    struct Edge {
        float mH;
        float mSnow;
        SDL_Color mRock;
        SDL_Color mRockLow;
        SDL_Color mSnowColor;
    };
    auto edgeAt = [&](float x) {
        const float h = std::max(0.0f, height(x));
        // Lit from the left: a face rising eastward catches the light.
        const float slope = height(x + 2.0f) - height(x - 2.0f);
        const float l = Clamp(0.55f + 0.09f * slope, 0.0f, 1.0f);
        return Edge{h, SnowLine(h, x, seed), hazed(MixColor(r.mRockLo, r.mRockHi, l)),
                    hazed(MixColor(r.mRockLo, r.mRockHi, 0.6f * l)),
                    hazed(MixColor(r.mSnowLo, r.mSnowHi, l))};
    };
    Edge a = edgeAt(start + offset);
    for (float sx = start; sx < W; sx += STRIP_PX) {
        const Edge b = edgeAt(sx + STRIP_PX + offset);
        const float ta = horizon - a.mH;
        const float tb = horizon - b.mH;
        const float xb = sx + STRIP_PX;
        sBatch.quad({sx, ta}, {xb, tb}, {xb, horizon + 1.0f}, {sx, horizon + 1.0f}, a.mRock, b.mRock,
                    b.mRockLow, a.mRockLow);
        sBatch.quad({sx, ta}, {xb, tb}, {xb, tb + b.mSnow}, {sx, ta + a.mSnow}, a.mSnowColor, b.mSnowColor,
                    b.mSnowColor, a.mSnowColor);
        a = b;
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
    const SDL_Color streak = tint(Rgba(196, 222, 240, 255));
    struct Edge {
        float mH;   // ridge height above the water, pixels
        float mIce; // 0 ... 1: how much of it a glacier fills
        SDL_Color mRock;
        SDL_Color mBody;
        SDL_Color mTop;
    };
    auto edgeAt = [&](float x) {
        const float raw = CoastHeight(x);
        const float slope = CoastHeight(x + 2.0f) - CoastHeight(x - 2.0f);
        const float l = Clamp(0.5f + 0.12f * slope, 0.0f, 1.0f);
        // Glaciers fill the valleys: where the ridge is low, ice runs down to the water in a cliff.
        const float ice = Clamp((12.0f - raw) / 8.0f, 0.0f, 1.0f);
        const SDL_Color rock = MixColor(darkRock, litRock, l);
        const SDL_Color top = MixColor(MixColor(snowShade, snowLight, l), glacier, ice);
        const SDL_Color body = MixColor(MixColor(rock, scree, 0.35f), glacier, ice);
        return Edge{std::max(0.0f, raw), ice, rock, body, top};
    };
    const float offset = 0.2f * camX;
    const float start = -std::fmod(offset, STRIP_PX);
    Edge a = edgeAt(start + offset);
    for (float sx = start; sx < W; sx += STRIP_PX) {
        const float xa = sx + offset;
        const Edge b = edgeAt(xa + STRIP_PX);
        const float xb = sx + STRIP_PX;
        if (a.mH > 0.0f || b.mH > 0.0f) {
            const float ya = horizon - a.mH;
            const float yb = horizon - b.mH;
            const float capA = 0.45f * a.mH * (1.0f - 0.5f * a.mIce);
            const float capB = 0.45f * b.mH * (1.0f - 0.5f * b.mIce);
            sBatch.quad({sx, ya}, {xb, yb}, {xb, horizon}, {sx, horizon}, a.mRock, b.mRock, b.mBody, a.mBody);
            sBatch.quad({sx, ya}, {xb, yb}, {xb, yb + capB}, {sx, ya + capA}, a.mTop, b.mTop,
                        MixColor(b.mTop, b.mRock, 0.3f), MixColor(a.mTop, a.mRock, 0.3f));
        }
        const float ice = 0.5f * (a.mIce + b.mIce);
        if (ice > 0.05f) {
            // The ice cliff where the glacier meets the sea, with pale streaks down its face.
            const float cliff = 3.0f + 4.0f * ice;
            const bool pale = static_cast<int>(std::floor(xa / STRIP_PX)) % 5 == 0;
            const SDL_Color face = pale ? MixColor(cliffTop, streak, 0.5f) : cliffTop;
            sBatch.quad({sx, horizon - cliff}, {xb, horizon - cliff}, {xb, horizon}, {sx, horizon}, face,
                        face, cliffLow, cliffLow);
        } else {
            sBatch.rect(sx, horizon - 1.0f, STRIP_PX, 1.5f, shore);
        }
        a = b;
    }
}

} // namespace

void DrawMountains(float W, float horizon, float camX, float toTwilight, float toDay) {
    if (!(horizon > 0.0f)) {
        return;
    }
    const SkyTint tint{toTwilight, toDay};
    const Range far{0.06f,
                    Rgba(70, 82, 104, 255),
                    Rgba(118, 130, 150, 255),
                    Rgba(150, 168, 198, 255),
                    Rgba(240, 244, 250, 255),
                    0.0f};
    const Range middle{0.12f,
                       Rgba(56, 62, 80, 255),
                       Rgba(102, 110, 130, 255),
                       Rgba(160, 176, 204, 255),
                       Rgba(236, 242, 250, 255),
                       0.3f};
    sBatch.reserve(2000);
    AddRange(far, FarHeight, 34u, W, horizon, camX, tint);
    AddRange(middle, MiddleHeight, 44u, W, horizon, camX, tint);
    AddCoast(W, horizon, camX, tint);
    sBatch.flushOpaqueRuns();
}

} // namespace Ice
