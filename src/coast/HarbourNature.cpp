// The scenery's land and growth: trees of every kind (the palm on the same trunk curve a climber
// follows), sea stacks and the rock faces of hills and islands with their boulders and grass.
#include "HarbourPaint.hpp"

#include "Hash.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "WorldMath.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Harbour {
namespace {

// STACK_HAZE is the same colour that Painter::lit mixes in for its own haze.
constexpr SDL_Color TREE_HAZE{150, 180, 205, 255};
constexpr SDL_Color STACK_HAZE{176, 200, 220, 255};

// Colour of a tree part: lit, then pulled towards the distance haze.
SDL_Color TreeColour(const Painter& p, SDL_Color c, float haze) {
    if (haze <= 0.0f) {
        return p.lit(c);
    }
    // The mix may change alpha, so the part's own alpha is put back afterwards.
    SDL_Color out = MixColor(p.lit(c), p.lit(TREE_HAZE), haze);
    out.a = c.a;
    return out;
}

// A pine has a trunk up to 82% of its height under three flat ellipses at 56%, 71% and 86%. Their
// widths are 0.3, 0.24 and 0.18 of the height, each scaled by 0.8–1.2 and shifted sideways by up
// to a tenth of the height. A spruce has a short trunk and stacked triangular tiers, dark at the
// base corners and light at the apex.
void Conifer(Painter& p, float x, float ground, float height, float haze, unsigned seed, bool pine) {
    const SDL_Color trunk = TreeColour(p, SDL_Color{92, 66, 46, 255}, haze);
    const SDL_Color dark =
        TreeColour(p, pine ? SDL_Color{44, 78, 48, 255} : SDL_Color{30, 64, 44, 255}, haze);
    const SDL_Color light =
        TreeColour(p, pine ? SDL_Color{70, 106, 62, 255} : SDL_Color{52, 92, 60, 255}, haze);
    const float trunkW = 0.035f * height + 0.6f;
    if (pine) {
        // a tall bare trunk under a crown of flat, uneven layers
        p.rect(x - trunkW, ground - 0.82f * height, x + trunkW, ground + 1.0f, trunk);
        const int layers = 3;
        for (int i = 0; i < layers; ++i) {
            const float y = ground - height * (0.56f + 0.15f * static_cast<float>(i));
            const float w = height * (0.3f - 0.06f * static_cast<float>(i)) * (0.8f + 0.4f * Hash01(i, seed));
            const float dx = (Hash01(i + 4, seed) - 0.5f) * 0.2f * height;
            p.disc(x + dx, y, w, 0.12f * height, light, dark, 6);
        }
        return;
    }
    p.rect(x - trunkW, ground - 0.2f * height, x + trunkW, ground + 1.0f, trunk);
    // The tier count is 4 + int(2 · hash): 4 for a hash of 0.3 and 5 for 0.7.
    const int layers = 4 + static_cast<int>(2.0f * Hash01(1, seed));
    const float bottom = ground - 0.12f * height;
    const float span = height * 0.88f;
    for (int i = 0; i < layers; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(layers);
        // The tiers climb by 0.86 of the span per step of f and each stands 0.34 of the span tall.
        // For height 40 with five tiers, the last apex sits about 4.8 + 24.2 + 12.0 ≈ 41 above the
        // ground, close to the requested height.
        const float y0 = bottom - span * f * 0.86f;
        const float y1 = y0 - span * 0.34f;
        const float w = height * 0.26f * (1.0f - 0.8f * f) * (0.9f + 0.2f * Hash01(i + 8, seed));
        p.tri(p.S(x - w, y0), p.S(x + w, y0), p.S(x, y1), dark, dark, light);
    }
}

void Birch(Painter& p, float x, float ground, float height, float haze, unsigned seed) {
    const SDL_Color bark = TreeColour(p, SDL_Color{226, 222, 210, 255}, haze);
    const SDL_Color mark = TreeColour(p, SDL_Color{50, 48, 46, 255}, haze);
    const float w = 0.025f * height + 0.5f;
    // The lean is at most ±6% of the height. The trunk narrows to 60% of its width at 80% of the
    // height, and the bark marks and leaf clumps follow the same lean.
    const float lean = (Hash01(2, seed) - 0.5f) * 0.12f * height;
    p.quad(p.S(x - w, ground + 1.0f), p.S(x + w, ground + 1.0f),
           p.S(x + lean + 0.6f * w, ground - 0.8f * height), p.S(x + lean - 0.6f * w, ground - 0.8f * height),
           bark);
    for (int i = 0; i < 4; ++i) {
        // The four bark marks sit at about 12%, 29%, 46% and 63% of the height, each raised by up
        // to 5% more. Each reaches further to the left of the trunk than to the right.
        const float f = 0.12f + 0.17f * static_cast<float>(i) + 0.05f * Hash01(i, seed + 1u);
        const float mx = x + lean * f;
        p.rect(mx - w * 0.9f, ground - f * height, mx + w * 0.3f, ground - f * height + 0.8f, mark);
    }
    const SDL_Color leafDark = TreeColour(p, SDL_Color{98, 138, 64, 255}, haze);
    const SDL_Color leafLight = TreeColour(p, SDL_Color{150, 184, 88, 255}, haze);
    for (int i = 0; i < 4; ++i) {
        const float a = Hash01(i + 10, seed);
        const float cx = x + lean + (a - 0.5f) * 0.36f * height;
        const float cy =
            ground - height * (0.62f + 0.1f * static_cast<float>(i % 2) + 0.12f * Hash01(i + 20, seed));
        const float r = height * (0.15f + 0.06f * Hash01(i + 30, seed));
        p.disc(cx, cy, r, 1.15f * r, leafLight, leafDark, 6);
    }
}

void Bush(Painter& p, float x, float ground, float height, float haze, unsigned seed) {
    const SDL_Color dark = TreeColour(p, SDL_Color{46, 82, 44, 255}, haze);
    const SDL_Color light = TreeColour(p, SDL_Color{88, 126, 60, 255}, haze);
    for (int i = 0; i < 3; ++i) {
        // The three lumps sit at u = −0.5, 0 and 0.5. The side lumps are scaled by 0.8, and each
        // centre is 0.9 r up, so its lower edge sinks just below the ground.
        const float u = static_cast<float>(i) / 2.0f - 0.5f;
        const float r = height * (0.34f + 0.14f * Hash01(i, seed)) * (1.0f - 0.4f * std::fabs(u));
        p.disc(x + u * height * 0.8f, ground - 0.9f * r, 1.15f * r, r, light, dark, 6);
    }
}

void PalmTree(Painter& p, float x, float ground, float height, float haze, unsigned seed) {
    // The trunk follows the curve a climber follows; only the crown's sway is added on top.
    const float lean = 0.12f * (Hash01(2, seed) - 0.5f);
    // The bend is at most about ±0.81. The trunk top is shifted by 0.5 · height · bend plus the
    // sway, while its foot (f = 0) stays at x; for example, height 60 with bend 0.3 puts the crown
    // 9 to the side.
    const float bend = 6.0f * lean + 0.9f * (Hash01(5, seed) - 0.5f);
    const float t = p.v.mTime;
    const float fs = static_cast<float>(seed);
    const float sway = 1.2f * std::sin(0.5f * t + fs);
    auto trunkAt = [&](float f, float& tx, float& ty) {
        tx = x + 0.5f * height * bend * f * f + sway * f * f;
        ty = ground - height * f;
    };
    const SDL_Color barkA = TreeColour(p, SDL_Color{134, 108, 76, 255}, haze);
    const SDL_Color barkB = TreeColour(p, SDL_Color{104, 82, 58, 255}, haze);
    constexpr int SEGMENTS = 8;
    float px = 0.0f;
    float py = 0.0f;
    trunkAt(0.0f, px, py);
    for (int i = 1; i <= SEGMENTS; ++i) {
        const float f0 = static_cast<float>(i - 1) / SEGMENTS;
        const float f1 = static_cast<float>(i) / SEGMENTS;
        float nx = 0.0f;
        float ny = 0.0f;
        trunkAt(f1, nx, ny);
        // The trunk is 1.3 wide at the foot and 0.8 at the crown. The two bark shades alternate to
        // show rings.
        const float w0 = 0.5f * (2.6f - 1.0f * f0);
        const float w1 = 0.5f * (2.6f - 1.0f * f1);
        const SDL_Color c = i % 2 == 0 ? barkA : barkB;
        p.quad(p.S(px - w0, py), p.S(px + w0, py), p.S(nx + w1, ny), p.S(nx - w1, ny), c);
        px = nx;
        py = ny;
    }
    const float crownX = px;
    const float crownY = py;
    const SDL_Color frondDark = TreeColour(p, SDL_Color{46, 104, 48, 255}, haze);
    const SDL_Color frondLight = TreeColour(p, SDL_Color{84, 148, 64, 255}, haze);
    // There are 6 or more fronds, spread from −2.7 to +2.7 radians. Angle 0 points straight up
    // because screen y grows downwards, and the shared wave turns them all together.
    const int fronds = 6 + static_cast<int>(3.0f * Hash01(6, seed));
    const float wave = 0.12f * std::sin(1.1f * t + 0.7f * fs);
    const float len = 10.0f + 0.18f * height;
    for (int k = 0; k < fronds; ++k) {
        const float a = -2.7f + 5.4f * static_cast<float>(k) / static_cast<float>(fronds - 1) + wave;
        // each frond arches out and droops towards its tip
        Vec2 prev{crownX, crownY};
        for (int s = 1; s <= 3; ++s) {
            const float q = static_cast<float>(s) / 3.0f;
            const float ax = crownX + std::sin(a) * len * q;
            // The q² term pulls each frond down more towards its tip; the frond narrows from 1.8
            // at the crown.
            const float ay = crownY - std::cos(a) * len * q + 0.35f * len * q * q;
            const float w = 1.8f * (1.0f - 0.7f * q);
            const float nxn = -(ay - prev.y);
            const float nyn = ax - prev.x;
            // The segment's normal sets the frond's width. The floor of 0.001 stops a division by
            // zero when two points coincide.
            const float nl = std::max(0.001f, std::sqrt(nxn * nxn + nyn * nyn));
            const float ox = nxn / nl * w;
            const float oy = nyn / nl * w;
            p.tri(p.S(prev.x - ox, prev.y - oy), p.S(prev.x + ox, prev.y + oy), p.S(ax, ay),
                  s == 1 ? frondLight : frondDark);
            prev = Vec2{ax, ay};
        }
    }
    const SDL_Color nut = TreeColour(p, SDL_Color{96, 70, 40, 255}, haze);
    // Three nuts hang below the crown at −1.6, 0 and +1.6, with the middle one 0.6 lower.
    for (int k = 0; k < 3; ++k) {
        p.disc(crownX - 1.6f + 1.6f * static_cast<float>(k), crownY + 1.6f + 0.6f * static_cast<float>(k % 2),
               1.3f, nut, 6);
    }
}

// u runs from −1 to 1 across the stack and gives 0 outside it. The lean shifts the profile most at
// the middle, since (1 − u²) vanishes at the edges, so the foot stays in place. A plain stack has
// a rounded top: at uu = 0.5, (1 − 0.5^2.4)^0.6 ≈ 0.88. An arch stack uses a flatter exponent of 5
// with a slight dip at the centre. Two noise layers then roughen the outline by a few percent.
float StackTop(const SeaStack& st, float u) {
    if (std::fabs(u) >= 1.0f) {
        return 0.0f;
    }
    const float uu = u - 0.25f * st.lean * (1.0f - u * u);
    float body = 0.0f;
    if (st.arch) {
        body = (1.0f - 0.12f * std::exp(-uu * uu / 0.08f)) *
               std::pow(std::max(0.0f, 1.0f - std::pow(std::fabs(uu), 5.0f)), 0.45f);
    } else {
        body = std::pow(std::max(0.0f, 1.0f - std::pow(std::fabs(uu), 2.4f)), 0.6f);
    }
    const float rough =
        1.0f + 0.07f * ValueNoise1D(7.0f * u, st.seed) + 0.03f * ValueNoise1D(23.0f * u, st.seed + 1u);
    return st.h * body * rough;
}

// Height above the sea of the arch's roof at u (0 where there is no opening).
float StackHole(const SeaStack& st, float u) {
    if (!st.arch || std::fabs(u) >= 0.42f) {
        return 0.0f;
    }
    const float q = u / 0.42f;
    // The roof is a half ellipse 0.84 wide in u and 0.62 h high at the centre; at u = 0.21, q =
    // 0.5 gives 0.62 · 0.866 h ≈ 0.54 h.
    return 0.62f * st.h * std::sqrt(std::max(0.0f, 1.0f - q * q));
}

// Unit directions of an eight-cornered boulder, worked out once.
struct Octagon {
    float mCos[8];
    float mSin[8];
    float mShade[8]; // Lambert light of the facet between corner k and k + 1
    Octagon() {
        // Light from the upper left and towards the viewer.
        const float lx = -0.5f;
        const float ly = -0.62f;
        const float lz = 0.6f;
        const float len = std::sqrt(lx * lx + ly * ly + lz * lz);
        for (int k = 0; k < 8; ++k) {
            const float a = TWO_PI_F * static_cast<float>(k) / 8.0f;
            mCos[k] = std::cos(a);
            mSin[k] = std::sin(a);
            const float mid = a + TWO_PI_F / 16.0f;
            // a facet tilted outwards: its normal leans towards the facet's direction
            const float nx = 0.62f * std::cos(mid);
            const float ny = 0.62f * std::sin(mid);
            const float nz = 0.78f;
            const float lambert = std::max(0.0f, (nx * lx + ny * ly + nz * lz) / len);
            // The normals are close to unit length, so the shade runs from 0.5 for facets turned
            // away up to about 1.12 for those facing the upper-left light.
            mShade[k] = 0.5f + 0.62f * lambert;
        }
    }
};

const Octagon& Oct() {
    // The table is built on the first call and shared by every boulder after that.
    static const Octagon sOct;
    return sOct;
}

// One boulder: eight shaded facets, a shadow below it where asked for and, now and then, a crack.
} // namespace

