// The HUD drawn by a headless engine, read back from its renderer. What a HUD text says is compared
// with the same text written in the HUD's style; set KELVORA_HUD_PNG to a folder to keep the frames.
#include "../support/FrameGrab.hpp"
#include "../support/HeadlessEngine.hpp"
#include "FishHall.hpp"
#include "HudBoard.hpp"
#include "HudText.hpp"
#include "Lang.hpp"
#include "Seabed.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The HUD's text styles, as it writes them.
constexpr TextStyle BOARD_LINE{15, 246, 232, 196, 255};
constexpr TextStyle BOARD_SHADOW{15, 34, 20, 10, 200};
constexpr TextStyle LIST_LINE{14, 236, 230, 212, 240};
constexpr TextStyle DRAG_TEXT{13, 220, 220, 210, 220};
constexpr TextStyle STATUS_LINE{16, 240, 232, 214, 230};
constexpr TextStyle GEAR_LINE{16, 255, 196, 160, 230};
constexpr TextStyle HOVER_LABEL{15, 240, 232, 214, 255};
const SDL_Color LIST_PANEL = Rgba(10, 20, 28, 215);
const SDL_Color HOVER_BACK = Rgba(10, 20, 28, 225);

class HudDrawTest : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        ASSERT_NE(GlobalGameRenderer, nullptr);
        newGame(GAME_START_X_DEFAULT);
        e().mHud.setHelpOpen(false);
        e().mHud.setCatchListOpen(false);
        e().mHud.mouseLeft();
        e().mPrefs.mShowChart = true;
        e().mPrefs.mFollowBait = true;
        ClearWindow();
    }
    void TearDown() override {
        e().mHud.setCatchListOpen(false);
        e().mHud.mouseLeft();
        game().setHallOpen(false);
        e().mPrefs.mShowChart = true;
        e().mPrefs.mFollowBait = true;
        newGame(GAME_START_X_DEFAULT);
    }

    // The HUD's texts brought up to date as after a frame's step.
    static void update(int dtMs) { e().mHud.update(dtMs, game(), e().hudFrame()); }
    // The hold changed, as a catch or a sale reports it.
    static void holdChanged() {
        Events events;
        events.holdChanged();
        e().mHud.react(events, game(), e().hudFrame());
    }
    // The HUD alone over what the window holds, read back.
    void draw(const char* name) {
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        mFrame.grab(name);
    }
    SDL_Color at(int x, int y) const { return mFrame.at(x, y); }

    static void ExpectRgb(SDL_Color c, int r, int g, int b, int tolerance, const char* what) {
        EXPECT_NEAR(c.r, r, tolerance) << what;
        EXPECT_NEAR(c.g, g, tolerance) << what;
        EXPECT_NEAR(c.b, b, tolerance) << what;
    }
    // The catch list's panel as the HUD writes it, line by line.
    ::testing::AssertionResult listShows(const std::vector<std::string>& lines) const {
        const SDL_Rect panel = HudText::CatchListRect(static_cast<int>(lines.size()),
                                                      HudText::CatchBoardPos(1280, 720, false), false);
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto text = StyledText(LIST_LINE, lines[i]);
            text->setPosition(panel.x + 12, panel.y + 8 + 20 * static_cast<int>(i));
            ::testing::AssertionResult shown = ShowsTextOn(mFrame, *text, LIST_PANEL);
            if (!shown) {
                return shown;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // The hover label as the HUD places it beside the pointer.
    ::testing::AssertionResult labelShows(const std::string& name, int mouseX, int mouseY) const {
        const auto text = StyledText(HOVER_LABEL, name);
        const SDL_Point p = HudText::HoverLabelPos(mouseX, mouseY, text->mDest.w, text->mDest.h, 1280, 720);
        text->setPosition(p.x, p.y);
        return ShowsTextOn(mFrame, *text, HOVER_BACK);
    }
    static void mouseAt(int x, int y) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        e().handleEvent(motion);
    }
    static void mouseOut() {
        SDL_Event leave{};
        leave.type = SDL_WINDOWEVENT;
        leave.window.event = SDL_WINDOWEVENT_LEAVE;
        e().handleEvent(leave);
    }

    FrameGrab mFrame;
};

