// The cutter and the net boat: yaw columns (side view, bow east -> bow-on) x 2 rows; row 1
// holds only the lit windows and lamps, for laying over row 0 at night.
//
// Boat-local units as the game uses them: lx towards the bow, ly down, lz towards the viewer,
// origin at the waterline amidships; the sheet is drawn at half scale with the origin at
// cell point (120, 144). Windows, funnel top, mast lamp, rod and gantry sit exactly where the
// game expects them.
#include "Boats.hpp"
#include "FishKit.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>

namespace Boats {

namespace {

constexpr float SPRITE_PX_PER_UNIT = 2.0f;
constexpr float ORIGIN_X = 120.0f;
constexpr float ORIGIN_Y = 144.0f;

constexpr float BOW_X = 48.0f;
constexpr float STERN_X = -50.0f;
constexpr float HOUSE_AFT = -32.0f;
constexpr float HOUSE_FWD = -1.0f;
constexpr float HOUSE_HALF = 12.0f;
constexpr float HOUSE_ROOF = -38.0f;
constexpr float MAST_X = 12.0f;

Paint Glass(SDL_Color glow = {255, 212, 136, 255}) {
    Paint p;
    p.mColor = C(78, 122, 142);
    p.mShine = 0.7f;
    p.mGlow = true;
    p.mGlowColor = glow;
    return p;
}

Paint Lens() {
    return Glass({255, 244, 210, 255});
}

struct Livery {
    SDL_Color mHull;
    SDL_Color mStripe;
    SDL_Color mBottom;
    SDL_Color mHouse;
    SDL_Color mRoof;
    SDL_Color mTrim;
    SDL_Color mFunnel;
    SDL_Color mFunnelBand;
};

const Livery CUTTER = {C(178, 46, 36),   C(238, 234, 222), C(92, 34, 30), C(238, 236, 228),
                       C(150, 154, 158), C(40, 60, 90),    C(34, 34, 38), C(214, 60, 40)};
const Livery NET_BOAT = {C(44, 86, 54),    C(232, 200, 80), C(80, 36, 32), C(232, 224, 198),
                         C(120, 126, 120), C(60, 70, 60),   C(40, 40, 40), C(232, 200, 80)};

float Sheer(float lx) {
    return -11.5f - 4.5f * Smoothstep(5.0f, BOW_X, lx) * Smoothstep(5.0f, BOW_X, lx) -
           0.8f * Smoothstep(-30.0f, STERN_X, lx);
}

float Keel(float lx) {
    float k = 9.0f;
    if (lx > 22.0f) {
        k -= 14.0f * std::pow((lx - 22.0f) / (BOW_X - 22.0f), 1.8f);
    }
    if (lx < -38.0f) {
        k -= 5.0f * std::pow((-38.0f - lx) / 12.0f, 1.5f);
    }
    return k;
}

float HalfBeam(float lx) {
    if (lx > -4.0f) {
        float t = std::min(1.0f, (lx + 4.0f) / (BOW_X + 4.0f));
        return 15.5f * std::pow(std::max(0.0f, 1.0f - std::pow(t, 2.2f)), 0.55f);
    }
    float t = (-4.0f - lx) / (-4.0f - STERN_X);
    return 15.5f - 2.5f * t * t;
}

Body Hull(const Livery& lv) {
    Body hull;
    hull.mSections = 40;
    hull.mRing = 40;
    hull.mNoseBunch = 1.0f;
    hull.mShape = [](float s) {
        float lx = BOW_X - s * (BOW_X - STERN_X);
        Section sec;
        sec.mX = lx;
        float top = Sheer(lx);
        sec.mYc = top + 0.6f;
        sec.mTop = 0.6f;
        sec.mBottom = Keel(lx) - top;
        sec.mHalf = HalfBeam(lx);
        sec.mSquare = 2.0f + 1.0f * Smoothstep(0.0f, 0.45f, s);
        return sec;
    };
    hull.mPaint = [lv, shape = hull.mShape](float s, float, float h) {
        Section sec = shape(s);
        float ly = sec.mYc + (h >= 0.0f ? h * sec.mBottom : h * sec.mTop);
        if (h < -0.5f) {
            return P(C(150, 120, 86)); // deck
        }
        // Crisp stripes are added as bands; the surface itself only grades smoothly.
        return P(Mix(lv.mHull, lv.mBottom, Smoothstep(-1.0f, 1.5f, ly)), ly < 0.0f ? 0.25f : 0.1f);
    };
    return hull;
}

// Angle on the hull section at s where the surface reaches height ly (below the deck edge).
float HullAngle(const Body& hull, float s, float ly, bool nearSide) {
    Section sec = hull.mShape(s);
    float e = 2.0f / std::max(1.0f, sec.mSquare);
    float t = std::clamp((ly - sec.mYc) / std::max(0.01f, sec.mBottom), 0.0f, 1.0f);
    float a = std::acos(-std::pow(t, 1.0f / e));
    return nearSide ? a : 2.0f * PI_F - a;
}

// A painted band round the hull between two heights given as functions of lx.
void HullBand(Scene& sc, const Body& hull, const std::function<float(float)>& ly0,
              const std::function<float(float)>& ly1, const Paint& p, float sFrom = 0.0f, float sTo = 1.0f) {
    const int steps = 48;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < steps; ++i) {
            float sa = sFrom + (sTo - sFrom) * i / steps, sb = sFrom + (sTo - sFrom) * (i + 1) / steps;
            float xa = hull.mShape(sa).mX, xb = hull.mShape(sb).mX;
            float a0 = HullAngle(hull, sa, ly0(xa), side == 0), a1 = HullAngle(hull, sa, ly1(xa), side == 0);
            float b0 = HullAngle(hull, sb, ly0(xb), side == 0), b1 = HullAngle(hull, sb, ly1(xb), side == 0);
            Vec3 q[4] = {hull.point(sa, a0), hull.point(sb, b0), hull.point(sb, b1), hull.point(sa, a1)};
            Vec3 n = hull.normal(0.5f * (sa + sb), 0.25f * (a0 + a1 + b0 + b1));
            Vec3 mid = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
            for (Vec3& v : q) {
                v = v + n * 0.05f;
            }
            sc.decal({q[0], q[1], q[2], q[3]}, n, p, true, 2.0f, &mid);
        }
    }
}

