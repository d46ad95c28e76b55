// Screen-space text and panels drawn over the scene: clock, status and gear lines, messages, the
// order of the HUD layers and the help panel.
#include "Draw.hpp"
#include "EngineHudText.hpp"
#include "HelpRows.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Gathers a snapshot of the net, the rod and the lure count for Hud::GearLine; the rod counts as
// aboard only at sea on the cutter.
Hud::GearState GearOf(const KelvoraEngine& e) {
    Hud::GearState gear;
    gear.mNetOut = e.netOut();
    gear.mNetDepthM = e.mNet.depthM(e.mWater);
    gear.mNetCount = static_cast<int>(e.mNet.bag().size());
    gear.mNetKg = e.mNet.bagKg();
    gear.mNetCapacityKg = e.mNet.capacityKg();
    gear.mNetOnGround = e.mNet.onGround();
    gear.mRodOut = e.mRod.isOut();
    gear.mFishHooked = e.mRod.mState == FishingRod::STATE_HOOKED;
    gear.mLureDepthM = e.mRod.baitDepthM(e.mWater);
    gear.mLineM = e.mRod.lineLengthM();
    gear.mSnagged = e.mRod.isSnagged();
    gear.mLureOnGround = e.mRod.mOnGround;
    gear.mRodBoatAboard = !e.mOnFoot && e.mBoat.variant() == BOAT_CUTTER;
    gear.mLures = e.mLures;
    gear.mCamFollowBait = e.mCamFollowBait;
    return gear;
}

} // namespace

void KelvoraEngine::showMessage(const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    // The message is formatted before the text is checked, and vsnprintf cuts anything longer than
    // 255 characters.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (!mHudMessage) {
        return;
    }
    mHudMessage->updateText("%s", buffer);
    // Centred horizontally by the text's new width, 140 pixels from the top; renderHud draws it
    // while mMessageMs is above zero.
    mHudMessage->setPosition((GlobalScreenWidth - mHudMessage->mDest.w) / 2, 140);
    mMessageMs = 4500.0f;
}

void KelvoraEngine::setHelpOpen(bool open) {
    // Only a real change goes on to updateSoundPause.
    if (open == mHelpOpen) {
        return;
    }
    mHelpOpen = open;
    updateSoundPause();
}

void KelvoraEngine::updateHud(int dtMs) {
    // The clock text is rebuilt only when the whole minute changes: hour 13.5 gives minute 810,
    // and the clock stays as it is until 811.
    int minute = static_cast<int>(mTime.hour() * 60.0f);
    if (minute != mShownClockMinute && mHudClock && mHudTitle) {
        mShownClockMinute = minute;
        mHudClock->updateText("%s", mTime.clockText().c_str());
        // The clock sits 40 pixels to the right of the title, so it follows the title's width.
        mHudClock->setPosition(mHudTitle->mDest.w + 40, 13);
    }

    // The texts the render passes draw are brought up to date here, so that drawing only reads.
    updateDragText();
    updateCatchList();
    updateHoverLabel();

    // The status and gear lines are rebuilt once per Hud::STATUS_REFRESH_MS, not every frame.
    mHudRefreshMs -= dtMs;
    if (mHudRefreshMs > 0 || !mHudStatus || !mHudLine) {
        return;
    }
    mHudRefreshMs = Hud::STATUS_REFRESH_MS;

    const int W = GlobalScreenWidth;
    const char* place =
        Hud::StatusPlace(mOnFoot, mWorld.kind() == WORLD_SOUTH, mBoat.mX, mWorld.zoneAt(mBoat.mX));
    std::string status = Hud::StatusLine(place, mBoat.mX, mBoat.speedMps(), mWorld.groundDepthM(mBoat.mX));
    // The status line moves down below the sea chart while the chart is shown.
    const int y = mShowMinimap ? 90 : 12;
    mHudStatus->updateText("%s", status.c_str());
    mHudStatus->setPosition(W - 16 - mHudStatus->mDest.w, y);

    std::string gear = Hud::GearLine(GearOf(*this));
    mHudLine->updateText("%s", gear.c_str());
    mHudLine->setPosition(W - 16 - mHudLine->mDest.w, y + 22);
}

namespace {
// Must follow renderHarbourPanel's y of 28 and height of 604, with a gap of 10.
constexpr int HALL_MESSAGE_Y = 28 + 604 + 10; // below the fish-hall panel
} // namespace

