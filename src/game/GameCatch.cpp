// From the rod and the net to the hold: the action key, rod events, landed fish, hauls, lost lures.
#include "Game.hpp"

#include "KeyLabels.hpp"
#include "Lang.hpp"
#include "Log.hpp"

namespace {

// Turns a rod event type into the short name that handleRodEvents writes to the log. Any type not
// listed gives "?", so an unknown kind still logs.
const char* EventLogName(int type) {
    switch (type) {
    case FishingRod::EVENT_BITE:
        return "bite";
    case FishingRod::EVENT_HOOKED:
        return "hooked";
    case FishingRod::EVENT_MISSED:
        return "missed";
    case FishingRod::EVENT_LINE_BROKE:
        return "line_broke";
    case FishingRod::EVENT_ESCAPED:
        return "escaped";
    case FishingRod::EVENT_LANDED:
        return "landed";
    case FishingRod::EVENT_SNAGGED:
        return "snagged";
    case FishingRod::EVENT_FREED:
        return "freed";
    case FishingRod::EVENT_SNAG_BROKE:
        return "snag_broke";
    default:
        return "?";
    }
}

} // namespace

// The press is ignored while the hall is open, during the passage, on foot, or on any boat but the
// cutter. The net boat's gear is worked only through giveLine and reel in stepGear.
void Game::actionDown(Events& events) {
    if (mHallOpen || mVoyage.passageRunning() || mAshore.onFoot() || mBoat.variant() != BOAT_CUTTER) {
        return;
    }
    if (mRod.mState == FishingRod::STATE_IDLE) {
        // With no lures left, the cast never starts charging, and the player gets the message
        // instead.
        if (mHold.lures() <= 0) {
            events.say("%s", Tr("No lures left – buy some at the fish hall.",
                                "Keine Köder mehr – in der Fischhalle kaufen."));
            return;
        }
        // A press during a turn is dropped rather than kept for later, so the player has to press
        // again once the turn is over.
        if (!mBoat.isTurning()) {
            mRod.startCharge();
        }
    } else if (mRod.mState == FishingRod::STATE_IN_WATER) {
        mRod.strike(mRng);
    }
}

void Game::actionUp() {
    // The cast goes in the direction opposite to the one the boat faces.
    mRod.releaseCast(-mBoat.facingDir());
}

void Game::loseLure(const char* what, Events& events) {
    // The rod keeps a lure only while one is left. At zero, the next actionDown stops at the
    // no-lures message.
    const int left = mHold.loseLure();
    mRod.setHasLure(left > 0);
    if (left > 0) {
        events.say(Tr("%s – lure lost, %d left.", "%s – Köder verloren, noch %d."), what, left);
    } else {
        events.say(Tr("%s – that was your last lure. Buy more at the fish hall.",
                      "%s – das war der letzte Köder. Neue gibt es in der Fischhalle."),
                   what);
    }
    LOG_INFO("lure lost, %d left", left);
    // Losing a lure changes the hold's lure count, so the HUD is told and a save is asked for.
    events.holdChanged();
    events.wantSave(SaveReason::LURE_LOST);
}

