// What the HUD's hover label shows, read off the drawn HUD: the label is drawn last, over everything
// else, so the HUD drawn with the pointer on a world point must equal the HUD drawn without the
// pointer plus the label box with the expected name written in it, pixel for pixel.
#pragma once

#include "Draw.hpp"
#include "HudText.hpp"
#include "KelvoraEngine.hpp"
#include "Text.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace hud_hover {

// The hover label's font size and colour, and its box, as the HUD draws them.
constexpr int LABEL_FONT_SIZE = 15;
constexpr SDL_Color LABEL_TEXT = {240, 232, 214, 255};
constexpr SDL_Color LABEL_BACK = {10, 20, 28, 225};

inline std::vector<Uint32> Grab() {
    std::vector<Uint32> pixels(static_cast<size_t>(GlobalScreenWidth * GlobalScreenHeight));
    EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                                   GlobalScreenWidth * 4),
              0)
        << SDL_GetError();
    return pixels;
}

inline std::vector<Uint32> DrawHud(KelvoraEngine& e) {
    SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
    SDL_RenderClear(GlobalGameRenderer);
    e.mHud.draw(e.mGame, e.hudFrame(), e.mTouch);
    return Grab();
}

} // namespace hud_hover

// The pointer put on world point (wx, wy) with the engine's camera, and the hover label looked up.
// The label shows after a short rest: wait for it before drawing.
inline void PointAt(KelvoraEngine& e, float wx, float wy) {
    const CameraState& cam = e.mCamera;
    e.mHud.mouseMoved(static_cast<int>(cam.zoomX(wx - cam.mCamX)),
                      static_cast<int>(cam.zoomY(wy - cam.mCamY)));
    e.mHud.update(0, e.mGame, e.hudFrame());
    SDL_Delay(HudText::HOVER_DELAY_MS + 20);
}

// Whether the HUD, with the pointer at (wx, wy), shows exactly `name` in its hover label.
inline ::testing::AssertionResult HoverShows(KelvoraEngine& e, float wx, float wy, const std::string& name) {
    using namespace hud_hover;
    if (!GlobalGameRenderer) {
        return ::testing::AssertionFailure() << "no renderer";
    }
    PointAt(e, wx, wy);
    const int mouseX = static_cast<int>(e.mCamera.zoomX(wx - e.mCamera.mCamX));
    const int mouseY = static_cast<int>(e.mCamera.zoomY(wy - e.mCamera.mCamY));
    const std::vector<Uint32> shown = DrawHud(e);
    e.mHud.mouseLeft();
    const std::vector<Uint32> without = DrawHud(e);
    // Back on the point for what the test does next.
    e.mHud.mouseMoved(mouseX, mouseY);
    if (shown == without) {
        return ::testing::AssertionFailure() << "no hover label shown, \"" << name << "\" expected";
    }

    Text text(0, 0, 0, 0, LABEL_FONT_SIZE, 0, 0, 0, 0, LABEL_TEXT.r, LABEL_TEXT.g, LABEL_TEXT.b,
              LABEL_TEXT.a);
    text.updateText("%s", name.c_str());
    const SDL_Point at = HudText::HoverLabelPos(mouseX, mouseY, text.mDest.w, text.mDest.h, GlobalScreenWidth,
                                                GlobalScreenHeight);
    SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
    SDL_RenderClear(GlobalGameRenderer);
    e.mHud.mouseLeft();
    e.mHud.draw(e.mGame, e.hudFrame(), e.mTouch);
    e.mHud.mouseMoved(mouseX, mouseY);
    const float bx = static_cast<float>(at.x) - 6.0f;
    const float by = static_cast<float>(at.y) - 3.0f;
    const float bw = static_cast<float>(text.mDest.w) + 12.0f;
    const float bh = static_cast<float>(text.mDest.h) + 6.0f;
    GeometryBatch box;
    box.quad({bx, by}, {bx + bw, by}, {bx + bw, by + bh}, {bx, by + bh}, LABEL_BACK, LABEL_BACK, LABEL_BACK,
             LABEL_BACK);
    box.flush();
    text.setPosition(at.x, at.y);
    text.draw();
    const std::vector<Uint32> expected = Grab();

    int differ = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        differ += shown[i] != expected[i] ? 1 : 0;
    }
    if (differ != 0) {
        return ::testing::AssertionFailure()
               << differ << " pixels differ from a label reading \"" << name << "\"";
    }
    return ::testing::AssertionSuccess();
}
