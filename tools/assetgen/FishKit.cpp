/*
 * Builds a fish model into a Scene from a FishDesign: a lofted Body whose cross-sections come from
 * a depth profile, then fin sheets laid against that body's outline, then optional extras, the
 * eyes and optional marks, in that order. Every body and fin point goes through the same TailWave,
 * so the fins bend with the body. The nose sits at x = +length/2 and x falls toward the tail; y
 * grows downward, so heights above the centre line are subtracted. Hash01f, Noise2 and
 * Countershade are small colour and noise helpers that sit beside the builder.
 */
#include "FishKit.hpp"

#include <algorithm>
#include <cmath>

float Hash01f(int i, unsigned seed) {
    // Maps a hash in [-1, 1] onto [0, 0.99999]; the 0.99999 factor keeps the result strictly below
    // 1.
    return 0.5f * (Hash1D(i, seed) + 1.0f) * 0.99999f;
}

float Noise2(float x, float y, unsigned seed) {
    // Blends two rows of 1D value noise, one per integer y, each with its own seed (977 apart per
    // row). For y = 2.5, the rows use seed+1954 and seed+2931, each weighted 0.5.
    int iy = static_cast<int>(std::floor(y));
    float fy = y - iy;
    // Smoothstep weight, so the blend has no kink where y crosses an integer.
    fy = fy * fy * (3 - 2 * fy);
    float a = ValueNoise1D(x, seed + static_cast<unsigned>(iy) * 977u);
    float b = ValueNoise1D(x, seed + static_cast<unsigned>(iy + 1) * 977u);
    return a + (b - a) * fy;
}

// Countershading: back colour above, flank in the middle, belly below.
SDL_Color Countershade(float h, SDL_Color back, SDL_Color flank, SDL_Color belly, float backTo,
                       float bellyFrom) {
    // The three bands join without a jump. At h = backTo, both the first and second branch give
    // Mix(back, flank, 0.35). With the defaults (-0.3, 0.3), the colour is pure flank from -0.05
    // up to 0.3, then turns to belly by 0.65.
    if (h < backTo) {
        return Mix(back, flank, Smoothstep(-1.0f, backTo, h) * 0.35f);
    }
    if (h < bellyFrom) {
        return Mix(Mix(back, flank, 0.35f), flank, Smoothstep(backTo, backTo + 0.25f, h));
    }
    return Mix(flank, belly, Smoothstep(bellyFrom, bellyFrom + 0.35f, h));
}

namespace {

float Profile(const FishDesign& d, float sb) {
    // sb: 0 nose … 1 end of the body.
    sb = std::clamp(sb, 0.0f, 1.0f);
    // The head rises as sin^mHeadPower to 1 at mDepthAt, so mDepthAt must lie strictly between 0
    // and 1. After that point, a half cosine falls to mPeduncle at sb = 1.
    if (sb <= d.mDepthAt) {
        float t = sb / d.mDepthAt;
        return std::pow(std::sin(0.5f * PI_F * t), d.mHeadPower);
    }
    float t = (sb - d.mDepthAt) / (1.0f - d.mDepthAt);
    float c = 0.5f + 0.5f * std::cos(PI_F * t);
    return d.mPeduncle + (1.0f - d.mPeduncle) * std::pow(c, 0.85f);
}

Paint FinPaint(const FishDesign& d, float across, float out, int rays) {
    // across: position over the fin's base (for the ray pattern), out: root (0) … edge (1).
    float ray = std::fabs(std::sin(PI_F * across * rays));
    SDL_Color c = Mix(d.mFinColor, d.mFinEdge, out);
    c = Shade(c, 0.86f + 0.14f * ray);
    Paint p;
    p.mColor = c;
    return p;
}

} // namespace

