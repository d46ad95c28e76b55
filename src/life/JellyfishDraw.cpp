// Drawing of the jellyfish: bells, tentacles and oral arms from triangles, one batch for the bodies
// and one additive batch for the helmet jellies' light points.
#include "Jellyfish.hpp"

#include "Draw.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace Jellyfish {
namespace {

constexpr int MAX_STRIP_POINTS = 13;
// Outline steps from the rim to the top per side, and along the near half of the rim: a jelly
// smaller than FINE_SIZE_PX on the screen gets the coarse counts.
constexpr int BELL_STEPS_FINE = 8;
constexpr int BELL_STEPS_COARSE = 5;
constexpr int RIM_STEPS_FINE = 10;
constexpr int RIM_STEPS_COARSE = 6;
constexpr float FINE_SIZE_PX = 32.0f;
constexpr int HELMET_LIGHTS = 12;
constexpr int LIGHT_SECTORS = 10;
constexpr int MAX_CIRCLE = 48;

// Unit circles of n segments (n + 1 points, the last one closing it), built on first use.
const Vec2* Circle(int n) {
    static Vec2 sPts[MAX_CIRCLE + 1][MAX_CIRCLE + 1];
    static bool sBuilt[MAX_CIRCLE + 1] = {};
    n = std::clamp(n, 3, MAX_CIRCLE);
    if (!sBuilt[n]) {
        for (int i = 0; i <= n; ++i) {
            const float a = TWO_PI_F * static_cast<float>(i) / static_cast<float>(n);
            sPts[n][i] = {std::cos(a), std::sin(a)};
        }
        sBuilt[n] = true;
    }
    return sPts[n];
}

// Everything a painter needs of one jelly in one frame.
struct Ctx {
    GeometryBatch* mBody = nullptr;
    GeometryBatch* mGlow = nullptr;
    float mSx = 0.0f; // screen position of the bell's centre
    float mSy = 0.0f;
    float mCs = 1.0f; // cosine and sine of the body tilt
    float mSn = 0.0f;
    float mTilt = 0.0f;
    float mDepthM = 0.0f;
    float mVis = 1.0f;
    float mTime = 0.0f;
    float mGroundSy = 0.0f; // screen y of the ground under it, minus 1
    unsigned mSeed = 0;
    bool mDeep = false; // glows by itself: no depth fog

    // A point of the jelly's own frame (x right, y down, origin at the bell's centre) on the screen.
    Vec2 P(float x, float y) const { return {mSx + x * mCs - y * mSn, mSy + x * mSn + y * mCs}; }

    bool mFine = false; // big enough on the screen for the finer outlines

    // The light on this jelly as a map of each channel, out = base + scale * in: for a deep jelly
    // the colour scaled by the visibility (no depth fog, it glows by itself), otherwise the colour
    // lit under water at its depth. Set once per jelly, so a colour costs a multiply-add.
    float mBase[3] = {0.0f, 0.0f, 0.0f};
    float mScale[3] = {1.0f, 1.0f, 1.0f};

    void setLight(const FrameView& view) {
        if (mDeep) {
            for (int k = 0; k < 3; ++k) {
                mBase[k] = 0.0f;
                mScale[k] = mVis;
            }
            return;
        }
        // Lighting under water blends the colour with water colours: two probes fix the map.
        const SDL_Color black = LitUnderwater(view, SDL_Color{0, 0, 0, 255}, mDepthM, mVis);
        const SDL_Color white = LitUnderwater(view, SDL_Color{255, 255, 255, 255}, mDepthM, mVis);
        const float lo[3] = {static_cast<float>(black.r), static_cast<float>(black.g),
                             static_cast<float>(black.b)};
        const float hi[3] = {static_cast<float>(white.r), static_cast<float>(white.g),
                             static_cast<float>(white.b)};
        for (int k = 0; k < 3; ++k) {
            mBase[k] = lo[k];
            mScale[k] = (hi[k] - lo[k]) / 255.0f;
        }
    }

    SDL_Color col(SDL_Color c, float alpha) const {
        return SDL_Color{Byte(mBase[0] + mScale[0] * c.r), Byte(mBase[1] + mScale[1] * c.g),
                         Byte(mBase[2] + mScale[2] * c.b), Byte(c.a * alpha)};
    }

