// The HUD's texts: made once with the window, written again after a language change, and the
// message line with what the game reports.
#include "Draw.hpp"
#include "Game.hpp"
#include "GameEvents.hpp"
#include "Hud.hpp"
#include "KeyLabels.hpp"
#include "Lang.hpp"

namespace {

// The caller owns the returned Text and frees it with DeleteText; only the position, font size and
// colour vary between HUD texts.
Text* MakeText(int x, int y, int size, int r, int g, int b, int a) {
    return new Text(x, y, 0, 0, size, 0, 0, 0, 0, r, g, b, a);
}

// Starts as a single blank rather than empty, following the HUD's rule that a blank is how a text
// says nothing; the update methods fill it in later.
Text* MakeBlankText(int x, int y, int size, int r, int g, int b, int a) {
    Text* text = MakeText(x, y, size, r, g, b, a);
    text->updateText(" ");
    return text;
}

// Nulling the pointer makes a second pass harmless, because deleting null does nothing; the
// destructor relies on this when destroyTexts has already run.
template <typename T> void DeleteText(T*& text) {
    delete text;
    text = nullptr;
}

} // namespace

Hud::~Hud() {
    destroyTexts();
}

// Texts with fixed words (title, depth labels) are written here, and blank ones are filled by
// refresh and the update methods. Any Text added here must also be freed in destroyTexts.
void Hud::createTexts() {
    const int H = GlobalScreenHeight;
    mTitle = MakeText(16, 10, 20, 240, 232, 214, 230);
    mStatus = MakeBlankText(0, 12, 16, 240, 232, 214, 230);
    mHelpHint = MakeText(16, H - 28, 14, 150, 176, 186, 200);
    mGearLine = MakeBlankText(0, 34, 16, 255, 196, 160, 230);
    mHelp.createTexts();
    mTitle->updateText("Kelvora");
    mClock = MakeBlankText(0, 13, 16, 240, 226, 190, 230);
    // Each of the two board lines gets a dark copy of the same size, used as its shadow.
    for (int i = 0; i < 2; ++i) {
        mBoardLines[i] = MakeBlankText(0, 0, 15, 246, 232, 196, 255);
        mBoardShadows[i] = MakeBlankText(0, 0, 15, 34, 20, 10, 200);
    }
    mBite = MakeText(0, 0, 24, 255, 214, 120, 255);
    mHover.createText();
    mLine.createTexts();
    mJournal.createTexts();
    mDrillLabel = MakeText(0, 0, 13, 220, 220, 210, 220);
    mBrake = MakeBlankText(0, 0, 13, 220, 220, 210, 220);
    mDragFlashText = MakeBlankText(0, 0, 18, 240, 236, 220, 240);
    for (int i = 0; i < HUD_DEPTH_LABEL_COUNT; ++i) {
        mDepthLabels[i] = MakeText(0, 0, 12, 170, 196, 200, 170);
        // Label i reads ten times its index, so label 0 is "0 m" and label 4 is "40 m".
        mDepthLabels[i]->updateText("%d m", 10 * i);
    }
    mPortal = MakeBlankText(0, 0, 16, 255, 226, 170, 240);
    mHallSign = MakeText(0, 0, 12, 240, 226, 190, 255);
    mFootPrompt = MakeBlankText(0, 0, 16, 255, 226, 170, 240);
    for (Text*& dev : mDevLines) {
        dev = MakeBlankText(0, 0, 14, 200, 240, 200, 235);
    }
    for (Text*& line : mCatchList) {
        line = MakeBlankText(0, 0, 14, 236, 230, 212, 240);
    }
    for (Text*& line : mHallLines) {
        line = MakeBlankText(0, 0, 16, 236, 230, 212, 240);
    }
}

// Frees exactly what createTexts made, including the sub-panels' own texts, and leaves every
// pointer null so later refresh or setTouchLayout calls see no texts.
void Hud::destroyTexts() {
    for (Text** text : {&mTitle, &mStatus, &mHelpHint, &mGearLine, &mClock, &mBite, &mDrillLabel, &mBrake,
                        &mDragFlashText, &mPortal, &mHallSign, &mFootPrompt}) {
        DeleteText(*text);
    }
    mHelp.destroyTexts();
    mJournal.destroyTexts();
    mLine.destroyTexts();
    mHover.destroyText();
    for (int i = 0; i < 2; ++i) {
        DeleteText(mBoardLines[i]);
        DeleteText(mBoardShadows[i]);
    }
    for (Text*& label : mDepthLabels) {
        DeleteText(label);
    }
    for (Text*& dev : mDevLines) {
        DeleteText(dev);
    }
    for (Text*& line : mCatchList) {
        DeleteText(line);
    }
    for (Text*& line : mHallLines) {
        DeleteText(line);
    }
}