void AddEyes(Scene& scene, const Body& body, float s, float h, float r, SDL_Color iris, float pupil) {
    for (int side = 0; side < 2; ++side) {
        // The second eye mirrors the angle to 2π - a, the same height on the other flank.
        float a = AngleForHeight(h);
        if (side == 1) {
            a = 2.0f * PI_F - a;
        }
        Vec3 c = body.point(s, a);
        Vec3 n = body.normal(s, a);
        // Tangent basis with "up" and "forward" of the model, so the glint sits up-front.
        Vec3 up = Normalised(Vec3{0.0f, -1.0f, 0.0f} - n * Dot(Vec3{0.0f, -1.0f, 0.0f}, n));
        Vec3 fwd = Normalised(Cross(up, n));
        if (Dot(fwd, Vec3{1.0f, 0.0f, 0.0f}) < 0.0f) {
            fwd = fwd * -1.0f;
        }
        auto disc = [&](Vec3 centre, float radius, SDL_Color col, bool isLit, float shine, float bias) {
            std::vector<Vec3> outline;
            for (int k = 0; k < 14; ++k) {
                float t = 2.0f * PI_F * k / 14;
                // Fourteen-point polygon, lifted 0.05 along the normal so it sits just off the
                // skin.
                outline.push_back(centre + fwd * (radius * std::cos(t)) + up * (radius * std::sin(t)) +
                                  n * 0.05f);
            }
            Paint p;
            p.mColor = col;
            p.mShine = shine;
            scene.decal(outline, n, p, isLit, bias, &c);
        };
        // Decals sort a little in front of the surface; the bias grows with the eye so the
        // body's own nearer triangles never cover it.
        float bias = 0.6f * r;
        // Layers, back to front: a dark rim 1.2r wide, the lit iris, an unlit pupil nudged
        // forward, then a glint up and forward. Each bias step of 0.01 sorts the next layer over
        // the last.
        disc(c, r * 1.2f, Shade(iris, 0.3f), true, 0.0f, bias);
        disc(c, r, iris, true, 0.3f, bias + 0.01f);
        disc(c + fwd * (0.06f * r), r * pupil, {10, 10, 14, 255}, false, 0.0f, bias + 0.02f);
        disc(c + fwd * (0.28f * r) + up * (0.3f * r), r * 0.2f, {250, 250, 244, 255}, false, 0.0f,
             bias + 0.03f);
    }
}

