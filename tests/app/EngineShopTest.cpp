// The fish hall and the help panel through the shell: keys through the key table, the pause while
// the help is open, and the hall's answers on screen. The hall's rules are tested on a Game
// (tests/game/HallTest.cpp, CatchTest.cpp).
#include "../save/SaveTestSupport.hpp"
#include "../support/HeadlessEngine.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class EngineShop : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        e().mLaunch.mStart.mStartMoneyCents = 0;
        newGame(800.0f);
    }
    void TearDown() override {
        e().mHud.setHelpOpen(false);
        e().mQuit = false;
        e().mSaver.setup(true, false, "", e().mGame, e().mEvents); // saving nowhere again
        newGame(GAME_START_X_DEFAULT);
    }

    // The pixels of rows y0 ... y1 - 1 across the hall panel's width, as last drawn.
    static std::vector<Uint32> panelRows(int y0, int y1) {
        const SDL_Rect rect{340, y0, 600, y1 - y0};
        std::vector<Uint32> pixels(static_cast<size_t>(rect.w * rect.h));
        EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, &rect, SDL_PIXELFORMAT_RGBA8888, pixels.data(),
                                       rect.w * 4),
                  0);
        return pixels;
    }
};

TEST_F(EngineShop, HelpPanelPausesEverythingButTheCastRelease) {
    newGame(4000.0f);
    // The keeper saves into a file of this test's own, so that its clock can be seen.
    TempFolder dir;
    const std::string path = dir.file("savegame.txt");
    e().mSaver.setup(false, true, path, e().mGame, e().mEvents);
    e().mSaver.save(game(), e().mEvents);
    ASSERT_TRUE(FileThere(path));
    std::remove(path.c_str());

    game().mRod.startCharge();
    ASSERT_EQ(game().mRod.mState, FishingRod::STATE_CHARGING);
    press(SDLK_F1);
    ASSERT_TRUE(e().mHud.helpOpen());
    const float minutes = game().mTime.mMinutes;
    const float water = game().mWater.mTime;
    e().update(static_cast<int>(SAVE_AUTOSAVE_MS), HeldInput());
    EXPECT_EQ(game().mTime.mMinutes, minutes);
    EXPECT_EQ(game().mWater.mTime, water);
    EXPECT_FALSE(FileThere(path)) << "the autosave clock stood still";

    // Key presses other than F1/Esc/F2/F11 are swallowed; releasing Space still casts.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_z;
    e().handleEvent(key);
    EXPECT_EQ(e().mPrefs.mZoomLevel, 0);
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_SPACE;
    e().handleEvent(key);
    EXPECT_EQ(game().mRod.mState, FishingRod::STATE_FLYING);

    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    e().handleEvent(key);
    EXPECT_FALSE(e().mHud.helpOpen());
    EXPECT_FALSE(e().mQuit); // Esc closed the help, it did not quit
    e().update(100, HeldInput());
    EXPECT_GT(game().mTime.mMinutes, minutes);
    // 30 s after the last save, counted without the pause.
    for (int t = 100; t < static_cast<int>(SAVE_AUTOSAVE_MS) - 100; t += 100) {
        e().update(100, HeldInput());
    }
    EXPECT_FALSE(FileThere(path));
    e().update(100, HeldInput());
    EXPECT_TRUE(FileThere(path));
}

TEST_F(EngineShop, KeyRepeatsAndTheHallPanelInput) {
    game().mBoat.mX = 800.0f;
    game().mBoat.mVx = 0.0f;
    press(SDLK_h);
    ASSERT_TRUE(game().hallOpen());
    game().mHold.mutablePurse().mMoneyCents = 100000;
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.sym = SDLK_1;
    e().handleEvent(repeat); // a held key never buys
    EXPECT_EQ(game().hold().equipment().mLevel[EQUIP_LINE], 0);
    repeat.key.repeat = 0;
    e().handleEvent(repeat);
    EXPECT_EQ(game().hold().equipment().mLevel[EQUIP_LINE], 1);
    EXPECT_EQ(message(), "Bought: Line 7 kg for 40.00 €");

    // Esc closes the panel first; the next Esc quits.
    press(SDLK_ESCAPE);
    EXPECT_FALSE(game().hallOpen());
    EXPECT_FALSE(e().mQuit);
    press(SDLK_ESCAPE);
    EXPECT_TRUE(e().mQuit);
    e().mQuit = false;

    // With the panel closed the hall's keys do nothing.
    game().mHold.mutableCatches() = {{2, 60.0f, 2.0f}};
    press(SDLK_RETURN);
    press(SDLK_5);
    EXPECT_EQ(game().hold().catches().size(), 1u);
    EXPECT_EQ(game().hold().lures(), HOLD_START_LURES);
    EXPECT_EQ(game().hold().moneyCents(), 100000 - 4000);
}

TEST_F(EngineShop, TheHallsAnswerShowsBelowThePanel) {
    ASSERT_NE(GlobalGameRenderer, nullptr);
    constexpr int PANEL_BOTTOM_Y = 28 + 604;
    game().mBoat.mVx = 0.0f;
    press(SDLK_h);
    ASSERT_TRUE(game().hallOpen());
    game().mHold.mutablePurse().mMoneyCents = 4000;
    e().update(16, HeldInput());
    e().renderFrame();
    const std::vector<Uint32> balanceBefore = panelRows(28 + 540, 28 + 560);

    press(SDLK_4); // the engine costs more than there is
    EXPECT_EQ(message(), "Not enough money – 160.00 € short.");
    EXPECT_TRUE(e().mHud.messageShown());
    e().renderFrame();
    const std::vector<Uint32> shownBelow = panelRows(PANEL_BOTTOM_Y + 8, PANEL_BOTTOM_Y + 36);
    const std::vector<Uint32> shownAbove = panelRows(130, 170);
    e().mHud.clearMessage();
    e().renderFrame();
    EXPECT_NE(panelRows(PANEL_BOTTOM_Y + 8, PANEL_BOTTOM_Y + 36), shownBelow)
        << "the answer is below the panel";
    EXPECT_EQ(panelRows(130, 170), shownAbove) << "and not in its usual place under the panel";

    // A purchase writes the new balance into the panel.
    press(SDLK_1);
    EXPECT_EQ(game().hold().moneyCents(), 0);
    e().mHud.clearMessage();
    e().renderFrame();
    EXPECT_NE(panelRows(28 + 540, 28 + 560), balanceBefore);
    press(SDLK_h);
    EXPECT_FALSE(game().hallOpen());
}

} // namespace
