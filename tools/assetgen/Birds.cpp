// Herring gull and northern gannet: wing-beat columns x heading rows (row 0 flying straight
// away, the middle row side view facing right, the last row straight towards the viewer); the
// gannet has one more column with folded wings for the dive.
#include "FishKit.hpp"
#include "Sheets.hpp"

#include <algorithm>
#include <cmath>

namespace Birds {

namespace {

// One wing beat; the gannet's sheet holds the folded column after it.
constexpr int FLAP_COLS = 16;
static_assert(GetSheetAsset(SHEET_BIRD_GULL).mCols == FLAP_COLS &&
              GetSheetAsset(SHEET_BIRD_GANNET).mCols == FLAP_COLS + 1);
constexpr float BIRD_ELEVATION = -0.3f; // birds fly above the viewer: a look up at them

struct BirdLook {
    bool mGannet;
    float mHalfSpan;  // body lengths
    float mRootChord; // body lengths
    float mArmShare;  // share of the half-span from shoulder to wrist
    SDL_Color mBody;
    SDL_Color mBelly;
    SDL_Color mHead;
    SDL_Color mMantle; // back and upper wing
    SDL_Color mUnderWing;
    SDL_Color mTip; // wing tips
    SDL_Color mBill;
    float mBillLen;
    float mBillDepth;
};

const BirdLook GULL = {false,
                       1.12f,
                       0.3f,
                       0.45f,
                       C(244, 244, 240),
                       C(234, 236, 234),
                       C(246, 246, 242),
                       C(162, 172, 184),
                       C(226, 228, 228),
                       C(30, 30, 34),
                       C(238, 200, 64),
                       0.13f,
                       0.035f};
const BirdLook GANNET = {true,
                         0.98f,
                         0.22f,
                         0.42f,
                         C(242, 240, 232),
                         C(232, 232, 226),
                         C(232, 206, 140),
                         C(240, 238, 230),
                         C(236, 236, 232),
                         C(28, 28, 30),
                         C(176, 190, 200),
                         0.2f,
                         0.032f};

// Wing pose: elevation of arm and hand (radians, + raises the wing), sweep back of each.
struct WingPose {
    float mArmUp;
    float mHandUp;
    float mArmSweep;
    float mHandSweep;
    float mSpanScale;
};

WingPose PoseForColumn(int col) {
    // The game picks column round(θ / 2π × 16) with flap = 0.95 sin θ; θ in the upper half
    // (cos θ > 0) is the up-stroke, when the hand folds in.
    float th = 2.0f * PI_F * col / FLAP_COLS;
    float flap = 0.95f * std::sin(th);
    float up = std::max(0.0f, std::cos(th));
    WingPose w;
    // The hand lags the arm through the beat; column 7 (flap ~0.2, the game's glide) stays
    // nearly flat.
    w.mArmUp = 0.62f * flap;
    w.mHandUp = 0.62f * flap + 0.32f * std::sin(th - 2.75f) - 0.08f;
    w.mArmSweep = 0.12f + 0.25f * up;
    w.mHandSweep = 0.15f + 0.75f * up;
    w.mSpanScale = 1.0f - 0.12f * up;
    return w;
}

Vec3 RotX(Vec3 v, float a) { // raise towards -y (up) on the +z side
    float c = std::cos(a), s = std::sin(a);
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vec3 RotY(Vec3 v, float a) { // sweep the +z direction towards -x (back)
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
}

void AddWing(Scene& scene, const BirdLook& look, float L, int side, const WingPose& pose) {
    const Vec3 shoulder{0.1f * L, -0.06f * L, side * 0.08f * L};
    const float half = look.mHalfSpan * L * pose.mSpanScale;
    const float armLen = look.mArmShare * half;
    const float handLen = half - armLen;
    auto dir = [&](float up, float sweep) {
        Vec3 d = RotY(RotX(Vec3{0.0f, 0.0f, 1.0f}, up), sweep);
        return Vec3{d.x, d.y, d.z * side};
    };
    const Vec3 armDir = dir(pose.mArmUp, pose.mArmSweep);
    const Vec3 wrist = shoulder + armDir * armLen;
    const Vec3 handDir = dir(pose.mHandUp, pose.mHandSweep);
    const Vec3 back = Normalised(RotY(Vec3{-1.0f, 0.0f, 0.0f}, 0.0f));
    const float rootChord = look.mRootChord * L;
    auto leading = [&](float u) {
        if (u <= look.mArmShare) {
            return shoulder + armDir * (armLen * u / look.mArmShare);
        }
        return wrist + handDir * (handLen * (u - look.mArmShare) / (1.0f - look.mArmShare));
    };
    auto chord = [&](float u) {
        if (u <= look.mArmShare) {
            return rootChord * (1.0f - 0.12f * u / look.mArmShare);
        }
        float t = (u - look.mArmShare) / (1.0f - look.mArmShare);
        float taper = look.mGannet ? std::pow(1.0f - t, 0.9f) : 1.0f - std::pow(t, 1.7f);
        return rootChord * 0.88f * std::max(0.04f, taper);
    };
    // Chords turn with the hand's sweep so a folded hand lies back along the body.
    auto chordDir = [&](float u) {
        float t = Smoothstep(look.mArmShare - 0.1f, 1.0f, u);
        Vec3 h = Normalised(
            Vec3{-std::cos(pose.mHandSweep * 0.6f), 0.0f, -side * std::sin(pose.mHandSweep * 0.6f)});
        return Normalised(Lerp3(back, h, t));
    };
    auto pos = [&](float u, float v) {
        Vec3 le = leading(u);
        float camber = -0.03f * L * std::sin(PI_F * v) * (1.0f - 0.6f * u);
        return le + chordDir(u) * (chord(u) * v) + Vec3{0.0f, camber, 0.0f};
    };
    auto upper = [&](float u, float v) {
        SDL_Color c = look.mMantle;
        float tipFrom = look.mGannet ? 0.7f : 0.78f;
        if (u > tipFrom) {
            c = Mix(c, look.mTip, Smoothstep(tipFrom, tipFrom + 0.06f, u));
            // Gulls have white "mirrors" near the black tips.
            if (!look.mGannet && u > 0.9f && v > 0.2f && v < 0.6f) {
                c = C(236, 236, 232);
            }
        }
        if (!look.mGannet && v > 0.82f && u < 0.8f) {
            c = Mix(c, C(240, 240, 236), 0.8f); // white trailing edge
        }
        return P(c, 0.1f);
    };
    auto under = [&](float u, float) {
        SDL_Color c = look.mUnderWing;
        float tipFrom = look.mGannet ? 0.7f : 0.8f;
        c = Mix(c, Shade(look.mTip, 1.4f), Smoothstep(tipFrom, tipFrom + 0.08f, u));
        return P(c, 0.05f);
    };
    const int nu = 12, nv = 4;
    for (int i = 0; i < nu; ++i) {
        float u0 = static_cast<float>(i) / nu, u1 = static_cast<float>(i + 1) / nu;
        for (int j = 0; j < nv; ++j) {
            float v0 = static_cast<float>(j) / nv, v1 = static_cast<float>(j + 1) / nv;
            Vec3 q[4] = {pos(u0, v0), pos(u1, v0), pos(u1, v1), pos(u0, v1)};
            Paint up[4] = {upper(u0, v0), upper(u1, v0), upper(u1, v1), upper(u0, v1)};
            Paint dn[4] = {under(u0, v0), under(u1, v0), under(u1, v1), under(u0, v1)};
            // Which side of this quad is the upper surface: the one facing away from the chord's
            // cross product on the +z wing, towards it on the -z wing.
            Vec3 n = Cross(q[1] - q[0], q[3] - q[0]);
            Vec3 upRef = RotX(Vec3{0.0f, -1.0f, 0.0f}, side * pose.mArmUp);
            bool frontIsUpper = Dot(n, upRef) > 0.0f;
            Vec3 t1[3] = {q[0], q[1], q[2]}, t2[3] = {q[0], q[2], q[3]};
            Paint u1p[3] = {up[0], up[1], up[2]}, u2p[3] = {up[0], up[2], up[3]};
            Paint d1p[3] = {dn[0], dn[1], dn[2]}, d2p[3] = {dn[0], dn[2], dn[3]};
            scene.sheetTwoSided(t1, frontIsUpper ? u1p : d1p, frontIsUpper ? d1p : u1p);
            scene.sheetTwoSided(t2, frontIsUpper ? u2p : d2p, frontIsUpper ? d2p : u2p);
        }
    }
}

void AddBird(Scene& scene, const BirdLook& look, float L, const WingPose& pose, bool diving) {
    const float headX = 0.36f * L;
    const float tailRootX = -0.3f * L;
    Body body;
    body.mSections = 30;
    body.mRing = 20;
    body.mNoseBunch = 1.2f;
    const float neck = diving ? 0.05f : 0.0f; // a diving gannet stretches its neck
    body.mShape = [=](float s) {
        Section sec;
        sec.mX = headX + neck * L - s * (headX + neck * L - tailRootX);
        float r;
        if (s < 0.16f) {
            r = 0.075f * L * std::pow(std::sin(0.5f * PI_F * s / 0.16f), 0.55f);
        } else if (s < 0.26f) {
            r = 0.075f * L - 0.012f * L * std::sin(PI_F * (s - 0.16f) / 0.1f);
        } else {
            float t = (s - 0.26f) / 0.74f;
            r = 0.068f * L + 0.06f * L * std::sin(PI_F * std::min(1.0f, t * 1.25f)) * (1.0f - 0.2f * t) -
                0.05f * L * Smoothstep(0.6f, 1.0f, t);
        }
        sec.mTop = r * 0.95f;
        sec.mBottom = r * 1.1f;
        sec.mHalf = r * (s < 0.2f ? 0.85f : 1.05f);
        sec.mYc = -0.05f * L * (1.0f - Smoothstep(0.1f, 0.45f, s)) + 0.01f * L * Smoothstep(0.4f, 1.0f, s);
        return sec;
    };
    body.mPaint = [&look](float s, float, float h) {
        SDL_Color c = Mix(look.mBody, look.mBelly, Smoothstep(-0.2f, 0.5f, h));
        if (s < 0.2f) {
            c = look.mGannet ? Mix(look.mHead, c, Smoothstep(0.14f, 0.2f, s)) : look.mHead;
        }
        if (!look.mGannet && s > 0.3f && h < -0.35f) {
            c = Mix(c, look.mMantle, Smoothstep(-0.35f, -0.6f, h)); // grey mantle
        }
        return P(c, 0.05f);
    };
    body.addTo(scene);

    // Bill: a tapering cone from the face.
    Body bill;
    bill.mSections = 10;
    bill.mRing = 10;
    bill.mNoseBunch = 1.0f;
    const float billRoot = headX + neck * L - 0.02f * L;
    const float billY = -0.05f * L + 0.005f * L;
    bill.mShape = [=, &look](float s) {
        Section sec;
        sec.mX = billRoot + look.mBillLen * L * (1.0f - s);
        float r = look.mBillDepth * L * std::pow(s, 0.7f);
        sec.mTop = r;
        sec.mBottom = r * 0.9f;
        sec.mHalf = r * 0.7f;
        // A gull's bill hooks down at the tip.
        sec.mYc = billY + (look.mGannet ? 0.0f : 0.012f * L * std::pow(1.0f - s, 3.0f));
        return sec;
    };
    bill.mPaint = [&look](float s, float, float h) {
        // Herring gulls carry a red spot near the tip of the lower mandible.
        if (!look.mGannet && s < 0.3f && s > 0.12f && h > 0.2f) {
            return P(C(210, 50, 40), 0.2f);
        }
        return P(look.mBill, 0.3f);
    };
    bill.addTo(scene);

    // Eyes; the gannet's ringed in bare black skin.
    for (int side = 0; side < 2; ++side) {
        float a = AngleForHeight(-0.25f);
        if (side) {
            a = 2.0f * PI_F - a;
        }
        if (look.mGannet) {
            body.spot(scene, 0.07f, a, 0.035f * L, 0.025f * L, P(C(30, 30, 34)), true, 0.0f, 0.3f);
            SurfaceStroke(scene, body, 0.0f,
                          AngleForHeight(0.1f) * (side ? -1.0f : 1.0f) + (side ? 2.0f * PI_F : 0.0f), 0.08f,
                          a, 0.02f * L, P(C(30, 30, 34)), true, 0.0f, 0.3f);
        }
        body.spot(scene, 0.08f, a, 0.018f * L, 0.018f * L,
                  P(look.mGannet ? C(200, 214, 226) : C(236, 210, 90)), true, 0.0f, 0.35f);
        body.spot(scene, 0.08f, a, 0.01f * L, 0.01f * L, P(C(10, 10, 12)), false, 0.0f, 0.4f);
    }

    // Tail: square and white for the gull, a long white wedge for the gannet.
    const float tailLen = (look.mGannet ? 0.24f : 0.18f) * L;
    const float tailHalf = (look.mGannet ? 0.055f : 0.075f) * L;
    SheetGrid(
        scene, 4, 3,
        [&](float u, float v) {
            float w = 2.0f * u - 1.0f;
            float reach = look.mGannet ? 1.0f - 0.45f * std::fabs(w) : 1.0f - 0.05f * std::fabs(w);
            float x = tailRootX + 0.02f * L - v * tailLen * reach;
            float spread = 0.03f * L + (tailHalf - 0.03f * L) * v;
            return Vec3{x, 0.0f - 0.01f * L * v, w * spread};
        },
        [&](float, float v) { return P(Mix(C(244, 244, 240), C(228, 228, 224), v)); });

    if (diving) {
        // Folded: the wings lie back along the body as a dart.
        WingPose folded{-0.05f, -0.05f, 1.15f, 1.5f, 0.55f};
        AddWing(scene, look, L, 1, folded);
        AddWing(scene, look, L, -1, folded);
    } else {
        AddWing(scene, look, L, 1, pose);
        AddWing(scene, look, L, -1, pose);
    }
}

bool WriteBird(const std::string& dataDir, const BirdLook& look, SheetId sheet, float originY) {
    const SheetAsset& layout = GetSheetAsset(sheet);
    return WriteSheet(dataDir, sheet, [&](int col, int row) {
        View view;
        view.mYaw = (row / static_cast<float>(layout.mRows - 1) * 2.0f - 1.0f) * 0.5f * PI_F;
        view.mElev = BIRD_ELEVATION;
        view.mOx = 0.5f * layout.mCellW;
        view.mOy = originY;
        Light light;
        // Light thrown up from the sea keeps the white undersides white.
        light.mAmbient = 0.72f;
        light.mDiffuse = 0.42f;
        Scene scene(view, light);
        const bool folded = col >= FLAP_COLS;
        AddBird(scene, look, 48.0f, PoseForColumn(col % FLAP_COLS), folded);
        scene.paint();
    });
}

} // namespace

bool WriteAll(const std::string& dataDir) {
    bool ok = WriteBird(dataDir, GULL, SHEET_BIRD_GULL, 48.0f);
    ok = WriteBird(dataDir, GANNET, SHEET_BIRD_GANNET, 43.0f) && ok;
    return ok;
}

} // namespace Birds
