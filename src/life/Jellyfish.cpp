/*
 * Builds the fixed list of home-coast jellies from hashed values, works out where each one is at a
 * given time, and finds which jelly's name lies under a world point. Generate runs once, through
 * Jellies. It makes the moon swarms first and then walks the single rows. A counter n runs across
 * both, so each jelly gets its own hash values and seed. Place turns a jelly and the clock into a
 * pose using the kind table, and NameAt tests those poses against a point and the lighting.
 */
#include "Jellyfish.hpp"

#include "Hash.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Jellyfish {
namespace {

// clang-format off
constexpr KindDef sKinds[KIND_COUNT] = {
    // heightK margin pulseHz bobPx belowK
    {0.30f, 0.07f, 0.55f, 2.0f, 0.45f}, // MOON
    {0.42f, 0.07f, 0.65f, 2.5f, 0.9f},  // COMPASS
    {0.36f, 0.08f, 0.32f, 2.5f, 0.9f},  // LIONS_MANE
    {0.62f, 0.06f, 0.80f, 3.0f, 1.3f},  // BARREL
    {0.95f, 0.05f, 0.28f, 1.5f, 0.6f},  // HELMET
};

// Swarm centres of the moon jellies, metres.
constexpr float sSwarmsM[] = {175.0f, 310.0f, 480.0f, 655.0f, 905.0f, 1335.0f, 1525.0f, 1690.0f};

// The single jellies: a walk along the coast that places one at each step by chance.
struct SingleRow {
    // One coastal walk: steps of mStepM from mFromM up to mToM, each placing a jelly with
    // probability mChance and uniform depth and size within the given ranges.
    Kind mKind;
    float mFromM, mToM, mStepM;
    float mChance;
    float mDepthMinM, mDepthMaxM;
    float mSizeMinPx, mSizeMaxPx;
};
constexpr SingleRow sSingles[] = {
    {COMPASS,     420.0f, 1350.0f,  85.0f, 0.75f,  2.5f, 14.0f, 13.0f, 20.0f},
    {LIONS_MANE,  760.0f, 1960.0f, 130.0f, 0.8f,   4.0f, 20.0f, 28.0f, 40.0f},
    {BARREL,      160.0f, 1330.0f, 140.0f, 0.7f,   2.5f, 12.0f, 26.0f, 36.0f},
    {HELMET,     1720.0f, 1990.0f,  40.0f, 0.85f, 55.0f, 85.0f, 15.0f, 20.0f},
};
// clang-format on

struct KindText {
    const char* mEn;
    const char* mDe;
};
constexpr KindText sNames[KIND_COUNT] = {
    {"Moon jellyfish", "Ohrenqualle"},
    {"Compass jellyfish", "Kompassqualle"},
    {"Lion's mane jellyfish", "Gelbe Haarqualle"},
    {"Barrel jellyfish", "Lungenqualle"},
    {"Helmet jellyfish", "Helmqualle"},
};

constexpr float NAME_TOLERANCE_PX = 3.0f;

// Smoothstep: 0 at t = 0, 1 at t = 1, flat at both ends; t = 0.5 gives 0.5.
float Smooth(float t) {
    t = Clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float H(int i, unsigned seed) {
    return Hash01(i, seed);
}

// Distinct per jelly index, e.g. n = 2 gives 15839.
unsigned SeedOf(int n) {
    return 7919u * static_cast<unsigned>(n) + 1u;
}

std::vector<Jelly> Generate() {
    std::vector<Jelly> out;
    int n = 0;
    for (int s = 0; s < static_cast<int>(std::size(sSwarmsM)); ++s) {
        // The swarm-wide values use hash index s; the per-member values below use n, so members
        // differ while sharing drift speed and range.
        const int count = 5 + static_cast<int>(8.0f * H(s, 11));
        const float range = 10.0f + 14.0f * H(s, 13);
        const float drift = 0.008f + 0.006f * H(s, 15);
        const float phase = 6.28f * H(s, 12);
        const float depth = 2.5f + 4.5f * H(s, 14);
        // The swarm moves together, each member slightly out of step.
        for (int k = 0; k < count; ++k, ++n) {
            Jelly j;
            j.mKind = MOON;
            // Members are scattered up to 13 m either side of the swarm centre, and depth is
            // floored at 1.8 m.
            j.mHomeM = sSwarmsM[s] + 13.0f * (2.0f * H(n, 21) - 1.0f);
            j.mRangeM = range;
            j.mDepthM = std::max(1.8f, depth + 2.5f * (2.0f * H(n, 22) - 1.0f));
            j.mSizePx = 12.0f + 8.0f * H(n, 23);
            j.mDrift = drift;
            j.mDriftPhase = phase + 0.3f * H(n, 24);
            j.mPulsePhase = H(n, 25);
            j.mSeed = SeedOf(n);
            out.push_back(j);
        }
    }
    for (const SingleRow& row : sSingles) {
        // n counts every step, placed or not, so one row's luck does not shift the next.
        for (float x = row.mFromM; x < row.mToM; x += row.mStepM, ++n) {
            // A hash above mChance skips the step: with chance 0.75, about three steps in four get
            // a jelly.
            if (H(n, 31) > row.mChance) {
                continue;
            }
            // Jitter is up to 35% of a step either way: a step of 85 m gives ±29.75 m.
            const float home = x + (2.0f * H(n, 32) - 1.0f) * 0.35f * row.mStepM;
            if (NearSandbank(home)) {
                continue;
            }
            Jelly j;
            j.mKind = row.mKind;
            j.mHomeM = home;
            j.mRangeM = 6.0f + 12.0f * H(n, 33);
            j.mDepthM = row.mDepthMinM + H(n, 34) * (row.mDepthMaxM - row.mDepthMinM);
            j.mSizePx = row.mSizeMinPx + H(n, 35) * (row.mSizeMaxPx - row.mSizeMinPx);
            j.mDrift = 0.006f + 0.006f * H(n, 36);
            j.mDriftPhase = 6.28f * H(n, 37);
            j.mPulsePhase = H(n, 38);
            j.mSeed = SeedOf(n);
            out.push_back(j);
        }
    }
    return out;
}

float Visibility(const Lighting& light, float x, float y) {
    return light.visibilityAt({x, y});
}

} // namespace

const KindDef& GetKindDef(Kind kind) {
    // Any out-of-range kind falls back to the MOON entry, here and in KindName.
    return sKinds[kind >= 0 && kind < KIND_COUNT ? kind : MOON];
}

const char* KindName(Kind kind) {
    const KindText& t = sNames[kind >= 0 && kind < KIND_COUNT ? kind : MOON];
    return Tr(t.mEn, t.mDe);
}

const std::vector<Jelly>& Jellies() {
    // A function-local static, so the list is generated on the first call only.
    static const std::vector<Jelly> sJellies = Generate();
    return sJellies;
}

bool NearSandbank(float m) {
    return std::fabs(m - SANDBANK_M) < SANDBANK_HALF_M;
}

// Peaks at 1 when p = 0.25. It rises over the first quarter of the cycle and falls over the
// remaining three quarters; p = 0.125 gives Smooth(0.5) = 0.5.
float Contraction(float p) {
    if (p < 0.25f) {
        return Smooth(p / 0.25f);
    }
    return 1.0f - Smooth((p - 0.25f) / 0.75f);
}

JellyPose Place(const World& world, const Jelly& j, float time) {
    // A non-finite clock is read as time 0, so poses never become NaN.
    if (!std::isfinite(time)) {
        time = 0.0f;
    }
    const KindDef& def = GetKindDef(j.mKind);
    JellyPose pose;
    // The jelly swings sinusoidally over home ± range. mVx is the time derivative of mX.
    const float a = j.mDriftPhase + j.mDrift * time;
    pose.mX = WORLD_UNITS_PER_M * (j.mHomeM + std::sin(a) * j.mRangeM);
    pose.mVx = std::cos(a) * WORLD_UNITS_PER_M * j.mRangeM * j.mDrift;

    // fmod keeps the sign of a negative time, so the result is wrapped back into 0 ... 1.
    float p = std::fmod(def.mPulseHz * time + j.mPulsePhase, 1.0f);
    if (p < 0.0f) {
        p += 1.0f;
    }
    pose.mContraction = Contraction(p);
    // The lift peaks at p = 0.4, after the contraction peak, so the bob follows the pulse.
    const float lift = p < 0.4f ? Smooth(p / 0.4f) : 1.0f - Smooth((p - 0.4f) / 0.6f);

    // Adds a slow wander of up to ±1.5 m around the mean depth, shifted per jelly by its phases.
    const float depthM =
        j.mDepthM + 1.5f * std::sin(0.05f * time + 1.7f * j.mDriftPhase + 4.0f * j.mPulsePhase);
    float y = WORLD_UNITS_PER_M * depthM - def.mBobPx * lift;
    // Over a shoal it rises; in water too shallow for both, the surface wins.
    pose.mGroundY = world.groundY(pose.mX);
    // Y grows downward, so min keeps the hanging parts above the ground, and the max applied after
    // it keeps the bell top below the surface gap.
    y = std::min(y, pose.mGroundY - def.mBelowK * j.mSizePx - GROUND_GAP_PX);
    y = std::max(y, SURFACE_GAP_PX + def.mHeightK * j.mSizePx);
    pose.mY = y;
    return pose;
}

const char* NameAt(const World& world, const Lighting& light, float wx, float wy, float time) {
    if (world.kind() != WORLD_HOME || !std::isfinite(wx) || !std::isfinite(wy)) {
        return nullptr;
    }
    for (const Jelly& j : Jellies()) {
        // A cheap test on the whole stretch (range plus 10 m) skips jellies that cannot be near
        // the point before Place is computed.
        if (std::fabs(WORLD_UNITS_PER_M * j.mHomeM - wx) > WORLD_UNITS_PER_M * (j.mRangeM + 10.0f)) {
            continue;
        }
        const KindDef& def = GetKindDef(j.mKind);
        const JellyPose pose = Place(world, j, time);
        // The hit box is the bell width plus tolerance, spanning from the bell top down to 0.35 of
        // the size below the rim centre.
        if (std::fabs(wx - pose.mX) > NAME_TOLERANCE_PX + 0.5f * j.mSizePx ||
            wy < pose.mY - def.mHeightK * j.mSizePx - NAME_TOLERANCE_PX ||
            wy > pose.mY + 0.35f * j.mSizePx + NAME_TOLERANCE_PX) {
            continue;
        }
        // Helmet jellies are named in any light. The first match in list order wins, so swarm
        // members come before singles.
        if (j.mKind == HELMET || Visibility(light, pose.mX, pose.mY) >= MIN_VISIBILITY) {
            return KindName(j.mKind);
        }
    }
    return nullptr;
}

} // namespace Jellyfish
