// Drawing of the deep-sea fish: each body a cell of its kind's sheet, then its light organs. Body
// coloured parts (the angler's stalk, the gulper's whip tail, the dragonfish's barbel) go into one
// batch, every glow into a second one added on top.
#include "DeepSea.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Sprite.hpp"
#include "Units.hpp"
#include "World.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace DeepSea {
namespace {

std::array<SpriteSheet, KIND_COUNT> sSheets;

constexpr int HALO_SECTORS = 12;
constexpr int CORE_SECTORS = 8;
// A light is never drawn smaller than this, world units: the tiny photophores of a lanternfish
// would fall between the pixels.
constexpr float MIN_LIGHT_PX = 0.5f;
// A lanternfish further off the screen than this is skipped, world units.
constexpr float LANTERN_CULL_PX = 20.0f;
constexpr int WHIP_SEGMENTS = 10;

// Unit circle of n sectors (n + 1 points, the last one closing it).
template <int N> const std::array<Vec2, N + 1>& Circle() {
    static const std::array<Vec2, N + 1> sPts = [] {
        std::array<Vec2, N + 1> pts{};
        for (int i = 0; i <= N; ++i) {
            const float a = TWO_PI_F * static_cast<float>(i) / static_cast<float>(N);
            pts[static_cast<size_t>(i)] = {std::cos(a), std::sin(a)};
        }
        return pts;
    }();
    return sPts;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f));
}

SDL_Color Dim(SDL_Color c, float vis) {
    return SDL_Color{Channel(c.r * vis), Channel(c.g * vis), Channel(c.b * vis), c.a};
}

// One creature being drawn: where it is on the screen, how it is turned, and the two batches.
struct Pen {
    float mBendPhase = 0.0f; // the frame shown, radians
    float mTime = 0.0f;
    float mPhase = 0.0f;
    GeometryBatch* mBody = nullptr;
    GeometryBatch* mGlow = nullptr;
    float mOx = 0.0f; // screen position of the body's centre
    float mOy = 0.0f;
    float mLen = 1.0f;    // body length
    float mFacing = 1.0f; // -1 ... 1, negative when mirrored
    float mBob = 0.0f;    // body rotation, radians
    float mCos = 1.0f;    // of the rotation as drawn (negated when mirrored)
    float mSin = 0.0f;

    // A point of the body frame (x along the body in body lengths, nose ahead at +0.5; y down) on
    // the screen.
    Vec2 P(float x, float y) const {
        const float lx = x * mLen * mFacing;
        const float ly = y * mLen;
        return {mOx + lx * mCos - ly * mSin, mOy + lx * mSin + ly * mCos};
    }

    // A tapered stroke between two body points, widths in body lengths.
    void line(float x0, float y0, float x1, float y1, float w0, float w1, SDL_Color c) const {
        const Vec2 a = P(x0, y0);
        const Vec2 b = P(x1, y1);
        float tx = b.x - a.x;
        float ty = b.y - a.y;
        const float d = std::sqrt(tx * tx + ty * ty);
        if (d < 1e-4f) {
            return;
        }
        tx /= d;
        ty /= d;
        const float h0 = std::max(0.35f, 0.5f * w0 * mLen);
        const float h1 = std::max(0.3f, 0.5f * w1 * mLen);
        mBody->quad({a.x - ty * h0, a.y + tx * h0}, {b.x - ty * h1, b.y + tx * h1},
                    {b.x + ty * h1, b.y - tx * h1}, {a.x + ty * h0, a.y - tx * h0}, c, c, c, c);
    }

