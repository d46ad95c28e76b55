/*
 * Runs a fishing rod's lure and line as a small state machine: idle at the tip, charging a cast,
 * flying, in the water, and hooked, with a snag flag layered on the in-water state. Each update()
 * takes the rod tip from the caller and advances the charge. It then hands the step to the hooked,
 * free or snagged path, and finally spawns bubbles and moves splash particles. Player actions
 * (startCharge, releaseCast, strike) and fish contact (notifyBite, setFishPull) only change state.
 * Outcomes are queued as events for takeEvents() and as a pending splash for takeSplash(), and
 * each take clears what it returns.
 */
#include "FishingRod.hpp"

#include "CRandom.hpp"
#include "Log.hpp"
#include "MathUtil.hpp"
#include "Noise.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SPLASH_DROPLETS = 14;
constexpr float BUBBLE_LIFE_MS = 2200.0f;
constexpr float DROPLET_GRAVITY = 147.0f;
// Height above the floor from which the lure counts as clear of the bottom.
constexpr float CLEAR_OF_BOTTOM_PX = 6.0f;

// Returns k/range for k in 0...range-1, so never 1; range must be positive.
float RandUnit(GameRandom& rng, int range) {
    return static_cast<float>(rng.next() % range) / static_cast<float>(range);
}

} // namespace

void FishingRod::reset(Vec2 rodTip) {
    mState = STATE_IDLE;
    mTip = rodTip;
    // An idle lure hangs LINE_MIN_PX straight below the tip.
    mPos = {rodTip.x, rodTip.y + LINE_MIN_PX};
    mVel = {0.0f, 0.0f};
    mLineLength = LINE_MIN_PX;
    mPower = 0.0f;
    mTension = 0.0f;
    mTensionKg = 0.0f;
    mOnGround = false;
    // -1 means no fish, in both the hooked and the biting slot.
    mHookedFish = -1;
    mBiteFish = -1;
    mSlackMs = 0.0f;
    mSnagged = false;
    mSnagCooldownS = 0.0f;
    mGroundS = 0.0f;
    mAirS = 0.0f;
    mFreeSpool = false;
}

void FishingRod::startCharge() {
    // Works only from idle, so a press while casting or fishing is ignored.
    if (mState != STATE_IDLE) {
        return;
    }
    // Starting a new cast discards leftover splash and bubble particles.
    mParticles.clear();
    mState = STATE_CHARGING;
    mPower = 0.0f;
    mChargePhase = 0.0f;
}

void FishingRod::releaseCast(float castDir) {
    if (mState != STATE_CHARGING) {
        return;
    }
    mPos = mTip;
    // Launch speed runs from 70 px/s at no power to 165 px/s at full; castDir signs only the
    // horizontal part.
    float v = 70.0f + 95.0f * mPower;
    // About 40 degrees upwards.
    mVel = {std::cos(0.7f) * castDir * v, -std::sin(0.7f) * v};
    // The line starts at zero length, and free-spooling in updateFree() pays it out as the lure
    // flies.
    mLineLength = 0.0f;
    mState = STATE_FLYING;
    mOnGround = false;
}

bool FishingRod::isOut() const {
    return mState == STATE_FLYING || mState == STATE_IN_WATER || mState == STATE_HOOKED;
}

bool FishingRod::isInWater() const {
    // Also requires the lure below y = 0, so a lure in either state lifted above that line does
    // not count.
    return (mState == STATE_IN_WATER || mState == STATE_HOOKED) && mPos.y > 0.0f;
}

bool FishingRod::canBeBitten() const {
    // A lure already holding a biting fish, or a snagged one, cannot take another bite.
    return mState == STATE_IN_WATER && mBiteFish < 0 && !mSnagged && mPos.y > 0.0f;
}

void FishingRod::notifyBite(int fish, float windowMs) {
    if (!canBeBitten()) {
        return;
    }
    mBiteFish = fish;
    // windowMs is the time allowed to strike; updateFree() counts it down and then allows
    // STRIKE_GRACE_MS more.
    mBiteMs = windowMs;
    mBiteTime = 0.0f;
    pushEvent(EVENT_BITE, fish);
}

