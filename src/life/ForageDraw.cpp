// Drawing the bait balls' sprats and the birds, from their sheets or, without them, from shapes.
#include "Forage.hpp"

#include "Draw.hpp"
#include "ForageInternal.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Sprite.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "WaterColor.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Forage {

namespace {

// Margin in pixels beyond the view within which birds are still drawn, so a bird partly on screen
// is not cut off.
constexpr float BIRD_CULL_PX = 40.0f;
// The smaller margin used for sprats.
constexpr float SPRAT_CULL_PX = 10.0f;
// Gull length from beak to tail in pixels at scale 1, used both for shapes and for scaling the
// sheet.
constexpr float GULL_BODY_PX = 20.0f;
// Gannet length from beak to tail in pixels at scale 1.
constexpr float GANNET_BODY_PX = 27.0f;
// Sprats within this many world units of a predator point are pushed away from it.
constexpr float DODGE_RANGE = 26.0f;
// Same threshold as NameAt uses, so sprats too dark to draw are not named either.
constexpr float MIN_VISIBILITY = 0.04f;

// Filled by LoadSprites; whenever a sheet reports not loaded, drawing falls back to shapes.
SpriteSheet sGullSheet;
SpriteSheet sGannetSheet;
SpriteSheet sSpratSheet;

// One sprat's layout for the current frame, rebuilt from hashes and the clock each frame and
// sorted by mZ before drawing.
struct Sprat {
    float mX;
    float mY;
    float mZ; // towards the viewer
    int mRow;
    int mCol;
    bool mMirrored;
    float mScale;
    float mGlint;
};

// Clamps to 0..255 and rounds, so light values above 1 saturate instead of wrapping.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(Clamp(v, 0.0f, 255.0f)));
}

// Scales the colour channels by `light` and keeps alpha.
SDL_Color Shade(SDL_Color c, float light) {
    return {Byte(c.r * light), Byte(c.g * light), Byte(c.b * light), c.a};
}

// A filled ellipse with its own axes, from a fan of triangles; the centre may carry another colour.
void Ellipse(GeometryBatch& batch, Vec2 c, Vec2 axisA, Vec2 axisB, SDL_Color inner, SDL_Color outer,
             int segments) {
    // The rim points are c + A cos t + B sin t, starting at t = 0; the last step, t = 2pi, closes
    // the fan on the first point. Each triangle puts `inner` at the centre and `outer` on the rim,
    // and a segment count below 1 draws nothing.
    Vec2 prev{c.x + axisA.x, c.y + axisA.y};
    for (int i = 1; i <= segments; ++i) {
        const float t = TWO_PI_F * static_cast<float>(i) / static_cast<float>(segments);
        const float ca = std::cos(t);
        const float sa = std::sin(t);
        const Vec2 p{c.x + axisA.x * ca + axisB.x * sa, c.y + axisA.y * ca + axisB.y * sa};
        batch.tri(c, prev, p, inner, outer, outer);
        prev = p;
    }
}

// A circle is an ellipse with equal axes along x and y.
void Circle(GeometryBatch& batch, Vec2 c, float r, SDL_Color inner, SDL_Color outer, int segments) {
    Ellipse(batch, c, {r, 0.0f}, {0.0f, r}, inner, outer, segments);
}

