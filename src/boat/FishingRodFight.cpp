#include "FishingRod.hpp"

#include "CRandom.hpp"
#include "Log.hpp"
#include "MathUtil.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float REEL_FORCE_KG = 2.5f;
// Share of the reel's force that still reaches the line while the drag slips.
constexpr float DRAG_REEL_SHARE = 0.6f;
constexpr float SLACK_ESCAPE_MS = 2500.0f;
constexpr float SLACK_TENSION_KG = 0.4f;
// A fish this close under the surface on a short line is at the boat.
constexpr float LAND_DEPTH_PX = 18.0f;
constexpr float LAND_LINE_PX = 110.0f;
// A snagged line stretches by this much tension per px pulled beyond its length.
constexpr float SNAG_KG_PER_PX = 0.25f;

} // namespace

void FishingRod::updateHooked(float dt, int dtMs, bool reel, const Water& water, const World& world,
                              GameRandom& rng) {
    // 1. The lure is in the fish's mouth and follows it.
    float follow = SmoothingFactor(4.0f * dt);
    mVel.x += follow * (mFishVel.x - mVel.x);
    mVel.y += follow * (mFishVel.y - mVel.y);
    mPos.x += mVel.x * dt;
    mPos.y += mVel.y * dt;
    float top = water.surfaceY(mPos.x) + 3.0f;
    if (mPos.y < top) {
        mPos.y = top;
        mVel.y = std::max(0.0f, mVel.y);
    }
    float bottom = world.groundY(mPos.x) - 3.0f;
    if (mPos.y > bottom) {
        mPos.y = bottom;
        mVel.y = std::min(0.0f, mVel.y);
    }

    // 2. How hard the fish pulls along the line.
    Vec2 d{mPos.x - mTip.x, mPos.y - mTip.y};
    float dist = Length(d);
    Vec2 n = dist > 0.001f ? Vec2{d.x / dist, d.y / dist} : Vec2{0.0f, 1.0f};
    bool taut = dist >= mLineLength - 1.0f;
    float fishSpeed = Length(mFishVel);
    float away = fishSpeed > 0.0f ? std::max(0.0f, (mFishVel.x * n.x + mFishVel.y * n.y) / fishSpeed) : 0.0f;
    float pull = 0.3f * mFishWeightKg + mFishPullKg * away;
    float reelForce = reel ? REEL_FORCE_KG : 0.0f;

    // 3. The drag slips whenever the fish and the reel together pull harder than the brake, so the
    // line never carries more than the brake plus the reel's share of a slipping drag. Below the
    // brake the reel still gains line with what the drag lets through of its force; a fish
    // pulling harder than the brake takes line.
    const float tension = taut ? std::min(pull + reelForce, mBrakeKg + DRAG_REEL_SHARE * reelForce) : 0.0f;
    if (taut && mBrakeKg < pull) {
        float vr = std::max(0.0f, mVel.x * n.x + mVel.y * n.y);
        mLineLength = std::min(LINE_MAX_PX, mLineLength + (1.0f - mBrakeKg / pull) * vr * dt + 2.0f * dt);
    } else if (taut && reel) {
        const float reelKg = std::min(reelForce, mBrakeKg - pull);
        mLineLength -= mReelSpeed * std::max(0.08f, 1.0f - pull / (1.5f * reelKg + pull)) * dt;
    } else if (reel) {
        mLineLength -= mReelSpeed * dt;
    }
    mLineLength = std::clamp(mLineLength, LINE_MIN_PX, LINE_MAX_PX);
    if (mLineLength < dist) {
        mPos = {mTip.x + n.x * mLineLength, mTip.y + n.y * mLineLength};
        float vr = mVel.x * n.x + mVel.y * n.y;
        if (vr > 0.0f) {
            mVel.x -= n.x * vr;
            mVel.y -= n.y * vr;
        }
    }

    // 4. Tension follows quickly.
    mTensionKg += SmoothingFactor(10.0f * dt) * (tension - mTensionKg);
    mTension = std::min(1.0f, mTensionKg / strengthKg());

    // 5. Outcomes.
    int fish = mHookedFish;
    if (mTensionKg > mLineStrengthKg) {
        mHookedFish = -1;
        pushEvent(EVENT_LINE_BROKE, fish);
        reset(mTip);
        return;
    }
    if (!taut || mTensionKg < SLACK_TENSION_KG) {
        mSlackMs += static_cast<float>(dtMs);
    } else {
        mSlackMs = 0.0f;
    }
    if (mSlackMs > SLACK_ESCAPE_MS) {
        mHookedFish = -1;
        pushEvent(EVENT_ESCAPED, fish);
        mState = STATE_IN_WATER;
        mTensionKg = 0.0f;
        mSlackMs = 0.0f;
        return;
    }
    float surface = water.surfaceY(mPos.x);
    if (mPos.y - surface < LAND_DEPTH_PX && mLineLength < LAND_LINE_PX) {
        mHookedFish = -1;
        pushEvent(EVENT_LANDED, fish);
        spawnSplash(mPos.x, surface, rng);
        reset(mTip);
    }
}

void FishingRod::updateSnagged(float dt, bool giveLine, bool reel, GameRandom& rng) {
    mVel = {0.0f, 0.0f};
    mOnGround = true;
    Vec2 toTip{mTip.x - mPos.x, mTip.y - mPos.y};
    float dist = Length(toTip);
    if (giveLine && !reel) {
        mLineLength = std::min(LINE_MAX_PX, std::max(mLineLength, dist + 2.0f));
    }
    if (reel) {
        mLineLength = std::max(LINE_MIN_PX, mLineLength - mReelSpeed * dt);
    }

    // The line stretches against the snag until the brake lets it slip.
    float extra = reel ? 1.5f : 0.0f;
    float tension = std::max(0.0f, dist - mLineLength) * SNAG_KG_PER_PX;
    if (tension > mBrakeKg) {
        float slipped = dist - mBrakeKg / SNAG_KG_PER_PX;
        if (slipped <= LINE_MAX_PX) {
            mLineLength = slipped;
            tension = mBrakeKg + extra;
        } else {
            // The spool is empty: nothing slips any more and the pull goes into the line.
            mLineLength = LINE_MAX_PX;
            tension = (dist - LINE_MAX_PX) * SNAG_KG_PER_PX + extra;
        }
    }
    mTensionKg += SmoothingFactor(10.0f * dt) * (tension - mTensionKg);
    mTension += SmoothingFactor(8.0f * dt) * (std::min(1.0f, mTensionKg / strengthKg()) - mTension);

    if (mTensionKg > mLineStrengthKg) {
        pushEvent(EVENT_SNAG_BROKE, -1);
        reset(mTip);
        return;
    }
    if (dist > 0.001f && mTensionKg > 1.0f) {
        float dot = (mSnagPullDir.x * toTip.x + mSnagPullDir.y * toTip.y) / dist;
        float opp = std::clamp((0.9f - dot) / 0.9f, 0.0f, 1.0f);
        float chance = 0.5f * opp * opp * dt;
        if (chance > 0.0f && chance > static_cast<float>(rng.next() % 10000) / 10000.0f) {
            LOG_INFO("snag: pulled free from the other side, dot %.2f, %.1f kg", dot, mTensionKg);
            freeSnag();
        }
    }
}

void FishingRod::freeSnag() {
    mSnagged = false;
    mSnagCooldownS = 2.0f;
    mVel = {30.0f * mSnagPullDir.x, 30.0f * mSnagPullDir.y - 10.0f};
    mPos.y -= 2.0f;
    mOnGround = false;
    pushEvent(EVENT_FREED, -1);
}
