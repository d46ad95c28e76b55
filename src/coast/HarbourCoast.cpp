// The home coast's wider view: the hills along the horizon, the lighthouse's glow and turning beam,
// and the wooden pier on its piles.
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

#include "MathUtil.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Harbour {
namespace {

// Parallax factors: a layer slides by its factor times camera x. With the camera at x 1000 the far
// hills move 80 pixels and the near hills 220, so the near ones read as closer.
constexpr float FAR_PARALLAX = 0.08f;
constexpr float NEAR_PARALLAX = 0.22f;
// Column widths in screen pixels. Each column is one quad whose top runs straight between the
// heights at its two lattice points.
constexpr float HILL_COLUMN_PX = 6.0f;
constexpr float NEAR_COLUMN_PX = 12.0f; // the near hills are smooth enough for wider columns
// Spacing of the conifer lattice, set apart from the near-hill columns.
constexpr float CONIFER_STEP = 14.0f;

// Batches kept at file scope and refilled by every call of the function that uses each.
GeometryBatch sHills;
GeometryBatch sLight;

// Night is mixed towards twilight by mToTwilight first, and that result towards day by mToDay, so
// the day weight is applied last.
struct SkyBlend {
    float mToTwilight;
    float mToDay;
    SDL_Color operator()(SDL_Color night, SDL_Color twilight, SDL_Color day) const {
        return MixColor(MixColor(night, twilight, mToTwilight), day, mToDay);
    }
};

// Height in pixels above the horizon at lattice x: a 34-pixel base, a broad swell from the low
// frequency and finer detail from the higher one.
float FarHill(float wx) {
    return 34.0f + 26.0f * ValueNoise1D(0.0045f * wx, 7u) + 10.0f * ValueNoise1D(0.017f * wx, 8u);
}

// Clamped at zero, so the near layer has flat gaps where no hill rises. The drawing loop skips
// columns that are zero at both ends.
float NearHill(float wx) {
    return std::max(0.0f,
                    10.0f + 22.0f * ValueNoise1D(0.003f * wx, 21u) + 6.0f * ValueNoise1D(0.02f * wx, 22u));
}

// Heights on a layer's lattice, worked out the first time a column is asked for: the hills never
// change, only slide.
class Lattice {
  public:
    // Keeps the step and the height function. Storage is allocated on the first in-range lookup,
    // so a lattice never asked for holds none.
    Lattice(float step, float (*height)(float)) : mStep(step), mHeight(height) {}
    float at(int k) {
        const float wx = mStep * static_cast<float>(k);
        // Slot index. The cached range covers lattice indices -256 to 3839; indices outside it are
        // computed afresh on every call.
        const int i = k - FIRST;
        if (i < 0 || i >= SIZE) {
            return mHeight(wx);
        }
        if (mKnown.empty()) {
            mKnown.assign(SIZE, false);
            mValue.assign(SIZE, 0.0f);
        }
        // Each slot is computed once. mKnown tells an unfilled slot from a real height of zero,
        // which NearHill often returns.
        if (!mKnown[static_cast<size_t>(i)]) {
            mValue[static_cast<size_t>(i)] = mHeight(wx);
            mKnown[static_cast<size_t>(i)] = true;
        }
        return mValue[static_cast<size_t>(i)];
    }

  private:
    static constexpr int FIRST = -256;
    static constexpr int SIZE = 4096; // far beyond both ends of the world at every parallax
    float mStep;
    float (*mHeight)(float);
    std::vector<bool> mKnown;
    std::vector<float> mValue;
};

// Height of a conifer in pixels: 9 plus 9 times the noise remapped by 0.5 + 0.5 * n.
float ConiferTall(float wx) {
    return 9.0f + 9.0f * (0.5f + 0.5f * ValueNoise1D(0.37f * wx, 23u));
}

Lattice sFar(HILL_COLUMN_PX, FarHill);
Lattice sNear(NEAR_COLUMN_PX, NearHill);
// The conifer lattices sample NearHill at their own 14-pixel step. A tree's foot therefore uses
// the exact hill height at its x, while the drawn hill between 12-pixel columns is a straight
// line.
Lattice sConiferFoot(CONIFER_STEP, NearHill);
Lattice sConiferTall(CONIFER_STEP, ConiferTall);

} // namespace

