/*
 * Simulates the player's boat along one horizontal axis and maps boat-local points to world and
 * screen positions. Each update() picks the heading, advances the animated turn, and integrates
 * thrust against linear and quadratic drag. It then clamps the boat to the allowed span, eases
 * heave and pitch toward the water surface, smooths the engine load, and finally advances smoke
 * and then wake particles. turnAngle() turns the animated heading into the yaw that toWorld(), the
 * sprite column and both particle emitters share, so points on the hull follow the boat through
 * turns and pitch. setMaxSpeed() replaces the default thrust so that full throttle settles at a
 * chosen speed.
 */
#include "Boat.hpp"

#include "CRandom.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Throttle share left while the hull swings round.
constexpr float TURN_THROTTLE = 0.2f;
// The boat may turn against its motion only below this speed, px/s.
constexpr float TURN_MAX_SPEED = 20.0f;
// Below this speed in px/s with the throttle released, the boat snaps to a standstill instead of
// decaying toward zero indefinitely under linear drag.
constexpr float STOP_SPEED = 0.5f;
// No wake is spawned below this speed, in px/s.
constexpr float WAKE_MIN_SPEED = 8.0f;

// Removes element i by moving the last one into its slot.
template <typename T> void SwapRemove(std::vector<T>& list, size_t i) {
    // Order is not kept. When i is the last index, the element is copied onto itself and then
    // popped. Callers must not advance i after a removal, since slot i now holds an element not
    // yet visited.
    list[i] = list.back();
    list.pop_back();
}

// Returns one of 0.00, 0.01 ... 0.99, never 1.
float RandUnit100(GameRandom& rng) {
    return static_cast<float>(rng.next() % 100) / 100.0f;
}

} // namespace

void Boat::loadSprites() {
    const SheetAsset& cutter = GetSheetAsset(SHEET_BOAT);
    const SheetAsset& net = GetSheetAsset(SHEET_BOAT_NET);
    mSheet.load(cutter.mPath, cutter.mCellW, cutter.mCellH, false);
    mNetSheet.load(net.mPath, net.mCellW, net.mCellH, false);
}

void Boat::unloadSprites() {
    mSheet.unload();
    mNetSheet.unload();
}

void Boat::reset(float worldX, float facing) {
    mX = worldX;
    mY = 0.0f;
    mVx = 0.0f;
    mAngle = 0.0f;
    mRodBend = 0.0f;
    mEngineLoad = 0.0f;
    mSmokeSpawnMs = 0.0f;
    // Any non-negative facing, zero included, counts as east.
    mFacing = facing < 0.0f ? -1.0f : 1.0f;
    // The animated heading starts at the chosen one, so a reset boat is never mid-turn.
    mTurnPos = mFacing;
    mWake.clear();
    mSmoke.clear();
}

void Boat::setAmbient(float light, float warm) {
    mAmbient = light;
    mWarm = warm;
}

void Boat::setMaxSpeed(float maxSpeedMps) {
    // The thrust whose drag balance at full throttle is exactly v.
    float v = WORLD_UNITS_PER_M * maxSpeedMps;
    // Solves thrust = drag at full throttle: with v = 20 px/s, thrust = 0.0097*400 + 0.25*20 =
    // 8.88 px/s², and update() then levels off at 20 px/s.
    mThrust = BOAT_DRAG_QUADRATIC * v * v + BOAT_DRAG_LINEAR * v;
}

float Boat::speedMps() const {
    return std::fabs(mVx) / WORLD_UNITS_PER_M;
}

bool Boat::isTurning() const {
    // The tolerance absorbs float residue; update() clamps mTurnPos exactly onto mFacing, so this
    // turns false once the swing completes.
    return std::fabs(mTurnPos - mFacing) > 0.001f;
}

float Boat::turnAngle() const {
    // Smoothstep on x in 0...1 makes the swing start and end gently: mTurnPos +1 gives yaw 0, 0
    // gives pi/2, and -1 gives pi.
    float x = 0.5f * (1.0f - mTurnPos);
    return x * x * (3.0f - 2.0f * x) * PI_F;
}

void Boat::setRodBend(float bend, Vec2 pullDir) {
    mRodBend = std::clamp(bend, 0.0f, 1.0f);
    mRodPull = pullDir;
}

Vec2 Boat::toWorld(float lx, float ly, float lz) const {
    float yaw = turnAngle();
    // Yaw rotates the lx-lz plane about the vertical and keeps only the horizontal screen part. At
    // yaw pi a bow point with lx = 48 lands at px = -48; at yaw pi/2 only lz sets px. ly is
    // untouched by yaw, and pitch then rotates (px, ly) about the hull origin.
    float px = std::cos(yaw) * lx - std::sin(yaw) * lz;
    float ca = std::cos(mAngle);
    float sa = std::sin(mAngle);
    return {mX + px * ca - ly * sa, mY + px * sa + ly * ca};
}

