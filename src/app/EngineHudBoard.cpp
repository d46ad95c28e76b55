// The engine's side of the catch board and the catch list: their texts follow the hold and the cash,
// the painters in HudBoard draw them.
#include "EngineHudText.hpp"
#include "HudBoard.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"

#include <algorithm>

void KelvoraEngine::updateCatchHud() {
    // Both lines are needed; the shadow texts are optional and are kept in step when present.
    if (!mHudCatch[0] || !mHudCatch[1]) {
        return;
    }
    const std::string lines[2] = {Hud::HoldLine(holdWeightKg(), holdCapacityKg()),
                                  Hud::CashLine(mMoneyCents)};
    for (int i = 0; i < 2; ++i) {
        mHudCatch[i]->updateText("%s", lines[i].c_str());
        if (mHudCatchShadow[i]) {
            mHudCatchShadow[i]->updateText("%s", lines[i].c_str());
        }
    }
}

void KelvoraEngine::renderCatchBoard() {
    Hud::CatchBoardView board;
    board.mPos = Hud::CatchBoardPos(GlobalScreenWidth, GlobalScreenHeight, hudTouchLayout());
    board.mLines = mHudCatch;
    board.mShadows = mHudCatchShadow;
    board.mFill = Hud::HoldFillFraction(holdWeightKg(), holdCapacityKg());
    Hud::PaintCatchBoard(board);
}

void KelvoraEngine::updateCatchList() {
    const FishHall::HoldTally tally = FishHall::TallyHold(mCatches);
    const int lang = static_cast<int>(CurrentLanguage());
    // The list is rebuilt only when the hold's total value, its count or the language changes.
    if (tally.mTotalCents == mShownListCents && tally.mTotalCount == mShownListCount &&
        lang == mShownListLang) {
        return;
    }
    mShownListCents = tally.mTotalCents;
    mShownListCount = tally.mTotalCount;
    mShownListLang = lang;
    const std::vector<std::string> lines = Hud::CatchListLines(tally, holdWeightKg());
    // Lines beyond the texts created for the list are dropped.
    for (size_t i = 0; i < lines.size() && i < mCatchList.size(); ++i) {
        if (mCatchList[i]) {
            mCatchList[i]->updateText("%s", lines[i].c_str());
        }
    }
}

void KelvoraEngine::renderCatchList() {
    // The same tally decides how many lines show, capped at CATCH_LIST_LINES, and the panel is
    // placed from the catch board's position.
    const int shown = std::min(Hud::CatchListLineCount(FishHall::TallyHold(mCatches)), CATCH_LIST_LINES);
    const bool touch = hudTouchLayout();
    const SDL_Rect panel =
        Hud::CatchListRect(shown, Hud::CatchBoardPos(GlobalScreenWidth, GlobalScreenHeight, touch), touch);
    Hud::PaintCatchList(panel, mCatchList, shown);
}
