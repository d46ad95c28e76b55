// Painting the bergs above and below the waterline and the floes on the waves.
#include "Ice.hpp"
#include "IceInternal.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "WaterColor.hpp"

#include <array>
#include <cmath>

namespace Ice {
namespace {

// Bergs are painted as vertical columns this many pixels wide, one quad strip per column.
constexpr float COLUMN_PX = 3.0f;

// The columns of a berg `width` wide starting at screen x `left` that touch a screen W wide.
// Columns are counted from the berg's edge, so per-column hashes stay put as the camera moves.
struct ColumnSpan {
    int mFirst;
    int mLast; // one past the last
};
// The first visible column is the one that begins up to one column left of the screen, and the
// last ends past W. Example: left -10, width 30, W 100 gives columns = 10, first = floor(7/3) = 2,
// last = min(10, 38) = 10, so columns 2 to 9 are drawn, starting at x -4.
ColumnSpan VisibleColumns(float left, float width, float W) {
    const int columns = static_cast<int>(std::ceil(width / COLUMN_PX));
    return {std::max(0, static_cast<int>(std::floor((-COLUMN_PX - left) / COLUMN_PX))),
            std::min(columns, static_cast<int>(std::ceil((W - left) / COLUMN_PX)) + 1)};
}
// AddBerg skips a berg that lies wholly more than 10 px off either side of the screen.
constexpr float CULL_MARGIN_PX = 10.0f;

const SDL_Color SNOW = {246, 250, 253, 255};
const SDL_Color LIGHT_ICE = {212, 232, 245, 255};
const SDL_Color SHADOW_ICE = {122, 172, 210, 255};
const SDL_Color DEEP_ICE = {80, 140, 190, 255};
const SDL_Color NOTCH_TOP = {170, 214, 236, 255};
const SDL_Color NOTCH_LOW = {60, 120, 160, 255};
const SDL_Color SUBMERGED = {150, 214, 226, 255};
const SDL_Color FLOE_SKIRT = {140, 206, 220, 255};
const SDL_Color FLOE_SIDE = {150, 196, 226, 255};
const SDL_Color FLOE_SNOW = {244, 249, 252, 255};

GeometryBatch sBatch; // reused by every pass: flush() keeps its storage

// Clamping before the cast makes overbright or negative channels saturate at 255 or 0 instead of
// wrapping.
Uint8 Channel(float v) {
    return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f));
}

// Scales the colour channels by k with saturation and replaces the alpha with the given value.
SDL_Color Scaled(SDL_Color c, float k, int alpha) {
    return SDL_Color{Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), static_cast<Uint8>(alpha)};
}

// The bergs sorted far to near, once.
const std::array<int, BERG_COUNT>& FarToNear() {
    // The static lambda runs once. Sorting by ascending parallax puts the farthest bergs first, so
    // nearer ones paint over them. stable_sort keeps table order among bergs with equal parallax.
    static std::array<int, BERG_COUNT> sOrder = [] {
        std::array<int, BERG_COUNT> order{};
        for (int i = 0; i < BERG_COUNT; ++i) {
            order[static_cast<size_t>(i)] = i;
        }
        std::stable_sort(order.begin(), order.end(),
                         [](int a, int b) { return BergAt(a).mParallax < BergAt(b).mParallax; });
        return order;
    }();
    return sOrder;
}

// Thin horizontal bands in a tabular berg's face, between the top line and 5 px above the water.
void AddStrata(const Berg& b, float xa, float xb, float topA, float topB, float wlA, float wlB,
               SDL_Color face, SDL_Color snow, SDL_Color deep) {
    float depth = 9.0f;
    for (int k = 0; depth < b.mHeight + 4.0f; ++k) {
        // Noise along the column's screen x, shifted 3.7 per band, makes each band wobble
        // independently by up to about 1.3 px.
        const float wobbleA = 1.3f * ValueNoise1D(0.04f * xa + 3.7f * static_cast<float>(k), b.mSeed + 14u);
        const float wobbleB = 1.3f * ValueNoise1D(0.04f * xb + 3.7f * static_cast<float>(k), b.mSeed + 14u);
        // Measured from the berg's nominal top so a band runs level across the columns.
        const float sa = wlA - b.mHeight + depth + wobbleA;
        const float sb = wlB - b.mHeight + depth + wobbleB;
        if (sa > wlA - 5.0f || sb > wlB - 5.0f) {
            break;
        }
        if (sa > topA + 1.0f && sb > topB + 1.0f) {
            const SDL_Color c = k % 2 == 0 ? MixColor(face, snow, 0.35f) : MixColor(face, deep, 0.25f);
            sBatch.quad({xa, sa}, {xb, sb}, {xb, sb + 1.2f}, {xa, sa + 1.2f}, c, c, c, c);
        }
        depth += 8.0f + 3.0f * Hash01(k, b.mSeed + 13u);
    }
}

