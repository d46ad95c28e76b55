// Going ashore and aboard, what is underfoot, and the place the save keeps.
#include "Ashore.hpp"

#include "AshorePlaces.hpp"
#include "Boat.hpp"
#include "KeyLabels.hpp"
#include "Lang.hpp"

#include <algorithm>

using namespace AshorePlaces;

bool Ashore::canGoAshore(const AshoreInputs& in) const {
    // Going ashore is refused while already on foot, with the hall open, the net out, the rod
    // busy, the boat at or above the speed limit, or outside the home world.
    if (mState.mOnFoot || in.mHallOpen || in.mNetOut || !in.mRodIdle ||
        in.mBoat.speedMps() >= ASHORE_MAX_SPEED_MPS || in.mWorld != WORLD_HOME) {
        return false;
    }
    const float x = in.mBoat.mX;
    if (x <= HARBOUR_ASHORE_MAX_X) {
        return true;
    }
    // The same three outputs are reused for both jetties. Each jetty's window runs from
    // JETTY_ASHORE_FROM_PX past its left end to JETTY_ASHORE_BEYOND_PX past its right end.
    float x0 = 0.0f, x1 = 0.0f, deck = 0.0f;
    if (Harbour::HasBeachIsland(ASHORE_WORLD)) {
        Harbour::IslandJetty(ASHORE_WORLD, x0, x1, deck);
        if (x >= x0 + JETTY_ASHORE_FROM_PX && x <= x1 + JETTY_ASHORE_BEYOND_PX) {
            return true;
        }
    }
    if (Harbour::HasRuinIsland(ASHORE_WORLD)) {
        Harbour::RuinJetty(ASHORE_WORLD, x0, x1, deck);
        if (x >= x0 + JETTY_ASHORE_FROM_PX && x <= x1 + JETTY_ASHORE_BEYOND_PX) {
            return true;
        }
    }
    return false;
}

bool Ashore::canBoard(const AshoreInputs& in) const {
    const AshoreState& s = mState;
    // Boarding needs solid ground: on foot, in GROUND mode, and either on the beach or on level 0
    // elsewhere.
    if (!s.mOnFoot || s.mMode != FootMode::GROUND || (s.mArea != ASHORE_AREA_BEACH && s.mLevel != 0)) {
        return false;
    }
    float lo = 0.0f, hi = 0.0f;
    WalkRange(s.mArea, 0, lo, hi);
    float d = BoatDistance(s.mX, in.mBoat.mX, lo, hi);
    // A parked boat counts only in the same world; the nearer of the two must be within
    // BOARD_REACH_PX.
    if (in.mParkedWorld == in.mWorld) {
        d = std::min(d, BoatDistance(s.mX, in.mParkedX, lo, hi));
    }
    return d < BOARD_REACH_PX;
}

int Ashore::surface() const {
    const AshoreState& s = mState;
    if (!s.mOnFoot) {
        return -1;
    }
    // Inside and palm modes report -1 as off-foot does. Stairs and platforms settle the value
    // before the ground cases below.
    switch (s.mMode) {
    case FootMode::STAIRS_UP:
    case FootMode::STAIRS_DOWN:
        return s.mArea == ASHORE_AREA_BEACH ? 0 : 3; // the hut ladders are wooden
    case FootMode::PLATFORM:
        return 0;
    case FootMode::INSIDE:
    case FootMode::PALM:
        return -1;
    case FootMode::GROUND:
        break;
    }
    // On the ground the value depends on the area: from the ruin's landing onward, then beach
    // split at the jetty's right end (0 up to x1, 1 beyond), and otherwise by harbour level.
    if (s.mArea == ASHORE_AREA_RUIN && s.mLevel == 0 && s.mX >= Harbour::RuinLandingX(ASHORE_WORLD)) {
        return 3;
    }
    if (s.mArea == ASHORE_AREA_BEACH) {
        float x0 = 0.0f, x1 = 0.0f, deck = 0.0f;
        Harbour::IslandJetty(ASHORE_WORLD, x0, x1, deck);
        return s.mX <= x1 ? 0 : 1;
    }
    return s.mLevel == 1 ? 2 : 0;
}

AshoreAction Ashore::toggle(const AshoreInputs& in, Events& events) {
    if (mState.mOnFoot) {
        return board(in, events);
    }
    return goAshore(in, events);
}

