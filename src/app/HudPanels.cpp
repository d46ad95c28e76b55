// The panels of the HUD: the catch board and the list on it, the fish-hall panel and the help panel.
#include "Draw.hpp"
#include "Game.hpp"
#include "Hud.hpp"
#include "HudBoard.hpp"
#include "Lang.hpp"

#include <algorithm>

// Both board lines are re-rendered on every call, with no cache. The shadow texts are optional and
// receive the same string.
void Hud::updateBoard(const Game& game) {
    if (!mBoardLines[0] || !mBoardLines[1]) {
        return;
    }
    const Hold& hold = game.hold();
    const std::string lines[2] = {HudText::HoldLine(hold.weightKg(), hold.capacityKg()),
                                  HudText::CashLine(hold.moneyCents())};
    for (int i = 0; i < 2; ++i) {
        mBoardLines[i]->updateText("%s", lines[i].c_str());
        if (mBoardShadows[i]) {
            mBoardShadows[i]->updateText("%s", lines[i].c_str());
        }
    }
}

void Hud::drawBoard(const Game& game, const HudFrame& frame) {
    HudText::CatchBoardView board;
    board.mPos = HudText::CatchBoardPos(GlobalScreenWidth, GlobalScreenHeight, frame.mTouchLayout);
    board.mLines = mBoardLines;
    board.mShadows = mBoardShadows;
    // HoldFillFraction caps the fill at 1, so an overfull hold shows a full board.
    board.mFill = HudText::HoldFillFraction(game.hold().weightKg(), game.hold().capacityKg());
    HudText::PaintCatchBoard(board);
}

// The cache key is total cents, item count and language. The list is rebuilt only when one of them
// differs from the last build.
void Hud::updateCatchList(const Game& game) {
    const FishHall::HoldTally tally = FishHall::TallyHold(game.hold().catches());
    const int lang = static_cast<int>(CurrentLanguage());
    if (tally.mTotalCents == mShownListCents && tally.mTotalCount == mShownListCount &&
        lang == mShownListLang) {
        return;
    }
    mShownListCents = tally.mTotalCents;
    mShownListCount = tally.mTotalCount;
    mShownListLang = lang;
    const std::vector<std::string> lines = HudText::CatchListLines(tally, game.hold().weightKg());
    // Lines beyond the available text slots are dropped, and null slots are skipped.
    for (size_t i = 0; i < lines.size() && i < mCatchList.size(); ++i) {
        if (mCatchList[i]) {
            mCatchList[i]->updateText("%s", lines[i].c_str());
        }
    }
}

// The tally is recomputed every frame. The count is capped at CATCH_LIST_LINES so the panel height
// matches the texts that exist.
void Hud::drawCatchList(const Game& game, const HudFrame& frame) {
    const int shown =
        std::min(HudText::CatchListLineCount(FishHall::TallyHold(game.hold().catches())), CATCH_LIST_LINES);
    const bool touch = frame.mTouchLayout;
    const SDL_Rect panel = HudText::CatchListRect(
        shown, HudText::CatchBoardPos(GlobalScreenWidth, GlobalScreenHeight, touch), touch);
    HudText::PaintCatchList(panel, mCatchList, shown);
}

void Hud::updateHallPanel(const Game& game, const HudFrame& frame) {
    if (!mHallLines[0]) {
        return;
    }
    const Hold& hold = game.hold();
    const FishHall::Purse& purse = hold.purse();
    // Equipment levels 0..2 are packed in base 8: levels 2, 1, 3 give 128 + 8 + 3 = 139. Weight
    // enters as whole grams.
    const std::array<int, 10> key = {static_cast<int>(hold.catches().size()),
                                     FishHall::TallyHold(hold.catches()).mTotalCents,
                                     purse.mMoneyCents,
                                     purse.mLures,
                                     purse.mEquipment.mLevel[0] * 64 + purse.mEquipment.mLevel[1] * 8 +
                                         purse.mEquipment.mLevel[2],
                                     purse.mEquipment.mLevel[3],
                                     game.worldKind(),
                                     frame.mTouchLayout ? 1 : 0,
                                     static_cast<int>(CurrentLanguage()),
                                     static_cast<int>(hold.weightKg() * 1000.0f)};
    // The panel lines are rebuilt only when some part of this key changes.
    if (key == mHallKey) {
        return;
    }
    mHallKey = key;
    const std::array<std::string, HARBOUR_LINE_COUNT> lines =
        FishHall::PanelLines(hold.catches(), purse, game.worldKind(), frame.mTouchLayout, CurrentLanguage());
    for (int slot = 0; slot < HARBOUR_LINE_COUNT; ++slot) {
        if (mHallLines[slot]) {
            mHallLines[slot]->updateText("%s", lines[slot].c_str());
        }
    }
}

// The 600 × 604 panel is centred horizontally at y 28. Pad row 0 highlights the total line. A pad
// row n > 0 highlights equipment row n − 1: row 2 starts at y + 383, 30 px tall, which frames the
// text placed at y + 358 + 38 × k − 9.
void Hud::drawHallPanel(const HudFrame& frame) {
    const float panelW = 600.0f;
    const float panelH = 604.0f;
    const float x = (static_cast<float>(GlobalScreenWidth) - panelW) / 2.0f;
    const float y = 28.0f;
    static GeometryBatch sBatch; // scratch: flush() keeps its storage
    const SDL_Color separator = Rgba(236, 230, 212, 70);
    HudText::FramePanel(sBatch, x, y, panelW, panelH, Rgba(10, 20, 28, 225));
    sBatch.rect(x + 18.0f, y + 282.0f, panelW - 36.0f, 1.0f, separator);
    if (frame.mPadHallRow == 0) {
        sBatch.rect(x + 14.0f, y + 258.0f, panelW - 28.0f, 26.0f, Rgba(255, 196, 160, 55));
    } else if (frame.mPadHallRow > 0) {
        const float rowY = y + 358.0f + 38.0f * static_cast<float>(frame.mPadHallRow - 1) - 13.0f;
        sBatch.rect(x + 14.0f, rowY, panelW - 28.0f, 30.0f, Rgba(255, 196, 160, 55));
    }
    sBatch.flush();

    auto offsetOf = [](int slot) -> int {
        switch (slot) {
        case HL_TITLE:
            return 14;
        case HL_HEADER:
            return 48;
        case HL_TOTAL:
            return 262;
        case HL_EQUIP_TITLE:
            return 296;
        case HL_EQUIP_HEADER:
            return 328;
        case HL_BALANCE:
            return 540;
        case HL_HINT:
            return 570;
        default:
            break;
        }
        if (slot >= HL_EQUIP && slot <= HL_LURES) {
            return static_cast<int>(358.0f + 38.0f * static_cast<float>(slot - HL_EQUIP)) - 9;
        }
        // Catch lines step 20 px from y + 74. k is capped at 8, so every catch slot from the ninth
        // on shares the ninth line's row; k = 3 gives 134.
        const int k = slot - HL_CATCH;
        return 74 + 20 * (k < 8 ? k : 8);
    };
    for (int slot = 0; slot < HL_END; ++slot) {
        Text* text = mHallLines[slot];
        if (!text) {
            continue;
        }
        text->setPosition(static_cast<int>(x) + 24, static_cast<int>(y) + offsetOf(slot));
        text->draw();
    }
}
