// Where the birds are: circling flight, the gannets' plunge dives, arrival and departure, the
// harbour gulls, the sheet cells of a pose, and the names under the mouse.
#include "Forage.hpp"
#include "Islands.hpp"

#include "ForageInternal.hpp"
#include "Hash.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"

#include <cmath>

namespace Forage {

namespace {

constexpr float ARRIVAL_DISTANCE = 4500.0f; // birds come from, and leave towards, this far away
// Arriving and leaving birds are blended towards a height of this many world units above y = 0,
// since negative y is up in these poses.
constexpr float ARRIVAL_HEIGHT = 120.0f;
// Half-width of the box around a bird's position that NameAt treats as a hit, in world units, so
// the box is 28 wide.
constexpr float NAME_BOX_X = 14.0f;
// Half-height of the same hit box, making it 20 tall.
constexpr float NAME_BOX_Y = 10.0f;
// Sprats are only named where the lighting leaves at least this much visibility; ForageDraw skips
// drawing them below the same value.
constexpr float MIN_VISIBILITY = 0.04f;

// The ramp's argument is 0 at daylight 0.25 and 1 at 0.40; DrawHarbourGulls repeats this formula
// to fade its gulls.
float HarbourPresence(float daylight) {
    return Smooth((daylight - 0.25f) / 0.15f);
}

} // namespace

namespace detail {

// Takes the unshifted gannet index and adds GANNET_HASH_OFFSET itself, so callers must not pass an
// already offset index. With Hash01 in 0..1 the period lies between 11 and 15 seconds, and the
// offset staggers the birds' dives.
void DiveCycle(const Ball& b, int k, float& periodS, float& offset) {
    const int kk = k + GANNET_HASH_OFFSET;
    periodS = 11.0f + 4.0f * Hash01(kk, b.mSeed + 7);
    offset = Hash01(kk, b.mSeed + 8);
}

} // namespace detail

// Flight on a horizontal circle seen from the side: cos of the angle gives screen x, sin gives
// depth towards the viewer. Angular speed is linear speed over radius, so a 10 m/s bird on a 20 m
// circle turns at 0.5 rad/s. All randomness comes from hashes of k and seed, so the same inputs
// always give the same pose without stored state.
BirdPose Circling(BirdKind kind, float cx, float time, unsigned seed, int k, float heightM, float radiusM) {
    const float h3 = Hash01(k, seed + 3);
    const float h4 = Hash01(k, seed + 4);
    const float h5 = Hash01(k, seed + 5);
    const float h6 = Hash01(k, seed + 6);
    const float kf = static_cast<float>(k);
    // Each bird circles clockwise or anticlockwise, picked by hash.
    const float dir = h6 < 0.5f ? -1.0f : 1.0f;
    const float phase = TWO_PI_F * h4;
    // Gulls fly at 7 to 10 m/s, gannets at 9 to 12 m/s.
    const float speedMps = 3.0f * h3 + (kind == GANNET ? 9.0f : 7.0f);
    const float a = dir * speedMps / radiusM * time + phase;
    const float sinA = std::sin(a);
    const float cosA = std::cos(a);

    BirdPose pose;
    // The centre sways by up to 60 units and is offset by up to ±100 per bird, and the radius
    // breathes by ±25 %.
    pose.mX = cx + 60.0f * std::sin(0.03f * time + kf) + 200.0f * (h5 - 0.5f) +
              (1.0f + 0.25f * std::sin(0.05f * time + 1.7f * kf)) * radiusM * WORLD_UNITS_PER_M * cosA;
    // x changes at a rate with the sign of -dir * sinA, so the bird faces the way it is moving
    // across the screen.
    pose.mFacing = -dir * sinA >= 0.0f ? 1.0f : -1.0f;
    // 1 when moving purely across the screen, 0 when flying straight towards or away from the
    // viewer.
    pose.mSide = std::fabs(sinA);
    // Depth grows at a rate with the sign of dir * cosA, and larger depth means nearer (mScale
    // rises with sinA), so this marks an approaching bird.
    pose.mToward = dir * cosA > 0.0f;
    pose.mScale = 1.0f + 0.12f * sinA;
    // Height in metres becomes negative world y, plus two small bobbing terms.
    pose.mY = -WORLD_UNITS_PER_M * heightM + 12.0f * std::sin(a + 1.0f) + 15.0f * std::sin(0.11f * time + kf);

    // Spells of flapping between glides.
    const float burst = Smooth((std::sin(0.45f * time + 3.0f * phase) + 0.1f) / 0.5f);
    // Wingbeat phase: 12 rad/s for gannets, 15 for gulls.
    const float f = (kind == GANNET ? 12.0f : 15.0f) * time + phase;
    const float beat = std::sin(f);
    // With burst 0 the wing holds a glide at 0.22; with burst 1 it beats through ±0.95, the
    // amplitude FlapColumn divides by.
    pose.mFlap = 0.22f + (0.95f * beat - 0.22f) * burst;
    // cos(f) > 0 means sin(f) is increasing, so the wing is on its upstroke; weak bursts never
    // count as rising.
    pose.mRising = burst > 0.3f && std::cos(f) > 0.0f;
    // The body bobs slightly against the wingbeat.
    pose.mY -= 1.2f * beat * burst;
    pose.mAngle = 0.0f;
    pose.mPose = FLY;
    pose.mUnder = 0.0f;
    return pose;
}

// Returns false when the ball has no presence; the negated test also rejects NaN. Gannet indices
// are shifted by GANNET_HASH_OFFSET so a gannet and a gull with the same k draw different hashes.
bool BallBird(const Ball& b, const Water& water, BirdKind kind, int k, float time, float daylight,
              BirdPose& pose) {
    const float p = Presence(b, daylight);
    if (!(p > 0.0f)) {
        return false;
    }
    const float cx = Center(b, time).x;
    const int kk = kind == GANNET ? k + detail::GANNET_HASH_OFFSET : k;
    const float kf = static_cast<float>(kk);
    const float hHeight = Hash01(kk, b.mSeed);
    const float hRadius = Hash01(kk, b.mSeed + 1);
    const float heightM = kind == GANNET ? 9.0f + 4.0f * hHeight : 4.0f + 5.0f * hHeight;
    const float radiusM = kind == GANNET ? 12.0f + 10.0f * hRadius : 14.0f + 20.0f * hRadius;
    const BirdPose circle = Circling(kind, cx, time, b.mSeed, kk, heightM, radiusM);
    pose = circle;

    if (kind == GANNET) {
        float c = 1.0f;
        float o = 0.0f;
        detail::DiveCycle(b, k, c, o);
        // Phase within the dive cycle: 0.62–0.74 plunge, 0.74–0.80 underwater, 0.80–0.92 take-off,
        // circling otherwise. For a 12 s period the plunge lasts 1.44 s and the time underwater
        // 0.72 s.
        const float s = std::fmod(time / c + o, 1.0f);
        if (s >= 0.62f && s < 0.92f) {
            // The circling pose at the moment the dive began, so the plunge starts exactly where
            // the circle left off.
            const BirdPose top = Circling(kind, cx, time - s * c + 0.62f * c, b.mSeed, kk, heightM, radiusM);
            // A new spot every cycle.
            const int cycle = static_cast<int>((o * c + time) / c);
            // `cycle` is the integer part of o + time / c, which steps exactly when s wraps, so
            // the target point changes once per dive. The target lies within ±0.7 ball radii of
            // the centre.
            const float ex = cx + (Hash01(cycle + 31 * kk, b.mSeed) - 0.5f) * b.mRadius * 1.4f;
            const float ey = water.surfaceY(ex);
            const float diveDir = ex >= top.mX ? 1.0f : -1.0f;
            if (s < 0.74f) {
                // Plunge: falling faster and steeper towards the water.
                const float u = (s - 0.62f) / 0.12f;
                // The horizontal part's Smooth argument reaches 1 at u = 0.625, and h below is 0
                // from u = 0.62, so the last stretch is an almost vertical fall.
                pose.mX = top.mX + Smooth(1.6f * u) * (ex - top.mX);
                // Quadratic in u, so the fall speeds up towards the water.
                pose.mY = top.mY + u * u * (ey - top.mY);
                pose.mFacing = diveDir;
                const float h = u < 0.62f ? 1.0f - 2.0f * std::fabs(1.6f * u - 0.5f) : 0.0f;
                // The angle follows the vertical rate 2u(ey - top.mY) against the horizontal rate;
                // the +1 terms keep atan2 defined when both are zero.
                pose.mAngle =
                    std::atan2(1.0f + 2.0f * u * (ey - top.mY), std::fabs(h * 1.6f * (ex - top.mX)) + 1.0f);
                pose.mSide = 1.0f;
                pose.mToward = false;
                pose.mScale = 1.0f;
                pose.mPose = DIVE;
                pose.mFlap = 0.0f;
                pose.mRising = false;
            } else if (s < 0.8f) {
                const float u = (s - 0.74f) / 0.06f;
                pose.mX = ex + 4.0f * diveDir * u;
                // Positive y is down, so the bird sinks up to 26 units below the surface and comes
                // back up by u = 1.
                pose.mY = ey + 26.0f * std::sin(PI_F * u);
                pose.mFacing = diveDir;
                pose.mSide = 1.0f;
                pose.mToward = false;
                pose.mScale = 1.0f;
                // Nose down for the first half under water, nose up for the second.
                pose.mAngle = u < 0.5f ? 1.3f : -1.0f;
                pose.mPose = UNDER;
                // DiveMarks reads mUnder to time the splash and the bubble trail.
                pose.mUnder = u;
                pose.mFlap = 0.0f;
                pose.mRising = false;
            } else {
                // Take-off back to the circle.
                const float exOut = ex + 4.0f * diveDir;
                // exOut is where the underwater drift ended, 4 units past the entry point.
                const float sy = water.surfaceY(exOut);
                const float u = (s - 0.8f) / 0.12f;
                pose.mX = exOut + Smooth(u) * (circle.mX - exOut);
                // Ease-out from 2 units above the surface up to the circle's height: 1 - (1 - u)^2
                // climbs fast at first.
                pose.mY = (sy - 2.0f) + (circle.mY - (sy - 2.0f)) * (1.0f - (1.0f - u) * (1.0f - u));
                // After 60 % of the take-off the pose keeps the circle's own facing and side,
                // copied in above.
                if (u < 0.6f) {
                    pose.mFacing = circle.mX >= pose.mX ? 1.0f : -1.0f;
                    pose.mSide = 1.0f;
                }
                pose.mScale = 1.0f + (circle.mScale - 1.0f) * Smooth(u);
                pose.mAngle = -0.5f * (1.0f - u);
                // A steady fast beat while climbing, phased per bird by kf.
                pose.mFlap = std::sin(14.0f * time + kf);
                pose.mRising = std::cos(14.0f * time + kf) > 0.0f;
            }
        }
    }

    // While a ball's presence is still building or fading, each bird is blended in from a point
    // 4500 units to one side and 120 above; at e = 0.5 it sits halfway between there and its
    // flight pose.
    if (p < 1.0f) {
        const float e = Smooth(p);
        const float ax = cx + (Hash01(kk, b.mSeed + 9) < 0.5f ? -ARRIVAL_DISTANCE : ARRIVAL_DISTANCE);
        pose.mX = ax + (pose.mX - ax) * e;
        pose.mY = (pose.mY + ARRIVAL_HEIGHT) * e - ARRIVAL_HEIGHT;
        // A bird still far out never shows a dive, so dive poses are reset to plain flight.
        if (pose.mPose != FLY) {
            pose.mPose = FLY;
            pose.mAngle = 0.0f;
            pose.mUnder = 0.0f;
            pose.mFlap = std::sin(13.0f * time + kf);
        }
    }
    return true;
}

// Harbour gulls come from a fixed table, circle the table's x and ignore balls; any index outside
// the table gives false.
bool HarbourGull(int i, float time, float daylight, BirdPose& pose) {
    if (i < 0 || i >= HARBOUR_GULL_COUNT || !(HarbourPresence(daylight) > 0.0f)) {
        return false;
    }
    const HarbourGullRow& row = HARBOUR_GULLS[i];
    pose = Circling(GULL, row.mX, time, HARBOUR_SEED, i, row.mHeightM, row.mRadiusM);
    return true;
}

// Inverts mFlap = 0.95 sin(f) back to a beat phase: asin covers the rising half, pi - asin the
// falling half, then wraps to 0..2pi. A full rising beat (0.95) gives pi/2, a quarter of the way
// through the columns.
int FlapColumn(const BirdPose& pose) {
    float theta = std::asin(Clamp(pose.mFlap / 0.95f, -1.0f, 1.0f));
    if (!pose.mRising) {
        theta = PI_F - theta;
    }
    if (theta < 0.0f) {
        theta += TWO_PI_F;
    }
    const int col = static_cast<int>(std::lround(theta / TWO_PI_F * GULL_COLS));
    // lround can return GULL_COLS when theta is near 2pi; the double modulo maps that back to
    // column 0.
    return ((col % GULL_COLS) + GULL_COLS) % GULL_COLS;
}

// Rebuilds the depth component of the heading from mSide and mToward, then maps yaw -pi/2..pi/2
// linearly onto rows 0..GULL_ROWS-1: flying away is row 0, side-on the middle row, approaching the
// last row.
int HeadingRow(const BirdPose& pose) {
    float vz = std::sqrt(std::max(0.0f, 1.0f - pose.mSide * pose.mSide));
    if (!pose.mToward) {
        vz = -vz;
    }
    const float yaw = std::asin(Clamp(vz, -1.0f, 1.0f));
    const int row = static_cast<int>(std::lround((yaw / (0.5f * PI_F) + 1.0f) / 2.0f * (GULL_ROWS - 1)));
    return std::clamp(row, 0, GULL_ROWS - 1);
}

// Checks in a fixed order and returns the first hit: harbour gulls, then for each active ball its
// gulls, gannets and finally its sprats, so earlier kinds win where they overlap. Returns nullptr
// outside the home world or on a miss.
const char* NameAt(const State& state, int world, const Water& water, const Lighting& light, float wx,
                   float wy, float time, float daylight) {
    if (world != WORLD_HOME) {
        return nullptr;
    }
    auto near = [wx, wy](const BirdPose& pose) {
        return std::fabs(wx - pose.mX) < NAME_BOX_X && std::fabs(wy - pose.mY) < NAME_BOX_Y;
    };
    const char* gull = Tr("Herring gull", "Silbermöwe");
    BirdPose pose;
    for (int i = 0; i < HARBOUR_GULL_COUNT; ++i) {
        if (HarbourGull(i, time, daylight, pose) && near(pose)) {
            return gull;
        }
    }
    for (int i = 0; i < MAX_BALLS; ++i) {
        const Ball& b = GetBall(state, i);
        if (!b.mActive) {
            continue;
        }
        for (int k = 0; k < GULLS; ++k) {
            if (BallBird(b, water, GULL, k, time, daylight, pose) && near(pose)) {
                return gull;
            }
        }
        for (int k = 0; k < GANNETS; ++k) {
            if (BallBird(b, water, GANNET, k, time, daylight, pose) && near(pose)) {
                return Tr("Northern gannet", "Basstölpel");
            }
        }
        // Sprats are hit-tested on an ellipse one radius wide and 0.6 radius tall around the ball
        // centre, and only for balls with strength above 0.1.
        if (Strength(b) > 0.1f) {
            const Vec2 c = Center(b, time);
            const float r = Radius(b);
            const float dx = (wx - c.x) / r;
            const float dy = (wy - c.y) / (0.6f * r);
            if (dx * dx + dy * dy < 1.0f && light.visibilityAt({wx, wy}) >= MIN_VISIBILITY) {
                return Tr("Sprats", "Sprotten");
            }
        }
    }
    return nullptr;
}

} // namespace Forage
