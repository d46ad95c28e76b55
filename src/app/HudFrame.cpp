// The HUD each frame: the texts brought up to date after the step, then drawn in their order over
// the scene.
#include "Draw.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "Lang.hpp"
#include "TouchControls.hpp"

#include <algorithm>

namespace {

constexpr int HALL_MESSAGE_Y = 28 + 604 + 10; // below the fish-hall panel

HudText::GearState GearOf(const Game& g, const HudFrame& frame) {
    HudText::GearState gear;
    gear.mNetOut = g.netOut();
    gear.mNetDepthM = g.mNet.depthM(g.mWater);
    gear.mNetCount = static_cast<int>(g.mNet.bag().size());
    gear.mNetKg = g.mNet.bagKg();
    gear.mNetCapacityKg = g.mNet.capacityKg();
    gear.mNetOnGround = g.mNet.onGround();
    gear.mRodOut = g.mRod.isOut();
    gear.mFishHooked = g.mRod.mState == FishingRod::STATE_HOOKED;
    gear.mLureDepthM = g.mRod.baitDepthM(g.mWater);
    gear.mLineM = g.mRod.lineLengthM();
    gear.mSnagged = g.mRod.isSnagged();
    gear.mLureOnGround = g.mRod.mOnGround;
    gear.mRodBoatAboard = !g.onFoot() && g.mBoat.variant() == BOAT_CUTTER;
    gear.mLures = g.hold().lures();
    gear.mCamFollowBait = frame.mFollowBait;
    return gear;
}

} // namespace

// The help panel leaves the scene around it in view: things there are still named.
bool Hud::hoverBlocked(const Game& game) const {
    return game.hallOpen() || mJournal.open() || (mHelp.open() && mHover.pointerIn(HelpPanel::PanelRect()));
}

void Hud::updatePaused(const Game& game, const HudFrame& frame) {
    mHover.update(game, frame, hoverBlocked(game));
}

void Hud::update(int dtMs, const Game& game, const HudFrame& frame) {
    mLine.update(static_cast<float>(dtMs));
    updateClock(game);
    // The texts the draw passes show are brought up to date here, so that drawing only reads.
    updateDragText(game);
    updateDragFlash(dtMs, game);
    updateCatchList(game);
    mHover.update(game, frame, hoverBlocked(game));
    if (mJournal.open()) {
        mJournal.update(game, frame.mTouchLayout, false);
    }
    updatePortalText(game);
    if (game.hallOpen()) {
        updateHallPanel(game, frame);
    }
    updateDevLines(game, frame);
    updatePrompt(game);

    mRefreshMs -= dtMs;
    if (mRefreshMs > 0) {
        return;
    }
    mRefreshMs = HudText::STATUS_REFRESH_MS;
    updateStatus(game, frame);
}

void Hud::updateClock(const Game& game) {
    const int minute = static_cast<int>(game.mTime.hour() * 60.0f);
    if (minute != mShownClockMinute && mClock && mTitle) {
        mShownClockMinute = minute;
        mClock->updateText("%s", game.mTime.clockText().c_str());
        mClock->setPosition(mTitle->mDest.w + 40, 13);
    }
}

void Hud::updateStatus(const Game& game, const HudFrame& frame) {
    if (!mStatus || !mGearLine) {
        return;
    }
    const int W = GlobalScreenWidth;
    const Boat& boat = game.mBoat;
    const char* place = HudText::StatusPlace(game.onFoot(), game.worldKind() == WORLD_SOUTH, boat.mX,
                                             game.mWorld.zoneAt(boat.mX));
    const std::string status =
        HudText::StatusLine(place, boat.mX, boat.speedMps(), game.mWorld.groundDepthM(boat.mX));
    // The status line moves down below the sea chart while the chart is shown.
    const int y = frame.mShowChart ? 90 : 12;
    mStatus->updateText("%s", status.c_str());
    mStatus->setPosition(W - 16 - mStatus->mDest.w, y);

    const std::string gear = HudText::GearLine(GearOf(game, frame));
    mGearLine->updateText("%s", gear.c_str());
    mGearLine->setPosition(W - 16 - mGearLine->mDest.w, y + 22);
}

void Hud::updatePrompt(const Game& game) {
    if (!mFootPrompt || !(game.onFoot() || game.canGoAshore())) {
        return;
    }
    const AshorePrompt prompt = game.ashorePrompt();
    const int key = static_cast<int>(CurrentLanguage()) * 100 + static_cast<int>(prompt);
    if (key == mShownPrompt) {
        return;
    }
    mShownPrompt = key;
    mFootPrompt->updateText("%s", PromptText(prompt).c_str());
}

void Hud::draw(const Game& game, const HudFrame& frame, const TouchControls& touch) {
    const int W = GlobalScreenWidth;
    const int H = GlobalScreenHeight;
    const bool touchLayout = frame.mTouchLayout;

    drawDepthScale(game, frame);
    drawCastMeter(game, frame);
    drawDrill(game);

    if (mTitle) {
        HudText::DrawShadowed(mTitle);
    }
    if (mClock) {
        HudText::DrawShadowed(mClock);
    }
    drawDevPanel(frame);

    drawBoard(game, frame);
    if (mCatchListOpen && !game.hallOpen() && !mJournal.open()) {
        drawCatchList(game, frame);
    }

    mChart.draw(game, frame);
    if (mStatus) {
        HudText::DrawShadowed(mStatus);
    }
    if (mGearLine) {
        HudText::DrawShadowed(mGearLine);
    }
    if (!touchLayout && mHelpHint) {
        HudText::DrawShadowed(mHelpHint);
    }

    drawBiteNotice(game);
    drawDragFlash(game);
    const bool message = mLine.visible();
    // The journal is never shown over the hall's panel.
    const bool journal = mJournal.open() && !game.hallOpen();
    if (message && !game.hallOpen() && !journal) {
        mLine.draw(mLine.shownY());
    }

    if (game.hallOpen()) {
        drawHallPanel(frame);
        // The panel would hide the answer to a sale or purchase: show it just below the panel.
        if (message) {
            mLine.draw(HALL_MESSAGE_Y);
        }
    } else if (journal) {
        mJournal.draw(game);
        if (message) {
            mLine.draw(JournalText::LayoutFor(W, H).mMessageY);
        }
    } else if (!touchLayout) {
        // The on-foot prompt (on foot, or where one can go ashore) comes first.
        Text* prompt = nullptr;
        if (game.onFoot() || game.canGoAshore()) {
            prompt = mFootPrompt;
        } else if (game.canEnterPortal()) {
            prompt = mPortal;
        }
        if (prompt) {
            const float surfaceY = frame.mCamera.zoomY(-frame.mCamera.mCamY);
            const int y = static_cast<int>(std::min(surfaceY + 70.0f, static_cast<float>(H - 60)));
            prompt->setPosition((W - prompt->mDest.w) / 2, y);
            HudText::DrawShadowed(prompt);
        }
    }
    touch.draw();

    if (mHelp.open()) {
        mHelp.draw();
    }
    mHover.draw(frame, hoverBlocked(game));
}
