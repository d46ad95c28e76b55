/*
 * Runs the per-tick behaviour of the fish population. update advances time, handles a pending rod
 * splash and derives the boat's avoidance zone. It then steers each school, counts fish that are
 * interested or biting, and updates each fish according to its state. A Frame bundles the world,
 * water, boat, rod, boat speed and random source, so every helper sees the same tick. Free fish
 * blend wander, school slot, lure approach, flee, hull avoidance and neighbour push into a desired
 * velocity that their velocity eases towards, while hooked fish feed their pull into the rod. Rod
 * events, afterRodUpdate and dead-fish recovery keep fish state in step with the rod and with the
 * pending recovery minutes, which update clears at its end.
 */
#include "Boat.hpp"
#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishingRod.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

// Per-tick references handed to the school and fish helpers; mBoatSpeedMps is read once in update
// so every check in a tick sees the same boat speed.
struct FishPopulation::Frame {
    const World& mWorld;
    const Water& mWater;
    const Boat& mBoat;
    FishingRod& mRod;
    float mBoatSpeedMps;
    GameRandom& mRng;
};

namespace {

// Swimming speeds of the table are scaled by 1.5 x 10 px per m/s.
constexpr float SWIM_PX_PER_MPS = 15.0f;
// A boat faster than this scares a school centre or solitary fish that is within
// BOAT_SCARE_RANGE_PX of the boat x and shallower than 130 px.
constexpr float BOAT_SCARE_MPS = 2.5f;
constexpr float BOAT_SCARE_RANGE_PX = 130.0f;
// A dead fish respawns only when its home x is at least this far from the view centre, which
// update sets to the boat x.
constexpr float RESPAWN_MIN_DISTANCE_PX = 900.0f;

// Returns v scaled to length 1, or the zero vector when v is shorter than 1e-6, so callers never
// divide by a near-zero length; for example {3,4} gives {0.6,0.8}.
Vec2 Unit(Vec2 v) {
    float len = Length(v);
    if (len < 1e-6f) {
        return {0.0f, 0.0f};
    }
    return {v.x / len, v.y / len};
}

// Steps value towards target by at most step without overshooting: value 0.8, target 1 and step
// 0.5 give 1.
float MoveTowards(float value, float target, float step) {
    if (value < target) {
        return std::min(target, value + step);
    }
    return std::max(target, value - step);
}

// Zero counts as positive and returns 1.
float SignOf(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

} // namespace

// dtMs is converted to seconds for the motion code, while the millisecond timers still receive
// dtMs unchanged.
void FishPopulation::update(int dtMs, const World& world, const Water& water, const Boat& boat,
                            FishingRod& rod, GameRandom& rng) {
    float dt = static_cast<float>(dtMs) / 1000.0f;
    mTime += dt;
    mViewCenterX = boat.mX;
    Vec2 splash;
    // A splash taken from the rod scares fish within 70 px times each species' shyness.
    if (rod.takeSplash(splash)) {
        scareAround(splash, 70.0f, 1.0f, rng);
    }
    // The hull spans 45 px to each side of the boat x; updateSchool and updateFree combine this
    // span with mBoatRadiusPx.
    mBoatX0 = boat.mX - 45.0f;
    mBoatX1 = boat.mX + 45.0f;
    // The avoidance radius grows with speed and engine load: 3 m at rest, or 3 + 2.5*2 + 3*0.5 =
    // 9.5 m at 2 m/s and half load, converted to world units.
    mBoatRadiusPx = WORLD_UNITS_PER_M * (3.0f + 2.5f * boat.speedMps() + 3.0f * boat.engineLoad());

    Frame frame{world, water, boat, rod, boat.speedMps(), rng};
    for (FishSchool& school : mSchools) {
        updateSchool(school, dt, frame);
    }
    // Counted before any fish moves and then incremented in updateFree, where new interest is
    // allowed only while this count is at most 2.
    mInterestedCount = 0;
    for (const Fish& fish : mFish) {
        if (fish.mAlive && (fish.mState == Fish::STATE_INTERESTED || fish.mState == Fish::STATE_BITING)) {
            ++mInterestedCount;
        }
    }
    for (int i = 0; i < static_cast<int>(mFish.size()); ++i) {
        updateFish(i, dt, dtMs, frame);
    }
    // Each dead fish has already subtracted the pending minutes in updateDead, so clearing them
    // here makes every added minute count exactly once.
    mPendingRecoveryMin = 0.0f;
}

// Moves one school centre. A decision timer picks the direction and target depth, and nearby bait
// or a lure in the water can override that choice. A fast boat or the hull then pushes the school
// away and deeper, and home bounds and shallow ground can turn it. Finally x advances and y eases
// towards the clamped target.
void FishPopulation::updateSchool(FishSchool& school, float dt, const Frame& frame) {
    const FishSpecies& sp = GetFishSpecies(school.mSpecies);
    const World& world = frame.mWorld;
    const FishingRod& rod = frame.mRod;

    school.mDecisionMs -= 1000.0f * dt;
    if (school.mDecisionMs <= 0.0f) {
        // The next decision comes in 4 to 10 s, and the school reverses with a 30% chance.
        school.mDecisionMs = 4000.0f + 6000.0f * frame.mRng.frand();
        if (frame.mRng.frand() < 0.3f) {
            school.mDir = -school.mDir;
        }
        // The target depth is drawn uniformly from the species depth band and converted to world
        // units.
        school.mTargetDepthPx =
            WORLD_UNITS_PER_M * (sp.mDepthMinM + frame.mRng.frand() * (sp.mDepthMaxM - sp.mDepthMinM));
        // Only unscared mackerel and pollack schools look for bait. The first forage point within
        // 1500 px and inside the home range is taken with an 85% chance, but the loop stops at
        // that point even when the roll fails.
        bool huntsBait = school.mSpecies == SPECIES_MACKEREL || school.mSpecies == SPECIES_POLLACK;
        if (huntsBait && school.mScareMs <= 0.0f) {
            for (const Vec2& bait : mForage) {
                float dx = bait.x - school.mCenter.x;
                float dy = bait.y - school.mCenter.y;
                if (dx * dx + dy * dy < 1500.0f * 1500.0f && bait.x >= school.mHomeMinPx &&
                    bait.x <= school.mHomeMaxPx) {
                    if (frame.mRng.frand() < 0.85f) {
                        school.mDir = SignOf(dx);
                        school.mTargetDepthPx = bait.y;
                        school.mDecisionMs = 2000.0f + 2000.0f * frame.mRng.frand();
                    }
                    break;
                }
            }
        }
        // A lure within 600 px horizontally draws an unscared school with chance 0.6 x curiosity x
        // activity, capped at 0.9; because it runs after the bait check, it wins over bait.
        if (rod.isInWater() && school.mScareMs <= 0.0f && std::fabs(rod.mPos.x - school.mCenter.x) < 600.0f &&
            frame.mRng.frand() < std::min(0.9f, 0.6f * sp.mCuriosity * activity(school.mSpecies))) {
            school.mDir = SignOf(rod.mPos.x - school.mCenter.x);
            school.mTargetDepthPx = rod.mPos.y;
            school.mDecisionMs = 3000.0f + 3000.0f * frame.mRng.frand();
        }
    }

    // A fast boat overhead scatters a shallow school.
    if (frame.mBoatSpeedMps > BOAT_SCARE_MPS &&
        std::fabs(frame.mBoat.mX - school.mCenter.x) < BOAT_SCARE_RANGE_PX && school.mCenter.y < 130.0f) {
        // The scare lasts 2.5 s; the school swims away from the boat and aims at least 40 px below
        // its current centre.
        school.mScareMs = 2500.0f;
        school.mDir = SignOf(school.mCenter.x - frame.mBoat.mX);
        school.mTargetDepthPx = std::max(school.mTargetDepthPx, school.mCenter.y + 40.0f);
    }
    // The scare is counted down after a possible refresh, so a school staying under a fast boat
    // stays scared.
    school.mScareMs = std::max(0.0f, school.mScareMs - 1000.0f * dt);

    // Horizontal distance from the centre to the hull span, which is zero when the centre lies
    // within the span.
    float boatGap = std::max({0.0f, mBoatX0 - school.mCenter.x, school.mCenter.x - mBoatX1});
    // A school near the hull and shallower than 40 px plus the radius gets its target pushed below
    // that depth.
    if (boatGap < 60.0f + mBoatRadiusPx && school.mCenter.y < 40.0f + mBoatRadiusPx) {
        school.mTargetDepthPx = std::max(school.mTargetDepthPx, 40.0f + mBoatRadiusPx);
    }

    // Home bounds override every direction chosen above.
    if (school.mCenter.x < school.mHomeMinPx) {
        school.mDir = 1.0f;
    } else if (school.mCenter.x > school.mHomeMaxPx) {
        school.mDir = -1.0f;
    }
    // Ground shallower than 60 px at one 60 px step ahead reverses the school, even when that
    // undoes the home bound turn.
    if (world.groundY(school.mCenter.x + school.mDir * 60.0f) < 60.0f) {
        school.mDir = -school.mDir;
    }

    bool scared = school.mScareMs > 0.0f;
    // Speed is cruise x 15 px per m/s, times 2.5 when scared and 0.8 otherwise; a 1 m/s cruiser
    // moves 12 px/s calm or 37.5 px/s scared.
    school.mCenter.x += school.mDir * SWIM_PX_PER_MPS * sp.mCruiseMps * (scared ? 2.5f : 0.8f) * dt;

    float yMin = 0.0f;
    float yMax = 0.0f;
    DepthLimits(school.mSpecies, school.mCenter.x, world, frame.mWater, yMin, yMax);
    // The bottom limit is raised by 20 px but never above yMin, so the band cannot invert.
    yMax = std::max(yMin, yMax - 20.0f);
    float wanted = school.mTargetDepthPx;
    if (school.mSpecies == SPECIES_HERRING) {
        // Herring rise towards the surface at night.
        wanted *= 0.45f + 0.55f * mDaylight;
    }
    wanted = Clamp(wanted, yMin, yMax);
    // The centre eases towards the clamped depth by a fraction that SmoothingFactor derives from
    // 0.4*dt, instead of jumping to it.
    school.mCenter.y += (wanted - school.mCenter.y) * SmoothingFactor(0.4f * dt);
}

// Dispatches one fish by state after reconciling that state with the rod: dead fish go to
// recovery, hooked fish to updateHooked, biting fish stay on the lure and all others go to
// updateFree.
void FishPopulation::updateFish(int idx, float dt, int dtMs, const Frame& frame) {
    Fish& fish = mFish[idx];
    if (!fish.mAlive) {
        updateDead(idx, frame);
        return;
    }
    // A positive cooldown blocks new interest in the lure.
    fish.mCooldownMs = std::max(0.0f, fish.mCooldownMs - static_cast<float>(dtMs));
    const FishingRod& rod = frame.mRod;

    // The rod can be reset without an event (teleport, world change): then the fish is free again.
    if (fish.mState == Fish::STATE_HOOKED && rod.mHookedFish != idx) {
        fish.mState = Fish::STATE_SWIM;
        // The fish flees away from a point just ahead of and above it; the 40 s cooldown set next
        // replaces the 10 s one that startFlee gives.
        startFlee(idx, {fish.mPos.x + 10.0f * fish.mFacing, fish.mPos.y - 10.0f}, 4000.0f, frame.mRng);
        fish.mCooldownMs = 40000.0f;
    }
    // Between the strike and its event the rod already holds the fish as hooked.
    if (fish.mState == Fish::STATE_BITING && !(rod.isBiting() && rod.mBiteFish == idx) &&
        rod.mHookedFish != idx) {
        // A biting fish whose bite the rod no longer reports, and which the rod has not hooked
        // either, swims again with at least a 20 s cooldown.
        fish.mState = Fish::STATE_SWIM;
        fish.mCooldownMs = std::max(fish.mCooldownMs, 20000.0f);
    }

    if (fish.mState == Fish::STATE_HOOKED) {
        updateHooked(idx, dt, dtMs, frame);
        return;
    }
    if (fish.mState == Fish::STATE_BITING) {
        // Holds the lure in its mouth, shaking it, until the strike or the miss.
        float half = 0.5f * LengthPx(fish);
        // The fish faces the lure with its body half a length behind it, so the mouth sits on the
        // lure.
        fish.mFacing = rod.mPos.x >= fish.mPos.x ? 1.0f : -1.0f;
        // The shake of up to 1.5 px is phase-shifted by index, so neighbouring fish do not shake
        // in step.
        float jitter = 1.5f * std::sin(25.0f * mTime + static_cast<float>(idx));
        fish.mPos = {rod.mPos.x - fish.mFacing * half + jitter, rod.mPos.y + 0.5f * jitter};
        // Copying the lure velocity makes the drawn tilt follow the lure.
        fish.mVel = rod.mVel;
        fish.mTailPhase += 16.0f * dt;
        fish.mTurnPos = fish.mFacing;
        return;
    }
    updateFree(idx, dt, dtMs, frame);
}

// Fights the rod. The fish picks runs of random direction, intensity and length and adds short
// jerks, then passes the resulting velocity and pull to the rod. Stamina drains with effort and
// line tension, and at zero stamina power falls to 20%.
void FishPopulation::updateHooked(int idx, float dt, int dtMs, const Frame& frame) {
    Fish& fish = mFish[idx];
    const FishSpecies& sp = GetFishSpecies(fish.mSpecies);
    FishingRod& rod = frame.mRod;

    fish.mRunMs -= static_cast<float>(dtMs);
    if (fish.mRunMs <= 0.0f) {
        // When a run ends, the next one is a rest at intensity 0.15 for 0.8 to 1.4 s with a 25%
        // chance; otherwise it runs at 0.55 to 1 for 0.9 to 2.7 s, heading away from the boat 75%
        // of the time.
        bool rest = frame.mRng.frand() < 0.25f;
        float away = fish.mPos.x >= frame.mBoat.mX ? 1.0f : -1.0f;
        float dx = frame.mRng.frand() < 0.75f ? away : -away;
        float dy = 0.0f;
        // Positive dy is downwards: cod and toothfish dive at 0.3 to 0.9, pollack, wrasse and
        // rockcod at 0.45 to 0.95, near-bottom species at 0.1 to 0.6, and the others anywhere from
        // -0.48 to 0.72.
        switch (fish.mSpecies) {
        case SPECIES_COD:
        case SPECIES_TOOTHFISH:
            dy = 0.3f + 0.6f * frame.mRng.frand();
            break;
        case SPECIES_POLLACK:
        case SPECIES_WRASSE:
        case SPECIES_ROCKCOD:
            dy = 0.45f + 0.5f * frame.mRng.frand();
            break;
        default:
            dy = sp.mNearBottom ? 0.1f + 0.5f * frame.mRng.frand() : 1.2f * (frame.mRng.frand() - 0.4f);
            break;
        }
        // Normalised, so dx 1 and dy 0.5 give about {0.89, 0.45}.
        fish.mRunDir = Unit({dx, dy});
        fish.mRunIntensity = rest ? 0.15f : 0.55f + 0.45f * frame.mRng.frand();
        fish.mRunMs = rest ? 800.0f + 600.0f * frame.mRng.frand() : 900.0f + 1800.0f * frame.mRng.frand();
    }

    fish.mJerkMs = std::max(0.0f, fish.mJerkMs - static_cast<float>(dtMs));
    // Jerks start only during a real run (intensity above 0.3), with chance jerks-per-second times
    // dt; each lasts 220 to 480 ms and multiplies power by 1.6.
    if (fish.mJerkMs <= 0.0f && fish.mRunIntensity > 0.3f && frame.mRng.frand() < sp.mJerksPerS * dt) {
        fish.mJerkMs = 220.0f + 260.0f * frame.mRng.frand();
    }
    float jerk = fish.mJerkMs > 0.0f ? 1.6f : 1.0f;

    // For example, intensity 1, stamina 0.5 and a jerk give 1*(0.2+0.4)*1.6 = 0.96.
    float power = fish.mRunIntensity * (0.2f + 0.8f * fish.mStamina) * jerk;
    float pullKg = sp.mPullBaseKg + sp.mPullPerKg * fish.mWeightKg;
    float speed = WORLD_UNITS_PER_M * sp.mBurstMps * power;
    rod.setFishPull({fish.mRunDir.x * speed, fish.mRunDir.y * speed}, pullKg * power, fish.mWeightKg);

    // A fish tires faster against a hard-set brake.
    float load = Clamp(rod.mTensionKg / std::max(0.5f, pullKg), 0.0f, 1.5f);
    // Load is tension over the full pull, with the divisor floored at 0.5 kg and the result capped
    // at 1.5; the drain factor runs from 0.3 at zero load to 1.35 at the cap.
    fish.mStamina -= (0.4f + fish.mRunIntensity) * dt / sp.mStaminaS * (0.3f + 0.7f * load);
    fish.mStamina = std::max(0.0f, fish.mStamina);

    fish.mTailPhase += (8.0f + 10.0f * power) * dt;
    // Only a clearly sideways run flips the facing, and a full flip of the turn animation takes
    // 0.3 s.
    if (std::fabs(fish.mRunDir.x) > 0.2f) {
        fish.mFacing = SignOf(fish.mRunDir.x);
    }
    fish.mTurnPos = MoveTowards(fish.mTurnPos, fish.mFacing, 2.0f * dt / 0.3f);
}

// Picks the next target of a solitary wandering fish. The fish may patrol near a close lure, rest
// in place, or move to a spot 100 to 500 px away. Every spot is limited to 1500 px around home and
// to the species range.
void FishPopulation::chooseWanderTarget(Fish& fish, const Frame& frame) {
    const FishSpecies& sp = GetFishSpecies(fish.mSpecies);
    const World& world = frame.mWorld;
    const FishingRod& rod = frame.mRod;
    float homeMin = std::max(fish.mHomeX - 1500.0f, WORLD_UNITS_PER_M * sp.mHomeMinM);
    float homeMax = std::min(fish.mHomeX + 1500.0f, WORLD_UNITS_PER_M * sp.mHomeMaxM);

    // The lure counts as near within 400 px horizontally.
    bool lureNear = rod.isInWater() && std::fabs(rod.mPos.x - fish.mPos.x) < 400.0f;
    float restChance =
        fish.mSpecies == SPECIES_PLAICE ? 0.7f : (fish.mSpecies == SPECIES_GURNARD ? 0.4f : 0.3f);
    // Wrasse with daylight under 0.15 never patrol the lure and always rest.
    bool asleep = fish.mSpecies == SPECIES_WRASSE && mDaylight < 0.15f;

    // With a 15% chance the fish patrols within 40 px of the lure x, at a gap drawn from the lower
    // half; a spot failing HabitatOk falls through to rest or wander.
    if (lureNear && !asleep && frame.mRng.frand() < 0.15f) {
        float x = Clamp(rod.mPos.x + (frame.mRng.frand() - 0.5f) * 80.0f, homeMin, homeMax);
        float gap = GroundGapM(fish.mSpecies, 0.5f * frame.mRng.frand());
        if (HabitatOk(fish.mSpecies, world, x)) {
            fish.mTarget = {x, world.groundY(x) - WORLD_UNITS_PER_M * gap};
            fish.mTargetMs = 6000.0f + 4000.0f * frame.mRng.frand();
            fish.mResting = false;
            return;
        }
    }
    // Plaice rest with a 70% chance, gurnard 40% and others 30%; plaice rest 8 to 20 s and others
    // 3 to 6 s.
    if (asleep || frame.mRng.frand() < restChance) {
        fish.mTarget = fish.mPos;
        fish.mTargetMs = fish.mSpecies == SPECIES_PLAICE ? 8000.0f + 12000.0f * frame.mRng.frand()
                                                         : 3000.0f + 3000.0f * frame.mRng.frand();
        fish.mResting = true;
        return;
    }
    float x = fish.mPos.x;
    float gap = 0.0f;
    bool found = false;
    // Up to six tries at a step of 100 to 500 px to either side, clamped to the home range; if no
    // try passes HabitatOk, the fish targets its own x at the last drawn gap.
    for (int attempt = 0; attempt < 6 && !found; ++attempt) {
        float step = (10.0f + 40.0f * frame.mRng.frand()) * 10.0f;
        float sign = frame.mRng.frand() < 0.5f ? -1.0f : 1.0f;
        float tx = Clamp(fish.mPos.x + sign * step, homeMin, homeMax);
        gap = GroundGapM(fish.mSpecies, frame.mRng.frand());
        if (HabitatOk(fish.mSpecies, world, tx)) {
            x = tx;
            found = true;
        }
    }
    fish.mTarget = {x, world.groundY(x) - WORLD_UNITS_PER_M * gap};
    fish.mTargetMs = 8000.0f + 8000.0f * frame.mRng.frand();
    fish.mResting = false;
}

// Steers a fish that is alive but neither hooked nor biting. It starts and runs lure interest,
// flees, wanders or keeps its school slot, and adds hull and neighbour push. It then eases
// velocity towards the wish, moves, keeps depth inside its band and updates facing and tail
// animation.
void FishPopulation::updateFree(int idx, float dt, int dtMs, const Frame& frame) {
    Fish& fish = mFish[idx];
    const FishSpecies& sp = GetFishSpecies(fish.mSpecies);
    const World& world = frame.mWorld;
    FishingRod& rod = frame.mRod;
    float len = LengthPx(fish);
    float cruise = SWIM_PX_PER_MPS * sp.mCruiseMps;
    float burst = SWIM_PX_PER_MPS * sp.mBurstMps;
    bool solitary = fish.mSchool < 0;
    Vec2 desired = fish.mVel;
    // steer is the rate per second at which velocity closes on desired; the stages below replace
    // or raise it.
    float steer = 2.5f;

    // Only solitary fish flee the boat here, because schooled fish follow their school's scare.
    if (solitary && fish.mState == Fish::STATE_SWIM && frame.mBoatSpeedMps > BOAT_SCARE_MPS &&
        std::fabs(frame.mBoat.mX - fish.mPos.x) < BOAT_SCARE_RANGE_PX && fish.mPos.y < 130.0f) {
        startFlee(idx, {frame.mBoat.mX, frame.mBoat.mY}, 2000.0f, frame.mRng);
    }

    // The lure distance is measured from the mouth, half a body length ahead on the facing side.
    Vec2 mouth{fish.mPos.x + fish.mFacing * 0.5f * len, fish.mPos.y};
    Vec2 toBait{rod.mPos.x - mouth.x, rod.mPos.y - mouth.y};
    float baitDist = Length(toBait);
    float perceptionPx = WORLD_UNITS_PER_M * sp.mPerceptionM;

    // Interest needs an expired cooldown, a lure the rod lets bite, at most two fish already
    // interested and the lure inside perception; appeal 0.5, curiosity 1 and activity 1 give a
    // chance of 0.75 per second.
    if (fish.mState == Fish::STATE_SWIM && fish.mCooldownMs <= 0.0f && rod.canBeBitten() &&
        mInterestedCount <= 2 && baitDist < perceptionPx) {
        float chance =
            LureAppeal(fish.mSpecies, rod, world) * 1.5f * sp.mCuriosity * activity(fish.mSpecies) * dt;
        if (frame.mRng.frand() < chance) {
            fish.mState = Fish::STATE_INTERESTED;
            fish.mStateMs = 0.0f;
            // Inspection lasts 70% to 130% of the species time and is counted only while the fish
            // is close.
            fish.mTargetMs = (0.7f + 0.6f * frame.mRng.frand()) * sp.mInspectMs;
            fish.mFastMs = 0.0f;
            ++mInterestedCount;
        }
    }

    if (fish.mState == Fish::STATE_INTERESTED) {
        // Interest ends, with a 3 to 7 s cooldown, when the lure is faster than the chase limit
        // for more than 800 ms in a row, moves beyond 1.6 times perception, or can no longer be
        // bitten.
        float lureSpeedMps = Length(rod.mVel) / WORLD_UNITS_PER_M;
        if (lureSpeedMps > ChaseLimitMps(fish.mSpecies)) {
            fish.mFastMs += static_cast<float>(dtMs);
        } else {
            fish.mFastMs = 0.0f;
        }
        if (!rod.canBeBitten() || baitDist > 1.6f * perceptionPx || fish.mFastMs > 800.0f) {
            fish.mState = Fish::STATE_SWIM;
            fish.mCooldownMs = 3000.0f + 4000.0f * frame.mRng.frand();
        } else {
            fish.mFacing = toBait.x >= 0.0f ? 1.0f : -1.0f;
            // The hold distance is 5 px plus 15% of body length. Approach speed is 1.5 px/s per px
            // beyond it, capped at 90% of cruise. Adding the lure velocity keeps the fish in pace
            // with the lure.
            float hold = 5.0f + 0.15f * len;
            // Negative when too close: it backs off a little.
            float approach = std::min(0.9f * cruise, 1.5f * (baitDist - hold));
            Vec2 dir = Unit(toBait);
            desired = {dir.x * approach + rod.mVel.x, dir.y * approach + rod.mVel.y};
            steer = 3.0f;
            // Inspection time counts only within 6 px of the hold distance.
            if (baitDist < hold + 6.0f) {
                fish.mStateMs += static_cast<float>(dtMs);
            }
            if (fish.mStateMs >= fish.mTargetMs) {
                // The fish bites with chance appeal x aggression and passes the species bite
                // window to the rod; otherwise it turns away towards a point 200 px behind it with
                // a 4 to 8 s cooldown.
                if (frame.mRng.frand() < LureAppeal(fish.mSpecies, rod, world) * sp.mAggression &&
                    rod.canBeBitten()) {
                    fish.mState = Fish::STATE_BITING;
                    rod.notifyBite(idx, sp.mBiteWindowMs);
                } else {
                    fish.mState = Fish::STATE_SWIM;
                    fish.mCooldownMs = 4000.0f + 4000.0f * frame.mRng.frand();
                    fish.mTarget = {fish.mPos.x - fish.mFacing * 200.0f, fish.mPos.y};
                    fish.mTargetMs = 3000.0f;
                    fish.mResting = false;
                }
            }
        }
    }

    if (fish.mState == Fish::STATE_FLEE) {
        fish.mStateMs -= static_cast<float>(dtMs);
        // While fleeing, mTarget holds the unit direction set by startFlee, so desired is burst
        // speed along it.
        desired = {fish.mTarget.x * burst, fish.mTarget.y * burst};
        steer = 5.0f;
        if (fish.mStateMs <= 0.0f) {
            fish.mState = Fish::STATE_SWIM;
            // The flee direction is no wander target.
            fish.mTargetMs = 0.0f;
        }
    }

    if (fish.mState == Fish::STATE_SWIM && solitary) {
        fish.mTargetMs -= static_cast<float>(dtMs);
        Vec2 toTarget{fish.mTarget.x - fish.mPos.x, fish.mTarget.y - fish.mPos.y};
        // A resting fish keeps its place until the rest is over.
        if (fish.mTargetMs <= 0.0f || (!fish.mResting && Length(toTarget) < 8.0f)) {
            chooseWanderTarget(fish, frame);
            toTarget = {fish.mTarget.x - fish.mPos.x, fish.mTarget.y - fish.mPos.y};
        }
        float dist = Length(toTarget);
        Vec2 dir = Unit(toTarget);
        // The fish slows when closer than cruise/0.8; at a cruise of 15 px/s it slows within 18.75
        // px.
        float speed = std::min(cruise, 0.8f * dist);
        desired = {dir.x * speed, dir.y * speed};
        steer = 1.5f;
    }

    // A school index beyond the list leaves the fish without school guidance, yet it still counts
    // as non-solitary and gets no wandering.
    const FishSchool* school =
        (!solitary && fish.mSchool < static_cast<int>(mSchools.size())) ? &mSchools[fish.mSchool] : nullptr;
    if (fish.mState == Fish::STATE_SWIM && school) {
        float fi = static_cast<float>(idx);
        // The slot is the school centre plus the fish's fixed offset, with a slow per-fish wobble
        // of up to 8 px by 5 px.
        Vec2 slot{school->mCenter.x + fish.mOffset.x + 8.0f * std::sin(0.5f * mTime + fi),
                  school->mCenter.y + fish.mOffset.y + 5.0f * std::cos(0.7f * mTime + 1.3f * fi)};
        bool scared = school->mScareMs > 0.0f;
        float schoolSpeed = cruise * (scared ? 2.5f : 0.8f);
        // A spring of 1.2 per second pulls the fish to its slot on top of the school's travel
        // velocity. The total is capped at burst speed when scared and at 1.8 times cruise
        // otherwise.
        desired = {1.2f * (slot.x - fish.mPos.x) + school->mDir * schoolSpeed, 1.2f * (slot.y - fish.mPos.y)};
        float limit = scared ? burst : 1.8f * cruise;
        float speed = Length(desired);
        if (speed > limit) {
            desired = {desired.x * limit / speed, desired.y * limit / speed};
        }
    }

    // Pushed out and down from under the hull.
    if (fish.mState == Fish::STATE_SWIM && mBoatRadiusPx > 0.0f) {
        // Nearest point of a hull box spanning the hull x range and 0 to 9 px of depth.
        float nx = Clamp(fish.mPos.x, mBoatX0, mBoatX1);
        float ny = Clamp(fish.mPos.y, 0.0f, 9.0f);
        float dx = fish.mPos.x - nx;
        float dy = fish.mPos.y - ny;
        float d = std::sqrt(dx * dx + dy * dy);
        if (d < mBoatRadiusPx) {
            // A fish nearly under the hull gets a 4 px bias towards the nearer end, so the push
            // always has a sideways part.
            if (std::fabs(dx) < 4.0f) {
                dx = fish.mPos.x < 0.5f * (mBoatX0 + mBoatX1) ? -4.0f : 4.0f;
            }
            // The push points out and partly down. Pressure ranges from 0.45 to 1 with shyness and
            // fades linearly to zero at the radius edge; shyness 1 at half the radius gives 0.5.
            Vec2 away = Unit({dx, dy + 0.24f * mBoatRadiusPx});
            float pressure = (0.45f + 0.55f * std::min(1.0f, sp.mShyness)) * (1.0f - d / mBoatRadiusPx);
            desired.x += away.x * pressure * burst * 0.9f;
            desired.y += away.y * pressure * burst * 0.9f;
            steer = std::max(steer, 2.5f + 3.0f * pressure);
        }
    }

    if (fish.mState == Fish::STATE_SWIM && school) {
        // Schoolmates closer than 1.1 body lengths push apart by up to 1.5 cruise at contact, with
        // the vertical part weakened to 60%; coincident fish are skipped to avoid dividing by
        // zero.
        float sep = 1.1f * len;
        int end = std::min(school->mFirstFish + school->mFishCount, static_cast<int>(mFish.size()));
        for (int j = std::max(0, school->mFirstFish); j < end; ++j) {
            const Fish& other = mFish[j];
            if (j == idx || !other.mAlive) {
                continue;
            }
            float dx = fish.mPos.x - other.mPos.x;
            float dy = fish.mPos.y - other.mPos.y;
            float d2 = dx * dx + dy * dy;
            if (d2 >= sep * sep || d2 <= 0.0f) {
                continue;
            }
            float d = std::sqrt(d2);
            float push = (sep - d) / sep * 1.5f * cruise;
            desired.x += dx / d * push;
            desired.y += dy / d * push * 0.6f;
        }
    }

    // The blend factor is capped at 1, so a long dt cannot overshoot desired.
    float k = std::min(1.0f, steer * dt);
    fish.mVel.x += (desired.x - fish.mVel.x) * k;
    fish.mVel.y += (desired.y - fish.mVel.y) * k;
    fish.mPos.x += fish.mVel.x * dt;
    fish.mPos.y += fish.mVel.y * dt;

    float surfaceY = frame.mWater.surfaceY(fish.mPos.x);
    float groundY = world.groundY(fish.mPos.x);
    float yMin = 0.0f;
    float yMax = 0.0f;
    // An interested fish may follow the lure anywhere from 10 px under the surface to 5 px above
    // the ground; others keep their species band.
    if (fish.mState == Fish::STATE_INTERESTED) {
        yMin = surfaceY + 10.0f;
        yMax = groundY - 5.0f;
    } else {
        DepthLimitsFrom(fish.mSpecies, surfaceY, groundY, yMin, yMax);
    }
    // A fish outside the band is eased back at 3 per second, and any velocity carrying it further
    // out is halved rather than snapped to zero.
    float follow = std::min(1.0f, 3.0f * dt);
    if (fish.mPos.y < yMin) {
        fish.mPos.y += (yMin - fish.mPos.y) * follow;
        if (fish.mVel.y < 0.0f) {
            fish.mVel.y *= 0.5f;
        }
    } else if (fish.mPos.y > yMax) {
        fish.mPos.y += (yMax - fish.mPos.y) * follow;
        if (fish.mVel.y > 0.0f) {
            fish.mVel.y *= 0.5f;
        }
    }

    // Out of the shallows, eastwards.
    if (groundY < 40.0f) {
        fish.mVel.x += 60.0f * dt;
    }
    fish.mPos.x = Clamp(fish.mPos.x, FISH_MIN_X_PX, FISH_MAX_X_PX);

    // Interested fish keep facing the lure; others turn to their travel direction once moving
    // faster than 4 px/s sideways, with a full turn taking 0.35 s.
    if (fish.mState != Fish::STATE_INTERESTED && std::fabs(fish.mVel.x) > 4.0f) {
        fish.mFacing = SignOf(fish.mVel.x);
    }
    fish.mTurnPos = MoveTowards(fish.mTurnPos, fish.mFacing, 2.0f * dt / 0.35f);
    // The tail beats at 3 rad/s at rest plus 0.25 rad per px/s of speed.
    fish.mTailPhase += (3.0f + 0.25f * Length(fish.mVel)) * dt;
}

// School indices out of range return false, and the school's fish range is clipped to the fish
// list.
bool FishPopulation::schoolHasLiving(int school) const {
    if (school < 0 || school >= static_cast<int>(mSchools.size())) {
        return false;
    }
    const FishSchool& s = mSchools[school];
    int end = std::min(s.mFirstFish + s.mFishCount, static_cast<int>(mFish.size()));
    for (int j = std::max(0, s.mFirstFish); j < end; ++j) {
        if (mFish[j].mAlive) {
            return true;
        }
    }
    return false;
}

// Subtracts the recovery minutes pending this tick and, once they are used up, respawns the fish
// if its home lies far enough from the view centre.
void FishPopulation::updateDead(int idx, const Frame& frame) {
    Fish& fish = mFish[idx];
    fish.mRecoveryMin -= mPendingRecoveryMin;
    if (fish.mRecoveryMin > 0.0f) {
        return;
    }
    bool inSchool = fish.mSchool >= 0 && fish.mSchool < static_cast<int>(mSchools.size());
    // Schooled fish are judged by the school's current centre and solitary fish by their home x.
    float homeX = inSchool ? mSchools[fish.mSchool].mCenter.x : fish.mHomeX;
    if (inSchool && !fish.mRecoverySlowed && !schoolHasLiving(fish.mSchool)) {
        // A wiped-out school takes one more full period to come back.
        fish.mRecoverySlowed = true;
        // mRecoverySlowed limits this extra period to once per death; respawn and every new death
        // clear it.
        fish.mRecoveryMin = (0.7f + 0.6f * frame.mRng.frand()) * GetFishSpecies(fish.mSpecies).mRecoveryMin;
        return;
    }
    if (std::fabs(homeX - mViewCenterX) >= RESPAWN_MIN_DISTANCE_PX) {
        respawn(idx, frame.mWorld, frame.mRng);
    } else {
        // Never reappear in front of the player.
        fish.mRecoveryMin = 5.0f;
    }
}

// Rebuilds a dead fish with a new size, placed in its school slot or near home on suitable ground,
// and resets it to swimming with full stamina and a 5 s lure cooldown.
void FishPopulation::respawn(int idx, const World& world, GameRandom& rng) {
    Fish& fish = mFish[idx];
    const FishSpecies& sp = GetFishSpecies(fish.mSpecies);
    float r = rng.frand();
    // The squared draw favours small fish: r 0.5 lands a quarter of the way up the size range.
    fish.mLengthCm = sp.mMinCm + (sp.mMaxCm - sp.mMinCm) * r * r;
    fish.mWeightKg = sp.mWeightFactor * fish.mLengthCm * fish.mLengthCm * fish.mLengthCm / 1000000.0f;
    if (fish.mSchool >= 0 && fish.mSchool < static_cast<int>(mSchools.size())) {
        const FishSchool& school = mSchools[fish.mSchool];
        fish.mPos = {school.mCenter.x + fish.mOffset.x, school.mCenter.y + fish.mOffset.y};
    } else {
        // Solitary fish land within 400 px of home inside the species range; a spot failing
        // HabitatOk falls back to home itself.
        float x = Clamp(fish.mHomeX + (rng.frand() - 0.5f) * 800.0f, WORLD_UNITS_PER_M * sp.mHomeMinM,
                        WORLD_UNITS_PER_M * sp.mHomeMaxM);
        if (!HabitatOk(fish.mSpecies, world, x)) {
            x = fish.mHomeX;
        }
        fish.mPos = {x, world.groundY(x) - WORLD_UNITS_PER_M * GroundGapM(fish.mSpecies, 0.25f)};
        fish.mTarget = fish.mPos;
    }
    fish.mVel = {0.0f, 0.0f};
    fish.mState = Fish::STATE_SWIM;
    fish.mStamina = 1.0f;
    fish.mCooldownMs = 5000.0f;
    fish.mRecoverySlowed = false;
    fish.mRecoveryMin = 0.0f;
    fish.mAlive = true;
    fish.mResting = false;
}

// Puts the hooked fish's mouth on the lure after the rod has moved, on the side its turn animation
// currently shows. It does nothing unless the rod's hooked index names a fish in the hooked state.
void FishPopulation::afterRodUpdate(const FishingRod& rod) {
    int idx = rod.mHookedFish;
    if (idx < 0 || idx >= static_cast<int>(mFish.size()) || mFish[idx].mState != Fish::STATE_HOOKED) {
        return;
    }
    // The lure sits in its mouth.
    Fish& fish = mFish[idx];
    float side = fish.mTurnPos >= 0.0f ? 1.0f : -1.0f;
    fish.mPos = {rod.mPos.x - side * 0.5f * LengthPx(fish), rod.mPos.y};
    fish.mVel = rod.mVel;
}

// Applies a rod event to fish idx and returns true only for a landed fish, whose size is copied
// into landed; unknown types, bad indices and dead fish return false.
bool FishPopulation::onRodEvent(int type, int idx, CatchRecord& landed, GameRandom& rng) {
    if (idx < 0 || idx >= static_cast<int>(mFish.size()) || !mFish[idx].mAlive) {
        return false;
    }
    Fish& fish = mFish[idx];
    Vec2 behind{fish.mPos.x + 10.0f * fish.mFacing, fish.mPos.y};
    switch (type) {
    case FishingRod::EVENT_HOOKED:
        fish.mState = Fish::STATE_HOOKED;
        fish.mStamina = 1.0f;
        fish.mRunMs = 0.0f;
        fish.mJerkMs = 0.0f;
        // Hooking a schooled fish scares fish within 100 px times shyness; scareAround skips the
        // hooked fish itself because it is no longer swimming or interested.
        if (fish.mSchool >= 0) {
            scareAround(fish.mPos, 100.0f, 1.0f, rng);
        }
        return false;
    case FishingRod::EVENT_MISSED:
        // Turns away from the lure.
        fish.mState = Fish::STATE_SWIM;
        startFlee(idx, behind, 2500.0f, rng);
        // The cooldown is set after startFlee, so it replaces the shorter one that startFlee
        // gives.
        fish.mCooldownMs = 20000.0f;
        return false;
    case FishingRod::EVENT_LINE_BROKE:
    case FishingRod::EVENT_ESCAPED:
        fish.mState = Fish::STATE_SWIM;
        startFlee(idx, {behind.x, behind.y - 10.0f}, 4000.0f, rng);
        fish.mCooldownMs = 40000.0f;
        return false;
    case FishingRod::EVENT_LANDED:
        landed.mSpecies = fish.mSpecies;
        landed.mLengthCm = fish.mLengthCm;
        landed.mWeightKg = fish.mWeightKg;
        fish.mAlive = false;
        // Recovery takes 70% to 130% of the species period, in minutes supplied through
        // addRecoveryTime.
        fish.mRecoveryMin = (0.7f + 0.6f * rng.frand()) * GetFishSpecies(fish.mSpecies).mRecoveryMin;
        fish.mRecoverySlowed = false;
        fish.mState = Fish::STATE_SWIM;
        return true;
    default:
        return false;
    }
}

// Indices out of range return "?" instead of indexing the list.
const char* FishPopulation::eventFishName(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(mFish.size())) {
        return "?";
    }
    return GetFishSpecies(mFish[idx].mSpecies).mName;
}
