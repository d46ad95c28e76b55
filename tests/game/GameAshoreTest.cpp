// The walk ashore from the game's side: the boat moored on going ashore, the other boat taken from
// where it was parked, the hall's door, and the place ashore in the save. The walk's own rules are
// tested on an Ashore alone (AshoreTest, AshoreWalkTest).
#include "../support/GameFixture.hpp"
#include "Harbour.hpp"

namespace {

class GameAshore : public GameTest {
  protected:
    GameAshore() {
        GameStart start;
        start.mStartX = 800.0f;
        start.mStartHour = 12.0f;
        mGame.setStart(start);
        mGame.reset();
    }
    void walk(int frames, bool left, bool right) {
        Controls controls;
        controls.mLeft = left;
        controls.mRight = right;
        for (int i = 0; i < frames; ++i) {
            mGame.step(16, controls, mEvents);
        }
    }
};

TEST_F(GameAshore, GoingAshoreMoorsTheBoat) {
    mGame.mBoat.mVx = 9.0f;
    mGame.toggleAshore(mEvents);
    ASSERT_TRUE(mGame.onFoot());
    EXPECT_FLOAT_EQ(mGame.ashore().x(), 790.0f);
    EXPECT_EQ(mGame.mBoat.mVx, 0.0f) << "the boat is moored";
    EXPECT_EQ(lastMessage(), "You go ashore.");
    // The captain left the boat with the player.
    walk(1, false, false);
    EXPECT_NEAR(mGame.mBoat.mX, 800.0f, 0.5f);
    mGame.toggleAshore(mEvents);
    EXPECT_FALSE(mGame.onFoot());
    EXPECT_EQ(lastMessage(), "On the cutter.");
    EXPECT_EQ(mGame.mBoat.variant(), BOAT_CUTTER);
}

TEST_F(GameAshore, BoardingTheParkedBoatSwapsBoats) {
    mGame.mBoat.mFacing = -1.0f;
    mGame.toggleAshore(mEvents);
    // Walk left to the net boat parked at 590.
    for (int i = 0; i < 600 && mGame.ashore().x() > 600.0f; ++i) {
        walk(1, true, false);
    }
    ASSERT_LE(mGame.ashore().x(), 600.0f);
    EXPECT_EQ(mGame.ashore().facing(), -1);
    mGame.toggleAshore(mEvents);
    EXPECT_FALSE(mGame.onFoot());
    EXPECT_EQ(mGame.mBoat.variant(), BOAT_NET);
    EXPECT_FLOAT_EQ(mGame.mBoat.mX, 590.0f);
    EXPECT_EQ(mGame.mBoat.facingDir(), 1.0f);
    EXPECT_NEAR(mGame.voyage().mParkedX, 800.0f, 0.5f); // the cutter stays where it was left
    EXPECT_EQ(mGame.voyage().mParkedFacing, -1);
    EXPECT_EQ(lastMessage(), "On the net boat. S: lower the net, W: haul it in.");
    EXPECT_FALSE(mGame.mNet.isOut());
    EXPECT_EQ(mGame.mRod.mState, FishingRod::STATE_IDLE);
}

TEST_F(GameAshore, TheHallDoorOpensTheHallAndStopsTheWalk) {
    mGame.mAshore.placeAshore(1, 0, 785.0f, 1.0f, mGame.mWater);
    mGame.tapUp();
    walk(1, false, false);
    EXPECT_TRUE(mGame.hallOpen());
    EXPECT_FALSE(mGame.ashore().state().mTapUp);
    walk(10, false, true);
    EXPECT_FLOAT_EQ(mGame.ashore().x(), 785.0f);
}

TEST_F(GameAshore, SavedAshoreIsLoadedStanding) {
    struct Case {
        int area;
        int level;
        float x;
        FootMode mode;
        int savedLevel;
        float savedX;
    };
    const Case cases[] = {
        {1, 1, 556.0f, FootMode::INSIDE, 1, 560.0f}, // inside the lighthouse: before its door
        {2, 1, 9900.0f, FootMode::GROUND, 1, 9900.0f},
    };
    for (const Case& c : cases) {
        mGame.mAshore.placeAshore(c.area, c.level, c.x, -1.0f, mGame.mWater);
        AshoreState s = mGame.ashore().state();
        s.mMode = c.mode;
        mGame.mAshore.setState(s);
        SaveState st;
        mGame.getState(st);
        ASSERT_TRUE(st.mOnFoot);
        mGame.reset();
        ASSERT_FALSE(mGame.onFoot());
        mGame.setState(st);
        ASSERT_TRUE(mGame.onFoot()) << c.x;
        EXPECT_EQ(mGame.ashore().mode(), FootMode::GROUND);
        EXPECT_EQ(mGame.ashore().area(), c.area);
        EXPECT_EQ(mGame.ashore().level(), c.savedLevel);
        EXPECT_FLOAT_EQ(mGame.ashore().x(), c.savedX);
        EXPECT_EQ(mGame.ashore().facing(), -1);
    }
    EXPECT_FLOAT_EQ(mGame.ashore().y(), Harbour::RuinTopY(WORLD_HOME, 9900.0f));

    // A bad place is clamped into the walkable range; a game saved afloat loads afloat.
    SaveState st;
    mGame.getState(st);
    st.mOnFoot = true;
    st.mFootArea = 1;
    st.mFootLevel = 0;
    st.mFootX = 2000.0f;
    mGame.setState(st);
    ASSERT_TRUE(mGame.onFoot());
    EXPECT_FLOAT_EQ(mGame.ashore().x(), 974.0f);
    EXPECT_FLOAT_EQ(mGame.ashore().y(), -17.0f);
    st.mOnFoot = false;
    mGame.setState(st);
    EXPECT_FALSE(mGame.onFoot());
}

} // namespace
