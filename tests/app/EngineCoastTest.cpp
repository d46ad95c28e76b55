// The painted home coast in the shell's scene: the lighthouse beam keeps to the lantern when the
// hill is out of view, and the hall sign sits on the fish hall's board.
#include "../support/HeadlessEngine.hpp"
#include "Harbour.hpp"
#include "HarbourDraw.hpp"
#include "Scene.hpp"
#include "Text.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

class EngineCoast : public HeadlessEngineTest {
  protected:
    void TearDown() override {
        newGame(GAME_START_X_DEFAULT, -1.0f);
        ResetProcessState();
    }

    // A new game by the harbour at 22:00, one frame stepped, with the camera put at camX.
    static void FrameAt(float camX) {
        newGame(600.0f, 22.0f);
        e().update(16);
        e().mPrefs.mZoomLevel = 0;
        e().mCamera.mZoom = 1.0f;
        e().mCamera.mViewOX = e().mCamera.mViewOY = 0.0f;
        e().updateCamera(100000);
        e().mCamera.mCamX = camX;
        e().renderFrame();
    }

    static std::vector<Uint32> Grab() {
        std::vector<Uint32> pixels(static_cast<size_t>(GlobalScreenWidth * GlobalScreenHeight));
        EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                                       GlobalScreenWidth * 4),
                  0);
        return pixels;
    }
    template <class Paint> static std::vector<Uint32> Painted(Paint paint) {
        SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
        SDL_RenderClear(GlobalGameRenderer);
        paint();
        return Grab();
    }
};

TEST_F(EngineCoast, TheBeamStartsAtTheLanternEvenWhenTheHillIsOutOfView) {
    ASSERT_NE(GlobalGameRenderer, nullptr);
    // The backdrop reports the lantern only while it draws the hill: a placeholder otherwise.
    FrameAt(0.0f);
    const float seen =
        Harbour::DrawBackdrop(e().frameView(), static_cast<float>(GlobalScreenWidth), Harbour::LIGHTHOUSE_WX);
    EXPECT_LT(seen, -250.0f); // up on the hill, far above the placeholder
    EXPECT_FLOAT_EQ(Harbour::LanternWorldY(Harbour::LIGHTHOUSE_WX), seen);

    // The hill out of view, the sky from 60 m up on the screen, the beam sweeping east.
    FrameAt(800.0f);
    e().mCamera.mCamY = -600.0f;
    FrameView view = e().frameView();
    view.mTime = 0.0f;
    ASSERT_LT(view.mDaylight, 0.9f);
    EXPECT_FLOAT_EQ(Harbour::DrawBackdrop(view, view.mW, Harbour::LIGHTHOUSE_WX), -200.0f);
    const SceneLayer* coast = nullptr;
    for (const SceneLayer& layer : SceneLayers(WORLD_HOME)) {
        coast = std::strcmp(layer.mName, "coast") == 0 ? &layer : coast;
    }
    ASSERT_NE(coast, nullptr);
    const std::vector<Uint32> drawn = Painted([&] { coast->mDraw(view, game(), SceneExtras{}); });
    const std::vector<Uint32> atLantern =
        Painted([&] { Harbour::DrawLighthouseLight(view, Harbour::LIGHTHOUSE_WX, seen); });
    const std::vector<Uint32> atPlaceholder =
        Painted([&] { Harbour::DrawLighthouseLight(view, Harbour::LIGHTHOUSE_WX, -200.0f); });
    // Rows of the sky above 20 m, where nothing of the coast but its light reaches.
    const size_t skyEnd = static_cast<size_t>(400 * GlobalScreenWidth);
    int lit = 0;
    int differ = 0;
    int fromPlaceholder = 0;
    for (size_t i = 0; i < skyEnd; ++i) {
        lit += (atLantern[i] & 0xFFFFFF00u) != 0 ? 1 : 0;
        differ += drawn[i] != atLantern[i] ? 1 : 0;
        fromPlaceholder += atPlaceholder[i] != atLantern[i] ? 1 : 0;
    }
    EXPECT_GT(lit, 2000) << "the beam crosses the sky";
    EXPECT_GT(fromPlaceholder, 1000) << "a beam from the placeholder would lie elsewhere";
    EXPECT_EQ(differ, 0);
}

TEST_F(EngineCoast, TheHallSignIsCentredOnTheBoard) {
    FrameAt(400.0f);
    ASSERT_NE(e().mHud.hallSign(), nullptr);
    const Text& sign = *e().mHud.hallSign();
    ASSERT_GT(sign.mDest.w, 20);
    // The board's centre is 7.5 below the top of the hall's walls (-49 on the pier).
    const float cx = static_cast<float>(sign.mDest.x) + 0.5f * static_cast<float>(sign.mDest.w);
    const float cy = static_cast<float>(sign.mDest.y) + 0.5f * static_cast<float>(sign.mDest.h);
    EXPECT_NEAR(cx, Harbour::HALL_WX - e().mCamera.mCamX, 1.0f);
    EXPECT_NEAR(cy, -41.5f - e().mCamera.mCamY, 1.0f);
}

} // namespace