// A bird from triangles and ellipses, at screen position s, `len` pixels from beak to tail.
void ShapeBird(GeometryBatch& batch, BirdKind kind, const BirdPose& pose, Vec2 s, float len, float light) {
    // Builds a body frame from mAngle mirrored by mFacing: with angle 0 and facing 1, fwd is (1,
    // 0) and up is (0, -1) because screen y grows downward. Dive and underwater poses fold the
    // wings.
    const bool gannet = kind == GANNET;
    const bool folded = pose.mPose != FLY;
    const float ca = std::cos(pose.mAngle);
    const float sa = std::sin(pose.mAngle);
    const Vec2 fwd{pose.mFacing * ca, sa};
    const Vec2 up{pose.mFacing * sa, -ca};
    // Side-on the body is full length; head-on it shrinks to 35 %.
    const float along = 0.35f + 0.65f * pose.mSide; // head-on the body shortens
    // at(f, u) places a point f body lengths along fwd (shortened by `along`) and u lengths along
    // up.
    auto at = [&](float f, float u) {
        return Vec2{s.x + fwd.x * f * len * along + up.x * u * len,
                    s.y + fwd.y * f * len * along + up.y * u * len};
    };

    const SDL_Color body = Shade(Rgba(244, 244, 238, 255), light);
    const SDL_Color belly = Shade(Rgba(226, 228, 226, 255), light);
    const SDL_Color wing = Shade(gannet ? Rgba(238, 236, 228, 255) : Rgba(168, 176, 186, 255), light);
    const SDL_Color tip = Shade(Rgba(30, 30, 34, 255), light);
    const SDL_Color head = gannet ? Shade(Rgba(236, 214, 150, 255), light) : body;
    const SDL_Color beak = Shade(gannet ? Rgba(176, 186, 196, 255) : Rgba(236, 196, 60, 255), light);

    // Wings: the far one behind the body, the near one in front. Seen from the side a level wing is
    // edge-on; turned towards the viewer the wings spread sideways and show their undersides.
    auto wingShape = [&](float spread) {
        // The wing root sits just behind and above the body centre.
        const Vec2 base = at(-0.03f, 0.02f);
        if (folded) {
            // A folded wing is one narrow triangle along the back, darkening towards the tail.
            batch.tri(at(0.12f, 0.03f), at(-0.18f, 0.03f), at(-0.55f, 0.05f), wing, wing, tip);
            return;
        }
        // Wing lift follows the flap value and is weakest head-on, where the stroke is seen
        // end-on.
        const float lift = pose.mFlap * len * (0.25f + 0.75f * pose.mSide);
        // The spread sign pushes the far wing left and the near one right on screen as the bird
        // turns towards the viewer.
        const Vec2 span{up.x * lift + spread * (1.0f - pose.mSide) * len, up.y * lift};
        // The chord is 0.3 body lengths deep and drops 0.1 lengths head-on, so the underside
        // shows.
        const Vec2 chord{fwd.x * 0.3f * len * along,
                         fwd.y * 0.3f * len * along + 0.1f * len * (1.0f - pose.mSide)};
        // share walks out along the span, back sweeps the point behind the root, and chordShare
        // moves it across the chord.
        auto point = [&](float share, float back, float chordShare) {
            return Vec2{base.x + span.x * share - fwd.x * back * len + chord.x * chordShare,
                        base.y + span.y * share - fwd.y * back * len + chord.y * chordShare};
        };
        const Vec2 rootF = point(0.0f, 0.0f, 0.5f);
        const Vec2 rootB = point(0.0f, 0.0f, -0.5f);
        const Vec2 wristF = point(0.5f, 0.05f, 0.4f);
        const Vec2 wristB = point(0.5f, 0.05f, -0.35f);
        const Vec2 handF = point(0.8f, 0.1f, 0.25f);
        const Vec2 handB = point(0.8f, 0.1f, -0.2f);
        const Vec2 end = point(1.0f, 0.18f, 0.0f);
        // Two quads from root to wrist and wrist to hand, then a dark tip triangle.
        batch.quad(rootF, rootB, wristB, wristF, wing, wing, wing, wing);
        batch.quad(wristF, wristB, handB, handF, wing, wing, wing, wing);
        batch.tri(handF, handB, end, tip, tip, tip);
    };

    // The far wing goes first so the body covers it; the near wing is drawn last, on top.
    wingShape(-1.0f);
    Ellipse(batch, at(0.0f, 0.0f), {fwd.x * 0.5f * len * along, fwd.y * 0.5f * len * along},
            {up.x * 0.12f * len, up.y * 0.12f * len}, body, body, 12);
    Ellipse(batch, at(0.02f, -0.05f), {fwd.x * 0.38f * len * along, fwd.y * 0.38f * len * along},
            {up.x * 0.06f * len, up.y * 0.06f * len}, belly, belly, 10);
    // Tail.
    batch.tri(at(-0.4f, 0.06f), at(-0.4f, -0.06f), at(-0.62f, 0.0f), body, body, body);
    Circle(batch, at(0.45f, 0.04f), 0.1f * len, head, head, 10);
    // The gannet's beak tip is raised slightly.
    batch.tri(at(0.52f, 0.06f), at(0.52f, -0.02f), at(0.7f, gannet ? 0.02f : 0.0f), beak, beak, beak);
    // The eye is drawn only when the bird is mostly side-on.
    if (pose.mSide > 0.5f) {
        Circle(batch, at(0.48f, 0.06f), std::max(0.6f, 0.025f * len), Shade(Rgba(20, 20, 20, 255), light),
               Shade(Rgba(20, 20, 20, 255), light), 6);
    }
    wingShape(1.0f);
}

