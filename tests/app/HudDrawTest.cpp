// The HUD drawn by a headless engine, read back from its renderer. Set KELVORA_HUD_PNG to a folder to
// keep the frames as PNG files for a look.
#include "../support/HeadlessEngine.hpp"
#include "HudText.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "../support/ProcessState.hpp"
#include "Seabed.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class HudDrawTest : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ASSERT_NE(GlobalGameRenderer, nullptr);
        ResetProcessState();
        KelvoraEngine& e = *sEngine;
        e.mCatches.clear();
        e.mMoneyCents = 0;
        e.mRod = FishingRod();
        e.mHarbourOpen = false;
        e.mHelpOpen = false;
        e.mAshore.leave();
        e.mShownBrakeKg = -1.0f;
        e.updateCatchHud();
        clear(0, 0, 0);
    }
    void TearDown() override {
        if (mFrame) {
            SDL_FreeSurface(mFrame);
        }
        ResetProcessState();
    }

    void clear(Uint8 r, Uint8 g, Uint8 b) {
        SDL_SetRenderDrawColor(GlobalGameRenderer, r, g, b, 255);
        SDL_RenderClear(GlobalGameRenderer);
    }

    // Reads the whole frame back; optionally keeps it as a PNG.
    void grab(const char* name) {
        if (mFrame) {
            SDL_FreeSurface(mFrame);
        }
        mFrame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(mFrame, nullptr);
        ASSERT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, nullptr, SDL_PIXELFORMAT_RGBA8888, mFrame->pixels,
                                       mFrame->pitch),
                  0)
            << SDL_GetError();
        if (const char* dir = std::getenv("KELVORA_HUD_PNG")) {
            IMG_SavePNG(mFrame, (std::string(dir) + "/" + name + ".png").c_str());
        }
    }

    SDL_Color at(int x, int y) const {
        Uint32 pixel = static_cast<const Uint32*>(mFrame->pixels)[y * (mFrame->pitch / 4) + x];
        SDL_Color c;
        SDL_GetRGBA(pixel, mFrame->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    static void ExpectRgb(SDL_Color c, int r, int g, int b, int tolerance, const char* what) {
        EXPECT_NEAR(c.r, r, tolerance) << what;
        EXPECT_NEAR(c.g, g, tolerance) << what;
        EXPECT_NEAR(c.b, b, tolerance) << what;
    }

    SDL_Surface* mFrame = nullptr;
};

TEST_F(HudDrawTest, CatchBoardIsWoodWithLinesAndFillBar) {
    KelvoraEngine& e = *sEngine;
    const float capacity = e.holdCapacityKg();
    e.mCatches.push_back({SPECIES_COD, 90.0f, capacity * 0.5f});
    e.mMoneyCents = 123456;
    e.updateCatchHud();
    EXPECT_EQ(e.mHudCatch[0]->mText, HudText::HoldLine(capacity * 0.5f, capacity));
    EXPECT_EQ(e.mHudCatchShadow[1]->mText, "Cash        1234.56 €");

    clear(255, 255, 255);
    e.renderCatchBoard();
    grab("board_half");
    const int x = 1280 - 16 - 268;
    const int y = 720 - 16 - 62;
    ExpectRgb(at(x + 3, y + 40), 78, 52, 30, 0, "board between edge and planks");
    ExpectRgb(at(x + 1, y + 40), 150, 108, 66, 0, "left highlight");
    ExpectRgb(at(x + 100, y + 1), 150, 108, 66, 0, "top highlight");
    ExpectRgb(at(x + 267, y + 40), 46, 30, 18, 0, "right dark edge");
    ExpectRgb(at(x + 100, y + 61), 46, 30, 18, 0, "bottom dark edge");
    SDL_Color shadow = at(x + 268 + 2, y + 62 + 3);
    EXPECT_LT(shadow.r, 200) << "drop shadow darkens what lies below";
    EXPECT_GT(shadow.r, 100);
    SDL_Color plank = at(x + 10, y + 15);
    EXPECT_GT(plank.r, 78);
    EXPECT_GT(plank.r, plank.g);
    EXPECT_GT(plank.g, plank.b);

    // Bar from x + 18 to the right edge - 18, filled inside a 1-px rim.
    ExpectRgb(at(x + 18, y + 26), 48, 30, 16, 0, "bar rim");
    ExpectRgb(at(x + 20, y + 26), 170, 196, 204, 0, "fill start");
    ExpectRgb(at(x + 19 + 112, y + 27), 170, 196, 204, 0, "fill just below half");
    ExpectRgb(at(x + 19 + 118, y + 27), 48, 30, 16, 0, "empty half");

    int bright = 0;
    for (int py = y + 7; py < y + 24; ++py) {
        for (int px = x + 18; px < x + 250; ++px) {
            SDL_Color c = at(px, py);
            bright += c.r > 225 && c.g > 210 && c.b > 170 ? 1 : 0;
        }
    }
    EXPECT_GT(bright, 40) << "the hold line is written on the board";

    e.mCatches.push_back({SPECIES_COD, 90.0f, capacity * 0.36f}); // 86 %
    clear(0, 0, 0);
    e.renderCatchBoard();
    grab("board_warn");
    ExpectRgb(at(x + 20, y + 26), 226, 112, 70, 0, "warning colour from 85 %");

    e.mCatches.clear();
    clear(0, 0, 0);
    e.renderCatchBoard();
    grab("board_empty");
    ExpectRgb(at(x + 20, y + 26), 48, 30, 16, 0, "empty hold leaves the bar dark");
}

TEST_F(HudDrawTest, DrillShowsDragMarkerOrRedTriangle) {
    KelvoraEngine& e = *sEngine;
    const int x = (1280 - 340) / 2;
    e.renderDrill();
    grab("drill_idle");
    EXPECT_EQ(at(x + 10, 80).r, 0) << "no bar without a fish or a snag";

    e.mRod.mState = FishingRod::STATE_HOOKED;
    e.mRod.mLineStrengthKg = 5.0f;
    e.mRod.mBrakeKg = 3.0f;
    e.mRod.mTensionKg = 2.5f;
    e.updateDragText();
    clear(0, 0, 0);
    e.renderDrill();
    grab("drill_hooked");
    const SDL_Color fill = HudText::TensionColor(0.5f);
    ExpectRgb(at(x + 10, 80), fill.r, fill.g, fill.b, 1, "fill up to tension / strength");
    ExpectRgb(at(x + 200, 80), 71, 57, 30, 2, "track beyond the fill");
    SDL_Color marker = at(x + 204, 89); // 3 kg of 5 kg, just below the bar
    EXPECT_GT(marker.r, 200);
    EXPECT_GT(marker.b, 190);
    EXPECT_EQ(at(x + 340 + 9, 80).r, 0) << "no triangle while the drag is within the line";
    EXPECT_EQ(e.mHudBrake->mText, "Drag 3.0 kg · Line 5 kg");
    EXPECT_EQ(e.mHudBrake->mDest.x + e.mHudBrake->mDest.w, x + 340) << "drag text ends above the bar's end";

    e.mRod.mBrakeKg = 3.04f; // too small a change to re-render
    e.updateDragText();
    EXPECT_EQ(e.mHudBrake->mText, "Drag 3.0 kg · Line 5 kg");

    e.mRod.mBrakeKg = 6.0f;
    e.updateDragText();
    clear(0, 0, 0);
    e.renderDrill();
    grab("drill_over");
    EXPECT_EQ(e.mHudBrake->mText, "Drag 6.0 kg · Line 5 kg");
    ExpectRgb(at(x + 340 + 9, 80), 220, 60, 50, 0, "red triangle right of the bar");
    EXPECT_LT(at(x + 204, 89).r, 60) << "no white marker when the drag is beyond the line";

    e.mRod.mState = FishingRod::STATE_IN_WATER; // a snag shows the bar too
    e.mRod.mSnagged = true;
    clear(0, 0, 0);
    e.renderDrill();
    EXPECT_GT(at(x + 10, 80).r, 0);
}

TEST_F(HudDrawTest, CatchListPanelGrowsWithKindsAndFollowsLanguage) {
    KelvoraEngine& e = *sEngine;
    const int right = 1280 - 16;
    const int boardY = 720 - 16 - 62;
    e.updateCatchList();
    e.renderCatchList();
    grab("list_empty");
    EXPECT_EQ(e.mCatchList[0]->mText, "The hold is empty");
    const int emptyTop = boardY - 6 - 36;
    EXPECT_GT(at(right - 10, emptyTop + 10).b, 10) << "one-line panel";
    EXPECT_EQ(at(right - 10, emptyTop - 4).b, 0);
    EXPECT_EQ(at(right - 330, emptyTop + 10).b, 0) << "panel is 320 wide";

    e.mCatches = {{CATCH_CRAB, 12.0f, 0.5f}, {SPECIES_COD, 60.0f, 2.5f}};
    e.updateCatchList();
    clear(0, 0, 0);
    e.renderCatchList();
    grab("list_two");
    EXPECT_EQ(e.mCatchList[0]->mText, "In the hold");
    EXPECT_EQ(e.mCatchList[1]->mText.rfind("Cod", 0), 0u);
    EXPECT_EQ(e.mCatchList[2]->mText.rfind("Crab", 0), 0u);
    EXPECT_EQ(e.mCatchList[3]->mText.rfind("Total", 0), 0u);
    const int top = boardY - 6 - (16 + 20 * 4);
    EXPECT_GT(at(right - 10, top + 10).b, 10);
    EXPECT_EQ(at(right - 10, top - 4).b, 0);

    SetLanguage(LANG_DE); // same hold, new language: rebuilt
    e.updateCatchList();
    EXPECT_EQ(e.mCatchList[0]->mText, "Im Laderaum");
}

TEST_F(HudDrawTest, ASecondEngineBuildsItsOwnCatchList) {
    sEngine->updateCatchList();
    ASSERT_EQ(sEngine->mCatchList[0]->mText, "The hold is empty");
    // The next engine in the same process keeps no change keys of the one before.
    TearDownTestSuite();
    SetUpTestSuite();
    ASSERT_NE(GlobalGameRenderer, nullptr);
    sEngine->updateCatchList();
    EXPECT_EQ(sEngine->mCatchList[0]->mText, "The hold is empty");
}

TEST_F(HudDrawTest, RenderHudHidesTheListUnderTheHallAndBlinksTheBite) {
    KelvoraEngine& e = *sEngine;
    e.mMouseInside = false;
    e.mCatchListOpen = true;
    e.mCatches = {{SPECIES_COD, 60.0f, 2.5f}};
    const int listTop = 720 - 16 - 62 - 6 - (16 + 20 * 3);
    e.updateCatchList();
    e.renderHud();
    grab("hud_list");
    EXPECT_GT(at(1280 - 16 - 10, listTop + 10).b, 10);

    e.mHarbourOpen = true;
    clear(0, 0, 0);
    e.renderHud();
    grab("hud_hall");
    EXPECT_EQ(at(1280 - 16 - 10, listTop + 10).b, 0) << "the list is hidden while the fish hall is open";
    e.mHarbourOpen = false;

    // The bite notice: centred, 66 px from the top, only in the even 180 ms periods.
    auto biteGlyphs = [this]() {
        int n = 0;
        for (int y = 66; y < 100; ++y) {
            for (int x = 440; x < 840; ++x) {
                SDL_Color c = at(x, y);
                n += c.r > 235 && c.g > 190 && c.g < 230 && c.b > 90 && c.b < 150 ? 1 : 0;
            }
        }
        return n;
    };
    e.mRod.mBiteFish = 0;
    e.mRod.mState = FishingRod::STATE_HOOKED; // the tension bar too, for the picture
    e.mRod.mTensionKg = 4.2f;
    e.mRod.mPos = {e.mBoat.mX - 200.0f, 160.0f};
    e.mCamFollowBait = false;
    e.showMessage("Caught: %s, %.0f cm, %.1f kg", "Cod", 60.0, 2.5);
    // Wait for a stretch of at least 100 ms inside one period, so the drawing cannot cross its end.
    auto waitFor = [](bool visible) {
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 2000) {
            const Uint32 now = SDL_GetTicks();
            if (HudText::BiteNoticeVisible(now) == visible && HudText::BiteNoticeVisible(now + 100) == visible) {
                return;
            }
            SDL_Delay(2);
        }
    };
    e.renderFrame(); // the whole scene, for a look only
    grab("frame_hooked");
    waitFor(true);
    clear(0, 0, 0);
    e.renderHud();
    grab("hud_bite");
    EXPECT_GT(biteGlyphs(), 30);
    waitFor(false);
    clear(0, 0, 0);
    e.renderHud();
    grab("hud_bite_dark");
    EXPECT_EQ(biteGlyphs(), 0) << "dark period";
    e.mRod.mBiteFish = -1;
    e.mCatchListOpen = false;
    e.mMessageMs = 0.0f;
    e.mCamFollowBait = true;
}

