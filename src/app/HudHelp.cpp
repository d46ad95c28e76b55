// The help panel: the key table in two columns over the paused game.
#include "ControlsPage.hpp"
#include "Draw.hpp"
#include "HudBoard.hpp"
#include "HudParts.hpp"
#include "HudText.hpp"
#include "KeyLabels.hpp"
#include "Lang.hpp"

// Each help row gets a key text and a description text, created with new and released only by
// destroyTexts(). Heading keys use a larger size than ordinary keys. The texts start as a blank
// space, and their wording arrives in refresh().
void HelpPanel::createTexts() {
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const bool heading = sHelpRows[i].isHeading();
        mKeys[i] = heading ? new Text(0, 0, 0, 0, 18, 0, 0, 0, 0, 240, 226, 190, 255)
                           : new Text(0, 0, 0, 0, 16, 0, 0, 0, 0, 255, 196, 160, 255);
        mTexts[i] = new Text(0, 0, 0, 0, 16, 0, 0, 0, 0, 236, 230, 212, 245);
        mTexts[i]->updateText(" ");
    }
    mFooter = new Text(0, 0, 0, 0, 14, 0, 0, 0, 0, 170, 190, 196, 230);
    mControlsButton = new Text(0, 0, 0, 0, 16, 0, 0, 0, 0, 255, 196, 160, 255);
}

// Every pointer is nulled after delete, so a second call deletes nothing more, and refresh() can
// tell the texts are gone.
void HelpPanel::destroyTexts() {
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        delete mKeys[i];
        delete mTexts[i];
        mKeys[i] = nullptr;
        mTexts[i] = nullptr;
    }
    delete mFooter;
    mFooter = nullptr;
    delete mControlsButton;
    mControlsButton = nullptr;
}

// mFooter stands in for all the texts: if it is null, nothing was created and refresh() does
// nothing. Tr chooses between the English and German wording. Heading rows get a blank description
// because draw() never shows one for them.
void HelpPanel::refresh() {
    if (!mFooter) {
        return;
    }
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        mKeys[i]->updateText("%s", KeyText(Tr(row.mKeyEn, row.mKeyDe)).c_str());
        mTexts[i]->updateText("%s", row.isHeading() ? " " : Tr(row.mTextEn, row.mTextDe));
    }
    mFooter->updateText("%s", KeyText(Tr("{help} or {escape}: close  ·  the game is paused",
                                         "{help} oder {escape}: schließen  ·  das Spiel ist angehalten"))
                                  .c_str());
    mControlsButton->updateText("%s", Tr("K: Controls", "K: Steuerung"));
}

// The panel is 1120 × 505, centred horizontally with its top at 98. On a screen narrower than 1120
// px, x goes negative.
SDL_Rect HelpPanel::PanelRect() {
    constexpr int PANEL_W = 1120;
    constexpr int PANEL_H = 505;
    return SDL_Rect{(GlobalScreenWidth - PANEL_W) / 2, 98, PANEL_W, PANEL_H};
}

// Both frames go into one batch, flushed before any text so the text draws over them. Each column
// is 540 px wide and each slot 25 px tall; a row in column 1 at slot 3 lands at panelX + 568,
// panelY + 95. A description sits 124 px right of its key. The footer is centred on the screen 30
// px above the panel bottom, and the button caption is centred in the button rect.
void HelpPanel::draw() {
    const SDL_Rect rect = PanelRect();
    const float panelW = static_cast<float>(rect.w);
    const float panelH = static_cast<float>(rect.h);
    const float panelX = static_cast<float>(rect.x);
    const float panelY = static_cast<float>(rect.y);
    static GeometryBatch sBatch; // scratch: flush() keeps its storage
    HudText::FramePanel(sBatch, panelX, panelY, panelW, panelH, Rgba(10, 20, 28, 235));
    const SDL_Rect button = ControlsPage::HelpButtonRect();
    HudText::FramePanel(sBatch, static_cast<float>(button.x), static_cast<float>(button.y),
                        static_cast<float>(button.w), static_cast<float>(button.h), Rgba(40, 60, 72, 240));
    sBatch.flush();

    // Slots depend only on sHelpRows, so they are computed once, on the first draw.
    static const std::array<int, HELP_ROW_COUNT> sSlots = HudText::HelpSlots(); // a constant table
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        const int x = static_cast<int>(panelX) + 28 + 540 * row.mColumn;
        const int y = static_cast<int>(panelY) + 20 + 25 * sSlots[i];
        mKeys[i]->setPosition(x, y);
        mKeys[i]->draw();
        if (!row.isHeading()) {
            mTexts[i]->setPosition(x + 124, y);
            mTexts[i]->draw();
        }
    }
    mFooter->setPosition((GlobalScreenWidth - mFooter->mDest.w) / 2, static_cast<int>(panelY + panelH) - 30);
    mFooter->draw();
    mControlsButton->setPosition(button.x + (button.w - mControlsButton->mDest.w) / 2,
                                 button.y + (button.h - mControlsButton->mDest.h) / 2);
    mControlsButton->draw();
}
