// Bottom animals: where crabs and octopuses are, and which get drawn (not those the net took).
#include "Seabed.hpp"
#include "SeabedPaint.hpp"

#include "Hash.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

using namespace SeabedPaint;

namespace {

const SDL_Color sStarCols[3] = {{222, 112, 50, 255}, {146, 66, 124, 255}, {196, 60, 58, 255}};
const SDL_Color sAnemoneCrowns[3] = {{236, 232, 222, 255}, {204, 62, 66, 255}, {234, 146, 82, 255}};

// Same 0..2 mapping as in the painter file; it keeps negative colour indices inside the
// three-entry tables.
int Variant(int v) {
    return ((v % 3) + 3) % 3;
}

void PaintSeaStar(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footY,
                  const Shade& sh) {
    float s = c.mSize;
    SDL_Color col = sh(sStarCols[Variant(c.mColor)]);
    SDL_Color dark = Scale(col, 0.72f);
    SDL_Color pale = Scale(col, 1.25f);
    // The rotation comes from the seed, so a star keeps the same orientation every frame.
    float rot = Hash01(static_cast<int>(c.mSeed % 10000u), 91) * PI_F;
    // Lying flat and seen from a low angle: the star is squashed vertically.
    constexpr float FLAT = 0.45f;
    Vec2 ctr = ToScreen(view, c.mX, footY - 0.28f * s);
    // Polar point around the centre, with its vertical part squashed by FLAT.
    auto at = [&](float a, float r) { return Vec2{ctr.x + std::cos(a) * r, ctr.y + std::sin(a) * r * FLAT}; };
    for (int k = 0; k < 5; ++k) {
        float a = rot + static_cast<float>(k) * TWO_PI_F / 5.0f;
        Vec2 tip = at(a, s);
        // Each arm is two triangles, from the centre through base points 0.55 rad either side of
        // the arm to its tip. The differing corner colours give each arm a lit half and a dark
        // half.
        Vec2 l = at(a - 0.55f, 0.34f * s);
        Vec2 r = at(a + 0.55f, 0.34f * s);
        Tri(batch, ctr, l, tip, col, dark, dark);
        Tri(batch, ctr, tip, r, col, dark, col);
    }
    // Only stars larger than 6 get the central disc and two dots per arm.
    if (s > 6.0f) {
        Ellipse(batch, ctr.x, ctr.y, 0.3f * s, 0.3f * s * FLAT, pale, col, 8);
        float dr = 0.07f * s;
        for (int k = 0; k < 5; ++k) {
            float a = rot + static_cast<float>(k) * TWO_PI_F / 5.0f;
            for (int d = 0; d < 2; ++d) {
                Vec2 p = at(a, (d == 0 ? 0.45f : 0.7f) * s);
                Tri(batch, Vec2{p.x - dr, p.y}, Vec2{p.x, p.y - dr}, Vec2{p.x + dr, p.y}, pale, pale, pale);
            }
        }
    }
}

// Nine spines fan over angles π+π/18 to 2π−π/18. With screen y pointing down these all point
// upward. The body ellipse is painted last and covers the spine roots.
void PaintUrchin(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footY,
                 const Shade& sh) {
    float s = c.mSize;
    // A non-zero colour picks the pink body; zero picks the dark purple one.
    SDL_Color body = sh(c.mColor != 0 ? Rgb(178, 94, 104) : Rgb(78, 42, 76));
    SDL_Color spine = Scale(body, 0.8f);
    SDL_Color spineTip = Scale(body, 1.3f);
    Vec2 ctr = ToScreen(view, c.mX, footY - 0.55f * s);
    unsigned sd = c.mSeed % 9973u;
    for (int k = 0; k < 9; ++k) {
        // The small hashed jitter keeps the spines from looking evenly combed.
        float a = PI_F + (static_cast<float>(k) + 0.5f) / 9.0f * PI_F + 0.12f * (Hash01(k, sd) - 0.5f);
        float len = (0.85f + 0.35f * Hash01(k + 20, sd)) * s;
        float ca = std::cos(a);
        float sa = std::sin(a);
        Vec2 p{ctr.x + ca * 0.8f * s, ctr.y + sa * 0.6f * s};
        Vec2 q{ctr.x + ca * (0.8f * s + len), ctr.y + sa * (0.6f * s + len)};
        // Spine roots are at least 0.7 px wide so tiny urchins still show.
        Segment(batch, p, q, std::max(0.7f, 0.18f * s), 0.2f, spine, spineTip);
    }
    Ellipse(batch, ctr.x, ctr.y, s, 0.8f * s, Scale(body, 1.15f), Scale(body, 0.75f), 10);
}

void PaintAnemone(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footY,
                  const Shade& sh) {
    float s = c.mSize;
    // A non-zero colour gives the short red-columned anemone at half height.
    float colH = c.mColor != 0 ? 0.5f * s : s;
    float colW = 0.16f * s; // half of the column's width
    SDL_Color column = sh(c.mColor != 0 ? Rgb(160, 70, 60) : Rgb(206, 200, 188));
    SDL_Color crown = sh(sAnemoneCrowns[Variant(c.mColor)]);
    Vec2 foot = ToScreen(view, c.mX, footY);
    Vec2 top{foot.x, foot.y - colH};
    // The column, a little wider at the foot and the mouth.
    Quad(batch, Vec2{foot.x - colW * 1.4f, foot.y + 0.5f}, Vec2{foot.x + colW * 1.4f, foot.y + 0.5f},
         Vec2{top.x + colW * 1.1f, top.y}, Vec2{top.x - colW * 1.1f, top.y}, Scale(column, 0.75f),
         Scale(column, 0.75f), column, column);
    Ellipse(batch, top.x, top.y, colW * 1.5f, 0.5f * colW, Scale(column, 1.1f), column, 8);
    // The crown sway follows view time, offset per animal by mPhase.
    float sway = std::sin(1.3f * view.mTime + c.mPhase) * 0.25f;
    SDL_Color tipC = Scale(crown, 1.15f);
    float w = std::max(0.6f, 0.13f * s);
    for (int k = 0; k < 9; ++k) {
        // f runs from −0.5 to 0.5 across the nine tentacles. The splay reaches ±1.25 rad plus
        // sway, and the outer tentacles are up to 12.5% shorter.
        float f = static_cast<float>(k) / 8.0f - 0.5f;
        float a = 2.5f * f + sway;
        float len = 0.62f * s * (1.0f - 0.25f * std::fabs(f));
        Vec2 p{top.x + f * 2.4f * colW, top.y};
        Vec2 m{p.x + std::sin(a) * len * 0.55f, p.y - std::cos(a) * len * 0.55f};
        // The outer segment bends 1.35 times further, so tentacles curl outward.
        float a2 = a * 1.35f + 0.3f * sway;
        Vec2 q{m.x + std::sin(a2) * len * 0.45f, m.y - std::cos(a2) * len * 0.45f};
        Segment(batch, p, m, w, 0.8f * w, crown, crown);
        Segment(batch, m, q, 0.8f * w, 0.3f * w, crown, tipC);
    }
}

void PaintMussels(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footY,
                  const Shade& sh) {
    float s = c.mSize;
    // There are at least three shells. For example, size 11 gives 11/2.2 = 5.
    int n = std::max(3, static_cast<int>(s / 2.2f));
    SDL_Color light = sh(Rgb(96, 110, 140));
    SDL_Color dark = sh(Rgb(44, 48, 70));
    SDL_Color mid = Mix(light, dark, 0.5f);
    unsigned sd = c.mSeed % 9973u;
    float spanW = 0.9f * s;
    for (int k = 0; k < n; ++k) {
        // Because n is at least 3, n−1 is never zero; f spans −0.5..0.5 across the clump.
        float f = static_cast<float>(k) / static_cast<float>(n - 1) - 0.5f;
        float x = c.mX + f * spanW;
        float lean = 0.9f * f + 0.35f * (Hash01(k, sd) - 0.5f);
        float len = (0.45f + 0.25f * Hash01(k + 10, sd)) * s;
        // A shell: narrow at the hinge in the clump, widest past the middle, rounded at the tip.
        Vec2 p = ToScreen(view, x, footY + 0.5f);
        Vec2 dir{std::sin(lean), -std::cos(lean)};
        Vec2 m{p.x + dir.x * len * 0.6f, p.y + dir.y * len * 0.6f};
        Vec2 q{p.x + dir.x * len, p.y + dir.y * len};
        // Shell widths are fixed in pixels and do not scale with size.
        Segment(batch, p, m, 1.0f, 2.6f, light, mid);
        Segment(batch, m, q, 2.6f, 1.2f, mid, dark);
    }
}

void PaintSmallCritter(GeometryBatch& batch, const SeabedView& view, const SeaCritter& c, float footY,
                       const Shade& sh) {
    // Any type not named in the switch is painted as mussels.
    switch (c.mType) {
    case SeaCritter::SEA_STAR:
        PaintSeaStar(batch, view, c, footY, sh);
        break;
    case SeaCritter::URCHIN:
        PaintUrchin(batch, view, c, footY, sh);
        break;
    case SeaCritter::ANEMONE:
        PaintAnemone(batch, view, c, footY, sh);
        break;
    default:
        PaintMussels(batch, view, c, footY, sh);
        break;
    }
}

} // namespace