void Boulder(Painter& p, float cx, float cy, float r, SDL_Color tone, unsigned seed, int i, bool shadow) {
    const Octagon& o = Oct();
    Vec2 corner[8];
    for (int k = 0; k < 8; ++k) {
        // The corners vary from 0.78 to 1.12 of r and are squashed to 0.8 vertically. i · 8 + k
        // gives each boulder with the same seed its own outline.
        const float rr = r * (0.78f + 0.34f * Hash01(i * 8 + k, seed));
        corner[k] = p.S(cx + rr * o.mCos[k], cy + 0.8f * rr * o.mSin[k]);
    }
    const Vec2 c = p.S(cx, cy);
    if (shadow) {
        // the lower half of the outline, shifted down and right
        const Vec2 off = p.S(cx + 0.18f * r, cy + 0.3f * r);
        const SDL_Color dark = Scale(tone, 0.68f); // opaque, so the batch stays one run
        // With y growing downwards, corners 0, 2 and 4 are the right, bottom and left ones. The
        // shadow is drawn before the facets so they cover its upper part.
        p.shiftedTri(off, corner[0], corner[2], c, dark);
        p.shiftedTri(off, corner[2], corner[4], c, dark);
    }
    // The centre colour equals the facet shade for a Lambert value of 0.6 (0.872 of the tone), so
    // all facets blend to one middle.
    const SDL_Color middle = Scale(tone, 0.5f + 0.62f * 0.6f);
    for (int k = 0; k < 8; ++k) {
        const SDL_Color facet = Scale(tone, o.mShade[k]);
        p.tri(c, corner[k], corner[(k + 1) & 7], middle, facet, facet);
    }
    // Boulders with this hash below 0.3 get a crack 0.5 wide.
    if (Hash01(i, seed + 7u) < 0.3f) {
        const SDL_Color crack = Scale(tone, 0.45f);
        const float a = 0.6f * r;
        p.line(cx - a * 0.5f, cy - a * 0.4f, cx + a * 0.2f, cy + a * 0.5f, 0.5f, crack);
    }
}