void FishingRod::strike(GameRandom& rng) {
    if (mState != STATE_IN_WATER) {
        return;
    }
    if (mSnagged) {
        Vec2 d{mTip.x - mPos.x, mTip.y - mPos.y};
        float len = Length(d);
        // dot compares the current direction to the tip with the one recorded at the snag. A
        // zero-length line counts as the same direction.
        float dot = len > 0.001f ? (mSnagPullDir.x * d.x + mSnagPullDir.y * d.y) / len : 1.0f;
        // A jerk from the side opposite to the snagging pull frees the lure far more often.
        float opp = std::clamp((0.9f - dot) / 0.9f, 0.0f, 1.0f);
        float chance = 0.08f + 0.57f * opp;
        // Each jerk loads the rod even during the cooldown, but only one jerk per 0.5 s gets a
        // roll to free the lure.
        mTension = std::min(1.0f, mTension + 0.4f);
        if (mSnagJerkS > 0.0f) {
            return;
        }
        mSnagJerkS = 0.5f;
        LOG_INFO("snag: jerk, dot %.2f, chance %.2f", dot, chance);
        if (chance > RandUnit(rng, 1000)) {
            freeSnag();
        }
        return;
    }
    if (mBiteFish >= 0) {
        mHookedFish = mBiteFish;
        mBiteFish = -1;
        mState = STATE_HOOKED;
        mSlackMs = 0.0f;
        mTensionKg = 2.0f;
        Vec2 d{mPos.x - mTip.x, mPos.y - mTip.y};
        // The line keeps its length at the moment of the strike, within the allowed range, and
        // starts at 2 kg of load.
        mLineLength = std::clamp(Length(d), LINE_MIN_PX, LINE_MAX_PX);
        pushEvent(EVENT_HOOKED, mHookedFish);
        return;
    }
    // A twitch: the lure jumps towards the rod.
    Vec2 n = pullDir();
    mVel.x -= 35.0f * n.x;
    mVel.y -= 35.0f * n.y;
}

void FishingRod::setFishPull(Vec2 desiredVel, float pullKg, float weightKg) {
    mFishVel = desiredVel;
    mFishPullKg = pullKg;
    mFishWeightKg = weightKg;
}

void FishingRod::adjustBrake(float deltaKg) {
    mBrakeKg = std::clamp(mBrakeKg + deltaKg, BRAKE_MIN_KG, BRAKE_MAX_KG);
}

std::vector<FishingRod::Event> FishingRod::takeEvents() {
    std::vector<Event> taken;
    // Swapping hands over the whole queue and leaves mEvents empty in one step.
    taken.swap(mEvents);
    return taken;
}

bool FishingRod::takeSplash(Vec2& where) {
    if (!mSplashPending) {
        return false;
    }
    mSplashPending = false;
    where = mPos;
    return true;
}

float FishingRod::baitDepthM(const Water& water) const {
    // Depth is measured from the local wave surface, and is 0 above it.
    return std::max(0.0f, (mPos.y - water.surfaceY(mPos.x)) / WORLD_UNITS_PER_M);
}

Vec2 FishingRod::pullDir() const {
    Vec2 d{mPos.x - mTip.x, mPos.y - mTip.y};
    float len = Length(d);
    // With the lure at the tip, the direction defaults to straight down.
    if (len < 0.001f) {
        return {0.0f, 1.0f};
    }
    return {d.x / len, d.y / len};
}

const char* FishingRod::eventName(EventType type) {
    switch (type) {
    case EVENT_BITE:
        return "bite";
    case EVENT_HOOKED:
        return "hooked";
    case EVENT_MISSED:
        return "missed";
    case EVENT_LINE_BROKE:
        return "line_broke";
    case EVENT_ESCAPED:
        return "escaped";
    case EVENT_LANDED:
        return "landed";
    case EVENT_SNAGGED:
        return "snagged";
    case EVENT_FREED:
        return "freed";
    case EVENT_SNAG_BROKE:
        return "snag_broke";
    }
    // Reached only for values outside the enum.
    return "?";
}

void FishingRod::pushEvent(EventType type, int fish) {
    mEvents.push_back(Event{type, fish});
}

float FishingRod::strengthKg() const {
    // Never below 0.01 kg, even if the configured strength is zero or negative.
    return std::max(0.01f, mLineStrengthKg);
}