// One shared batch: shapes, sprat ellipses and dive marks queue here and are flushed before each
// sprite draw and at the end of each Draw function, so everything layers in call order.
GeometryBatch& Batch() {
    static GeometryBatch sBatch;
    return sBatch;
}

// s is the bird's screen position. Without a sheet the bird is queued as shapes and not flushed
// here.
void DrawBird(BirdKind kind, const BirdPose& pose, const FrameView& view, float light) {
    const Vec2 s{pose.mX - view.mCamX, pose.mY - view.mCamY};
    const bool gannet = kind == GANNET;
    const SpriteSheet& sheet = gannet ? sGannetSheet : sGullSheet;
    if (!sheet.loaded()) {
        ShapeBird(Batch(), kind, pose, s, (gannet ? GANNET_BODY_PX : GULL_BODY_PX) * pose.mScale, light);
        return;
    }
    Batch().flush(); // whatever lies behind the bird
    // The light level 0..1 becomes a grey colour modulation.
    const Uint8 k = static_cast<Uint8>(std::lround(Clamp(light, 0.0f, 1.0f) * 255.0f));
    const SDL_Color mod{k, k, k, 255};
    const bool flip = pose.mFacing < 0.0f;
    if (gannet) {
        // Diving and underwater gannets use the folded column on the middle, side-on row.
        const bool folded = pose.mPose == DIVE || pose.mPose == UNDER;
        const int col = folded ? GANNET_FOLDED_COL : FlapColumn(pose);
        const int row = folded ? GULL_ROWS / 2 : HeadingRow(pose);
        // The angle is negated when flipped so the mirrored sprite tilts the same way on screen;
        // gulls are always drawn level.
        sheet.draw(col, row, s.x, s.y, 0.5f * GANNET_CELL_W, GANNET_ORIGIN_Y,
                   GANNET_BODY_PX * pose.mScale / GANNET_PX_PER_LEN, flip ? -pose.mAngle : pose.mAngle, flip,
                   mod);
    } else {
        sheet.draw(FlapColumn(pose), HeadingRow(pose), s.x, s.y, 0.5f * GULL_CELL_W, GULL_ORIGIN_Y,
                   GULL_BODY_PX * pose.mScale / GULL_PX_PER_LEN, 0.0f, flip, mod);
    }
}

// True only when the point lies more than `margin` pixels beyond some edge of the view.
bool OffScreen(float sx, float sy, const FrameView& view, float margin) {
    return sx < -margin || sx > view.mW + margin || sy < -margin || sy > view.mH + margin;
}