// Each visible column is filled in a fixed order: a face from the top down to 3 px under the
// waterline, a snow cap, a shaded notch at the waterline, strata for tabular bergs, and now and
// then a crevasse. Later quads paint over earlier ones within the column.
void AddBerg(const HarbourView& view, const Berg& b, float W) {
    const float centre = BergScreenX(b, W, view.mCamX);
    const float half = 0.5f * b.mWidth;
    const float left = centre - half;
    if (left > W + CULL_MARGIN_PX || centre + half < -CULL_MARGIN_PX) {
        return;
    }
    // Haze grows as parallax falls and is capped at 0.6. Example: parallax 1 gives 0, parallax 0.5
    // gives 0.55.
    const float haze = std::min(0.6f, 1.1f * (1.0f - b.mParallax));
    const SDL_Color snow = LitColor(view, SNOW, haze);
    const SDL_Color light = LitColor(view, LIGHT_ICE, haze);
    const SDL_Color shadow = LitColor(view, SHADOW_ICE, haze);
    const SDL_Color deep = LitColor(view, DEEP_ICE, haze);
    const SDL_Color notchTop = LitColor(view, NOTCH_TOP, haze);
    const SDL_Color notchLow = LitColor(view, NOTCH_LOW, haze);
    const SDL_Color deepMix = MixColor(shadow, light, 0.4f);
    const float cap = b.mKind == BERG_TABULAR ? 3.5f : 2.5f;
    const float crevasseOdds = b.mKind == BERG_TABULAR ? 0.07f : 0.025f;
    const float toU = 1.0f / half;

    // Columns keep their place on the berg, so hashes per column stay put as the camera moves.
    const ColumnSpan span = VisibleColumns(left, b.mWidth, W);
    const int first = span.mFirst;
    const int last = span.mLast;
    for (int c = first; c < last; ++c) {
        const float xa = left + COLUMN_PX * static_cast<float>(c);
        const float xb = xa + COLUMN_PX;
        const float ua = (xa - centre) * toU;
        const float ub = (xb - centre) * toU;
        const float topA = BergTop(b, ua);
        const float topB = BergTop(b, ub);
        // Columns outside the silhouette, where both edges are at most 0.2 px high, are skipped.
        if (topA <= 0.2f && topB <= 0.2f) {
            continue;
        }
        const float um = 0.5f * (ua + ub);
        // The slope is taken from the smooth silhouette 6 px either side of the column middle, so
        // roughness does not flicker the shading. Light is 0.62 at a flat centre, brighter on
        // rising faces and toward the left, clamped to 0.2...1.
        const float slope = (BergShape(b, um + 6.0f * toU) - BergShape(b, um - 6.0f * toU)) / 12.0f;
        const float l = Clamp(0.62f + 0.5f * slope - 0.16f * um, 0.2f, 1.0f);
        const float wlA = Waterline(view, b, xa);
        const float wlB = Waterline(view, b, xb);
        const float ya = wlA - topA;
        const float yb = wlB - topB;

        const SDL_Color faceTop = MixColor(shadow, light, l);
        const SDL_Color faceLow = MixColor(deep, deepMix, 0.6f * l);
        // The face runs 3 px below the waterline so no gap shows between ice and water.
        sBatch.quad({xa, ya}, {xb, yb}, {xb, wlB + 3.0f}, {xa, wlA + 3.0f}, faceTop, faceTop, faceLow,
                    faceLow);

        const SDL_Color capColor = MixColor(faceTop, snow, 0.8f);
        // The cap is never thicker than the column's height, so it stays above the waterline on
        // low edges.
        const float capA = std::min(cap, topA);
        const float capB = std::min(cap, topB);
        sBatch.quad({xa, ya}, {xb, yb}, {xb, yb + capB}, {xa, ya + capA}, capColor, capColor, capColor,
                    capColor);

        // The notch is half the lower edge's height, at most 4 px.
        const float notch = std::min(4.0f, 0.5f * std::min(topA, topB));
        if (notch > 0.0f) {
            sBatch.quad({xa, wlA - notch}, {xb, wlB - notch}, {xb, wlB}, {xa, wlA}, notchTop, notchTop,
                        notchLow, notchLow);
        }

        if (b.mKind == BERG_TABULAR) {
            AddStrata(b, xa, xb, ya + capA, yb + capB, wlA, wlB, faceTop, snow, deep);
        }

        const float top = std::min(topA, topB);
        // Crevasses appear only in columns more than 12 px tall. Odds and length come from the
        // column's hash, so a crack stays in place, 30 to 80 percent of the height long.
        if (top > 12.0f && Hash01(c, b.mSeed + 11u) < crevasseOdds) {
            const float length = (0.3f + 0.5f * Hash01(c, b.mSeed + 12u)) * top;
            // A crack open at the top, closing downwards.
            const SDL_Color dark = Scaled(faceTop, 0.55f, faceTop.a);
            const SDL_Color fade = MixColor(dark, faceTop, 0.6f);
            const float xm = 0.5f * (xa + xb);
            const float yt = 0.5f * (ya + yb) + 0.5f * cap;
            sBatch.tri({xm - 0.9f, yt}, {xm + 0.9f, yt}, {xm + 0.2f, yt + length}, dark, dark, fade);
        }
    }
}

