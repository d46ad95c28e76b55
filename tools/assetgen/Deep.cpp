// Deep-sea fish: anglerfish, viperfish, gulper eel, dragonfish and lanternfish. Columns are the
// frames of one swimming cycle, rows turn from side view (0) to facing the viewer (last). Their
// light organs, the angler's lure stalk, the gulper's whip tail and the dragonfish's barbel
// are drawn by the game on top, so the bodies here stay dark and plain where those go.
#include "FishKit.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>

namespace Deep {

namespace {

constexpr float DEEP_ELEVATION = 0.1f;

// A dark mouth opening on the front of the head, as a decal on both sides, with needle teeth
// along both lips pointing into the gape.
void MouthGape(Scene& scene, const Body& body, float sBack, float hTop, float hBottom, float gape,
               SDL_Color c, float toothLen = 0.0f, int teeth = 0) {
    // Each pass draws the mouth on one flank: on side 1 every angle a becomes 2π − a, so the same
    // crescent is mirrored onto the other side of the head.
    for (int side = 0; side < 2; ++side) {
        // The mouth is split into n segments, so each lip holds n + 1 points; the decal loop and
        // the tooth interpolation index both arrays up to position n.
        const int n = 8;
        std::vector<Vec3> upper, lower;
        Vec3 nsum{};
        auto angle = [&](float h) {
            float a = AngleForHeight(h);
            return side ? 2.0f * PI_F - a : a;
        };
        // A crescent: the lips meet at the corner of the mouth (k = n) and open towards the snout.
        const float corner = 0.3f * hTop + 0.7f * hBottom - 0.35f * (hBottom - hTop) * 0.5f;
        for (int k = 0; k <= n; ++k) {
            float t = 1.0f - static_cast<float>(k) / n; // 1 at the snout, 0 at the corner
            // s runs from 0.02 at the snout (t = 1) back to 0.02 + sBack at the corner (t = 0).
            float s = 0.02f + sBack * (1.0f - t);
            // open is 1 at the snout and 0 at the corner, so both lips fall to the corner height
            // at the back and the two point lists meet there.
            float open = std::sin(0.5f * PI_F * t);
            upper.push_back(body.point(s, angle(corner + (hTop - corner) * open)));
            // The lower lip overshoots hBottom by 0.15 × gape at the snout, so a larger gape opens
            // the crescent further.
            lower.push_back(body.point(s, angle(corner + (hBottom + 0.15f * gape - corner) * open)));
            // The normals are summed at mid-mouth height at every station; once normalised, they
            // give one facing direction for all of this side's quads and teeth.
            nsum = nsum + body.normal(s, angle(0.5f * (hTop + hBottom)));
        }
        Vec3 nn = Normalised(nsum);
        // One anchor halfway along and halfway down the mouth is passed to every decal quad of
        // this side.
        Vec3 anchor = body.point(0.5f * sBack, angle(0.5f * (hTop + hBottom)));
        for (int k = 0; k < n; ++k) {
            // Quad k joins stations k and k + 1 of both lips, running forward along the upper lip
            // and back along the lower lip.
            scene.decal({upper[static_cast<size_t>(k)], upper[static_cast<size_t>(k + 1)],
                         lower[static_cast<size_t>(k + 1)], lower[static_cast<size_t>(k)]},
                        nn, P(c), false, 0.8f, &anchor);
        }
        // Without teeth only the crescent is drawn; the loop still goes on to the other side.
        if (teeth <= 0) {
            continue;
        }
        Paint tooth = P(C(228, 224, 210), 0.4f);
        for (int k = 0; k < teeth; ++k) {
            // The teeth sit at the centres of equal slices along the lip. With teeth = 7, tooth 0
            // has t = 1/14 ≈ 0.071 and pos ≈ 0.57, which lands in segment 0 at f ≈ 0.57.
            float t = (k + 0.5f) / teeth;
            float pos = t * n;
            // The clamp keeps i + 1 within the n + 1 points of each lip.
            int i = std::min(n - 1, static_cast<int>(pos));
            float f = pos - i;
            Vec3 top = Lerp3(upper[static_cast<size_t>(i)], upper[static_cast<size_t>(i + 1)], f);
            Vec3 bottom = Lerp3(lower[static_cast<size_t>(i)], lower[static_cast<size_t>(i + 1)], f);
            Vec3 across = Normalised(bottom - top);
            Vec3 along =
                Normalised(upper[static_cast<size_t>(i + 1)] - upper[static_cast<size_t>(i)]) * 0.45f;
            // Tooth length rises from 0.55 × toothLen at the ends to the full length mid-mouth,
            // and every odd tooth is cut to 70%. For the angler (4.5) at t = 0.5, an even tooth is
            // 4.5 long and an odd one 3.15.
            float l = toothLen * (0.55f + 0.45f * std::sin(PI_F * t)) * (k % 2 ? 0.7f : 1.0f);
            // The lift moves the teeth 1.5 units along the mouth normal, clear of the dark decal.
            Vec3 lift = nn * 1.5f;
            // Each tooth is a triangle with a base 0.9 units wide along the lip and its apex
            // pointing across the gape. The lower teeth point back towards the upper lip and are
            // 0.8 as long.
            scene.sheet(top - along + lift, top + along + lift, top + across * l + lift, tooth, tooth);
            scene.sheet(bottom - along + lift, bottom + along + lift, bottom - across * (0.8f * l) + lift,
                        tooth, tooth);
        }
    }
}

FishDesign Angler() {
    FishDesign d;
    d.mBodyEnd = 0.8f;
    d.mDepth = 0.6f;
    d.mDepthAt = 0.32f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.72f;
    d.mHeadPower = 0.42f;
    d.mPeduncle = 0.2f;
    d.mSnoutDrop = -0.08f;
    d.mSections = 40;
    d.mRing = 28;
    d.mTail = TAIL_ROUND;
    d.mTailHeight = 0.3f;
    d.mMidFins = {{0.55f, 0.7f, 0.08f, 0.5f, 0.3f, 0.9f, false, 7},
                  {0.58f, 0.7f, 0.07f, 0.5f, 0.3f, 0.9f, true, 6}};
    d.mPairedFins = {{0.44f, 0.3f, 0.14f, 0.05f, 0.6f, 0.5f, 0.35f, 0.9f, 8}};
    d.mFinColor = C(70, 56, 48);
    d.mFinEdge = C(52, 42, 38);
    d.mEyeS = 0.2f;
    d.mEyeH = -0.5f;
    d.mEyeR = 0.022f;
    d.mIris = C(120, 110, 90);
    d.mWaveAmp = 0.05f;
    d.mWaveHead = 0.004f;
    d.mWaves = 0.6f;
    // Far-flank points (sin a < 0) shift the noise by 40 so the two flanks do not mirror each
    // other. h blends from the first colour at h ≤ −0.6 to the second at h ≥ 0.8.
    d.mPaint = [](float s, float a, float h) {
        float side = std::sin(a) >= 0.0f ? 0.0f : 40.0f;
        float n =
            Noise2(s * 12.0f + side, h * 4.0f, 9101u) + 0.5f * Noise2(s * 30.0f + side, h * 9.0f, 9102u);
        SDL_Color c = Mix(C(82, 62, 50), C(62, 48, 42), Smoothstep(-0.6f, 0.8f, h));
        c = Shade(c, 1.0f + 0.18f * n);
        return P(c, 0.25f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float phase) {
        // The huge, upturned mouth full of needle teeth, slowly working.
        float gape = 0.5f + 0.5f * std::sin(phase);
        MouthGape(scene, body, 0.34f, -0.3f, 0.35f, 0.5f + 0.5f * gape, C(18, 10, 12), 4.5f, 7);
        // Rough skin: scattered pale bumps.
        for (int i = 0; i < 40; ++i) {
            // Bump positions come from Hash01f of the index with fixed seeds, so every frame and
            // row gets the same 40 bumps. a lies in 0.3..2.8, and about half of the bumps are
            // mirrored to the other flank.
            float s = 0.25f + 0.7f * Hash01f(i, 9300u);
            float a = 0.3f + 2.5f * Hash01f(i, 9301u);
            if (Hash01f(i, 9302u) < 0.5f) {
                a = 2.0f * PI_F - a;
            }
            body.spot(scene, s, a, 0.7f, 0.7f, P(C(110, 90, 76), 0.3f), true, 0.0f, 0.3f);
        }
    };
    return d;
}

FishDesign Viper() {
    FishDesign d;
    d.mBodyEnd = 0.86f;
    d.mDepth = 0.15f;
    d.mDepthAt = 0.22f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.55f;
    d.mHeadPower = 0.6f;
    d.mPeduncle = 0.22f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.4f;
    d.mTailHeight = 0.12f;
    d.mSections = 46;
    d.mRing = 20;
    d.mMidFins = {{0.22f, 0.27f, 0.1f, 0.05f, 0.3f, 0.0f, false, 4},
                  {0.7f, 0.78f, 0.04f, 0.3f, 0.3f, 0.3f, true, 5},
                  {0.74f, 0.79f, 0.025f, 0.3f, 0.3f, 0.6f, false, 3}};
    d.mPairedFins = {{0.17f, 0.6f, 0.07f, 0.02f, 0.4f, 0.6f, 0.2f, 0.4f, 5}};
    d.mFinColor = C(58, 66, 80, 220);
    d.mFinEdge = C(40, 46, 58, 160);
    d.mEyeS = 0.06f;
    d.mEyeH = -0.25f;
    d.mEyeR = 0.028f;
    d.mIris = C(150, 170, 190);
    d.mPupil = 0.7f;
    d.mWaveAmp = 0.11f;
    d.mWaves = 1.1f;
    d.mPaint = [](float, float, float h) {
        SDL_Color c = Mix(C(46, 56, 74), C(70, 84, 100), Smoothstep(-0.8f, 0.3f, h));
        return P(c, 0.55f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        MouthGape(scene, body, 0.13f, -0.1f, 0.35f, 0.9f, C(14, 12, 16), 2.0f, 5);
        // The snout point is taken at angle π/2, with z set to 0 so both fang pairs straddle the
        // midplane at z = ±2.
        Vec3 snout = body.point(0.0f, PI_F * 0.5f);
        snout.z = 0.0f;
        // The long fangs: from the lower jaw up past the snout, and from the upper jaw down.
        Paint fang = P(C(226, 226, 216), 0.5f);
        for (int side = -1; side <= 1; side += 2) {
            // Each lower fang is a triangle with a base 1.6 wide at its root and its tip 16 units
            // back along y. Each upper fang has a base 1.4 wide and its tip 10 units the other
            // way, so the two pairs cross.
            Vec3 root = snout + Vec3{0.5f, 5.0f, side * 2.0f};
            scene.sheet(root + Vec3{-0.8f, 0.0f, 0.0f}, root + Vec3{0.8f, 0.0f, 0.0f},
                        root + Vec3{3.0f, -16.0f, 0.5f * side}, fang, fang);
            Vec3 top = snout + Vec3{-1.5f, -2.5f, side * 2.0f};
            scene.sheet(top + Vec3{-0.7f, 0.0f, 0.0f}, top + Vec3{0.7f, 0.0f, 0.0f},
                        top + Vec3{1.2f, 10.0f, 0.0f}, fang, fang);
        }
    };
    return d;
}

FishDesign Dragon() {
    // The design starts from Viper(), so every field not set here (top share, sections, ring,
    // pupil) is the viper's. Replacing mMarks drops the viper's long fangs.
    FishDesign d = Viper();
    d.mDepth = 0.11f;
    d.mDepthAt = 0.3f;
    d.mHeadPower = 0.7f;
    d.mWidth = 0.7f;
    d.mPeduncle = 0.35f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.3f;
    d.mTailHeight = 0.1f;
    d.mMidFins = {{0.74f, 0.84f, 0.05f, 0.3f, 0.3f, 0.5f, false, 7},
                  {0.72f, 0.84f, 0.05f, 0.3f, 0.3f, 0.5f, true, 8}};
    d.mPairedFins = {{0.14f, 0.7f, 0.05f, 0.015f, 0.4f, 0.6f, 0.2f, 0.4f, 4}};
    d.mFinColor = C(44, 38, 40, 220);
    d.mFinEdge = C(30, 26, 28, 160);
    d.mEyeS = 0.055f;
    d.mEyeH = -0.2f;
    d.mEyeR = 0.018f;
    d.mIris = C(120, 110, 100);
    d.mWaveAmp = 0.09f;
    d.mWaves = 1.3f;
    d.mPaint = [](float s, float, float h) {
        SDL_Color c = Mix(C(40, 34, 38), C(56, 48, 50), Smoothstep(-0.8f, 0.5f, h));
        // sin(s × 80) adds faint bands, about 0.079 apart in s, at ±8% brightness.
        c = Shade(c, 1.0f + 0.08f * std::sin(s * 80.0f));
        return P(c, 0.35f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        MouthGape(scene, body, 0.11f, -0.15f, 0.35f, 0.8f, C(12, 10, 12), 2.2f, 6);
    };
    return d;
}

FishDesign Lantern() {
    FishDesign d;
    d.mBodyEnd = 0.82f;
    d.mDepth = 0.24f;
    d.mDepthAt = 0.3f;
    d.mTopShare = 0.5f;
    d.mWidth = 0.5f;
    d.mHeadPower = 0.5f;
    d.mPeduncle = 0.25f;
    d.mTail = TAIL_FORKED;
    d.mFork = 0.55f;
    d.mTailHeight = 0.22f;
    d.mSections = 32;
    d.mRing = 20;
    d.mMidFins = {{0.36f, 0.5f, 0.07f, 0.3f, 0.3f, 0.4f, false, 7},
                  {0.55f, 0.7f, 0.05f, 0.3f, 0.3f, 0.4f, true, 7},
                  {0.66f, 0.7f, 0.03f, 0.4f, 0.3f, 0.9f, false, 2}};
    d.mPairedFins = {{0.2f, 0.5f, 0.08f, 0.02f, 0.4f, 0.5f, 0.25f, 0.5f, 5}};
    d.mFinColor = C(70, 80, 96, 200);
    d.mFinEdge = C(50, 58, 70, 150);
    d.mEyeS = 0.08f;
    d.mEyeH = -0.15f;
    d.mEyeR = 0.06f;
    d.mIris = C(170, 186, 200);
    d.mPupil = 0.65f;
    d.mWaveAmp = 0.1f;
    d.mPaint = [](float, float, float h) {
        SDL_Color c = Countershade(h, C(44, 54, 76), C(100, 112, 130), C(120, 126, 140));
        return P(c, 0.7f);
    };
    d.mMarks = [](Scene& scene, const Body& body, const FishDesign&, float) {
        // Passing no tooth length or count uses the defaults of 0, so only the dark crescent is
        // drawn.
        MouthGape(scene, body, 0.12f, 0.05f, 0.3f, 0.3f, C(20, 20, 26));
    };
    return d;
}

// The gulper: a vast hinged mouth on a thin body; the whip tail beyond is the game's.
void AddGulper(Scene& scene, float L, float phase) {
    // The nose sits at +0.5L and the body runs back to −0.5L. For L = 110 the body spans x = 48.4
    // to −55.
    const float noseX = 0.5f * L;
    // The gape swings between 0.55 and 1.0 over the phase.
    const float gape = 0.55f + 0.45f * (0.5f + 0.5f * std::sin(phase));
    TailWave wave;
    wave.mNoseX = noseX;
    wave.mLength = L;
    wave.mPhase = phase;
    wave.mAmp = 0.06f;
    wave.mHeadAmp = 0.0f;
    wave.mWaves = 0.6f;
    // Body: from behind the jaws back to the root of the whip tail.
    Body body;
    body.mSections = 36;
    body.mRing = 18;
    body.mNoseBunch = 1.0f;
    // s maps x from 0.06L behind the nose to the full length L behind it. The radius follows a
    // sine hump raised to the power 0.8, tapered by (1 − 0.8s), with a floor of 0.008L. For L =
    // 110: 4.34 at s = 0 and about 1.23 at s = 1, where the sine argument is capped at 0.95π.
    body.mShape = [=](float s) {
        Section sec;
        sec.mX = noseX - (0.06f + 0.94f * s) * L;
        float r = 0.07f * L *
                      std::pow(std::max(0.0f, std::sin(PI_F * std::min(0.95f, 0.12f + s * 0.9f))), 0.8f) *
                      (1.0f - 0.8f * s) +
                  0.008f * L;
        sec.mTop = r;
        sec.mBottom = r * 1.1f;
        sec.mHalf = r * 0.8f;
        // The centre line starts 0.04L off the axis at the front and reaches 0 at the tail root.
        sec.mYc = -0.04f * L * (1.0f - s);
        return sec;
    };
    // The lambda holds a copy of the same wave used for the jaws and the eye, so all three bend
    // together.
    body.mDeform = [wave](Vec3 p, float) { return wave.apply(p); };
    body.mPaint = [](float, float, float h) {
        return P(Mix(C(40, 36, 44), C(52, 46, 54), Smoothstep(-0.5f, 0.5f, h)), 0.4f);
    };
    body.addTo(scene);
    // Upper jaw: a long thin blade; lower jaw: a huge pouch hanging open.
    const Vec3 hinge{noseX - 0.34f * L, -0.04f * L, 0.0f};
    const Vec3 upperTip{noseX, -0.1f * L, 0.0f};
    // The lower jaw drop is 0.36L × gape; for L = 110 that is 21.8 at the smallest gape and 39.6
    // at the widest.
    const float drop = 0.36f * L * gape;
    const Vec3 lowerTip{noseX - 0.02f * L, -0.1f * L + drop, 0.0f};
    Paint skin = P(C(46, 40, 50), 0.35f), inside = P(C(22, 14, 20), 0.1f);
    const int n = 10;
    // Side −1 and +1 build the two walls of the mouth. Each upper edge is offset 0.03L in z at the
    // hinge, narrowing to 0 at the tip. Each lower edge bulges out by up to 0.05L mid-jaw.
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < n; ++k) {
            float t0 = static_cast<float>(k) / n, t1 = static_cast<float>(k + 1) / n;
            auto upper = [&](float t) {
                return wave.apply(Lerp3(hinge, upperTip, t) + Vec3{0.0f, -0.012f * L * std::sin(PI_F * t),
                                                                   side * 0.03f * L * (1.0f - t)});
            };
            auto lower = [&](float t) {
                // The pouch bellies out below the line from hinge to tip.
                Vec3 base = Lerp3(hinge + Vec3{0.0f, 0.05f * L, 0.0f}, lowerTip, t);
                return wave.apply(base + Vec3{0.0f, 0.12f * L * gape * std::sin(PI_F * t),
                                              side * 0.05f * L * std::sin(PI_F * t)});
            };
            // Side wall of the mouth: from the upper jaw down to the pouch rim.
            scene.sheetQuad(upper(t0), upper(t1), lower(t1), lower(t0), side > 0 ? skin : inside,
                            side > 0 ? inside : skin);
        }
    }
    // The eye sits tiny at the very front of the head.
    Vec3 eye = wave.apply(upperTip + Vec3{-0.05f * L, 0.01f * L, 0.02f * L});
    std::vector<Vec3> ring;
    // The eye is a ten-point ring of radius 0.012L (1.32 for L = 110) in the x–y plane. Its decal
    // normal is +z.
    for (int k = 0; k < 10; ++k) {
        float t = 2.0f * PI_F * k / 10;
        ring.push_back(eye + Vec3{0.012f * L * std::cos(t), 0.012f * L * std::sin(t), 0.0f});
    }
    scene.decal(ring, {0.0f, 0.0f, 1.0f}, P(C(140, 140, 150), 0.5f), true, 2.0f, &eye);
}

// Ties a sheet to its pixels per body length and the function that builds its design.
struct DeepSheet {
    SheetId mSheet;
    float mPxPerLength;
    FishDesign (*mDesign)();
};

// The gulper is not a FishDesign, so it is absent here; WriteAll writes its sheet separately.
const DeepSheet SHEETS[] = {
    {SHEET_DEEP_ANGLER, 96, Angler},
    {SHEET_DEEP_VIPER, 112, Viper},
    {SHEET_DEEP_DRAGON, 120, Dragon},
    {SHEET_DEEP_LANTERN, 56, Lantern},
};

View DeepView(const SheetAsset& layout, int row) {
    View view;
    // Yaw rises evenly from 0 in row 0 to π/2 in the last row. With 5 rows, row 2 gets π/4.
    view.mYaw = row / static_cast<float>(layout.mRows - 1) * 0.5f * PI_F;
    view.mElev = DEEP_ELEVATION;
    view.mOx = 0.5f * layout.mCellW;
    view.mOy = 0.5f * layout.mCellH;
    return view;
}

} // namespace

// The result is true only if every sheet wrote. Each WriteSheet call sits left of "&& ok", so it
// runs even after an earlier failure.
bool WriteAll(const std::string& dataDir) {
    bool ok = true;
    for (const DeepSheet& k : SHEETS) {
        // The design is built once per sheet and captured by reference for every cell.
        const FishDesign design = k.mDesign();
        const SheetAsset& layout = GetSheetAsset(k.mSheet);
        ok = WriteSheet(dataDir, k.mSheet,
                        [&](int col, int row) {
                            Scene scene(DeepView(layout, row), Light{});
                            // The phase is 2π × col / cols, so the last column stops one step
                            // short of 2π and the cycle wraps smoothly. With 8 columns, column 3
                            // gets 3π/4.
                            AddFish(scene, design, k.mPxPerLength, 2.0f * PI_F * col / layout.mCols);
                            scene.paint();
                        }) &&
             ok;
    }
    const SheetAsset& gulper = GetSheetAsset(SHEET_DEEP_GULPER);
    ok = WriteSheet(dataDir, SHEET_DEEP_GULPER,
                    [&](int col, int row) {
                        Scene scene(DeepView(gulper, row), Light{});
                        AddGulper(scene, 110.0f, 2.0f * PI_F * col / gulper.mCols);
                        scene.paint();
                    }) &&
         ok;
    return ok;
}

} // namespace Deep