// Bubbles along the path down, and while it has just gone in, the splash and a ring where it entered.
void DiveMarks(const Ball& b, int kk, const BirdPose& pose, const Water& water, const FrameView& view) {
    // Up to 7 bubbles trail back and up from the bird, the trail shortening as mUnder rises; each
    // is drawn only when it lies more than 2 units below the surface.
    GeometryBatch& batch = Batch();
    const float time = view.mTime;
    const SDL_Color bubbleIn = Rgba(236, 244, 250, 170);
    const SDL_Color bubbleOut = Rgba(236, 244, 250, 40);
    for (int j = 0; j < 7; ++j) {
        const float jf = static_cast<float>(j);
        const float x = pose.mX - 2.0f * pose.mFacing * jf / 7.0f + 1.5f * std::sin(9.0f * time + jf);
        const float y = pose.mY - 26.0f * (jf / 7.0f) * (1.0f - 0.5f * pose.mUnder);
        if (y > water.surfaceY(x) + 2.0f) {
            Circle(batch, {x - view.mCamX, y - view.mCamY}, 1.4f, bubbleIn, bubbleOut, 8);
        }
    }
    // Splash and ring last only the first 60 % of the time underwater; tau runs 0..1 over that
    // span.
    if (pose.mUnder >= 0.6f) {
        return;
    }
    const float tau = pose.mUnder / 0.6f;
    // Undoes the 4 * u drift from BallBird, so the marks stay at the entry point.
    const float entryX = pose.mX - 4.0f * pose.mFacing * pose.mUnder;
    const Vec2 entry{entryX - view.mCamX, water.surfaceY(entryX) - view.mCamY};
    // A per-bird seed keeps each bird's splash pattern the same from frame to frame.
    const unsigned seed = b.mSeed + static_cast<unsigned>(kk);
    const SDL_Color drop = Rgba(240, 248, 252, static_cast<int>(220.0f * (1.0f - tau)));
    for (int j = 0; j < 12; ++j) {
        // Angles between -0.15pi and -0.85pi point the drops upward, since negative y is up.
        const float dir = -PI_F * (0.15f + 0.7f * Hash01(j, seed));
        const float speed = 14.0f + 16.0f * Hash01(j + 20, seed);
        const Vec2 p{entry.x + std::cos(dir) * speed * tau,
                     entry.y + std::sin(dir) * speed * tau + 30.0f * tau * tau};
        Circle(batch, p, 1.1f, drop, drop, 6);
    }
    // The ring: an elliptic band widening on the surface.
    const SDL_Color ring = Rgba(240, 248, 252, static_cast<int>(160.0f * (1.0f - tau)));
    // The ring widens from 3.5 to 10.5 units across while staying 2 tall, and fades with tau.
    const float rx = (tau + 0.5f) * 7.0f;
    const float ry = 2.0f;
    constexpr int RING_SEGMENTS = 16;
    for (int i = 0; i < RING_SEGMENTS; ++i) {
        const float t0 = TWO_PI_F * static_cast<float>(i) / RING_SEGMENTS;
        const float t1 = TWO_PI_F * static_cast<float>(i + 1) / RING_SEGMENTS;
        // The band is 1.4 units thick horizontally and 1 unit vertically.
        const Vec2 a0{entry.x + (rx + 0.7f) * std::cos(t0), entry.y + (ry + 0.5f) * std::sin(t0)};
        const Vec2 a1{entry.x + (rx + 0.7f) * std::cos(t1), entry.y + (ry + 0.5f) * std::sin(t1)};
        const Vec2 b0{entry.x + (rx - 0.7f) * std::cos(t0), entry.y + (ry - 0.5f) * std::sin(t0)};
        const Vec2 b1{entry.x + (rx - 0.7f) * std::cos(t1), entry.y + (ry - 0.5f) * std::sin(t1)};
        batch.quad(a0, a1, b1, b0, ring, ring, ring, ring);
    }
}

const Water& SurfaceOf(const FrameView& view) {
    static const Water sCalm; // painters handed no sea surface (tools, tests) see a calm one
    return view.mWater ? *view.mWater : sCalm;
}

} // namespace

// Must run before drawing for the sheets to be used; the cell sizes come from the internal
// constants.
void LoadSprites() {
    sGullSheet.load(GetSheetAsset(SHEET_BIRD_GULL).mPath, GULL_CELL_W, GULL_CELL_H, false);
    sGannetSheet.load(GetSheetAsset(SHEET_BIRD_GANNET).mPath, GANNET_CELL_W, GANNET_CELL_H, false);
    sSpratSheet.load(GetSheetAsset(SHEET_FISH_SPRAT).mPath, SPRAT_CELL_W, SPRAT_CELL_H, true);
}

void UnloadSprites() {
    sGullSheet.unload();
    sGannetSheet.unload();
    sSpratSheet.unload();
}