void FishingRod::update(int dtMs, Vec2 rodTip, bool giveLine, bool reel, const Water& water,
                        const World& world, GameRandom& rng) {
    float dt = static_cast<float>(dtMs) / 1000.0f;
    mTip = rodTip;
    if (mState == STATE_CHARGING) {
        // Triangle wave: full power 0.9 s after pressing, back to nothing after 1.8 s.
        mChargePhase += dt / 1.8f;
        float f = std::fmod(mChargePhase, 1.0f);
        mPower = f < 0.5f ? 2.0f * f : 2.0f - 2.0f * f;
    }

    // Measured before the step, so bubbles follow where the lure was. While hooked, the lure
    // always counts as underwater.
    bool underwater = isInWater() && mPos.y > water.surfaceY(mPos.x);
    mSnagCooldownS = std::max(0.0f, mSnagCooldownS - dt);
    mSnagJerkS = std::max(0.0f, mSnagJerkS - dt);

    bool bubbles = true;
    // A snagged lure out of the water still uses free physics. Only a snagged lure in the water is
    // held by updateSnagged(), and it makes no bubbles.
    if (mState == STATE_HOOKED) {
        updateHooked(dt, dtMs, reel, water, world, rng);
        underwater = true;
    } else if (!mSnagged) {
        updateFree(dt, giveLine, reel, water, world, rng);
    } else if (mState == STATE_IN_WATER) {
        updateSnagged(dt, giveLine, reel, rng);
        bubbles = false;
    } else {
        updateFree(dt, giveLine, reel, water, world, rng);
    }

    mBubbleMs -= static_cast<float>(dtMs);
    if (bubbles && underwater && Length(mVel) > 4.0f && mBubbleMs <= 0.0f) {
        // Bubbles come every 220 to 419 ms while the lure moves faster than 4 px/s under water.
        mBubbleMs = 220.0f + static_cast<float>(rng.next() % 200);
        SplashParticle p;
        p.mX = mPos.x + 4.0f * (RandUnit(rng, 100) - 0.5f);
        p.mY = mPos.y - 2.0f;
        p.mVy = -14.0f - static_cast<float>(rng.next() % 100) / 10.0f;
        p.mLifeMs = BUBBLE_LIFE_MS;
        p.mBubble = true;
        mParticles.push_back(p);
    }
    updateParticles(dtMs, dt, water);
}

