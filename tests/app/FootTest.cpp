// Walking ashore through a real engine: the player drawn where the walk stands, the prompt the HUD
// shows for the place, and a walk around the coast through the key table and the frame loop. The
// walk's rules are tested on an Ashore (AshoreTest, AshoreWalkTest), the boats it moors and swaps and
// the place in the save on a Game (GameAshoreTest).
#include "../support/FrameGrab.hpp"
#include "../support/HeadlessEngine.hpp"
#include "Harbour.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class Foot : public HeadlessEngineTest {
  protected:
    void SetUp() override { newGame(800.0f, 12.0f); }
    void TearDown() override {
        game().setHallOpen(false);
        newGame(GAME_START_X_DEFAULT);
    }

    // The boat afloat at x, still, the rod in.
    static void boatAt(float x) {
        game().mAshore.leave();
        game().mBoat.reset(x, 1.0f);
        game().mRod.reset(game().mBoat.rodTipWorld());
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
        game().mAshore.placeAshore(area, level, x, 1.0f, game().mWater);
    }
    // Where the HUD writes the prompt: centred, 70 px below the sea surface, above the screen's foot.
    static int promptY() {
        const CameraState& cam = e().mCamera;
        return static_cast<int>(std::min(cam.zoomY(-cam.mCamY) + 70.0f, 720.0f - 60.0f));
    }
    static Harbour::IslandHut hut(int i) { return Harbour::IslandHuts(WORLD_HOME)[static_cast<size_t>(i)]; }
    // A palm with no hut ladder near it, so that W at its foot climbs it.
    static int freePalm() {
        for (int i = 0; i < Harbour::IslandPalmCount(WORLD_HOME); ++i) {
            const float base = Harbour::IslandPalmBaseX(WORLD_HOME, i);
            if (std::fabs(base - hut(0).stairsX) > 20.0f && std::fabs(base - hut(1).stairsX) > 20.0f) {
                return i;
            }
        }
        return -1;
    }
};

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
    for (int y = std::max(0, promptY() - 4); y < std::min(720, promptY() + 30); ++y) {
        promptRow[static_cast<size_t>(y)] = true;
    }
    const std::vector<Uint32> outside = frame();
    EXPECT_EQ(frame(), outside) << "the same state draws the same frame";
    AshoreState s = game().ashore().state();
    s.mMode = FootMode::INSIDE;
    game().mAshore.setState(s);
    const std::vector<Uint32> inside = frame();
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
    const CameraState& cam = e().mCamera;
    const float footX = cam.zoomX(game().ashore().x() - cam.mCamX);
    const float footY = cam.zoomY(game().ashore().y() - cam.mCamY);
    EXPECT_GT(footX, static_cast<float>(x0));
    EXPECT_LT(footX, static_cast<float>(x1));
    EXPECT_NEAR(static_cast<float>(y1), footY, 3.0f);
}

// The HUD keeps the prompt's text until the prompt or the language changes: each change shows.
TEST_F(Foot, ThePromptOnTheHudFollowsThePlaceAndTheLanguage) {
    auto promptShows = [](const char* text) {
        e().mHud.update(16, game(), e().hudFrame());
        ClearWindow();
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        FrameGrab shown;
        shown.grab();
        const auto prompt = StyledText({16, 255, 226, 170, 240}, text);
        prompt->setPosition((1280 - prompt->mDest.w) / 2, promptY());
        return ShowsText(shown, *prompt);
    };
    // Afloat, drifting out of the docking window changes the text while it shows.
    boatAt(1000.0f);
    EXPECT_TRUE(promptShows("H: fish hall  ·  F: go ashore"));
    game().mBoat.mX = 590.0f;
    EXPECT_TRUE(promptShows("F: go ashore"));
    SetLanguage(LANG_DE);
    EXPECT_TRUE(promptShows("F: an Land gehen"));
    SetLanguage(LANG_EN);
    place(1, 1, 312.0f);
    EXPECT_TRUE(promptShows("W: knock and go in"));
    place(1, 0, 250.0f);
    game().mBoat.mX = 279.0f;
    EXPECT_TRUE(promptShows("A/D: walk (Shift: run)  ·  F: board"));
    game().mBoat.mX = 530.0f;
    EXPECT_TRUE(promptShows("A/D: walk  ·  back to the boat to board"));
}

