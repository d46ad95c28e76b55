// The ice and the polar animals plugged into a real engine: the camera lifts its view over the
// bergs, the hover label names them, and the frame paints them, all only in the Southern Ocean.
#include "../support/HeadlessEngine.hpp"
#include "CRandom.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "../support/ProcessState.hpp"
#include "Polar.hpp"
#include "PolarInternal.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class EngineIce : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ResetProcessState();
        e().mStartHour = 12.0f;
    }
    void TearDown() override {
        e().mMouseInside = false;
        e().mStartX = START_X_DEFAULT;
        e().mStartHour = -1.0f;
        e().resetGame();
        ResetProcessState();
    }

    static KelvoraEngine& e() { return *sEngine; }

    // A new game with the boat at x, in the given world, the camera settled.
    static void StartAt(float x, int world) {
        e().mStartX = x;
        e().resetGame();
        if (world == WORLD_SOUTH) {
            SetCurrentWorld(WORLD_SOUTH);
            e().mWorld.generate(WORLD_SOUTH, WorldSeedFor(WORLD_SOUTH), ProcessRandom());
            e().mFishes.generate(e().mWorld, WorldSeedFor(WORLD_SOUTH) + 1, ProcessRandom());
        }
        e().mBoat.reset(x, 1.0f);
        e().mZoomLevel = 0;
        e().mZoom = 1.0f;
        e().mViewOX = e().mViewOY = 0.0f;
        e().updateCamera(100000);
    }

    static void HoverAt(float wx, float wy) {
        e().mMouseInside = true;
        e().mMouseX = static_cast<int>(e().zoomX(wx - e().mCamX));
        e().mMouseY = static_cast<int>(e().zoomY(wy - e().mCamY));
        e().updateHoverLabel();
    }

    static SDL_Color PixelAt(int x, int y) {
        Uint32 pixel = 0;
        SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, &r, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
        SDL_Color c;
        SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA8888);
        SDL_GetRGBA(pixel, format, &c.r, &c.g, &c.b, &c.a);
        SDL_FreeFormat(format);
        return c;
    }
};

TEST_F(EngineIce, TheCameraLiftsItsViewOverTheBergsOnlyInTheSouth) {
    const float H = 720.0f;
    struct Case {
        float x;
        float southLift; // the ice's share; the south keeps at least 0.08
    };
    for (const Case& c : {Case{10800.0f, 100.0f / 720.0f}, Case{18500.0f, 0.08f}}) {
        StartAt(c.x, WORLD_SOUTH);
        const float south = -(0.2f + std::max(IslandViewLift(WORLD_SOUTH, c.x), c.southLift)) * H;
        EXPECT_NEAR(e().mCamY, south, 0.5f) << c.x;
        StartAt(c.x, WORLD_HOME);
        EXPECT_NEAR(e().mCamY, -(0.2f + IslandViewLift(WORLD_HOME, c.x)) * H, 0.5f) << c.x;
    }
}

TEST_F(EngineIce, TheHoverLabelNamesIceAndPolarAnimalsInTheSouth) {
    StartAt(13600.0f, WORLD_SOUTH);
    e().mLight.setFullBright(true);
    float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
    Ice::FloeAt(25, e().mWater, e().mWater.mTime, x, top, w, angle);
    HoverAt(x, top - 5.0f);
    EXPECT_EQ(e().mHoverName, "Antarctic fur seal");
    HoverAt(x, top + 1.0f);
    EXPECT_EQ(e().mHoverName, "Ice floe");

    StartAt(10600.0f, WORLD_SOUTH);
    const Polar::LandBirdPlace king = Polar::BergBirdAt(1, e().mWater.mTime);
    HoverAt(king.mX, Polar::BergBirdFeetY(e().mWater, king) - 6.0f);
    EXPECT_EQ(e().mHoverName, "King penguin");

    // The same point at home names no ice.
    StartAt(13600.0f, WORLD_HOME);
    Ice::FloeAt(25, e().mWater, e().mWater.mTime, x, top, w, angle);
    HoverAt(x, top + 1.0f);
    EXPECT_NE(e().mHoverName, "Ice floe");
    e().mLight.setFullBright(false);
}

TEST_F(EngineIce, TheFramePaintsTheNearBergAndTheMountainsInTheSouth) {
    ASSERT_NE(GlobalGameRenderer, nullptr);
    StartAt(10450.0f, WORLD_SOUTH);
    e().renderFrame();
    const int bergX = static_cast<int>(10800.0f - e().mCamX);
    const int waterline = static_cast<int>(e().mWater.surfaceY(10800.0f) - e().mCamY);
    const SDL_Color ice = PixelAt(bergX, waterline - 15);
    EXPECT_TRUE(ice.b > 170 && ice.g > ice.r && ice.r > 90)
        << int(ice.r) << "," << int(ice.g) << "," << int(ice.b);
    // Sky just above the horizon: mountains in the south against the plain sky (the home world has
    // hills of its own there, so the sky alone is drawn for the comparison).
    const int horizon = static_cast<int>(-e().mCamY);
    SDL_Color southSky[8];
    for (int k = 0; k < 8; ++k) {
        southSky[k] = PixelAt(60 + 150 * k, horizon - 6);
    }
    const float camX = e().mCamX;
    const float camY = e().mCamY;
    StartAt(10450.0f, WORLD_HOME);
    e().mCamX = camX;
    e().mCamY = camY;
    SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
    SDL_RenderClear(GlobalGameRenderer);
    e().renderSky(e().frameView());
    int differ = 0;
    for (int k = 0; k < 8; ++k) {
        // Home has its own hills and islands there: a column differs in any channel.
        const SDL_Color home = PixelAt(60 + 150 * k, horizon - 6);
        const int most = std::max({std::abs(home.r - southSky[k].r), std::abs(home.g - southSky[k].g),
                                   std::abs(home.b - southSky[k].b)});
        differ += most > 20 ? 1 : 0;
    }
    EXPECT_GE(differ, 6);
}

} // namespace