namespace Seabed {

// The crab's offset is sin³ of its clock. Its time derivative, 3·sin²·cos, is zero both at home
// and at the turning points, so the crab pauses in both places and moves fastest in between. Step
// is tied to the offset, so legs cycle only while x changes; at the full 70 px, step is 98.
void CrabPose(const SeaCritter& critter, float time, float& x, float& step) {
    // Speed is 0.09 plus a seeded share of 0.05, so crabs drift out of step with one another.
    float speed = 0.09f + 0.05f * Hash01(static_cast<int>(critter.mSeed % 10000u), 13);
    float s = std::sin(time * speed + critter.mPhase);
    float offset = s * s * s * CRAB_RANGE_PX;
    x = critter.mX + offset;
    step = 1.4f * offset;
}

// The octopus runs one cycle per hashed period. For the first 35% it is at home, then crawls out
// until 50%, rests away until 85%, and crawls back. Travel carries the signed distance only during
// the two crawls. Smoothstep easing starts and ends each crawl at zero speed.
void OctopusPose(const SeaCritter& critter, float time, float& x, float& lift, float& travel) {
    int sd = static_cast<int>(critter.mSeed % 9973u);
    float period = 80.0f + 40.0f * Hash01(sd, 17);
    // std::fmod keeps the dividend's sign, so a negative time would give a negative f. Adding one
    // period brings it into [0, period).
    float f = std::fmod(critter.mPhase * period + time, period);
    if (f < 0.0f) {
        f += period;
    }
    f /= period;
    float dist = 60.0f + 70.0f * Hash01(sd, 18);
    // Bit 1 of the seed decides whether the outing goes left or right.
    if ((critter.mSeed & 2u) == 0) {
        dist = -dist;
    }
    float u = 0.0f;
    travel = 0.0f;
    if (f < 0.35f) {
        u = 0.0f;
    } else if (f < 0.5f) {
        u = (f - 0.35f) / 0.15f;
        travel = dist;
    } else if (f < 0.85f) {
        u = 1.0f;
    } else {
        u = 1.0f - (f - 0.85f) / 0.15f;
        travel = -dist;
    }
    float eased = u * u * (3.0f - 2.0f * u);
    x = critter.mX + eased * dist;
    // The lift falls from mLift to zero over the first quarter of the eased move; for example,
    // eased 0.1 keeps 0.6 of mLift. The octopus leaves its raised perch early and walks the rest
    // of the way on the ground.
    lift = (1.0f - std::min(1.0f, eased / 0.25f)) * critter.mLift;
}

// Uses the same pose functions as the painters, so the returned position matches where the critter
// is drawn. The foot is the world ground at the posed x, raised by the lift. Types other than
// crabs and octopuses stay at their fixed mX and mLift.
void CritterPos(const World& world, const SeaCritter& critter, float time, float& x, float& y) {
    float lift = critter.mLift;
    if (critter.mType == SeaCritter::CRAB) {
        float step = 0.0f;
        CrabPose(critter, time, x, step);
    } else if (critter.mType == SeaCritter::OCTOPUS) {
        float travel = 0.0f;
        OctopusPose(critter, time, x, lift, travel);
    } else {
        x = critter.mX;
    }
    y = world.groundY(x) - lift;
}

void DrawCaught(const SeaCritter& critter, Vec2 pos, float time, const SeabedView& view) {
    // The batch is kept between calls and flushed at the end of each one.
    static GeometryBatch sBatch;
    float size = critter.mSize;
    if (critter.mType == SeaCritter::CRAB) {
        // The foot is placed 0.4 size below pos so the body hangs around pos. The slope is 0, and
        // step runs on time × 7, so the legs keep paddling in the net.
        PaintCrab(sBatch, view, critter, pos.x, pos.y + 0.4f * size, 0.0f, time * 7.0f,
                  time + 3.0f * critter.mPhase);
    } else if (critter.mType == SeaCritter::OCTOPUS) {
        // The octopus flips facing whenever the sine changes sign. It is painted crawling with
        // fright 0.
        float facing = std::sin(0.6f * time + critter.mPhase) < 0.0f ? -1.0f : 1.0f;
        PaintOctopus(sBatch, view, critter, pos.x, pos.y + 0.5f * size, facing, 0.0f, true, time);
    }
    sBatch.flush();
}

} // namespace Seabed

