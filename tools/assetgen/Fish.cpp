// The ten catchable species and the sprats: tail-beat columns x yaw rows (side view ... head-on).
#include "FishKit.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>

namespace Fish {

namespace {

constexpr float FISH_ELEVATION = 0.12f; // a slight look down on the back reads better than a pure profile

// Gill cover: a curved edge behind the head.
void GillCover(Scene& scene, const Body& body, float s, float width, SDL_Color c) {
    // The stroke runs from height −0.55 to 0.55 at a single s, so it draws one vertical arc across
    // each flank. On side 1 the angles are mirrored as 2π − a.
    for (int side = 0; side < 2; ++side) {
        float a0 = AngleForHeight(-0.55f), a1 = AngleForHeight(0.55f);
        if (side == 1) {
            a0 = 2.0f * PI_F - a0;
            a1 = 2.0f * PI_F - a1;
        }
        SurfaceStroke(scene, body, s, a0, s, a1, width, P(c), true, 0.6f);
    }
}

// Draws one stroke per flank from (s0, h0) to (s1, h1), with the far flank's angles mirrored.
void Mouth(Scene& scene, const Body& body, float s0, float h0, float s1, float h1, float width, SDL_Color c) {
    for (int side = 0; side < 2; ++side) {
        float a0 = AngleForHeight(h0), a1 = AngleForHeight(h1);
        if (side == 1) {
            a0 = 2.0f * PI_F - a0;
            a1 = 2.0f * PI_F - a1;
        }
        SurfaceStroke(scene, body, s0, a0, s1, a1, width, P(c), true);
    }
}

// A line along the flank following h(s).
void FlankLine(Scene& scene, const Body& body, float s0, float s1, const std::function<float(float)>& h,
               float width, SDL_Color c, int pieces = 10) {
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < pieces; ++k) {
            // The span s0..s1 is cut into equal pieces so the stroke follows h along the curved
            // body. With 10 pieces over 0.2..0.97, each piece is 0.077 long in s.
            float sa = s0 + (s1 - s0) * k / pieces, sb = s0 + (s1 - s0) * (k + 1) / pieces;
            float a0 = AngleForHeight(h(sa)), a1 = AngleForHeight(h(sb));
            if (side == 1) {
                a0 = 2.0f * PI_F - a0;
                a1 = 2.0f * PI_F - a1;
            }
            SurfaceStroke(scene, body, sa, a0, sb, a1, width, P(c), true);
        }
    }
}

// Scattered round spots on both flanks inside an (s, h) window.
void Spots(Scene& scene, const Body& body, unsigned seed, int count, float s0, float s1, float h0, float h1,
           float r0, float r1, SDL_Color c, float shine = 0.0f) {
    for (int i = 0; i < count; ++i) {
        // Each spot uses four hash streams (seed to seed + 3) for its s, its h, its radius and its
        // flank, so the pattern is the same in every frame.
        float s = s0 + (s1 - s0) * Hash01f(i, seed);
        float h = h0 + (h1 - h0) * Hash01f(i, seed + 1);
        float r = r0 + (r1 - r0) * Hash01f(i, seed + 2);
        float a = AngleForHeight(h);
        if (Hash01f(i, seed + 3) < 0.5f) {
            a = 2.0f * PI_F - a;
        }
        body.spot(scene, s, a, r, r * 0.9f, P(c, shine), true, 0.0f, 0.015f);
    }
}

