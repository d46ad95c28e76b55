/*
 * Builds scenery as vertex batches: opaque body triangles and additive glow triangles, both drawn
 * by flush(). World points are scaled about (mOx, mOy) and moved by the camera in S. Colours pass
 * through lit(), which tints them by land light, twilight and night, then blends in haze. A
 * painter borrows its batches either from a small static pool, counted by sOpen and released in
 * the destructor, or from its caller. When a recording is attached, disc and shiftedTri register
 * fixups for their rim and shifted vertices.
 */
#include "HarbourPaint.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// Reused between passes so that painting allocates nothing once warmed up; a painter made while
// another is still open (a figure layer inside the backdrop) takes the next pair.
constexpr int POOL = 4;
GeometryBatch sBody[POOL];
GeometryBatch sGlow[POOL];
int sOpen = 0;

int TakeSlot() {
    // From the fourth open painter on, all share the last pair, while sOpen keeps counting so
    // destructors stay balanced.
    const int slot = std::min(sOpen, POOL - 1);
    ++sOpen;
    return slot;
}

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 255.0f));
}

} // namespace

SDL_Color Scale(SDL_Color c, float k) {
    return SDL_Color{Channel(c.r * k), Channel(c.g * k), Channel(c.b * k), c.a};
}

Painter::Painter(const HarbourView& view) : Painter(view, TakeSlot()) {}

// Making a pooled painter clears its slot, so geometry left there from an earlier painter that was
// never flushed is lost.
Painter::Painter(const HarbourView& view, int slot) : v(view), body(sBody[slot]), glow(sGlow[slot]) {
    body.mVerts.clear();
    body.mIndices.clear();
    glow.mVerts.clear();
    glow.mIndices.clear();
}

Painter::Painter(const HarbourView& view, GeometryBatch& bodyBatch, GeometryBatch& glowBatch)
    : v(view), body(bodyBatch), glow(glowBatch), mPooled(false) {}

Painter::~Painter() {
    if (mPooled) {
        sOpen = std::max(0, sOpen - 1);
    }
}

Vec2 Painter::S(float wx, float wy) const {
    // For example, mOx 100, scale 0.5, wx 300 and camX 20 give 100 + 100 − 20 = 180.
    return Vec2{mOx + (wx - mOx) * mSc - v.mCamX, mOy + (wy - mOy) * mSc - v.mCamY};
}

SDL_Color Painter::litRaw(SDL_Color c) const {
    const float L = v.mLandLight;
    const float w = v.mTwilight;
    const float n = 1.0f - v.mDaylight;
    // Twilight warms the colour (red up to +20%, blue −12%) and night cools it (red −15%, blue
    // +35%). For example, grey 100 at L = 1 in full night becomes {85, 100, 135}.
    return SDL_Color{Channel(c.r * L * (1.0f + 0.2f * w - 0.15f * n)), Channel(c.g * L * (1.0f + 0.03f * w)),
                     Channel(c.b * L * (1.0f - 0.12f * w + 0.35f * n)), c.a};
}

SDL_Color Painter::lit(SDL_Color c) const {
    SDL_Color out = litRaw(c);
    if (mHaze > 0.0f) {
        const SDL_Color haze = litRaw(SDL_Color{176, 200, 220, c.a});
        // The haze weight is capped at 1, and the caller's alpha is kept.
        out = MixColor(out, haze, std::min(1.0f, mHaze));
        out.a = c.a;
    }
    return out;
}

void Painter::rect(float x0, float y0, float x1, float y1, SDL_Color c) {
    quad(P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1), c, c, c, c);
}

void Painter::rectV(float x0, float y0, float x1, float y1, SDL_Color top, SDL_Color bottom) {
    quad(P(x0, y0), P(x1, y0), P(x1, y1), P(x0, y1), top, top, bottom, bottom);
}

void Painter::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color col) {
    body.quad(a, b, c, d, col, col, col, col);
}

void Painter::quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, SDL_Color ca, SDL_Color cb, SDL_Color cc, SDL_Color cd) {
    body.quad(a, b, c, d, ca, cb, cc, cd);
}

void Painter::tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color col) {
    body.tri(a, b, c, col, col, col);
}

void Painter::tri(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    body.tri(a, b, c, ca, cb, cc);
}

void Painter::line(float x0, float y0, float x1, float y1, float width, SDL_Color c) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length is skipped along with lines shorter than 0.001.
    if (!(len >= 0.001f)) {
        return;
    }
    const float nx = -dy / len * width * 0.5f;
    const float ny = dx / len * width * 0.5f;
    quad(P(x0 + nx, y0 + ny), P(x1 + nx, y1 + ny), P(x1 - nx, y1 - ny), P(x0 - nx, y0 - ny), c);
}

void Painter::disc(float cx, float cy, float rx, float ry, SDL_Color centre, SDL_Color rim, int n) {
    n = std::max(3, n);
    const Vec2 c = P(cx, cy);
    // The centre is already in screen space from P, so only the radii are scaled by mSc.
    const float sx = rx * mSc;
    const float sy = ry * mSc;
    Vec2 prev{c.x + sx, c.y};
    Vec2 prevOffset{sx, 0.0f};
    for (int i = 1; i <= n; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        const Vec2 offset{sx * std::cos(a), sy * std::sin(a)};
        const Vec2 next{c.x + offset.x, c.y + offset.y};
        if (mRecording) {
            // The rim is worked out from the camera-relative centre: replayed the same way.
            const int first = static_cast<int>(body.mVerts.size());
            // The two rim corners are recorded as offsets from the centre, in the order they are
            // passed to body.tri.
            mRecording->addFixup({first + 1, 0, c, prevOffset, Vec2{}});
            mRecording->addFixup({first + 2, 0, c, offset, Vec2{}});
        }
        body.tri(c, prev, next, centre, rim, rim);
        prev = next;
        prevOffset = offset;
    }
}

void Painter::shiftedTri(Vec2 to, Vec2 b, Vec2 c, Vec2 from, SDL_Color col) {
    // Moves the triangle (from, b, c) so that from lands on to, which becomes its first vertex.
    const Vec2 shift{to.x - from.x, to.y - from.y};
    if (mRecording) {
        const int first = static_cast<int>(body.mVerts.size());
        mRecording->addFixup({first + 1, 1, b, to, from});
        mRecording->addFixup({first + 2, 1, c, to, from});
    }
    body.tri(to, Vec2{b.x + shift.x, b.y + shift.y}, Vec2{c.x + shift.x, c.y + shift.y}, col, col, col);
}

void Painter::halo(float cx, float cy, float r, SDL_Color c) {
    const Vec2 centre = P(cx, cy);
    const float sr = r * mSc;
    // The glow batch is drawn additively, so the transparent black rim adds nothing and the halo
    // fades out.
    const SDL_Color rim{0, 0, 0, 0};
    Vec2 prev{centre.x + sr, centre.y};
    for (int i = 1; i <= 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        const Vec2 next{centre.x + sr * std::cos(a), centre.y + sr * std::sin(a)};
        glow.tri(centre, prev, next, c, rim, rim);
        prev = next;
    }
}

void Painter::flush() {
    // The body is drawn first so the additive glow brightens what is already on screen.
    body.flushOpaqueRuns();
    glow.flushAdditive();
}

} // namespace Harbour
