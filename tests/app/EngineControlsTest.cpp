// The controls page from the help panel: choosing a row, picking a new key, cancelling, restoring,
// saving at once, and the game answering the new key.
#include "../save/SaveTestSupport.hpp"
#include "../support/HeadlessEngine.hpp"
#include "KeyLabels.hpp"

#include <gtest/gtest.h>

namespace {

class EngineControls : public HeadlessEngineTest {
  protected:
    void SetUp() override {
        newGame(800.0f);
        mPath = mDir.file("kelvora.ini");
        e().mPrefs.mPath = mPath;
    }
    void TearDown() override {
        e().mControls.setOpen(false);
        e().mHud.setHelpOpen(false);
        e().mKeys.reset();
        e().mPrefs.mPath.clear();
        e().keysChanged();
        game().setHallOpen(false);
        ResetProcessState();
    }
    static void keyDown(SDL_Keycode sym, SDL_Scancode code = SDL_SCANCODE_UNKNOWN) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = sym;
        down.key.keysym.scancode = code;
        e().handleEvent(down);
    }
    static void click(const SDL_Rect& r) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = r.x + r.w / 2;
        event.button.y = r.y + r.h / 2;
        e().handleEvent(event);
    }

    TempFolder mDir;
    std::string mPath;
};

} // namespace

TEST_F(EngineControls, PickCancelBindRestoreAndSaveAtOnce) {
    press(SDLK_F1);
    keyDown(SDLK_k);
    ASSERT_TRUE(e().mControls.open());
    const int hallRow = static_cast<int>(KeyAction::HALL);
    for (int i = 0; i < hallRow; ++i) {
        keyDown(SDLK_DOWN);
    }
    ASSERT_EQ(e().mControls.cursor(), hallRow);

    // Esc cancels a pick: the key stays, the page stays open.
    keyDown(SDLK_RETURN);
    ASSERT_TRUE(e().mControls.picking());
    keyDown(SDLK_ESCAPE);
    EXPECT_FALSE(e().mControls.picking());
    EXPECT_TRUE(e().mControls.open());
    EXPECT_TRUE(e().mKeys.isFirst(KeyAction::HALL));
    EXPECT_FALSE(FileThere(mPath));

    // A new key, written to the file at once and named by the texts.
    keyDown(SDLK_RETURN);
    keyDown(SDLK_j, SDL_SCANCODE_J);
    EXPECT_EQ(e().mKeys.keycode(KeyAction::HALL), SDLK_j);
    EXPECT_NE(ReadBytes(mPath).find("\nhall = J\n"), std::string::npos);
    EXPECT_NE(ReadBytes(mPath).find("\nup = W\n"), std::string::npos) << "every action is written";
    EXPECT_EQ(KeyText("{hall}: fish hall"), "J: fish hall");

    // Esc leaves the page for the help; Esc again closes the help; J now opens the hall, H does not.
    keyDown(SDLK_ESCAPE);
    EXPECT_FALSE(e().mControls.open());
    EXPECT_TRUE(e().mHud.helpOpen());
    keyDown(SDLK_ESCAPE);
    ASSERT_FALSE(e().mHud.helpOpen());
    game().mBoat.mX = 800.0f;
    game().mBoat.mVx = 0.0f;
    press(SDLK_h);
    EXPECT_FALSE(game().hallOpen());
    press(SDLK_j);
    EXPECT_TRUE(game().hallOpen());
    press(SDLK_j);

    // Backspace gives the row its first key back, saved too.
    press(SDLK_F1);
    keyDown(SDLK_k);
    ASSERT_EQ(e().mControls.cursor(), hallRow);
    keyDown(SDLK_BACKSPACE);
    EXPECT_TRUE(e().mKeys.isFirst(KeyAction::HALL));
    EXPECT_NE(ReadBytes(mPath).find("\nhall = H\n"), std::string::npos);
}

TEST_F(EngineControls, MouseAndTouchOpenAndPick) {
    press(SDLK_F1);
    click(ControlsPage::HelpButtonRect());
    ASSERT_TRUE(e().mControls.open()) << "the help's button opens the page";
    const int row = static_cast<int>(KeyAction::LIGHT);
    click(ControlsPage::RowRect(row));
    EXPECT_EQ(e().mControls.cursor(), row);
    ASSERT_TRUE(e().mControls.picking());
    // A key another action has: the two swap, so no key does two things.
    keyDown(SDLK_z, SDL_SCANCODE_Z);
    EXPECT_EQ(e().mKeys.keycode(KeyAction::LIGHT), SDLK_z);
    EXPECT_EQ(e().mKeys.keycode(KeyAction::ZOOM), SDLK_l);

    // A touch outside the panel closes the page; the help stays.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.01f;
    finger.tfinger.y = 0.99f;
    e().handleEvent(finger);
    EXPECT_FALSE(e().mControls.open());
    EXPECT_TRUE(e().mHud.helpOpen());
}
