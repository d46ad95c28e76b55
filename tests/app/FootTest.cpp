// Walking ashore through a real engine: going ashore and aboard, the stairs, doors, huts and palms,
// the footstep surfaces, the prompt and the place kept in the save.
#include "../support/HeadlessEngine.hpp"
#include "Harbour.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Water.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace {

class Foot : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 800.0f;
        e().mStartHour = 12.0f;
        e().resetGame();
        e().mShownFootPrompt = -1;
    }
    void TearDown() override {
        ResetProcessState();
        e().resetGame();
    }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }
    static std::string prompt() {
        e().updateFootPrompt();
        return e().mHudFootPrompt->mText;
    }
    // The boat afloat at x, still, the rod in.
    static void boatAt(float x) {
        e().mAshore.leave();
        e().mBoat.reset(x, 1.0f);
        e().mRod.reset(e().mBoat.rodTipWorld());
    }
    static HeldInput keys(bool left, bool right, bool up, bool down) {
        HeldInput held;
        held.mLeft = left;
        held.mRight = right;
        held.mUp = up;
        held.mDown = down;
        return held;
    }
    static void place(int area, int level, float x) {
        e().mAshore.placeAshore(area, level, x, 1.0f, e().mWater);
    }
    static void frames(int n, const HeldInput& held) {
        for (int i = 0; i < n; ++i) {
            e().update(16, held);
        }
    }
    static Harbour::IslandHut hut(int i) { return Harbour::IslandHuts()[static_cast<size_t>(i)]; }
    // A palm with no hut ladder near it, so that W at its foot climbs it.
    static int freePalm() {
        for (int i = 0; i < Harbour::IslandPalmCount(); ++i) {
            const float base = Harbour::IslandPalmBaseX(i);
            if (std::fabs(base - hut(0).stairsX) > 20.0f && std::fabs(base - hut(1).stairsX) > 20.0f) {
                return i;
            }
        }
        return -1;
    }
};

TEST_F(Foot, GoingAshoreMoorsTheBoat) {
    boatAt(800.0f);
    e().mBoat.mVx = 9.0f;
    e().onFootToggle();
    ASSERT_TRUE(e().mAshore.onFoot());
    EXPECT_FLOAT_EQ(e().mAshore.x(), 790.0f);
    EXPECT_EQ(e().mBoat.mVx, 0.0f) << "the boat is moored";
    EXPECT_EQ(message(), "You go ashore.");
    // The captain left the boat with the player.
    frames(1, HeldInput());
    EXPECT_NEAR(e().mBoat.mX, 800.0f, 0.5f);
    e().onFootToggle();
    EXPECT_FALSE(e().mAshore.onFoot());
    EXPECT_EQ(message(), "On the cutter.");
    EXPECT_EQ(e().mBoat.variant(), BOAT_CUTTER);
}

TEST_F(Foot, BoardingTheParkedBoatSwapsBoats) {
    boatAt(800.0f);
    e().mBoat.mFacing = -1.0f;
    e().onFootToggle();
    // Walk left to the net boat parked at 590.
    for (int i = 0; i < 600 && e().mAshore.x() > 600.0f; ++i) {
        e().update(16, keys(true, false, false, false));
    }
    ASSERT_LE(e().mAshore.x(), 600.0f);
    EXPECT_EQ(e().mAshore.facing(), -1);
    e().onFootToggle();
    EXPECT_FALSE(e().mAshore.onFoot());
    EXPECT_EQ(e().mBoat.variant(), BOAT_NET);
    EXPECT_FLOAT_EQ(e().mBoat.mX, 590.0f);
    EXPECT_EQ(e().mBoat.facingDir(), 1.0f);
    EXPECT_NEAR(e().mParkedX, 800.0f, 0.5f); // the cutter stays where it was left
    EXPECT_EQ(e().mParkedFacing, -1);
    EXPECT_EQ(message(), "On the net boat. S: lower the net, W: haul it in.");
    EXPECT_FALSE(e().mNet.isOut());
    EXPECT_EQ(e().mRod.mState, FishingRod::STATE_IDLE);
}

TEST_F(Foot, TheHallDoorOpensTheHallAndStopsTheWalk) {
    place(1, 0, 785.0f);
    e().tapFootUp();
    e().update(16, HeldInput());
    EXPECT_TRUE(e().mHarbourOpen);
    EXPECT_FALSE(e().mAshore.state().mTapUp);
    frames(10, keys(false, true, false, false));
    EXPECT_FLOAT_EQ(e().mAshore.x(), 785.0f);
}

