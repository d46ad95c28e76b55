// Screen-space text and panels drawn over the scene.
#include "Draw.hpp"
#include "HelpRows.hpp"
#include "KelvoraEngine.hpp"

#include <cstdarg>
#include <cstdio>

void KelvoraEngine::showMessage(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (!mHudMessage) {
        return;
    }
    mHudMessage->updateText("%s", buffer);
    mHudMessage->setPosition((GlobalScreenWidth - mHudMessage->mDest.w) / 2, 140);
    mMessageMs = 4500.0f;
}

void KelvoraEngine::setHelpOpen(bool open) {
    if (open == mHelpOpen) {
        return;
    }
    mHelpOpen = open;
    // Pausing and resuming every mixer channel comes with the sound.
}

void KelvoraEngine::updateHud(int dtMs) {
    int minute = static_cast<int>(mTime.hour() * 60.0f);
    if (minute != mShownClockMinute && mHudClock && mHudTitle) {
        mShownClockMinute = minute;
        mHudClock->updateText("%s", mTime.clockText().c_str());
        mHudClock->setPosition(mHudTitle->mDest.w + 40, 13);
    }

    // The status and gear lines are rebuilt here every 200 ms once the boat sails.
    mHudRefreshMs -= dtMs;
    if (mHudRefreshMs > 0) {
        return;
    }
    mHudRefreshMs = 200;
}

void KelvoraEngine::updateCatchHud() {
    // The catch board's hold and cash lines are built here once the hold exists.
}

void KelvoraEngine::renderHud() {
    if (mHudTitle) {
        mHudTitle->draw();
    }
    if (mHudClock) {
        mHudClock->draw();
    }
    if (mHudHelp) {
        mHudHelp->draw();
    }
    if (mMessageMs > 0.0f && mHudMessage) {
        mHudMessage->draw();
    }
    if (mHelpOpen) {
        renderHelpPanel();
    }
}

void KelvoraEngine::renderHelpPanel() {
    const float panelW = 1120.0f;
    const float panelH = 505.0f;
    const float panelX = (static_cast<float>(GlobalScreenWidth) - panelW) / 2.0f;
    const float panelY = 98.0f;
    GeometryBatch batch;
    SDL_Color fill = Rgba(10, 20, 28, 235);
    SDL_Color rule = Rgba(236, 230, 212, 160);
    batch.quad({panelX, panelY}, {panelX + panelW, panelY}, {panelX + panelW, panelY + panelH},
               {panelX, panelY + panelH}, fill, fill, fill, fill);
    batch.quad({panelX, panelY}, {panelX + panelW, panelY}, {panelX + panelW, panelY + 1.5f},
               {panelX, panelY + 1.5f}, rule, rule, rule, rule);
    batch.quad({panelX, panelY + panelH - 1.5f}, {panelX + panelW, panelY + panelH - 1.5f},
               {panelX + panelW, panelY + panelH}, {panelX, panelY + panelH}, rule, rule, rule, rule);
    batch.flush();

    int slots[2] = {0, 0};
    int rowsInColumn[2] = {0, 0};
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        int c = row.mColumn;
        if (row.isHeading() && rowsInColumn[c] > 0) {
            ++slots[c];
        }
        int x = static_cast<int>(panelX) + 28 + 540 * c;
        int y = static_cast<int>(panelY) + 20 + 25 * slots[c];
        mHelpKeys[i]->setPosition(x, y);
        mHelpKeys[i]->draw();
        if (!row.isHeading()) {
            mHelpTexts[i]->setPosition(x + 124, y);
            mHelpTexts[i]->draw();
        }
        ++slots[c];
        ++rowsInColumn[c];
    }
    mHelpFooter->setPosition((GlobalScreenWidth - mHelpFooter->mDest.w) / 2,
                             static_cast<int>(panelY + panelH) - 30);
    mHelpFooter->draw();
}