FishDesign Herring() {
    FishDesign d;
    d.mBodyEnd = 0.8f;
    d.mDepth = 0.2f;
    d.mDepthAt = 0.4f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.42f;
    d.mHeadPower = 0.78f;
    d.mPeduncle = 0.22f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.6f;
    d.mTailHeight = 0.22f;
    d.mMidFins = {{0.38f, 0.5f, 0.085f, 0.25f, 0.45f, 0.2f, false, 10},
                  {0.62f, 0.72f, 0.035f, 0.2f, 0.3f, 0.3f, true, 8}};
    d.mPairedFins = {{0.2f, 0.6f, 0.09f, 0.025f, 0.35f, 0.55f, 0.25f, 0.45f, 6},
                     {0.43f, 0.88f, 0.06f, 0.02f, 0.3f, 0.9f, 0.15f, 0.4f, 5}};
    d.mFinColor = C(170, 180, 182, 205);
    d.mFinEdge = C(140, 150, 155, 140);
    d.mEyeS = 0.065f;
    d.mEyeH = -0.1f;
    d.mEyeR = 0.034f;
    d.mIris = C(215, 210, 185);
    d.mPaint = [](float s, float, float h) {
        SDL_Color back = Mix(C(30, 78, 104), C(38, 96, 100), s);
        SDL_Color c = Countershade(h, back, C(214, 224, 230), C(244, 246, 248), -0.35f, 0.3f);
        // A blue-violet sheen on the upper flank.
        c = Mix(c, C(120, 150, 200), 0.25f * std::exp(-std::pow((h + 0.2f) / 0.12f, 2.0f)));
        // The second Paint value steps from 0.2 up to 0.75 above h = −0.3.
        return P(c, h > -0.3f ? 0.75f : 0.2f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // The stroke width here is 0.012 × 72 = 0.864.
        GillCover(scene, body, 0.24f, 0.012f * 72, C(150, 160, 170));
        Mouth(scene, body, 0.0f, 0.05f, 0.06f, 0.1f, 0.9f, C(90, 90, 100));
    };
    return d;
}

FishDesign Mackerel() {
    FishDesign d;
    d.mBodyEnd = 0.8f;
    d.mDepth = 0.19f;
    d.mDepthAt = 0.42f;
    d.mTopShare = 0.52f;
    d.mWidth = 0.62f;
    d.mHeadPower = 0.9f;
    d.mPeduncle = 0.11f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.75f;
    d.mTailHeight = 0.26f;
    d.mMidFins = {{0.3f, 0.4f, 0.075f, 0.2f, 0.5f, 0.1f, false, 9},
                  {0.54f, 0.6f, 0.05f, 0.2f, 0.4f, 0.2f, false, 6},
                  {0.55f, 0.6f, 0.045f, 0.2f, 0.4f, 0.2f, true, 6}};
    // Finlets between the second dorsal and the tail, above and below.
    for (int k = 0; k < 5; ++k) {
        float s = 0.63f + 0.03f * k;
        d.mMidFins.push_back({s, s + 0.022f, 0.022f, 0.1f, 0.8f, 0.0f, false, 3});
        d.mMidFins.push_back({s, s + 0.022f, 0.02f, 0.1f, 0.8f, 0.0f, true, 3});
    }
    d.mPairedFins = {{0.22f, 0.15f, 0.075f, 0.02f, 0.3f, 0.35f, 0.2f, 0.4f, 6},
                     {0.3f, 0.85f, 0.045f, 0.015f, 0.3f, 0.9f, 0.1f, 0.4f, 4}};
    d.mFinColor = C(70, 95, 100, 215);
    d.mFinEdge = C(60, 70, 80, 160);
    d.mEyeS = 0.07f;
    d.mEyeH = -0.12f;
    d.mEyeR = 0.03f;
    d.mIris = C(200, 205, 200);
    d.mPaint = [](float s, float a, float h) {
        // The back colour swings between two tones with sin(3s) along the body.
        SDL_Color back = Mix(C(30, 110, 96), C(36, 90, 120), 0.5f + 0.5f * std::sin(3.0f * s));
        SDL_Color c = Countershade(h, back, C(190, 200, 196), C(242, 240, 232), -0.1f, 0.25f);
        // Wavy dark bars over the back, fading out on the flank.
        if (h < 0.05f && s > 0.14f) {
            float side = std::sin(a) >= 0.0f ? 1.0f : -1.0f;
            // sin(π × wave)^5 peaks sharply at every half-integer of wave, giving about one bar
            // per 1/15 of s. The side sign reverses the wobble on the far flank, so the two flanks
            // are not mirror copies.
            float wave = s * 15.0f + 0.55f * std::sin(h * 7.0f + s * 9.0f * side) + 0.4f * h;
            float bar = std::pow(std::fabs(std::sin(PI_F * wave)), 5.0f);
            float fade = Smoothstep(0.05f, -0.25f, h);
            c = Mix(c, C(16, 30, 34), bar * fade * 0.92f);
        }
        // Golden iridescence along the lower flank.
        c = Mix(c, C(214, 200, 150), 0.25f * std::exp(-std::pow((h - 0.15f) / 0.12f, 2.0f)));
        return P(c, h > -0.05f ? 0.8f : 0.3f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        GillCover(scene, body, 0.25f, 0.9f, C(120, 140, 140));
        Mouth(scene, body, 0.0f, 0.05f, 0.07f, 0.1f, 0.9f, C(60, 70, 70));
    };
    return d;
}

FishDesign Cod() {
    FishDesign d;
    d.mBodyEnd = 0.86f;
    d.mDepth = 0.21f;
    d.mDepthAt = 0.3f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.6f;
    d.mHeadPower = 0.55f;
    d.mPeduncle = 0.2f;
    d.mSnoutDrop = -0.05f;
    d.mTail = TAIL_SQUARE;
    d.mTailHeight = 0.2f;
    d.mSections = 50;
    d.mRing = 28;
    d.mMidFins = {{0.28f, 0.4f, 0.075f, 0.35f, 0.2f, 0.9f, false, 10},
                  {0.44f, 0.6f, 0.06f, 0.3f, 0.2f, 0.8f, false, 12},
                  {0.63f, 0.77f, 0.05f, 0.35f, 0.15f, 0.8f, false, 10},
                  {0.45f, 0.6f, 0.05f, 0.35f, 0.2f, 0.8f, true, 10},
                  {0.63f, 0.76f, 0.045f, 0.35f, 0.15f, 0.8f, true, 9}};
    d.mPairedFins = {{0.25f, 0.25f, 0.11f, 0.03f, 0.4f, 0.4f, 0.2f, 0.6f, 8},
                     {0.2f, 0.92f, 0.06f, 0.015f, 0.3f, 1.0f, 0.1f, 0.35f, 4}};
    d.mFinColor = C(120, 110, 78, 235);
    d.mFinEdge = C(95, 90, 65, 200);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.35f;
    d.mEyeR = 0.026f;
    d.mIris = C(200, 180, 110);
    d.mPaint = [](float s, float a, float h) {
        // Far-flank points offset the noise by 50 so each flank gets its own mottling.
        float side = std::sin(a) >= 0.0f ? 0.0f : 50.0f;
        float mottle = Noise2(s * 26.0f + side, h * 4.0f + 10.0f, 311u) +
                       0.5f * Noise2(s * 60.0f + side, h * 9.0f, 312u);
        SDL_Color back = C(112, 104, 62);
        SDL_Color flank = C(160, 148, 98);
        SDL_Color c = Countershade(h, back, flank, C(232, 226, 204), -0.3f, 0.35f);
        // Mottling applies only for h < 0.45. Positive noise darkens the colour by up to 22% ×
        // mottle; negative noise blends towards a pale gold by 18% × |mottle|.
        if (h < 0.45f) {
            c = Shade(c, 1.0f - 0.22f * std::max(0.0f, mottle) * Smoothstep(0.45f, 0.1f, h));
            c = Mix(c, C(190, 180, 120), 0.18f * std::max(0.0f, -mottle));
        }
        return P(c, 0.12f);
    };
    d.mExtras = [](Scene& scene, const Body& body, const TailWave& wave, const FishDesign&, float) {
        // Chin barbel: a short thread under the lower jaw.
        (void)wave;
        // The barbel is a thin cylinder of radius 0.7 from the chin point at angle π. It is offset
        // by (−2.5, 5, 0).
        Vec3 root = body.point(0.06f, PI_F);
        scene.cylinder(root, root + Vec3{-2.5f, 5.0f, 0.0f}, 0.7f, 6, P(C(190, 175, 120)), false);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Pale lateral line arching over the pectoral fin.
        FlankLine(
            scene, body, 0.2f, 0.97f,
            [](float s) {
                // The line sits at h = −0.42 up front. It rises by 0.1 between s = 0.25 and 0.65
                // and by up to 0.25 between 0.6 and 1.0. At s = 0.97 it reaches about −0.42 + 0.1
                // + 0.246 = −0.074.
                return -0.42f + 0.1f * Smoothstep(0.25f, 0.65f, s) + 0.25f * Smoothstep(0.6f, 1.0f, s);
            },
            1.2f, C(225, 215, 170));
        GillCover(scene, body, 0.25f, 1.2f, C(120, 110, 70));
        Mouth(scene, body, 0.0f, 0.2f, 0.085f, 0.22f, 1.2f, C(70, 60, 45));
    };
    return d;
}

FishDesign Pollack() {
    // The design starts from Cod(), so the eye position, sections and ring stay as the cod's.
    // mExtras is replaced, so the barbel is gone.
    FishDesign d = Cod();
    d.mDepth = 0.2f;
    d.mDepthAt = 0.36f;
    d.mHeadPower = 0.8f;
    d.mWidth = 0.52f;
    d.mPeduncle = 0.17f;
    d.mSnoutDrop = -0.08f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.22f;
    d.mTailHeight = 0.21f;
    d.mMidFins = {{0.27f, 0.38f, 0.075f, 0.3f, 0.35f, 0.5f, false, 10},
                  {0.42f, 0.6f, 0.055f, 0.25f, 0.25f, 0.4f, false, 12},
                  {0.63f, 0.77f, 0.05f, 0.3f, 0.2f, 0.4f, false, 10},
                  {0.38f, 0.6f, 0.055f, 0.25f, 0.25f, 0.4f, true, 12},
                  {0.63f, 0.76f, 0.045f, 0.3f, 0.2f, 0.4f, true, 9}};
    d.mPairedFins = {{0.24f, 0.2f, 0.09f, 0.025f, 0.35f, 0.4f, 0.2f, 0.5f, 7},
                     {0.27f, 0.9f, 0.04f, 0.015f, 0.3f, 1.0f, 0.1f, 0.35f, 4}};
    d.mFinColor = C(140, 120, 70, 225);
    d.mFinEdge = C(110, 95, 60, 180);
    d.mEyeR = 0.031f;
    d.mEyeH = -0.25f;
    d.mIris = C(215, 195, 120);
    d.mPaint = [](float s, float, float h) {
        SDL_Color back = Mix(C(84, 82, 46), C(96, 88, 50), s);
        SDL_Color c = Countershade(h, back, C(176, 150, 88), C(226, 220, 200), -0.35f, 0.3f);
        c = Mix(c, C(200, 170, 100), 0.3f * std::exp(-std::pow((h + 0.05f) / 0.2f, 2.0f)));
        return P(c, 0.35f);
    };
    d.mExtras = [](Scene& scene, const Body& body, const TailWave&, const FishDesign&, float) {
        // The jutting lower jaw: a small wedge reaching past the snout.
        Vec3 tip = body.point(0.0f, PI_F);
        // The wedge apex is 3.8 ahead of the chin point and 1.5 off it in y. Each side adds one
        // triangle back to two points at angles π(1 ∓ 0.22) and π(1 ∓ 0.35).
        Vec3 a = tip + Vec3{3.8f, 1.5f, 0.0f};
        for (int side = -1; side <= 1; side += 2) {
            Vec3 b = body.point(0.09f, PI_F * (1.0f - 0.22f * side));
            Vec3 c = body.point(0.05f, PI_F * (1.0f - 0.35f * side));
            scene.sheet(a, b, c, P(C(196, 178, 130)), P(C(170, 150, 105)));
        }
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Dark lateral line, curving high over the pectoral fin.
        FlankLine(
            scene, body, 0.2f, 0.97f, [](float s) { return -0.55f + 0.55f * Smoothstep(0.25f, 0.7f, s); },
            1.2f, C(50, 45, 28));
        GillCover(scene, body, 0.24f, 1.1f, C(120, 100, 60));
        Mouth(scene, body, 0.0f, 0.15f, 0.08f, 0.16f, 1.1f, C(70, 60, 40));
    };
    return d;
}

FishDesign Wrasse() {
    FishDesign d;
    d.mBodyEnd = 0.82f;
    d.mDepth = 0.3f;
    d.mDepthAt = 0.42f;
    d.mTopShare = 0.52f;
    d.mWidth = 0.5f;
    d.mHeadPower = 0.62f;
    d.mPeduncle = 0.36f;
    d.mTail = TAIL_ROUND;
    d.mTailHeight = 0.24f;
    d.mSections = 46;
    d.mMidFins = {{0.27f, 0.78f, 0.07f, 0.8f, 0.15f, 0.8f, false, 20},
                  {0.57f, 0.77f, 0.07f, 0.7f, 0.2f, 0.9f, true, 10}};
    d.mPairedFins = {{0.28f, 0.2f, 0.11f, 0.03f, 0.4f, 0.35f, 0.25f, 0.7f, 8},
                     {0.32f, 0.9f, 0.07f, 0.02f, 0.3f, 0.9f, 0.1f, 0.4f, 5}};
    d.mFinColor = C(96, 110, 62, 240);
    d.mFinEdge = C(150, 120, 70, 210);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.3f;
    d.mEyeR = 0.03f;
    d.mIris = C(220, 120, 60);
    d.mPaint = [](float s, float a, float h) {
        float side = std::sin(a) >= 0.0f ? 0.0f : 40.0f;
        float n = Noise2(s * 14.0f + side, h * 3.0f, 411u);
        SDL_Color c = Countershade(h, C(62, 84, 44), C(98, 116, 62), C(196, 170, 112), -0.3f, 0.4f);
        c = Mix(c, C(140, 90, 50), 0.25f * std::max(0.0f, n));
        return P(c, 0.15f);
    };
    d.mExtras = [](Scene& scene, const Body& body, const TailWave& wave, const FishDesign&, float) {
        // Thick lips: two fleshy rolls round the mouth.
        Body lip;
        // The mouth point is taken at angle π/2, with z set to 0 so the lips sit on the midplane.
        Vec3 mouth = body.point(0.0f, PI_F * 0.5f);
        mouth.z = 0.0f;
        // The one Body is reused for both lips, offset by y = −1.2 and +1.4. Each addTo call uses
        // the shape set just before it.
        for (int k = 0; k < 2; ++k) {
            float y = (k == 0 ? -1.2f : 1.4f);
            lip.mShape = [mouth, y](float s) {
                Section sec;
                // Each lip runs from 1.2 ahead of the mouth point to 3.3 behind it as s goes from
                // 0 to 1.
                sec.mX = mouth.x + 1.2f - 4.5f * s;
                sec.mYc = mouth.y + y + 0.4f * s;
                // The radius is 1.6 × √sin(π × min(1, 1.1s + 0.05)). That is about 0.63 at s = 0
                // and peaks at 1.6 near s ≈ 0.41. From s ≈ 0.864 the argument is capped at π, so
                // the radius is 0 there, and the max guards against tiny negative values.
                float r = 1.6f * std::sqrt(std::max(0.0f, std::sin(PI_F * std::min(1.0f, s * 1.1f + 0.05f))));
                sec.mTop = r;
                sec.mBottom = r;
                // The half width never drops below 0.96 (2.4 × 0.4) and reaches 2.4 at s = 0.7.
                sec.mHalf = 2.4f * std::max(0.4f, std::sin(PI_F * 0.5f * (0.3f + s)));
                return sec;
            };
            // The lips bend with the same tail wave as the body, so they stay on the head.
            lip.mDeform = [wave](Vec3 p, float) { return wave.apply(p); };
            lip.mPaint = [](float, float, float) { return P(C(196, 150, 110), 0.3f); };
            lip.mSections = 8;
            lip.mRing = 12;
            lip.mNoseBunch = 1.0f;
            lip.addTo(scene);
        }
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Seventy pale spots cover s 0.12..0.95 and h −0.75..0.55, with radii from 0.8 to 1.5.
        Spots(scene, body, 4100u, 70, 0.12f, 0.95f, -0.75f, 0.55f, 0.8f, 1.5f, C(212, 214, 168));
        GillCover(scene, body, 0.27f, 1.0f, C(70, 80, 40));
    };
    return d;
}

FishDesign Plaice() {
    // A flatfish lying on its blind side: modelled upright and rolled so the eyed side looks up.
    FishDesign d;
    d.mBodyEnd = 0.86f;
    d.mDepth = 0.42f;
    d.mDepthAt = 0.45f;
    d.mTopShare = 0.5f;
    // The body is very narrow across (width 0.13). The 0.62 roll in SPECIES tips it over for the
    // view.
    d.mWidth = 0.13f;
    d.mHeadPower = 0.7f;
    d.mPeduncle = 0.25f;
    d.mTail = TAIL_ROUND;
    d.mTailHeight = 0.2f;
    d.mSections = 46;
    d.mRing = 24;
    d.mMidFins = {{0.08f, 0.8f, 0.055f, 0.55f, 0.05f, 1.0f, false, 28},
                  {0.26f, 0.8f, 0.055f, 0.45f, 0.05f, 1.0f, true, 24}};
    d.mPairedFins = {{0.27f, -0.2f, 0.07f, 0.02f, 0.15f, -0.3f, 0.15f, 0.6f, 6}};
    d.mFinColor = C(140, 110, 72, 245);
    d.mFinEdge = C(120, 92, 60, 230);
    d.mEyeR = 0.0f; // both eyes sit on the upper side, drawn as markings
    d.mWaveAmp = 0.05f;
    d.mWaves = 1.1f;
    d.mPaint = [](float s, float a, float h) {
        // Angles with sin a below −0.2 get the flat pale colour; everything else gets the mottled
        // brown.
        if (std::sin(a) < -0.2f) {
            return P(C(236, 232, 222), 0.1f); // blind side
        }
        float n = Noise2(s * 18.0f, h * 5.0f, 511u);
        SDL_Color c = Mix(C(112, 88, 58), C(136, 110, 74), 0.5f + 0.5f * n);
        return P(c, 0.1f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Orange spots scattered evenly over the eyed side: a jittered grid.
        int i = 0;
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 7; ++col, ++i) {
                // The spots form a jittered grid of 7 columns × 4 rows (28 spots), with odd rows
                // shifted half a cell. Row 0, column 0 with a hash of 0.5 lands at s = 0.24 + 0.68
                // × 0.5/7.5 ≈ 0.285. The furthest spot lands near s = 0.902.
                float s = 0.24f + 0.68f * (col + 0.2f + 0.6f * Hash01f(i, 5200u) + 0.5f * (row % 2)) / 7.5f;
                // h splits −0.68..0.68 into four bands with jitter. Row 0 with a hash of 0 gives h
                // = −0.595.
                float h = -0.68f + 1.36f * (row + 0.25f + 0.5f * Hash01f(i, 5201u)) / 4.0f;
                float r = 1.5f + 0.9f * Hash01f(i, 5202u);
                // The angle is never mirrored, so every spot falls on the single flank that
                // AngleForHeight returns.
                float a = AngleForHeight(h);
                // A paler halo 1.3 times wider is laid first, and the orange spot goes on top of
                // it.
                body.spot(scene, s, a, r * 1.3f, r * 1.3f, P(C(200, 170, 130)), true, 0.0f, 0.5f);
                body.spot(scene, s, a, r, r, P(C(236, 112, 34), 0.15f), true, 0.0f, 0.6f);
            }
        }
        // Eyes close together on the upper side of the head.
        const float eyeR = 2.9f;
        const float eyes[2][2] = {{0.09f, -0.28f}, {0.13f, -0.05f}};
        // Each eye is three stacked spots: a dark rim at 1.3 × eyeR, an iris at eyeR and a pupil
        // at half eyeR.
        for (const auto& e : eyes) {
            float a = AngleForHeight(e[1]);
            body.spot(scene, e[0], a, eyeR * 1.3f, eyeR * 1.3f, P(C(90, 70, 44)), true, 0.6f, 0.02f);
            body.spot(scene, e[0], a, eyeR, eyeR, P(C(196, 170, 90), 0.4f), true, 0.7f, 0.03f);
            body.spot(scene, e[0], a, eyeR * 0.5f, eyeR * 0.5f, P(C(12, 12, 12)), false, 0.8f, 0.04f);
        }
        // This short stroke near the snout draws the mouth.
        SurfaceStroke(scene, body, 0.02f, AngleForHeight(0.15f), 0.09f, AngleForHeight(0.3f), 1.0f,
                      P(C(70, 55, 40)));
        // This stroke arcs from h −0.6 to 0.6 at s = 0.2, across the head.
        SurfaceStroke(scene, body, 0.2f, AngleForHeight(-0.6f), 0.2f, AngleForHeight(0.6f), 0.9f,
                      P(C(96, 76, 50)), true, 0.5f);
    };
    return d;
}

FishDesign Gurnard() {
    FishDesign d;
    d.mBodyEnd = 0.84f;
    d.mDepth = 0.22f;
    d.mDepthAt = 0.2f;
    d.mTopShare = 0.55f;
    d.mWidth = 0.75f;
    d.mHeadPower = 0.42f;
    d.mPeduncle = 0.14f;
    d.mSnoutDrop = 0.12f;
    d.mSquare = 2.4f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.2f;
    d.mTailHeight = 0.2f;
    d.mMidFins = {{0.22f, 0.34f, 0.09f, 0.25f, 0.3f, 0.3f, false, 9},
                  {0.37f, 0.74f, 0.05f, 0.2f, 0.2f, 0.6f, false, 16},
                  {0.4f, 0.74f, 0.04f, 0.2f, 0.2f, 0.6f, true, 14}};
    // The big wing-like pectoral fins, spread and fluttering.
    // Spread out to the side and back, so they show as wings from the side.
    d.mPairedFins = {{0.22f, 0.35f, 0.3f, 0.05f, 0.5f, 0.42f, 0.18f, 1.0f, 11},
                     {0.24f, 0.95f, 0.07f, 0.02f, 0.4f, 1.1f, 0.1f, 0.35f, 4}};
    d.mFinColor = C(200, 110, 90, 245);
    d.mFinEdge = C(60, 130, 200, 240);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.55f;
    d.mEyeR = 0.03f;
    d.mIris = C(220, 190, 110);
    d.mPaint = [](float s, float, float h) {
        SDL_Color back = Mix(C(170, 52, 40), C(190, 70, 50), s);
        SDL_Color c = Countershade(h, back, C(220, 120, 96), C(244, 226, 214), -0.25f, 0.35f);
        // The bony head is a little darker and rougher.
        if (s < 0.26f) {
            // The head (s < 0.26) gets a noise shade factor of 0.9 + 0.1 × noise.
            c = Shade(c, 0.9f + 0.1f * Noise2(s * 40.0f, h * 6.0f, 611u));
        }
        return P(c, 0.25f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // The lateral line is drawn at a constant height of −0.3 from s = 0.28 to 0.98.
        FlankLine(
            scene, body, 0.28f, 0.98f, [](float) { return -0.3f; }, 1.1f, C(240, 200, 180));
        GillCover(scene, body, 0.27f, 1.1f, C(150, 50, 40));
        Mouth(scene, body, 0.0f, 0.45f, 0.08f, 0.5f, 1.1f, C(120, 40, 30));
    };
    return d;
}

FishDesign Toothfish() {
    // The design starts from Cod(); setting mExtras to nullptr below removes the inherited barbel.
    FishDesign d = Cod();
    d.mDepth = 0.19f;
    d.mDepthAt = 0.33f;
    d.mHeadPower = 0.7f;
    d.mWidth = 0.56f;
    d.mPeduncle = 0.15f;
    d.mSnoutDrop = -0.02f;
    d.mTail = TAIL_ROUND;
    d.mTailHeight = 0.17f;
    d.mMidFins = {{0.29f, 0.42f, 0.055f, 0.4f, 0.2f, 0.8f, false, 9},
                  {0.47f, 0.8f, 0.05f, 0.3f, 0.1f, 0.8f, false, 20},
                  {0.48f, 0.8f, 0.05f, 0.3f, 0.1f, 0.8f, true, 20}};
    d.mPairedFins = {{0.25f, 0.3f, 0.11f, 0.03f, 0.4f, 0.4f, 0.2f, 0.7f, 9},
                     {0.23f, 0.92f, 0.05f, 0.015f, 0.3f, 1.0f, 0.1f, 0.35f, 4}};
    d.mFinColor = C(72, 66, 62, 240);
    d.mFinEdge = C(52, 48, 46, 220);
    d.mEyeS = 0.085f;
    d.mEyeH = -0.3f;
    d.mEyeR = 0.028f;
    d.mIris = C(170, 170, 150);
    d.mPaint = [](float s, float a, float h) {
        float side = std::sin(a) >= 0.0f ? 0.0f : 40.0f;
        float n = Noise2(s * 20.0f + side, h * 4.0f, 711u);
        SDL_Color c = Countershade(h, C(62, 52, 44), C(98, 84, 72), C(150, 140, 128), -0.3f, 0.4f);
        c = Shade(c, 1.0f + 0.12f * n);
        return P(c, 0.2f);
    };
    d.mExtras = nullptr;
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        FlankLine(
            scene, body, 0.22f, 0.97f, [](float s) { return -0.45f + 0.35f * Smoothstep(0.3f, 0.8f, s); },
            1.1f, C(120, 112, 100));
        GillCover(scene, body, 0.26f, 1.3f, C(40, 38, 36));
        Mouth(scene, body, 0.0f, 0.1f, 0.1f, 0.18f, 1.4f, C(30, 28, 28));
    };
    return d;
}

FishDesign Icefish() {
    FishDesign d;
    d.mBodyEnd = 0.82f;
    d.mDepth = 0.15f;
    d.mDepthAt = 0.42f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.75f;
    d.mHeadPower = 1.1f; // the long flat duck-bill snout
    d.mPeduncle = 0.2f;
    d.mSquare = 2.3f;
    d.mTail = TAIL_SQUARE;
    d.mTailHeight = 0.17f;
    d.mMidFins = {{0.3f, 0.4f, 0.1f, 0.3f, 0.3f, 0.4f, false, 7},
                  {0.44f, 0.78f, 0.045f, 0.2f, 0.1f, 0.7f, false, 18},
                  {0.47f, 0.78f, 0.04f, 0.2f, 0.1f, 0.7f, true, 16}};
    d.mPairedFins = {{0.3f, 0.3f, 0.14f, 0.035f, 0.5f, 0.35f, 0.25f, 0.8f, 9},
                     {0.28f, 0.95f, 0.12f, 0.02f, 0.35f, 0.9f, 0.1f, 0.35f, 5}};
    d.mFinColor = C(196, 210, 220, 150);
    d.mFinEdge = C(120, 130, 140, 120);
    d.mEyeS = 0.16f;
    d.mEyeH = -0.35f;
    d.mEyeR = 0.036f;
    d.mIris = C(190, 200, 205);
    d.mPaint = [](float s, float a, float h) {
        float side = std::sin(a) >= 0.0f ? 0.0f : 30.0f;
        SDL_Color c = Countershade(h, C(160, 172, 176), C(212, 222, 226), C(236, 240, 242), -0.3f, 0.3f);
        // Faint darker saddles and a bluish, glassy sheen: these fish have no red blood.
        float saddle =
            std::pow(std::max(0.0f, std::sin(PI_F * (s * 6.0f + 0.3f))), 3.0f) * Smoothstep(0.1f, -0.6f, h);
        c = Mix(c, C(120, 130, 140), 0.3f * saddle * (s > 0.3f ? 1.0f : 0.0f));
        c = Mix(c, C(150, 190, 215), 0.15f + 0.05f * Noise2(s * 10.0f + side, h * 3.0f, 811u));
        // The body alpha is fixed at 228.
        Paint p = P(WithAlpha(c, 228), 0.5f);
        return p;
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        GillCover(scene, body, 0.36f, 1.0f, C(150, 160, 170));
        // The wide jaws run far back along the snout.
        Mouth(scene, body, 0.0f, 0.05f, 0.16f, 0.2f, 1.1f, C(120, 126, 134));
    };
    return d;
}

FishDesign Rockcod() {
    // The design starts from Cod(); mExtras is cleared below, and the snout drop is reset to 0.
    FishDesign d = Cod();
    d.mDepth = 0.24f;
    d.mDepthAt = 0.3f;
    d.mHeadPower = 0.6f;
    d.mWidth = 0.62f;
    d.mPeduncle = 0.24f;
    d.mSnoutDrop = 0.0f;
    d.mTail = TAIL_ROUND;
    d.mTailHeight = 0.2f;
    d.mMidFins = {{0.27f, 0.42f, 0.065f, 0.4f, 0.2f, 0.8f, false, 10},
                  {0.45f, 0.8f, 0.06f, 0.4f, 0.1f, 0.9f, false, 20},
                  {0.48f, 0.8f, 0.055f, 0.4f, 0.1f, 0.9f, true, 18}};
    d.mPairedFins = {{0.25f, 0.25f, 0.15f, 0.04f, 0.32f, 0.35f, 0.2f, 0.85f, 10},
                     {0.22f, 0.92f, 0.06f, 0.015f, 0.3f, 1.0f, 0.1f, 0.35f, 4}};
    d.mFinColor = C(110, 100, 84, 240);
    d.mFinEdge = C(80, 72, 62, 220);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.42f;
    d.mEyeR = 0.03f;
    d.mIris = C(200, 170, 100);
    d.mPaint = [](float s, float a, float h) {
        float side = std::sin(a) >= 0.0f ? 0.0f : 60.0f;
        // Marbling: thresholded noise gives dark, irregular blotches.
        float n = Noise2(s * 16.0f + side, h * 3.5f, 911u) + 0.5f * Noise2(s * 40.0f + side, h * 8.0f, 912u);
        SDL_Color c = Countershade(h, C(96, 88, 74), C(140, 132, 116), C(206, 200, 188), -0.3f, 0.4f);
        // The blotches start where the noise passes 0.05 and are full above 0.35.
        float blot = Smoothstep(0.05f, 0.35f, n) * Smoothstep(0.6f, 0.2f, h);
        c = Mix(c, C(56, 48, 40), 0.65f * blot);
        return P(c, 0.15f);
    };
    d.mExtras = nullptr;
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        GillCover(scene, body, 0.26f, 1.2f, C(70, 62, 50));
        Mouth(scene, body, 0.0f, 0.15f, 0.09f, 0.2f, 1.3f, C(60, 50, 40));
    };
    return d;
}