// Water colour at a depth, mixed into the submerged ice: more of it the deeper.
SDL_Color SubmergedAt(const HarbourView& view, SDL_Color ice, float depthPx, int alpha) {
    const float fog = std::min(0.9f, 0.2f + 0.7f * (1.0f - std::exp(-depthPx / 140.0f)));
    SDL_Color c = MixColor(ice, WaterColorAtDepth(view, depthPx / WORLD_UNITS_PER_M), fog);
    c.a = static_cast<Uint8>(alpha);
    return c;
}

} // namespace

void DrawBergs(const HarbourView& view, float W) {
    for (int i : FarToNear()) {
        AddBerg(view, BergAt(i), W);
    }
    sBatch.flush();
}

// Only near bergs with a submerged depth are drawn. The mass spans 1.3 times the berg's width, but
// u stays relative to the above-water width, so |u| reaches 1.3. Brightness k goes from 0.18 at
// night to 1 in full day.
void DrawBergsUnderwater(const HarbourView& view, float W, float H) {
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float k = 0.18f + 0.82f * view.mDaylight;
    for (int i = 0; i < BERG_COUNT; ++i) {
        const Berg& b = BergAt(i);
        if (!IsNear(b) || b.mUnderDepth <= 0.0f) {
            continue;
        }
        const float centre = BergScreenX(b, W, view.mCamX);
        const float half = 1.3f * 0.5f * b.mWidth;
        if (centre - half > W || centre + half < 0.0f) {
            continue;
        }
        const float toU = 2.0f / b.mWidth;
        const float left = centre - half;
        const ColumnSpan span = VisibleColumns(left, 2.0f * half, W);
        const int first = span.mFirst;
        const int last = span.mLast;
        for (int c = first; c < last; ++c) {
            const float xa = left + COLUMN_PX * static_cast<float>(c);
            const float xb = xa + COLUMN_PX;
            const float ua = (xa - centre) * toU;
            const float ub = (xb - centre) * toU;
            const float bottomA = BergBottom(b, ua);
            const float bottomB = BergBottom(b, ub);
            if (bottomA <= 0.5f && bottomB <= 0.5f) {
                continue;
            }
            // The wave surface in screen coordinates; columns whose surface lies below the screen
            // bottom on both edges are skipped.
            const float sa = water.surfaceY(xa + view.mCamX) - view.mCamY;
            const float sb = water.surfaceY(xb + view.mCamX) - view.mCamY;
            if (sa > H && sb > H) {
                continue;
            }
            // The left side of the mass is lighter: shade falls as u grows, clamped to 0.3...1.
            const float shade = Clamp(0.7f - 0.125f * (ua + ub), 0.3f, 1.0f);
            const SDL_Color ice = Scaled(SUBMERGED, k * shade, 255);
            const float da = std::max(0.0f, bottomA);
            const float db = std::max(0.0f, bottomB);
            const float dm = 0.45f * 0.5f * (da + db);
            const SDL_Color top = SubmergedAt(view, ice, 0.0f, 210);
            const SDL_Color middle = SubmergedAt(view, ice, dm, 190);
            const SDL_Color low = SubmergedAt(view, ice, 0.5f * (da + db), 140);
            // Two quads per column: the surface down to 45 percent of the depth, then down to the
            // full depth, with alpha fading 210, 190, 140.
            sBatch.quad({xa, sa}, {xb, sb}, {xb, sb + 0.45f * db}, {xa, sa + 0.45f * da}, top, top, middle,
                        middle);
            sBatch.quad({xa, sa + 0.45f * da}, {xb, sb + 0.45f * db}, {xb, sb + db}, {xa, sa + da}, middle,
                        middle, low, low);
        }
    }
    sBatch.flush();
}

