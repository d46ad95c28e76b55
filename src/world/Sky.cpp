// Sky, water body, light shafts, suspended particles, floodlight beam and the surface overlay.
#include "Sky.hpp"

#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Seabed.hpp"
#include "TimeOfDay.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Width of the water's columns, which follow the waves.
constexpr float WATER_STEP = 6.0f;

// Blends night into twilight by toTwilight, then that result toward day by toDay. For example,
// toTwilight = 1 and toDay = 0.5 gives the halfway point between the twilight and day colours.
SDL_Color SkyMix(SDL_Color night, SDL_Color twilight, SDL_Color day, float toTwilight, float toDay) {
    return MixColor(MixColor(night, twilight, toTwilight), day, toDay);
}

// The rgb is kept and alpha set to 0, so gradients fade out without a colour shift.
SDL_Color Transparent(SDL_Color c) {
    return Rgba(c.r, c.g, c.b, 0);
}

// With no light model every point counts as fully visible.
float VisibilityOrFull(const FrameView& view, Vec2 p) {
    return view.mLight ? view.mLight->visibilityAt(p) : 1.0f;
}

// Screen y of the lowest point of the sea surface across the screen, sampled at the water's columns.
float LowestSurfaceOnScreen(const FrameView& view, const Water& water) {
    // Starts very low so the first sample always wins. The loop samples one step past the right
    // edge, which covers the last column's right end.
    float lowest = -1e9f;
    for (float x = 0.0f; x <= view.mW + WATER_STEP; x += WATER_STEP) {
        lowest = std::max(lowest, water.surfaceY(view.mCamX + x) - view.mCamY);
    }
    return lowest;
}

// Sun or moon on screen: across the sky by its path position, above the horizon by its height.
Vec2 BodyCentre(const FrameView& view, float pathPos, float height) {
    // World y 0 lands on screen at -camY, so this is the horizon's screen y.
    const float horizon = -view.mCamY;
    // x runs from 6% to 94% of the width, with a 1% parallax against camera x. Height 0 puts the
    // body 4 px above the horizon; height 1 gives horizon - 4 - (horizon - 30) = 26 px from the
    // top.
    return {(0.06f + 0.88f * pathPos) * view.mW - 0.01f * view.mCamX,
            horizon - 4.0f - (horizon - 30.0f) * height};
}

void AddSquare(GeometryBatch& batch, float x, float y, float half, SDL_Color c) {
    batch.quad({x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}, c, c,
               c, c);
}

} // namespace

