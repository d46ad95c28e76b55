// Gauges tied to the gear: the depth scale, the cast meter, the line-tension bar and the bite notice.
#include "Draw.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "Units.hpp"

#include <algorithm>
#include <cmath>

namespace {

// A small triangle on the scale pointing left at (14, y).
void Marker(GeometryBatch& batch, float y) {
    // The triangle's tip touches the scale line at x 14 and its base stands at x 22, eight pixels
    // tall around y.
    const SDL_Color c = Rgba(232, 96, 64, 220);
    batch.tri({14.0f, y}, {22.0f, y - 4.0f}, {22.0f, y + 4.0f}, c, c, c);
}

} // namespace

// The scale runs from just below the water surface down to 44 px above the screen bottom. Each
// depth goes through the same camera mapping: metres become world units, the camera's y is
// subtracted, then the result is zoomed. Tick geometry and markers share one batch, and the text
// labels are drawn afterwards.
void Hud::drawDepthScale(const Game& game, const HudFrame& frame) {
    const CameraState& cam = frame.mCamera;
    const float H = static_cast<float>(GlobalScreenHeight);
    // The surface sits at world y 0, so zoomY(-mCamY) is its screen row. The scale starts 6 px
    // under it but never higher than 52 px. When the camera is deep, the surface row falls far
    // below and the scale can collapse to nothing.
    const float top = std::max(52.0f, cam.zoomY(-cam.mCamY) + 6.0f);
    const float bottom = H - 44.0f;
    if (top >= bottom) {
        return;
    }
    static GeometryBatch sBatch; // scratch: flush() keeps its storage
    const SDL_Color line = Rgba(170, 196, 200, 90);
    sBatch.rect(14.0f, top, 1.0f, bottom - top, line);
    // A tick goes every 5 m down to 120 m. Whole tens get 10 px and the others 5 px, so 35 m draws
    // short and 40 m draws long. Ticks outside the visible band are skipped.
    for (int metres = 0; metres <= 120; metres += 5) {
        const float y = cam.zoomY(WORLD_UNITS_PER_M * static_cast<float>(metres) - cam.mCamY);
        if (y < top || y > bottom) {
            continue;
        }
        sBatch.rect(14.0f, y - 0.5f, metres % 10 == 0 ? 10.0f : 5.0f, 1.0f, line);
    }
    // Markers use strict bounds, so a marker exactly at either end of the scale is not drawn.
    if (game.netOut()) {
        const float y = cam.zoomY(game.mNet.mouth().y - cam.mCamY);
        if (y > top && y < bottom) {
            Marker(sBatch, y);
        }
    }
    if (game.mRod.isInWater()) {
        const float y = cam.zoomY(game.mRod.mPos.y - cam.mCamY);
        if (y > top && y < bottom) {
            Marker(sBatch, y);
        }
    }
    // The geometry is flushed before the labels so the text lands on top of the ticks.
    sBatch.flush();
    // There are thirteen labels, for 0 to 120 m, taken from mDepthLabels[metres / 10]. A null
    // label is skipped. Each label sits 28 px from the left and 7 px above its tick row.
    for (int metres = 0; metres <= 120; metres += 10) {
        const float y = cam.zoomY(WORLD_UNITS_PER_M * static_cast<float>(metres) - cam.mCamY);
        Text* label = mDepthLabels[metres / 10];
        if (label && y >= top && y <= bottom) {
            label->setPosition(28, static_cast<int>(std::lround(y)) - 7);
            HudText::DrawShadowed(label);
        }
    }
}

// The gauge appears only while a fish is hooked or the lure is snagged. The 340 px bar is centred
// horizontally at y 74. Line strength is floored at 0.01 kg so the tension and drag ratios never
// divide by zero.
void Hud::drawDrill(const Game& game) {
    const FishingRod& rod = game.mRod;
    const bool hooked = rod.mState == FishingRod::STATE_HOOKED;
    if (!hooked && !rod.isSnagged()) {
        return;
    }
    const float barW = 340.0f;
    const float barH = 12.0f;
    const float x = (static_cast<float>(GlobalScreenWidth) - barW) / 2.0f;
    const float y = 74.0f;
    const float lineKg = std::max(0.01f, rod.lineStrengthKg());

    static GeometryBatch sBatch; // scratch
    sBatch.rect(x - 3.0f, y - 3.0f, barW + 6.0f, barH + 6.0f, Rgba(12, 16, 24, 190));
    // The background gradient turns at 55 % of the width, the same point where TensionColor passes
    // yellow.
    const float split = barW * 0.55f;
    sBatch.rectHorizontal(x, y, split, barH, Rgba(30, 60, 40, 255), Rgba(70, 60, 30, 255));
    sBatch.rectHorizontal(x + split, y, barW - split, barH, Rgba(70, 60, 30, 255), Rgba(80, 30, 26, 255));
    // The fill is tension over line strength, clamped to 0..1. For example, 3 kg on a 6 kg line
    // gives 0.5, which is 170 px of fill.
    const float f = std::clamp(rod.mTensionKg / lineKg, 0.0f, 1.0f);
    if (f > 0.0f) {
        sBatch.rect(x, y, barW * f, barH, HudText::TensionColor(f));
    }
    // The drag marker is a 2 px tick at brake / line of the width. A ratio of 0.25 puts it at x +
    // 84.
    const float drag = rod.brakeKg() / lineKg;
    if (drag > 1.0f) {
        // The drag cannot be shown on the bar: point at it from beyond the end.
        const SDL_Color red = Rgba(220, 60, 50, 255);
        const float tipX = x + barW + 4.0f;
        const float midY = y + barH * 0.5f;
        sBatch.tri({tipX, midY}, {tipX + 10.0f, midY - 7.0f}, {tipX + 10.0f, midY + 7.0f}, red, red, red);
    } else {
        sBatch.rect(x + barW * drag - 1.0f, y - 5.0f, 2.0f, barH + 10.0f, Rgba(240, 240, 230, 230));
    }
    sBatch.flush();

    // The label is left-aligned over the bar and the drag text is right-aligned to the bar end
    // using its rendered width, both 20 px above the bar.
    if (mDrillLabel) {
        mDrillLabel->setPosition(static_cast<int>(x), static_cast<int>(y) - 20);
        HudText::DrawShadowed(mDrillLabel);
    }
    if (mBrake) {
        mBrake->setPosition(static_cast<int>(x + barW) - mBrake->mDest.w, static_cast<int>(y) - 20);
        HudText::DrawShadowed(mBrake);
    }
}