    static Uint8 Byte(float v) { return static_cast<Uint8>(Clamp(v, 0.0f, 255.0f)); }
};

struct Bell {
    float mR = 1.0f; // radius
    float mH = 1.0f; // height
    float mMargin = 0.0f;
    float mC = 0.0f;     // contraction, 0 ... 1
    float mShape = 1.0f; // profile exponent: below 1 a full dome, above 1 a pointed one
    int mKind = MOON;
};

// The bell's outline per kind and detail: for t = k / steps, (sin, cos^shape) of t pi / 2.
const Vec2* Profile(int kind, bool fine, float shape) {
    static Vec2 sTable[KIND_COUNT][2][BELL_STEPS_FINE + 1];
    static bool sBuilt[KIND_COUNT][2] = {};
    kind = std::clamp(kind, 0, KIND_COUNT - 1);
    const int f = fine ? 1 : 0;
    if (!sBuilt[kind][f]) {
        const int steps = fine ? BELL_STEPS_FINE : BELL_STEPS_COARSE;
        for (int k = 0; k <= steps; ++k) {
            const float th = 0.5f * PI_F * static_cast<float>(k) / static_cast<float>(steps);
            sTable[kind][f][k] = {std::sin(th), std::pow(std::max(0.0f, std::cos(th)), shape)};
        }
        sBuilt[kind][f] = true;
    }
    return sTable[kind][f];
}

// A point on the bell: t runs from the top (0) to the rim (1), a round the axis (near side at
// pi / 2, seen slightly from above).
Vec2 BellPoint(const Bell& bell, float a, float t) {
    const float th = 0.5f * PI_F * Clamp(t, 0.0f, 1.0f);
    const float r = bell.mR * std::sin(th);
    // cos(pi / 2) comes out a hair below zero in floats, and a fractional power of it is NaN.
    const float y = -bell.mH * std::pow(std::max(0.0f, std::cos(th)), bell.mShape);
    return {r * std::cos(a), y + VIEW_TILT * r * std::sin(a)};
}

// A point on an ellipse round the axis at local height y (near side at a = pi / 2).
Vec2 Ring(float radius, float y, float a) {
    return {radius * std::cos(a), y + VIEW_TILT * radius * std::sin(a)};
}

SDL_Color WithAlpha(SDL_Color c, int a) {
    c.a = static_cast<Uint8>(std::clamp(a, 0, 255));
    return c;
}

int BellSteps(const Ctx& c) {
    return c.mFine ? BELL_STEPS_FINE : BELL_STEPS_COARSE;
}

int RimSteps(const Ctx& c) {
    return c.mFine ? RIM_STEPS_FINE : RIM_STEPS_COARSE;
}

// The bell's silhouette as a fan: the dome from the right rim over the top to the left rim, then
// the near half of the rim back. Vertex colours run from `top` to `rim` along the profile; the fan's
// centre takes `centre`. Lobes scallop the near rim.
void BellBody(const Ctx& c, const Bell& bell, SDL_Color centre, SDL_Color top, SDL_Color rim, float lobes) {
    const int steps = BellSteps(c);
    const int rimSteps = RimSteps(c);
    const Vec2* half = Circle(2 * rimSteps); // angles pi * i / rimSteps
    const SDL_Color litCentre = c.col(centre, 1.0f);
    const SDL_Color litTop = c.col(top, 1.0f);
    const SDL_Color litRim = c.col(rim, 1.0f);
    Vec2 pts[2 * BELL_STEPS_FINE + RIM_STEPS_FINE + 2];
    SDL_Color cols[2 * BELL_STEPS_FINE + RIM_STEPS_FINE + 2];
    int n = 0;
    const Vec2* profile = Profile(bell.mKind, c.mFine, bell.mShape);
    for (int i = 0; i <= 2 * steps; ++i) {
        // i = 0 right rim, steps the top, 2 * steps the left rim.
        const int k = std::abs(steps - i);
        const float side = i <= steps ? 1.0f : -1.0f;
        pts[n] = c.P(side * bell.mR * profile[k].x, -bell.mH * profile[k].y);
        cols[n] = MixColor(litTop, litRim, static_cast<float>(k) / static_cast<float>(steps));
        ++n;
    }
    for (int i = 1; i < rimSteps; ++i) {
        // From the left rim (angle pi) round the near side to the right one.
        const Vec2 u = half[rimSteps - i];
        float y = VIEW_TILT * bell.mR * u.y;
        if (lobes > 0.0f) {
            // cos(8a) from the unit point by the multiple-angle rule, three doublings.
            float cs = u.x;
            for (int k = 0; k < 3; ++k) {
                cs = 2.0f * cs * cs - 1.0f;
            }
            y += lobes * bell.mR * (0.5f + 0.5f * cs);
        }
        pts[n] = c.P(bell.mR * u.x, y);
        cols[n] = litRim;
        ++n;
    }
    const Vec2 mid = c.P(0.0f, -0.4f * bell.mH);
    for (int i = 0; i < n; ++i) {
        const int k = (i + 1) % n;
        c.mBody->tri(mid, pts[i], pts[k], litCentre, cols[i], cols[k]);
    }
}

// A filled ellipse (a highlight; with a clear centre and a strong edge, a ring).
void Ellipse(const Ctx& c, float x, float y, float rx, float ry, SDL_Color inner, SDL_Color outer, int segs) {
    const Vec2* unit = Circle(segs);
    const SDL_Color ci = c.col(inner, 1.0f);
    const SDL_Color co = c.col(outer, 1.0f);
    const Vec2 mid = c.P(x, y);
    Vec2 prev = c.P(x + rx, y);
    for (int i = 1; i <= segs; ++i) {
        const Vec2 p = c.P(x + rx * unit[i].x, y + ry * unit[i].y);
        c.mBody->tri(mid, prev, p, ci, co, co);
        prev = p;
    }
}

// A line along the rim ellipse over half of it: the near half (near = true) or the far one.
void RimLine(const Ctx& c, float radius, float width, SDL_Color col, bool nearHalf) {
    const int segs = RimSteps(c);
    const Vec2* unit = Circle(2 * segs);
    const SDL_Color lit = c.col(col, 1.0f);
    const float sign = nearHalf ? 1.0f : -1.0f;
    Vec2 prev{radius, 0.0f};
    for (int i = 1; i <= segs; ++i) {
        const Vec2 q{radius * unit[i].x, sign * VIEW_TILT * radius * unit[i].y};
        const Vec2 a = c.P(prev.x, prev.y - 0.5f * width);
        const Vec2 b = c.P(q.x, q.y - 0.5f * width);
        const Vec2 d = c.P(prev.x, prev.y + 0.5f * width);
        const Vec2 e = c.P(q.x, q.y + 0.5f * width);
        c.mBody->quad(a, b, e, d, lit, lit, lit, lit);
        prev = q;
    }
}

struct Strand {
    Vec2 mRoot;   // local
    float mLen;   // local units
    float mWidth; // at the root
    float mSway;
    float mPhase; // per strand, so no two hang alike
    float mFrill; // 0 thin tentacle, > 0 a frilled ribbon widening and narrowing along its length
    int mSegs;
};

// A tapered strip hanging from its root: it lengthens as the bell relaxes, sways, trails behind the
// body's lean and never reaches below the ground line.
void Tentacle(const Ctx& c, const Bell& bell, const Strand& s, SDL_Color root, SDL_Color tip) {
    if (!(s.mLen > 0.0f)) {
        return;
    }
    const int segs = std::clamp(c.mFine ? s.mSegs : (s.mSegs + 1) / 2, 1, MAX_STRIP_POINTS - 1);
    const SDL_Color litRoot = c.col(root, 1.0f);
    const SDL_Color litTip = c.col(tip, 1.0f);
    Vec2 pts[MAX_STRIP_POINTS];
    float half[MAX_STRIP_POINTS];
    const float stretch = 1.0f - 0.07f * bell.mC;
    const float trail = -0.4f * std::sin(c.mTilt);
    for (int i = 0; i <= segs; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segs);
        const float d = s.mLen * u;
        const float side =
            i == 0 ? 0.0f
                   : s.mSway * u * std::sin(0.9f * c.mTime + s.mPhase - 0.06f * d) +
                         0.6f * s.mSway * u * u * std::sin(1.7f * s.mPhase + 0.37f * c.mTime - 0.025f * d) +
                         trail * d;
        Vec2 p = c.P(s.mRoot.x + side, s.mRoot.y + d * stretch);
        p.y = std::min(p.y, c.mGroundSy);
        pts[i] = p;
        float w = 0.5f * s.mWidth * (1.0f - 0.75f * u);
        if (s.mFrill > 0.0f) {
            w *= 1.0f + s.mFrill * std::sin(2.3f * static_cast<float>(i) + 1.3f * c.mTime + s.mPhase);
        }
        half[i] = std::max(0.25f, w);
    }
    for (int i = 0; i < segs; ++i) {
        const Vec2 a = pts[i];
        const Vec2 b = pts[i + 1];
        float tx = b.x - a.x;
        float ty = b.y - a.y;
        const float len = std::sqrt(tx * tx + ty * ty);
        if (len < 1e-4f) {
            tx = 0.0f;
            ty = 1.0f;
        } else {
            tx /= len;
            ty /= len;
        }
        const float w0 = half[i];
        const float w1 = half[i + 1];
        const Vec2 n{-ty, tx};
        const SDL_Color c0 = MixColor(litRoot, litTip, static_cast<float>(i) / static_cast<float>(segs));
        const SDL_Color c1 = MixColor(litRoot, litTip, static_cast<float>(i + 1) / static_cast<float>(segs));
        c.mBody->quad({a.x + n.x * w0, a.y + n.y * w0}, {b.x + n.x * w1, b.y + n.y * w1},
                      {b.x - n.x * w1, b.y - n.y * w1}, {a.x - n.x * w0, a.y - n.y * w0}, c0, c1, c1, c0);
    }
}