// A walk around the three places through the key table and the frame loop, as a player would go,
// with every line the game says on the way. The log is also kept as the test's "walk" property.
class FootWalk : public Foot {
  protected:
    std::vector<std::string> mSaid;

    void note() {
        if (e().mHud.messageShown()) {
            mSaid.push_back(message());
            e().mHud.clearMessage();
        }
    }
    void key(SDL_Keycode sym) {
        press(sym);
        note();
        step(HeldInput());
    }
    void step(const HeldInput& held) {
        e().update(16, held);
        note();
    }
    // Runs to x along the level the walker is on.
    void walkTo(float x) {
        for (int i = 0; i < 3000 && std::fabs(game().ashore().x() - x) > 0.8f; ++i) {
            HeldInput held = keys(game().ashore().x() > x, game().ashore().x() < x, false, false);
            held.mShift = true;
            step(held);
        }
        ASSERT_NEAR(game().ashore().x(), x, 0.8f);
    }
    void holdUntil(bool up, FootMode mode, int level) {
        for (int i = 0; i < 600 && !(game().ashore().mode() == mode && game().ashore().level() == level);
             ++i) {
            step(keys(false, false, up, !up));
        }
        ASSERT_EQ(game().ashore().mode(), mode);
        ASSERT_EQ(game().ashore().level(), level);
    }
    void enterAndLeave(float doorX) {
        walkTo(doorX);
        key(SDLK_w);
        ASSERT_EQ(game().ashore().mode(), FootMode::INSIDE);
        key(SDLK_s);
        ASSERT_NE(game().ashore().mode(), FootMode::INSIDE);
    }
};

TEST_F(FootWalk, AroundTheCoastWithEveryLine) {
    // The harbour: the hall door, the stairs, four doors of the village, back aboard.
    key(SDLK_f);
    ASSERT_TRUE(game().onFoot());
    key(SDLK_w);
    EXPECT_TRUE(game().hallOpen());
    key(SDLK_ESCAPE);
    EXPECT_FALSE(game().hallOpen());
    EXPECT_FALSE(e().mQuit) << "Escape closed the hall only";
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
    ASSERT_FALSE(game().onFoot());

    // The beach island: up into the west hut, then a palm.
    const Harbour::IslandHut h = hut(0);
    game().mBoat.reset(11300.0f, 1.0f);
    key(SDLK_f);
    walkTo(h.stairsX);
    holdUntil(true, FootMode::PLATFORM, 0);
    enterAndLeave(h.door);
    walkTo(h.x0 + 3.0f);
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(Harbour::IslandPalmBaseX(WORLD_HOME, freePalm()));
    for (int i = 0; i < 200; ++i) {
        step(keys(false, false, true, false));
    }
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(11305.0f);
    key(SDLK_f);
    ASSERT_FALSE(game().onFoot());

    // The ruin: over the pontoon, up to the top and back down.
    game().mBoat.reset(9650.0f, 1.0f);
    key(SDLK_f);
    walkTo(9712.0f);
    holdUntil(true, FootMode::GROUND, 1);
    walkTo(9900.0f);
    walkTo(9786.0f);
    holdUntil(false, FootMode::GROUND, 0);
    walkTo(9655.0f);
    key(SDLK_f);
    ASSERT_FALSE(game().onFoot());

    // Under way: where to moor.
    for (float x : {1200.0f, 11800.0f}) {
        game().mBoat.reset(x, 1.0f);
        game().mBoat.mVx = 20.0f;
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