void HullStripes(Scene& sc, const Body& hull, const Livery& lv) {
    HullBand(
        sc, hull, [](float lx) { return Sheer(lx) + 0.7f; }, [](float lx) { return Sheer(lx) + 2.3f; },
        P(lv.mStripe, 0.2f), 0.012f, 1.0f);
    HullBand(
        sc, hull, [](float) { return -0.6f; }, [](float) { return 1.3f; }, P(C(30, 30, 32), 0.25f), 0.03f,
        1.0f);
    HullBand(
        sc, hull, [](float) { return -1.0f; }, [](float) { return -0.6f; }, P(lv.mStripe, 0.2f), 0.03f, 1.0f);
}

// A window on a wall: dark frame, then glass a little proud of it, both sorted just in front
// of the wall they sit on (`wall` is the wall's centre).
void Window(Scene& sc, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 out, const Paint& frame, Vec3 wall) {
    Vec3 centre = (a + b + c + d) * 0.25f;
    auto grow = [&](Vec3 p, float k) { return centre + (p - centre) * k; };
    Vec3 f = out * 0.08f, g = out * 0.16f;
    sc.face({grow(a, 1.14f) + f, grow(b, 1.14f) + f, grow(c, 1.14f) + f, grow(d, 1.14f) + f}, frame, out,
            &wall, 0.02f);
    sc.face({a + g, b + g, c + g, d + g}, Glass(), out, &wall, 0.04f);
}