float StrandPhase(unsigned seed, int k) {
    return 0.013f * static_cast<float>(seed % 4096u) + 2.399f * static_cast<float>(k);
}

// Tentacles round the rim, k of n, the far ones first and fainter.
void RimTentacles(const Ctx& c, const Bell& bell, int n, float len, float width, float sway, int segs,
                  SDL_Color root, SDL_Color tip, bool nearSide) {
    const float radius = bell.mR * (1.0f + bell.mMargin);
    const Vec2* unit = Circle(2 * n); // odd points: angles 2 pi (k + 0.5) / n
    for (int k = 0; k < n; ++k) {
        const Vec2 u = unit[2 * k + 1];
        if ((u.y > 0.0f) != nearSide) {
            continue;
        }
        const float h = Hash01(k + 40, c.mSeed);
        const Vec2 at{radius * u.x, VIEW_TILT * radius * u.y};
        Strand s{at, len * (0.8f + 0.4f * h), width, sway, StrandPhase(c.mSeed, k), 0.0f, segs};
        const int fade = nearSide ? 255 : 150;
        Tentacle(c, bell, s, WithAlpha(root, root.a * fade / 255), WithAlpha(tip, tip.a * fade / 255));
    }
}

// Oral arms under the bell's centre.
void OralArms(const Ctx& c, const Bell& bell, int n, float len, float width, float frill, int segs,
              SDL_Color root, SDL_Color tip) {
    for (int k = 0; k < n; ++k) {
        const float spread = n > 1 ? static_cast<float>(k) / (n - 1) - 0.5f : 0.0f;
        const float h = Hash01(k + 60, c.mSeed);
        Strand s{{spread * 0.5f * bell.mR, -0.05f * bell.mH},
                 len * (0.85f + 0.3f * h),
                 width,
                 0.5f + 0.25f * len,
                 StrandPhase(c.mSeed, k + 20),
                 frill,
                 segs};
        Tentacle(c, bell, s, root, tip);
    }
}