AshoreAction Ashore::board(const AshoreInputs& in, Events& events) {
    // A failed board only speaks a hint; the state stays ashore.
    if (!canBoard(in)) {
        events.say("%s", Tr("Walk back to the boat to board.", "Zum Einsteigen zurück zum Boot gehen."));
        return AshoreAction::NONE;
    }
    mState.mOnFoot = false;
    mState.mMode = FootMode::GROUND;
    float lo = 0.0f, hi = 0.0f;
    WalkRange(mState.mArea, 0, lo, hi);
    // The nearer boat is taken; the one that brought us then stays where it is.
    const bool parked = in.mParkedWorld == in.mWorld && BoatDistance(mState.mX, in.mParkedX, lo, hi) <
                                                            BoatDistance(mState.mX, in.mBoat.mX, lo, hi);
    const int current = in.mBoat.variant();
    // When the parked boat is nearer, the other of the two variants is boarded. For example,
    // arriving by cutter and walking to the parked boat gives the net boat and its key message.
    const int boarded = parked ? (current == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER) : current;
    if (boarded == BOAT_NET) {
        events.message(KeyText(Tr("On the net boat. {down}: lower the net, {up}: haul it in.",
                                  "Auf dem Netzboot. {down}: Netz ablassen, {up}: einholen.")));
    } else {
        events.say("%s", Tr("On the cutter.", "Auf dem Kutter."));
    }
    // BOARDED_PARKED tells the caller that the parked boat was taken.
    return parked ? AshoreAction::BOARDED_PARKED : AshoreAction::BOARDED;
}

AshoreAction Ashore::goAshore(const AshoreInputs& in, Events& events) {
    float islandX0 = 0.0f, islandX1 = 0.0f, ruinX0 = 0.0f, ruinX1 = 0.0f, deck = 0.0f;
    Harbour::IslandJetty(ASHORE_WORLD, islandX0, islandX1, deck);
    Harbour::RuinJetty(ASHORE_WORLD, ruinX0, ruinX1, deck);
    const float boatX = in.mBoat.mX;
    // The hints are spoken only in the home world: the pier hint up to PIER_HINT_MAX_X, and the
    // jetty hint when near either jetty's midpoint. Elsewhere nothing is said.
    if (!canGoAshore(in)) {
        // There is no pier or jetty in the south to hint at.
        if (in.mWorld != WORLD_HOME) {
            return AshoreAction::NONE;
        }
        if (boatX <= PIER_HINT_MAX_X) {
            events.say("%s", Tr("Moor at the pier: stop the boat and reel in the line.",
                                "Am Steg anlegen: Boot anhalten und Angel einholen."));
        } else if ((Harbour::HasBeachIsland(ASHORE_WORLD) &&
                    Near(boatX, 0.5f * (islandX0 + islandX1), JETTY_HINT_REACH_PX)) ||
                   (Harbour::HasRuinIsland(ASHORE_WORLD) &&
                    Near(boatX, 0.5f * (ruinX0 + ruinX1), JETTY_HINT_REACH_PX))) {
            events.say("%s", Tr("Moor at the jetty: stop the boat and reel in the line.",
                                "Am Steg anlegen: Boot anhalten und Angel einholen."));
        }
        return AshoreAction::NONE;
    }

    AshoreState& s = mState;
    // The area follows the boat's x in this order: harbour, then ruin up to its right window, then
    // beach. On a jetty x is kept 6 units inside its left end and 2 inside its right. For example,
    // with a jetty at 400..460 and the boat at 470, x becomes 458.
    if (boatX <= HARBOUR_AREA_MAX_X) {
        s.mArea = ASHORE_AREA_HARBOUR;
        s.mX = boatX - 10.0f;
    } else if (boatX <= ruinX1 + JETTY_ASHORE_BEYOND_PX) {
        s.mArea = ASHORE_AREA_RUIN;
        s.mX = std::clamp(boatX, ruinX0 + 6.0f, ruinX1 - 2.0f);
    } else {
        s.mArea = ASHORE_AREA_BEACH;
        s.mX = std::clamp(boatX, islandX0 + 6.0f, islandX1 - 2.0f);
    }
    // Every transient foot field is reset so that nothing from an earlier outing carries over.
    s.mLevel = 0;
    s.mY = GroundY(s.mArea, 0, s.mX, in.mWater);
    s.mOnFoot = true;
    s.mMode = FootMode::GROUND;
    s.mFacing = 1;
    s.mWalk = 0.0f;
    s.mMoving = false;
    s.mRunning = false; // Shift counts from the first step ashore
    s.mClimbT = 0.0f;
    s.mHut = -1;
    s.mPalm = -1;
    s.mStepIndex = 0;
    s.mStairStep = -1;
    s.mTapUp = false;
    s.mTapDown = false;
    events.say("%s", Tr("You go ashore.", "Du gehst an Land."));
    // Moored: the boat stays where it was left, to be boarded again.
    return AshoreAction::WENT_ASHORE;
}