// The scene draws the player ashore where the walk stands, and not behind a door.
TEST_F(Foot, ThePlayerIsDrawnUnlessInside) {
    place(1, 0, 600.0f);
    e().updateCamera(100000);
    auto frame = [] {
        e().renderFrame();
        std::vector<Uint32> pixels(1280 * 720);
        EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                                       1280 * 4),
                  0);
        return pixels;
    };
    // The prompt line changes with the place too: its rows are left out.
    std::vector<bool> promptRow(720, false);
    auto skipPrompt = [&] {
        const SDL_Rect& r = e().mHudFootPrompt->mDest;
        for (int y = std::max(0, r.y - 4); y < std::min(720, r.y + r.h + 6); ++y) {
            promptRow[static_cast<size_t>(y)] = true;
        }
    };
    const std::vector<Uint32> outside = frame();
    skipPrompt();
    EXPECT_EQ(frame(), outside) << "the same state draws the same frame";
    AshoreState s = e().mAshore.state();
    s.mMode = FootMode::INSIDE;
    e().mAshore.setState(s);
    const std::vector<Uint32> inside = frame();
    skipPrompt();
    int changed = 0, x0 = 1280, x1 = -1, y0 = 720, y1 = -1;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280 && !promptRow[static_cast<size_t>(y)]; ++x) {
            if (outside[static_cast<size_t>(y * 1280 + x)] != inside[static_cast<size_t>(y * 1280 + x)]) {
                ++changed;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    // One small figure, and only the figure, standing where the walk is.
    EXPECT_GT(changed, 40);
    EXPECT_LT(x1 - x0, 40);
    EXPECT_LT(y1 - y0, 60);
    const float footX = e().zoomX(e().mAshore.x() - e().mCamX);
    const float footY = e().zoomY(e().mAshore.y() - e().mCamY);
    EXPECT_GT(footX, static_cast<float>(x0));
    EXPECT_LT(footX, static_cast<float>(x1));
    EXPECT_NEAR(static_cast<float>(y1), footY, 3.0f);
}

TEST_F(Foot, ThePromptOnTheHudFollowsThePlaceAndTheLanguage) {
    // Afloat, drifting out of the docking window changes the text while it shows.
    boatAt(1000.0f);
    EXPECT_EQ(prompt(), "H: fish hall  ·  F: go ashore");
    e().mBoat.mX = 590.0f;
    EXPECT_EQ(prompt(), "F: go ashore");
    SetLanguage(LANG_DE);
    EXPECT_EQ(prompt(), "F: an Land gehen");
    SetLanguage(LANG_EN);
    place(1, 1, 312.0f);
    EXPECT_EQ(prompt(), "W: knock and go in");
    place(1, 0, 250.0f);
    e().mBoat.mX = 279.0f;
    EXPECT_EQ(prompt(), "A/D: walk (Shift: run)  ·  F: board");
    e().mBoat.mX = 530.0f;
    EXPECT_EQ(prompt(), "A/D: walk  ·  back to the boat to board");
}

TEST_F(Foot, SavedAshoreIsLoadedStanding) {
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
        e().mAshore.placeAshore(c.area, c.level, c.x, -1.0f, e().mWater);
        AshoreState s = e().mAshore.state();
        s.mMode = c.mode;
        e().mAshore.setState(s);
        SaveState st;
        e().fillSaveState(st);
        ASSERT_TRUE(st.mOnFoot);
        e().resetGame();
        ASSERT_FALSE(e().mAshore.onFoot());
        e().applySaveState(st);
        ASSERT_TRUE(e().mAshore.onFoot()) << c.x;
        EXPECT_EQ(e().mAshore.mode(), FootMode::GROUND);
        EXPECT_EQ(e().mAshore.area(), c.area);
        EXPECT_EQ(e().mAshore.level(), c.savedLevel);
        EXPECT_FLOAT_EQ(e().mAshore.x(), c.savedX);
        EXPECT_EQ(e().mAshore.facing(), -1);
    }
    EXPECT_FLOAT_EQ(e().mAshore.y(), Harbour::RuinTopY(9900.0f));

    // A bad place is clamped into the walkable range; a game saved afloat loads afloat.
    SaveState st;
    e().fillSaveState(st);
    st.mOnFoot = true;
    st.mFootArea = 1;
    st.mFootLevel = 0;
    st.mFootX = 2000.0f;
    e().applySaveState(st);
    ASSERT_TRUE(e().mAshore.onFoot());
    EXPECT_FLOAT_EQ(e().mAshore.x(), 974.0f);
    EXPECT_FLOAT_EQ(e().mAshore.y(), -17.0f);
    st.mOnFoot = false;
    e().applySaveState(st);
    EXPECT_FALSE(e().mAshore.onFoot());
}

