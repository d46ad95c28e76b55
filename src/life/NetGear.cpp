// The trawl's winch, the mouth's path behind the boat, the hanging bag and what it catches.
#include "NetGear.hpp"

#include "CRandom.hpp"
#include "Seabed.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Ten pixels per metre, the same scale as MAX_LENGTH_PX's 800 px for 80 m, so 3 m/s of winch moves
// the cable 30 px each second.
constexpr float WINCH_PX_PER_S = NetGear::WINCH_MPS * 10.0f;
constexpr float STREAM_SPEED_PX_S = 30.0f;  // the mouth streams 45 degrees astern at this speed
constexpr float MOUTH_FOLLOW_PER_S = 1.8f;  // how fast the mouth closes in on its target
constexpr float GROUND_CLEARANCE_PX = 3.0f; // the mouth's frame rides this far above the bottom
constexpr float SLACK_PX = 2.0f;            // cable beyond the straight line when on the bottom
constexpr float CATCH_MIN_DEPTH_PX = 6.0f;  // the mouth catches only this far under the surface
// Cheap horizontal pre-filter: fish farther than this from the mouth in x never reach the exact
// insideFront test.
constexpr float FISH_REACH_PX = 100.0f;
constexpr float CRITTER_REACH_PX = 260.0f;
// Extra radius added to the bag circles for critters, whose test point is their body centre rather
// than their edge.
constexpr float CRITTER_MARGIN_PX = 10.0f;
constexpr int FRONT_POINTS = 3; // the bag catches with its first three points
constexpr float BAG_FLOOR_GAP_PX = 2.0f;
// Minutes; setGone gets between 0.7 and 1.3 times this value.
constexpr float CRAB_GONE_MIN = 1440.0f; // a day
constexpr float OCTOPUS_GONE_MIN = 2880.0f;