TEST_F(HudDrawTest, CatchBoardIsWoodWithLinesAndFillBar) {
    const float capacity = game().hold().capacityKg();
    game().mHold.mutableCatches().push_back({SPECIES_COD, 90.0f, capacity * 0.5f});
    game().mHold.mutablePurse().mMoneyCents = 123456;
    holdChanged();

    ClearWindow(255, 255, 255);
    draw("board_half");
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

    // Both lines are the hold's and the purse's: the board painted with them is the HUD's board.
    ClearWindow();
    draw("board_lines");
    const auto hold = StyledText(BOARD_LINE, HudText::HoldLine(capacity * 0.5f, capacity));
    const auto holdShadow = StyledText(BOARD_SHADOW, hold->mText);
    const auto cash = StyledText(BOARD_LINE, "Cash        1234.56 €");
    const auto cashShadow = StyledText(BOARD_SHADOW, cash->mText);
    HudText::CatchBoardView board;
    board.mPos = {x, y};
    board.mLines = {hold.get(), cash.get()};
    board.mShadows = {holdShadow.get(), cashShadow.get()};
    board.mFill = 0.5f;
    EXPECT_TRUE(SameAsPainted(
        mFrame, SDL_Rect{x, y, 268, 62}, [&] { HudText::PaintCatchBoard(board); },
        "the board with the hold and cash lines"));

    game().mHold.mutableCatches().push_back({SPECIES_COD, 90.0f, capacity * 0.36f}); // 86 %
    holdChanged();
    ClearWindow();
    draw("board_warn");
    ExpectRgb(at(x + 20, y + 26), 226, 112, 70, 0, "warning colour from 85 %");

    game().mHold.mutableCatches().clear();
    holdChanged();
    ClearWindow();
    draw("board_empty");
    ExpectRgb(at(x + 20, y + 26), 48, 30, 16, 0, "empty hold leaves the bar dark");
}

TEST_F(HudDrawTest, DrillShowsDragMarkerOrRedTriangle) {
    FishingRod& rod = game().mRod;
    const int x = (1280 - 340) / 2;
    update(16);
    draw("drill_idle");
    EXPECT_EQ(at(x + 10, 80).r, 0) << "no bar without a fish or a snag";

    // The drag text stands right-aligned above the bar's end.
    auto dragText = [&](const char* text) {
        auto drag = StyledText(DRAG_TEXT, text);
        drag->setPosition(x + 340 - drag->mDest.w, 74 - 20);
        return drag;
    };
    rod.mState = FishingRod::STATE_HOOKED;
    rod.mLineStrengthKg = 5.0f;
    rod.mBrakeKg = 3.0f;
    rod.mTensionKg = 2.5f;
    // The drag marker reaches up into the text's last rows: those are left out.
    auto dragShows = [&](const char* text) {
        const auto drag = dragText(text);
        SDL_Rect r = ShadowedRect(*drag);
        r.h = 69 - r.y;
        return SameAsPainted(
            mFrame, r, [&] { HudText::DrawShadowed(drag.get()); }, text);
    };
    update(16);
    ClearWindow();
    draw("drill_hooked");
    const SDL_Color fill = HudText::TensionColor(0.5f);
    ExpectRgb(at(x + 10, 80), fill.r, fill.g, fill.b, 1, "fill up to tension / strength");
    ExpectRgb(at(x + 200, 80), 71, 57, 30, 2, "track beyond the fill");
    SDL_Color marker = at(x + 204, 89); // 3 kg of 5 kg, just below the bar
    EXPECT_GT(marker.r, 200);
    EXPECT_GT(marker.b, 190);
    EXPECT_EQ(at(x + 340 + 9, 80).r, 0) << "no triangle while the drag is within the line";
    EXPECT_TRUE(dragShows("Drag 3.0 kg · Line 5 kg"));

    rod.mBrakeKg = 3.04f; // too small a change to re-render
    update(16);
    ClearWindow();
    draw("drill_same");
    EXPECT_TRUE(dragShows("Drag 3.0 kg · Line 5 kg"));

    rod.mBrakeKg = 6.0f;
    update(16);
    ClearWindow();
    draw("drill_over");
    EXPECT_TRUE(ShowsText(mFrame, *dragText("Drag 6.0 kg · Line 5 kg")));
    ExpectRgb(at(x + 340 + 9, 80), 220, 60, 50, 0, "red triangle right of the bar");
    EXPECT_LT(at(x + 204, 89).r, 60) << "no white marker when the drag is beyond the line";

    rod.mState = FishingRod::STATE_IN_WATER; // a snag shows the bar too
    rod.mSnagged = true;
    ClearWindow();
    draw("drill_snag");
    EXPECT_GT(at(x + 10, 80).r, 0);
}