// The drag text is rebuilt only while the tension bar shows it, and only when it visibly changes.
void Hud::updateDragText(const Game& game) {
    // mShownBrakeKg and mShownLineKg hold the values of the last text built, and they are what the
    // next call compares against.
    const FishingRod& rod = game.mRod;
    const bool hooked = rod.mState == FishingRod::STATE_HOOKED;
    if ((!hooked && !rod.isSnagged()) || !mBrake) {
        return;
    }
    // The text is rebuilt when the brake moves by more than DRAG_TEXT_STEP_KG, or when line
    // strength changes at all.
    if (HudText::DragTextStale(mShownBrakeKg, mShownLineKg, rod.brakeKg(), rod.lineStrengthKg())) {
        mShownBrakeKg = rod.brakeKg();
        mShownLineKg = rod.lineStrengthKg();
        const std::string text = HudText::DragText(mShownBrakeKg, mShownLineKg);
        mBrake->updateText("%s", text.c_str());
    }
}

// The meter shows only while charging. It sits 40 px left of the boat's screen x and 92 world
// units above the boat, but never above 52 px. Its fill is 80 px × power with power clamped to
// 0..1, so 0.5 gives 40 px, and its colour is mixed further toward the second colour as power
// grows.
void Hud::drawCastMeter(const Game& game, const HudFrame& frame) {
    const FishingRod& rod = game.mRod;
    if (rod.mState != FishingRod::STATE_CHARGING) {
        return;
    }
    const CameraState& cam = frame.mCamera;
    const float x = cam.zoomX(game.mBoat.mX - cam.mCamX) - 40.0f;
    const float y = std::max(52.0f, cam.zoomY(game.mBoat.mY - 92.0f - cam.mCamY));
    const float power = std::clamp(rod.mPower, 0.0f, 1.0f);
    static GeometryBatch sBatch; // scratch
    sBatch.rect(x - 2.0f, y - 2.0f, 84.0f, 12.0f, Rgba(16, 20, 28, 180));
    if (power > 0.0f) {
        sBatch.rect(x, y, 80.0f * power, 8.0f,
                    MixColor(Rgba(120, 200, 120, 255), Rgba(240, 120, 70, 255), power));
    }
    sBatch.flush();
}

void Hud::drawBiteNotice(const Game& game) {
    // The notice blinks: it is drawn only in the "on" half of each blink period, centred at y 66.
    if (!game.mRod.isBiting() || !mBite || !HudText::BiteNoticeVisible(SDL_GetTicks())) {
        return;
    }
    mBite->setPosition((GlobalScreenWidth - mBite->mDest.w) / 2, 66);
    HudText::DrawShadowed(mBite);
}

void Hud::updateDragFlash(int dtMs, const Game& game) {
    // mDragFlash advances with the brake value and the elapsed milliseconds. The text is
    // re-rendered only when update() returns true.
    if (mDragFlashText && mDragFlash.update(game.mRod.brakeKg(), static_cast<float>(dtMs))) {
        const std::string text = DragFlashText(mDragFlash.shownKg());
        mDragFlashText->updateText("%s", text.c_str());
    }
}

// Under the bite notice; in a fight the tension bar's own label already shows the drag.
void Hud::drawDragFlash(const Game& game) {
    const FishingRod& rod = game.mRod;
    if (!mDragFlashText || !mDragFlash.visible() || rod.mState == FishingRod::STATE_HOOKED ||
        rod.isSnagged()) {
        return;
    }
    // The flash is centred horizontally at HUD_DRAG_FLASH_Y.
    mDragFlashText->setPosition((GlobalScreenWidth - mDragFlashText->mDest.w) / 2, HUD_DRAG_FLASH_Y);
    HudText::DrawShadowed(mDragFlashText);
}