void DrawHorizonHills(const HarbourView& v, float toTwilight, float toDay) {
    // Screen y of world y 0. When it is at or above the top edge of the screen no hill can show,
    // so nothing is queued.
    const float horizon = -v.mCamY;
    if (horizon <= 0.0f) {
        return;
    }
    const SkyBlend blend{toTwilight, toDay};
    const float W = v.mW;
    sHills.reserve(700);

    // Far hills: columns on the layer's own 6-pixel lattice, so they slide without shimmer.
    const SDL_Color farTop = blend({18, 22, 38, 255}, {98, 74, 106, 255}, {112, 138, 164, 255});
    const SDL_Color farBottom = blend({24, 28, 48, 255}, {150, 100, 108, 255}, {158, 180, 196, 255});
    // Quads reach 2 pixels below the horizon, so no gap opens between the hills and what lies
    // under them.
    const float base = horizon + 2.0f;
    {
        const float shift = FAR_PARALLAX * v.mCamX;
        // k0 rounds down and k1 rounds up, so whole columns cover the screen. Shift 80 and W 800
        // give k0 13 and k1 147: lattice x 78 to 882, screen x -2 to 802.
        const int k0 = static_cast<int>(std::floor(shift / HILL_COLUMN_PX));
        const int k1 = static_cast<int>(std::ceil((shift + W) / HILL_COLUMN_PX));
        float prevX = HILL_COLUMN_PX * static_cast<float>(k0);
        // Starts at the first point and joins each next one, so neighbouring quads share an edge
        // and its heights.
        float prevH = sFar.at(k0);
        for (int k = k0 + 1; k <= k1; ++k) {
            const float wx = HILL_COLUMN_PX * static_cast<float>(k);
            const float h = sFar.at(k);
            const float sa = prevX - shift;
            const float sb = wx - shift;
            // Corners go top-left, top-right, bottom-right, bottom-left. The two top corners take
            // farTop and the bottom two farBottom, giving a vertical gradient.
            sHills.quad({sa, horizon - prevH}, {sb, horizon - h}, {sb, base}, {sa, base}, farTop, farTop,
                        farBottom, farBottom);
            prevX = wx;
            prevH = h;
        }
    }

    // Near hills with a fringe of conifers.
    const SDL_Color near = blend({9, 11, 20, 255}, {46, 40, 60, 255}, {58, 80, 86, 255});
    {
        const float shift = NEAR_PARALLAX * v.mCamX;
        const int k0 = static_cast<int>(std::floor(shift / NEAR_COLUMN_PX));
        const int k1 = static_cast<int>(std::ceil((shift + W) / NEAR_COLUMN_PX));
        float prevX = NEAR_COLUMN_PX * static_cast<float>(k0);
        float prevH = sNear.at(k0);
        for (int k = k0 + 1; k <= k1; ++k) {
            const float wx = NEAR_COLUMN_PX * static_cast<float>(k);
            const float h = sNear.at(k);
            // A column is drawn if either end is above zero, so a hill still slopes down to its
            // foot. Columns flat at both ends add nothing.
            if (h > 0.0f || prevH > 0.0f) {
                const float sa = prevX - shift;
                const float sb = wx - shift;
                sHills.quad({sa, horizon - prevH}, {sb, horizon - h}, {sb, base}, {sa, base}, near, near,
                            near, near);
            }
            prevX = wx;
            prevH = h;
        }
        // The range is widened by 4 pixels on each side, more than a tree's half-width of 3.5, so
        // trees centred just off screen still show their edge.
        const int c0 = static_cast<int>(std::floor((shift - 4.0f) / CONIFER_STEP));
        const int c1 = static_cast<int>(std::ceil((shift + W + 4.0f) / CONIFER_STEP));
        for (int c = c0; c <= c1; ++c) {
            const float wx = CONIFER_STEP * static_cast<float>(c);
            const float h = sConiferFoot.at(c);
            // Trees stand only where the near hill at their x is at least 8 pixels tall.
            if (h < 8.0f) {
                continue;
            }
            const float tall = sConiferTall.at(c);
            const float sx = wx - shift;
            // The foot sits 2 pixels below the hill top to hide the seam.
            const float foot = horizon - h + 2.0f;
            sHills.tri({sx - 3.5f, foot}, {sx + 3.5f, foot}, {sx, foot - tall}, near, near, near);
        }
    }
    sHills.flushOpaqueRuns();
}

void DrawLighthouseLight(const HarbourView& v, float lampX, float lampY) {
    // Darkness is the complement of daylight. It widens and strengthens the glow and lets the beam
    // show.
    const float dark = 1.0f - v.mDaylight;
    const Vec2 lamp{lampX - v.mCamX, lampY - v.mCamY};
    sLight.reserve(40);

    // The glow round the lantern, pulsing with the lamp.
    const float radius = 36.0f + 20.0f * dark;
    // The pulse factor swings between 0.2 and 1.0 as the sine runs over -1..1. At dark 1 the alpha
    // runs from 38 to 190.
    const float alpha = (110.0f + 80.0f * dark) * (0.6f + 0.4f * std::sin(1.5f * v.mTime));
    const SDL_Color centre{200, 160, 80, static_cast<Uint8>(Clamp(alpha, 0.0f, 255.0f))};
    // Rim vertices are transparent black, so each fan triangle fades to nothing at its outer edge.
    const SDL_Color rim{0, 0, 0, 0};
    constexpr int GLOW_SEGMENTS = 20;
    // Twenty triangles fan round the lamp. The first edge starts at angle 0 and the last ends at
    // 2π, closing the circle.
    Vec2 prev{lamp.x + radius, lamp.y};
    for (int i = 1; i <= GLOW_SEGMENTS; ++i) {
        const float a = TWO_PI_F * static_cast<float>(i) / GLOW_SEGMENTS;
        const Vec2 next{lamp.x + radius * std::cos(a), lamp.y + radius * std::sin(a)};
        sLight.tri(lamp, prev, next, centre, rim, rim);
        prev = next;
    }

    // The turning beam: long and narrow when it sweeps across the view, short and wide when it
    // points at the viewer or away.
    if (dark > 0.1f) {
        const float c = std::cos(0.9f * v.mTime);
        // This equals 700 times c. A negative c turns the beam to the left of the lamp.
        const float reach = 700.0f * std::fabs(c) * (c < 0.0f ? -1.0f : 1.0f);
        // Spread is 26 when |c| is 1 and the beam lies across the view. It is 56 when c is 0 and
        // the beam points at or away from the viewer, where reach is also 0.
        const float spread = 26.0f + 30.0f * (1.0f - std::fabs(c));
        const SDL_Color from{240, 210, 100,
                             static_cast<Uint8>(Clamp(std::fabs(c) * dark * 70.0f, 0.0f, 255.0f))};
        const SDL_Color to{150, 120, 40, 0};
        sLight.tri(lamp, {lamp.x + reach, lamp.y - spread}, {lamp.x + reach, lamp.y + spread}, from, to, to);
    }
    sLight.flushAdditive();
}