TEST_F(HudDrawTest, CatchListPanelGrowsWithKindsAndFollowsLanguage) {
    const int right = 1280 - 16;
    const int boardY = 720 - 16 - 62;
    e().mHud.setCatchListOpen(true);
    update(16);
    draw("list_empty");
    EXPECT_TRUE(listShows({"The hold is empty"}));
    const int emptyTop = boardY - 6 - 36;
    EXPECT_GT(at(right - 10, emptyTop + 10).b, 10) << "one-line panel";
    EXPECT_EQ(at(right - 10, emptyTop - 4).b, 0);
    EXPECT_EQ(at(right - 330, emptyTop + 10).b, 0) << "panel is 320 wide";

    game().mHold.mutableCatches() = {{CATCH_CRAB, 12.0f, 0.5f}, {SPECIES_COD, 60.0f, 2.5f}};
    update(16);
    ClearWindow();
    draw("list_two");
    const std::vector<std::string> lines =
        HudText::CatchListLines(FishHall::TallyHold(game().hold().catches()), game().hold().weightKg());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "In the hold");
    EXPECT_EQ(lines[1].rfind("Cod", 0), 0u);
    EXPECT_EQ(lines[2].rfind("Crab", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Total", 0), 0u);
    EXPECT_TRUE(listShows(lines));
    const int top = boardY - 6 - (16 + 20 * 4);
    EXPECT_GT(at(right - 10, top + 10).b, 10);
    EXPECT_EQ(at(right - 10, top - 4).b, 0);

    SetLanguage(LANG_DE); // same hold, new language: rebuilt
    update(16);
    ClearWindow();
    draw("list_de");
    const std::vector<std::string> de =
        HudText::CatchListLines(FishHall::TallyHold(game().hold().catches()), game().hold().weightKg());
    EXPECT_EQ(de[0], "Im Laderaum");
    EXPECT_TRUE(listShows(de));
}

TEST_F(HudDrawTest, ASecondEngineBuildsItsOwnCatchList) {
    e().mHud.setCatchListOpen(true);
    update(16);
    draw("list_first");
    ASSERT_TRUE(listShows({"The hold is empty"}));
    // The next engine in the same process keeps no change keys of the one before.
    TearDownTestSuite();
    SetUpTestSuite();
    ASSERT_NE(GlobalGameRenderer, nullptr);
    e().mHud.setCatchListOpen(true);
    update(16);
    ClearWindow();
    draw("list_second");
    EXPECT_TRUE(listShows({"The hold is empty"}));
}

TEST_F(HudDrawTest, TheListHidesUnderTheHallAndTheBiteBlinks) {
    e().mHud.setCatchListOpen(true);
    game().mHold.mutableCatches() = {{SPECIES_COD, 60.0f, 2.5f}};
    const int listTop = 720 - 16 - 62 - 6 - (16 + 20 * 3);
    update(16);
    draw("hud_list");
    EXPECT_GT(at(1280 - 16 - 10, listTop + 10).b, 10);

    game().setHallOpen(true);
    ClearWindow();
    draw("hud_hall");
    EXPECT_EQ(at(1280 - 16 - 10, listTop + 10).b, 0) << "the list is hidden while the fish hall is open";
    game().setHallOpen(false);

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
    FishingRod& rod = game().mRod;
    rod.mBiteFish = 0;
    rod.mState = FishingRod::STATE_HOOKED; // the tension bar too, for the picture
    rod.mTensionKg = 4.2f;
    rod.mPos = {game().mBoat.mX - 200.0f, 160.0f};
    e().mPrefs.mFollowBait = false;
    e().mHud.showMessage("Caught: Cod, 60 cm, 2.5 kg");
    // Wait for a stretch of at least 100 ms inside one period, so the drawing cannot cross its end.
    auto waitFor = [](bool visible) {
        const Uint32 start = SDL_GetTicks();
        while (SDL_GetTicks() - start < 2000) {
            const Uint32 now = SDL_GetTicks();
            if (HudText::BiteNoticeVisible(now) == visible &&
                HudText::BiteNoticeVisible(now + 100) == visible) {
                return;
            }
            SDL_Delay(2);
        }
    };
    e().renderFrame(); // the whole scene, for a look only
    mFrame.grab("frame_hooked");
    waitFor(true);
    ClearWindow();
    draw("hud_bite");
    EXPECT_GT(biteGlyphs(), 30);
    waitFor(false);
    ClearWindow();
    draw("hud_bite_dark");
    EXPECT_EQ(biteGlyphs(), 0) << "dark period";
    rod.mBiteFish = -1;
    e().mHud.clearMessage();
}

TEST_F(HudDrawTest, StatusLineRefreshesEvery200MsRightAligned) {
    game().mBoat.mX = 1040.0f;
    e().mHud.refreshStatusSoon();
    update(16);
    draw("status_chart");
    const float speed = game().mBoat.speedMps();
    const std::string harbour =
        HudText::StatusLine("Harbour", 1040.0f, speed, game().mWorld.groundDepthM(1040.0f));
    EXPECT_EQ(harbour.rfind("Harbour  ·   104 m", 0), 0u) << harbour;
    auto rightAligned = [](const TextStyle& style, const std::string& text, int y) {
        auto line = StyledText(style, text);
        line->setPosition(1280 - 16 - line->mDest.w, y);
        return line;
    };
    EXPECT_TRUE(ShowsText(mFrame, *rightAligned(STATUS_LINE, harbour, 90)));
    EXPECT_TRUE(ShowsText(mFrame, *rightAligned(GEAR_LINE, "Lures: 10", 112)));

    game().mBoat.mX = 1040.1f;
    e().mPrefs.mShowChart = false;
    update(150); // within the 200 ms
    ClearWindow();
    draw("status_kept");
    EXPECT_TRUE(ShowsText(mFrame, *rightAligned(STATUS_LINE, harbour, 90)));
    update(50);
    ClearWindow();
    draw("status_top");
    const std::string zone = HudText::StatusLine(World::zoneName(game().mWorld.zoneAt(1040.1f)), 1040.1f,
                                                 speed, game().mWorld.groundDepthM(1040.1f));
    EXPECT_TRUE(ShowsText(mFrame, *rightAligned(STATUS_LINE, zone, 12)));
    EXPECT_TRUE(ShowsText(mFrame, *rightAligned(GEAR_LINE, "Lures: 10", 34)));
}

TEST_F(HudDrawTest, HoverNamesLitThingsAfterTheSameNameOnly) {
    CameraState& cam = e().mCamera;
    cam.mZoom = 1.0f;
    cam.mViewOX = cam.mViewOY = 0.0f;
    cam.mCamX = 4500.0f;
    cam.mCamY = 0.0f;
    Fish cod;
    cod.mSpecies = SPECIES_COD;
    cod.mLengthCm = 80.0f;
    cod.mPos = {4700.0f, 200.0f};
    Fish other = cod;
    other.mPos = {4900.0f, 200.0f};
    game().mFishes.mFish = {cod, other};
    game().mLight.begin(0.0f); // night: only what a light reaches is seen
    game().mLight.addPoint(cod.mPos, 80.0f, 1.0f);
    game().mLight.addPoint(other.mPos, 80.0f, 1.0f);
    // The same HUD without the pointer: what a frame without any label looks like.
    FrameGrab unlabelled;
    auto drawUnlabelled = [&] {
        mouseOut();
        ClearWindow();
        e().mHud.draw(game(), e().hudFrame(), e().mTouch);
        unlabelled.grab();
    };
    const SDL_Rect screen{0, 0, 1280, 720};

    // The label's delay starts at the update that found the name: between these two ticks.
    const Uint32 before = SDL_GetTicks();
    mouseAt(200, 200);
    update(16);
    const Uint32 since = SDL_GetTicks();
    ClearWindow();
    draw("hover_early");
    const bool early = !HudText::HoverDelayPassed(SDL_GetTicks(), before);
    drawUnlabelled();
    if (early) { // a stalled machine may be past the delay already
        EXPECT_EQ(mFrame.differences(unlabelled, screen), 0) << "no label within the first 200 ms";
    }

    // The other cod: the same name, the delay keeps running from the first.
    while (SDL_GetTicks() - before < 150) {
        SDL_Delay(2);
    }
    mouseAt(400, 200);
    update(16);
    while (!HudText::HoverDelayPassed(SDL_GetTicks(), since)) {
        SDL_Delay(2);
    }
    ClearWindow();
    draw("hover_label");
    ExpectRgb(at(409, 216), 9, 18, 25, 1, "label backdrop beside the pointer");
    EXPECT_TRUE(labelShows("Cod", 400, 200));

    // The seabed in the dark has no name; by day it has one. Deep ground, beyond the night's faint glow.
    float groundX = 6000.0f;
    while (groundX < 19000.0f && game().mWorld.groundDepthM(groundX) < 45.0f) {
        groundX += 100.0f;
    }
    ASSERT_GE(game().mWorld.groundDepthM(groundX), 45.0f);
    cam.mCamX = groundX - 600.0f;
    cam.mCamY = game().mWorld.groundY(groundX) + 4.0f - 300.0f;
    mouseAt(600, 300);
    update(16);
    ClearWindow();
    draw("hover_dark");
    drawUnlabelled();
    EXPECT_EQ(mFrame.differences(unlabelled, screen), 0) << "nothing named in the dark";

    game().mLight.setFullBright(true);
    const char* dayName = Seabed::NameAt(game().mWorld, groundX, cam.mCamY + 300.0f, game().mWater.mTime);
    ASSERT_NE(dayName, nullptr);
    mouseAt(600, 300);
    update(16);
    const Uint32 named = SDL_GetTicks();
    while (!HudText::HoverDelayPassed(SDL_GetTicks(), named)) {
        SDL_Delay(2);
    }
    update(16);
    ClearWindow();
    draw("hover_day");
    EXPECT_TRUE(labelShows(dayName, 600, 300));

    // Over the catch board the seabed is not asked.
    const int boardX = 1280 - 100;
    const int boardY = 720 - 40;
    cam.mCamX = groundX - static_cast<float>(boardX);
    cam.mCamY = game().mWorld.groundY(groundX) + 4.0f - static_cast<float>(boardY);
    mouseAt(boardX, boardY);
    update(16);
    SDL_Delay(HudText::HOVER_DELAY_MS + 10);
    update(16);
    ClearWindow();
    draw("hover_board");
    drawUnlabelled();
    EXPECT_EQ(mFrame.differences(unlabelled, screen), 0) << "no name over the board";
    game().mLight.setFullBright(false);
}

} // namespace