void AddFish(Scene& scene, const FishDesign& d, float length, float phase, Body* bodyOut, TailWave* waveOut) {
    const float L = length;
    // Half the length forward of the origin, so nose-to-tail-tip is centred on it.
    const float noseX = 0.5f * L;
    TailWave wave;
    wave.mNoseX = noseX;
    wave.mLength = L;
    wave.mPhase = phase;
    wave.mAmp = d.mWaveAmp;
    wave.mHeadAmp = d.mWaveHead;
    wave.mWaves = d.mWaves;
    wave.mVertical = d.mVerticalWave;

    const float depth = d.mDepth * L;
    Body body;
    body.mSections = d.mSections;
    body.mRing = d.mRing;
    // mShape keeps a reference to d, so a Body copied out through bodyOut reads d and must not
    // outlive it.
    body.mShape = [&d, L, noseX, depth](float s) {
        float p = Profile(d, s);
        Section sec;
        // s is a fraction of the body, not of the total length. With L = 1 and mBodyEnd = 0.8, s =
        // 1 lands at x = -0.3, while the tail tip is at -0.5.
        sec.mX = noseX - s * d.mBodyEnd * L;
        float top = depth * d.mTopShare * p;
        float bottom = depth * (1.0f - d.mTopShare) * p;
        sec.mTop = top;
        // mFlatBelly shortens the underside by up to 25%. The line below moves the centre down by
        // the same amount, so the back stays where it was.
        sec.mBottom = bottom * (1.0f - 0.25f * d.mFlatBelly);
        // Snout weight is 1 at the nose and reaches 0 at 0.9·mDepthAt. Squared below, it lowers
        // the nose by mSnoutDrop·depth.
        float snout = std::max(0.0f, 1.0f - s / std::max(0.01f, d.mDepthAt * 0.9f));
        sec.mYc = d.mSnoutDrop * depth * snout * snout + 0.25f * d.mFlatBelly * bottom;
        // Half-width follows the profile but narrows by up to 35% toward s = 1.
        sec.mHalf = 0.5f * depth * d.mWidth * p * (1.0f - 0.35f * s * s);
        sec.mSquare = d.mSquare;
        return sec;
    };
    body.mDeform = [wave](Vec3 p, float) { return wave.apply(p); };
    body.mPaint = d.mPaint;
    body.mNoseBunch = 1.5f;

    auto bodyTop = [&](float s) {
        Section sec = body.mShape(std::clamp(s, 0.0f, 1.0f));
        // 0.92 sinks fin roots slightly inside the hull so no gap shows at their base.
        return Vec3{sec.mX, sec.mYc - sec.mTop * 0.92f, 0.0f};
    };
    auto bodyBottom = [&](float s) {
        Section sec = body.mShape(std::clamp(s, 0.0f, 1.0f));
        return Vec3{sec.mX, sec.mYc + sec.mBottom * 0.92f, 0.0f};
    };

    // Fins in the mid-plane: dorsal and anal fins.
    for (const MidFin& f : d.mMidFins) {
        // Fin positions are fractions of the total length; dividing by mBodyEnd turns them into
        // body s.
        float s0 = f.mStart / d.mBodyEnd, s1 = f.mEnd / d.mBodyEnd;
        SheetGrid(
            scene, std::max(4, f.mRays), 3,
            [&](float u, float v) {
                float s = s0 + (s1 - s0) * u;
                Vec3 base = f.mBelow ? bodyBottom(s) : bodyTop(s);
                // Height profile: rises to the peak, then falls; rounded or pointed.
                float hp;
                // u runs along the base and v runs from root to edge. The height rises to 1 at
                // mPeak, then falls to 0 at u = 1, more bluntly when mRounded is larger.
                if (u <= f.mPeak) {
                    float t = u / std::max(0.01f, f.mPeak);
                    hp = std::pow(std::sin(0.5f * PI_F * t), 0.6f + 0.6f * f.mRounded);
                } else {
                    float t = (u - f.mPeak) / std::max(0.01f, 1.0f - f.mPeak);
                    hp = std::pow(1.0f - t, 1.6f - f.mRounded) * (1.0f - 0.1f * t);
                }
                hp = std::max(hp, 0.0f);
                float h = f.mHeight * L * hp * v;
                // The lean-back scales with the fin's real base length and with the height, so the
                // tip trails more than the root.
                float back = f.mSweep * (s1 - s0) * d.mBodyEnd * L * v * hp;
                Vec3 p = base + Vec3{-back, f.mBelow ? h : -h, 0.0f};
                return wave.apply(p);
            },
            [&](float u, float v) { return FinPaint(d, u, v, f.mRays); });
    }

    // Caudal fin from the peduncle.
    {
        // Starts 0.02 inside the body so the fin overlaps the peduncle. With L = 1 and mBodyEnd =
        // 0.8, rootX = -0.28 and len = 0.22 reaches exactly the tail tip at -0.5.
        const float rootS = d.mBodyEnd - 0.02f;
        const float rootX = noseX - rootS * L;
        const float len = (1.0f - rootS) * L;
        Section ped = body.mShape(rootS / d.mBodyEnd);
        const float pedHalf = 0.5f * (ped.mTop + ped.mBottom);
        const float span = 0.5f * d.mTailHeight * L;
        if (d.mTail == TAIL_SHARK) {
            // Heterocercal: a long upper blade sweeping up and back, a short lower lobe. The grid
            // runs from the peduncle (v = 0) to the trailing edge tip -> notch -> lower tip.
            const Vec3 tip{rootX - len, ped.mYc - 0.5f * len * d.mTailUpper * 0.8f, 0.0f};
            const Vec3 notch{rootX - 0.42f * len, ped.mYc + 0.02f * len, 0.0f};
            // The lower lobe shrinks as mTailUpper grows, while the upper tip rises with it.
            const Vec3 lower{rootX - 0.3f * len, ped.mYc + 0.32f * len / d.mTailUpper, 0.0f};
            SheetGrid(
                scene, 10, 5,
                [&](float u, float v) {
                    // The root edge spans the peduncle from top (u = 0) to bottom (u = 1).
                    Vec3 root{rootX, ped.mYc - pedHalf + 2.0f * pedHalf * u, 0.0f};
                    Vec3 edge =
                        u < 0.7f ? Lerp3(tip, notch, u / 0.7f) : Lerp3(notch, lower, (u - 0.7f) / 0.3f);
                    return wave.apply(Lerp3(root, edge, v));
                },
                [&](float u, float v) { return FinPaint(d, u, v, 9); });
        } else {
            SheetGrid(
                scene, 8, 6,
                [&](float u, float v) {
                    float w = 2.0f * u - 1.0f; // -1 top … +1 bottom
                    float edge = 1.0f;
                    switch (d.mTail) {
                    case TAIL_FORKED:
                        // edge scales how far each ray reaches back. For a forked tail with mFork
                        // = 0.5, the middle ray (w = 0) reaches half as far as the lobe tips. The
                        // default case (TAIL_POINT) reaches full length only in the middle and 0.4
                        // at the ends.
                        edge = 1.0f - d.mFork * std::pow(1.0f - std::fabs(w), 1.4f);
                        break;
                    case TAIL_SQUARE:
                        edge = 1.0f - 0.08f * (1.0f - std::fabs(w));
                        break;
                    case TAIL_ROUND:
                        edge = 1.0f - 0.35f * w * w;
                        break;
                    default:
                        edge = 1.0f - 0.6f * std::fabs(w);
                        break;
                    }
                    float t = v * edge;
                    float half = pedHalf + (span - pedHalf) * std::pow(t, 0.75f);
                    if (d.mTail == TAIL_ROUND) {
                        // The round tail reaches full span at t ≈ 0.77 (1/1.3) and stays there.
                        half = pedHalf + (span - pedHalf) * std::sin(0.5f * PI_F * std::min(1.0f, t * 1.3f));
                    }
                    return wave.apply({rootX - t * len, ped.mYc + w * half, 0.0f});
                },
                [&](float u, float v) { return FinPaint(d, u, v, 9); });
        }
    }

    // Paired fins (pectoral, pelvic) on both sides; the far one is hidden by the body.
    for (const PairedFin& f : d.mPairedFins) {
        for (int side = -1; side <= 1; side += 2) {
            // The same flutter applies to both sides, offset from the tail beat by 1.3 radians.
            float flutter = f.mFlutter * std::sin(phase + 1.3f);
            float a = AngleForHeight(f.mH);
            if (side < 0) {
                a = 2.0f * PI_F - a;
            }
            float sRoot = f.mS / d.mBodyEnd;
            float sRootEnd = (f.mS + f.mRoot) / d.mBodyEnd;
            float spread = f.mSpread + flutter;
            // Direction out of the root: back (-x), down by mDroop, and out toward the side's z by
            // mSpread.
            Vec3 dir = Normalised(Vec3{-std::cos(spread) * std::cos(f.mDroop), std::sin(f.mDroop),
                                       side * std::sin(spread) * std::cos(f.mDroop)});
            Vec3 up = Normalised(Cross(dir, Vec3{0.0f, 0.0f, static_cast<float>(side)}));
            SheetGrid(
                scene, std::max(3, f.mRays), 3,
                [&](float u, float v) {
                    float s = sRoot + (sRootEnd - sRoot) * u;
                    Section sec = body.mShape(std::clamp(s, 0.0f, 1.0f));
                    float c = std::cos(a), sn = std::sin(a);
                    // Picks the root point on the section's surface at angle a, using the top or
                    // bottom height by the sign of the cosine. It is pulled to 0.9 of the
                    // half-width so the root sits in the skin.
                    Vec3 straight = {sec.mX, sec.mYc - c * (c >= 0.0f ? sec.mTop : sec.mBottom),
                                     sn * sec.mHalf * 0.9f};
                    // Fan: rays spread from the root; the middle rays are longest.
                    float fan = (u - 0.5f) * f.mWidth;
                    // The middle ray (u = 0.5) reaches the full mLength; the edge rays reach 75%
                    // of it.
                    float reach = f.mLength * L * (0.75f + 0.25f * std::sin(PI_F * u));
                    Vec3 p = straight + (dir + up * fan) * (reach * v);
                    return wave.apply(p);
                },
                [&](float u, float v) { return FinPaint(d, u, v, f.mRays); });
        }
    }

    // Order matters: extras see the finished body, eyes come after the extras, and marks are added
    // last, over everything.
    body.addTo(scene);
    if (d.mExtras) {
        d.mExtras(scene, body, wave, d, phase);
    }
    if (d.mEyeR > 0.0f) {
        // Eye position is converted to body s, and the radius is scaled to world units by L.
        AddEyes(scene, body, d.mEyeS / d.mBodyEnd, d.mEyeH, d.mEyeR * L, d.mIris, d.mPupil);
    }
    if (d.mMarks) {
        d.mMarks(scene, body, d, phase);
    }
    if (bodyOut) {
        *bodyOut = body;
    }
    if (waveOut) {
        *waveOut = wave;
    }
}