// Sprats keep no state: every frame each visible ball's fish are placed again from hashes and the
// clock. Balls with strength at most 0.01, or whose box of 2R across by R up and down misses the
// view, are skipped.
void DrawUnderwater(const FrameView& view, const State& state) {
    if (view.mWorldIndex != WORLD_HOME) {
        return;
    }
    // Laid out afresh for each ball from the clock.
    std::array<Sprat, SPRATS> sprats;
    const std::vector<Vec2>& predators = Predators(state);
    const float time = view.mTime;
    GeometryBatch& batch = Batch();
    for (int bi = 0; bi < MAX_BALLS; ++bi) {
        const Ball& b = GetBall(state, bi);
        const float strength = Strength(b);
        if (strength <= 0.01f) {
            continue;
        }
        const Vec2 c = Center(b, time);
        const float R = Radius(b);
        if (c.x + 2.0f * R < view.mCamX || c.x - 2.0f * R > view.mCamX + view.mW || c.y + R < view.mCamY ||
            c.y - R > view.mCamY + view.mH) {
            continue;
        }
        // The fish count grows with strength and reaches SPRATS at strength 1/1.3 ≈ 0.77; at 0.5
        // it is 65 % of SPRATS.
        const int n = static_cast<int>(SPRATS * std::min(1.0f, 1.3f * strength));
        for (int i = 0; i < n; ++i) {
            const float h1 = Hash01(i, b.mSeed);
            const float h2 = Hash01(i + 300, b.mSeed);
            const float h3 = Hash01(i + 600, b.mSeed);
            const float h4 = Hash01(i + 900, b.mSeed);
            const float h5 = Hash01(i + 1200, b.mSeed);
            const float fi = static_cast<float>(i);
            // Most circle one way, a few against the stream.
            const float dir = h1 < 0.88f ? 1.0f : -1.0f;
            // Orbit radius runs from 0.15R to R; the 0.7 power favours the outer rings.
            const float rr = (0.15f + 0.85f * std::pow(h3, 0.7f)) * R;
            // Vertical spread is up to ±0.62R at the centre and shrinks to 0 at the rim, giving a
            // rounded school.
            const float layer =
                (2.0f * h5 - 1.0f) * R * 0.62f * std::sqrt(std::max(0.0f, 1.0f - (rr / R) * (rr / R)));
            const float v = 9.0f + 5.0f * h2;
            // Swim speed is 9 to 14 units/s; the radius floor of 8 stops inner fish from spinning
            // too fast.
            const float theta = TWO_PI_F * h4 + dir * v / std::max(rr, 8.0f) * time;
            Sprat& sp = sprats[i];
            sp.mX = c.x + std::cos(theta) * rr;
            sp.mZ = std::sin(theta) * rr;
            sp.mY = c.y + layer + 2.0f * std::sin(0.9f * time + fi);
            // Each nearby predator pushes a fish out to d + 0.9 (DODGE_RANGE - d): at d = 10 it
            // ends up 24.4 away. Distances of 0.01 or less are left alone to avoid dividing by
            // zero.
            for (const Vec2& p : predators) {
                const float dx = sp.mX - p.x;
                const float dy = sp.mY - p.y;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < DODGE_RANGE && d > 0.01f) {
                    const float push = 0.9f * (DODGE_RANGE - d) / d;
                    sp.mX += dx * push;
                    sp.mY += dy * push;
                }
            }
            // The heading is the derivative of (cos theta, sin theta) times dir.
            const float hx = -std::sin(theta) * dir;
            const float hz = std::cos(theta) * dir;
            const float yaw = std::asin(std::min(1.0f, std::fabs(hz)));
            // Yaw is 0 when swimming across the screen and pi/2 when swimming towards or away; it
            // maps to rows 0..4, capped at the last row.
            sp.mRow = std::min(SPRAT_ROWS - 1, static_cast<int>(std::lround(yaw / (0.5f * PI_F) * 4.0f)));
            // Tail-beat phase at 10 to 14 rad/s, offset 1.7 rad per fish; the wrap below keeps it
            // in 0..2pi before picking a column.
            const float tail = 1.7f * fi + (10.0f + 4.0f * h2) * time;
            float wrapped = std::fmod(tail, TWO_PI_F);
            if (wrapped < 0.0f) {
                wrapped += TWO_PI_F;
            }
            sp.mCol = static_cast<int>(wrapped / TWO_PI_F * SPRAT_COLS) % SPRAT_COLS;
            // Sprites moving left are mirrored.
            sp.mMirrored = hx < 0.0f;
            // Fish are 5.4 to 8.4 units long, turned into a sheet scale by dividing by pixels per
            // length.
            sp.mScale = 0.6f * (9.0f + 5.0f * h1) / SPRAT_PX_PER_LEN;
            // A flash when the flank turns to the light.
            sp.mGlint = std::max(0.0f, 1.0f - std::fabs(std::fabs(hz) - 0.35f - 0.2f * h3) / 0.08f);
        }
        // Ascending mZ draws the far fish first, so nearer fish cover them.
        std::sort(sprats.begin(), sprats.begin() + n,
                  [](const Sprat& a, const Sprat& s) { return a.mZ < s.mZ; });

        for (int i = 0; i < n; ++i) {
            const Sprat& sp = sprats[i];
            const float sx = sp.mX - view.mCamX;
            const float sy = sp.mY - view.mCamY;
            if (OffScreen(sx, sy, view, SPRAT_CULL_PX)) {
                continue;
            }
            // Without lighting every fish counts as fully visible.
            const float visibility = view.mLight ? view.mLight->visibilityAt({sp.mX, sp.mY}) : 1.0f;
            if (visibility < MIN_VISIBILITY) {
                continue;
            }
            // Depth shading runs from 0.78 at the far side of the ball to 1.0 at the near side.
            const float vis = (0.78f + 0.11f * (sp.mZ / R + 1.0f)) * visibility;
            if (!sSpratSheet.loaded()) {
                const SDL_Color col =
                    LitUnderwater(view, Rgba(200, 212, 218, 255), sp.mY / WORLD_UNITS_PER_M, vis);
                // Without a sheet each fish is a 7 by 2 pixel ellipse.
                Ellipse(batch, {sx, sy}, {3.5f, 0.0f}, {0.0f, 1.0f}, col, col, 8);
                continue;
            }
            SDL_Color tint =
                LitUnderwater(view, Rgba(255, 255, 255, 255), 0.6f * sp.mY / WORLD_UNITS_PER_M, vis);
            // Alpha is 0.25 + 0.85 vis, capped at 1.
            tint.a = Byte(255.0f * std::min(1.0f, 0.25f + 0.85f * vis));
            sSpratSheet.draw(sp.mCol, sp.mRow, sx, sy, 10.0f, 5.0f, sp.mScale, 0.0f, sp.mMirrored, tint);
            // A second pass brightens the sprite's silhouette for the glint, up to grey 170.
            if (sp.mGlint > 0.0f && vis > 0.2f) {
                const Uint8 g = Byte(170.0f * sp.mGlint * vis);
                sSpratSheet.drawSilhouette(sp.mCol, sp.mRow, sx, sy, 10.0f, 5.0f, sp.mScale, 0.0f,
                                           sp.mMirrored, SDL_Color{g, g, g, 255});
            }
        }
    }
    batch.flush();
}