namespace Sky {

// toTwilight rises from 0 at elevation -0.25 to 1 at 0. toDay rises from 0 at 0.08 to 1 at 0.4;
// for example, e = 0.24 gives toDay = 0.5.
void BlendFactors(const TimeOfDay& clock, float& toTwilight, float& toDay) {
    const float e = clock.sunElevation();
    toTwilight = std::clamp((0.25f + e) / 0.25f, 0.0f, 1.0f);
    toDay = std::clamp((e - 0.08f) / 0.32f, 0.0f, 1.0f);
}

void DrawSky(const FrameView& view, const TimeOfDay& clock) {
    const Water& water = *view.mWater;
    const float W = view.mW;
    const float horizon = -view.mCamY;
    // When the horizon is at or above the screen top, no sky shows, so sun, moon and clouds are
    // skipped too.
    if (horizon <= 0.0f) {
        return;
    }
    const float t = water.mTime;
    float toTwilight = 0.0f;
    float toDay = 0.0f;
    BlendFactors(clock, toTwilight, toDay);
    const float e = clock.sunElevation();
    auto sky = [&](SDL_Color n, SDL_Color tw, SDL_Color d) { return SkyMix(n, tw, d, toTwilight, toDay); };

    SDL_Color top = sky(Rgba(5, 7, 18, 255), Rgba(30, 38, 78, 255), Rgba(58, 108, 170, 255));
    SDL_Color middle = sky(Rgba(10, 14, 30, 255), Rgba(112, 76, 112, 255), Rgba(112, 160, 204, 255));
    SDL_Color low = sky(Rgba(20, 26, 46, 255), Rgba(236, 148, 90, 255), Rgba(196, 214, 222, 255));

    // Static storage carries over between calls, which makes DrawSky non-reentrant.
    static GeometryBatch sBatch; // reused: flush() keeps its storage
    sBatch.reserve(300);
    // The gradient runs from top to middle over the upper 55% of the horizon height, then from
    // middle to low down to 4 px below the horizon.
    const float split = 0.55f * horizon;
    sBatch.quad({0, 0}, {W, 0}, {W, split}, {0, split}, top, top, middle, middle);
    sBatch.quad({0, split}, {W, split}, {W, horizon + 4}, {0, horizon + 4}, middle, middle, low, low);
    // Wave troughs can dip further than that; the sky's lowest colour fills down to the deepest
    // one on screen so no gap opens between sky and water.
    const float trough = LowestSurfaceOnScreen(view, water);
    // This fill is only needed when the deepest trough lies below the gradient's bottom edge.
    if (trough + 1.0f > horizon + 4.0f) {
        sBatch.rect(0.0f, horizon + 4.0f, W, trough + 1.0f - (horizon + 4.0f), low);
    }

    // night is 1 in full night, 0.15 at full twilight and 0 in full day. For example, toTwilight =
    // 1 with toDay = 0 gives 0.15, so stars still show faintly.
    const float night = 1.0f - 0.85f * toTwilight - 0.15f * toDay;
    if (night > 0.05f) {
        // The noise inputs depend only on the index, so all 110 stars keep the same places every
        // frame. They stay between the top and 20 px above the horizon.
        for (int i = 0; i < 110; ++i) {
            float fi = static_cast<float>(i);
            float x = W * (0.5f + 0.5f * ValueNoise1D(3.71f * fi, 51));
            float y = (horizon - 20.0f) * (0.5f + 0.5f * ValueNoise1D(5.13f * fi, 52));
            // twinkle swings between 0.2 and 1.0. The index sets one of five speeds and also a
            // phase offset.
            float twinkle = 0.6f + 0.4f * std::sin(t * (1.0f + 0.4f * static_cast<float>(i % 5)) + fi);
            int alpha = static_cast<int>(200.0f * night * twinkle *
                                         (0.4f + 0.6f * (0.5f + 0.5f * ValueNoise1D(1.9f * fi, 53))));
            // Every seventh star is drawn bigger.
            AddSquare(sBatch, x, y, i % 7 == 0 ? 1.2f : 0.7f, Rgba(220, 226, 255, alpha));
        }
    }

    // The sky is flushed first so that the sun and moon, drawn directly, land on top of it.
    sBatch.flushOpaqueRuns();

    // The sun is drawn down to 0.15 below the horizon. Its glow uses additive blending, then the
    // disc goes on with normal blending.
    if (e > -0.15f) {
        Vec2 sun = SunCentre(view, clock);
        // lowSun is 1 at the horizon and 0 at elevation 0.4 or above; it turns the disc and halo
        // orange and makes them bigger.
        float lowSun = 1.0f - std::clamp(e / 0.4f, 0.0f, 1.0f);
        SDL_Color disc = MixColor(Rgba(255, 248, 225, 255), Rgba(255, 196, 130, 255), lowSun);
        SDL_Color halo = MixColor(Rgba(120, 110, 80, 70), Rgba(150, 80, 30, 100), lowSun);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
        FillRadialGradient(sun.x, sun.y, 110.0f + 50.0f * lowSun, halo, Transparent(halo), 48);
        FillRadialGradient(sun.x, sun.y, 40.0f, Rgba(170, 120, 60, 110), Rgba(170, 120, 60, 0), 32);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
        FillCircle(sun.x, sun.y, 13.0f + 7.0f * lowSun, disc, 32);
    }
    if (e < 0.05f) {
        Vec2 moon = MoonCentre(view, clock);
        // The moon fades in as elevation drops below 0.05 and is fully opaque at -0.10. For
        // example, e = -0.025 gives alpha 127.
        int a = static_cast<int>(255.0f * std::min(1.0f, (0.05f - e) / 0.15f));
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
        FillRadialGradient(moon.x, moon.y, 46.0f, Rgba(60, 70, 90, a / 3), Rgba(60, 70, 90, 0), 32);
        SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
        FillCircle(moon.x, moon.y, 10.0f, Rgba(226, 230, 214, a), 28);
        // Two darker spots are offset from the moon's centre.
        FillCircle(moon.x + 3.0f, moon.y - 2.0f, 2.2f, Rgba(196, 200, 186, a), 12);
        FillCircle(moon.x - 3.5f, moon.y + 3.0f, 1.6f, Rgba(196, 200, 186, a), 12);
    }

    // The clouds drift in front of the sun and the moon.
    SDL_Color cloud = sky(Rgba(26, 30, 48, 90), Rgba(176, 110, 128, 90), Rgba(236, 240, 246, 120));
    // Each cloud is a three-triangle fan from p0. Its length cycles through 120, 190 and 260 by
    // index.
    for (int i = 0; i < CLOUD_COUNT; ++i) {
        const Vec2 c = CloudCentre(view, i);
        float len = 120.0f + 70.0f * static_cast<float>(i % 3);
        Vec2 p0{c.x - 0.5f * len, c.y + 3}, p1{c.x - 0.2f * len, c.y - 3}, p2{c.x + 0.3f * len, c.y - 4},
            p3{c.x + 0.5f * len, c.y + 2}, p4{c.x + 0.1f * len, c.y + 5};
        sBatch.tri(p0, p1, p2, cloud, cloud, cloud);
        sBatch.tri(p0, p2, p3, cloud, cloud, cloud);
        sBatch.tri(p0, p3, p4, cloud, cloud, cloud);
    }
    sBatch.flushOpaqueRuns();
}

Vec2 CloudCentre(const FrameView& view, int i) {
    const float fi = static_cast<float>(i);
    // Clouds sit 337 px apart, drift 1.5 px per unit of water time and have 4% parallax. The wrap
    // is W + 400 wide and shifted by -200, so clouds enter and leave 200 px off screen.
    const float x =
        std::fmod(337.0f * fi - 0.04f * view.mCamX + 1.5f * view.mWater->mTime + 4000.0f, view.mW + 400.0f) -
        200.0f;
    // Each cloud index sits 13 px lower than the one before.
    return {x, 18.0f + 13.0f * fi};
}

Vec2 SunCentre(const FrameView& view, const TimeOfDay& clock) {
    // The path is clamped to 0..1 and elevation is floored at -0.15, so a set sun stays parked
    // just below the horizon.
    return BodyCentre(view, std::clamp(clock.sunPathPos(), 0.0f, 1.0f),
                      std::max(clock.sunElevation(), -0.15f));
}

Vec2 MoonCentre(const FrameView& view, const TimeOfDay& clock) {
    const float p = clock.moonPathPos();
    // The moon's height peaks at 0.85 halfway along its path; the path itself is not clamped here.
    return BodyCentre(view, p, 0.85f * std::sin(p * PI_F));
}

void DrawWater(const FrameView& view) {
    const Water& water = *view.mWater;
    const World& world = *view.mWorld;
    const float W = view.mW;
    const float H = view.mH;
    // This is the depth in metres at the bottom of the screen; if the whole view is above water,
    // nothing is drawn.
    const float bottom = (view.mCamY + H) / WORLD_UNITS_PER_M;
    if (bottom <= 0.0f) {
        return;
    }
    // The key colours are the same for every strip: work them out once per frame.
    constexpr int KEYS = 6;
    float keyDepth[KEYS + 1];
    SDL_Color keyColour[KEYS + 1];
    keyDepth[0] = 0.0f;
    keyColour[0] = WaterColorAtDepth(view, 0.0f);
    int keyCount = 1;
    // Keys stop at the first depth that reaches the screen bottom, so keyCount can be below KEYS +
    // 1. If the bottom falls between keys 2 and 3, the stops are 0, key 1, key 2 and the bottom,
    // giving keyCount 4.
    for (int i = 1; i <= KEYS; ++i) {
        float d = i < KEYS ? WaterColorKeyDepth(i) : bottom;
        d = std::min(d, bottom);
        keyDepth[keyCount] = d;
        keyColour[keyCount] = WaterColorAtDepth(view, d);
        ++keyCount;
        if (d >= bottom) {
            break;
        }
    }

    // Columns follow the waves only as deep as the lowest wave trough on screen; below it every
    // band is the same across the screen and goes in one wide quad (far less work for a software
    // rasteriser than hundreds of thin columns).
    const float lowestTop = LowestSurfaceOnScreen(view, water);
    // Bands up to and including the first one whose lower line lies below the lowest wave point
    // follow the waves per column. If no line lies below it, every band does.
    int columnBands = keyCount - 1;
    for (int i = 1; i < keyCount; ++i) {
        if (WORLD_UNITS_PER_M * keyDepth[i] - view.mCamY > lowestTop) {
            columnBands = i;
            break;
        }
    }

    static GeometryBatch sBatch; // reused: flush() keeps its storage
    sBatch.reserve(static_cast<size_t>(W / WATER_STEP + 2) * 2 + KEYS * 2);
    // In each 6 px column the top edge of a band is clipped to the wave surface. A band whose line
    // is above the surface at both column ends is skipped.
    for (float x = 0.0f; x < W; x += WATER_STEP) {
        float leftTop = water.surfaceY(view.mCamX + x) - view.mCamY;
        float rightTop = water.surfaceY(view.mCamX + x + WATER_STEP) - view.mCamY;
        SDL_Color prev = keyColour[0];
        for (int i = 1; i <= columnBands; ++i) {
            float line = WORLD_UNITS_PER_M * keyDepth[i] - view.mCamY;
            if (line > leftTop || line > rightTop) {
                float l = std::min(leftTop, line);
                float r = std::min(rightTop, line);
                sBatch.quad({x, l}, {x + WATER_STEP, r}, {x + WATER_STEP, line}, {x, line}, prev, prev,
                            keyColour[i], keyColour[i]);
                // Once a band has been drawn, the following bands start flat at the previous key
                // line.
                leftTop = rightTop = line;
            }
            // prev moves on even for skipped bands, so the band that meets the surface starts with
            // its upper key's colour right at the wave line.
            prev = keyColour[i];
        }
    }
    // The seabed is drawn opaque over the water: nothing below its lowest point on screen shows.
    // The ground line runs straight between points of the world's 6-unit grid, so its lowest
    // point on screen is one of those.
    float lowestGround = -1e9f;
    // The scan starts at the grid point at or left of the camera and ends one step past the right
    // edge.
    for (float wx = std::floor(view.mCamX / Seabed::FORMATION_STEP) * Seabed::FORMATION_STEP;
         wx <= view.mCamX + W + Seabed::FORMATION_STEP; wx += Seabed::FORMATION_STEP) {
        lowestGround = std::max(lowestGround, world.groundY(wx) - view.mCamY);
    }
    const float waterBottom =
        lowestGround + Seabed::RIPPLE_MAX_PX + 1.0f; // a pixel to spare under the ripple
    // The right edge is rounded up to a whole number of columns, so the flat bands reach as far as
    // the column strips do.
    const float right = std::ceil(W / WATER_STEP) * WATER_STEP;
    for (int i = columnBands + 1; i < keyCount; ++i) {
        float top = WORLD_UNITS_PER_M * keyDepth[i - 1] - view.mCamY;
        float line = WORLD_UNITS_PER_M * keyDepth[i] - view.mCamY;
        // A band starting below the seabed is hidden, and so is every deeper one.
        if (top >= waterBottom) {
            break;
        }
        SDL_Color bottomColour = keyColour[i];
        if (line > waterBottom) {
            bottomColour = MixColor(keyColour[i - 1], keyColour[i], (waterBottom - top) / (line - top));
            line = waterBottom;
        }
        if (line > top) {
            sBatch.quad({0.0f, top}, {right, top}, {right, line}, {0.0f, line}, keyColour[i - 1],
                        keyColour[i - 1], bottomColour, bottomColour);
        }
    }
    sBatch.flushOpaqueRuns();
}

void DrawLightRays(const FrameView& view) {
    const Water& water = *view.mWater;
    const World& world = *view.mWorld;
    const float W = view.mW;
    const float H = view.mH;
    const float t = water.mTime;

    static GeometryBatch sShafts; // reused: flush() keeps its storage
    sShafts.reserve(24);
    // Shafts are anchored every 150 world units with a 200-unit margin on each side. The id comes
    // from world x, so each shaft keeps its noise as the camera moves.
    for (float wx = std::floor((view.mCamX - 200.0f) / 150.0f) * 150.0f; wx < view.mCamX + W + 200.0f;
         wx += 150.0f) {
        int id = static_cast<int>(wx / 150.0f);
        float fid = static_cast<float>(id);
        float rnd = 0.5f + 0.5f * ValueNoise1D(0.73f * fid, 31);
        float pulse = 0.5f + 0.5f * std::sin((0.35f + 0.3f * rnd) * t + 1.7f * fid);
        // Alpha scales with daylight and is cut by up to 40% at full twilight. A zero alpha skips
        // the shaft.
        int alpha =
            static_cast<int>((1.0f - 0.4f * view.mTwilight) * (22.0f * pulse * rnd + 10.0f) * view.mDaylight);
        if (alpha <= 0) {
            continue;
        }
        float sx = wx - view.mCamX + 40.0f * std::sin(0.21f * t + fid);
        float top = water.surfaceY(wx) - view.mCamY;
        float len = 260.0f + 160.0f * rnd;
        float wTop = 10.0f + 26.0f * rnd;
        // The bottom edge is shifted left by 35% of the length and is four times as wide as the
        // top.
        float slant = -0.35f * len;
        SDL_Color topColour =
            MixColor(Rgba(240, 240, 210, alpha), Rgba(255, 200, 140, alpha), view.mTwilight);
        SDL_Color bottomColour = Rgba(120, 170, 160, 0);
        sShafts.quad({sx, top}, {sx + wTop, top}, {sx + slant + 4.0f * wTop, top + len},
                     {sx + slant, top + len}, topColour, topColour, bottomColour, bottomColour);
    }
    // Additive blending lets the shafts brighten the water rather than cover it.
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    sShafts.flush();
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);

