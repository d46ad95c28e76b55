// Developer mode: the jump targets of both worlds, teleports and their clamps, the keys it takes, the
// free camera and the panel through a headless engine, and the unattended tour on a game of its own.
#include "../support/FrameGrab.hpp"
#include "../support/GameFixture.hpp"
#include "../support/HeadlessEngine.hpp"
#include "DevTools.hpp"
#include "Lang.hpp"
#include "SeaChart.hpp"
#include "TestTour.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

class EngineDev : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(3000.0f);
        e().mDev.setOn(true);
        e().mDev.followBoat();
    }
    void TearDown() override {
        if (e().mDev.fullBrightFlag()) {
            devKey(SDLK_v);
        }
        e().mDev.followBoat();
        e().mDev.setOn(false);
        e().mPrefs.mShowChart = true;
        newGame(GAME_START_X_DEFAULT);
    }

    // A developer key as the shell hands it over, the events then handed on like after every key:
    // the message line, and the camera put on the boat after a jump.
    static DevTools::Result devKey(SDL_Keycode key) {
        const DevTools::Result result = e().mDev.handleKey(key, game(), e().mEvents);
        e().update(0, HeldInput());
        return result;
    }
    static void teleport(float x, const char* name) {
        e().mDev.teleport(x, name, game(), e().mEvents);
        e().update(0, HeldInput());
    }
    static void enterWorld(int world) {
        game().enterWorld(world, e().mEvents);
        e().update(0, HeldInput());
    }
};

TEST_F(EngineDev, DigitsJumpToTheTargetsOfEachWorld) {
    struct Case {
        SDL_Keycode key;
        float homeX;
        float southX;
    };
    const Case cases[] = {
        {SDLK_1, 820.0f, 1200.0f},    {SDLK_2, 5200.0f, 4700.0f},      {SDLK_3, 6400.0f, 6400.0f},
        {SDLK_4, 9648.0f, 9000.0f},   {SDLK_5, 11309.0f, 10800.0f},    {SDLK_KP_6, 16000.0f, 12500.0f},
        {SDLK_7, 18500.0f, 18500.0f}, {SDLK_KP_8, 19860.0f, 19860.0f},
    };
    for (const Case& c : cases) {
        // Through the shell's keys: a digit is a jump, not a purchase, while developer mode is on.
        press(c.key);
        EXPECT_NEAR(game().mBoat.mX, c.homeX, 0.01f) << c.key;
    }
    EXPECT_EQ(message(), "DEV: jump to end of the world (1986 m)");
    enterWorld(WORLD_SOUTH);
    for (const Case& c : cases) {
        ASSERT_EQ(devKey(c.key), DevTools::JUMPED);
        EXPECT_NEAR(game().mBoat.mX, c.southX, 0.01f) << c.key;
    }
    SetLanguage(LANG_DE);
    press(SDLK_3);
    EXPECT_EQ(message(), "DEV: Sprung zu Eisberg (Kuppel) (640 m)");
    enterWorld(WORLD_HOME);
}

TEST_F(EngineDev, TeleportsClampLeaveTheShoreAndHaulTheNet) {
    const float before = game().mBoat.mX;
    e().mDev.jumpTo(-1, game(), e().mEvents);
    e().mDev.jumpTo(8, game(), e().mEvents);
    EXPECT_EQ(game().mBoat.mX, before);
    EXPECT_TRUE(e().mEvents.mMessages.empty());

    teleport(-500.0f, "west");
    EXPECT_EQ(game().mBoat.mX, 45.0f);
    EXPECT_EQ(devKey(SDLK_PAGEDOWN), DevTools::JUMPED);
    EXPECT_EQ(game().mBoat.mX, 45.0f);
    teleport(25000.0f, "east");
    EXPECT_EQ(game().mBoat.mX, 19880.0f);
    EXPECT_EQ(message(), "DEV: jump to east (1988 m)");

    game().mAshore.placeAshore(1, 0, 700.0f, 1.0f, game().mWater);
    game().setHallOpen(true);
    e().mDev.setFreeCamera(100.0f, 50.0f);
    game().mBoat.setVariant(BOAT_NET);
    game().mNet.mOut = true;
    game().mNet.mLengthPx = 200.0f;
    teleport(8000.0f, "net");
    EXPECT_FALSE(game().onFoot());
    EXPECT_FALSE(game().hallOpen());
    EXPECT_FALSE(e().mDev.freeCamera());
    EXPECT_FALSE(game().mNet.isOut());
    EXPECT_EQ(game().mBoat.mX, 8000.0f);
    // The camera settled on the boat at once.
    EXPECT_NEAR(e().mCamera.mCamX + 640.0f, 8000.0f, 200.0f);
    game().mBoat.setVariant(BOAT_CUTTER);
}

