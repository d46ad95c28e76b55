// The lights and breath of the scenery's houses: which windows are lit at what hour, how a window
// is painted, how strongly a house heats and the smoke that rises from its chimney, and the warm
// light of an open door.
#include "HarbourPaint.hpp"

#include "Hash.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"

#include <cmath>

namespace Harbour {
namespace {

// Colours passed through lit() take the view's light, but DOORWAY_WARM is mixed in unlit, so an
// open door keeps its warm tone after dark.
constexpr SDL_Color WINDOW_FRAME{236, 232, 222, 255};
constexpr SDL_Color DARK_PANE{54, 70, 86, 255};
constexpr SDL_Color PANE_REFLECTION{150, 176, 196, 255};
constexpr SDL_Color SMOKE{176, 178, 182, 255};
constexpr SDL_Color DOORWAY_DARK{46, 34, 28, 255};
constexpr SDL_Color DOORWAY_WARM{236, 178, 96, 255};

constexpr int SMOKE_PUFFS = 9;
// One puff lives 1 / 0.16 = 6.25 s; with 9 puffs spaced evenly over that life, a new one leaves
// the chimney about every 0.69 s.
constexpr float SMOKE_RATE = 0.16f; // puff lives per second

} // namespace

// The second test only matters when offHour is past 24, and only for morning hours. For onHour 19
// and offHour 25, a window is lit from 19:00 to midnight and then until 01:00, because 0.5 + 24 =
// 24.5 < 25. With offHour at 24 or below, nothing after midnight counts as lit.
bool EveningLit(float hour, float onHour, float offHour) {
    return hour >= onHour || (hour < 12.0f && hour + 24.0f < offHour);
}

// Each window depends only on id, seed and the view, so it looks the same on every frame. H(k)
// hashes k + 13 * id, so each window gets its own draws without depending on call order. Above
// 0.75 daylight no window is lit.
WindowLight Painter::windowLight(int id, unsigned seed) const {
    WindowLight out;
    if (v.mDaylight > 0.75f) {
        return out;
    }
    const unsigned hashSeed = seed + 5000u;
    auto H = [id, hashSeed](int k) { return Hash01(k + 13 * id, hashSeed); };
    if (H(0) < 0.12f) {
        return out; // an empty room
    }
    const float hour = v.mHour;
    // The light comes on between 17.5 and 21.0 and goes off between 21.5 and 25.5; for example,
    // H(2) = 0.75 gives 24.5, which keeps the room lit until 00:30.
    bool lit = EveningLit(hour, 17.5f + 3.5f * H(1), 21.5f + 4.0f * H(2));
    // Only windows that are dark in the evening and have a hash below 0.35 get an early light,
    // from 4.5 to 6.0 until 08:00.
    if (!lit && H(3) < 0.35f) {
        const float morning = 4.5f + 1.5f * H(4);
        lit = hour >= morning && hour < 8.0f;
    }
    if (!lit) {
        return out;
    }
    out.mLit = true;
    out.mBrightness = 0.55f + 0.45f * H(5);
    // Bands of this hash: below 0.55 warm, to 0.8 orange, to 0.92 dim with brightness cut to 0.6
    // of its value, and the rest a blue, noise-flickering screen.
    const float kind = H(6);
    if (kind < 0.55f) {
        out.mTop = SDL_Color{255, 210, 124, 255};
        out.mBottom = SDL_Color{240, 162, 80, 255};
    } else if (kind < 0.8f) {
        out.mTop = SDL_Color{255, 180, 92, 255};
        out.mBottom = SDL_Color{214, 120, 60, 255};
    } else if (kind < 0.92f) {
        out.mTop = SDL_Color{220, 170, 110, 255};
        out.mBottom = SDL_Color{170, 120, 80, 255};
        out.mBrightness *= 0.6f;
    } else {
        // a television
        const float f = 0.7f + 0.3f * ValueNoise1D(6.0f * v.mTime + 3.1f * static_cast<float>(id), seed);
        out.mTop = Scale(SDL_Color{160, 190, 255, 255}, f);
        out.mBottom = Scale(SDL_Color{110, 140, 210, 255}, f);
    }
    return out;
}

void Painter::window(float x, float y, float w, float h, int id, unsigned seed, float glowR) {
    const SDL_Color frame = lit(WINDOW_FRAME);
    rect(x - 1.0f, y - 1.0f, x + w + 1.0f, y + h + 1.0f, frame);
    const WindowLight light = windowLight(id, seed);
    if (light.mLit) {
        const SDL_Color top = Scale(light.mTop, light.mBrightness);
        rectV(x, y, x + w, y + h, top, Scale(light.mBottom, light.mBrightness));
        // windowLight leaves every window dark above 0.75 daylight, so a lit window always has k
        // of at least a quarter of its brightness. For example, brightness 0.8 at daylight 0.5
        // gives k = 0.4, so a top red of 255 becomes a halo red of 51.
        const float k = light.mBrightness * (1.0f - v.mDaylight);
        if (glowR > 0.0f && k > 0.0f) {
            const SDL_Color t = light.mTop;
            halo(x + 0.5f * w, y + 0.5f * h, glowR,
                 SDL_Color{static_cast<Uint8>(Clamp(0.5f * t.r * k, 0.0f, 255.0f)),
                           static_cast<Uint8>(Clamp(0.45f * t.g * k, 0.0f, 255.0f)),
                           static_cast<Uint8>(Clamp(0.4f * t.b * k, 0.0f, 255.0f)), 255});
        }
    } else {
        rect(x, y, x + w, y + h, lit(DARK_PANE));
        // A dark pane gets a reflection triangle in its top-left corner, 0.6 of the width and
        // height.
        tri(P(x, y), P(x + 0.6f * w, y), P(x, y + 0.6f * h), lit(PANE_REFLECTION));
    }
    // The mullions are drawn after the pane so they sit over both the light and the reflection:
    // one bar at the middle and one at 45% of the height, each 0.8 thick.
    rect(x + 0.5f * w - 0.4f, y, x + 0.5f * w + 0.4f, y + h, frame);
    rect(x, y + 0.45f * h - 0.4f, x + w, y + 0.45f * h + 0.4f, frame);
}

// The hour picks a base level: 1.0 from 05:30 to 09:30, 0.9 from 16:30 to 23:00, 0.55 at night and
// 0.35 by day. Two noise curves offset per seed are then added, and the sum is mapped from
// 0.45–0.6 onto 0–1. With both noise calls returning 0, midday gives 0.175 + 0.225 + 0.075 =
// 0.475, and (0.475 − 0.45) / 0.15 ≈ 0.17. A morning gives 0.8, which clamps to 1.
float Painter::heating(unsigned seed, float t) const {
    const float hour = v.mHour;
    float daily = 0.35f;
    if (hour >= 5.5f && hour < 9.5f) {
        daily = 1.0f;
    } else if (hour >= 16.5f && hour < 23.0f) {
        daily = 0.9f;
    } else if (hour >= 23.0f || hour < 5.5f) {
        daily = 0.55f;
    }
    const float slow = 0.5f + 0.5f * ValueNoise1D(0.011f * t + 0.37f * static_cast<float>(seed % 97u), 77u);
    const float fast = 0.5f + 0.5f * ValueNoise1D(0.04f * t + 0.21f * static_cast<float>(seed % 89u), 78u);
    const float k = 0.5f * daily + 0.45f * slow + 0.15f * fast;
    return Clamp((k - 0.45f) / 0.15f, 0.0f, 1.0f);
}

void Painter::smoke(float x, float y, unsigned seed) {
    const float t = v.mTime;
    const SDL_Color base = lit(SMOKE);
    const float night = 0.7f + 0.3f * (1.0f - v.mDaylight);
    for (int i = 0; i < SMOKE_PUFFS; ++i) {
        // b: the puff's age as a share of its life; it left the chimney b / rate seconds ago
        const float b =
            std::fmod(SMOKE_RATE * t + static_cast<float>(i) / SMOKE_PUFFS + 0.04f * Hash01(i, seed), 1.0f);
        // Each puff takes the heating of the moment it left, so a change in the fire travels up
        // the column instead of switching every puff at once.
        const float c = heating(seed, t - b / SMOKE_RATE) * night;
        if (c <= 0.01f) {
            continue;
        }
        SDL_Color col = base;
        // Opacity falls to zero as a puff ages; for example, b = 0.5 and c = 1 give 0.85 · 170 ·
        // 0.5 ≈ 72.
        col.a = static_cast<Uint8>(Clamp((1.0f - 0.3f * b) * c * 170.0f * (1.0f - b), 0.0f, 255.0f));
        SDL_Color rim = col;
        rim.a = 0;
        const float r = 2.2f + 7.0f * b;
        const float cx = x + 20.0f * b + 2.0f * std::sin(0.7f * t + 1.3f * static_cast<float>(i));
        disc(cx, y - 40.0f * b, r, 0.85f * r, col, rim, 10);
    }
}

void OpenDoor(Painter& p, float x0, float y0, float x1, float y1, float open, SDL_Color leaf) {
    open = Clamp(open, 0.0f, 1.0f);
    // How brightly the room behind is lit, against the daylight outside.
    const float inside = Clamp((0.8f - p.v.mDaylight) / 0.4f, 0.0f, 1.0f);
    const SDL_Color room = MixColor(p.lit(DOORWAY_DARK), DOORWAY_WARM, inside);
    p.rectV(x0, y0, x1, y1, room, Scale(room, 0.8f));
    // A closed door (open 0) covers the whole opening; open 1 leaves a leaf 22% wide, and open 0.5
    // leaves 61%.
    const float leafW = (1.0f - 0.78f * open) * (x1 - x0);
    const SDL_Color l = p.lit(leaf);
    p.rect(x0, y0, x0 + leafW, y1, l);
    p.rect(x0 + leafW - 0.5f, y0, x0 + leafW, y1, Scale(l, 0.75f));
    if (inside > 0.0f && open > 0.02f) {
        const float k = inside * open;
        p.halo(0.5f * (x0 + x1), y0 + 3.0f, 16.0f,
               SDL_Color{static_cast<Uint8>(150.0f * k), static_cast<Uint8>(105.0f * k),
                         static_cast<Uint8>(45.0f * k), 255});
    }
}

} // namespace Harbour