FishDesign Sprat() {
    // The design keeps the herring's body but has a single dorsal fin and no paired fins. mMarks
    // is null, so no gill cover or mouth is drawn.
    FishDesign d = Herring();
    d.mDepth = 0.19f;
    d.mSections = 24;
    d.mRing = 14;
    d.mMidFins = {{0.4f, 0.5f, 0.07f, 0.25f, 0.45f, 0.2f, false, 4}};
    d.mPairedFins.clear();
    d.mEyeR = 0.05f;
    d.mIris = C(230, 230, 220);
    d.mPupil = 0.6f;
    d.mPaint = [](float, float, float h) {
        SDL_Color c = Countershade(h, C(40, 96, 110), C(224, 232, 236), C(246, 248, 250), -0.4f, 0.2f);
        return P(c, h > -0.4f ? 0.9f : 0.2f);
    };
    d.mMarks = nullptr;
    return d;
}

struct SpeciesSheet {
    SheetId mSheet;
    float mPxPerLength;
    FishDesign (*mDesign)();
    // mRoll is passed straight to the view; only the plaice uses a non-zero value.
    float mRoll;
};

// The ten species sheets. The sprat is written separately in WriteAll at 16 pixels per length.
const SpeciesSheet SPECIES[] = {
    {SHEET_FISH_HERRING, 72, Herring, 0.0f},  {SHEET_FISH_MACKEREL, 88, Mackerel, 0.0f},
    {SHEET_FISH_COD, 144, Cod, 0.0f},         {SHEET_FISH_POLLACK, 128, Pollack, 0.0f},
    {SHEET_FISH_WRASSE, 96, Wrasse, 0.0f},    {SHEET_FISH_PLAICE, 96, Plaice, 0.62f},
    {SHEET_FISH_GURNARD, 104, Gurnard, 0.0f}, {SHEET_FISH_TOOTHFISH, 144, Toothfish, 0.0f},
    {SHEET_FISH_ICEFISH, 88, Icefish, 0.0f},  {SHEET_FISH_ROCKCOD, 128, Rockcod, 0.0f},
};

