// Pebbles, boulders, kelp, small plants and corals, all into the one detail batch.
#include "Seabed.hpp"
#include "SeabedPaint.hpp"

#include "Hash.hpp"
#include "WaterColor.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

using namespace SeabedPaint;

namespace {

const SDL_Color sPlantCols[3] = {{52, 112, 64, 255}, {88, 122, 52, 255}, {38, 92, 76, 255}};
const SDL_Color sRedAlgaeCols[3] = {{150, 40, 52, 255}, {176, 66, 74, 255}, {128, 48, 82, 255}};
const SDL_Color sGorgonianBase[3] = {{150, 36, 44, 255}, {196, 92, 40, 255}, {112, 46, 100, 255}};
const SDL_Color sGorgonianTip[3] = {{220, 70, 70, 255}, {244, 140, 70, 255}, {176, 86, 160, 255}};

// mSway is the sideways sway in pixels at the coral's full height.
struct CoralLook {
    SDL_Color mBase;
    SDL_Color mTip;
    float mSway;
};

CoralLook LookOf(const SeaCoral& coral) {
    // Colour 0 picks the plain look of each type. Gorgonians instead index their three-entry
    // tables, and any unlisted type falls back to grey with no sway.
    bool plain = coral.mColor == 0;
    switch (coral.mType) {
    case SeaCoral::LOPHELIA:
        return plain ? CoralLook{Rgb(196, 188, 176), Rgb(250, 244, 234), 0.6f}
                     : CoralLook{Rgb(190, 104, 62), Rgb(248, 172, 112), 0.6f};
    case SeaCoral::GORGONIAN: {
        int i = ((coral.mColor % 3) + 3) % 3;
        return CoralLook{sGorgonianBase[i], sGorgonianTip[i], 3.0f};
    }
    case SeaCoral::SOFT_CORAL:
        return plain ? CoralLook{Rgb(204, 196, 182), Rgb(240, 234, 222), 0.8f}
                     : CoralLook{Rgb(204, 116, 56), Rgb(246, 166, 96), 0.8f};
    case SeaCoral::SPONGE:
        return plain ? CoralLook{Rgb(176, 140, 40), Rgb(232, 196, 76), 0.0f}
                     : CoralLook{Rgb(170, 90, 36), Rgb(228, 136, 64), 0.0f};
    case SeaCoral::SEA_PEN:
        return plain ? CoralLook{Rgb(176, 120, 86), Rgb(232, 176, 130), 2.5f}
                     : CoralLook{Rgb(130, 80, 120), Rgb(196, 136, 176), 2.5f};
    default:
        return CoralLook{Rgb(200, 200, 200), Rgb(240, 240, 240), 0.0f};
    }
}

int Variant(int v) {
    return ((v % 3) + 3) % 3;
}

// Bends a stroke: walks `count` segments of length `len` from p, turning by angle(f) at each joint.
template <typename AngleFn, typename EmitFn>
Vec2 Stroke(Vec2 p, int count, float len, AngleFn angle, EmitFn emit) {
    // Each segment's angle is taken at its end fraction f1, measured from straight up, so for
    // count 5 the angle is sampled at 0.2, 0.4 … 1.0. emit receives both endpoints and fractions,
    // and the returned point is the end of the stroke.
    for (int k = 0; k < count; ++k) {
        float f0 = static_cast<float>(k) / static_cast<float>(count);
        float f1 = static_cast<float>(k + 1) / static_cast<float>(count);
        float a = angle(f1);
        Vec2 q{p.x + std::sin(a) * len, p.y - std::cos(a) * len};
        emit(p, q, f0, f1);
        p = q;
    }
    return p;
}

void Shell(GeometryBatch& batch, Vec2 hinge, float size, SDL_Color c) {
    // A scallop lying on the ground: a flat fan of four ribs.
    SDL_Color rim = Scale(c, 0.8f);
    Vec2 prev{};
    for (int i = 0; i <= 4; ++i) {
        // Angles run from π to 2π, which is the upper half with screen y down. This gives four
        // triangles fanned from the hinge, flattened to 0.55.
        float a = PI_F + PI_F * static_cast<float>(i) / 4.0f;
        Vec2 p{hinge.x + std::cos(a) * size, hinge.y + std::sin(a) * size * 0.55f};
        if (i > 0) {
            Tri(batch, hinge, prev, p, c, rim, rim);
        }
        prev = p;
    }
}

void Pebble(GeometryBatch& batch, Vec2 c, float r, SDL_Color col) {
    // Six segments, 0.7 as tall as wide, darkening toward the rim.
    Ellipse(batch, c.x, c.y, r, 0.7f * r, col, Scale(col, 0.7f), 6);
}

void DrawBoulder(GeometryBatch& batch, const GroundProfile& g, const SeabedView& view, const SeaRock& rock) {
    const float r = rock.mRadius;
    float groundY = g.groundY(rock.mX);
    float cxW = rock.mX;
    // The centre is sunk 0.3 r below the ground line, so the lower part of the rock looks buried.
    float cyW = groundY + 0.3f * r;
    if (!OnScreenY(view, cyW - r, cyW + r)) {
        return;
    }
    float toneHash = Hash01(static_cast<int>(rock.mSeed % 100000u), 81);
    // Hash thresholds of 0.4 and 0.75 pick one of three stone tones.
    SDL_Color tone = toneHash < 0.4f    ? Rgb(150, 144, 140)
                     : toneHash < 0.75f ? Rgb(160, 136, 122)
                                        : Rgb(124, 128, 138);
    SDL_Color darkTone = Scale(tone, 0.28f);
    // Visibility at the upper body feeds both the ground shade and the strength of the catch
    // light.
    float vis = VisibilityAt(view, cxW, cyW - 0.4f * r);
    Shade shade = g.shadeWith(groundY, vis);
    SDL_Color light = shade(tone);
    SDL_Color dark = shade(darkTone);

    Vec2 c = ToScreen(view, cxW, cyW);
    Vec2 ground = ToScreen(view, cxW, groundY);
    // The shadow is shifted 0.15 r to the right, away from the upper-left light, and fades to
    // alpha 0.
    Ellipse(batch, ground.x + 0.15f * r, ground.y, 1.2f * r, 0.2f * r, Rgba(0, 0, 0, 120), Rgba(0, 0, 0, 0),
            12);

    constexpr int N = 12;
    const Vec2* u = UnitCircle(N);
    Vec2 outer[N];
    Vec2 inner[N];
    SDL_Color outerC[N];
    SDL_Color innerC[N];
    Vec2 ic{c.x - 0.12f * r, c.y - 0.22f * r};
    unsigned shadeSeed = rock.mSeed % 9973u;
    for (int i = 0; i < N; ++i) {
        // Noise indexed along the rim makes neighbouring rim points bulge by similar amounts.
        float lumpy = 0.74f + 0.26f * ValueNoise1D(1.7f * static_cast<float>(i), rock.mSeed);
        // The upper arc keeps to the full radius, where the world puts the rock's top
        // (rockTopAt), so that animals and algae sitting on it touch the stone.
        float up = std::max(0.0f, -u[i].y);
        // The radius blends toward full r as the point nears the top. For example, lumpy 0.8 at up
        // 0.5 gives 0.9 r.
        float rr = (lumpy + (1.0f - lumpy) * up) * r;
        Vec2 d{u[i].x * rr, u[i].y * rr * 0.68f};
        outer[i] = Vec2{c.x + d.x, c.y + d.y};
        // The inner ring is the outer shape at 55% scale around ic, a point offset up and left.
        // The band between the two rings reads as a bevelled rim.
        inner[i] = Vec2{ic.x + 0.55f * d.x, ic.y + 0.55f * d.y};
        // The light term is the dot product of the rim direction with the light direction, floored
        // at 0. A point facing (-0.5, -0.866) gets 1.
        float lambert = std::max(0.0f, Seabed::LIGHT_X * u[i].x + Seabed::LIGHT_Y * u[i].y);
        float jitter = 2.0f * Hash01(i, shadeSeed) - 1.0f;
        // The outer ring spans 0.15..0.95 of the dark-to-light mix, and the inner ring 0.5..1.0,
        // so the rim is darker than the face. The jitter varies the facets point by point.
        float so = std::clamp(0.15f + 0.8f * lambert + 0.06f * jitter, 0.0f, 1.0f);
        float si = std::clamp(0.5f + 0.5f * lambert + 0.11f * jitter, 0.0f, 1.0f);
        outerC[i] = Mix(dark, light, so);
        innerC[i] = Mix(dark, light, si);
    }
    SDL_Color centreC = Mix(dark, light, 0.82f);
    // Each step paints one rim band quad and one face triangle into ic. j wraps from 11 back to 0.
    for (int i = 0; i < N; ++i) {
        int j = (i + 1) % N;
        Quad(batch, outer[i], outer[j], inner[j], inner[i], outerC[i], outerC[j], innerC[j], innerC[i]);
        Tri(batch, ic, inner[i], inner[j], centreC, innerC[i], innerC[j]);
    }

    // Cracks: short dark zigzags running down from near the top.
    SDL_Color crackC = Mix(dark, light, 0.12f);
    // Rocks over 25 get two cracks, those over 12 get one, and smaller rocks get none.
    int cracks = r > 25.0f ? 2 : (r > 12.0f ? 1 : 0);
    for (int k = 0; k < cracks; ++k) {
        float fx = (Hash01(k * 5 + 1, shadeSeed) - 0.5f) * 0.9f * r;
        Vec2 p{c.x + fx, c.y - 0.5f * r * (0.7f + 0.3f * Hash01(k * 5 + 2, shadeSeed))};
        // Each crack takes three steps of 0.14 r downward, each with hashed sideways jitter.
        for (int s = 0; s < 3; ++s) {
            float dx = (Hash01(k * 5 + 3 + s * 17, shadeSeed) - 0.5f) * 0.22f * r;
            Vec2 q{p.x + dx, p.y + 0.14f * r};
            Segment(batch, p, q, std::max(0.8f, 0.05f * r), std::max(0.5f, 0.03f * r), crackC, crackC);
            p = q;
        }
    }

    // Catch light on the upper-left arc.
    SDL_Color hi = Mix(light, Rgb(230, 230, 220), 0.12f * vis);
    float w = std::max(0.6f, 0.03f * r);
    // The catch light covers rim points 7 to 10, pulled 5% toward ic. The two end segments start
    // or finish on the rim colour, so the light fades in and out.
    for (int i = 7; i < 10; ++i) {
        Vec2 p{outer[i].x + (ic.x - outer[i].x) * 0.05f, outer[i].y + (ic.y - outer[i].y) * 0.05f};
        Vec2 q{outer[i + 1].x + (ic.x - outer[i + 1].x) * 0.05f,
               outer[i + 1].y + (ic.y - outer[i + 1].y) * 0.05f};
        // The arc fades in and out at its ends.
        SDL_Color cp = i == 7 ? outerC[7] : hi;
        SDL_Color cq = i == 9 ? outerC[10] : hi;
        Segment(batch, p, q, w, w, cp, cq);
    }
}

void DrawLaminaria(GeometryBatch& batch, const SeabedView& view, const SeaKelp& k, float groundY, float sway,
                   float tilt, unsigned sd, const Shade& foot, const Shade& top) {
    const float t = view.mTime;
    const float h = k.mHeight;
    // Blends the foot shade toward the top shade by the height above the ground as a fraction of
    // kelp height.
    auto shadeAt = [&](float y) { return MixShade(foot, top, std::clamp((groundY - y) / h, 0.0f, 1.0f)); };
    SDL_Color stipe = Rgb(88, 70, 34);
    SDL_Color blade = Rgb(166, 132, 52);
    SDL_Color tips = Rgb(190, 160, 72);

    Vec2 base = ToScreen(view, k.mX, groundY);
    // Five stipe segments together reach 0.6 of the height.
    float stipeLen = 0.6f * h / 5.0f;
    float topAngle = 0.0f;
    Vec2 crown = Stroke(
        base, 5, stipeLen,
        [&](float f) {
            // The last angle computed, at f = 1, is left in topAngle and is where the blade fan is
            // centred.
            topAngle = tilt * f + 0.35f * sway * f * f;
            return topAngle;
        },
        [&](Vec2 p, Vec2 q, float f0, float f1) {
            Shade s0 = shadeAt(groundY - 0.6f * h * f0);
            Shade s1 = shadeAt(groundY - 0.6f * h * f1);
            Segment(batch, p, q, 2.4f - 0.6f * f0, 2.4f - 0.6f * f1, s0(stipe), s1(stipe));
        });

    // There are at least four fingers, so fingers−1 in the spread below is never zero.
    int fingers = 4 + static_cast<int>(5.0f * Hash01(92, sd));
    float spread = 0.9f + 0.8f * Hash01(93, sd);
    Shade midShade = shadeAt(groundY - 0.6f * h);
    Shade tipShade = shadeAt(groundY - h);
    SDL_Color bladeC = midShade(blade);
    SDL_Color tipC = tipShade(tips);
    SDL_Color bladeBack = Scale(bladeC, 0.8f);
    for (int j = 0; j < fingers; ++j) {
        float hj = Hash01(100 + j, sd);
        float len = (0.55f + 0.6f * hj) * 0.45f * h;
        // Fingers whose hash falls under 0.15 are cut to 45% length.
        if (Hash01(120 + j, sd) < 0.15f) {
            len *= 0.45f;
        }
        // Fingers spread evenly over ±spread/2 around the stipe's top angle.
        float aj = topAngle + spread * (static_cast<float>(j) / static_cast<float>(fingers - 1) - 0.5f);
        float wave = std::sin(0.9f * t + k.mPhase + 0.7f * static_cast<float>(j)) * 0.18f;
        float width = 2.6f + 1.4f * Hash01(140 + j, sd);
        SDL_Color c0 = (j & 1) ? bladeBack : bladeC;
        Stroke(
            crown, 3, len / 3.0f, [&](float f) { return aj + wave * f + 0.25f * sway * f; },
            [&](Vec2 p, Vec2 q, float f0, float f1) {
                Segment(batch, p, q, width * (1.0f - 0.25f * f0), width * (1.0f - 0.6f * f1),
                        Mix(c0, tipC, f0 * f0), Mix(c0, tipC, f1 * f1));
            });
    }
}

void DrawSaccharina(GeometryBatch& batch, const SeabedView& view, const SeaKelp& k, float groundY, float sway,
                    float tilt, unsigned sd, const Shade& foot, const Shade& top) {
    const float t = view.mTime;
    const float h = k.mHeight;
    SDL_Color stipe = Rgb(88, 70, 34);
    SDL_Color blade = Rgb(166, 132, 52);
    SDL_Color tips = Rgb(190, 160, 72);

    Vec2 base = ToScreen(view, k.mX, groundY);
    // One shade is used for the short stipe: two 5 px segments, then the blade continues from its
    // end.
    SDL_Color stipeC = foot(stipe);
    Vec2 p = Stroke(
        base, 2, 5.0f, [&](float f) { return tilt * f; },
        [&](Vec2 a, Vec2 b, float, float) { Segment(batch, a, b, 2.2f, 1.8f, stipeC, stipeC); });

    constexpr int SEGS = 9;
    float segLen = 0.9f * h / SEGS;
    float twistRate = 2.0f + 3.0f * Hash01(96, sd);
    Vec2 prevL{}, prevR{};
    SDL_Color prevC{};
    // Step s = 0 only records the first cross-section; each later step moves up the blade and
    // joins a quad to the previous cross-section.
    for (int s = 0; s <= SEGS; ++s) {
        float f = static_cast<float>(s) / SEGS;
        float angle = tilt + f * 0.7f * sway + std::sin(1.4f * t + k.mPhase + 5.0f * f) * 0.12f * f;
        if (s > 0) {
            p = Vec2{p.x + std::sin(angle) * segLen, p.y - std::cos(angle) * segLen};
        }
        // When |cos| is near 0 the blade shows its edge: it narrows to 20% width and darkens to
        // 72%.
        float twist = std::fabs(std::cos(twistRate * f + 0.4f * t + k.mPhase));
        // The profile is narrow at the base (sin 0.15π ≈ 0.45, square root ≈ 0.67), widest near f
        // ≈ 0.41 where the sine argument is π/2, and zero at the tip.
        float profile = std::sqrt(std::max(0.0f, std::sin(PI_F * std::min(1.0f, 0.15f + f * 0.85f))));
        // The half-width is at most 4.5 px.
        float w = 9.0f * profile * (0.2f + 0.8f * twist) * 0.5f;
        // This is the normal of the growth direction (sin, −cos).
        Vec2 n{std::cos(angle), std::sin(angle)};
        Vec2 l{p.x - n.x * w, p.y - n.y * w};
        Vec2 r{p.x + n.x * w, p.y + n.y * w};
        Shade sh = MixShade(foot, top, 0.1f + 0.9f * f);
        SDL_Color c = Scale(sh(Mix(blade, tips, f * f)), 0.72f + 0.28f * twist);
        if (s > 0) {
            Quad(batch, prevL, l, r, prevR, prevC, c, c, prevC);
        }
        prevL = l;
        prevR = r;
        prevC = c;
    }
}

void DrawSeagrass(GeometryBatch& batch, const SeabedView& view, const SeaPlant& p, float footY, unsigned sd,
                  const Shade& foot, const Shade& top) {
    const float t = view.mTime;
    SDL_Color baseC = sPlantCols[Variant(p.mColorVariant)];
    int blades = 2 + static_cast<int>(5.0f * Hash01(1, sd));
    // The longest blade is the plant height, but no more than 0.75 × footY, and that cap never
    // drops below 4.
    float maxLen = std::min(p.mHeight, std::max(4.0f, 0.75f * footY));
    for (int j = 0; j < blades; ++j) {
        float h1 = Hash01(10 + j, sd);
        float len = (0.4f + 0.6f * h1) * maxLen;
        bool withered = Hash01(30 + j, sd) < 0.2f;
        SDL_Color tipC = Mix(baseC, withered ? Rgb(110, 104, 56) : Rgb(120, 170, 90), 0.25f + 0.5f * h1);
        SDL_Color rootC = Scale(baseC, 0.75f);
        float lean = 0.5f * (Hash01(50 + j, sd) - 0.5f);
        float dx = 4.0f * (Hash01(70 + j, sd) - 0.5f);
        float fj = static_cast<float>(j);
        Vec2 base = ToScreen(view, p.mX + dx, footY + 0.5f);
        Stroke(
            base, 5, len / 5.0f,
            [&](float f) { return lean + 0.4f * f * std::sin(1.1f * t + p.mPhase + 0.9f * fj + 1.6f * f); },
            [&](Vec2 a, Vec2 b, float f0, float f1) {
                // Shade follows the blade's height as a fraction of the plant height.
                Shade s0 = MixShade(foot, top, f0 * len / p.mHeight);
                Shade s1 = MixShade(foot, top, f1 * len / p.mHeight);
                Segment(batch, a, b, 1.7f - 1.1f * f0, 1.7f - 1.1f * f1, s0(Mix(rootC, tipC, f0)),
                        s1(Mix(rootC, tipC, f1)));
            });
    }
}

void DrawRedAlgae(GeometryBatch& batch, const SeabedView& view, const SeaPlant& p, float footY, unsigned sd,
                  const Shade& foot, const Shade& top) {
    const float t = view.mTime;
    SDL_Color c0 = foot(sRedAlgaeCols[Variant(p.mColorVariant)]);
    SDL_Color c1 = top(Rgb(220, 120, 120));
    // There are at least three stems, so stems−1 is never zero.
    int stems = 3 + static_cast<int>(3.0f * Hash01(1, sd));
    float sway = std::sin(1.3f * t + p.mPhase) * 0.15f;
    for (int j = 0; j < stems; ++j) {
        float fj = static_cast<float>(j) / static_cast<float>(stems - 1) - 0.5f;
        float lean = 1.1f * fj + 0.3f * (Hash01(20 + j, sd) - 0.5f);
        float len = p.mHeight * (0.6f + 0.4f * Hash01(40 + j, sd));
        Vec2 base = ToScreen(view, p.mX + 2.0f * fj, footY + 0.5f);
        Vec2 branchAt[2];
        float branchAngle[2] = {0.0f, 0.0f};
        // With three segments, the emit callback records each side branch's root point and angle
        // at the segment whose start fraction falls in the matching window.
        Stroke(
            base, 3, len / 3.0f, [&](float f) { return lean * (0.6f + 0.4f * f) + sway * f; },
            [&](Vec2 a, Vec2 b, float f0, float f1) {
                Segment(batch, a, b, 1.5f - 0.5f * f0, 1.5f - 0.5f * f1, Mix(c0, c1, f0), Mix(c0, c1, f1));
                if (f0 > 0.3f && f0 < 0.4f) {
                    branchAt[0] = b;
                    branchAngle[0] = lean + sway * f1;
                } else if (f0 > 0.6f && f0 < 0.7f) {
                    branchAt[1] = a;
                    branchAngle[1] = lean + sway * f0;
                }
            });
        for (int s = 0; s < 2; ++s) {
            // The two branches always go to opposite sides; the hash only decides which side the
            // first takes.
            float side = (s == 0) == (Hash01(60 + j, sd) < 0.5f) ? -1.0f : 1.0f;
            float a = branchAngle[s] + side * (0.6f + 0.3f * Hash01(80 + j * 2 + s, sd)) + sway;
            float bl = 0.3f * len;
            Vec2 q{branchAt[s].x + std::sin(a) * bl, branchAt[s].y - std::cos(a) * bl};
            Segment(batch, branchAt[s], q, 1.0f, 0.5f, Mix(c0, c1, 0.5f), c1);
        }
    }
}

void DrawSeaLettuce(GeometryBatch& batch, const SeabedView& view, const SeaPlant& p, float footY, unsigned sd,
                    const Shade& foot, const Shade& top) {
    const float t = view.mTime;
    // Alpha 220 at the base and 200 at the edge makes the leaves translucent where they overlap.
    SDL_Color baseC = WithAlpha(foot(Rgb(96, 168, 76)), 220);
    SDL_Color edgeC = WithAlpha(top(Rgb(150, 200, 110)), 200);
    int leaves = 2 + static_cast<int>(3.0f * Hash01(1, sd));
    Vec2 base = ToScreen(view, p.mX, footY + 0.5f);
    constexpr int EDGE = 8;
    for (int k = 0; k < leaves; ++k) {
        float fk = static_cast<float>(k);
        // Leaves fan evenly, 0.55 rad apart, around straight up, with a gentle shared sway.
        float a =
            (fk - 0.5f * static_cast<float>(leaves - 1)) * 0.55f + std::sin(1.2f * t + p.mPhase + fk) * 0.12f;
        float len = p.mHeight * (0.7f + 0.3f * Hash01(10 + k, sd));
        float wid = 0.6f * len;
        float flutter = std::sin(2.0f * t + 1.7f * fk) * 1.2f;
        Vec2 dir{std::sin(a), -std::cos(a)};
        Vec2 nrm{-dir.y, dir.x};
        Vec2 prev{};
        for (int i = 0; i <= EDGE; ++i) {
            // Round the outline: up one side from the base, over the tip, down the other side.
            float s = static_cast<float>(i) / EDGE;
            // Over s = 0..1, the along term runs out to the tip and back. The side term is
            // positive on the first half and negative on the second. The flutter adds a ripple
            // whose sign flips at the tip, so both edges bulge outward.
            float along = len * std::sin(PI_F * s);
            float side = std::sin(TWO_PI_F * s);
            float across = -0.5f * wid * side + flutter * side * side * (i < EDGE / 2 ? -1.0f : 1.0f);
            Vec2 q{base.x + dir.x * along + nrm.x * across, base.y + dir.y * along + nrm.y * across};
            if (i > 0) {
                Tri(batch, base, prev, q, baseC, edgeC, edgeC);
            }
            prev = q;
        }
    }
}

void DrawCoral(GeometryBatch& batch, const GroundProfile& g, const SeabedView& view, const SeaCoral& coral) {
    // The foot sits 1.5 px below the lifted ground point, so the base does not float.
    float footY = g.groundY(coral.mX) - coral.mLift + 1.5f;
    if (!OnScreenY(view, footY - coral.mHeight - 5.0f, footY + 5.0f)) {
        return;
    }
    CoralLook look = LookOf(coral);
    SDL_Color base = g.lit(look.mBase, coral.mX, footY - 2.0f);
    SDL_Color tip = g.lit(look.mTip, coral.mX, footY - 0.7f * coral.mHeight);
    float swayNow = std::sin(0.9f * view.mTime + coral.mPhase) * look.mSway;
    // The height is floored at 1 because place divides by it.
    float h = std::max(1.0f, coral.mHeight);
    Vec2 foot = ToScreen(view, coral.mX, footY);
    auto place = [&](float a, float b) {
        // Sway grows with the square of the height fraction: zero at the foot and full at the top.
        // For example, at h 20 and b −10, k is 0.25. Parts below the foot (b > 0) get no sway.
        float k = std::min(1.0f, -b / h);
        k = k > 0.0f ? k * k : 0.0f;
        return Vec2{foot.x + a + swayNow * k, foot.y + b};
    };
    // Parts at t ≥ 0.99 take the tip colour directly.
    auto colorAt = [&](float tt) { return tt >= 0.99f ? tip : Mix(base, tip, tt); };
    for (const CoralPart& part : coral.mParts) {
        if (part.mBlob) {
            Vec2 c = place(part.mAx, part.mAy);
            SDL_Color pc = Mix(colorAt(part.mT), tip, 0.5f);
            SDL_Color rim = Scale(pc, 0.82f);
            Ellipse(batch, c.x, c.y, part.mWidth, 0.85f * part.mWidth, pc, rim, part.mWidth > 6.0f ? 12 : 8);
        } else {
            // A branch shades from 0.2 lower in t up to its own t.
            float t0 = std::max(0.0f, part.mT - 0.2f);
            Segment(batch, place(part.mAx, part.mAy), place(part.mBx, part.mBy), part.mWidth,
                    0.85f * part.mWidth, colorAt(t0), colorAt(part.mT));
        }
    }
}

} // namespace