    // A glow at a body point: a halo of radius 4r fading from the colour to nothing, and a bright
    // core of radius r. r in body lengths.
    void light(float x, float y, float r, SDL_Color c, float intensity) const {
        const Vec2 m = P(x, y);
        const float rc = std::max(MIN_LIGHT_PX, r * mLen);
        const float k = std::min(1.0f, 1.25f * std::max(0.0f, intensity));
        const SDL_Color centre{Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), 255};
        const SDL_Color none{0, 0, 0, 255};
        const auto& halo = Circle<HALO_SECTORS>();
        const float rh = 4.0f * rc;
        for (int i = 0; i < HALO_SECTORS; ++i) {
            const Vec2 u0 = halo[static_cast<size_t>(i)];
            const Vec2 u1 = halo[static_cast<size_t>(i + 1)];
            mGlow->tri(m, {m.x + rh * u0.x, m.y + rh * u0.y}, {m.x + rh * u1.x, m.y + rh * u1.y}, centre,
                       none, none);
        }
        const SDL_Color core{Channel(c.r + 80.0f), Channel(c.g + 80.0f), Channel(c.b + 80.0f), 255};
        const auto& inner = Circle<CORE_SECTORS>();
        for (int i = 0; i < CORE_SECTORS; ++i) {
            const Vec2 u0 = inner[static_cast<size_t>(i)];
            const Vec2 u1 = inner[static_cast<size_t>(i + 1)];
            mGlow->tri(m, {m.x + rc * u0.x, m.y + rc * u0.y}, {m.x + rc * u1.x, m.y + rc * u1.y}, core, core,
                       core);
        }
    }
};

// The gulper's long whip tail, from the root at the end of its body, swaying with the frame.
Vec2 WhipPoint(const Pen& pen, float u) {
    const float sway = 0.05f * u * std::sin(pen.mBendPhase - 4.0f * u) +
                       0.03f * u * u * std::sin(0.7f * pen.mTime + pen.mPhase);
    return {-0.48f - 0.85f * u, sway + 0.04f * u * u};
}

void Whip(const Pen& pen, float vis) {
    const SDL_Color root = Dim(Rgba(52, 44, 56, 255), vis);
    Vec2 a = WhipPoint(pen, 0.0f);
    for (int i = 1; i <= WHIP_SEGMENTS; ++i) {
        const float u = static_cast<float>(i) / WHIP_SEGMENTS;
        const Vec2 b = WhipPoint(pen, u);
        const float w0 = 0.022f * (1.0f - 0.85f * (u - 1.0f / WHIP_SEGMENTS));
        const float w1 = 0.022f * (1.0f - 0.85f * u);
        pen.line(a.x, a.y, b.x, b.y, w0, w1, root);
        a = b;
    }
}

// The cell, scaled to the body length, turned by the bob and tinted by the visibility; sets the
// pen's facing and frame so the light organs follow.
void DrawBody(Pen& pen, Kind kind, float turn, float anim, float vis) {
    const BodyCell cell = CellFor(kind, turn, anim);
    pen.mBendPhase = cell.mBendPhase;
    pen.mFacing = cell.mFacing;
    const float angle = cell.mMirrored ? -pen.mBob : pen.mBob;
    pen.mCos = std::cos(angle);
    pen.mSin = std::sin(angle);
    if (kind == GULPER) {
        // Flushed at once, so the body's sprite covers the tail's root.
        Whip(pen, vis);
        pen.mBody->flush();
    }
    const SpriteSheet& sheet = sSheets[kind];
    const float v = 255.0f * Clamp(vis, 0.0f, 1.0f);
    const SDL_Color mod{Channel(v), Channel(v), Channel(v), 255};
    sheet.draw(cell.mCol, cell.mRow, pen.mOx, pen.mOy, 0.5f * static_cast<float>(sheet.cellWidth()),
               0.5f * static_cast<float>(sheet.cellHeight()), pen.mLen / GetKindSprite(kind).mPxPerLength,
               angle, cell.mMirrored, mod);
}

void AnglerLights(const Pen& pen, float vis) {
    // The stalk rises from the forehead and bends forward over the mouth, swaying slowly.
    const float sway = 0.06f * std::sin(1.3f * pen.mTime + pen.mPhase);
    const SDL_Color stalk = Dim(Rgba(90, 70, 62, 255), vis);
    float x = 0.24f;
    float y = -0.27f;
    float a = -1.45f + sway; // nearly straight up, then bending forward part by part
    const float parts[3] = {0.16f, 0.14f, 0.12f};
    const float widths[4] = {0.028f, 0.022f, 0.016f, 0.012f};
    for (int i = 0; i < 3; ++i) {
        const float nx = x + parts[i] * std::cos(a);
        const float ny = y + parts[i] * std::sin(a);
        pen.line(x, y, nx, ny, widths[i], widths[i + 1], stalk);
        x = nx;
        y = ny;
        a += 0.9f + sway;
    }
    const float pulse = 0.65f + 0.35f * std::sin(2.2f * pen.mTime + 3.0f * pen.mPhase);
    pen.light(x, y, 0.035f, Rgba(140, 230, 210, 255), pulse);
}