// Undoes S's scaling about mOx to turn the screen width into a world x range. A zoom or scale of 0
// or less counts as 1. For example, with camX 100, viewOX 0, margin 4, width 800, zoom 2, mOx 0
// and scale 0.5, the range is lo = 192 and hi = 1008.
void VisibleRange(const Painter& p, float screenW, float margin, float& lo, float& hi) {
    // The view zoom shows the screen from mViewOX on, W / zoom wide.
    const float zoom = p.v.mZoom > 0.0f ? p.v.mZoom : 1.0f;
    const float left = p.v.mCamX + p.v.mViewOX - margin;
    const float right = p.v.mCamX + p.v.mViewOX + screenW / zoom + margin;
    const float sc = p.mSc > 0.0f ? p.mSc : 1.0f;
    lo = (left - p.mOx) / sc + p.mOx;
    hi = (right - p.mOx) / sc + p.mOx;
}

// Hash bands: below 0.58 spruce, to 0.82 pine, to 0.92 birch, and the rest bush, unless bushes are
// not allowed, in which case birch. Palms are never picked here.
TreeKind PickTree(unsigned seed, bool allowBush) {
    const float h = Hash01(77, seed);
    if (h < 0.58f) {
        return TREE_SPRUCE;
    }
    if (h < 0.82f) {
        return TREE_PINE;
    }
    if (h < 0.92f || !allowBush) {
        return TREE_BIRCH;
    }
    return TREE_BUSH;
}

