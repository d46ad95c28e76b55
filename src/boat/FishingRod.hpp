// The cutter's rod: charging and casting, the lure in flight and in the water, reeling, bites and the
// strike, the fight against a hooked fish, snags on the bottom, splash particles and the drawing of
// line and lure. Fish decide nothing here: they report bites and drive a hooked lure from outside.
#pragma once

#include "FrameView.hpp"
#include "Units.hpp"
#include "Vec2.hpp"

#include <vector>

class GameRandom;
class Water;
class World;

constexpr float BRAKE_DEFAULT_KG = 3.0f;
constexpr float BRAKE_MIN_KG = 0.5f;
constexpr float BRAKE_MAX_KG = 14.0f;
constexpr float LINE_MIN_PX = 12.0f;
constexpr float LINE_MAX_PX = 1200.0f;
// A strike pressed this long after the strike window closed still hooks: the fish holds on a
// moment longer, which forgives a late finger without widening the window itself.
constexpr float STRIKE_GRACE_MS = 250.0f;

struct SplashParticle {
    float mX = 0.0f;
    float mY = 0.0f;
    float mVx = 0.0f; // px/s
    float mVy = 0.0f;
    float mAgeMs = 0.0f;
    float mLifeMs = 0.0f;
    bool mBubble = false; // a bubble rising in the water, else a droplet thrown into the air
};

class FishingRod {
  public:
    enum State {
        STATE_IDLE = 0,     // the lure hangs at the rod tip
        STATE_CHARGING = 1, // cast power oscillates while the action key is held
        STATE_FLYING = 2,
        STATE_IN_WATER = 3, // in the water or on the bottom, also while snagged
        STATE_HOOKED = 4,
    };

    enum EventType {
        EVENT_BITE = 0,
        EVENT_HOOKED = 1,
        EVENT_MISSED = 2,
        EVENT_LINE_BROKE = 3,
        EVENT_ESCAPED = 4,
        EVENT_LANDED = 5,
        EVENT_SNAGGED = 6,
        EVENT_FREED = 7,
        EVENT_SNAG_BROKE = 8,
    };

    struct Event {
        EventType mType = EVENT_BITE;
        int mFish = -1; // fish index, or -1
    };

    State mState = STATE_IDLE;
    Vec2 mPos{0.0f, 0.0f}; // lure
    Vec2 mVel{0.0f, 0.0f}; // px/s
    float mLineLength = LINE_MIN_PX;
    float mPower = 0.0f;     // cast power while charging
    float mTension = 0.0f;   // 0 ... 1, for display and rod bend
    float mTensionKg = 0.0f; // line tension
    float mBrakeKg = BRAKE_DEFAULT_KG;
    bool mOnGround = false;
    int mHookedFish = -1;
    int mBiteFish = -1;
    float mLineStrengthKg = 5.0f;
    float mReelSpeed = 30.0f; // px/s
    Vec2 mTip{0.0f, 0.0f};
    bool mFreeSpool = false;
    float mChargePhase = 0.0f;
    float mBubbleMs = 0.0f;
    float mBiteMs = 0.0f;   // strike window left; down to -STRIKE_GRACE_MS in the grace after it
    float mBiteTime = 0.0f; // seconds since the bite
    float mSlackMs = 0.0f;
    Vec2 mFishVel{0.0f, 0.0f};
    float mFishPullKg = 0.0f;
    float mFishWeightKg = 0.0f;
    bool mSplashPending = false;
    bool mSnagged = false;
    bool mHasLure = true;
    Vec2 mSnagPullDir{0.0f, -1.0f}; // from the lure towards the tip when it snagged
    float mSnagCooldownS = 0.0f;
    float mSnagJerkS = 0.0f;
    float mGroundS = 0.0f;
    float mAirS = 0.0f;
    std::vector<Event> mEvents;
    std::vector<SplashParticle> mParticles;

    FishingRod() = default;

    void reset(Vec2 rodTip);
    void startCharge();
    void releaseCast(float castDir);

    bool isOut() const;
    bool isInWater() const;
    bool canBeBitten() const;
    bool isBiting() const { return mBiteFish >= 0; } // in the strike window or its grace
    bool inStrikeWindow() const { return mBiteFish >= 0 && mBiteMs > 0.0f; }
    bool isSnagged() const { return mSnagged; }

    void notifyBite(int fish, float windowMs);
    // Strikes a bite, or jerks a snagged lure (which may free it: a draw from rng).
    void strike(GameRandom& rng);
    void setFishPull(Vec2 desiredVel, float pullKg, float weightKg);
    void adjustBrake(float deltaKg);
    float brakeKg() const { return mBrakeKg; }
    void setLineStrength(float kg) { mLineStrengthKg = kg; }
    float lineStrengthKg() const { return mLineStrengthKg; }
    void setReelSpeed(float mps) { mReelSpeed = WORLD_UNITS_PER_M * mps; }
    void setHasLure(bool hasLure) { mHasLure = hasLure; }

    std::vector<Event> takeEvents();
    bool takeSplash(Vec2& where);
    float baitDepthM(const Water& water) const;
    float lineLengthM() const { return mLineLength / WORLD_UNITS_PER_M; }
    Vec2 pullDir() const;

    void update(int dtMs, Vec2 rodTip, bool giveLine, bool reel, const Water& water, const World& world,
                GameRandom& rng);
    void draw(const FrameView& view) const; // needs the view's water

    static const char* eventName(EventType type);

  private:
    void updateFree(float dt, bool giveLine, bool reel, const Water& water, const World& world,
                    GameRandom& rng);
    void updateHooked(float dt, int dtMs, bool reel, const Water& water, const World& world, GameRandom& rng);
    void updateSnagged(float dt, bool giveLine, bool reel, GameRandom& rng);
    void updateParticles(int dtMs, float dt, const Water& water);
    void freeSnag();
    void spawnSplash(float x, float y, GameRandom& rng);
    void pushEvent(EventType type, int fish);
    float strengthKg() const;
};