void ViperLights(const Pen& pen) {
    const SDL_Color blue = Rgba(80, 140, 255, 255);
    for (int i = 0; i < 10; ++i) {
        const float x = 0.36f - 0.07f * static_cast<float>(i);
        const float y =
            0.045f + 0.012f * std::sin(0.5f * static_cast<float>(i) + pen.mBendPhase) * (0.4f - x);
        pen.light(x, y, 0.009f, blue, 0.75f);
    }
    pen.light(0.41f, 0.035f, 0.016f, Rgba(120, 180, 255, 255), 0.9f);
}

void GulperLights(const Pen& pen) {
    const Vec2 tip = WhipPoint(pen, 1.0f);
    const float pulse = 0.7f + 0.3f * std::sin(1.7f * pen.mTime + 2.0f * pen.mPhase);
    pen.light(tip.x, tip.y, 0.018f, Rgba(255, 110, 140, 255), pulse);
}

void DragonLights(const Pen& pen, float vis) {
    const SDL_Color blue = Rgba(90, 160, 255, 255);
    for (int i = 0; i < 9; ++i) {
        const float x = 0.33f - 0.075f * static_cast<float>(i);
        pen.light(x, 0.03f, 0.008f, blue, 0.7f);
    }
    pen.light(0.41f, 0.025f, 0.02f, Rgba(255, 70, 60, 255), 0.9f);
    // The chin barbel hangs down and trails back a little, swaying.
    const float sway = 0.03f * std::sin(1.1f * pen.mTime + pen.mPhase) + 0.015f * std::sin(pen.mBendPhase);
    const SDL_Color barbel = Dim(Rgba(70, 58, 62, 255), vis);
    const float x0 = 0.42f, y0 = 0.05f;
    const float x1 = 0.4f + sway, y1 = 0.17f;
    const float x2 = 0.36f + 1.6f * sway, y2 = 0.27f;
    pen.line(x0, y0, x1, y1, 0.012f, 0.009f, barbel);
    pen.line(x1, y1, x2, y2, 0.009f, 0.007f, barbel);
    pen.light(x2, y2, 0.018f, Rgba(255, 200, 120, 255), 0.85f);
}

void LanternLights(const Pen& pen) {
    const SDL_Color blue = Rgba(80, 170, 255, 255);
    for (int i = 0; i < 6; ++i) {
        const float x = 0.28f - 0.11f * static_cast<float>(i);
        pen.light(x, 0.075f - 0.008f * static_cast<float>(i), 0.025f, blue, 0.8f);
    }
    // The bright gland at the root of the tail.
    pen.light(-0.29f, 0.0f, 0.035f, Rgba(120, 220, 255, 255), 1.0f);
}

void DrawLights(const Pen& pen, Kind kind, float vis) {
    switch (kind) {
    case ANGLER:
        AnglerLights(pen, vis);
        break;
    case VIPER:
        ViperLights(pen);
        break;
    case GULPER:
        GulperLights(pen);
        break;
    case DRAGON:
        DragonLights(pen, vis);
        break;
    case LANTERN:
        LanternLights(pen);
        break;
    default:
        break;
    }
}

float VisibilityAt(const FrameView& view, float x, float y, float floor) {
    float vis = view.mLight ? view.mLight->visibilityAt({x, y}) : 1.0f;
    if (!std::isfinite(vis)) {
        vis = 0.0f;
    }
    return std::min(1.0f, std::max(floor, vis));
}

} // namespace