// Later calls draw over earlier ones: meters and titles first, then board, chart and status, then
// messages, panels and the touch buttons, with help and the hover label on top.
void KelvoraEngine::renderHud() {
    const int W = GlobalScreenWidth;
    const int H = GlobalScreenHeight;
    const bool touch = hudTouchLayout();

    renderDepthScale();
    renderCastMeter();
    renderDrill();

    if (mHudTitle) {
        Hud::DrawShadowed(mHudTitle);
    }
    if (mHudClock) {
        Hud::DrawShadowed(mHudClock);
    }
    renderDevPanel();

    renderCatchBoard();
    if (mCatchListOpen && !mHarbourOpen) {
        renderCatchList();
    }

    renderMinimap();
    if (mHudStatus) {
        Hud::DrawShadowed(mHudStatus);
    }
    if (mHudLine) {
        Hud::DrawShadowed(mHudLine);
    }
    if (!touch && mHudHelp) {
        Hud::DrawShadowed(mHudHelp);
    }

    renderBiteNotice();
    const bool message = mMessageMs > 0.0f && mHudMessage;
    if (message && !mHarbourOpen) {
        Hud::DrawShadowed(mHudMessage);
    }

    if (mHarbourOpen) {
        renderHarbourPanel();
        // The panel would hide the answer to a sale or purchase: show it just below the panel.
        if (message) {
            // The message's own place is restored after drawing, so the position showMessage gave
            // it stays for when the hall closes.
            const int y = mHudMessage->mDest.y;
            mHudMessage->setPosition(mHudMessage->mDest.x, HALL_MESSAGE_Y);
            Hud::DrawShadowed(mHudMessage);
            mHudMessage->setPosition(mHudMessage->mDest.x, y);
        }
    } else if (!touch) {
        // The on-foot prompt (on foot, or where one can go ashore) comes first.
        Text* prompt = nullptr;
        if (mOnFoot || canGoAshore()) {
            updateFootPrompt();
            prompt = mHudFootPrompt;
        } else if (canEnterPortal()) {
            prompt = mHudPortal;
        }
        if (prompt) {
            const float surfaceY = zoomY(-mCamY);
            // The prompt goes 70 pixels below the water surface on screen but never lower than 60
            // above the bottom: with the surface at 600 and H = 720 it lands at 660.
            const int y = static_cast<int>(std::min(surfaceY + 70.0f, static_cast<float>(H - 60)));
            prompt->setPosition((W - prompt->mDest.w) / 2, y);
            Hud::DrawShadowed(prompt);
        }
    }
    mTouch.draw();

    if (mHelpOpen) {
        renderHelpPanel();
    }
    renderHoverLabel();
}

void KelvoraEngine::renderHelpPanel() {
    const float panelW = 1120.0f;
    const float panelH = 505.0f;
    const float panelX = (static_cast<float>(GlobalScreenWidth) - panelW) / 2.0f;
    const float panelY = 98.0f;
    static GeometryBatch sBatch; // reused: flush() keeps its storage
    SDL_Color fill = Rgba(10, 20, 28, 235);
    SDL_Color rule = Rgba(236, 230, 212, 160);
    sBatch.rect(panelX, panelY, panelW, panelH, fill);
    sBatch.rect(panelX, panelY, panelW, 1.5f, rule);
    sBatch.rect(panelX, panelY + panelH - 1.5f, panelW, 1.5f, rule);
    sBatch.flush();

    static const std::array<int, HELP_ROW_COUNT> sSlots = Hud::HelpSlots();
    for (int i = 0; i < HELP_ROW_COUNT; ++i) {
        const HelpRow& row = sHelpRows[i];
        // Two columns 540 pixels apart and rows 25 pixels apart; a heading row draws only its key
        // text.
        int x = static_cast<int>(panelX) + 28 + 540 * row.mColumn;
        int y = static_cast<int>(panelY) + 20 + 25 * sSlots[i];
        mHelpKeys[i]->setPosition(x, y);
        mHelpKeys[i]->draw();
        if (!row.isHeading()) {
            mHelpTexts[i]->setPosition(x + 124, y);
            mHelpTexts[i]->draw();
        }
    }
    mHelpFooter->setPosition((GlobalScreenWidth - mHelpFooter->mDest.w) / 2,
                             static_cast<int>(panelY + panelH) - 30);
    mHelpFooter->draw();
}