TEST_F(HudDrawTest, StatusLineRefreshesEvery200MsRightAligned) {
    KelvoraEngine& e = *sEngine;
    e.mShowMinimap = true;
    e.mBoat.mX = 1040.0f;
    e.mHudRefreshMs = 0;
    e.updateHud(16);
    EXPECT_EQ(e.mHudStatus->mText.rfind("Harbour  ·   104 m", 0), 0u) << e.mHudStatus->mText;
    EXPECT_EQ(e.mHudStatus->mDest.x + e.mHudStatus->mDest.w, 1280 - 16);
    EXPECT_EQ(e.mHudStatus->mDest.y, 90);
    EXPECT_EQ(e.mHudLine->mDest.y, 112);
    EXPECT_EQ(e.mHudLine->mText, "Lures: 10");

    e.mBoat.mX = 1040.1f;
    e.mShowMinimap = false;
    e.updateHud(150); // within the 200 ms
    EXPECT_EQ(e.mHudStatus->mText.rfind("Harbour", 0), 0u);
    e.updateHud(50);
    const std::string zone = World::zoneName(e.mWorld.zoneAt(1040.1f));
    EXPECT_EQ(e.mHudStatus->mText.rfind(zone + "  ·", 0), 0u) << e.mHudStatus->mText;
    EXPECT_EQ(e.mHudStatus->mDest.y, 12);
    EXPECT_EQ(e.mHudLine->mDest.y, 34);
    e.mShowMinimap = true;
}