void LoadSprites() {
    for (int k = 0; k < KIND_COUNT; ++k) {
        const SheetAsset& asset = GetSheetAsset(GetKindSprite(static_cast<Kind>(k)).mSheet);
        sSheets[static_cast<size_t>(k)].load(asset.mPath, asset.mCellW, asset.mCellH, false);
    }
}

void UnloadSprites() {
    for (SpriteSheet& sheet : sSheets) {
        sheet.unload();
    }
}

void Draw(const FrameView& view) {
    if (view.mWorldIndex != WORLD_HOME || !view.mWorld) {
        return;
    }
    // What the view zoom leaves of the screen, in world units: nothing is placed unless it reaches
    // the deep water.
    const float zoom = std::isfinite(view.mZoom) && view.mZoom > 0.01f ? view.mZoom : 1.0f;
    const float left = view.mCamX + view.mViewOX;
    const float right = left + view.mW / zoom;
    const float top = view.mCamY + view.mViewOY;
    const float bottom = top + view.mH / zoom;
    if (!(right > ZONE_WEST_PX) || !(bottom > ZONE_TOP_PX)) {
        return;
    }
    const World& world = *view.mWorld;
    const float time = std::isfinite(view.mTime) ? view.mTime : 0.0f;
    static GeometryBatch sBody;
    static GeometryBatch sGlow;

    Pen pen;
    pen.mBody = &sBody;
    pen.mGlow = &sGlow;
    pen.mTime = time;
    for (int i = 0; i < CREATURE_COUNT; ++i) {
        const Creature& c = GetCreature(i);
        const float reach = 1.5f * c.mSizePx;
        if (WORLD_UNITS_PER_M * (c.mHomeM + c.mRangeM) + reach < left ||
            WORLD_UNITS_PER_M * (c.mHomeM - c.mRangeM) - reach > right) {
            continue;
        }
        float x = 0.0f;
        float y = 0.0f;
        CreaturePos(world, c, time, x, y);
        if (x + reach < left || x - reach > right || y + reach < top || y - reach > bottom) {
            continue;
        }
        const float vis = VisibilityAt(view, x, y, MIN_VISIBILITY);
        const float s = c.mPhase + c.mSpeed * time;
        pen.mOx = x - view.mCamX;
        pen.mOy = y - view.mCamY;
        pen.mLen = c.mSizePx;
        pen.mPhase = c.mPhase;
        pen.mBob = 0.06f * std::sin(0.8f * time + c.mPhase);
        DrawBody(pen, c.mKind, TurnFrom(s), GetKindSprite(c.mKind).mAnimRate * time + c.mPhase, vis);
        DrawLights(pen, c.mKind, vis);
    }
    for (int k = 0; k < SCHOOL_COUNT; ++k) {
        const School& school = GetSchool(k);
        const float reach = WORLD_UNITS_PER_M * school.mRangeM + 100.0f;
        if (WORLD_UNITS_PER_M * school.mHomeM + reach < left ||
            WORLD_UNITS_PER_M * school.mHomeM - reach > right) {
            continue;
        }
        for (int i = 0; i < school.mCount; ++i) {
            float x = 0.0f;
            float y = 0.0f;
            LanternPos(world, k, i, time, x, y);
            if (x < left - LANTERN_CULL_PX || x > right + LANTERN_CULL_PX || y < top - LANTERN_CULL_PX ||
                y > bottom + LANTERN_CULL_PX) {
                continue;
            }
            const float vis = VisibilityAt(view, x, y, LANTERN_MIN_VISIBILITY);
            const float jitter = 0.02f * (Hash01(i, static_cast<unsigned>(k) + 730u) - 0.5f);
            const float fi = static_cast<float>(i);
            pen.mOx = x - view.mCamX;
            pen.mOy = y - view.mCamY;
            pen.mLen = LanternLength(k, i);
            pen.mPhase = school.mPhase;
            pen.mBob = 0.0f;
            DrawBody(pen, LANTERN, TurnFrom(school.mPhase + SCHOOL_SPEED * time + jitter),
                     6.0f * time + 0.7f * fi, vis);
            DrawLights(pen, LANTERN, vis);
        }
    }
    sBody.flush();
    sGlow.flushAdditive();
}

} // namespace DeepSea
