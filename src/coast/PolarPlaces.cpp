// Where the polar animals are at a moment, and what the hover label calls them.
#include "Polar.hpp"
#include "PolarInternal.hpp"

#include "Hash.hpp"
#include "Ice.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"

#include <cmath>
#include <vector>

namespace Polar {
namespace {

// Fixed traits of one berg penguin, built once by BergBirds. BergBirdAt turns them into a place at
// a given time.
struct LandBird {
    Kind mKind;
    float mBaseX;
    float mRange; // walking range, world units; 0 = standing
    bool mWalker;
    float mPhase; // 0 ... 1
};

// Home, range and depth are in metres and are converted with WORLD_UNITS_PER_M. mSeed phases the
// group's swing, and mSeed + 1 to + 4 key the members' hashes.
struct SwimGroup {
    Kind mKind;
    float mHomeM;
    float mRangeM;
    float mDepthM;
    int mN;
    unsigned mSeed;
};

// Each group patrols home ± range metres; the first, for example, covers 310 to 390 m.
const SwimGroup sGroups[GROUP_COUNT] = {
    {KING, 350.0f, 40.0f, 6.0f, 7, 301u},    {GENTOO, 600.0f, 60.0f, 4.0f, 9, 302u},
    {KING, 850.0f, 50.0f, 9.0f, 6, 303u},    {GENTOO, 1160.0f, 70.0f, 3.5f, 8, 304u},
    {GENTOO, 1450.0f, 50.0f, 7.0f, 7, 305u}, {KING, 1700.0f, 40.0f, 5.0f, 6, 306u},
};

struct Leopard {
    float mHomeM;
    float mRangeM;
    float mDepthM;
    unsigned mSeed;
};

const Leopard sLeopards[LEOPARD_COUNT] = {{505.0f, 30.0f, 6.0f, 401u}, {1115.0f, 40.0f, 8.0f, 402u}};

struct Albatross {
    bool mWandering; // false = black-browed
    // Centre and radius of the soaring circle, in metres.
    float mCentreM;
    float mRadiusM;
    float mSpan; // wing span, world units
    unsigned mSeed;
};

const Albatross sAlbatrosses[ALBATROSS_COUNT] = {
    {false, 430.0f, 130.0f, 34.0f, 501u},
    {true, 1000.0f, 170.0f, 42.0f, 502u},
    {false, 1560.0f, 120.0f, 34.0f, 503u},
};

// Index of the only walking bird; all the others stand.
constexpr int WALKER = 3;
constexpr float WALK_RANGE = 20.0f;

// Built on the first call from the berg top's x range at that moment, then kept; later calls
// return the same list. Every bird is a king.
const std::vector<LandBird>& BergBirds() {
    static std::vector<LandBird> sBirds;
    if (sBirds.empty()) {
        float x0 = 0.0f, x1 = 0.0f;
        Ice::NearTabularTop(x0, x1);
        for (int i = 0; i < BERG_BIRD_COUNT; ++i) {
            const float fi = static_cast<float>(i);
            LandBird b;
            b.mKind = KING;
            // Bird i takes slot i of seven across the middle 84 % of the top, pushed on by up to
            // 0.6 of a slot by a hash in 0 ... 1. The birds therefore stay in order and inside 8 %
            // to 92 % of the top. Example: i = 0 with hash 0.5 gives 0.08 + 0.84 · 0.3 / 7 = 0.116
            // of the width.
            b.mBaseX = x0 + (x1 - x0) * (0.08f + 0.84f * (fi + 0.6f * Hash01(i, 211)) / 7.0f);
            b.mWalker = i == WALKER;
            b.mRange = b.mWalker ? WALK_RANGE : 0.0f;
            b.mPhase = Hash01(i, 212);
            sBirds.push_back(b);
        }
    }
    return sBirds;
}

// The result is in [0, 1) for negative x as well: Frac(-0.25) = 0.75.
float Frac(float x) {
    return x - std::floor(x);
}

// Clamped smoothstep: 0 below 0, 1 above 1, and flat at both ends so the motion eases in and out.
float Smooth(float t) {
    t = Clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Triangle wave of period 1: 0 -> 1 -> 0.
float Tri(float x) {
    const float f = Frac(x);
    return f < 0.5f ? 2.0f * f : 2.0f - 2.0f * f;
}

const char* PenguinName(Kind kind) {
    return kind == KING ? Tr("King penguin", "Königspinguin") : Tr("Gentoo penguin", "Eselspinguin");
}

} // namespace

// Any kind other than GENTOO gets the king's look.
const Look& LookOf(Kind kind) {
    static const Look sLooks[2] = {
        {13.0f,
         16.0f,
         {52, 58, 72, 255},
         {238, 238, 232, 255},
         {22, 22, 26, 255},
         {40, 36, 36, 255},
         {40, 40, 44, 255}},
        {10.0f,
         13.0f,
         {38, 42, 50, 255},
         {240, 240, 236, 255},
         {24, 24, 28, 255},
         {232, 96, 40, 255},
         {232, 120, 70, 255}},
    };
    return sLooks[kind == GENTOO ? 1 : 0];
}

LandBirdPlace BergBirdAt(int i, float t) {
    const std::vector<LandBird>& birds = BergBirds();
    // Indices outside the range are clamped to the first or last bird.
    const LandBird& b = birds[static_cast<size_t>(std::clamp(i, 0, BERG_BIRD_COUNT - 1))];
    LandBirdPlace p;
    p.mKind = b.mKind;
    p.mPhase = b.mPhase;
    if (b.mWalker) {
        // The walker's cycle lasts 6 + 20/3 ≈ 12.7 s.
        const float u = Frac(t / (6.0f + b.mRange / 3.0f) + b.mPhase);
        const float tri = Tri(u);
        // The middle 80 % of the triangle wave maps through Smooth onto the range. The bird pauses
        // at each end while tri is below 0.1 or above 0.9, exactly when mWalking is false.
        // Example: u = 0.25 gives tri 0.5, Smooth 0.5 and x = base, walking east; below 0.1, x =
        // base - 10.
        p.mX = b.mBaseX + (Smooth((tri - 0.1f) / 0.8f) - 0.5f) * b.mRange;
        p.mWalking = tri > 0.1f && tri < 0.9f;
        // East on the rising half, while x grows; west on the falling half.
        p.mFacing = u < 0.5f ? 1.0f : -1.0f;
        p.mWalkPhase = 10.0f * b.mPhase + 9.0f * t;
    } else {
        p.mX = b.mBaseX;
        // They turn round now and then.
        p.mFacing = std::sin(0.05f * t + 20.0f * b.mPhase) > 0.0f ? 1.0f : -1.0f;
    }
    return p;
}

float BergBirdFeetY(const Water& water, const LandBirdPlace& p) {
    // A step lifts the bird by up to 0.6. The lift is subtracted because y grows downward.
    const float bob = p.mWalking ? 0.6f * std::fabs(std::sin(p.mWalkPhase)) : 0.0f;
    return Ice::NearTabularTopY(water, p.mX) - bob;
}

FloeRider FloeRiderOf(int floe, float w, int& count) {
    count = 0;
    if (w < FLOE_MIN_RIDE_W) {
        return RIDER_NONE;
    }
    // The draw depends only on the floe index, so a floe keeps its riders from frame to frame.
    const float r = Hash01(floe, 601);
    // Only floes at least 24 wide can carry a seal. A narrower floe with r below 0.3 gets gentoos
    // instead.
    if (w >= 24.0f && r < 0.3f) {
        count = 1;
        return RIDER_FUR_SEAL;
    }
    if (r < 0.75f) {
        // The factor never exceeds 3. Example: w = 20 makes it 2, so count is 1 or 2 while the
        // hash stays below 1.
        count = static_cast<int>(std::min(3.0f, w / 10.0f) * Hash01(floe, 603)) + 1;
        return RIDER_GENTOOS;
    }
    return RIDER_NONE;
}

float GentooOffset(float w, int k, int count) {
    if (count <= 1) {
        return 0.0f;
    }
    // Spreads the birds evenly over the middle 55 % of the floe: w = 30 with three birds gives
    // offsets of -8.25, 0 and 8.25.
    return w * 0.55f * (static_cast<float>(k) / static_cast<float>(count - 1) - 0.5f);
}

int GroupMembers(int group) {
    return sGroups[std::clamp(group, 0, GROUP_COUNT - 1)].mN;
}

Kind GroupKind(int group) {
    return sGroups[std::clamp(group, 0, GROUP_COUNT - 1)].mKind;
}

void GroupStretch(int group, float& x0, float& x1) {
    const SwimGroup& g = sGroups[std::clamp(group, 0, GROUP_COUNT - 1)];
    // Example: group 0 gives 3100 to 3900 world units.
    x0 = WORLD_UNITS_PER_M * (g.mHomeM - g.mRangeM);
    x1 = WORLD_UNITS_PER_M * (g.mHomeM + g.mRangeM);
}

SwimmerPlace SwimmerAt(int group, int member, const Water& water, float t) {
    const SwimGroup& g = sGroups[std::clamp(group, 0, GROUP_COUNT - 1)];
    const int i = member;
    const float fi = static_cast<float>(i);
    // The group moves as a body along its stretch at 2.2 m/s.
    const float a = 0.7f * static_cast<float>(g.mSeed) + (2.2f / g.mRangeM) * t;
    const float centre = WORLD_UNITS_PER_M * (g.mHomeM + std::sin(a) * g.mRangeM);
    SwimmerPlace p;
    p.mFacing = std::cos(a) >= 0.0f ? 1.0f : -1.0f;
    // Members scatter ±45 about the centre by hash and each sways 6 on its own.
    p.mX = centre + 90.0f * (Hash01(i, g.mSeed + 1u) - 0.5f) + 6.0f * std::sin(0.7f * t + fi);
    // The depth lies within ±2 m of the group's depth but never above 1.2 m.
    const float depth =
        WORLD_UNITS_PER_M * std::max(1.2f, g.mDepthM + 4.0f * (Hash01(i, g.mSeed + 2u) - 0.5f));
    const float s = water.surfaceY(p.mX);
    // Each member's leap cycle lasts 7 to 11 s and starts at a hashed point.
    const float period = 7.0f + 4.0f * Hash01(i, g.mSeed + 3u);
    const float u = Frac(t / period + Hash01(i, g.mSeed + 4u));
    // For the first 60 % of the cycle the bird cruises at its depth, bobbing ±4.
    if (u < 0.6f) {
        p.mY = depth + 4.0f * std::sin(0.9f * t + fi);
    } else if (u < 0.78f) {
        // From 0.6 to 0.78 it rises to 3 below the local surface, with the nose up most at the
        // middle of the rise.
        const float q = (u - 0.6f) / 0.18f;
        p.mY = depth + Smooth(q) * (s + 3.0f - depth);
        p.mPitch = 0.5f * std::sin(PI_F * q);
    } else if (u < 0.88f) {
        // From 0.78 to 0.88 it arcs up to 11 above the surface, its pitch falling linearly from
        // 0.8 to -0.8.
        const float q = (u - 0.78f) / 0.1f;
        p.mY = s - 11.0f * std::sin(PI_F * q);
        p.mPitch = 1.6f * (0.5f - q);
        p.mAirborne = true;
    } else {
        // The last 12 % dives from 3 below the surface back to the cruising depth, nose down.
        const float q = (u - 0.88f) / 0.12f;
        p.mY = (s + 3.0f) + Smooth(q) * (depth - s - 3.0f);
        p.mPitch = -0.5f * std::sin(PI_F * q);
    }
    // The splash peaks at 1 at the moment of leaving (u = 0.78) or re-entering (u = 0.88) and
    // falls to 0 at 0.02 away. Example: u = 0.79 gives 0.5.
    const float leave = std::fabs(u - 0.78f);
    const float enter = std::fabs(u - 0.88f);
    if (leave < 0.02f) {
        p.mSplash = 1.0f - leave / 0.02f;
    } else if (enter < 0.02f) {
        p.mSplash = 1.0f - enter / 0.02f;
    }
    return p;
}

LeopardPlace LeopardAt(int i, float t) {
    const Leopard& l = sLeopards[std::clamp(i, 0, LEOPARD_COUNT - 1)];
    const float seed = static_cast<float>(l.mSeed);
    // The rate 0.9 / range gives a peak speed of 0.9 m/s. No water is needed, which lets NameAt
    // find leopard seals without a surface.
    const float c = seed + (0.9f / l.mRangeM) * t;
    LeopardPlace p;
    p.mX = WORLD_UNITS_PER_M * (l.mHomeM + std::sin(c) * l.mRangeM);
    p.mFacing = std::cos(c) >= 0.0f ? 1.0f : -1.0f;
    // The depth swings ±1.5 m about mDepthM with a period of 2π/0.2 ≈ 31 s.
    p.mY = WORLD_UNITS_PER_M * (l.mDepthM + 1.5f * std::sin(0.2f * t + seed));
    p.mWave = std::sin(2.2f * t + seed);
    return p;
}

unsigned LeopardSeed(int i) {
    return sLeopards[std::clamp(i, 0, LEOPARD_COUNT - 1)].mSeed;
}

AlbatrossPose AlbatrossAt(int i, const Water& water, float t) {
    const Albatross& al = sAlbatrosses[std::clamp(i, 0, ALBATROSS_COUNT - 1)];
    const float seed = static_cast<float>(al.mSeed);
    // 12 m/s round its circle, which itself wanders along the coast.
    const float a = seed + (12.0f / al.mRadiusM) * t;
    // The circle's centre drifts ±200 world units along the coast, once every 2π/0.01 ≈ 628 s.
    const float centreX = WORLD_UNITS_PER_M * al.mCentreM + 200.0f * std::sin(0.01f * t + seed);
    AlbatrossPose pose;
    pose.mX = centreX + WORLD_UNITS_PER_M * al.mRadiusM * std::cos(a);
    // z, towards the viewer in metres, makes the circle an ellipse 16 m deep. It is used only for
    // the size.
    const float z = 16.0f * std::sin(a);
    const float swoop = std::sin(3.0f * a + 1.3f * seed);
    // The height over the local wave runs from 4 to 11 m as the swoop goes from -1 to 1, with
    // three swoops per circle.
    pose.mHeight = WORLD_UNITS_PER_M * (3.5f * (swoop + 1.0f) + 4.0f);
    pose.mY = water.surfaceY(pose.mX) - pose.mHeight;

    // Flight direction in 3-D (x east, y up, z towards the viewer), the wing axis banked into turns.
    float fx = -al.mRadiusM * std::sin(a);
    float fy = 10.5f * std::cos(3.0f * a + 1.3f * seed);
    float fz = 16.0f * std::cos(a);
    const float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    if (fl > 0.0f) {
        fx /= fl;
        fy /= fl;
        fz /= fl;
    }
    // The bank follows the swoop and stays within ±1 rad: zero at mid height, near ±0.99 at the
    // top and bottom.
    const float bank = std::tanh(2.5f * swoop);
    // (fz, -fx) is horizontal and perpendicular to the flight. It falls back to +z when the flight
    // is vertical and this vector vanishes.
    float sx = fz;
    float sz = -fx;
    const float sl = std::sqrt(sx * sx + sz * sz);
    if (sl > 1e-6f) {
        sx /= sl;
        sz /= sl;
    } else {
        sx = 0.0f;
        sz = 1.0f;
    }
    // The wing axis is the horizontal perpendicular tilted up by the bank angle.
    const float wx = std::cos(bank) * sx;
    const float wy = std::sin(bank);
    const float wz = std::cos(bank) * sz;
    // Screen x is x, and screen y is 0.45 z - y, since y is up in this 3-D frame but down on
    // screen.
    pose.mFwd = Vec2{fx, 0.45f * fz - fy};
    pose.mTip = Vec2{wx, 0.45f * wz - wy};
    // Level wings (bank 0) give -0.45, so the underside shows. The upper side shows only when
    // -sin(bank)·sz exceeds 0.45·cos(bank).
    pose.mTopVisible = -std::sin(bank) * sz - 0.45f * std::cos(bank) > 0.0f;
    // The size runs from 0.88 on the far side of the circle to 1.12 on the near side.
    pose.mScale = 1.0f + 0.12f * z / 16.0f;
    return pose;
}

bool AlbatrossWandering(int i) {
    return sAlbatrosses[std::clamp(i, 0, ALBATROSS_COUNT - 1)].mWandering;
}

float AlbatrossSpan(int i) {
    return sAlbatrosses[std::clamp(i, 0, ALBATROSS_COUNT - 1)].mSpan;
}

// The order of the checks sets the priority: albatrosses, then berg penguins, floe riders,
// swimmers and leopard seals, and the first hit wins.
const char* NameAt(const HarbourView& view, const Lighting& light, float wx, float wy) {
    if (view.mWater) {
        const Water& water = *view.mWater;
        const float t = view.mTime;
        for (int i = 0; i < ALBATROSS_COUNT; ++i) {
            const AlbatrossPose pose = AlbatrossAt(i, water, t);
            const float dx = wx - pose.mX;
            const float dy = wy - pose.mY;
            // A hit counts within 0.35 of the span: 11.9 for a span of 34, 14.7 for 42.
            if (std::sqrt(dx * dx + dy * dy) < 0.35f * AlbatrossSpan(i)) {
                return AlbatrossWandering(i) ? Tr("Wandering albatross", "Wanderalbatros")
                                             : Tr("Black-browed albatross", "Schwarzbrauenalbatros");
            }
        }
        for (int i = 0; i < BERG_BIRD_COUNT; ++i) {
            const LandBirdPlace p = BergBirdAt(i, t);
            const float feet = BergBirdFeetY(water, p);
            // A hit counts within 4 either side, between the top of the head and the feet.
            if (std::fabs(wx - p.mX) < 4.0f && feet - LookOf(p.mKind).mHeight < wy && wy < feet) {
                return PenguinName(p.mKind);
            }
        }
        const int floes = Ice::FloeCount();
        for (int i = 0; i < floes; ++i) {
            float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
            Ice::FloeAt(i, water, t, x, top, w, angle);
            // The whole floe width, up to 13 above its top, counts as the rider.
            if (w < FLOE_MIN_RIDE_W || std::fabs(wx - x) > 0.5f * w || wy < top - 13.0f || wy > top) {
                continue;
            }
            int count = 0;
            const FloeRider rider = FloeRiderOf(i, w, count);
            if (rider == RIDER_FUR_SEAL) {
                return Tr("Antarctic fur seal", "Antarktischer Seebär");
            }
            if (rider == RIDER_GENTOOS) {
                return PenguinName(GENTOO);
            }
        }
        for (int g = 0; g < GROUP_COUNT; ++g) {
            for (int i = 0; i < GroupMembers(g); ++i) {
                const SwimmerPlace p = SwimmerAt(g, i, water, t);
                // A box of ±8 by ±4. A penguin under water counts only where it is visible; an
                // airborne one always counts.
                if (std::fabs(wx - p.mX) < 8.0f && std::fabs(wy - p.mY) < 4.0f &&
                    (p.mAirborne || light.visibilityAt({p.mX, p.mY}) >= MIN_VISIBILITY)) {
                    return PenguinName(GroupKind(g));
                }
            }
        }
    }
    // Outside the water check, because LeopardAt needs no surface.
    for (int i = 0; i < LEOPARD_COUNT; ++i) {
        const LeopardPlace p = LeopardAt(i, view.mTime);
        if (std::fabs(wx - p.mX) < 20.0f && std::fabs(wy - p.mY) < 5.0f &&
            light.visibilityAt({p.mX, p.mY}) >= MIN_VISIBILITY) {
            return Tr("Leopard seal", "Seeleopard");
        }
    }
    // nullptr when no animal lies at the point.
    return nullptr;
}

} // namespace Polar