void PaintMoon(const Ctx& c, const Bell& bell, float sizePx) {
    const SDL_Color tentacle = Rgba(222, 230, 242, 120);
    const SDL_Color tentacleTip = Rgba(222, 230, 242, 30);
    RimTentacles(c, bell, 14, 0.28f * sizePx, 0.6f, 0.6f, 2, tentacle, tentacleTip, false);
    OralArms(c, bell, 4, 0.38f * sizePx, 0.12f * sizePx, 0.3f, 4, Rgba(214, 196, 230, 130),
             Rgba(214, 196, 230, 40));
    if (c.mFine) {
        RimLine(c, bell.mR, 0.5f, Rgba(236, 242, 252, 70), false);
    }
    BellBody(c, bell, Rgba(196, 210, 228, 55), Rgba(226, 234, 246, 150), Rgba(226, 234, 246, 150), 0.0f);
    // Four gonad rings round the axis, the far two fainter through the bell: clear in the middle.
    const int segs = c.mFine ? 10 : 5;
    for (int k = 0; k < 4; ++k) {
        const float a = 0.25f * PI_F + 0.5f * PI_F * static_cast<float>(k);
        const Vec2 at = Ring(0.42f * bell.mR, -0.42f * bell.mH, a);
        const int alpha = std::sin(a) > 0.0f ? 150 : 80;
        Ellipse(c, at.x, at.y, 0.2f * bell.mR, 0.12f * bell.mR + 0.1f * bell.mH,
                Rgba(196, 138, 206, alpha / 5), Rgba(196, 138, 206, alpha), segs);
    }
    Ellipse(c, -0.35f * bell.mR, -0.72f * bell.mH, 0.28f * bell.mR, 0.14f * bell.mH, Rgba(255, 255, 255, 90),
            Rgba(255, 255, 255, 0), 6);
    RimLine(c, bell.mR, 0.7f, Rgba(236, 242, 252, 170), true);
    RimTentacles(c, bell, 14, 0.28f * sizePx, 0.6f, 0.6f, 2, tentacle, tentacleTip, true);
}