// A walk around the three places through the key table and the frame loop, as a player would go,
// with every line the game says on the way. The log is also kept as the test's "walk" property.
class FootWalk : public Foot {
  protected:
    std::vector<std::string> mSaid;

    void note() {
        if (e().mMessageMs > 0.0f) {
            mSaid.push_back(message());
            e().mMessageMs = 0.0f;
        }
    }
    void key(SDL_Keycode sym) {
        SDL_KeyboardEvent k{};
        k.type = SDL_KEYDOWN;
        k.keysym.sym = sym;
        e().handleKeyDown(k);
        note();
        step(HeldInput());
    }
    void step(const HeldInput& held) {
        e().update(16, held);
        note();
    }
    // Runs to x along the level the walker is on.
    void walkTo(float x) {
        for (int i = 0; i < 3000 && std::fabs(e().mAshore.x() - x) > 0.8f; ++i) {
            HeldInput held = keys(e().mAshore.x() > x, e().mAshore.x() < x, false, false);
            held.mShift = true;
            step(held);
        }
        ASSERT_NEAR(e().mAshore.x(), x, 0.8f);
    }
    void holdUntil(bool up, FootMode mode, int level) {
        for (int i = 0; i < 600 && !(e().mAshore.mode() == mode && e().mAshore.level() == level); ++i) {
            step(keys(false, false, up, !up));
        }
        ASSERT_EQ(e().mAshore.mode(), mode);
        ASSERT_EQ(e().mAshore.level(), level);
    }
    void enterAndLeave(float doorX) {
        walkTo(doorX);
        key(SDLK_w);
        ASSERT_EQ(e().mAshore.mode(), FootMode::INSIDE);
        key(SDLK_s);
        ASSERT_NE(e().mAshore.mode(), FootMode::INSIDE);
    }
};

TEST_F(FootWalk, AroundTheCoastWithEveryLine) {
    // The harbour: the hall door, the stairs, four doors of the village, back aboard.
    key(SDLK_f);
    ASSERT_TRUE(e().mAshore.onFoot());
    key(SDLK_w);
    EXPECT_TRUE(e().mHarbourOpen);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(e().mHarbourOpen);
    walkTo(300.0f);
    key(SDLK_f);
    holdUntil(true, FootMode::GROUND, 1);
    for (float door : {397.0f, 504.0f, 556.0f, 91.0f}) {
        enterAndLeave(door);
    }
    walkTo(424.0f);
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(795.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mAshore.onFoot());

    // The beach island: up into the west hut, then a palm.
    const Harbour::IslandHut h = hut(0);
    e().mBoat.reset(11300.0f, 1.0f);
    key(SDLK_f);
    walkTo(h.stairsX);
    holdUntil(true, FootMode::PLATFORM, 0);
    enterAndLeave(h.door);
    walkTo(h.x0 + 3.0f);
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(Harbour::IslandPalmBaseX(freePalm()));
    for (int i = 0; i < 200; ++i) {
        step(keys(false, false, true, false));
    }
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(11305.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mAshore.onFoot());

    // The ruin: over the pontoon, up to the top and back down.
    e().mBoat.reset(9650.0f, 1.0f);
    key(SDLK_f);
    walkTo(9712.0f);
    holdUntil(true, FootMode::GROUND, 1);
    walkTo(9900.0f);
    walkTo(9786.0f);
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(9655.0f);
    key(SDLK_f);
    ASSERT_FALSE(e().mAshore.onFoot());

    // Under way: where to moor.
    for (float x : {1200.0f, 11800.0f}) {
        e().mBoat.reset(x, 1.0f);
        e().mBoat.mVx = 20.0f;
        key(SDLK_f);
    }

    const std::vector<std::string> expected = {
        "You go ashore.",
        "Walk back to the boat to board.",
        "Moin! Coffee's on the stove.",
        "The keeper offers you a mug of tea.",
        "The keeper's logbook lies open: \"Fog at dawn, light lit.\"",
        "An old fishing boat model hangs from the ceiling.",
        "On the cutter.",
        "You go ashore.",
        "Aloha! The fish bite best off the reef at dawn.",
        "You pick a coconut.",
        "On the cutter.",
        "You go ashore.",
        "On the cutter.",
        "Moor at the pier: stop the boat and reel in the line.",
        "Moor at the jetty: stop the boat and reel in the line.",
    };
    EXPECT_EQ(mSaid, expected);
    std::string walk;
    for (const std::string& line : mSaid) {
        walk += line + "\n";
    }
    RecordProperty("walk", walk);
}

} // namespace
