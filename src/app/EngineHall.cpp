// The fish hall on the pier: the engine's side of docking, the panel, the sale and the purchases.
// The rules themselves are in FishHall; these methods gather the state, apply the answer and tell it.
#include "FishHall.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"

#include <cstdio>

namespace {

// Copies the money, lures and equipment into a FishHall::Purse, so the rules in FishHall work on a
// copy and the engine only changes when a deal comes back done.
FishHall::Purse PurseOf(const KelvoraEngine& e) {
    FishHall::Purse purse;
    purse.mMoneyCents = e.mMoneyCents;
    purse.mLures = e.mLures;
    purse.mEquipment = e.mEquipment;
    return purse;
}

// Writes a purse back into the engine; the callers here do this only after a deal reports mDone,
// so a refused purchase leaves the engine as it was.
void TakePurse(KelvoraEngine& e, const FishHall::Purse& purse) {
    e.mMoneyCents = purse.mMoneyCents;
    e.mLures = purse.mLures;
    e.mEquipment = purse.mEquipment;
}

} // namespace

bool KelvoraEngine::canDock() const {
    // Docking needs the gear in: the last argument is true only while the rod is idle and no net
    // is out, and FishHall weighs it together with the world, the boat's place and its speed.
    return FishHall::CanDock(mWorld.kind(), mBoat.mX, mBoat.speedMps(),
                             mRod.mState == FishingRod::STATE_IDLE && !netOut());
}

void KelvoraEngine::onHarbourToggle() {
    // The checks run in order: an open hall always closes first, then on foot only the door
    // counts, then the boat must be able to dock, and otherwise the player gets the mooring hint
    // for where the boat is.
    if (mHarbourOpen) {
        setHarbourOpen(false);
        return;
    }
    if (mOnFoot) {
        if (FishHall::AtDoor(mFootArea, mFootLevel, mFootX)) {
            setHarbourOpen(true);
        } else {
            showMessage("%s", Tr("Walk to the fish hall door.", "Zur Tür der Fischhalle gehen."));
        }
        return;
    }
    if (canDock()) {
        setHarbourOpen(true);
        return;
    }
    showMessage("%s", FishHall::MooringHint(mBoat.mX, CurrentLanguage()));
}

void KelvoraEngine::setHarbourOpen(bool open) {
    mHarbourOpen = open;
    // The panel is refreshed only on opening, so it shows the hold, cash and equipment as they are
    // at that moment.
    if (open) {
        updateHarbourPanel();
    }
}

void KelvoraEngine::updateHarbourPanel() {
    // Without the first line text, the texts have not been created yet and there is nothing to
    // update.
    if (!mHarbourLines[0]) {
        return;
    }
    const std::array<std::string, HARBOUR_LINE_COUNT> lines =
        FishHall::PanelLines(mCatches, PurseOf(*this), mWorld.kind(), hudTouchLayout(), CurrentLanguage());
    for (int slot = 0; slot < HARBOUR_LINE_COUNT; ++slot) {
        if (mHarbourLines[slot]) {
            mHarbourLines[slot]->updateText("%s", lines[slot].c_str());
        }
    }
}