namespace SeabedPaint {

void DrawPebbles(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    // The view is split into 5 px cells, plus one extra cell on each side. Each cell hashes one
    // candidate point, and the same hash is used every frame, so pebbles stay put.
    int c0 = static_cast<int>(std::floor(view.mCamX / 5.0f)) - 1;
    int c1 = static_cast<int>(std::ceil((view.mCamX + view.mW) / 5.0f)) + 1;
    float w[SUBSTRATE_COUNT];
    for (int c = c0; c <= c1; ++c) {
        float h = Hash01(c, 71);
        float x = 5.0f * static_cast<float>(c) + 5.0f * Hash01(c, 72);
        float gy = g.groundY(x);
        // Ground points above y 20 are skipped.
        if (gy < 20.0f || !OnScreenY(view, gy - 5.0f, gy + 5.0f)) {
            continue;
        }
        g.substrate(x, w);
        float stones = 0.75f * w[SUBSTRATE_GRAVEL] + 0.25f * w[SUBSTRATE_ROCK] + 0.8f * w[SUBSTRATE_RUBBLE];
        float shells = 0.1f * w[SUBSTRATE_SAND];
        // Substrate weights set the odds. A hash below shells gives a shell, a hash below stones +
        // shells gives a stone, and anything else gives nothing. For example, sand weight 1 alone
        // gives a 10% chance of a shell.
        if (h >= stones + shells) {
            continue;
        }
        float h73 = Hash01(c, 73);
        Shade shade = g.shade(x);
        Vec2 ground = ToScreen(view, x, gy);
        if (shells > h) {
            SDL_Color col = h73 >= 0.5f ? Rgb(220, 176, 170) : Rgb(232, 222, 206);
            float size = 1.8f + 1.2f * h73;
            Shell(batch, Vec2{ground.x, ground.y + 0.6f}, size, shade(col));
            continue;
        }
        float r = 1.2f + 2.2f * h73;
        // The chance of rubble is rubble's share of the stone weight. The 0.01 floor keeps the
        // division finite when stones is 0.
        bool rubble = Hash01(c, 74) < w[SUBSTRATE_RUBBLE] / std::max(0.01f, stones);
        // Half of the rubble pieces are drawn as flat, tilted slabs instead of pebbles.
        if (rubble && h73 < 0.5f) {
            float tiltA = 1.2f * (Hash01(c, 75) - 0.5f);
            float half = 1.6f * r;
            Vec2 d{std::cos(tiltA) * half, std::sin(tiltA) * half};
            SDL_Color col = shade(Rgb(214, 206, 190));
            Segment(batch, Vec2{ground.x - d.x, ground.y - d.y - 0.4f},
                    Vec2{ground.x + d.x, ground.y + d.y - 0.4f}, 1.1f, 0.8f, col, Scale(col, 0.85f));
            continue;
        }
        SDL_Color col = rubble ? Rgb(196, 188, 172) : Mix(Rgb(150, 140, 126), Rgb(92, 88, 90), Hash01(c, 76));
        Pebble(batch, Vec2{ground.x, ground.y - 0.25f * r}, r, shade(col));
    }
}

void DrawBoulders(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    for (const SeaRock& rock : scene.mWorld.mRocks) {
        // The 1.3 r margin also covers the shadow, which reaches 1.2 r plus its offset.
        if (OnScreenX(view, rock.mX, 1.3f * rock.mRadius)) {
            DrawBoulder(batch, g, view, rock);
        }
    }
}

void DrawKelp(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    for (const SeaKelp& k : scene.mWorld.mKelp) {
        if (!OnScreenX(view, k.mX, 80.0f)) {
            continue;
        }
        float groundY = g.groundY(k.mX);
        // Ground shallower than y 40 grows no kelp.
        if (groundY < 40.0f || !OnScreenY(view, groundY - k.mHeight - 20.0f, groundY + 5.0f)) {
            continue;
        }
        unsigned sd = k.mSeed % 9973u;
        float sway = std::sin((0.5f + 0.25f * Hash01(90, sd)) * view.mTime + k.mPhase);
        float tilt = 0.5f * (Hash01(91, sd) - 0.45f);
        Shade foot = g.shade(k.mX);
        // The top shade is sampled where the tilted kelp's top would be.
        Shade top = g.shadeAt(k.mX + tilt * k.mHeight, groundY - k.mHeight);
        Vec2 hold = ToScreen(view, k.mX, groundY);
        SDL_Color holdC = foot(Rgb(88, 70, 34));
        // The holdfast is painted before the stalk so the stalk rises out of it.
        Ellipse(batch, hold.x, hold.y - 0.5f, 3.5f, 2.0f, holdC, Scale(holdC, 0.75f), 8);
        if (k.mType == SeaKelp::LAMINARIA) {
            DrawLaminaria(batch, view, k, groundY, sway, tilt, sd, foot, top);
        } else {
            DrawSaccharina(batch, view, k, groundY, sway, tilt, sd, foot, top);
        }
    }
}

void DrawPlants(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    for (const SeaPlant& p : scene.mWorld.mPlants) {
        if (!OnScreenX(view, p.mX, 30.0f)) {
            continue;
        }
        float footY = g.groundY(p.mX) - p.mLift;
        // Feet above y 15 are skipped; the vertical test covers the whole plant height.
        if (footY < 15.0f || !OnScreenY(view, footY - p.mHeight - 10.0f, footY + 5.0f)) {
            continue;
        }
        unsigned sd = p.mSeed % 9973u;
        Shade foot = p.mLift > 0.0f ? g.shadeAt(p.mX, footY) : g.shade(p.mX);
        Shade top = g.shadeAt(p.mX, footY - p.mHeight);
        switch (p.mType) {
        case SeaPlant::SEAGRASS:
            DrawSeagrass(batch, view, p, footY, sd, foot, top);
            break;
        case SeaPlant::RED_ALGAE:
            DrawRedAlgae(batch, view, p, footY, sd, foot, top);
            break;
        default:
            DrawSeaLettuce(batch, view, p, footY, sd, foot, top);
            break;
        }
    }
}

void DrawCorals(GeometryBatch& batch, const Scene& scene) {
    const SeabedView& view = scene.mView;
    const GroundProfile& g = scene.mGround;
    for (const SeaCoral& coral : scene.mWorld.mCorals) {
        // The margin equals the coral height, which covers branches and sway reaching past mX.
        if (OnScreenX(view, coral.mX, coral.mHeight)) {
            DrawCoral(batch, g, view, coral);
        }
    }
}

void PaintDetails(GeometryBatch& batch, const Scene& scene) {
    // The batch is reserved once, on first use. Paint order sets overlap: pebbles lie under
    // boulders, and critters are painted over everything else.
    if (batch.mVerts.capacity() == 0) {
        batch.reserve(24000);
    }
    DrawPebbles(batch, scene);
    DrawBoulders(batch, scene);
    DrawKelp(batch, scene);
    DrawPlants(batch, scene);
    DrawCorals(batch, scene);
    DrawCritters(batch, scene);
}

} // namespace SeabedPaint

namespace Seabed {

void DrawDetails(const World& world, const SeabedView& view) {
    static GeometryBatch sBatch;
    GroundProfile& g = FrameProfile();
    // The frame's ground profile must be built for this world and view before any painter reads
    // it.
    g.build(world, view);
    PaintDetails(sBatch, Scene{world, view, g});
    sBatch.flushOpaqueRuns();
}

} // namespace Seabed
