// A rod over a flat sea on the open coast (soft mud, no snags), with helpers to place the lure and
// to steer its random generator.
#pragma once

#include "CRandom.hpp"
#include "FishingRod.hpp"
#include "Islands.hpp"
#include "../support/ProcessState.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <gtest/gtest.h>

#include <cmath>

// Seeds the generator so that its next output modulo mod equals want.
inline void SeedNextRand(GameRandom& rng, int mod, int want) {
    for (unsigned s = 1;; ++s) {
        rng.seed(s);
        if (rng.next() % mod == want) {
            rng.seed(s);
            return;
        }
    }
}

inline float Dist(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

class RodFixture : public ::testing::Test {
  protected:
    static constexpr float X = 15000.0f;

    void SetUp() override {
        ResetProcessState();
        mWorld.mSeed = WORLD_SEED_HOME;
        mFlat.mRoughness = 0.0f;
        mRod.reset(mTip);
        mRng.seed(42);
    }
    void TearDown() override { ResetProcessState(); }

    void step(int dtMs, bool giveLine = false, bool reel = false) {
        mRod.update(dtMs, mTip, giveLine, reel, mFlat, mWorld, mRng);
    }
    // The lure at rest in the water with the given line out.
    void putInWater(Vec2 pos, float lineLength) {
        mRod.mState = FishingRod::STATE_IN_WATER;
        mRod.mPos = pos;
        mRod.mVel = {0.0f, 0.0f};
        mRod.mLineLength = lineLength;
        mRod.mTip = mTip;
    }
    // A fish on a taut line at pos.
    void hook(Vec2 pos, int fish) {
        putInWater(pos, Dist(pos, mTip));
        mRod.mState = FishingRod::STATE_HOOKED;
        mRod.mHookedFish = fish;
        mRod.mTensionKg = 2.0f;
    }
    float floorAt(float x) const { return mWorld.groundY(x) - mWorld.rockTopAt(x) - 2.0f; }
    int countEvents(FishingRod::EventType type) const {
        int n = 0;
        for (const FishingRod::Event& e : mRod.mEvents) {
            n += e.mType == type ? 1 : 0;
        }
        return n;
    }

    World mWorld;
    Water mFlat;
    FishingRod mRod;
    Vec2 mTip{X, -58.0f};
    GameRandom mRng;
};