void PaintCompass(const Ctx& c, const Bell& bell, float sizePx) {
    RimTentacles(c, bell, 16, 0.7f * sizePx, 0.6f, 1.2f, 5, Rgba(170, 96, 70, 70), Rgba(170, 96, 70, 20),
                 false);
    OralArms(c, bell, 4, 0.5f * sizePx, 0.14f * sizePx, 0.35f, 6, Rgba(236, 214, 184, 170),
             Rgba(214, 170, 140, 60));
    BellBody(c, bell, Rgba(240, 228, 202, 190), Rgba(236, 220, 190, 215), Rgba(222, 196, 160, 205), 0.0f);
    // Sixteen brown marks radiating from the top, on the near side.
    const SDL_Color mark = c.col(Rgba(118, 58, 32, 190), 1.0f);
    for (int k = 0; k < 16; ++k) {
        const float a = TWO_PI_F * static_cast<float>(k) / 16.0f + 0.1f;
        if (std::sin(a) < 0.15f) {
            continue;
        }
        const Vec2 p0 = BellPoint(bell, a, 0.15f);
        const Vec2 p1 = BellPoint(bell, a - 0.12f, 0.97f);
        const Vec2 p2 = BellPoint(bell, a + 0.12f, 0.97f);
        c.mBody->tri(c.P(p0.x, p0.y), c.P(p1.x, p1.y), c.P(p2.x, p2.y), mark, mark, mark);
    }
    Ellipse(c, 0.0f, -0.82f * bell.mH, 0.16f * bell.mR, 0.1f * bell.mH + 0.3f, Rgba(118, 58, 32, 200),
            Rgba(118, 58, 32, 80), 8);
    RimTentacles(c, bell, 16, 0.7f * sizePx, 0.6f, 1.2f, 5, Rgba(170, 96, 70, 200), Rgba(170, 96, 70, 60),
                 true);
}

void PaintLionsMane(const Ctx& c, const Bell& bell, float sizePx) {
    // The mane: eight strands behind the bell, ten in front, long and fine.
    const float radius = 0.85f * bell.mR;
    for (int layer = 0; layer < 2; ++layer) {
        const int n = layer == 0 ? 8 : 10;
        const SDL_Color root = layer == 0 ? Rgba(170, 70, 40, 120) : Rgba(214, 120, 60, 170);
        const SDL_Color tip = layer == 0 ? Rgba(170, 70, 40, 10) : Rgba(236, 170, 90, 20);
        for (int k = 0; k < n; ++k) {
            const float a = PI_F * (static_cast<float>(k) + 0.5f) / n;
            const float h = Hash01(k + 20 * layer, c.mSeed);
            const Vec2 at = Ring(radius, 0.0f, layer == 0 ? -a : a);
            Strand s{at, (0.65f + 0.25f * h) * sizePx, 1.1f, 1.5f, StrandPhase(c.mSeed, k + 11 * layer), 0.0f,
                     8};
            Tentacle(c, bell, s, root, tip);
        }
    }
    OralArms(c, bell, 4, 0.55f * sizePx, 0.2f * sizePx, 0.45f, 8, Rgba(240, 170, 70, 190),
             Rgba(176, 52, 32, 90));
    BellBody(c, bell, Rgba(184, 96, 52, 220), Rgba(168, 78, 42, 230), Rgba(150, 62, 34, 230), 0.09f);
    // Radial lobes on the near side, darker.
    const SDL_Color lobe = c.col(Rgba(120, 44, 26, 150), 1.0f);
    for (int k = 0; k < 8; ++k) {
        const float a = PI_F * (static_cast<float>(k) + 0.5f) / 8.0f;
        const Vec2 p0 = BellPoint(bell, a, 0.3f);
        const Vec2 p1 = BellPoint(bell, a - 0.06f, 0.95f);
        const Vec2 p2 = BellPoint(bell, a + 0.06f, 0.95f);
        c.mBody->tri(c.P(p0.x, p0.y), c.P(p1.x, p1.y), c.P(p2.x, p2.y), lobe, lobe, lobe);
    }
}