void FishingRod::updateFree(float dt, bool giveLine, bool reel, const Water& water, const World& world,
                            GameRandom& rng) {
    bool inWater = mState == STATE_IN_WATER;
    Vec2 start = mPos;
    bool wasUnder = inWater && start.y > water.surfaceY(start.x);

    // 1. Sinking and drifting with the current, or falling through the air.
    float k;
    if (inWater && mPos.y > water.surfaceY(mPos.x)) {
        // Depth here is taken from y = 0, not from the wave surface. The drift is 1D value noise
        // over time and depth, scaled by 6 and by e^(-depth/60 m).
        float depthM = mPos.y / WORLD_UNITS_PER_M;
        float current =
            ValueNoise1D(0.05f * water.mTime + 0.02f * depthM, 77) * 6.0f * std::exp(-depthM / 60.0f);
        mVel.x += current * dt;
        // In water the lure sinks at 90 px/s² against strong damping, settling near 30 px/s.
        mVel.y += 90.0f * dt;
        k = std::exp(-3.0f * dt);
    } else {
        mVel.y += 98.0f * dt;
        // At the tip the lure dangles; in flight the air hardly slows it.
        bool dangling = mState == STATE_IDLE || mState == STATE_CHARGING;
        k = std::exp((dangling ? -2.5f : -0.15f) * dt);
    }
    mVel.x *= k;
    mVel.y *= k;
    mPos.x += mVel.x * dt;
    mPos.y += mVel.y * dt;

    // 2. Splash-down.
    if (mState == STATE_FLYING && mPos.y >= water.surfaceY(mPos.x)) {
        spawnSplash(mPos.x, water.surfaceY(mPos.x), rng);
        mSplashPending = true;
        mState = STATE_IN_WATER;
        inWater = true;
        // Hitting the water keeps a quarter of the flight speed.
        mVel.x *= 0.25f;
        mVel.y *= 0.25f;
    }

    // 3. The bottom, or the top of a boulder lying on it.
    bool touching = false;
    // The floor sits 2 px above the ground, or above the top of any rock there.
    float floor = world.groundY(mPos.x) - world.rockTopAt(mPos.x) - 2.0f;
    if (mPos.y > floor) {
        mPos.y = floor;
        // Downward speed is cancelled but an upward pull survives, and sliding along the bottom is
        // braked.
        mVel.y = std::min(0.0f, mVel.y);
        mVel.x *= std::exp(-6.0f * dt);
        mOnGround = true;
        touching = true;
    }

    // 4. Spool and reel.
    bool freeSpool = mState == STATE_FLYING || (inWater && giveLine && !reel);
    bool reeling = inWater && reel;
    mFreeSpool = freeSpool;
    if (reeling) {
        mLineLength = std::max(LINE_MIN_PX, mLineLength - mReelSpeed * dt);
    }

    // 5. The line holds the lure on a circle around the tip.
    Vec2 d{mPos.x - mTip.x, mPos.y - mTip.y};
    float dist = Length(d);
    // Free-spooling lets the line grow to the lure's distance, up to LINE_MAX_PX; otherwise the
    // length stays put.
    if (freeSpool && dist > mLineLength) {
        mLineLength = std::min(dist, LINE_MAX_PX);
    }
    float removed = 0.0f;
    if (mLineLength < dist) {
        Vec2 n{d.x / dist, d.y / dist};
        float oldY = mPos.y;
        // The lure is projected back onto the circle around the tip. Only its outward radial speed
        // is removed, so inward and sideways motion keep theirs. The removed amount feeds the rod
        // bend below.
        mPos = {mTip.x + n.x * mLineLength, mTip.y + n.y * mLineLength};
        float vr = mVel.x * n.x + mVel.y * n.y;
        if (vr > 0.0f) {
            mVel.x -= n.x * vr;
            mVel.y -= n.y * vr;
            removed = vr;
        }
        // If the line pulls the lure upward, it no longer rests on the bottom.
        if (mPos.y < oldY) {
            mOnGround = false;
        }
    }
    // Taut means within 1 px of the full length.
    bool taut = dist >= mLineLength - 1.0f;

    // 6. Snagging on a hard bottom.
    float height = touching ? 2.0f : world.groundY(mPos.x) - world.rockTopAt(mPos.x) - mPos.y;
    if (inWater && mBiteFish < 0 && mSnagCooldownS <= 0.0f) {
        float hard = world.snagAt(mPos.x);
        if (hard > 0.05f) {
            float moved = Length(Vec2{mPos.x - start.x, mPos.y - start.y});
            // drag is the lure's speed over this step, in m/s.
            float drag = dt > 0.0f ? moved / dt / WORLD_UNITS_PER_M : 0.0f;
            float chance = 0.0f;
            if (touching && drag > 0.15f) {
                // Dragging along a hard bottom at 0.5 m/s or more, with hardness 1, snags at about
                // 0.45 per second, or 0.0072 in a 16 ms step.
                chance += std::min(1.0f, drag / 0.5f) * 0.45f * hard * dt;
            }
            if (touching && mAirS > 0.5f && drag > 0.3f) {
                // A landing after more than 0.5 s clear of the bottom, while still moving faster
                // than 0.3 m/s, adds a one-time chance of 0.12 times the hardness.
                chance += 0.12f * hard; // a hard landing
            }
            // Lifting off after more than 0.5 s on the bottom counts only with the line taut or
            // while reeling.
            if (!touching && mGroundS > 0.5f && height > CLEAR_OF_BOTTOM_PX && (reeling || taut)) {
                chance += 0.12f * hard; // lifting off
            }
            // RandUnit over 10000 steps resolves chances down to 0.0001.
            if (chance > 0.0f && chance > RandUnit(rng, 10000)) {
                mSnagged = true;
                mOnGround = true;
                mVel = {0.0f, 0.0f};
                Vec2 toTip{mTip.x - mPos.x, mTip.y - mPos.y};
                float len = Length(toTip);
                // The recorded pull direction is what strike() compares each jerk against.
                mSnagPullDir = len > 0.001f ? Vec2{toTip.x / len, toTip.y / len} : Vec2{0.0f, -1.0f};
                pushEvent(EVENT_SNAGGED, -1);
            }
        }
    }

    // 7. Time on and off the bottom.
    if (touching) {
        mGroundS += dt;
        mAirS = 0.0f;
    } else if (height > CLEAR_OF_BOTTOM_PX) {
        mAirS += dt;
        mGroundS = 0.0f;
    }

    // 8. Reeled in, or lifted out of the water.
    if (inWater) {
        float surface = water.surfaceY(mPos.x);
        if (wasUnder && mPos.y <= surface) {
            spawnSplash(mPos.x, surface, rng);
        }
        // Once reeled to 12.5 px or less with the lure above the surface, the cast ends and the
        // lure dangles idle.
        if (mLineLength <= 12.5f && mPos.y < surface) {
            mState = STATE_IDLE;
            mOnGround = false;
            mFreeSpool = false;
        }
    }

    // 9. Tension for the rod bend; the tip nods while a fish holds the lure.
    float target = 0.0f;
    if (mState != STATE_IDLE && mState != STATE_CHARGING) {
        // Reeling a taut line bends the rod by 0.3. Each 50 px/s of outward speed the line
        // absorbed this step adds 1, and the total is capped at 1.
        target = std::min(1.0f, (reeling && taut ? 0.3f : 0.0f) + removed / 50.0f);
    }
    if (mBiteFish >= 0) {
        mBiteMs -= 1000.0f * dt;
        mBiteTime += dt;
        // While a fish holds the lure, the tip nods between 0.35 and 0.65, overriding the reel
        // target.
        target = 0.35f + 0.3f * std::fabs(std::sin(18.0f * mBiteTime));
        // The bite is missed once the window plus grace has run out, or once the lure has left the
        // in-water state.
        if (mBiteMs <= -STRIKE_GRACE_MS || mState != STATE_IN_WATER) {
            pushEvent(EVENT_MISSED, mBiteFish);
            mBiteFish = -1;
        }
    }
    mTension += SmoothingFactor(6.0f * dt) * (target - mTension);
    // The free path reports no line load in kilograms.
    mTensionKg = 0.0f;
}