// A lamp box on a wall with its lens facing `out`.
void Lamp(Scene& sc, Vec3 at, Vec3 out, float r) {
    Vec3 side = Normalised(Cross(out, Vec3{0.0f, 1.0f, 0.0f}));
    Vec3 up{0.0f, -1.0f, 0.0f};
    sc.box(at - Vec3{r, r, r} * 1.1f, at + Vec3{r, r, r} * 1.1f, P(C(54, 54, 58)));
    Vec3 c = at + out * (1.12f * r);
    sc.face({c - side * r - up * r, c + side * r - up * r, c + side * r + up * r, c - side * r + up * r},
            Lens(), out, &at, 2.0f * r);
}

void Wheelhouse(Scene& sc, const Livery& lv) {
    const float bottom = -10.0f;
    const float topFwd = HOUSE_FWD - 2.5f; // raked front
    Paint wall = P(lv.mHouse, 0.15f);
    Paint frame = P(C(60, 64, 70));
    // Side walls (near and far), back wall, raked front.
    for (int side = -1; side <= 1; side += 2) {
        float z = side * HOUSE_HALF;
        Vec3 out{0.0f, 0.0f, static_cast<float>(side)};
        sc.face({{HOUSE_AFT, bottom, z},
                 {HOUSE_FWD, bottom, z},
                 {topFwd, HOUSE_ROOF, z},
                 {HOUSE_AFT, HOUSE_ROOF, z}},
                wall, out);
        for (int i = 0; i < 3; ++i) {
            float x0 = 9.0f * i - 28.0f, x1 = 9.0f * i - 22.0f;
            Window(sc, {x0, -25.0f, z}, {x1, -25.0f, z}, {x1, -33.0f, z}, {x0, -33.0f, z}, out, frame,
                   {0.5f * (HOUSE_AFT + HOUSE_FWD), -24.0f, z});
        }
        // A trim band under the windows.
        float tz = z + side * 0.06f;
        sc.face({{HOUSE_AFT, -22.5f, tz},
                 {HOUSE_FWD - 0.6f, -22.5f, tz},
                 {HOUSE_FWD - 0.9f, -21.0f, tz},
                 {HOUSE_AFT, -21.0f, tz}},
                P(lv.mTrim), out);
    }
    sc.face({{HOUSE_AFT, bottom, -HOUSE_HALF},
             {HOUSE_AFT, bottom, HOUSE_HALF},
             {HOUSE_AFT, HOUSE_ROOF, HOUSE_HALF},
             {HOUSE_AFT, HOUSE_ROOF, -HOUSE_HALF}},
            wall, {-1, 0, 0});
    sc.face({{HOUSE_FWD, bottom, HOUSE_HALF},
             {HOUSE_FWD, bottom, -HOUSE_HALF},
             {topFwd, HOUSE_ROOF, -HOUSE_HALF},
             {topFwd, HOUSE_ROOF, HOUSE_HALF}},
            wall, Normalised({1.0f, -0.09f, 0.0f}));
    // Front windows on the raked face.
    const float zs[3][2] = {{-10.5f, -4.0f}, {-3.0f, 3.0f}, {4.0f, 10.5f}};
    Vec3 frontOut = Normalised({1.0f, -0.08f, 0.0f});
    auto frontX = [&](float ly) {
        return HOUSE_FWD + (topFwd - HOUSE_FWD) * (ly - bottom) / (HOUSE_ROOF - bottom);
    };
    for (const auto& z : zs) {
        Vec3 a{frontX(-25.5f), -25.5f, z[1]}, b{frontX(-25.5f), -25.5f, z[0]},
            c{frontX(-33.5f), -33.5f, z[0]}, d{frontX(-33.5f), -33.5f, z[1]};
        Window(sc, a, b, c, d, frontOut, frame, {frontX(-24.0f), -24.0f, 0.0f});
    }
    // Door with a round port in the back wall.
    Vec3 backWall{HOUSE_AFT, -24.0f, 0.0f};
    sc.face({{HOUSE_AFT - 0.08f, -11.0f, 4.0f},
             {HOUSE_AFT - 0.08f, -11.0f, -4.0f},
             {HOUSE_AFT - 0.08f, -33.5f, -4.0f},
             {HOUSE_AFT - 0.08f, -33.5f, 4.0f}},
            P(Shade(lv.mHouse, 0.8f)), {-1, 0, 0}, &backWall, 0.02f);
    std::vector<Vec3> port;
    for (int k = 0; k < 12; ++k) {
        float t = -2.0f * PI_F * k / 12;
        port.push_back({HOUSE_AFT - 0.16f, -29.0f + 2.0f * std::sin(t), 2.0f * std::cos(t)});
    }
    sc.face(port, Glass(), {-1, 0, 0}, &backWall, 0.05f);
    // Deck lamps high on the wheelhouse sides.
    for (int side = -1; side <= 1; side += 2) {
        Lamp(sc, {HOUSE_AFT + 1.6f, -36.0f, side * (HOUSE_HALF + 0.9f)},
             {0.0f, 0.0f, static_cast<float>(side)}, 0.8f);
    }
    // Roof slab with an overhang, a visor over the front windows.
    sc.box({HOUSE_AFT - 1.5f, HOUSE_ROOF - 1.6f, -HOUSE_HALF - 1.0f},
           {HOUSE_FWD + 0.5f, HOUSE_ROOF, HOUSE_HALF + 1.0f}, P(lv.mRoof, 0.2f));
}