void DrawPier(const HarbourView& v, float screenW) {
    // World y of the deck and of the pile tops. The pile top lies inside the deck, so the two
    // overlap.
    constexpr float DECK_TOP = -17.0f;
    constexpr float DECK_BOTTOM = -12.0f;
    constexpr float PILE_TOP = -13.0f;
    Painter p(v);
    float lo = 0.0f;
    float hi = 0.0f;
    // lo and hi come back as the world x span to draw. Piles and deck outside that span are
    // skipped.
    VisibleRange(p, screenW, 10.0f, lo, hi);
    const SDL_Color wood = p.lit(SDL_Color{88, 66, 48, 255});
    // The piles stand where they stand; their colours follow the land light and, under water, the
    // water's light (the first key; the second notices a seabed of another shape).
    static SceneryCache sPiles;
    // A change in the land light, daylight, twilight or either key makes prepare forget every
    // recorded pile, so each is painted afresh. Without a world the second key is -1, so gaining
    // or losing a world also counts as a change.
    sPiles.prepare(p, WaterLightOf(v), v.mWorld ? v.mWorld->groundY(PIER_DECK_END_X) : -1.0f);
    int pile = 0;
    // Piles stand every 42 units from x 10. The index counts every pile, skipped ones included, so
    // each pile keeps the same cache id as the view scrolls. The 0.01 lets a pile landing on the
    // deck end survive float drift.
    for (float x = 10.0f; x <= PIER_DECK_END_X + 0.01f; x += 42.0f, ++pile) {
        // A pile is 4 units wide, x ± 2.
        if (x + 2.0f < lo || x - 2.0f > hi) {
            continue;
        }
        sPiles.part(p, pile, [&](Painter& q) {
            const float bed = v.mWorld ? v.mWorld->groundY(x) : 60.0f;
            // y grows downward, so a seabed at or above the pile top leaves no room for a pile.
            if (bed <= PILE_TOP) {
                return;
            }
            // The pile is driven 4 units into the seabed.
            const float bottom = bed + 4.0f;
            // Dry above the water line, then fading into the water's colour with depth.
            q.rect(x - 2.0f, PILE_TOP, x + 2.0f, 0.0f, wood);
            const SDL_Color wet = FoggedByDepth(v, wood, 0.0f);
            // The depth in metres of the pile's foot sets how far its colour is fogged.
            const SDL_Color deep = FoggedByDepth(v, wood, bottom / WORLD_UNITS_PER_M);
            q.rectV(x - 2.0f, 0.0f, x + 2.0f, bottom, wet, deep);
        });
    }
    // The deck spans world x 0 to PIER_DECK_END_X, clipped to the visible span.
    const float x0 = std::max(0.0f, lo);
    const float x1 = std::min(PIER_DECK_END_X, hi);
    if (x0 < x1) {
        const SDL_Color deck = p.lit(SDL_Color{96, 72, 52, 255});
        p.rect(x0, DECK_TOP, x1, DECK_BOTTOM, deck);
        p.line(x0, DECK_TOP, x1, DECK_TOP, 1.0f, p.lit(SDL_Color{140, 110, 80, 255}));
    }
    p.flush();
}

void DrawBollard(const HarbourView& v) {
    Painter p(v);
    const SDL_Color iron = p.lit(SDL_Color{56, 54, 58, 255});
    // An iron post from x 966 to 972, with a wider cap from 965 to 973 on top, the cap's colour
    // scaled by 1.3.
    p.rect(966.0f, -22.0f, 972.0f, -17.0f, iron);
    p.rect(965.0f, -23.0f, 973.0f, -21.5f, Scale(iron, 1.3f));
    p.flush();
}

} // namespace Harbour