TEST_F(EngineDev, HourMoneyLightAndOtherKeys) {
    game().mTime.setHour(23.5f);
    EXPECT_EQ(devKey(SDLK_n), DevTools::HANDLED);
    EXPECT_NEAR(game().mTime.hour(), 0.5f, 1e-3f);
    const int money = game().hold().moneyCents();
    EXPECT_EQ(devKey(SDLK_KP_PLUS), DevTools::HANDLED);
    press(SDLK_EQUALS);
    EXPECT_EQ(game().hold().moneyCents(), money + 20000);
    EXPECT_EQ(message(), "DEV: +100 €");
    EXPECT_EQ(devKey(SDLK_v), DevTools::HANDLED);
    EXPECT_TRUE(e().mDev.fullBright());
    EXPECT_EQ(message(), "DEV: full light");
    // The shell hands full light to the game, whose light model then lights everything.
    e().update(16, HeldInput());
    EXPECT_TRUE(game().mLight.mFullBright);
    e().mDev.setFreeCamera(3000.0f, 0.0f);
    EXPECT_EQ(devKey(SDLK_0), DevTools::HANDLED);
    EXPECT_FALSE(e().mDev.freeCamera());
    EXPECT_EQ(devKey(SDLK_9), DevTools::IGNORED);
    EXPECT_EQ(devKey(SDLK_x), DevTools::IGNORED);
    // Off, the keys are the player's again: 9 and x do nothing, 1 buys nothing away from the hall.
    e().mDev.setOn(false);
    const float x = game().mBoat.mX;
    press(SDLK_1);
    EXPECT_EQ(game().mBoat.mX, x);
}

TEST_F(EngineDev, WheelAndShiftPanTheFreeCamera) {
    e().update(16, HeldInput());
    const float camX = e().mCamera.mCamX;
    const float camY = e().mCamera.mCamY;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    e().handleEvent(wheel);
    EXPECT_TRUE(e().mDev.freeCamera());
    e().updateCamera(16);
    EXPECT_EQ(e().mCamera.mCamX, camX);
    EXPECT_EQ(e().mCamera.mCamY, camY - 60.0f);

    HeldInput held;
    held.mShift = true;
    held.mRight = true;
    held.mDown = true;
    const float boatX = game().mBoat.mX;
    e().update(100, held);
    EXPECT_NEAR(e().mCamera.mCamX, camX + 70.0f, 0.01f);
    EXPECT_NEAR(e().mCamera.mCamY, camY - 60.0f + 70.0f, 0.01f);
    EXPECT_NEAR(game().mBoat.mX, boatX, 0.5f); // no throttle while panning
}

TEST_F(EngineDev, AClickOnTheChartJumpsThere) {
    const SeaChart::Layout chart = SeaChart::LayoutFor(1280.0f);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<Sint32>(chart.mCx0) + 145;
    click.button.y = 40;
    e().mPrefs.mShowChart = true;
    e().handleEvent(click);
    EXPECT_NEAR(game().mBoat.mX,
                (145.0f + static_cast<float>(static_cast<Sint32>(chart.mCx0)) - chart.mCx0) / 290.0f *
                    20000.0f,
                0.5f);
    EXPECT_EQ(message().rfind("DEV: jump to chart (", 0), 0u) << message();
    // Below the plot, or with the chart hidden, a click is only a click.
    const float x = game().mBoat.mX;
    click.button.y = 90;
    e().handleEvent(click);
    e().mPrefs.mShowChart = false;
    click.button.y = 40;
    e().handleEvent(click);
    EXPECT_EQ(game().mBoat.mX, x);
}

