// The net boat's trawl: a cable paid out by the stern winch, a net mouth that trails astern and may
// drag along the bottom, and a bag of points behind it that catches fish and bottom animals until it
// is full. Hauling the cable in to its shortest length brings the bag aboard; the engine then moves
// the catch into the hold.
#pragma once

#include "Fish.hpp"
#include "FrameView.hpp"
#include "Units.hpp"
#include "Vec2.hpp"

#include <vector>

class GameRandom;
class Water;
class World;

class NetGear {
  public:
    static constexpr float MIN_LENGTH_PX = 44.0f;  // cable when stowed and when hauling ends
    static constexpr float MAX_LENGTH_PX = 800.0f; // 80 m of cable
    static constexpr float WINCH_MPS = 3.0f;
    static constexpr float MOUTH_HALF_PX = 30.0f;
    static constexpr int BAG_POINTS = 10;
    static constexpr float BAG_SEGMENT_PX = 16.0f;
    static constexpr float NET_CAPACITY_KG = 25.0f;
    static constexpr int MAX_DRAWN_FISH = 40;

    // One catch in the bag: a fish of the population or a critter of the world, never both.
    struct Item {
        int mFish = -1;    // index into FishPopulation::mFish, or -1
        int mCritter = -1; // index into World::mCritters, or -1
        CatchRecord mRecord;
        float mCaughtAt = 0.0f; // net clock, s
    };

    bool mOut = false;
    bool mSplash = false;   // the mouth went into the water this frame
    bool mOnGround = false; // the mouth drags on the bottom
    float mLengthPx = MIN_LENGTH_PX;
    float mRateMps = 0.0f; // cable speed this frame, + paying out
    float mBagKg = 0.0f;
    float mTime = 0.0f; // net clock, s
    Vec2 mMouth{0.0f, 0.0f};
    Vec2 mMouthVel{0.0f, 0.0f}; // px/s
    std::vector<Vec2> mPts;     // the bag, point 0 at the mouth
    std::vector<Item> mBag;

    NetGear();
    void reset();

    // Half width of the bag at u (0 at the mouth ... 1 at the cod end) holding kg: it narrows from
    // the mouth and its end swells with the catch.
    static float BagRadius(float u, float kg);
    // Stable randomness in [0, 1] per item and purpose.
    static float Hash(int i, int salt);

    bool isOut() const { return mOut; }
    bool enteredWater() const { return mSplash; }
    bool onGround() const { return mOnGround; }
    Vec2 mouth() const { return mMouth; }
    float rateMps() const { return mRateMps; }
    float bagKg() const { return mBagKg; }
    float capacityKg() const { return NET_CAPACITY_KG; }
    bool isFull() const { return mBagKg >= NET_CAPACITY_KG; }
    float cableM() const { return mLengthPx / WORLD_UNITS_PER_M; }
    float depthM(const Water& water) const;
    // The middle bag point, or the mouth while there is no bag.
    Vec2 bagMiddle() const;
    const std::vector<Item>& bag() const { return mBag; }
    // Hands over every item and empties the bag.
    std::vector<Item> takeBag();

    // Once per frame on the net boat. lower pays out, haul winds in; both together do nothing to the
    // cable. Returns true in the frame the bag comes aboard. Crabs and octopuses caught are marked
    // gone in the world; netting a fish draws from rng.
    bool update(int dtMs, bool lower, bool haul, Vec2 gantry, float boatVx, const Water& water, World& world,
                FishPopulation& fish, GameRandom& rng);

    // The trawl out (warp, bag and its catch) or, when stowed, the folded net at the gantry.
    void draw(const FrameView& view, Vec2 gantry, const FishPopulation& fish) const;

  private:
    void deploy(Vec2 gantry);
    void moveBag(float dt, const World& world);
    bool insideFront(Vec2 p, float margin) const;
    void catchFish(FishPopulation& fish, GameRandom& rng);
    void catchCritters(World& world, float time);
    void drawOut(const FrameView& view, Vec2 gantry, const FishPopulation& fish) const;
    void drawStowed(const FrameView& view, Vec2 gantry) const;
};
