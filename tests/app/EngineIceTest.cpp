// The ice and the polar animals plugged into a real engine: the camera lifts its view over the
// bergs, the hover label names them, and the frame paints them, all only in the Southern Ocean.
#include "../support/HeadlessEngine.hpp"
#include "../support/HudHover.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "Polar.hpp"
#include "PolarInternal.hpp"
#include "Scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class EngineIce : public HeadlessEngineTest {
  protected:
    void TearDown() override {
        e().mHud.mouseLeft();
        game().mLight.setFullBright(false);
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }

    // A new game at noon with the boat at x, in the given world, the camera settled.
    static void StartAt(float x, int world) {
        newGame(x, 12.0f);
        if (world == WORLD_SOUTH) {
            Events events;
            game().enterWorld(WORLD_SOUTH, events);
        }
        game().mBoat.reset(x, 1.0f);
        e().mPrefs.mZoomLevel = 0;
        e().mCamera.mZoom = 1.0f;
        e().mCamera.mViewOX = e().mCamera.mViewOY = 0.0f;
        e().updateCamera(100000);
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
        ASSERT_EQ(game().worldKind(), WORLD_SOUTH);
        const float south = -(0.2f + std::max(IslandViewLift(WORLD_SOUTH, c.x), c.southLift)) * H;
        EXPECT_NEAR(e().mCamera.mCamY, south, 0.5f) << c.x;
        StartAt(c.x, WORLD_HOME);
        EXPECT_NEAR(e().mCamera.mCamY, -(0.2f + IslandViewLift(WORLD_HOME, c.x)) * H, 0.5f) << c.x;
    }
}

TEST_F(EngineIce, TheHoverLabelNamesIceAndPolarAnimalsInTheSouth) {
    StartAt(13600.0f, WORLD_SOUTH);
    game().mLight.setFullBright(true);
    const Water& water = game().mWater;
    float x = 0.0f, top = 0.0f, w = 0.0f, angle = 0.0f;
    Ice::FloeAt(25, water, water.mTime, x, top, w, angle);
    EXPECT_TRUE(HoverShows(e(), x, top - 5.0f, "Antarctic fur seal"));
    EXPECT_TRUE(HoverShows(e(), x, top + 1.0f, "Ice floe"));

    StartAt(10600.0f, WORLD_SOUTH);
    game().mLight.setFullBright(true);
    const Polar::LandBirdPlace king = Polar::BergBirdAt(1, water.mTime);
    EXPECT_TRUE(HoverShows(e(), king.mX, Polar::BergBirdFeetY(water, king) - 6.0f, "King penguin"));

    // The same point at home names no ice.
    StartAt(13600.0f, WORLD_HOME);
    game().mLight.setFullBright(true);
    Ice::FloeAt(25, water, water.mTime, x, top, w, angle);
    EXPECT_FALSE(HoverShows(e(), x, top + 1.0f, "Ice floe"));
}

TEST_F(EngineIce, TheFramePaintsTheNearBergAndTheMountainsInTheSouth) {
    ASSERT_NE(GlobalGameRenderer, nullptr);
    StartAt(10450.0f, WORLD_SOUTH);
    ASSERT_EQ(game().worldKind(), WORLD_SOUTH);
    e().renderFrame();
    const CameraState cam = e().mCamera;
    const int bergX = static_cast<int>(10800.0f - cam.mCamX);
    const int waterline = static_cast<int>(game().mWater.surfaceY(10800.0f) - cam.mCamY);
    const SDL_Color ice = PixelAt(bergX, waterline - 15);
    EXPECT_TRUE(ice.b > 170 && ice.g > ice.r && ice.r > 90)
        << int(ice.r) << "," << int(ice.g) << "," << int(ice.b);
    // Sky just above the horizon: mountains in the south against the plain sky (the home world has
    // hills of its own there, so the sky alone is drawn for the comparison).
    const int horizon = static_cast<int>(-cam.mCamY);
    SDL_Color southSky[8];
    for (int k = 0; k < 8; ++k) {
        southSky[k] = PixelAt(60 + 150 * k, horizon - 6);
    }
    StartAt(10450.0f, WORLD_HOME);
    e().mCamera = cam;
    SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
    SDL_RenderClear(GlobalGameRenderer);
    const SceneLayer& sky = SceneLayers(WORLD_HOME)[0];
    ASSERT_STREQ(sky.mName, "sky");
    sky.mDraw(e().frameView(), game(), SceneExtras{});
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