// On touch the bite notice names no key; otherwise KeyText fills {action} with the bound key.
// Setting the prompt and hall caches to -1 makes them match no shown state.
void Hud::setTouchLayout(bool touch) {
    mTouchLayout = touch;
    // Null before createTexts or after destroyTexts.
    if (mBite) {
        mBite->updateText(
            "%s", touch ? Tr("Bite!", "Biss!")
                        : KeyText(Tr("Bite!  {action}: strike", "Biss!  {action}: anschlagen")).c_str());
    }
    mShownPrompt = -1;
    mHallKey.fill(-1);
}

// Rewrites every text whose words depend on the language, then sets each cached "shown" value to
// one no real state has (-1, or -99999 for the dev key), so the next regular update writes those
// texts again. Without texts it does nothing.
void Hud::refresh(const Game& game, const HudFrame& frame) {
    if (!mHelpHint) {
        return;
    }
    mHelpHint->updateText("%s", KeyText(Tr("{help} help", "{help} Hilfe")).c_str());
    mHelp.refresh();
    setTouchLayout(frame.mTouchLayout);
    mDrillLabel->updateText("%s", Tr("Line tension", "Schnurspannung"));
    // Cleared first, or updatePortalText would see the same world and skip the rewrite.
    mShownPortalWorld = -1;
    updatePortalText(game);
    mHallSign->updateText("%s", Tr("FISH HALL", "FISCHHALLE"));
    mShownClockMinute = -1;
    mShownBrakeKg = -1.0f;
    mDragFlash.forget();
    mShownListCents = -1;
    mShownListCount = -1;
    mShownListLang = -1;
    mShownDevKey = -99999;
    mRefreshMs = 0;
    // The drag text and catch list are rebuilt only while help is open.
    if (mHelp.open()) {
        updateDragText(game);
        updateCatchList(game);
    }
    updateBoard(game);
    // Forced, because the journal and key alone could look unchanged.
    mJournal.update(game, frame.mTouchLayout, true);
    if (game.hallOpen()) {
        // Cleared so updateHallPanel writes every hall text again.
        mHallKey.fill(-1);
        updateHallPanel(game, frame);
    }
}

void Hud::showMessage(const std::string& text) {
    mLine.show(text);
}

const std::string& Hud::message() const {
    return mLine.text();
}

// Hands one step's events to the HUD: messages in their order, the journal note, the board and
// hall panel after a hold change, and the portal text after a world change.
void Hud::react(const Events& events, const Game& game, const HudFrame& frame) {
    for (const std::string& text : events.mMessages) {
        showMessage(text);
    }
    // A journal line stays with the message of its catch; a later message alone takes it away.
    if (!events.mNotes.empty()) {
        // Only the step's last note is shown; if notes came, the note is never cleared, even when
        // messages also came.
        mLine.showNote(events.mNotes.back());
    } else if (!events.mMessages.empty()) {
        mLine.clearNote();
    }
    if (events.mHoldChanged) {
        updateBoard(game);
        if (game.hallOpen()) {
            updateHallPanel(game, frame);
        }
    }
    // A negative value means no world was entered this step.
    if (events.mEnteredWorld >= 0) {
        updatePortalText(game);
        mRefreshMs = 0;
    }
}

// Caches the world so the text is written only on a change. The text names the other shore:
// WORLD_SOUTH points back home, and every other world points to the Southern Ocean.
void Hud::updatePortalText(const Game& game) {
    const int world = game.worldKind();
    if (!mPortal || world == mShownPortalWorld) {
        return;
    }
    mShownPortalWorld = world;
    if (world == WORLD_SOUTH) {
        mPortal->updateText("%s", KeyText(Tr("{up_alt}: sail through the rock arch back to the home coast",
                                             "{up_alt}: durch den Felsbogen zurück zur Heimatküste"))
                                      .c_str());
    } else {
        mPortal->updateText("%s", KeyText(Tr("{up_alt}: sail through the rock arch to the Southern Ocean",
                                             "{up_alt}: durch den Felsbogen ins Südmeer"))
                                      .c_str());
    }
}