// Each floe's place and tilt come from FloeAt. A floe within 1.5 widths of the screen gets three
// quads: an underwater skirt, a side face, and a 1 px snow strip on top.
void DrawFloes(const HarbourView& view, float W) {
    if (!view.mWater) {
        return;
    }
    const Water& water = *view.mWater;
    const float k = 0.18f + 0.82f * view.mDaylight;
    const SDL_Color skirtTop = Scaled(FLOE_SKIRT, k, 150);
    SDL_Color skirtLow = MixColor(skirtTop, WaterColorAtDepth(view, 0.8f), 0.6f);
    skirtLow.a = 90;
    const SDL_Color side = LitColor(view, FLOE_SIDE, 0.0f);
    const SDL_Color snow = LitColor(view, FLOE_SNOW, 0.0f);
    const int count = FloeCount();
    for (int i = 0; i < count; ++i) {
        float x = 0.0f, topY = 0.0f, w = 0.0f, angle = 0.0f;
        FloeAt(i, water, view.mTime, x, topY, w, angle);
        const float sx = x - view.mCamX;
        // The 1.5-width margin covers the tilted floe and its skirt.
        if (sx + 1.5f * w < 0.0f || sx - 1.5f * w > W) {
            continue;
        }
        const float sy = water.surfaceY(x) - view.mCamY;
        const float thick = FloeThickness(i);
        const float hw = 0.5f * w;
        const float ca = std::cos(angle);
        const float sa = std::sin(angle);
        // The floe's own frame: along its tilted surface and down into the water.
        auto at = [&](float lx, float ly) { return Vec2{sx + ca * lx - sa * ly, sy + sa * lx + ca * ly}; };
        sBatch.quad(at(-0.95f * hw, 0.0f), at(0.95f * hw, 0.0f), at(0.8f * hw, 2.6f * thick),
                    at(-0.8f * hw, 2.6f * thick), skirtTop, skirtTop, skirtLow, skirtLow);
        // The top edge slopes from the full freeboard at the left to 0.9 of it at the right, and
        // the side face runs 0.4 px below the surface.
        sBatch.quad(at(-hw, -thick), at(hw, -0.9f * thick), at(hw, 0.4f), at(-hw, 0.4f), side, side, side,
                    side);
        sBatch.quad(at(-hw, -thick - 1.0f), at(hw, -0.9f * thick - 1.0f), at(hw, -0.9f * thick),
                    at(-hw, -thick), snow, snow, snow, snow);
    }
    sBatch.flush();
}

} // namespace Ice