TEST_F(HudDrawTest, HoverNamesLitThingsAfterTheSameNameOnly) {
    KelvoraEngine& e = *sEngine;
    e.mMouseInside = true;
    e.mZoom = 1.0f;
    e.mViewOX = e.mViewOY = 0.0f;
    e.mCamX = 4500.0f;
    e.mCamY = 0.0f;
    const std::vector<Fish> keep = e.mFishes.mFish;
    Fish cod;
    cod.mSpecies = SPECIES_COD;
    cod.mLengthCm = 80.0f;
    cod.mPos = {4700.0f, 200.0f};
    Fish other = cod;
    other.mPos = {4900.0f, 200.0f};
    e.mFishes.mFish = {cod, other};
    e.mLight.begin(0.0f); // night: only what a light reaches is seen
    e.mLight.addPoint(cod.mPos, 80.0f, 1.0f);
    e.mLight.addPoint(other.mPos, 80.0f, 1.0f);

    e.mMouseX = 200;
    e.mMouseY = 200;
    e.updateHoverLabel();
    EXPECT_EQ(e.mHoverName, "Cod");
    const Uint32 since = e.mHoverSinceMs;
    SDL_Delay(5);
    e.mMouseX = 400; // the other cod: same name, the delay keeps running
    e.updateHoverLabel();
    EXPECT_EQ(e.mHoverName, "Cod");
    EXPECT_EQ(e.mHoverSinceMs, since);

    // Drawing only reads what the update found: nothing before 200 ms, then the label on its backdrop.
    clear(0, 0, 0);
    e.renderHoverLabel();
    grab("hover_early");
    if (!HudText::HoverDelayPassed(SDL_GetTicks(), since)) { // a stalled machine may be past the delay already
        EXPECT_EQ(at(409, 216).b, 0) << "no label within the first 200 ms";
    }
    SDL_Delay(HudText::HOVER_DELAY_MS + 10);
    clear(0, 0, 0);
    e.renderHoverLabel();
    grab("hover_label");
    ExpectRgb(at(409, 216), 9, 18, 25, 1, "label backdrop beside the pointer");
    EXPECT_EQ(e.mHoverName, "Cod");

    // The seabed in the dark has no name; by day it has one. Deep ground, beyond the night's faint glow.
    float groundX = 6000.0f;
    while (groundX < 19000.0f && e.mWorld.groundDepthM(groundX) < 45.0f) {
        groundX += 100.0f;
    }
    ASSERT_GE(e.mWorld.groundDepthM(groundX), 45.0f);
    e.mMouseX = 600;
    e.mMouseY = 300;
    e.mCamX = groundX - 600.0f;
    e.mCamY = e.mWorld.groundY(groundX) + 4.0f - 300.0f;
    e.updateHoverLabel();
    EXPECT_EQ(e.mHoverName, "");
    e.mLight.setFullBright(true);
    const char* dayName = Seabed::NameAt(e.mWorld, groundX, e.mCamY + 300.0f, e.mWater.mTime);
    ASSERT_NE(dayName, nullptr);
    e.updateHoverLabel();
    EXPECT_EQ(e.mHoverName, dayName);

    // Over the catch board the seabed is not asked.
    e.mMouseX = 1280 - 100;
    e.mMouseY = 720 - 40;
    e.mCamX = groundX - static_cast<float>(e.mMouseX);
    e.mCamY = e.mWorld.groundY(groundX) + 4.0f - static_cast<float>(e.mMouseY);
    e.updateHoverLabel();
    EXPECT_EQ(e.mHoverName, "");

    e.mLight.setFullBright(false);
    e.mFishes.mFish = keep;
    e.mMouseInside = false;
}

} // namespace
