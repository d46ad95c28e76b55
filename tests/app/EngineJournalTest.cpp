// The fish journal through the shell: J, Esc and clicks, one panel at a time with the fish hall, the
// touch button, the line and sound of a record, and what the panel draws.
#include "../support/HeadlessEngine.hpp"
#include "JournalText.hpp"
#include "Lang.hpp"

#include <gtest/gtest.h>

namespace {

// Each test starts from newGame(800.0f) and reaches the engine only through the static e() and
// game() accessors, which is why the helpers below can be static.
class EngineJournal : public HeadlessEngineTest {
  protected:
    void SetUp() override { newGame(800.0f); } // moored in front of the fish hall
    // Every panel, the quit flag and touch mode are switched back off before the default new game,
    // so no journal, hall, quit request or touch layout carries over to whatever next uses the
    // same engine.
    void TearDown() override {
        e().mHud.setJournalOpen(false);
        e().mGame.setHallOpen(false);
        e().mQuit = false;
        e().setTouchMode(false);
        newGame(GAME_START_X_DEFAULT);
    }
    // Only a left button-down is sent, with no matching button-up, so the tests rely on the press
    // alone to keep or close the journal.
    static void click(int x, int y) {
        SDL_Event ev{};
        ev.type = SDL_MOUSEBUTTONDOWN;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.x = x;
        ev.button.y = y;
        e().handleEvent(ev);
    }
    // Reads the HUD's own flag rather than looking at pixels, so it says nothing about what was
    // drawn.
    static bool open() { return e().mHud.journalOpen(); }
    // Brightness of one pixel of the last frame.
    static int brightness(int x, int y) {
        // EXPECT_EQ rather than ASSERT_EQ, because gtest's ASSERT macros can only be used in
        // functions returning void.
        Uint32 pixel = 0;
        const SDL_Rect r{x, y, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(GlobalGameRenderer, &r, SDL_PIXELFORMAT_RGBA8888, &pixel, 4), 0);
        // In RGBA8888 red, green and blue sit in the top three bytes and alpha in the lowest,
        // which is dropped, so the sum runs from 0 for black to 765 for white.
        return static_cast<int>(((pixel >> 24) & 255) + ((pixel >> 16) & 255) + ((pixel >> 8) & 255));
    }
};

TEST_F(EngineJournal, KeysClicksAndTheFishHall) {
    press(SDLK_j);
    ASSERT_TRUE(open());
    const float minutes = game().mTime.mMinutes;
    // A full second with no keys held; the game clock must still move on while the journal is
    // open.
    e().update(1000, HeldInput());
    EXPECT_GT(game().mTime.mMinutes, minutes) << "the journal pauses nothing";
    press(SDLK_j);
    EXPECT_FALSE(open());

    press(SDLK_j);
    press(SDLK_ESCAPE);
    EXPECT_FALSE(open());
    EXPECT_FALSE(e().mQuit) << "Esc closed the journal, nothing more";

    press(SDLK_j);
    // The panel rectangle comes from the journal's layout for the current screen size, so the
    // clicks follow it if the layout changes. A click 40 px inside its top-left corner lands on
    // it; one 20 px below its bottom edge lands beside it.
    const SDL_FRect panel = JournalText::LayoutFor(GlobalScreenWidth, GlobalScreenHeight).mPanel;
    click(static_cast<int>(panel.x + 40.0f), static_cast<int>(panel.y + 40.0f));
    EXPECT_TRUE(open()) << "a click on the panel";
    click(static_cast<int>(panel.x + 40.0f), static_cast<int>(panel.y + panel.h + 20.0f));
    EXPECT_FALSE(open()) << "a click beside it";

    // The hall's panel and the journal are never up together: the hall closes the journal, and J
    // does nothing while the hall is open.
    press(SDLK_j);
    // H can only open the hall where docking is possible, so the test stops here instead of
    // failing later for the wrong reason.
    ASSERT_TRUE(game().canDock());
    press(SDLK_h);
    EXPECT_TRUE(game().hallOpen());
    EXPECT_FALSE(open());
    press(SDLK_j);
    EXPECT_FALSE(open());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(game().hallOpen());
    EXPECT_FALSE(e().mQuit);
}

TEST_F(EngineJournal, RTwiceStartsANewGameWithAnEmptyJournal) {
    // One cod goes straight into the journal, so speciesFound() reads 1 before any R is pressed.
    game().mJournal.land({SPECIES_COD, 80.0f, 5.0f}, 1);
    press(SDLK_r);
    EXPECT_EQ(game().journal().speciesFound(), 1) << "asked only";
    press(SDLK_r);
    // After the second R the journal compares equal to a default-constructed one, so no record of
    // the cod is left.
    EXPECT_EQ(game().journal(), Journal());
}

TEST_F(EngineJournal, OpensInTheSouthAndOnFootAlike) {
    game().enterWorld(WORLD_SOUTH, e().mEvents);
    press(SDLK_j);
    EXPECT_TRUE(open());
    press(SDLK_j);
    newGame(800.0f);
    game().mAshore.placeAshore(0, 0, 700.0f, 1.0f, game().mWater);
    // Checks that placing the player ashore took effect, so that the J press below really happens
    // on foot.
    ASSERT_TRUE(game().onFoot());
    press(SDLK_j);
    EXPECT_TRUE(open());
}

TEST_F(EngineJournal, ARecordHasItsLineUnderTheMessageAndItsChime) {
    Fish& fish = game().mFishes.mFish[0];
    fish.mAlive = true;
    fish.mSpecies = SPECIES_COD;
    fish.mLengthCm = 84.0f;
    fish.mWeightKg = 5.0f;
    const int chimes = e().mEngineSound.mStarts[EngineSound::CHANNEL_RECORD];
    // A LANDED event for fish index 0 is queued on the rod, so the next update treats the cod set
    // up above as a catch. The message shows its length in whole centimetres and its weight to one
    // decimal.
    game().mRod.mEvents.push_back({FishingRod::EVENT_LANDED, 0});
    e().update(16, HeldInput());
    EXPECT_EQ(message(), "Caught: Cod, 84 cm, 5.0 kg");
    EXPECT_EQ(e().mHud.note(), "New species: Cod!");
    // The chime count is only checked when the sound device opened, since the dummy audio driver
    // may leave it closed.
    if (e().mEngineSound.isOpen()) {
        EXPECT_EQ(e().mEngineSound.mStarts[EngineSound::CHANNEL_RECORD], chimes + 1);
    }
    // A later message of its own takes the line away.
    press(SDLK_m);
    EXPECT_TRUE(e().mHud.note().empty());
    press(SDLK_m);
}

TEST_F(EngineJournal, TheTouchButtonStandsBesideTheCatchListAndClosesThePanel) {
    e().setTouchMode(true);
    // One frame is run so that the touch buttons are laid out for the current state before they
    // are read.
    e().runOneFrame();
    const TouchControls::Button& journal = e().mTouch.button(TOUCH_JOURNAL);
    const TouchControls::Button& list = e().mTouch.button(TOUCH_CATCH_LIST);
    EXPECT_TRUE(journal.mVisible);
    EXPECT_EQ(journal.mLabel, "Journal");
    EXPECT_EQ(journal.mY, list.mY);
    // The journal button shares the catch list's row and sits 76 px to its left, within half a
    // pixel.
    EXPECT_NEAR(list.mX - journal.mX, 76.0f, 0.5f);

    e().mHud.setJournalOpen(true);
    e().runOneFrame();
    EXPECT_TRUE(journal.mVisible);
    EXPECT_EQ(journal.mLabel, "Close");
    EXPECT_FALSE(e().mTouch.button(TOUCH_LEFT).mVisible) << "only the button that closes it";

    game().setHallOpen(true);
    e().runOneFrame();
    // The journal flag is still set here; only the open hall hides the button.
    EXPECT_FALSE(journal.mVisible) << "not over the fish hall";
}

TEST_F(EngineJournal, UnknownKindsAreDarkSilhouettesAndCaughtOnesInColour) {
    newGame(8000.0f, 12.0f);
    e().mHud.setJournalOpen(true);
    const JournalText::Layout l = JournalText::LayoutFor(GlobalScreenWidth, GlobalScreenHeight);
    auto centre = [&](int kind) {
        const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
        // The middle of an entry's thumbnail, 4 px below the entry's top.
        return SDL_Point{at.x + JournalText::THUMB_W / 2, at.y + 4 + JournalText::THUMB_H / 2};
    };
    auto corner = [&](int kind) {
        const SDL_Point at = l.mEntries[static_cast<size_t>(kind)];
        // A point 2 px in and 6 px down from the entry's corner, taken as the colour of the box
        // around the thumbnail.
        return SDL_Point{at.x + 2, at.y + 6};
    };
    e().update(16, HeldInput());
    e().renderFrame();
    const SDL_Point cod = centre(SPECIES_COD);
    const SDL_Point crab = centre(CATCH_CRAB);
    const int codDark = brightness(cod.x, cod.y);
    const int crabDark = brightness(crab.x, crab.y);
    // A margin of 40 out of the 765 possible keeps small shading differences from passing as a
    // silhouette.
    EXPECT_LT(codDark + 40, brightness(corner(SPECIES_COD).x, corner(SPECIES_COD).y))
        << "darker than its box";
    EXPECT_LT(crabDark + 40, brightness(corner(CATCH_CRAB).x, corner(CATCH_CRAB).y));

    game().mJournal.land({SPECIES_COD, 80.0f, 5.0f}, 1);
    game().mJournal.land({CATCH_CRAB, 12.0f, 0.4f}, 1);
    e().update(16, HeldInput());
    e().renderFrame();
    // The same pixels are read after the second frame, so only the landed records can have changed
    // them.
    EXPECT_GT(brightness(cod.x, cod.y), codDark + 40) << "the cod in its colours";
    EXPECT_GT(brightness(crab.x, crab.y), crabDark + 40) << "the crab in its colours";
}

} // namespace