void FishingRod::updateParticles(int dtMs, float dt, const Water& water) {
    for (size_t i = 0; i < mParticles.size();) {
        SplashParticle& p = mParticles[i];
        p.mAgeMs += static_cast<float>(dtMs);
        bool dead = p.mAgeMs >= p.mLifeMs;
        if (!dead && p.mBubble) {
            // Bubbles wobble sideways at up to 4 px/s, rise at their own speed and burst at the
            // surface.
            p.mX += std::sin(0.006f * p.mAgeMs) * 4.0f * dt;
            p.mY += p.mVy * dt;
            dead = p.mY <= water.surfaceY(p.mX);
        } else if (!dead) {
            p.mVy += DROPLET_GRAVITY * dt;
            p.mX += p.mVx * dt;
            p.mY += p.mVy * dt;
            // Droplets die only when falling back below the surface, not at launch just above it.
            dead = p.mVy > 0.0f && p.mY > water.surfaceY(p.mX);
        }
        if (dead) {
            // Swap removal: i is not advanced, so the moved particle is still processed.
            mParticles[i] = mParticles.back();
            mParticles.pop_back();
            continue;
        }
        ++i;
    }
}

void FishingRod::spawnSplash(float x, float y, GameRandom& rng) {
    for (int i = 0; i < SPLASH_DROPLETS; ++i) {
        float r = RandUnit(rng, 1000);
        float a = RandUnit(rng, 1000);
        SplashParticle p;
        // The same r sets both offset and sideways speed, so droplets on the right fly right: ±3
        // px and ±25 px/s. Rise speed is 35 to 80 px/s, and life is 500 to 800 ms.
        p.mX = x + 6.0f * (r - 0.5f);
        p.mY = y - 1.0f;
        p.mVx = 50.0f * (r - 0.5f);
        p.mVy = -35.0f - 45.0f * a;
        p.mLifeMs = 500.0f + 300.0f * a;
        p.mBubble = false;
        mParticles.push_back(p);
    }
}