void Funnel(Scene& sc, const Livery& lv) {
    // The top sits at (-24, -51), where the game releases smoke. Stacked pieces, so no long
    // triangle reaches across another band.
    auto axis = [](float ly) {
        return Vec3{-23.2f - 0.8f * (ly - (HOUSE_ROOF - 1.0f)) / (-51.0f - (HOUSE_ROOF - 1.0f)), ly, 0.0f};
    };
    const float cuts[] = {HOUSE_ROOF - 1.0f, -41.5f, -44.5f, -48.5f, -51.0f};
    const Paint paints[] = {P(lv.mFunnelBand, 0.3f), P(lv.mFunnel, 0.3f), P(lv.mFunnelBand, 0.3f),
                            P(lv.mFunnel, 0.3f)};
    for (int i = 0; i < 4; ++i) {
        sc.cylinder(axis(cuts[i]), axis(cuts[i + 1]), 2.7f, 16, paints[i], i == 3);
    }
}

void Mast(Scene& sc, bool net) {
    Paint white = P(C(226, 228, 226), 0.3f);
    sc.cylinder({MAST_X, -12.0f, 0.0f}, {MAST_X, -66.0f, 0.0f}, 1.1f, 10, white, false);
    // Cross-tree with two small lamps, the masthead lamp on top.
    sc.box({MAST_X - 0.8f, -56.8f, -8.0f}, {MAST_X + 0.8f, -55.6f, 8.0f}, white);
    sc.cylinder({MAST_X, -66.0f, 0.0f}, {MAST_X, -68.6f, 0.0f}, 1.3f, 10, Lens(), true);
    sc.box({MAST_X - 1.5f, -69.4f, -1.5f}, {MAST_X + 1.5f, -68.6f, 1.5f}, P(C(40, 40, 44)));
    // Working lamps under the cross-tree ends.
    for (int side = -1; side <= 1; side += 2) {
        Lamp(sc, {MAST_X, -54.3f, side * 6.5f}, Normalised({0.3f, 0.2f, static_cast<float>(side)}), 0.8f);
    }
    // Stays down to the bow and the wheelhouse roof.
    sc.cylinder({MAST_X, -64.0f, 0.0f}, {BOW_X - 2.0f, Sheer(BOW_X - 2.0f) - 0.5f, 0.0f}, 0.25f, 5,
                P(C(70, 70, 74)), false);
    if (!net) {
        // A small radar scanner on the roof.
        sc.cylinder({-8.0f, HOUSE_ROOF - 1.6f, 0.0f}, {-8.0f, HOUSE_ROOF - 4.5f, 0.0f}, 0.6f, 8, white,
                    false);
        sc.box({-8.8f, HOUSE_ROOF - 5.6f, -5.0f}, {-7.2f, HOUSE_ROOF - 4.5f, 5.0f},
               P(C(230, 230, 230), 0.2f));
    }
    // Whip aerial at the back of the roof.
    sc.cylinder({-30.0f, HOUSE_ROOF - 1.6f, -9.0f}, {-31.0f, HOUSE_ROOF - 22.0f, -9.0f}, 0.22f, 5,
                P(C(40, 40, 40)), false);
}