void KelvoraEngine::sellCatch() {
    const FishHall::Sale sale = FishHall::SellHold(mCatches, CurrentLanguage());
    // An empty hold sells nothing: no money, no message, no save.
    if (sale.mCount == 0) {
        return;
    }
    mMoneyCents += sale.mCents;
    showMessage("%s", sale.mMessage.c_str());
    LOG_INFO("sold: %d fish, %d cents, balance %d", sale.mCount, sale.mCents, mMoneyCents);
    std::fflush(stdout);
    // The hold is cleared only after the sale is added to the money, then the board and the panel
    // are redrawn from the new state and the game saved, so a sale is never lost on quit.
    mCatches.clear();
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::applyEquipment() {
    mRod.setLineStrength(mEquipment.value(EQUIP_LINE));
    mRod.setReelSpeed(mEquipment.value(EQUIP_REEL));
    // The engine's equipment value is divided by KNOTS_PER_MPS before it goes to the boat as its
    // top speed.
    mBoat.setMaxSpeed(mEquipment.value(EQUIP_ENGINE) / KNOTS_PER_MPS);
}

void KelvoraEngine::buyEquipment(int kind) {
    if (!mHarbourOpen) {
        return;
    }
    // Even a refused purchase can bring a message, which is shown; only a done deal takes the new
    // purse and passes the new levels on to rod and boat through applyEquipment.
    const FishHall::Deal deal = FishHall::BuyUpgrade(PurseOf(*this), kind, CurrentLanguage());
    if (deal.mDone) {
        TakePurse(*this, deal.mAfter);
        applyEquipment();
    }
    if (!deal.mMessage.empty()) {
        showMessage("%s", deal.mMessage.c_str());
    }
    if (!deal.mDone) {
        return;
    }
    LOG_INFO("bought: %s level %d, %d cents, balance %d", GetEquipmentInfo(kind).mName,
             mEquipment.mLevel[kind], deal.mPriceCents, mMoneyCents);
    std::fflush(stdout);
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::buyLures() {
    if (!mHarbourOpen) {
        return;
    }
    const FishHall::Deal deal = FishHall::BuyLures(PurseOf(*this), CurrentLanguage());
    if (deal.mDone) {
        TakePurse(*this, deal.mAfter);
        // A bought pack of lures also puts a lure back on the rod.
        mRod.setHasLure(true);
    }
    if (!deal.mMessage.empty()) {
        showMessage("%s", deal.mMessage.c_str());
    }
    if (!deal.mDone) {
        return;
    }
    LOG_INFO("bought: lures %d, %d cents, balance %d", mLures, deal.mPriceCents, mMoneyCents);
    std::fflush(stdout);
    updateCatchHud();
    updateHarbourPanel();
    saveGame();
}

void KelvoraEngine::renderHarbourPanel() {
    const float panelW = 600.0f;
    const float panelH = 604.0f;
    // The panel is centred across the screen; on a 1280 wide screen it starts at x = 340.
    const float x = (static_cast<float>(GlobalScreenWidth) - panelW) / 2.0f;
    const float y = 28.0f;
    static GeometryBatch sBatch; // reused: flush() keeps its storage
    SDL_Color fill = Rgba(10, 20, 28, 225);
    SDL_Color rule = Rgba(236, 230, 212, 160);
    SDL_Color separator = Rgba(236, 230, 212, 70);
    sBatch.rect(x, y, panelW, panelH, fill);
    sBatch.rect(x, y, panelW, 1.5f, rule);
    sBatch.rect(x, y + panelH - 1.5f, panelW, 1.5f, rule);
    // The separator at 282 lies between the total line (262) and the equipment title (296).
    sBatch.rect(x + 18.0f, y + 282.0f, panelW - 36.0f, 1.0f, separator);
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
        // Equipment rows are 38 pixels apart: the third one, HL_EQUIP + 2, sits at 358 + 76 - 9 =
        // 425.
        if (slot >= HL_EQUIP && slot <= HL_LURES) {
            return static_cast<int>(358.0f + 38.0f * static_cast<float>(slot - HL_EQUIP)) - 9;
        }
        // Catch rows are 20 pixels apart starting at 74; k is capped at 8, so the ninth catch row
        // and every one after it land at 234.
        int k = slot - HL_CATCH;
        return 74 + 20 * (k < 8 ? k : 8);
    };
    for (int slot = 0; slot < HL_END; ++slot) {
        Text* text = mHarbourLines[slot];
        if (!text) {
            continue;
        }
        text->setPosition(static_cast<int>(x) + 24, static_cast<int>(y) + offsetOf(slot));
        text->draw();
    }
}