namespace SeabedPaint {

// The first cull uses each critter's home x with a 150 px margin, so a crab within CRAB_RANGE_PX
// of home is not dropped before it is posed. A tighter cull at the posed position follows for each
// type. isGone takes the index, which is why the loop counts with an int.
void DrawCritters(GeometryBatch& batch, const Scene& scene) {
    const World& world = scene.mWorld;
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    const float t = view.mTime;
    int count = static_cast<int>(world.mCritters.size());
    for (int i = 0; i < count; ++i) {
        const SeaCritter& c = world.mCritters[static_cast<size_t>(i)];
        if (!OnScreenX(view, c.mX, 150.0f) || world.isGone(i)) {
            continue;
        }
        if (c.mType == SeaCritter::CRAB) {
            float x = 0.0f;
            float step = 0.0f;
            Seabed::CrabPose(c, t, x, step);
            float footY = g.groundY(x);
            if (!OnScreenX(view, x, 20.0f) || !OnScreenY(view, footY - 20.0f, footY + 20.0f)) {
                continue;
            }
            // A central difference over ± one size. For example, ground 100 at x−5 and 102 at x+5
            // with size 5 gives slope 0.2.
            float slope = (g.groundY(x + c.mSize) - g.groundY(x - c.mSize)) / (2.0f * c.mSize);
            PaintCrab(batch, view, c, x, footY, slope, step, t + 3.0f * c.mPhase);
        } else if (c.mType == SeaCritter::OCTOPUS) {
            float x = 0.0f;
            float lift = 0.0f;
            float travel = 0.0f;
            Seabed::OctopusPose(c, t, x, lift, travel);
            float footY = g.groundY(x) - lift;
            if (!OnScreenX(view, x, 40.0f) || !OnScreenY(view, footY - 40.0f, footY + 40.0f)) {
                continue;
            }
            // The octopus crawls only while travel is non-zero. It then faces the direction of
            // travel; at rest, bit 0 of the seed picks the side.
            bool crawling = travel != 0.0f;
            float facing = crawling ? (travel > 0.0f ? 1.0f : -1.0f) : ((c.mSeed & 1u) ? 1.0f : -1.0f);
            // The fright callback is optional. Its result is clamped to 0..1 and evaluated at the
            // octopus's home x rather than its posed x.
            float fright = view.mOctopusFright ? std::clamp(view.mOctopusFright(view.mFrightSource, c.mX), 0.0f, 1.0f) : 0.0f;
            PaintOctopus(batch, view, c, x, footY, facing, fright, crawling, t);
        } else {
            float footY = g.groundY(c.mX) - c.mLift;
            if (!OnScreenX(view, c.mX, 20.0f) || !OnScreenY(view, footY - 20.0f, footY + 20.0f)) {
                continue;
            }
            // Critters raised above the ground are shaded at their own point; those on the ground
            // share the column's shade.
            Shade sh = c.mLift > 0.0f ? g.shadeAt(c.mX, footY) : g.shade(c.mX);
            PaintSmallCritter(batch, view, c, footY, sh);
        }
    }
}

} // namespace SeabedPaint