    constexpr float CELL = 70.0f;
    static GeometryBatch motes; // flush() empties it and keeps its storage for the next frame
    motes.reserve(256);
    // Cells are 70 units on a side and start no higher than world y 0. Each cell has one mote that
    // drifts and wraps down within its cell.
    float rowStart = std::max(0.0f, std::floor(view.mCamY / CELL) * CELL);
    float colStart = std::floor(view.mCamX / CELL) * CELL;
    for (float cy = rowStart; cy < view.mCamY + H; cy += CELL) {
        int iy = static_cast<int>(cy / CELL);
        for (float cx = colStart; cx < view.mCamX + W; cx += CELL) {
            int ix = static_cast<int>(cx / CELL);
            float r1 = 0.5f + 0.5f * ValueNoise1D(1.31f * ix + 7.77f * iy, 41);
            float r2 = 0.5f + 0.5f * ValueNoise1D(2.17f * ix + 3.33f * iy, 42);
            float px = cx + CELL * r1 + 6.0f * std::sin(0.4f * t + 6.0f * r2);
            float py = cy + std::fmod(CELL * r2 + (3.0f + 4.0f * r1) * t, CELL);
            // Motes less than 4 units below the surface, or below the ground, are skipped.
            if (py <= water.surfaceY(px) + 4.0f || world.groundY(px) < py) {
                continue;
            }
            float depth = py / WORLD_UNITS_PER_M;
            float vis = std::min(1.0f, 1.3f * VisibilityOrFull(view, {px, py}));
            // Brightness fades with depth on a 30 m scale above a floor of 15. At vis 1, depth 0
            // gives 85 and depth 30 m gives about 40.
            int alpha = static_cast<int>(vis * (70.0f * std::exp(-depth / 30.0f) + 15.0f));
            // Motes with alpha 2 or less are too faint and are left out.
            if (alpha > 2) {
                AddSquare(motes, px - view.mCamX, py - view.mCamY, 0.8f + 1.2f * r1,
                          Rgba(200, 220, 210, alpha));
            }
        }
    }
    motes.flush();
}