void Rails(Scene& sc, float from, float to) {
    Paint steel = P(C(200, 204, 206), 0.5f);
    for (int side = -1; side <= 1; side += 2) {
        Vec3 prev{};
        for (int k = 0; k <= 5; ++k) {
            float lx = from + (to - from) * k / 5.0f;
            float z = side * std::max(0.5f, HalfBeam(lx) - 0.6f);
            Vec3 foot{lx, Sheer(lx), z}, top{lx, Sheer(lx) - 5.0f, z};
            sc.cylinder(foot, top, 0.3f, 5, steel, false);
            if (k > 0) {
                sc.cylinder(prev, top, 0.3f, 5, steel, false);
            }
            prev = top;
        }
    }
}

void Fenders(Scene& sc, const std::vector<float>& xs) {
    for (float lx : xs) {
        for (int side = -1; side <= 1; side += 2) {
            float z = side * (HalfBeam(lx) + 0.6f);
            sc.cylinder({lx, -6.0f, z - 0.7f * side}, {lx, -6.0f, z + 0.7f * side}, 2.0f, 14,
                        P(C(34, 34, 36), 0.3f), true);
        }
    }
}

void LifeRing(Scene& sc, Vec3 centre) {
    const int n = 16;
    for (int k = 0; k < n; ++k) {
        float t0 = 2.0f * PI_F * k / n, t1 = 2.0f * PI_F * (k + 1) / n;
        Vec3 a = centre + Vec3{2.6f * std::cos(t0), 2.6f * std::sin(t0), 0.0f};
        Vec3 b = centre + Vec3{2.6f * std::cos(t1), 2.6f * std::sin(t1), 0.0f};
        sc.cylinder(a, b, 0.75f, 8, P((k / 4) % 2 ? C(240, 240, 236) : C(236, 96, 30), 0.2f), false);
    }
}

void FishBoxes(Scene& sc) {
    const SDL_Color cols[3] = {C(40, 92, 170), C(230, 120, 40), C(40, 92, 170)};
    for (int k = 0; k < 3; ++k) {
        float y0 = -12.0f - 3.2f * k;
        sc.box({-44.0f + 0.3f * k, y0 - 3.0f, -6.0f}, {-36.0f + 0.3f * k, y0, 2.0f}, P(cols[k], 0.15f));
    }
}

void Gantry(Scene& sc) {
    // A-frame at the stern; the trawl warp leads from its block at (-57, -43).
    Paint orange = P(C(232, 118, 30), 0.3f);
    for (int side = -1; side <= 1; side += 2) {
        sc.box({-48.5f, -30.0f, side * 12.0f - 1.0f}, {-46.5f, -12.0f, side * 12.0f + 1.0f}, orange);
        sc.cylinder({-47.5f, -29.0f, side * 11.5f}, {-57.0f, -43.0f, side * 10.0f}, 1.0f, 10, orange, false);
        // Working lamps on the top corners.
        Lamp(sc, {-56.0f, -45.8f, side * 11.6f}, Normalised({0.2f, 0.3f, static_cast<float>(side)}), 0.9f);
        // Trawl doors hanging on the quarters.
        float z = side * (HalfBeam(-44.0f) + 0.8f);
        sc.box({-46.0f, -19.0f, z - 0.5f}, {-38.0f, -9.0f, z + 0.5f}, P(C(70, 62, 56), 0.2f));
        sc.box({-45.6f, -18.4f, z - 0.7f}, {-38.4f, -17.2f, z + 0.7f}, P(C(150, 80, 40)));
    }
    sc.cylinder({-57.0f, -43.0f, -10.5f}, {-57.0f, -43.0f, 10.5f}, 1.1f, 10, orange, true);
    sc.box({-58.0f, -42.0f, -1.2f}, {-56.0f, -39.0f, 1.2f}, P(C(50, 50, 54)));
    // Net drum with its green net wound on, and a few orange floats.
    Paint net = P(C(60, 110, 70), 0.1f);
    sc.cylinder({-37.0f, -18.0f, -8.5f}, {-37.0f, -18.0f, 8.5f}, 5.0f, 18, net, false);
    for (int side = -1; side <= 1; side += 2) {
        sc.cylinder({-37.0f, -18.0f, side * 8.5f}, {-37.0f, -18.0f, side * 9.3f}, 6.5f, 18, orange, true);
    }
    for (int k = 0; k < 4; ++k) {
        float t = -0.5f + 0.9f * k;
        sc.cylinder({-37.0f + 5.2f * std::cos(t), -18.0f + 5.2f * std::sin(t), -6.0f + 4.0f * k},
                    {-37.0f + 5.2f * std::cos(t), -18.0f + 5.2f * std::sin(t), -4.6f + 4.0f * k}, 1.3f, 10,
                    P(C(240, 130, 30), 0.4f), true);
    }
    // Net pile on the aft deck.
    sc.box({-46.0f, -14.0f, -9.0f}, {-42.0f, -11.0f, 9.0f}, net);
}