// The harbour gulls' light also scales with their presence, so they fade in and out with daylight.
void DrawHarbourGulls(const FrameView& view) {
    if (view.mWorldIndex != WORLD_HOME) {
        return;
    }
    const float presence = Smooth((view.mDaylight - 0.25f) / 0.15f);
    if (presence <= 0.0f) {
        return;
    }
    const float light = (0.35f + 0.65f * view.mDaylight) * presence;
    BirdPose pose;
    for (int i = 0; i < HARBOUR_GULL_COUNT; ++i) {
        if (!HarbourGull(i, view.mTime, view.mDaylight, pose) ||
            OffScreen(pose.mX - view.mCamX, pose.mY - view.mCamY, view, BIRD_CULL_PX)) {
            continue;
        }
        DrawBird(GULL, pose, view, light);
    }
    Batch().flush();
}

// For each present ball its gulls come first, then its gannets, with n split into kind and index.
// A bird under water is drawn darker, after its dive marks, so it shows on top of them.
void DrawBirds(const FrameView& view, const State& state) {
    if (view.mWorldIndex != WORLD_HOME) {
        return;
    }
    const Water& water = SurfaceOf(view);
    const float light = 0.35f + 0.65f * view.mDaylight;
    BirdPose pose;
    for (int bi = 0; bi < MAX_BALLS; ++bi) {
        const Ball& b = GetBall(state, bi);
        if (Presence(b, view.mDaylight) <= 0.0f) {
            continue;
        }
        for (int n = 0; n < GULLS + GANNETS; ++n) {
            const BirdKind kind = n < GULLS ? GULL : GANNET;
            const int k = n < GULLS ? n : n - GULLS;
            if (!BallBird(b, water, kind, k, view.mTime, view.mDaylight, pose) ||
                OffScreen(pose.mX - view.mCamX, pose.mY - view.mCamY, view, BIRD_CULL_PX)) {
                continue;
            }
            if (pose.mPose == UNDER) {
                // The index passed here matches the shifted one BallBird hashes with, so splash
                // seeds line up with the bird.
                DiveMarks(b, kind == GANNET ? k + detail::GANNET_HASH_OFFSET : k, pose, water, view);
                DrawBird(kind, pose, view, 0.7f * light);
            } else {
                DrawBird(kind, pose, view, light);
            }
        }
    }
    Batch().flush();
}

} // namespace Forage