void PaintBarrel(const Ctx& c, const Bell& bell, float sizePx) {
    OralArms(c, bell, 8, 1.05f * sizePx, 0.17f * sizePx, 0.4f, 8, Rgba(230, 234, 246, 220),
             Rgba(196, 200, 236, 150));
    BellBody(c, bell, Rgba(246, 248, 252, 200), Rgba(236, 240, 250, 225), Rgba(214, 220, 244, 225), 0.0f);
    // The violet-blue rim band and the short tentacles under it.
    const SDL_Color band = c.col(Rgba(86, 74, 178, 220), 1.0f);
    const int segs = RimSteps(c);
    Vec2 upper = BellPoint(bell, 0.0f, 0.993f);
    Vec2 lower = BellPoint(bell, 0.0f, 1.0f);
    for (int i = 1; i <= segs; ++i) {
        const float a = PI_F * static_cast<float>(i) / static_cast<float>(segs);
        const Vec2 u = BellPoint(bell, a, 0.993f);
        const Vec2 l = BellPoint(bell, a, 1.0f);
        c.mBody->quad(c.P(upper.x, upper.y), c.P(u.x, u.y), c.P(l.x, l.y), c.P(lower.x, lower.y), band, band,
                      band, band);
        upper = u;
        lower = l;
    }
    RimTentacles(c, bell, 24, 0.1f * sizePx, 0.7f, 0.3f, 2, Rgba(110, 100, 196, 200), Rgba(110, 100, 196, 60),
                 true);
}

void PaintHelmet(const Ctx& c, const Bell& bell, float sizePx) {
    RimTentacles(c, bell, 12, 0.45f * sizePx, 0.8f, 0.8f, 4, Rgba(150, 46, 66, 200), Rgba(150, 46, 66, 50),
                 false);
    BellBody(c, bell, Rgba(130, 36, 58, 235), Rgba(96, 18, 32, 245), Rgba(170, 60, 86, 235), 0.0f);
    RimTentacles(c, bell, 12, 0.45f * sizePx, 0.8f, 0.8f, 4, Rgba(170, 60, 86, 220), Rgba(170, 60, 86, 60),
                 true);
}

// Twelve blue light points on the bell: brief sparks of their own and, once in a while, a wave of
// light sweeping down from the top.
void HelmetGlow(const Ctx& c, const Bell& bell) {
    float w = std::fmod(0.11f * c.mTime + 7.0f * Hash01(1, c.mSeed), 1.0f);
    if (w < 0.0f) {
        w += 1.0f;
    }
    const Vec2* unit = Circle(LIGHT_SECTORS);
    const SDL_Color rimCol = Rgba(0, 0, 0, 255);
    for (int k = 0; k < HELMET_LIGHTS; ++k) {
        const float a = PI_F * (0.1f + 0.8f * Hash01(k + 90, c.mSeed));
        const float s = 0.2f + 0.8f * Hash01(k + 100, c.mSeed);
        const float spark = std::max(0.0f, std::sin(c.mTime * (Hash01(k + 110, c.mSeed) + 0.7f) + 2.3f * k));
        const float flash = std::pow(spark, 14.0f);
        const float ring = w < 0.25f ? std::max(0.0f, 1.0f - 3.0f * std::fabs(s - 4.0f * w)) : 0.0f;
        const float intensity = 0.18f + 0.82f * std::max(flash, ring);
        const float radius = 1.5f + 2.0f * intensity;
        const SDL_Color centre =
            Rgba(static_cast<int>(70.0f * intensity), static_cast<int>(140.0f * intensity),
                 static_cast<int>(255.0f * intensity), 255);
        const Vec2 q = BellPoint(bell, a, s);
        const Vec2 m = c.P(q.x, q.y);
        Vec2 prev{m.x + radius, m.y};
        for (int i = 1; i <= LIGHT_SECTORS; ++i) {
            const Vec2 p{m.x + radius * unit[i].x, m.y + radius * unit[i].y};
            c.mGlow->tri(m, prev, p, centre, rimCol, rimCol);
            prev = p;
        }
    }
}