void Tree(Painter& p, TreeKind kind, float x, float ground, float height, float haze, unsigned seed) {
    switch (kind) {
    case TREE_SPRUCE:
        Conifer(p, x, ground, height, haze, seed, false);
        break;
    case TREE_PINE:
        Conifer(p, x, ground, height, haze, seed, true);
        break;
    case TREE_BIRCH:
        Birch(p, x, ground, height, haze, seed);
        break;
    case TREE_BUSH:
        Bush(p, x, ground, height, haze, seed);
        break;
    case TREE_PALM:
        PalmTree(p, x, ground, height, haze, seed);
        break;
    }
}

// The stack is clipped to the visible range plus a margin of 4. Each 3-wide column is a quad from
// the top outline down to the arch roof, or to the waterline where there is no arch. World heights
// are negative y, and colour is graded by height. Boulders are then scattered over the face.
void DrawSeaStack(Painter& p, const SeaStack& st, float cx) {
    const SDL_Color haze = p.lit(STACK_HAZE);
    auto tone = [&](SDL_Color c) { return MixColor(p.lit(c), haze, 0.24f); };
    const SDL_Color top = tone(SDL_Color{84, 86, 92, 255});
    const SDL_Color bottom = tone(SDL_Color{46, 50, 58, 255});
    const float half = 0.5f * st.w;
    float lo = 0.0f;
    float hi = 0.0f;
    VisibleRange(p, p.v.mW, 4.0f, lo, hi);
    const float x0 = std::max(cx - half, lo);
    const float x1 = std::min(cx + half, hi);
    if (x0 >= x1) {
        return;
    }
    // Columns 3 wide on a lattice fixed to the stack, from the water or the arch's roof up.
    const int k0 = static_cast<int>(std::floor((x0 - (cx - half)) / 3.0f));
    const int k1 = static_cast<int>(std::ceil((x1 - (cx - half)) / 3.0f));
    auto colour = [&](float hgt) {
        // The max(1, h) guard keeps very low stacks from dividing by zero.
        return MixColor(bottom, top, std::min(1.0f, hgt / std::max(1.0f, st.h)));
    };
    for (int k = k0; k < k1; ++k) {
        const float xa = cx - half + 3.0f * static_cast<float>(k);
        const float xb = std::min(xa + 3.0f, cx + half);
        const float ua = (xa - cx) / half;
        const float ub = (xb - cx) / half;
        const float ta = StackTop(st, ua);
        const float tb = StackTop(st, ub);
        if (ta <= 0.0f && tb <= 0.0f) {
            continue;
        }
        const float ha = StackHole(st, ua);
        const float hb = StackHole(st, ub);
        p.quad(p.S(xa, -ta), p.S(xb, -tb), p.S(xb, -hb), p.S(xa, -ha), colour(ta), colour(tb), colour(hb),
               colour(ha));
    }
    // Boulders on a 20 x 22 grid, each placed by the seed inside the stack.
    const SDL_Color tones[3] = {tone(SDL_Color{104, 104, 108, 255}), tone(SDL_Color{110, 100, 90, 255}),
                                tone(SDL_Color{92, 102, 116, 255})};
    const int cols = static_cast<int>(std::ceil(st.w / 20.0f));
    const int rows = static_cast<int>(std::ceil(st.h / 22.0f));
    for (int gx = 0; gx < cols; ++gx) {
        for (int gy = 0; gy < rows; ++gy) {
            // gx · 64 + gy gives each grid cell its own hash index while there are fewer than 64
            // rows.
            const int i = gx * 64 + gy;
            const float bx =
                cx - half + 20.0f * (static_cast<float>(gx) + 0.2f + 0.6f * Hash01(i, st.seed + 11u));
            if (bx < lo || bx > hi) {
                continue;
            }
            const float u = (bx - cx) / half;
            const float hgt = 22.0f * (static_cast<float>(gy) + 0.2f + 0.6f * Hash01(i, st.seed + 12u));
            const float r = 4.0f + 4.0f * Hash01(i, st.seed + 13u);
            if (Hash01(i, st.seed + 16u) < 0.35f) {
                continue; // bare rock between the boulders
            }
            // A boulder is kept only if it fits under the top and at least 2 above the arch roof.
            // Without an arch, the −100 makes the lower test always pass.
            if (hgt + r > StackTop(st, u) || hgt - r < StackHole(st, u) + (st.arch ? 2.0f : -100.0f)) {
                continue;
            }
            const SDL_Color t =
                MixColor(tones[static_cast<int>(3.0f * Hash01(i, st.seed + 14u)) % 3], colour(hgt), 0.5f);
            Boulder(p, bx, -hgt, r, t, st.seed + 15u, i, false); // far away: no shadow
        }
    }
}

} // namespace Harbour