void DrawBoatLight(const FrameView& view, Vec2 keel) {
    Vec2 k{keel.x - view.mCamX, keel.y - view.mCamY};
    const float range = 320.0f;
    // The beam reaches 320 px straight down, and its half width is tan(0.5) times that range.
    const float hw = std::tan(0.5f) * range;
    // n is 1 at night and 0.3 in full daylight.
    const float n = 1.0f - 0.7f * view.mDaylight;
    static GeometryBatch sBeam; // reused: flush() keeps its storage
    sBeam.reserve(10);
    SDL_Color far = Rgba(60, 100, 90, 0);
    // The beam is a fan of 10 slices. m is 1 at the centre and falls to 0 at the edges, so alpha
    // runs from 25% to 100% of the truncated 70n. At n = 1 the outermost slice has m = 0.1 and
    // alpha 22.
    for (int j = 0; j < 10; ++j) {
        float x0 = -hw + 2.0f * hw * static_cast<float>(j) / 10.0f;
        float x1 = -hw + 2.0f * hw * static_cast<float>(j + 1) / 10.0f;
        float m = 1.0f - std::fabs(0.5f * (x0 + x1)) / hw;
        int alpha = static_cast<int>((0.25f + 0.75f * m) * static_cast<float>(static_cast<int>(70.0f * n)));
        sBeam.tri(k, {k.x + x0, k.y + range}, {k.x + x1, k.y + range}, Rgba(150, 190, 160, alpha), far, far);
    }
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_ADD);
    sBeam.flush();
    FillRadialGradient(k.x, k.y + 6.0f, 40.0f, Rgba(160, 200, 170, static_cast<int>(90.0f * n)),
                       Rgba(160, 200, 170, 0), 24);
    SDL_SetRenderDrawBlendMode(GlobalGameRenderer, SDL_BLENDMODE_BLEND);
}