// Profile exponent of each kind's bell: saucers, domes and the helmet's pointed cap.
constexpr float sShapes[KIND_COUNT] = {0.6f, 0.7f, 0.55f, 0.45f, 1.4f};

} // namespace

void Draw(const FrameView& view) {
    if (view.mWorldIndex != WORLD_HOME || !view.mWorld) {
        return;
    }
    const World& world = *view.mWorld;
    const float time = std::isfinite(view.mTime) ? view.mTime : 0.0f;
    static GeometryBatch sBody;
    static GeometryBatch sGlow;
    // What the view zoom leaves of the screen, in world units.
    const float zoom = std::isfinite(view.mZoom) && view.mZoom > 0.01f ? view.mZoom : 1.0f;
    const float left = view.mCamX + view.mViewOX;
    const float right = left + view.mW / zoom;
    const float top = view.mCamY + view.mViewOY;
    const float bottom = top + view.mH / zoom;

    for (const Jelly& j : Jellies()) {
        const float reach = 6.0f * j.mSizePx;
        // Its whole stretch first, before anything is computed.
        const float home = WORLD_UNITS_PER_M * j.mHomeM;
        const float span = WORLD_UNITS_PER_M * j.mRangeM + reach;
        if (home + span < left || home - span > right) {
            continue;
        }
        const JellyPose pose = Place(world, j, time);
        if (pose.mX + reach < left || pose.mX - reach > right || pose.mY + reach < top ||
            pose.mY - j.mSizePx > bottom) {
            continue;
        }
        const bool deep = j.mKind == HELMET;
        float vis = view.mLight ? view.mLight->visibilityAt({pose.mX, pose.mY}) : 1.0f;
        if (!std::isfinite(vis)) {
            vis = 0.0f;
        }
        if (deep) {
            vis = std::max(vis, HELMET_MIN_VISIBILITY);
        } else if (vis < MIN_VISIBILITY) {
            continue;
        }
        vis = std::min(vis, 1.0f);

        const KindDef& def = GetKindDef(j.mKind);
        Ctx c;
        c.mBody = &sBody;
        c.mGlow = &sGlow;
        c.mSx = pose.mX - view.mCamX;
        c.mSy = pose.mY - view.mCamY;
        c.mTilt =
            Clamp(0.04f * pose.mVx, -0.25f, 0.25f) + 0.06f * std::sin(0.3f * time + 3.0f * j.mDriftPhase);
        c.mCs = std::cos(c.mTilt);
        c.mSn = std::sin(c.mTilt);
        c.mDepthM = pose.mY / WORLD_UNITS_PER_M;
        c.mVis = vis;
        c.mTime = time;
        c.mGroundSy = pose.mGroundY - view.mCamY - 1.0f;
        c.mSeed = j.mSeed;
        c.mDeep = deep;
        c.mFine = j.mSizePx * zoom >= FINE_SIZE_PX;
        c.setLight(view);

        Bell bell;
        bell.mC = pose.mContraction;
        bell.mR = 0.5f * j.mSizePx * (1.0f - 0.15f * bell.mC);
        bell.mH = def.mHeightK * j.mSizePx * (1.0f + 0.15f * bell.mC);
        bell.mMargin = def.mMargin;
        bell.mShape = sShapes[j.mKind];
        bell.mKind = j.mKind;

        switch (j.mKind) {
        case MOON:
            PaintMoon(c, bell, j.mSizePx);
            break;
        case COMPASS:
            PaintCompass(c, bell, j.mSizePx);
            break;
        case LIONS_MANE:
            PaintLionsMane(c, bell, j.mSizePx);
            break;
        case BARREL:
            PaintBarrel(c, bell, j.mSizePx);
            break;
        case HELMET:
            PaintHelmet(c, bell, j.mSizePx);
            HelmetGlow(c, bell);
            break;
        default:
            break;
        }
    }
    sBody.flush();
    sGlow.flushAdditive();
}

} // namespace Jellyfish
