// Developer mode in a headless engine: the jump targets of both worlds, teleports and their clamps,
// the keys it takes, the free camera and the panel.
#include "../support/HeadlessEngine.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "SeaChart.hpp"

#include <gtest/gtest.h>

namespace {

class EngineDev : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartX = 3000.0f;
        e().resetGame();
        e().mDevMode = true;
        e().mDevCamFree = false;
    }
    void TearDown() override {
        e().mDevMode = false;
        e().mDevFullBright = false;
        e().mBoat.setVariant(BOAT_CUTTER);
        if (e().mWorld.kind() != WORLD_HOME) {
            e().enterWorld(WORLD_HOME);
        }
        e().resetGame();
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }
    static std::string message() { return e().mHudMessage->mText; }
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
        ASSERT_TRUE(e().handleDevKey(c.key));
        EXPECT_NEAR(e().mBoat.mX, c.homeX, 0.01f) << c.key;
    }
    EXPECT_EQ(message(), "DEV: jump to end of the world (1986 m)");
    e().enterWorld(WORLD_SOUTH);
    for (const Case& c : cases) {
        ASSERT_TRUE(e().handleDevKey(c.key));
        EXPECT_NEAR(e().mBoat.mX, c.southX, 0.01f) << c.key;
    }
    SetLanguage(LANG_DE);
    e().handleDevKey(SDLK_3);
    EXPECT_EQ(message(), "DEV: Sprung zu Eisberg (Kuppel) (640 m)");
}

TEST_F(EngineDev, TeleportsClampLeaveTheShoreAndHaulTheNet) {
    const float before = e().mBoat.mX;
    e().devJumpTo(-1);
    e().devJumpTo(8);
    EXPECT_EQ(e().mBoat.mX, before);

    e().devTeleport(-500.0f, "west");
    EXPECT_EQ(e().mBoat.mX, 45.0f);
    EXPECT_TRUE(e().handleDevKey(SDLK_PAGEDOWN));
    EXPECT_EQ(e().mBoat.mX, 45.0f);
    e().devTeleport(25000.0f, "east");
    EXPECT_EQ(e().mBoat.mX, 19880.0f);
    EXPECT_EQ(message(), "DEV: jump to east (1988 m)");

    e().mAshore.placeAshore(1, 0, 700.0f, 1.0f, e().mWater);
    e().mHarbourOpen = true;
    e().mDevCamFree = true;
    e().mBoat.setVariant(BOAT_NET);
    e().mNet.mOut = true;
    e().mNet.mLengthPx = 200.0f;
    e().devTeleport(8000.0f, "net");
    EXPECT_FALSE(e().mAshore.onFoot());
    EXPECT_FALSE(e().mHarbourOpen);
    EXPECT_FALSE(e().mDevCamFree);
    EXPECT_FALSE(e().mNet.isOut());
    EXPECT_EQ(e().mBoat.mX, 8000.0f);
    // The camera settled on the boat at once.
    EXPECT_NEAR(e().mCamX + 640.0f, 8000.0f, 200.0f);
}

TEST_F(EngineDev, HourMoneyLightAndOtherKeys) {
    e().mTime.setHour(23.5f);
    EXPECT_TRUE(e().handleDevKey(SDLK_n));
    EXPECT_NEAR(e().mTime.hour(), 0.5f, 1e-3f);
    const int money = e().mMoneyCents;
    EXPECT_TRUE(e().handleDevKey(SDLK_KP_PLUS));
    EXPECT_TRUE(e().handleDevKey(SDLK_EQUALS));
    EXPECT_EQ(e().mMoneyCents, money + 20000);
    EXPECT_EQ(message(), "DEV: +100 €");
    EXPECT_TRUE(e().handleDevKey(SDLK_v));
    EXPECT_TRUE(e().mDevFullBright);
    EXPECT_EQ(message(), "DEV: full light");
    e().mDevCamFree = true;
    EXPECT_TRUE(e().handleDevKey(SDLK_0));
    EXPECT_FALSE(e().mDevCamFree);
    EXPECT_FALSE(e().handleDevKey(SDLK_9));
    EXPECT_FALSE(e().handleDevKey(SDLK_x));
}

TEST_F(EngineDev, WheelAndShiftPanTheFreeCamera) {
    e().update(16);
    const float camX = e().mCamX;
    const float camY = e().mCamY;
    e().devWheel(1.0f);
    EXPECT_TRUE(e().mDevCamFree);
    EXPECT_EQ(e().mDevCamX, camX);
    EXPECT_EQ(e().mDevCamY, camY - 60.0f);

    HeldInput held;
    held.mShift = true;
    held.mRight = true;
    held.mDown = true;
    const float boatX = e().mBoat.mX;
    e().update(100, held);
    EXPECT_NEAR(e().mDevCamX, camX + 70.0f, 0.01f);
    EXPECT_NEAR(e().mDevCamY, camY - 60.0f + 70.0f, 0.01f);
    EXPECT_NEAR(e().mCamX, camX + 70.0f, 0.01f);
    EXPECT_NEAR(e().mBoat.mX, boatX, 0.5f); // no throttle while panning
}

TEST_F(EngineDev, AClickOnTheChartJumpsThere) {
    const SeaChart::Layout chart = SeaChart::LayoutFor(1280.0f);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<Sint32>(chart.mCx0) + 145;
    click.button.y = 40;
    e().mShowMinimap = true;
    e().handleEvent(click);
    EXPECT_NEAR(e().mBoat.mX,
                (145.0f + static_cast<float>(static_cast<Sint32>(chart.mCx0)) - chart.mCx0) / 290.0f *
                    20000.0f,
                0.5f);
    EXPECT_EQ(message().rfind("DEV: jump to chart (", 0), 0u) << message();
    // Below the plot, or with the chart hidden, a click is only a click.
    const float x = e().mBoat.mX;
    click.button.y = 90;
    e().handleEvent(click);
    e().mShowMinimap = false;
    click.button.y = 40;
    e().handleEvent(click);
    EXPECT_EQ(e().mBoat.mX, x);
}

TEST_F(EngineDev, PanelShowsPlaceViewAndFlags) {
    e().devTeleport(5000.0f, "x");
    e().mDevCamFree = true;
    e().mDevFullBright = true;
    e().mDevShownM = -99999;
    e().renderDevPanel();
    const std::string line = e().mHudDev[0]->mText;
    EXPECT_EQ(line.rfind("DEV  ·  x 500 m  ·  depth ", 0), 0u) << line;
    EXPECT_NE(line.find(" (free) · full light  ·  Ctrl+Shift+D: off"), std::string::npos) << line;
    EXPECT_EQ(std::string(e().mHudDev[1]->mText),
              "1 harbour  2 forest  3 needle  4 ruin  5 jetty  6 lighthouse  7 arch  8 end");
    SetLanguage(LANG_DE);
    e().renderDevPanel();
    EXPECT_NE(std::string(e().mHudDev[0]->mText).find("Strg+Umschalt+D: aus"), std::string::npos);
}

} // namespace
