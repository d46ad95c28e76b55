/*
 * Turns depth into water colour by interpolating a per-world table of day colours, then dims and
 * blue-shifts that colour for the frame's daylight. Fogging mixes an object's colour towards the
 * water colour by a weight that rises with depth. LitUnderwater blends between the plain water
 * colour and the day-fogged object by visibility, so a fully visible object keeps its daytime look
 * even at night.
 */
#include "WaterColor.hpp"

#include "Islands.hpp"

#include <algorithm>
#include <cmath>

namespace {

struct DepthColorKey {
    float mDepthM;
    SDL_Color mColor;
};

constexpr int sWaterKeyCount = 6;

const DepthColorKey sWaterKeys[sWaterKeyCount] = {
    {0.0f, {58, 132, 138, 255}}, {5.0f, {36, 102, 116, 255}}, {18.0f, {20, 66, 88, 255}},
    {36.0f, {11, 38, 58, 255}},  {60.0f, {6, 20, 34, 255}},   {120.0f, {3, 9, 18, 255}},
};

const DepthColorKey sWaterKeysSouth[sWaterKeyCount] = {
    {0.0f, {62, 116, 138, 255}}, {5.0f, {40, 90, 116, 255}}, {18.0f, {22, 58, 86, 255}},
    {36.0f, {12, 34, 56, 255}},  {60.0f, {6, 18, 33, 255}},  {120.0f, {3, 8, 17, 255}},
};

// Only the top is clamped, because every value built in WaterAtDepth is non-negative; the cast
// truncates towards zero.
Uint8 Channel(float v) {
    v = std::min(255.0f, v);
    return static_cast<Uint8>(static_cast<int>(v));
}

// The water of a world at a depth in the light l (0 ... 1).
SDL_Color WaterAtDepth(int world, float l, float depthM) {
    SDL_Color day = WaterColorAtDepthDay(world, depthM);
    // At night the water darkens and shifts to blue, with a faint glow near the surface.
    float glow = std::exp(-depthM / 14.0f) * (1.0f - l);
    // At l = 1 the day colour passes through unchanged. At l = 0 it keeps 12%, with red cut a
    // further 25% and blue raised 30%; at the surface, red becomes 3 + 58 × 0.12 × 0.75 ≈ 8.
    float k = 0.12f + 0.88f * l;
    SDL_Color out;
    out.r = Channel(3.0f * glow + day.r * k * (1.0f - 0.25f * (1.0f - l)));
    out.g = Channel(7.0f * glow + day.g * k);
    out.b = Channel(14.0f * glow + day.b * k * (1.0f + 0.3f * (1.0f - l)));
    out.a = 255;
    return out;
}

SDL_Color Lit(int world, float l, SDL_Color c, float depthM, float visibility) {
    SDL_Color out = MixColor(WaterAtDepth(world, l, depthM), FoggedByDepthDay(world, c, depthM), visibility);
    out.a = c.a;
    return out;
}

} // namespace

float WaterLightOf(const FrameView& view) {
    return std::clamp(view.mDaylight, 0.0f, 1.0f);
}

SDL_Color WaterColorAtDepthDay(int world, float depthM) {
    const DepthColorKey* keys = world == WORLD_SOUTH ? sWaterKeysSouth : sWaterKeys;
    // Any depth at or above the first key, including negative ones, gets the surface colour;
    // beyond the last key the deepest colour holds.
    if (depthM <= keys[0].mDepthM) {
        return keys[0].mColor;
    }
    for (int i = 1; i < sWaterKeyCount; ++i) {
        if (keys[i].mDepthM >= depthM) {
            // Example: 10 m lies between the 5 m and 18 m keys, so t = 5 / 13 ≈ 0.38.
            float t = (depthM - keys[i - 1].mDepthM) / (keys[i].mDepthM - keys[i - 1].mDepthM);
            return MixColor(keys[i - 1].mColor, keys[i].mColor, t);
        }
    }
    return keys[sWaterKeyCount - 1].mColor;
}

SDL_Color WaterColorAtDepth(const FrameView& view, float depthM) {
    return WaterAtDepth(view.mWorldIndex, WaterLightOf(view), depthM);
}

SDL_Color FoggedByDepth(const FrameView& view, SDL_Color c, float depthM) {
    if (depthM <= 0.0f) {
        return c;
    }
    // The mix weight starts at 0.25 just below the surface and approaches 0.95 with depth; at 16 m
    // it is about 0.69.
    return MixColor(c, WaterColorAtDepth(view, depthM), 0.25f + 0.7f * (1.0f - std::exp(-depthM / 16.0f)));
}

SDL_Color FoggedByDepthDay(int world, SDL_Color c, float depthM) {
    if (depthM <= 0.0f) {
        return c;
    }
    // The day fog is lighter: its weight runs from 0.15 towards 0.65, and is about 0.47 at 22 m.
    return MixColor(c, WaterColorAtDepthDay(world, depthM),
                    0.15f + 0.5f * (1.0f - std::exp(-depthM / 22.0f)));
}

SDL_Color LitUnderwater(const FrameView& view, SDL_Color c, float depthM, float visibility) {
    return Lit(view.mWorldIndex, WaterLightOf(view), c, depthM, visibility);
}

int WaterColorKeyCount() {
    return sWaterKeyCount;
}

// An out-of-range index returns 0. Only the home table is read, whatever the world.
float WaterColorKeyDepth(int i) {
    if (i < 0 || i >= sWaterKeyCount) {
        return 0.0f;
    }
    return sWaterKeys[i].mDepthM;
}