bool WriteSpecies(const std::string& dataDir, const SpeciesSheet& sp) {
    const FishDesign design = sp.mDesign();
    const SheetAsset& layout = GetSheetAsset(sp.mSheet);
    // The design is built once; each cell then builds a fresh scene with the row's yaw, the table
    // roll and the origin at the cell centre.
    return WriteSheet(dataDir, sp.mSheet, [&](int col, int row) {
        View view;
        // Same row-to-yaw mapping as the deep sheets: row 0 is side-on, and the last row is turned
        // by π/2.
        view.mYaw = row / static_cast<float>(layout.mRows - 1) * 0.5f * PI_F;
        view.mElev = FISH_ELEVATION;
        view.mRoll = sp.mRoll;
        view.mOx = 0.5f * layout.mCellW;
        view.mOy = 0.5f * layout.mCellH;
        Scene scene(view, Light{});
        // The column gives the tail-beat phase 2π × col / cols, which stops one step short of a
        // full cycle.
        AddFish(scene, design, sp.mPxPerLength, 2.0f * PI_F * col / layout.mCols);
        scene.paint();
    });
}

} // namespace

bool WriteAll(const std::string& dataDir) {
    bool ok = true;
    for (const SpeciesSheet& sp : SPECIES) {
        // WriteSpecies comes first in the expression, so every species is attempted even after a
        // failure.
        ok = WriteSpecies(dataDir, sp) && ok;
    }
    const SpeciesSheet sprat{SHEET_FISH_SPRAT, 16, Sprat, 0.0f};
    ok = WriteSpecies(dataDir, sprat) && ok;
    return ok;
}

} // namespace Fish