void Portholes(Scene& sc, const Body& hull) {
    for (float lx : {10.0f, 20.0f, 30.0f}) {
        float s = (BOW_X - lx) / (BOW_X - STERN_X);
        Section sec = hull.mShape(s);
        float h = (-6.5f - sec.mYc) / sec.mBottom;
        for (int side = 0; side < 2; ++side) {
            float a = AngleForHeight(std::clamp(h, -0.9f, 0.9f));
            if (side) {
                a = 2.0f * PI_F - a;
            }
            hull.spot(sc, s, a, 1.6f, 1.6f, P(C(200, 200, 196), 0.4f), true, 0.05f, 0.3f);
            hull.spot(sc, s, a, 1.1f, 1.1f, Glass(), true, 0.1f, 0.31f);
        }
    }
}

} // namespace

void PaintModel(bool net, const View& view, const Light& light, bool glowPass, bool litAtNight) {
    const Livery& lv = net ? NET_BOAT : CUTTER;
    Scene sc(view, light);
    sc.setGlowPass(glowPass);
    sc.setLitAtNight(litAtNight);
    Body hull = Hull(lv);
    hull.addTo(sc);
    HullStripes(sc, hull, lv);
    Portholes(sc, hull);
    Wheelhouse(sc, lv);
    Funnel(sc, lv);
    Mast(sc, net);
    Rails(sc, 22.0f, BOW_X - 3.0f);
    Fenders(sc, {-28.0f, -8.0f, 14.0f});
    if (net) {
        Gantry(sc);
    } else {
        FishBoxes(sc);
        LifeRing(sc, {-4.5f, -16.5f, HOUSE_HALF + 0.8f});
        // Rod holder at the stern, where the game draws the rod.
        sc.cylinder({-42.0f, -11.0f, 0.0f}, {-44.0f, -16.0f, 0.0f}, 0.7f, 8, P(C(60, 60, 64)), true);
    }
    sc.paint();
}

namespace {

void PaintBoat(bool net, int col, int row) {
    const int yawCols = GetSheetAsset(net ? SHEET_BOAT_NET : SHEET_BOAT).mCols;
    View view;
    view.mYaw = col / static_cast<float>(yawCols - 1) * 0.5f * PI_F;
    view.mElev = 0.0f; // the game places windows and lamps by pure side projection
    view.mScale = SPRITE_PX_PER_UNIT;
    view.mOx = ORIGIN_X;
    view.mOy = ORIGIN_Y;
    Light light;
    light.mWrap = 0.5f;
    PaintModel(net, view, light, row == 1);
}

} // namespace

bool WriteAll(const std::string& dataDir) {
    bool ok = WriteSheet(dataDir, SHEET_BOAT, [](int col, int row) { PaintBoat(false, col, row); });
    ok = WriteSheet(dataDir, SHEET_BOAT_NET, [](int col, int row) { PaintBoat(true, col, row); }) && ok;
    return ok;
}

} // namespace Boats