void DrawSurfaceOverlay(const FrameView& view) {
    const Water& water = *view.mWater;
    const World& world = *view.mWorld;
    const float W = view.mW;
    // The band under the wave line runs from the water colour at 0.5 m with alpha 150 to the
    // colour at 4 m with alpha 0.
    const SDL_Color bandTop = [&view] {
        SDL_Color c = WaterColorAtDepth(view, 0.5f);
        c.a = 150;
        return c;
    }();
    const SDL_Color bandBottom = [&view] {
        SDL_Color c = WaterColorAtDepth(view, 4.0f);
        c.a = 0;
        return c;
    }();
    SDL_Color shine =
        Daylight::LitLand(Rgba(196, 228, 224, 255), view.mLandLight, view.mDaylight, view.mTwilight);
    // Shine alpha grows from 90 at night to 170 in full daylight.
    shine.a = static_cast<Uint8>(static_cast<int>(90.0f + 80.0f * view.mDaylight));
    SDL_Color shineEnd = shine;
    shineEnd.a = 0;

    static GeometryBatch sBatch; // reused: flush() keeps its storage
    sBatch.reserve(static_cast<size_t>(W / 6.0f + 2) * 4);
    for (float x = 0.0f; x < W; x += 6.0f) {
        float wx0 = view.mCamX + x;
        float wx1 = wx0 + 6.0f;
        float s0 = water.surfaceY(wx0);
        float s1 = water.surfaceY(wx1);
        // A column is skipped when the water is less than 3 units deep at either of its ends.
        if (world.groundY(wx0) - s0 < 3.0f || world.groundY(wx1) - s1 < 3.0f) {
            continue; // beaches and dry ground
        }
        float y0 = s0 - view.mCamY;
        float y1 = s1 - view.mCamY;
        sBatch.quad({x, y0}, {x + 6.0f, y1}, {x + 6.0f, y1 + 40.0f}, {x, y0 + 40.0f}, bandTop, bandTop,
                    bandBottom, bandBottom);
        // The shine is a thin strip running from 0.8 px above the wave line to 3 px below it,
        // fading downward.
        sBatch.quad({x, y0 - 0.8f}, {x + 6.0f, y1 - 0.8f}, {x + 6.0f, y1 + 3.0f}, {x, y0 + 3.0f}, shine,
                    shine, shineEnd, shineEnd);
    }
    sBatch.flush();
}

} // namespace Sky