float Dist(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

NetGear::NetGear() {
    reset();
}

// Returns to the stowed state and throws away any catch still in the bag; takeBag first if it must
// be kept.
void NetGear::reset() {
    mOut = false;
    mSplash = false;
    mOnGround = false;
    mLengthPx = MIN_LENGTH_PX;
    mRateMps = 0.0f;
    mBagKg = 0.0f;
    mTime = 0.0f;
    mMouth = {0.0f, 0.0f};
    mMouthVel = {0.0f, 0.0f};
    mPts.clear();
    mBag.clear();
}

// u is clamped to 0..1. At u=0 the result is MOUTH_HALF_PX (30). At u=1 it is 3.5 when empty and
// 3.5+3.2*5=19.5 at 25 kg. At u=0.5 and 0 kg, 30*0.5^0.7≈18.5 beats the swell of 0.875.
float NetGear::BagRadius(float u, float kg) {
    const float t = std::clamp(u, 0.0f, 1.0f);
    const float swell = (3.5f + 3.2f * std::sqrt(std::max(0.0f, kg))) * t * t;
    return std::max(MOUTH_HALF_PX * std::pow(1.0f - t, 0.7f), swell);
}

// Deterministic: the same (i, salt) always gives the same value. The low 16 bits divided by 65535
// give 0..1 inclusive.
float NetGear::Hash(int i, int salt) {
    uint32_t a = static_cast<uint32_t>(i) * 2654435761u ^ static_cast<uint32_t>(salt) * 40503u;
    a ^= a >> 13;
    a *= 1274126177u;
    return static_cast<float>((a ^ (a >> 16)) & 0xFFFFu) / 65535.0f;
}

// Positive below the surface, since y grows downward here (the mouth hangs at gantry.y plus the
// cable).
float NetGear::depthM(const Water& water) const {
    return (mMouth.y - water.surfaceY(mMouth.x)) / WORLD_UNITS_PER_M;
}

Vec2 NetGear::bagMiddle() const {
    // With BAG_POINTS = 10 this is point 5.
    return mPts.empty() ? mMouth : mPts[mPts.size() / 2];
}

// The swap leaves mBag empty, and zeroing mBagKg lets catching resume.
std::vector<NetGear::Item> NetGear::takeBag() {
    std::vector<Item> items;
    items.swap(mBag);
    mBagKg = 0.0f;
    return items;
}

// The mouth starts MIN_LENGTH_PX straight below the gantry, with the bag points stacked 2 px
// apart. moveBag stretches them to BAG_SEGMENT_PX over the following frames.
void NetGear::deploy(Vec2 gantry) {
    mOut = true;
    mLengthPx = MIN_LENGTH_PX;
    mMouth = {gantry.x, gantry.y + MIN_LENGTH_PX};
    mMouthVel = {0.0f, 0.0f};
    mPts.clear();
    for (int i = 0; i < BAG_POINTS; ++i) {
        mPts.push_back({mMouth.x, mMouth.y + 2.0f * static_cast<float>(i)});
    }
}

bool NetGear::update(int dtMs, bool lower, bool haul, Vec2 gantry, float boatVx, const Water& water,
                     World& world, FishPopulation& fish, GameRandom& rng) {
    // A negative dtMs counts as no time. dtGuard keeps the rate and velocity divisions finite on a
    // zero-length frame.
    const float dt = static_cast<float>(std::max(0, dtMs)) / 1000.0f;
    const float dtGuard = std::max(dt, 0.001f);
    mTime += dt;
    mSplash = false;
    mRateMps = 0.0f;

    const bool wasOut = mOut;
    // Until it goes out the folded net hangs above the water.
    bool mouthWasAbove = true;
    // Stowed and not lowering: only the clock advanced, and the frame reports no haul.
    if (!wasOut) {
        if (!lower) {
            return false;
        }
        deploy(gantry);
    } else {
        // Sampled before the mouth moves, so the splash test below sees the crossing from above to
        // below.
        mouthWasAbove = mMouth.y <= water.surfaceY(mMouth.x);
    }

    // Winch.
    const float old = mLengthPx;
    // Pressing both keys cancels out, and so does pressing neither.
    const bool paying = lower && !haul;
    const bool hauling = haul && !lower;
    if (paying) {
        mLengthPx = std::min(MAX_LENGTH_PX, mLengthPx + WINCH_PX_PER_S * dt);
    } else if (hauling) {
        mLengthPx = std::max(MIN_LENGTH_PX, mLengthPx - WINCH_PX_PER_S * dt);
    }

    // The mouth hangs straight down at rest and streams astern as the boat gathers speed.
    const float a = std::atan(std::fabs(boatVx) / STREAM_SPEED_PX_S);
    // Astern: moving right (+x) streams the mouth to the left.
    const float side = boatVx > 0.0f ? -1.0f : 1.0f;
    Vec2 target{gantry.x + mLengthPx * side * std::sin(a), gantry.y + mLengthPx * std::cos(a)};

    // On the bottom: no slack is paid out onto the ground, and slack is taken in at once.
    const float floor = world.groundY(target.x) - MOUTH_HALF_PX - GROUND_CLEARANCE_PX;
    mOnGround = floor <= target.y;
    if (mOnGround) {
        target.y = floor;
        const float taut = Dist(gantry, target);
        // Paying out onto the bottom grows the cable only to taut+slack and never below the old
        // length. Example: old 300, paid to 303, taut 290 gives min(303, 292)=292, then max(300,
        // 292)=300, so the length holds.
        if (mLengthPx > old) {
            mLengthPx = std::max(old, std::min(mLengthPx, taut + SLACK_PX));
        }
        // Hauling on the bottom drops the cable to taut+slack at once, then the normal haul
        // continues from there.
        if (hauling) {
            mLengthPx = std::max(MIN_LENGTH_PX, std::min(mLengthPx, taut + SLACK_PX));
        }
    }
    if (!(mLengthPx >= MIN_LENGTH_PX)) { // also catches a NaN from a broken input
        mLengthPx = MIN_LENGTH_PX;
    }
    mLengthPx = std::min(mLengthPx, MAX_LENGTH_PX);
    mRateMps = (mLengthPx - old) / WORLD_UNITS_PER_M / dtGuard;

    // The mouth follows its target, held by the cable.
    const Vec2 before = mMouth;
    // Exponential approach that does not depend on frame rate: at dt = 1/60, k ≈ 0.0296 of the gap
    // is closed each frame.
    const float k = 1.0f - std::exp(-MOUTH_FOLLOW_PER_S * dt);
    mMouth.x += (target.x - mMouth.x) * k;
    mMouth.y += (target.y - mMouth.y) * k;
    const float reach = Dist(gantry, mMouth);
    // The cable behaves as a rope: the mouth may sit closer than mLengthPx but never farther, so
    // it is projected back onto that circle.
    if (reach > mLengthPx) {
        const float s = mLengthPx / reach;
        mMouth = {gantry.x + (mMouth.x - gantry.x) * s, gantry.y + (mMouth.y - gantry.y) * s};
    }
    mMouthVel = {(mMouth.x - before.x) / dtGuard, (mMouth.y - before.y) / dtGuard};
    if (mouthWasAbove && mMouth.y > water.surfaceY(mMouth.x)) {
        mSplash = true;
    }

    // Runs after the mouth moves, because bag point 0 is pinned to the new mouth position.
    moveBag(dt, world);

    // Capacity is rechecked between fish and critters. The last item taken can still push mBagKg
    // past NET_CAPACITY_KG.
    if (mMouth.y - water.surfaceY(mMouth.x) > CATCH_MIN_DEPTH_PX) {
        if (mBagKg < NET_CAPACITY_KG) {
            catchFish(fish, rng);
        }
        if (mBagKg < NET_CAPACITY_KG) {
            catchCritters(world, water.mTime);
        }
    }

    // mPts is cleared but mBag is kept, so the caller can takeBag after this true return.
    if (wasOut && hauling && mLengthPx <= MIN_LENGTH_PX) {
        mOut = false;
        mPts.clear();
        return true;
    }
    return false;
}

// Points move front to back, so each point is constrained against its already-moved predecessor.
// Sinking is 10 px/s empty and 30 px/s at 25 kg, plus a small sideways sway.
void NetGear::moveBag(float dt, const World& world) {
    if (static_cast<int>(mPts.size()) != BAG_POINTS) {
        mPts.assign(BAG_POINTS, mMouth);
    }
    mPts[0] = mMouth;
    const float sink = (10.0f + 0.8f * mBagKg) * dt;
    for (int i = 1; i < BAG_POINTS; ++i) {
        Vec2& p = mPts[static_cast<size_t>(i)];
        const Vec2 prev = mPts[static_cast<size_t>(i - 1)];
        p.y += sink;
        p.x += 3.0f * std::sin(0.7f * mTime + 0.8f * static_cast<float>(i)) * dt;
        const float d = Dist(p, prev);
        // Below 0.01 px the point is left unscaled rather than dividing by a near-zero length.
        if (d > 0.01f) {
            const float s = BAG_SEGMENT_PX / d;
            p = {prev.x + (p.x - prev.x) * s, prev.y + (p.y - prev.y) * s};
        }
        // The ground clamp comes after the length constraint, so a segment lying on the bottom can
        // end up shorter than BAG_SEGMENT_PX.
        p.y = std::min(p.y, world.groundY(p.x) - BAG_FLOOR_GAP_PX);
    }
}

// Tests circles at the first FRONT_POINTS bag points. u = s/9 matches the 10 points of the bag.
// Point 1 gets a radius of 30*(8/9)^0.7 ≈ 27.6 when empty.
bool NetGear::insideFront(Vec2 p, float margin) const {
    const int n = std::min(FRONT_POINTS, static_cast<int>(mPts.size()));
    for (int s = 0; s < n; ++s) {
        const float r = BagRadius(static_cast<float>(s) / 9.0f, mBagKg) + margin;
        if (Dist(p, mPts[static_cast<size_t>(s)]) <= r) {
            return true;
        }
    }
    return false;
}

void NetGear::catchFish(FishPopulation& fish, GameRandom& rng) {
    const int count = static_cast<int>(fish.mFish.size());
    for (int i = 0; i < count && mBagKg < NET_CAPACITY_KG; ++i) {
        const Fish& f = fish.mFish[static_cast<size_t>(i)];
        // Dead fish, fish out of x reach and fish outside the front circles are skipped before
        // netFish is asked.
        if (!f.mAlive || std::fabs(f.mPos.x - mMouth.x) > FISH_REACH_PX || !insideFront(f.mPos, 0.0f)) {
            continue;
        }
        Item item;
        if (!fish.netFish(i, item.mRecord, rng)) {
            continue; // hooked or biting
        }
        item.mFish = i;
        item.mCaughtAt = mTime;
        mBag.push_back(item);
        mBagKg += item.mRecord.mWeightKg;
    }
}

void NetGear::catchCritters(World& world, float time) {
    const int count = static_cast<int>(world.mCritters.size());
    for (int i = 0; i < count && mBagKg < NET_CAPACITY_KG; ++i) {
        const SeaCritter& c = world.mCritters[static_cast<size_t>(i)];
        const bool crab = c.mType == SeaCritter::CRAB;
        // Only crabs and octopuses that are not already gone are considered.
        if ((!crab && c.mType != SeaCritter::OCTOPUS) || world.isGone(i) ||
            std::fabs(c.mX - mMouth.x) > CRITTER_REACH_PX) {
            continue;
        }
        Vec2 at;
        Seabed::CritterPos(world, c, time, at.x, at.y);
        // Raised by half the critter's size so the body centre is tested, not its base on the
        // seabed.
        at.y -= 0.5f * c.mSize;
        if (!insideFront(at, CRITTER_MARGIN_PX)) {
            continue;
        }
        Item item;
        item.mCritter = i;
        item.mCaughtAt = mTime;
        item.mRecord.mSpecies = crab ? CATCH_CRAB : CATCH_OCTOPUS;
        // Size drives both values: a crab of size 10 gives 20 cm and 0.012*100 = 1.2 kg.
        item.mRecord.mLengthCm = (crab ? 2.0f : 5.0f) * c.mSize;
        item.mRecord.mWeightKg = (crab ? 0.012f : 0.022f) * c.mSize * c.mSize;
        mBag.push_back(item);
        mBagKg += item.mRecord.mWeightKg;
        const float awayMin = crab ? CRAB_GONE_MIN : OCTOPUS_GONE_MIN;
        // Hash(i, 7) gives each critter a fixed absence between 0.7 and 1.3 times awayMin.
        world.setGone(i, (0.7f + 0.6f * Hash(i, 7)) * awayMin);
    }
}