void Game::handleRodEvents(Events& events) {
    // Every event goes to the population through onRodEvent, even kinds the switch ignores. Only
    // EVENT_LANDED uses its result and the filled record.
    for (const FishingRod::Event& event : mRod.takeEvents()) {
        LOG_INFO("rod event: %s (%s)", EventLogName(event.mType), mFishes.eventFishName(event.mFish));
        CatchRecord record;
        const bool landed = mFishes.onRodEvent(event.mType, event.mFish, record, mRng);
        switch (event.mType) {
        case FishingRod::EVENT_HOOKED:
            events.message(KeyText(mShortPrompts
                                       ? Tr("Strike! Fish on the hook", "Angeschlagen! Fisch am Haken")
                                       : Tr("Strike! Fish on the hook  ·  {up}: reel in, "
                                            "{drag_looser}/{drag_tighter}: drag",
                                            "Angeschlagen! Fisch am Haken  ·  {up}: einholen, "
                                            "{drag_looser}/{drag_tighter}: Bremse")));
            break;
        case FishingRod::EVENT_MISSED:
            events.say(
                "%s", Tr("Struck too late – the fish is gone.", "Zu spät angeschlagen – der Fisch ist weg."));
            break;
        case FishingRod::EVENT_BITE:
            events.jolt(Jolt::BITE);
            break; // the bite itself shows on the HUD
        case FishingRod::EVENT_LINE_BROKE:
            events.jolt(Jolt::SNAP);
            loseLure(Tr("The line snapped", "Die Schnur ist gerissen"), events);
            break;
        case FishingRod::EVENT_ESCAPED:
            events.say("%s", Tr("The fish got away (line too slack).",
                                "Der Fisch hat sich losgerissen (Schnur zu locker)."));
            break;
        case FishingRod::EVENT_SNAGGED:
            events.message(KeyText(
                mShortPrompts ? Tr("Snagged on the rocks! Jerk, or pull from the other side.",
                                   "Am Fels verhakt! Rucken oder von der anderen Seite ziehen.")
                              : Tr("Snagged on the rocks! {action}: jerk  ·  pull from the other side",
                                   "Am Fels verhakt! {action}: rucken  ·  von der anderen Seite ziehen")));
            break;
        case FishingRod::EVENT_FREED:
            events.say("%s", Tr("The lure is free again.", "Der Köder ist wieder frei."));
            break;
        case FishingRod::EVENT_SNAG_BROKE:
            events.jolt(Jolt::SNAP);
            loseLure(Tr("The line snapped on the rocks", "Die Schnur ist am Fels gerissen"), events);
            break;
        case FishingRod::EVENT_LANDED:
            // If the population did not confirm the landing, nothing is recorded, jolted or kept.
            if (!landed) {
                break;
            }
            // Let go for want of room or kept, it came aboard and was measured.
            landInJournal({record}, events);
            events.jolt(Jolt::LANDED);
            // The journal and the jolt come before the hold is tried. A fish that does not fit is
            // still measured, but it goes back to the population and asks for no save. Only kept
            // fish reach events.caught.
            if (!mHold.take(record)) {
                mFishes.releaseFish(event.mFish, mRng);
                events.say(Tr("Hold full – %s (%.1f kg) released.",
                              "Laderaum voll – %s (%.1f kg) wieder freigelassen."),
                           SpeciesName(record.mSpecies), static_cast<double>(record.mWeightKg));
            } else {
                events.say(Tr("Caught: %s, %.0f cm, %.1f kg", "Gefangen: %s, %.0f cm, %.1f kg"),
                           SpeciesName(record.mSpecies), static_cast<double>(record.mLengthCm),
                           static_cast<double>(record.mWeightKg));
                events.caught(record);
                events.holdChanged();
                events.wantSave(SaveReason::CATCH);
            }
            break;
        default:
            break;
        }
    }
}

void Game::netHauled(Events& events) {
    // Each item's index is checked against the population sizes as they are now, because the bag
    // may hold indices that no longer fit them.
    const std::vector<NetGear::Item> bag = mNet.takeBag();
    const float gantryX = mBoat.gantryWorld().x;
    const int fishCount = static_cast<int>(mFishes.mFish.size());
    const int critterCount = static_cast<int>(mWorld.mCritters.size());
    int kept = 0;
    int freed = 0;
    float keptKg = 0.0f;
    std::vector<CatchRecord> landed;
    landed.reserve(bag.size());
    // Item by item, so that a light catch behind a heavy one that did not fit still goes in.
    for (const NetGear::Item& item : bag) {
        // An index is read as a fish first. The critter index is looked at only when the fish
        // index is out of range.
        const bool isFish = item.mFish >= 0 && item.mFish < fishCount;
        const bool isCritter = !isFish && item.mCritter >= 0 && item.mCritter < critterCount;
        if (!isFish && !isCritter) {
            continue; // from another population or world: nothing to put back or keep
        }
        landed.push_back(item.mRecord);
        // Only a fish that is still not alive is put back at the gantry's x, 30 units down, and
        // released. Every refused item counts as freed either way.
        if (!mHold.take(item.mRecord)) {
            if (isFish) {
                Fish& fish = mFishes.mFish[static_cast<size_t>(item.mFish)];
                // A fish that has meanwhile come back is already swimming elsewhere.
                if (!fish.mAlive) {
                    fish.mPos = {gantryX, 30.0f};
                    mFishes.releaseFish(item.mFish, mRng);
                }
            } else {
                mWorld.setGone(item.mCritter, 0.0f);
            }
            ++freed;
        } else {
            ++kept;
            keptKg += item.mRecord.mWeightKg;
        }
    }
    LOG_INFO("net hauled: %d fish, %.1f kg, %d released", kept, static_cast<double>(keptKg), freed);
    // Examples: kept 3, freed 0 gives "Net catch: 3, …". Kept 2, freed 1 gives the hold-full form.
    // Items skipped as invalid count in neither total, so a bag holding only those items reads as
    // empty.
    if (kept == 0 && freed == 0) {
        events.say("%s", Tr("The net is empty.", "Das Netz ist leer."));
    } else if (freed == 0) {
        events.say(Tr("Net catch: %d, %.1f kg", "Netzfang: %d, %.1f kg"), kept, static_cast<double>(keptKg));
    } else {
        events.say(Tr("Net catch: %d, %.1f kg. Hold full – %d released.",
                      "Netzfang: %d, %.1f kg. Laderaum voll – %d freigelassen."),
                   kept, static_cast<double>(keptKg), freed);
    }
    // The journal gets every valid item, whether kept or freed. A save is asked for even after an
    // empty haul.
    landInJournal(landed, events);
    events.hauled(kept);
    events.holdChanged();
    events.wantSave(SaveReason::HAUL);
}
