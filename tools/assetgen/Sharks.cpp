// Blue shark, dogfish, hammerhead and thornback ray: tail-beat columns x yaw rows (side view ... head-on).
#include "FishKit.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>

namespace Sharks {

namespace {

// Sharp countershading: the dark back meets the pale belly along a clean line low on the flank.
SDL_Color SharkShade(float h, SDL_Color back, SDL_Color flank, SDL_Color belly, float line) {
    // The back-to-flank blend runs over h from −0.9 up to line − 0.05, so most of the upper body
    // is a gradient. The second Mix then hands over to the belly within a band only 0.14 wide,
    // from line − 0.04 to line + 0.1, and that narrow band gives the hard countershading edge.
    SDL_Color upper = Mix(back, flank, Smoothstep(-0.9f, line - 0.05f, h));
    return Mix(upper, belly, Smoothstep(line - 0.04f, line + 0.1f, h));
}

// Draws count short strokes spaced evenly from s0 to s1, each one repeated on both sides.
void GillSlits(Scene& scene, const Body& body, float s0, float s1, int count, float width, SDL_Color c) {
    for (int k = 0; k < count; ++k) {
        // std::max(1, count − 1) keeps a single slit from dividing by zero, and puts it at s0.
        // Example with 0.27 to 0.34 and 5 slits: they sit at 0.27, 0.2875, 0.305, 0.3225 and 0.34.
        float s = s0 + (s1 - s0) * k / std::max(1, count - 1);
        for (int side = 0; side < 2; ++side) {
            float a0 = AngleForHeight(-0.3f), a1 = AngleForHeight(0.35f);
            if (side) {
                // Reflecting both angles to 2π − a gives the mirror position for the second side.
                a0 = 2.0f * PI_F - a0;
                a1 = 2.0f * PI_F - a1;
            }
            // Each slit leans back a little: it ends 0.012 further along s than it starts.
            SurfaceStroke(scene, body, s, a0, s + 0.012f, a1, width, P(c), true, 0.0f, 0.3f);
        }
    }
}

// Draws two strokes mirrored about the angle π. Each runs from 0.15 to 0.75 rad away from π while
// s goes from s0 to s1.
void UnderMouth(Scene& scene, const Body& body, float s0, float s1, float width, SDL_Color c) {
    for (int side = 0; side < 2; ++side) {
        float a0 = side ? PI_F + 0.15f : PI_F - 0.15f, a1 = side ? PI_F + 0.75f : PI_F - 0.75f;
        SurfaceStroke(scene, body, s0, a0, s1, a1, width, P(c), true, 0.0f, 0.3f);
    }
}

// Hammerhead starts from a copy of this design and overrides only some fields. Changes made here
// therefore carry over to the hammerhead unless it resets them.
FishDesign BlueShark() {
    FishDesign d;
    d.mBodyEnd = 0.72f;
    d.mDepth = 0.13f;
    d.mDepthAt = 0.35f;
    d.mTopShare = 0.52f;
    d.mWidth = 0.8f;
    d.mHeadPower = 0.95f;
    d.mPeduncle = 0.2f;
    d.mSections = 50;
    d.mRing = 28;
    d.mTail = TAIL_SHARK;
    d.mTailHeight = 0.2f;
    d.mTailUpper = 1.3f;
    d.mMidFins = {{0.38f, 0.48f, 0.085f, 0.3f, 0.7f, 0.15f, false, 8},
                  {0.63f, 0.66f, 0.022f, 0.3f, 0.6f, 0.1f, false, 3},
                  {0.63f, 0.66f, 0.02f, 0.3f, 0.6f, 0.1f, true, 3}};
    // The long, narrow, sickle-shaped pectoral fins of a blue shark.
    d.mPairedFins = {{0.27f, 0.6f, 0.23f, 0.06f, 0.45f, 0.55f, 0.06f, 0.32f, 7},
                     {0.53f, 0.9f, 0.05f, 0.03f, 0.35f, 0.8f, 0.05f, 0.4f, 4}};
    d.mFinColor = C(40, 62, 150);
    d.mFinEdge = C(30, 44, 120);
    d.mEyeS = 0.085f;
    d.mEyeH = -0.05f;
    d.mEyeR = 0.011f;
    d.mIris = C(60, 66, 70);
    d.mPupil = 0.75f;
    d.mWaveAmp = 0.075f;
    d.mWaves = 0.7f;
    // Only the height h picks the colour, so the shading is the same all along the body and on
    // both sides.
    d.mPaint = [](float, float, float h) {
        return P(SharkShade(h, C(26, 40, 118), C(58, 104, 200), C(236, 238, 242), 0.3f), 0.3f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        GillSlits(scene, body, 0.27f, 0.34f, 5, 0.6f, C(44, 70, 150));
        UnderMouth(scene, body, 0.06f, 0.13f, 1.2f, C(90, 80, 90));
    };
    return d;
}

// The head is blunter than the blue shark's (mHeadPower 0.55 against 0.95), the tail is lower, and
// the colouring is sandy with many spots.
FishDesign Dogfish() {
    FishDesign d;
    d.mBodyEnd = 0.75f;
    d.mDepth = 0.11f;
    d.mDepthAt = 0.3f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.95f;
    d.mHeadPower = 0.55f;
    d.mPeduncle = 0.22f;
    d.mTail = TAIL_SHARK;
    d.mTailHeight = 0.12f;
    d.mTailUpper = 1.1f;
    d.mMidFins = {{0.5f, 0.56f, 0.05f, 0.35f, 0.5f, 0.3f, false, 5},
                  {0.62f, 0.67f, 0.04f, 0.35f, 0.5f, 0.3f, false, 5},
                  {0.56f, 0.62f, 0.035f, 0.35f, 0.4f, 0.3f, true, 5}};
    d.mPairedFins = {{0.22f, 0.6f, 0.1f, 0.05f, 0.6f, 0.5f, 0.08f, 0.7f, 6},
                     {0.42f, 0.9f, 0.06f, 0.04f, 0.5f, 0.7f, 0.05f, 0.6f, 5}};
    d.mFinColor = C(150, 128, 96);
    d.mFinEdge = C(130, 110, 84);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.3f;
    d.mEyeR = 0.016f;
    d.mIris = C(170, 190, 110);
    d.mPupil = 0.45f;
    d.mWaveAmp = 0.1f;
    d.mWaves = 0.8f;
    // Only h decides the colour; s and a are cast to void because they are not needed.
    d.mPaint = [](float s, float a, float h) {
        SDL_Color c = SharkShade(h, C(136, 116, 86), C(170, 150, 114), C(232, 224, 204), 0.45f);
        (void)s;
        (void)a;
        return P(c, 0.15f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Many small dark spots over back and flanks, a few pale ones.
        for (int i = 0; i < 110; ++i) {
            // Each value comes from hashing the spot index with its own seed. For hash values in
            // 0..1, s falls between 0.1 and 0.98, h between −0.95 and 0.35, and the radius between
            // 0.55 and 1.05. The values depend only on the index, so the pattern is the same in
            // every cell.
            float s = 0.1f + 0.88f * Hash01f(i, 7100u);
            float h = -0.95f + 1.3f * Hash01f(i, 7101u);
            float r = 0.55f + 0.5f * Hash01f(i, 7102u);
            float a = AngleForHeight(h);
            // About half the spots move to the other side by mirroring the angle.
            if (Hash01f(i, 7103u) < 0.5f) {
                a = 2.0f * PI_F - a;
            }
            // Roughly 85% of the spots are dark and the rest are pale.
            SDL_Color c = Hash01f(i, 7104u) < 0.85f ? C(56, 42, 32) : C(226, 214, 190);
            body.spot(scene, s, a, r, r, P(c), true, 0.0f, 0.2f);
        }
        GillSlits(scene, body, 0.26f, 0.31f, 5, 0.6f, C(90, 74, 56));
        UnderMouth(scene, body, 0.05f, 0.1f, 0.8f, C(110, 90, 80));
    };
    return d;
}

// The hammer: a flat, wide blade across the head with the eyes at its tips.
void Hammer(Scene& scene, const Body& body, const TailWave& wave, float L) {
    // Builds the hammer blade as its own mesh ahead of the body. It is a grid across the span (u)
    // and from front to back (v), with separate top and underside paints. The grid is bent by the
    // same tail wave as the body, so the blade stays attached while the fish swims. With the 180
    // passed by Hammerhead, the blade spans 46.8, is 13.5 deep and is at most 2.16 thick.
    const float halfSpan = 0.13f * L;
    const float chord = 0.075f * L;
    const float thick = 0.012f * L;
    Vec3 nose = body.point(0.0f, 0.0f);
    // The front edge sits 0.01 L ahead of the nose point, and the blade's mid-plane is offset 0.01
    // L in y from the nose.
    const float frontX = nose.x + 0.01f * L;
    const float yc = nose.y + 0.01f * L;
    const int nu = 16, nv = 5;
    // At the centre (u = 0) the front edge bows 0.012 L forward. At a tip (|u| = 1) it sits 0.02 L
    // behind frontX, so with L = 180 the tips trail the middle by 5.76.
    auto at = [&](float u, float v, float side) {
        // u: -1 … 1 across, v: 0 front … 1 back; the front edge bows forward, the tips sweep back.
        float bow = 0.012f * L * (1.0f - u * u) - 0.02f * L * std::pow(std::fabs(u), 3.0f);
        // The blade narrows toward the tips: at |u| = 1 its chord is 55% of the centre chord.
        float localChord = chord * (1.0f - 0.45f * std::pow(std::fabs(u), 2.0f));
        float x = frontX + bow - v * localChord;
        // sqrt(sin(π v)) makes the thickness zero at v = 0 and v = 1 and rounds the front, so top
        // and underside meet at both edges. The tips are 40% thinner than the centre.
        float t = thick * std::sqrt(std::max(0.0f, std::sin(PI_F * v))) * (1.0f - 0.4f * u * u);
        // The wave is applied last, so every vertex follows the body's bend, including the eye
        // positions built from at().
        return wave.apply({x, yc + side * t, u * halfSpan});
    };
    Paint top = P(C(84, 88, 84), 0.2f), under = P(C(226, 226, 222), 0.1f);
    // side −1 builds the surface offset by −t with the dark paint, and side +1 the one offset by
    // +t with the pale paint. Each side has 16 × 5 cells, and each cell is split into two
    // triangles.
    for (int side = -1; side <= 1; side += 2) {
        const Paint& paint = side < 0 ? top : under;
        for (int i = 0; i < nu; ++i) {
            for (int j = 0; j < nv; ++j) {
                float u0 = -1.0f + 2.0f * i / nu, u1 = -1.0f + 2.0f * (i + 1) / nu;
                float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
                Vec3 p[4] = {at(u0, v0, side), at(u1, v0, side), at(u1, v1, side), at(u0, v1, side)};
                Vec3 out{0.0f, static_cast<float>(side), 0.0f};
                // The normals are flat for each side. The front row (j == 0) is tilted toward +x
                // so the leading strip shades as facing forward too.
                Vec3 n1 = Normalised(out + Vec3{j == 0 ? 0.8f : 0.0f, 0.0f, 0.0f});
                Vec3 tri1[3] = {p[0], p[1], p[2]}, tri2[3] = {p[0], p[2], p[3]};
                Vec3 nn[3] = {n1, n1, n1};
                Paint pp[3] = {paint, paint, paint};
                scene.surface(tri1, nn, pp);
                scene.surface(tri2, nn, pp);
            }
        }
    }
    // Front edge and the tips, so the blade reads edge-on too.
    for (int i = 0; i < nu; ++i) {
        float u0 = -1.0f + 2.0f * i / nu, u1 = -1.0f + 2.0f * (i + 1) / nu;
        // Each span segment gets a thin quad from the top's front edge (v = 0) to the underside
        // just behind it (v = 0.02). This gives the blade a visible edge when seen head-on.
        scene.sheetQuad(at(u0, 0.0f, -1.0f), at(u1, 0.0f, -1.0f), at(u1, 0.02f, 1.0f), at(u0, 0.02f, 1.0f),
                        P(C(62, 64, 62)), P(C(62, 64, 62)));
    }
    for (int side = -1; side <= 1; side += 2) {
        float u = static_cast<float>(side);
        // Each eye sits at 98.5% of the half span, 35% back along the chord and at mid-thickness
        // (side 0). It is then pushed a further 0.6 outward in z; this offset is absolute and does
        // not scale with L.
        Vec3 eye = at(u * 0.985f, 0.35f, 0.0f) + Vec3{0.0f, 0.0f, side * 0.6f};
        std::vector<Vec3> ring, pupil;
        for (int k = 0; k < 12; ++k) {
            float t = 2.0f * PI_F * k / 12;
            // Both ring and pupil are 12-point ellipses. The pupil is smaller and lies 0.1 further
            // out, so it sits over the ring.
            ring.push_back(eye + Vec3{0.014f * L * std::cos(t), 0.012f * L * std::sin(t), 0.0f});
            pupil.push_back(eye + Vec3{0.009f * L * std::cos(t), 0.008f * L * std::sin(t), side * 0.1f});
        }
        // Each eye is decaled twice, once facing mostly sideways and once mostly forward, so it
        // shows in both the side-view rows and the head-on rows.
        Vec3 out{0.3f, 0.0f, static_cast<float>(side)};
        scene.decal(ring, out, P(C(200, 200, 190)), true, 1.0f, &eye);
        scene.decal(pupil, out, P(C(14, 14, 16)), false, 1.1f, &eye);
        Vec3 outF{1.0f, 0.0f, 0.35f * side};
        scene.decal(ring, outF, P(C(200, 200, 190)), true, 1.0f, &eye);
        scene.decal(pupil, outF, P(C(14, 14, 16)), false, 1.1f, &eye);
    }
}

// Starts from the blue shark and overrides depth, head shape, fins, colours and marks, and adds
// the hammer as an extra.
FishDesign Hammerhead() {
    FishDesign d = BlueShark();
    d.mDepth = 0.14f;
    d.mDepthAt = 0.33f;
    d.mHeadPower = 0.7f;
    d.mMidFins = {{0.33f, 0.42f, 0.13f, 0.25f, 0.55f, 0.1f, false, 8},
                  {0.62f, 0.66f, 0.03f, 0.3f, 0.5f, 0.1f, false, 3},
                  {0.6f, 0.65f, 0.035f, 0.3f, 0.5f, 0.1f, true, 3}};
    d.mPairedFins = {{0.27f, 0.65f, 0.13f, 0.05f, 0.5f, 0.5f, 0.06f, 0.5f, 7},
                     {0.5f, 0.9f, 0.05f, 0.03f, 0.35f, 0.8f, 0.05f, 0.4f, 4}};
    d.mFinColor = C(104, 108, 100);
    d.mFinEdge = C(84, 88, 82);
    d.mEyeR = 0.0f; // the eyes are at the hammer's tips
    d.mPaint = [](float, float, float h) {
        return P(SharkShade(h, C(92, 96, 90), C(132, 134, 124), C(232, 232, 228), 0.3f), 0.25f);
    };
    d.mExtras = [](Scene& scene, const Body& body, const TailWave& wave, const FishDesign&, float) {
        // This 180 matches the hammerhead's 180 pixels per length in KINDS. The two values are set
        // separately, so changing one does not change the other.
        Hammer(scene, body, wave, 180.0f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        GillSlits(scene, body, 0.25f, 0.32f, 5, 0.6f, C(100, 102, 96));
    };
    return d;
}

// Thornback ray: a flapping disc with a long, thin, thorny tail.
void AddRay(Scene& scene, float L, float phase) {
    // Builds the ray from two Bodies, the disc and the tail, which share one flap deformation. It
    // then lays on spots, eyes and two small tail fins. phase comes from the sheet column, and L
    // is the overall length (120 from WriteAll).
    const float noseX = 0.5f * L;
    const float discEnd = 0.56f;
    const float halfSpan = 0.34f * L;
    // Callers pass s as (noseX − x) / L, measured over the whole animal. This lets the disc and
    // the tail deform as one body even though each has its own section parameter.
    auto flap = [=](Vec3 p, float s) {
        // The wings ripple from front to back; the tips move most.
        float w = std::min(1.0f, std::fabs(p.z) / halfSpan);
        // The ripple lags by 0.55 of a cycle from nose to tail. With L = 120 a wing tip rises and
        // falls by up to 13.2, while points on the centre line (z = 0) do not lift.
        float lift = 0.11f * L * std::pow(w, 1.6f) * std::sin(phase - 2.0f * PI_F * 0.55f * s);
        // Side sway applies only behind the disc (s > 0.56). It grows to 0.03 L at the tail's end,
        // which is 3.6 with L = 120.
        float sway = s > discEnd ? 0.03f * L * std::pow((s - discEnd) / (1.0f - discEnd), 1.5f) *
                                       std::sin(phase * 1.0f - 2.0f * s)
                                 : 0.0f;
        return Vec3{p.x, p.y + lift, p.z + sway};
    };
    Body disc;
    disc.mSections = 40;
    disc.mRing = 36;
    disc.mNoseBunch = 1.2f;
    disc.mShape = [=](float s) {
        // Rhombic outline: straight leading edges to the widest point, then curving back in.
        float x = s * discEnd;
        Section sec;
        sec.mX = noseX - x * L;
        float w;
        if (s < 0.48f) {
            // The half-width grows almost linearly to the full 0.34 L at s = 0.48, then shrinks to
            // 6% of that at the rear.
            w = halfSpan * std::pow(s / 0.48f, 0.9f);
        } else {
            float t = (s - 0.48f) / 0.52f;
            w = halfSpan * (1.0f - 0.94f * std::pow(t, 0.8f));
        }
        // The thickness follows a sine that peaks near s = 0.48 and is zero from s ≈ 0.95 on. The
        // floors of 0.2 and 0.3 keep every ring from collapsing to zero size.
        float bulk = 0.06f * L * std::pow(std::sin(PI_F * std::min(1.0f, s * 1.05f)), 0.7f);
        sec.mTop = std::max(0.2f, bulk * 0.75f);
        sec.mBottom = std::max(0.2f, bulk * 0.35f);
        sec.mHalf = std::max(0.3f, w);
        sec.mSquare = 1.6f;
        return sec;
    };
    // The s given to flap is measured over the whole length, not the disc's own s.
    disc.mDeform = [=](Vec3 p, float) { return flap(p, (noseX - p.x) / L); };
    disc.mPaint = [=](float s, float a, float h) {
        // Where h exceeds 0.05 the colour is a flat pale; elsewhere it is a noise-varied brown.
        if (h > 0.05f) {
            return P(C(232, 228, 222), 0.1f);
        }
        // Shifting the noise by 30 for one sign of sin a gives the two halves different mottling
        // instead of a mirror image.
        float side = std::sin(a) >= 0.0f ? 0.0f : 30.0f;
        float n = Noise2(s * 10.0f + side, std::fabs(std::sin(a)) * 6.0f, 8101u);
        SDL_Color c = Mix(C(120, 102, 80), C(150, 130, 100), 0.5f + 0.5f * n);
        return P(c, 0.1f);
    };
    disc.addTo(scene);
    // Pale spots ringed in dark, the thornback's pattern.
    for (int i = 0; i < 34; ++i) {
        // Each of the 34 spots gets s between 0.3 and 0.9 and an angle of magnitude 0.35 to 1.45.
        // Half of them have the angle negated so they land on the other half.
        float s = 0.3f + 0.6f * Hash01f(i, 8200u);
        float a = 0.35f + 1.1f * Hash01f(i, 8201u);
        if (Hash01f(i, 8202u) < 0.5f) {
            a = -a;
        }
        float r = 0.008f * L + 0.006f * L * Hash01f(i, 8203u);
        // The dark spot has 1.3 times the pale one's radius and is drawn first. The pale spot on
        // top then leaves a dark ring around it.
        disc.spot(scene, s, a, r * 1.3f, r * 1.3f, P(C(80, 64, 48)), true, 0.1f, 0.6f);
        disc.spot(scene, s, a, r, r, P(C(214, 200, 170)), true, 0.15f, 0.7f);
    }
    // Eyes and spiracles on top, just behind the snout.
    for (int side = -1; side <= 1; side += 2) {
        // At s = 0.3 the code draws a socket, an iris and a pupil, largest first, so each sits
        // inside the previous one. The spiracle follows just behind, at s = 0.37.
        float a = 0.5f * side;
        disc.spot(scene, 0.3f, a, 0.02f * L, 0.016f * L, P(C(60, 46, 32)), true, 0.3f, 3.0f);
        disc.spot(scene, 0.3f, a, 0.012f * L, 0.01f * L, P(C(230, 206, 120), 0.5f), true, 0.4f, 3.1f);
        disc.spot(scene, 0.3f, a, 0.006f * L, 0.006f * L, P(C(10, 10, 10)), false, 0.5f, 3.2f);
        disc.spot(scene, 0.37f, 0.42f * side, 0.009f * L, 0.006f * L, P(C(60, 48, 36)), true, 0.3f, 3.0f);
    }
    // The tail, with a row of thorns and two small fins near its end.
    Body tail;
    tail.mSections = 24;
    tail.mRing = 10;
    tail.mNoseBunch = 1.0f;
    tail.mShape = [=](float s) {
        Section sec;
        // The tail starts 0.04 L inside the disc's rear edge, so the two meshes overlap. It runs
        // to a full L behind the nose.
        sec.mX = noseX - (discEnd - 0.04f + s * (1.0f - discEnd + 0.04f)) * L;
        // The radius is 0.016 L at the root and tapers to a quarter of that at the tip.
        float r = 0.016f * L * (1.0f - 0.75f * s);
        sec.mTop = r;
        sec.mBottom = r * 0.8f;
        sec.mHalf = r * 1.1f;
        return sec;
    };
    // The tail uses the same flap as the disc, so it follows the wing ripple and also gets the
    // side sway.
    tail.mDeform = [=](Vec3 p, float) { return flap(p, (noseX - p.x) / L); };
    tail.mPaint = [](float, float, float h) {
        return P(h > 0.3f ? C(220, 214, 204) : C(126, 106, 82), 0.1f);
    };
    tail.addTo(scene);
    for (int k = 0; k < 2; ++k) {
        // The two fins sit 0.84 L and 0.91 L behind the nose. Each is a 3 × 2 sheet 0.05 L long.
        float x0 = noseX - (0.84f + 0.07f * k) * L;
        SheetGrid(
            scene, 3, 2,
            [&](float u, float v) {
                float x = x0 - u * 0.05f * L;
                // The fin's height grows with v up to 0.03 L. A sine shapes it: zero at the front,
                // and zero again from u ≈ 0.77 back. Each point is pushed along −y and raked back
                // by 0.3 of its height.
                float h = 0.03f * L * v * std::sin(PI_F * std::min(1.0f, u * 1.3f));
                Vec3 base{x, -0.01f * L, 0.0f};
                // Each fin point is deformed with flap at its own x, so the fins ride on the
                // moving tail.
                return flap(base + Vec3{-0.3f * h, -h, 0.0f}, (noseX - x) / L);
            },
            [](float, float) { return P(C(130, 110, 86)); });
    }
}

// Holds one shark sheet: its id, the pixels per body length passed to AddFish, the design factory
// and the camera elevation.
struct KindSheet {
    SheetId mSheet;
    float mPxPerLength;
    FishDesign (*mDesign)();
    float mElevation;
};

// The ray is not listed here because it is not built from a FishDesign; WriteAll writes it
// separately.
const KindSheet KINDS[] = {
    {SHEET_SEA_BLUE, 180, BlueShark, 0.22f},
    {SHEET_SEA_DOGFISH, 110, Dogfish, 0.22f},
    {SHEET_SEA_HAMMER, 180, Hammerhead, 0.46f},
};

// Side view in row 0 ... head-on in the last row, the animal's centre at the cell centre.
View KindView(const SheetAsset& layout, int row, float elevation) {
    // Yaw goes from 0 in row 0 to π/2 in the last row in even steps, for example 0, π/8, π/4, 3π/8
    // and π/2 for five rows. This needs mRows ≥ 2.
    View view;
    view.mYaw = row / static_cast<float>(layout.mRows - 1) * 0.5f * PI_F;
    view.mElev = elevation;
    view.mOx = 0.5f * layout.mCellW;
    view.mOy = 0.5f * layout.mCellH;
    return view;
}

} // namespace

// Writes every shark sheet and then the ray's, and returns false if any write failed.
bool WriteAll(const std::string& dataDir) {
    bool ok = true;
    for (const KindSheet& k : KINDS) {
        // The design is built once per sheet and reused for every cell.
        const FishDesign design = k.mDesign();
        const SheetAsset& layout = GetSheetAsset(k.mSheet);
        // WriteSheet is called before && ok, so every later sheet is still written after a
        // failure.
        ok = WriteSheet(dataDir, k.mSheet,
                        [&](int col, int row) {
                            Scene scene(KindView(layout, row, k.mElevation), Light{});
                            // The column sets the tail-beat phase to 2π col / cols. The last
                            // column stops one step short of a full cycle, so the animation loops
                            // back to column 0 without a repeated frame.
                            AddFish(scene, design, k.mPxPerLength, 2.0f * PI_F * col / layout.mCols);
                            scene.paint();
                        }) &&
             ok;
    }
    const SheetAsset& ray = GetSheetAsset(SHEET_SEA_RAY);
    ok = WriteSheet(dataDir, SHEET_SEA_RAY,
                    [&](int col, int row) {
                        // A ray reads from above, as a disc.
                        Scene scene(KindView(ray, row, 0.62f), Light{});
                        // The ray uses a fixed length of 120 and an elevation of 0.62, steeper
                        // than the sharks' views.
                        AddRay(scene, 120.0f, 2.0f * PI_F * col / ray.mCols);
                        scene.paint();
                    }) &&
         ok;
    return ok;
}

} // namespace Sharks
