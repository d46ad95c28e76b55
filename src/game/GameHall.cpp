// The fish hall from the game's side: mooring or walking up to it, the sale and the purchases. The
// prices, texts and panel lines are the hall's own rules; the game applies what they decide.
#include "Game.hpp"

#include "CatchValue.hpp"

#include "Lang.hpp"
#include "Log.hpp"

#include <cstdio>

// Docking also needs the rod idle and the net not out. Whether the boat's place and speed allow it
// in this world is decided by FishHall::CanDock.
bool Game::canDock() const {
    return FishHall::CanDock(mWorld.kind(), mBoat.mX, mBoat.speedMps(),
                             mRod.mState == FishingRod::STATE_IDLE && !netOut());
}

// An open hall always closes first, whatever else holds. On foot, it opens only at the hall door.
// Afloat, it opens only when canDock holds. Otherwise a hint is said and the hall stays closed.
void Game::toggleHall(Events& events) {
    if (mHallOpen) {
        mHallOpen = false;
        return;
    }
    if (mAshore.onFoot()) {
        if (FishHall::AtDoor(mAshore.area(), mAshore.level(), mAshore.x())) {
            mHallOpen = true;
        } else {
            events.say("%s", Tr("Walk to the fish hall door.", "Zur Tür der Fischhalle gehen."));
        }
        return;
    }
    if (canDock()) {
        mHallOpen = true;
        return;
    }
    events.say("%s", FishHall::MooringHint(mBoat.mX, CurrentLanguage()));
}

// Turns gear levels into live values. Line strength and reel speed go to the rod, and the engine
// value divided by KNOTS_PER_MPS becomes the boat's top speed in metres per second. Call it after
// every change to the equipment.
void Game::applyEquipment() {
    const Equipment& gear = mHold.equipment();
    mRod.setLineStrength(gear.value(EQUIP_LINE));
    mRod.setReelSpeed(gear.value(EQUIP_REEL));
    mBoat.setMaxSpeed(gear.value(EQUIP_ENGINE) / KNOTS_PER_MPS);
}

// The shared end of every completed trade: stdout is flushed first, then the hold change and a
// save request with the given reason are raised.
void Game::afterTrade(Events& events, SaveReason reason) {
    std::fflush(stdout);
    events.holdChanged();
    events.wantSave(reason);
}

// Each catch enters the journal with its value before the sale, because Hold::sell clears the
// catches once it sells anything. An empty hold gives count 0 and returns with no money, message
// or save.
void Game::sellCatch(Events& events) {
    for (const CatchRecord& record : mHold.catches()) {
        mJournal.sold(record, CatchValueCents(record));
    }
    const FishHall::Sale sale = mHold.sell(CurrentLanguage());
    if (sale.mCount == 0) {
        return;
    }
    mJournal.earned(sale.mCents);
    events.message(sale.mMessage);
    LOG_INFO("sold: %d fish, %d cents, balance %d", sale.mCount, sale.mCents, mHold.moneyCents());
    afterTrade(events, SaveReason::SALE);
}

// Equipment is reapplied before the message, so the new level is already in effect. A refused deal
// may still carry a message, but it logs and saves nothing.
void Game::buyEquipment(int kind, Events& events) {
    if (!mHallOpen) {
        return;
    }
    const FishHall::Deal deal = mHold.buyUpgrade(kind, CurrentLanguage());
    if (deal.mDone) {
        applyEquipment();
    }
    if (!deal.mMessage.empty()) {
        events.message(deal.mMessage);
    }
    if (!deal.mDone) {
        return;
    }
    LOG_INFO("bought: %s level %d, %d cents, balance %d", GetEquipmentInfo(kind).mName,
             mHold.equipment().mLevel[kind], deal.mPriceCents, mHold.moneyCents());
    afterTrade(events, SaveReason::PURCHASE);
}

// Only a completed purchase rearms the rod with a lure; a refusal leaves the rod as it was.
void Game::buyLures(Events& events) {
    if (!mHallOpen) {
        return;
    }
    const FishHall::Deal deal = mHold.buyLures(CurrentLanguage());
    if (deal.mDone) {
        mRod.setHasLure(true);
    }
    if (!deal.mMessage.empty()) {
        events.message(deal.mMessage);
    }
    if (!deal.mDone) {
        return;
    }
    LOG_INFO("bought: lures %d, %d cents, balance %d", mHold.lures(), deal.mPriceCents, mHold.moneyCents());
    afterTrade(events, SaveReason::PURCHASE);
}