// Every foot mode is turned into a ground place that placeAshore can restore. Stairs step back off
// their start end, platforms and beach huts go beside the hut's stairs, the harbour inside goes to
// level 1, and palms go 3 units left of the trunk base.
void Ashore::standingPlace(int& area, int& level, float& x) const {
    const AshoreState& s = mState;
    area = s.mArea;
    level = s.mLevel;
    x = s.mX;
    // Off the ground the beach's huts are looked up afresh: this is the save's call, not a frame's.
    auto hutStairsX = [&](float& out) {
        const std::vector<Harbour::IslandHut> list = Harbour::IslandHuts(ASHORE_WORLD);
        if (s.mHut >= 0 && s.mHut < static_cast<int>(list.size())) {
            out = list[static_cast<size_t>(s.mHut)].stairsX - STEP_OFF_PX;
        }
    };
    switch (s.mMode) {
    case FootMode::STAIRS_UP:
    case FootMode::STAIRS_DOWN:
        level = 0;
        // The sign follows the stair's direction. For a stair running from 100 to 120, x becomes
        // 100 − STEP_OFF_PX.
        x = s.mStairX0 - STEP_OFF_PX * (s.mStairX1 > s.mStairX0 ? 1.0f : -1.0f);
        break;
    case FootMode::PLATFORM:
        hutStairsX(x);
        break;
    case FootMode::INSIDE:
        if (s.mArea == ASHORE_AREA_HARBOUR) {
            level = 1;
            x = s.mX + 4.0f;
        } else {
            hutStairsX(x);
        }
        break;
    case FootMode::PALM:
        if (PalmExists(s.mPalm)) {
            x = Harbour::IslandPalmBaseX(ASHORE_WORLD, s.mPalm) - 3.0f;
        }
        break;
    case FootMode::GROUND:
        break;
    }
    // The beach has a single level, so a saved beach place is always level 0.
    if (area == ASHORE_AREA_BEACH) {
        level = 0;
    }
}

void Ashore::placeAshore(int area, int level, float x, float facing, const Water& water) {
    AshoreState& s = mState;
    // The area is clamped to 0..2 and the level to 0..1, with 0 forced on the beach. A non-finite
    // x falls to the range's low end. Unlike goAshore, mWalk, mRunning and mStepIndex are left as
    // they were.
    s.mArea = std::clamp(area, 0, 2);
    s.mLevel = s.mArea == ASHORE_AREA_BEACH ? 0 : std::clamp(level, 0, 1);
    float lo = 0.0f, hi = 0.0f;
    WalkRange(s.mArea, s.mLevel, lo, hi);
    s.mX = std::isfinite(x) ? std::clamp(x, lo, hi) : lo;
    s.mY = GroundY(s.mArea, s.mLevel, s.mX, water);
    s.mFacing = facing < 0.0f ? -1 : 1;
    s.mOnFoot = true;
    s.mMode = FootMode::GROUND;
    s.mMoving = false;
    s.mClimbT = 0.0f;
    s.mHut = -1;
    s.mPalm = -1;
    s.mStairStep = -1;
    s.mTapUp = false;
    s.mTapDown = false;
}

// Only the on-foot flag and mode change; area, level and x stay as they were.
void Ashore::leave() {
    mState.mOnFoot = false;
    mState.mMode = FootMode::GROUND;
}

void Ashore::reset() {
    mState = AshoreState();
}

// The hut list is cached, keyed on the island's address and the screen width, and refetched only
// when either changes. References into it last until that refetch.
const std::vector<Harbour::IslandHut>& Ashore::huts(int screenW) const {
    const IslandDef* island = &Harbour::BeachIsland(ASHORE_WORLD);
    if (island != mHutsIsland || screenW != mHutsScreenW) {
        mHutsIsland = island;
        mHutsScreenW = screenW;
        mHuts = Harbour::IslandHuts(ASHORE_WORLD);
    }
    return mHuts;
}

const Harbour::IslandHut* Ashore::hutAt(int index, int screenW) const {
    const std::vector<Harbour::IslandHut>& list = huts(screenW);
    // The returned pointer points into the cache, so a later call with a different screen width
    // can invalidate it.
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}