Vec2 Boat::toScreen(float lx, float ly, float lz, float camX, float camY) const {
    Vec2 w = toWorld(lx, ly, lz);
    return {w.x - camX, w.y - camY};
}

Vec2 Boat::keelWorld() const {
    return toWorld(0.0f, 8.0f, 0.0f);
}

Vec2 Boat::gantryWorld() const {
    return toWorld(-57.0f, -43.0f, 0.0f);
}

Vec2 Boat::rodTipWorld() const {
    Vec2 tip = toWorld(-78.0f, -58.0f, 0.0f);
    // At full bend the tip shifts 14 px along mRodPull, the direction the line pulls.
    float bend = mRodBend * 14.0f;
    return {tip.x + mRodPull.x * bend, tip.y + mRodPull.y * bend};
}

int Boat::yawColumn() const {
    float yaw = turnAngle();
    // Yaws past pi/2 fold back into 0...pi/2, and yawFlipped() supplies the mirroring. The range
    // 0...pi/2 then maps onto 0...8, so yaw pi/4 gives column 4, clamped to the sheet's columns.
    float fold = yaw > PI_F / 2.0f ? PI_F - yaw : yaw;
    long col = std::lround(fold / (PI_F / 2.0f) * 8.0f);
    return static_cast<int>(std::clamp(col, 0L, static_cast<long>(BOAT_YAW_COLUMNS - 1)));
}

bool Boat::yawFlipped() const {
    return turnAngle() > PI_F / 2.0f;
}

void Boat::update(int dtMs, float throttle, const Water& water, float minX, float maxX, bool allowTurn,
                  GameRandom& rng) {
    float dt = static_cast<float>(dtMs) / 1000.0f;
    mClockS += dt;

    // Turning: only when nearly stopped or already moving the new way.
    if (allowTurn) {
        // A westward request flips the heading only while the boat is not moving east at
        // TURN_MAX_SPEED or more; any westward speed qualifies. The eastward case mirrors this.
        if (throttle < 0.0f && mFacing > 0.0f && mVx < TURN_MAX_SPEED) {
            mFacing = -1.0f;
        } else if (throttle > 0.0f && mFacing < 0.0f && mVx > -TURN_MAX_SPEED) {
            mFacing = 1.0f;
        }
    }
    // The animated heading moves 1 unit per second, so a full swing from +1 to -1 takes 2 s.
    if (mTurnPos < mFacing) {
        mTurnPos = std::min(mFacing, mTurnPos + dt);
    } else if (mTurnPos > mFacing) {
        mTurnPos = std::max(mFacing, mTurnPos - dt);
    }
    if (isTurning()) {
        throttle *= TURN_THROTTLE;
    }

    // Drive.
    float accel = mThrust * throttle - BOAT_DRAG_LINEAR * mVx - BOAT_DRAG_QUADRATIC * mVx * std::fabs(mVx);
    mVx += accel * dt;
    if (throttle == 0.0f && std::fabs(mVx) < STOP_SPEED) {
        mVx = 0.0f;
    }
    mX += mVx * dt;
    // Hitting either bound cancels only velocity pointing outward, so the boat can still drive
    // away from the edge.
    if (mX < minX) {
        mX = minX;
        mVx = std::max(0.0f, mVx);
    } else if (mX > maxX) {
        mX = maxX;
        mVx = std::min(0.0f, mVx);
    }

    // Riding the waves: heave to the hull's mean water line, pitch to the slope under it.
    float dir = std::cos(turnAngle());
    // The sample spacing shrinks with |cos yaw|, from 40 px side-on to 8 px bow-on.
    float half = 8.0f + 32.0f * std::fabs(dir);
    float ys = water.surfaceY(mX - half);
    float ym = water.surfaceY(mX);
    float yb = water.surfaceY(mX + half);
    // Takes a weighted mean of (2*middle + both ends)/4 and adds 1 px. For example, ends at -4 and
    // 0 with the middle at -2 give -2 + 1 = -1.
    float targetY = 1.0f + (2.0f * ym + ys + yb) / 4.0f;
    // Pitch follows 60% of the slope angle across the samples. Speed adds a trim of 0.05 rad per
    // 60 px/s, signed by heading so the leading end lifts.
    float targetAngle = 0.6f * std::atan2(yb - ys, 2.0f * half) - dir * (std::fabs(mVx) / 60.0f) * 0.05f;
    float follow = SmoothingFactor(4.0f * dt);
    mY += follow * (targetY - mY);
    mAngle += follow * (targetAngle - mAngle);

    // Engine load.
    float target = std::fabs(throttle);
    // Load rises at rate 2.5 but falls at 1.2, so the engine spools up faster than it winds down.
    float rate = target > mEngineLoad ? 2.5f : 1.2f;
    mEngineLoad += SmoothingFactor(rate * dt) * (target - mEngineLoad);

    updateSmoke(dtMs, dt, rng);
    updateWake(dtMs, dt, water, rng);
}