TEST_F(EngineDev, PanelShowsPlaceViewAndFlags) {
    teleport(5000.0f, "x");
    devKey(SDLK_v);
    // The free camera 55 m down at the screen's middle; no depth label of the scale beside the panel.
    e().mDev.setFreeCamera(4400.0f, 190.0f);
    e().updateCamera(16);
    ASSERT_EQ(e().mCamera.mCamY, 190.0f);
    ASSERT_EQ(e().mCamera.mZoom, 1.0f);
    char depth[16];
    std::snprintf(depth, sizeof depth, "%.0f", static_cast<double>(game().mWorld.groundDepthM(5000.0f)));
    const SDL_Color panel = Rgba(60, 20, 10, 190);
    const TextStyle style{14, 200, 240, 200, 235};
    auto panelShows = [&](const std::string& first, const char* second) {
        e().mHud.update(16, game(), e().hudFrame());
        ClearWindow();
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        FrameGrab shown;
        shown.grab("dev_panel");
        const auto line0 = StyledText(style, first);
        line0->setPosition(20, 44);
        const auto line1 = StyledText(style, second);
        line1->setPosition(20, 61);
        EXPECT_TRUE(ShowsTextOn(shown, *line0, panel));
        EXPECT_TRUE(ShowsTextOn(shown, *line1, panel));
    };
    panelShows(std::string("DEV  ·  x 500 m  ·  depth ") + depth +
                   " m  ·  view 55 m (free) · full light  ·  Ctrl+Shift+D: off",
               "1 harbour  2 forest  3 needle  4 ruin  5 jetty  6 lighthouse  7 arch  8 end");
    SetLanguage(LANG_DE);
    panelShows(std::string("DEV  ·  x 500 m  ·  Tiefe ") + depth +
                   " m  ·  Blick 55 m (frei) · volles Licht  ·  Strg+Umschalt+D: aus",
               "1 Hafen  2 Wald  3 Nadel  4 Ruine  5 Steg  6 Leuchtturm  7 Bogen  8 Ende");
}

// The tour on a game of its own: every jump target of both worlds for 2.5 s each, the fish hall,
// both passages, then the pass flag.
TEST(DevTour, VisitsEveryTargetOfBothWorldsAndPasses) {
    Game game;
    DevTools dev;
    TestTour tour;
    tour.setOn(true);
    Events events;
    const float home[] = {820.0f, 5200.0f, 6400.0f, 9648.0f, 11309.0f, 16000.0f, 18500.0f, 19860.0f};
    const float south[] = {1200.0f, 4700.0f, 6400.0f, 9000.0f, 10800.0f, 12500.0f, 18500.0f, 19860.0f};
    std::vector<float> xs;
    std::vector<int> worlds;
    std::vector<bool> halls;
    bool ended = false;
    for (int frame = 0; frame < 2000 && !ended; ++frame) {
        ended = tour.advance(100, game, dev, events);
        if (!events.mMessages.empty() || events.mEnteredWorld >= 0) {
            xs.push_back(game.mBoat.mX);
            worlds.push_back(game.worldKind());
            halls.push_back(game.hallOpen());
        }
        events.clear();
        game.step(100, Controls(), events);
        events.clear();
    }
    ASSERT_TRUE(ended);
    EXPECT_TRUE(tour.passed());
    EXPECT_EQ(game.worldKind(), WORLD_HOME);
    ASSERT_EQ(xs.size(), 19u) << "eight jumps, the harbour, the passage, eight jumps and the way home";
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(xs[i], home[i], 0.01f) << i;
        EXPECT_EQ(worlds[i], WORLD_HOME);
        EXPECT_NEAR(xs[10 + i], south[i], 0.01f) << i;
        EXPECT_EQ(worlds[10 + i], WORLD_SOUTH);
    }
    EXPECT_NEAR(xs[8], 820.0f, 0.01f);
    EXPECT_TRUE(halls[8]) << "the fish hall opened at the harbour";
    EXPECT_EQ(worlds[9], WORLD_SOUTH);
    EXPECT_FALSE(halls[9]);
    EXPECT_EQ(worlds[18], WORLD_HOME);
}

} // namespace
