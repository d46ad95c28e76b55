// One walk ashore with a boat and a sea but no engine, and what it is handed each call.
#pragma once

#include "Ashore.hpp"
#include "Boat.hpp"
#include "Harbour.hpp"
#include "Lang.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

class AshoreTest : public ::testing::Test {
  public: // the prompt table's set-ups call the helpers
    void SetUp() override {
        SetLanguage(LANG_EN);
        mBoat.reset(800.0f, 1.0f);
    }
    void TearDown() override { SetLanguage(LANG_EN); }

    AshoreInputs in() const {
        return AshoreInputs{.mBoat = mBoat,
                            .mWater = mWater,
                            .mWorld = mWorld,
                            .mScreenW = 1280,
                            .mParkedWorld = mParkedWorld,
                            .mParkedX = 590.0f,
                            .mRodIdle = mRodIdle,
                            .mNetOut = mNetOut,
                            .mHallOpen = mHallOpen};
    }
    // Afloat at x, still, the gear in.
    void boatAt(float x) {
        mAshore.leave();
        mBoat.reset(x, 1.0f);
        mRodIdle = true;
        mNetOut = false;
    }
    AshoreAction toggle() {
        mEvents.clear();
        return mAshore.toggle(in(), mEvents);
    }
    AshoreAction step(int dtMs, float dir, bool up, bool down, bool running = false) {
        return mAshore.step(dtMs, dir, up, down, running, in(), mEvents);
    }
    // Frames of 16 ms as the game runs them: the walk, then the sea.
    void frames(int n, float dir, bool up, bool down, bool running = false) {
        for (int i = 0; i < n; ++i) {
            step(16, dir, up, down, running);
            mWater.update(16);
        }
    }
    std::string said() const { return mEvents.mMessages.empty() ? std::string() : mEvents.mMessages.back(); }
    std::string promptText() const { return PromptText(mAshore.prompt(in())); }
    template <class Change> void edit(Change change) {
        AshoreState s = mAshore.state();
        change(s);
        mAshore.setState(s);
    }
    void place(int area, int level, float x) { mAshore.placeAshore(area, level, x, 1.0f, mWater); }

    static Harbour::IslandHut hut(int i) { return Harbour::IslandHuts(ASHORE_WORLD)[static_cast<size_t>(i)]; }
    // A palm with no hut ladder near it, so that W at its foot climbs it.
    static int freePalm() {
        for (int i = 0; i < Harbour::IslandPalmCount(ASHORE_WORLD); ++i) {
            const float base = Harbour::IslandPalmBaseX(ASHORE_WORLD, i);
            if (std::fabs(base - hut(0).stairsX) > 20.0f && std::fabs(base - hut(1).stairsX) > 20.0f) {
                return i;
            }
        }
        return -1;
    }

    Boat mBoat;
    Water mWater;
    Ashore mAshore;
    Events mEvents;
    int mWorld = WORLD_HOME;
    int mParkedWorld = WORLD_HOME; // the other boat lies at 590
    bool mRodIdle = true;
    bool mNetOut = false;
    bool mHallOpen = false;
};