void Boat::updateSmoke(int dtMs, float dt, GameRandom& rng) {
    // full is 0 at a load of 0.5 or below and 1 from 0.95 up; a load of 0.725 gives 0.5.
    float full = std::clamp((mEngineLoad - 0.5f) / 0.45f, 0.0f, 1.0f);
    mSmokeSpawnMs -= static_cast<float>(dtMs);
    // Smoke keeps coming while the boat coasts above 0.3 m/s, even with the engine idle.
    if ((speedMps() > 0.3f || mEngineLoad > 0.05f) && mSmokeSpawnMs <= 0.0f) {
        // The spawn interval runs from 100 ms at idle to 35 ms at full; full = 0.5 gives 67.5 ms.
        mSmokeSpawnMs = 100.0f - 65.0f * full;
        float a = RandUnit100(rng);
        Vec2 funnel = toWorld(-24.0f, -51.0f, 0.0f);
        SmokeParticle p;
        p.mX = funnel.x;
        p.mY = funnel.y;
        // Puffs inherit 35% of the boat's speed plus a random sideways spread of ±2.5 px/s.
        p.mVx = 5.0f * (a - 0.5f) + 0.35f * mVx;
        p.mVy = -(11.0f + 14.0f * full + 5.0f * a);
        p.mLifeMs = 2000.0f + 1500.0f * full + 600.0f * a;
        p.mSize = 8.0f + 9.0f * full + 3.0f * a;
        p.mDarkness = full;
        mSmoke.push_back(p);
    }
    float windFollow = SmoothingFactor(1.2f * dt);
    // Upward speed decays by a factor of e^-0.5 per second, so puffs slow their climb.
    float rise = std::exp(-0.5f * dt);
    for (size_t i = 0; i < mSmoke.size();) {
        SmokeParticle& p = mSmoke[i];
        p.mAgeMs += static_cast<float>(dtMs);
        if (p.mAgeMs >= p.mLifeMs) {
            SwapRemove(mSmoke, i);
            continue;
        }
        p.mVx += windFollow * (-5.0f - p.mVx); // light westward wind
        p.mVy *= rise;
        p.mX += p.mVx * dt;
        p.mY += p.mVy * dt;
        ++i;
    }
}

void Boat::updateWake(int dtMs, float dt, const Water& water, GameRandom& rng) {
    mWakeSpawnMs -= static_cast<float>(dtMs);
    float speed = std::fabs(mVx);
    if (speed > WAKE_MIN_SPEED && mWakeSpawnMs <= 0.0f) {
        // The interval shrinks with speed: 40 ms at zero, 30 ms at 40 px/s, and a floor of 10 ms
        // from 120 px/s up.
        mWakeSpawnMs = 40.0f - std::min(30.0f, 0.25f * speed);
        float dir = std::cos(turnAngle());
        float sign = mVx > 0.0f ? 1.0f : -1.0f;

        WakeParticle stern;
        // dir follows the heading, so the stern spot sits 50 px behind and the bow spot 48 px
        // ahead of whichever way the hull points.
        stern.mX = mX + dir * -50.0f;
        stern.mY = water.surfaceY(stern.mX) - 1.0f;
        float o = RandUnit100(rng);
        stern.mVx = -0.15f * mVx;
        stern.mVy = -2.0f * o;
        stern.mLifeMs = 1600.0f + 600.0f * o;
        stern.mSize = 2.0f + 2.5f * o;
        mWake.push_back(stern);

        WakeParticle bow;
        bow.mX = mX + dir * 48.0f;
        bow.mY = water.surfaceY(bow.mX) - 1.0f;
        o = RandUnit100(rng);
        // Bow spray is flung in the direction of travel, with its sign taken from mVx rather than
        // from the heading.
        bow.mVx = 10.0f * sign * o + 0.3f * mVx;
        bow.mVy = -12.0f - 10.0f * o;
        bow.mLifeMs = 450.0f;
        bow.mSize = 1.5f + o;
        mWake.push_back(bow);
    }
    float damp = std::exp(-1.5f * dt);
    for (size_t i = 0; i < mWake.size();) {
        WakeParticle& p = mWake[i];
        p.mAgeMs += static_cast<float>(dtMs);
        if (p.mAgeMs >= p.mLifeMs) {
            SwapRemove(mWake, i);
            continue;
        }
        p.mX += p.mVx * dt;
        p.mVx *= damp;
        p.mY += p.mVy * dt;
        float rest = water.surfaceY(p.mX) - 1.0f;
        if (p.mY < rest) {
            p.mVy += 60.0f * dt;
        } else {
            p.mY = rest;
            p.mVy = 0.0f;
        }
        ++i;
    }
}
