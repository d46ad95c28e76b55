// Ashore on foot: going ashore and aboard again, walking the pier and the village, the beach island
// and the ruin, climbing stairs and palms, entering doors, the footsteps and the one-line prompt.
// Every position and ground height comes from the walkable coast in Harbour.
#include "Harbour.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Areas one can walk in.
constexpr int AREA_BEACH = 0;
// Runs the player ashore as a small state machine over three areas: the harbour pier and village,
// the ruin island and the beach island. onFootToggle checks that the boat is slow and idle at the
// pier or a jetty, picks the area by boat x and puts the walker on the lower level; while on foot
// the same key boards the nearer boat. Each frame walkAshore merges held and tapped keys and calls
// updateOnFoot, which moves the walker by foot mode and switches modes at stairs, doors, hut
// ladders and palms. Footsteps come from the accumulated walk phase, or per tread on flights.
// updateFootPrompt derives a prompt index from the same state, and footStandingPlace with
// placeAshore turn any mode back into a ground position.
constexpr int AREA_HARBOUR = 1;
constexpr int AREA_RUIN = 2;

constexpr float WALK_SPEED_PX = 24.0f; // per second
// Twice the walking speed, used while mFootRunning is set.
constexpr float RUN_SPEED_PX = 48.0f;
// The boat must be slower than this to go ashore.
constexpr float ASHORE_MAX_SPEED_MPS = 1.5f;
constexpr float HARBOUR_ASHORE_MAX_X = 1040.0f; // a boat as far as this lies at the pier
// onFootToggle puts the walker in the harbour area for any boat x up to this.
constexpr float HARBOUR_AREA_MAX_X = 1090.0f;
// Up to this x a boat that cannot go ashore gets the pier mooring hint.
constexpr float PIER_HINT_MAX_X = 1340.0f;
// A boat this close to a jetty's middle gets the jetty mooring hint.
constexpr float JETTY_HINT_REACH_PX = 600.0f;
constexpr float JETTY_ASHORE_FROM_PX = 10.0f;   // window past the jetty's west end ...
constexpr float JETTY_ASHORE_BEYOND_PX = 20.0f; // ... and beyond its east end
// Boarding needs the walker closer than this to a boat, as measured by BoatDistance.
constexpr float BOARD_REACH_PX = 30.0f;
// A boat lying off the end of a walk range (left at the pier's end, moored beyond a jetty) is
// boarded from that end.
constexpr float MOORED_BEYOND_PX = 70.0f;
// These reaches are half-widths of the zones in which W or S act; Near compares with a strict
// less-than.
constexpr float STAIRS_REACH_PX = 12.0f;
constexpr float VILLAGE_DOOR_REACH_PX = 6.0f;
constexpr float HUT_STAIRS_REACH_PX = 9.0f;
constexpr float HUT_DOOR_REACH_PX = 5.0f;
constexpr float PALM_REACH_PX = 6.0f;
constexpr float PALM_TOP = 0.82f; // how far up the trunk one gets, and where the coconuts hang
// Fraction of the trunk per second, so the whole 0.82 climb takes about 2.3 s.
constexpr float PALM_CLIMB_PER_S = 0.35f;
constexpr float STEP_OFF_PX = 3.0f; // where one stands after leaving a flight
// Walk phase gained per unit moved; mFootWalk adds it up and walkAshore derives the step count
// from it.
constexpr float WALK_CYCLE_PER_PX = 0.45f;
constexpr float PI_F = 3.14159265f;

struct Bilingual {
    const char* mEn;
    const char* mDe;
};

// Prompt texts by state; the last one is the afloat prompt where the hall is in reach too.
constexpr int PROMPT_AFLOAT_DOCK = 17;
// Indexed by the state number from updateFootPrompt; entries 12 to 15 belong to village door kinds
// 0 to 3.
constexpr Bilingual PROMPTS[] = {
    {"F: go ashore", "F: an Land gehen"},
    {"A/D: walk (Shift: run)  ·  F: board", "A/D: gehen (Umschalt: laufen)  ·  F: einsteigen"},
    {"A/D: walk  ·  back to the boat to board", "A/D: gehen  ·  zum Einsteigen zurück zum Boot"},
    {"W: climb the stairs", "W: Treppe hinauf"},
    {"W: climb the palm", "W: auf die Palme klettern"},
    {"W: enter the hut", "W: in die Hütte gehen"},
    {"S: go down the stairs", "S: Treppe hinunter"},
    {"A/D: walk", "A/D: gehen"},
    {"In the hut  ·  S: go outside", "In der Hütte  ·  S: hinausgehen"},
    {"W/S: climb up/down", "W/S: hinauf/hinunter klettern"},
    {"W/S: up/down the stairs", "W/S: Treppe hinauf/hinunter"},
    {"W: enter the fish hall", "W: in die Fischhalle"},
    {"W: knock and go in", "W: anklopfen und hinein"},
    {"W: enter the church", "W: in die Kirche"},
    {"W: enter the lighthouse", "W: in den Leuchtturm"},
    {"W: visit the keeper", "W: den Wärter besuchen"},
    {"Inside  ·  S: go outside", "Drinnen  ·  S: hinausgehen"},
    {"H: fish hall  ·  F: go ashore", "H: Fischhalle  ·  F: an Land gehen"},
};

// By door kind, then by whether the visits so far are even or odd.
constexpr Bilingual VILLAGE_GREETINGS[4][2] = {
    {{"Moin! Coffee's on the stove.", "Moin! Kaffee steht auf dem Herd."},
     {"Ahoy! How's the fishing today?", "Ahoi! Wie läuft der Fang heute?"}},
    {{"The church is quiet. Candles flicker by the altar.",
      "In der Kirche ist es still. Kerzen flackern am Altar."},
     {"An old fishing boat model hangs from the ceiling.", "Unter der Decke hängt ein altes Kutter-Modell."}},
    {{"The keeper's logbook lies open: \"Fog at dawn, light lit.\"",
      "Das Logbuch liegt offen: „Nebel im Morgengrauen, Feuer an.“"},
     {"Stairs spiral up to the lantern room.", "Eine Wendeltreppe führt hinauf zur Laterne."}},
    {{"\"Mind the reef at night,\" says the keeper.", "„Pass nachts auf das Riff auf“, sagt der Wärter."},
     {"The keeper offers you a mug of tea.", "Der Wärter bietet dir einen Becher Tee an."}},
};

// Picked by (visits + hut index) mod 3; e.g. 4 visits at hut 1 gives entry 2.
constexpr Bilingual HUT_GREETINGS[3] = {
    {"Aloha! Come in, stranger. Fresh coconut milk?", "Aloha! Komm herein, Fremder. Frische Kokosmilch?"},
    {"Aloha! The fish bite best off the reef at dawn.",
     "Aloha! Am Riff beißen die Fische morgens am besten."},
    {"Welcome! Mind the monkeys – they steal everything.",
     "Willkommen! Pass auf die Affen auf – die stehlen alles."},
};

const char* Say(const Bilingual& text) {
    return Tr(text.mEn, text.mDe);
}

// A distance exactly equal to reach does not count.
bool Near(float a, float b, float reach) {
    return std::fabs(a - b) < reach;
}

// The village doors are fixed; the huts follow the beach island of the world. Both are kept
// so that a frame ashore allocates nothing.
const std::vector<Harbour::VillageDoor>& Doors() {
    // Built once on first use; the village doors do not depend on the world.
    static const std::vector<Harbour::VillageDoor> sDoors = Harbour::VillageDoors();
    return sDoors;
}

// The list is recomputed only when the world's beach island definition or the screen width differs
// from the cached ones.
const std::vector<Harbour::IslandHut>& Huts(int world) {
    static const IslandDef* sIsland = nullptr;
    static int sScreenW = 0;
    static std::vector<Harbour::IslandHut> sHuts;
    const IslandDef* island = &Harbour::BeachIsland(world);
    if (island != sIsland || sScreenW != GlobalScreenWidth) {
        sIsland = island;
        sScreenW = GlobalScreenWidth;
        sHuts = Harbour::IslandHuts(world);
    }
    return sHuts;
}

// Returns null for -1 or any index past the list, which callers treat as no hut.
const Harbour::IslandHut* HutAt(int world, int index) {
    const std::vector<Harbour::IslandHut>& huts = Huts(world);
    return index >= 0 && index < static_cast<int>(huts.size()) ? &huts[static_cast<size_t>(index)] : nullptr;
}

bool PalmExists(int world, int index) {
    return index >= 0 && index < Harbour::IslandPalmCount(world);
}

// Where one walks on a level of an area.
void WalkRange(int world, int area, int level, float& lo, float& hi) {
    // Any area other than harbour and ruin is the beach, whose range ignores the level.
    if (area == AREA_HARBOUR) {
        if (level == 1) {
            Harbour::VillageRange(lo, hi);
        } else {
            lo = Harbour::PIER_WALK_LO;
            hi = Harbour::PIER_WALK_HI;
        }
    } else if (area == AREA_RUIN) {
        if (level == 1) {
            Harbour::RuinTopRange(world, lo, hi);
        } else {
            // Only the stairs' bottom x is kept, as the upper bound; the jetty's east end, deck
            // and the stairs' top are dropped.
            float x0 = 0.0f, x1 = 0.0f, deck = 0.0f, by = 0.0f, tx = 0.0f, ty = 0.0f;
            Harbour::RuinJetty(world, x0, x1, deck);
            Harbour::RuinStairs(world, hi, by, tx, ty);
            lo = x0 + 5.0f;
        }
    } else {
        Harbour::FootRange(world, lo, hi);
    }
}

// Foot y on the ground of a level at x.
float GroundY(int world, int area, int level, float x, const Water& water) {
    // The ruin's lower level takes the water because its deck height depends on it.
    if (area == AREA_HARBOUR) {
        return level == 1 ? Harbour::VillageFootY(x) : Harbour::PIER_FOOT_Y;
    }
    if (area == AREA_RUIN) {
        return level == 1 ? Harbour::RuinTopY(world, x) : Harbour::RuinDeckFootY(world, x, water);
    }
    return Harbour::FootY(world, x);
}

// The flights of an area: bottom and top, for the level's stairs of the harbour and the ruin.
void AreaStairs(int world, int area, float& x0, float& y0, float& x1, float& y1) {
    // Every area other than the ruin gets the village stairs; on the beach callers ignore them.
    if (area == AREA_RUIN) {
        Harbour::RuinStairs(world, x0, y0, x1, y1);
    } else {
        Harbour::VillageStairs(x0, y0, x1, y1);
    }
}

// How far the walker is from a boat, a boat lying just off an end of the walk range counting as at
// that end.
float BoatDistance(float footX, float boatX, float lo, float hi) {
    // E.g. range [100, 500]: a boat at 550 counts as at 500, so a walker at 490 is 10 away; a boat
    // at 600 is past the 70-unit margin and stays 110 away.
    float x = boatX;
    if (x > hi && x <= hi + MOORED_BEYOND_PX) {
        x = hi;
    } else if (x < lo && x >= lo - MOORED_BEYOND_PX) {
        x = lo;
    }
    return std::fabs(footX - x);
}

int StairStepCount(float y0, float y1) {
    // At least four treads; e.g. a height of 30 at a rise of 5 gives 6 steps, while a height of 10
    // would give 2 and is raised to 4.
    return std::max(4, static_cast<int>(std::lround(std::fabs(y1 - y0) / Harbour::STAIR_RISE)));
}

} // namespace

bool KelvoraEngine::canGoAshore() const {
    // Needs the player afloat, the harbour panel shut, no net out, the rod idle, a boat slower
    // than 1.5 m/s and the home world.
    if (mOnFoot || mHarbourOpen || netOut() || mRod.mState != FishingRod::STATE_IDLE ||
        mBoat.speedMps() >= ASHORE_MAX_SPEED_MPS || mWorld.kind() != WORLD_HOME) {
        return false;
    }
    const float x = mBoat.mX;
    // Everything up to this x counts as lying at the harbour pier.
    if (x <= HARBOUR_ASHORE_MAX_X) {
        return true;
    }
    float x0 = 0.0f, x1 = 0.0f, deck = 0.0f;
    if (Harbour::HasBeachIsland(mWorld.kind())) {
        Harbour::IslandJetty(mWorld.kind(), x0, x1, deck);
        // E.g. a jetty from 3000 to 3200 accepts boat x from 3010 to 3220.
        if (x >= x0 + JETTY_ASHORE_FROM_PX && x <= x1 + JETTY_ASHORE_BEYOND_PX) {
            return true;
        }
    }
    if (Harbour::HasRuinIsland(mWorld.kind())) {
        Harbour::RuinJetty(mWorld.kind(), x0, x1, deck);
        if (x >= x0 + JETTY_ASHORE_FROM_PX && x <= x1 + JETTY_ASHORE_BEYOND_PX) {
            return true;
        }
    }
    return false;
}

bool KelvoraEngine::canBoard() const {
    // Boarding works only from the ground, and outside the beach only on the lower level, where
    // the boats lie.
    if (!mOnFoot || mFootMode != FOOT_GROUND || (mFootArea != AREA_BEACH && mFootLevel != 0)) {
        return false;
    }
    float lo = 0.0f, hi = 0.0f;
    WalkRange(mWorld.kind(), mFootArea, 0, lo, hi);
    float d = BoatDistance(mFootX, mBoat.mX, lo, hi);
    // The second boat counts only when it was left in this world.
    if (mParkedWorld == mWorld.kind()) {
        d = std::min(d, BoatDistance(mFootX, mParkedX, lo, hi));
    }
    return d < BOARD_REACH_PX;
}

// Returns -1 when no step should sound (afloat, inside, on a palm); otherwise a surface code
// chosen by mode, area, level and x, which footstep receives.
int KelvoraEngine::footSurface() const {
    if (!mOnFoot) {
        return -1;
    }
    switch (mFootMode) {
    case FOOT_STAIRS_UP:
    case FOOT_STAIRS_DOWN:
        return mFootArea == AREA_BEACH ? 0 : 3; // the hut ladders are wooden
    case FOOT_PLATFORM:
        return 0;
    case FOOT_INSIDE:
    case FOOT_PALM:
        return -1;
    case FOOT_GROUND:
        break;
    }
    // On the ruin's lower level the surface code changes at the landing x.
    if (mFootArea == AREA_RUIN && mFootLevel == 0 && mFootX >= Harbour::RuinLandingX(mWorld.kind())) {
        return 3;
    }
    if (mFootArea == AREA_BEACH) {
        float x0 = 0.0f, x1 = 0.0f, deck = 0.0f;
        Harbour::IslandJetty(mWorld.kind(), x0, x1, deck);
        // On the beach the code changes past the jetty's east end.
        return mFootX <= x1 ? 0 : 1;
    }
    return mFootLevel == 1 ? 2 : 0;
}

// One key does both: on foot it only boards, afloat it goes ashore or gives a mooring hint.
void KelvoraEngine::onFootToggle() {
    if (mOnFoot) {
        if (!canBoard()) {
            showMessage("%s", Tr("Walk back to the boat to board.", "Zum Einsteigen zurück zum Boot gehen."));
            return;
        }
        mOnFoot = false;
        mFootMode = FOOT_GROUND;
        float lo = 0.0f, hi = 0.0f;
        WalkRange(mWorld.kind(), mFootArea, 0, lo, hi);
        // The parked boat is taken only when strictly nearer; equal distances keep the current
        // one.
        if (mParkedWorld == mWorld.kind() &&
            BoatDistance(mFootX, mParkedX, lo, hi) < BoatDistance(mFootX, mBoat.mX, lo, hi)) {
            // Take the other boat; the one that brought us stays where it is.
            const float leftX = mBoat.mX;
            const float leftFacing = mBoat.facingDir();
            mBoat.reset(mParkedX, static_cast<float>(mParkedFacing));
            // The two boats are the cutter and the net boat, so taking the other one flips the
            // variant.
            mBoat.setVariant(mBoat.variant() == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER);
            mParkedX = leftX;
            // Stored as -1 or +1; a facing of exactly zero counts as +1.
            mParkedFacing = leftFacing < 0.0f ? -1 : 1;
            mNet.reset();
            mRod.reset(mBoat.rodTipWorld());
        }
        if (mBoat.variant() == BOAT_NET) {
            showMessage("%s", Tr("On the net boat. S: lower the net, W: haul it in.",
                                 "Auf dem Netzboot. S: Netz ablassen, W: einholen."));
        } else {
            showMessage("%s", Tr("On the cutter.", "Auf dem Kutter."));
        }
        return;
    }

    // Both jetty spans are read up front for the hints and the area choice below.
    float islandX0 = 0.0f, islandX1 = 0.0f, ruinX0 = 0.0f, ruinX1 = 0.0f, deck = 0.0f;
    Harbour::IslandJetty(mWorld.kind(), islandX0, islandX1, deck);
    Harbour::RuinJetty(mWorld.kind(), ruinX0, ruinX1, deck);
    const float boatX = mBoat.mX;
    if (!canGoAshore()) {
        // There is no pier or jetty in the south to hint at.
        if (mWorld.kind() != WORLD_HOME) {
            return;
        }
        if (boatX <= PIER_HINT_MAX_X) {
            showMessage("%s", Tr("Moor at the pier: stop the boat and reel in the line.",
                                 "Am Steg anlegen: Boot anhalten und Angel einholen."));
        } else if ((Harbour::HasBeachIsland(mWorld.kind()) &&
                    Near(boatX, 0.5f * (islandX0 + islandX1), JETTY_HINT_REACH_PX)) ||
                   (Harbour::HasRuinIsland(mWorld.kind()) &&
                    Near(boatX, 0.5f * (ruinX0 + ruinX1), JETTY_HINT_REACH_PX))) {
            showMessage("%s", Tr("Moor at the jetty: stop the boat and reel in the line.",
                                 "Am Steg anlegen: Boot anhalten und Angel einholen."));
        }
        return;
    }

    // E.g. ruin jetty 3000 to 3200 and a boat at 3210: it lies within 3220, so the ruin is chosen
    // and x is clamped into 3006..3198, giving 3198. Past that window the beach island is used
    // with the same 6 and 2 insets.
    if (boatX <= HARBOUR_AREA_MAX_X) {
        mFootArea = AREA_HARBOUR;
        mFootX = boatX - 10.0f;
    } else if (boatX <= ruinX1 + JETTY_ASHORE_BEYOND_PX) {
        mFootArea = AREA_RUIN;
        mFootX = std::clamp(boatX, ruinX0 + 6.0f, ruinX1 - 2.0f);
    } else {
        mFootArea = AREA_BEACH;
        mFootX = std::clamp(boatX, islandX0 + 6.0f, islandX1 - 2.0f);
    }
    // Every foot field is reset so no stair, hut, palm or tap state from an earlier walk carries
    // over.
    mFootLevel = 0;
    mFootY = GroundY(mWorld.kind(), mFootArea, 0, mFootX, mWater);
    mOnFoot = true;
    mFootMode = FOOT_GROUND;
    mFootFacing = 1;
    mFootWalk = 0.0f;
    mFootMoving = false;
    mFootT = 0.0f;
    mFootHut = -1;
    mFootPalm = -1;
    mFootStepIndex = 0;
    mFootStairStep = -1;
    mFootTapUp = false;
    mFootTapDown = false;
    // Moored: the boat stays where it was left, to be boarded again.
    mBoat.mVx = 0.0f;
    showMessage("%s", Tr("You go ashore.", "Du gehst an Land."));
}

// mFootT runs from 0 at the bottom to 1 at the top, so a descent starts at 1.
void KelvoraEngine::startFlight(float x0, float y0, float x1, float y1, bool upwards) {
    mStairX0 = x0;
    mStairY0 = y0;
    mStairX1 = x1;
    mStairY1 = y1;
    mFootMode = upwards ? FOOT_STAIRS_UP : FOOT_STAIRS_DOWN;
    mFootT = upwards ? 0.0f : 1.0f;
}

// Every door counts toward the same visit total that picks village and hut greetings.
void KelvoraEngine::enterDoor(const char* greeting) {
    mFootMode = FOOT_INSIDE;
    ++mHutVisits;
    showMessage("%s", greeting);
}

// dir is the horizontal input, negative for left; the position before the update is kept to
// measure movement at the end.
void KelvoraEngine::updateOnFoot(int dtMs, float dir, bool up, bool down) {
    const float dt = static_cast<float>(dtMs) / 1000.0f;
    const float xBefore = mFootX;
    const float yBefore = mFootY;
    // Walking along [lo, hi]: also pulls a position from outside the range back in.
    auto walk = [&](float lo, float hi) {
        const float speed = mFootRunning ? RUN_SPEED_PX : WALK_SPEED_PX;
        mFootX = std::clamp(mFootX + dir * speed * dt, lo, hi);
        if (dir > 0.0f) {
            mFootFacing = 1;
        } else if (dir < 0.0f) {
            mFootFacing = -1;
        }
    };

    switch (mFootMode) {
    case FOOT_GROUND: {
        float lo = 0.0f, hi = 0.0f;
        WalkRange(mWorld.kind(), mFootArea, mFootLevel, lo, hi);
        walk(lo, hi);
        mFootY = GroundY(mWorld.kind(), mFootArea, mFootLevel, mFootX, mWater);
        float sx0 = 0.0f, sy0 = 0.0f, sx1 = 0.0f, sy1 = 0.0f;
        // Harbour and ruin have stairs between two levels; the beach has hut ladders and palms
        // instead, handled after this block.
        if (mFootArea == AREA_HARBOUR || mFootArea == AREA_RUIN) {
            AreaStairs(mWorld.kind(), mFootArea, sx0, sy0, sx1, sy1);
            if (mFootLevel == 0) {
                // On the lower level W at the stairs' foot climbs; at the harbour, W at the fish
                // hall opens the harbour panel instead.
                if (up && Near(mFootX, sx0, STAIRS_REACH_PX)) {
                    startFlight(sx0, sy0, sx1, sy1, true);
                } else if (up && mFootArea == AREA_HARBOUR &&
                           Near(mFootX, Harbour::HALL_WX, Harbour::HALL_DOOR_REACH)) {
                    setHarbourOpen(true);
                }
            } else if (down && Near(mFootX, sx1, STAIRS_REACH_PX)) {
                startFlight(sx0, sy0, sx1, sy1, false);
            } else if (up && mFootArea == AREA_HARBOUR) {
                for (const Harbour::VillageDoor& door : Doors()) {
                    if (Near(mFootX, door.x, VILLAGE_DOOR_REACH_PX)) {
                        mFootDoorKind = door.kind;
                        // The walker snaps to the door's x; the greeting alternates between two
                        // lines by the parity of the visit count.
                        mFootX = door.x;
                        const int parity = mHutVisits % 2;
                        enterDoor(Say(VILLAGE_GREETINGS[door.kind][parity]));
                        break;
                    }
                }
            }
            break;
        }
        // Only W does anything here: near a hut ladder it starts the climb to 1.5 units inside the
        // hut's west edge, otherwise near a palm base it starts up the palm.
        if (!up) {
            break;
        }
        const std::vector<Harbour::IslandHut>& huts = Huts(mWorld.kind());
        for (size_t i = 0; i < huts.size(); ++i) {
            const Harbour::IslandHut& hut = huts[i];
            if (Near(mFootX, hut.stairsX, HUT_STAIRS_REACH_PX)) {
                mFootHut = static_cast<int>(i);
                startFlight(hut.stairsX, hut.stairsY, hut.x0 + 1.5f, hut.floorY, true);
                break;
            }
        }
        // A hut ladder in reach wins over a palm.
        if (mFootMode != FOOT_GROUND) {
            break;
        }
        for (int i = 0; i < Harbour::IslandPalmCount(mWorld.kind()); ++i) {
            if (Near(mFootX, Harbour::IslandPalmBaseX(mWorld.kind(), i), PALM_REACH_PX)) {
                mFootMode = FOOT_PALM;
                mFootPalm = i;
                mFootT = 0.0f;
                mFootGotCoconut = false;
                break;
            }
        }
        break;
    }

    case FOOT_STAIRS_UP:
    case FOOT_STAIRS_DOWN: {
        // Flight time grows with the treads but is at least 1.1 s; e.g. 25 treads take 1.5 s.
        const int n = StairStepCount(mStairY0, mStairY1);
        const float flightS = std::max(1.1f, 0.06f * static_cast<float>(n));
        // Up and down together, or neither: the walker stands on the step.
        const bool climbing = up && !down;
        const bool descending = down && !up;
        if (climbing) {
            mFootT = std::min(1.0f, mFootT + dt / flightS);
            mFootMode = FOOT_STAIRS_UP;
        } else if (descending) {
            mFootT = std::max(0.0f, mFootT - dt / flightS);
            mFootMode = FOOT_STAIRS_DOWN;
        }
        // Rounded tread index; e.g. 6 treads at t 0.4 gives floor(2.9) = 2. A new index plays a
        // step, except the first one after entering a flight, when the stored index is -1.
        const int k = static_cast<int>(std::floor(mFootT * static_cast<float>(n) + 0.5f));
        if (k != mFootStairStep) {
            if (mFootStairStep >= 0) {
                footstep(footSurface(), k & 1, false); // a flight is never run
            }
            mFootStairStep = k;
        }
        // x moves smoothly along the flight while y changes tread by tread.
        mFootX = mStairX0 + (mStairX1 - mStairX0) * mFootT;
        mFootY = mStairY0 + (mStairY1 - mStairY0) * static_cast<float>(k) / static_cast<float>(n);
        const float rise = mStairX1 > mStairX0 ? 1.0f : -1.0f; // +1: the flight rises to the right
        if (mStairX1 != mStairX0) {
            // Faces uphill while climbing and downhill while descending; a vertical flight keeps
            // the last facing.
            mFootFacing = (mFootMode == FOOT_STAIRS_UP) == (rise > 0.0f) ? 1 : -1;
        }
        // The top of a beach ladder lands on the hut platform; elsewhere the walker goes to level
        // 1, a small step past the top in the flight's direction.
        if (mFootT >= 1.0f && climbing) {
            if (mFootArea == AREA_BEACH) {
                mFootMode = FOOT_PLATFORM;
                mFootX = mStairX1 + 0.5f;
                mFootY = mStairY1;
            } else {
                mFootMode = FOOT_GROUND;
                mFootLevel = 1;
                mFootX = mStairX1 + STEP_OFF_PX * rise;
                mFootY = GroundY(mWorld.kind(), mFootArea, 1, mFootX, mWater);
            }
        } else if (mFootT <= 0.0f && descending) {
            mFootMode = FOOT_GROUND;
            mFootLevel = 0;
            mFootX = mStairX0 - STEP_OFF_PX * rise;
            mFootY = GroundY(mWorld.kind(), mFootArea, 0, mFootX, mWater);
        }
        break;
    }

    case FOOT_PLATFORM: {
        const Harbour::IslandHut* hut = HutAt(mWorld.kind(), mFootHut);
        if (!hut) {
            break; // no such hut: stand where we are
        }
        walk(hut->x0 + 1.5f, hut->x0 + hut->w - 1.5f);
        mFootY = hut->floorY;
        // W at the door goes in; S near the platform's west end, where the ladder arrives, starts
        // down it.
        if (up && Near(mFootX, hut->door, HUT_DOOR_REACH_PX)) {
            mFootDoorKind = -1;
            enterDoor(Say(HUT_GREETINGS[(mHutVisits + mFootHut) % 3]));
        } else if (down && mFootX < hut->x0 + 6.0f) {
            startFlight(hut->stairsX, hut->stairsY, hut->x0 + 1.5f, hut->floorY, false);
        }
        break;
    }

    case FOOT_INSIDE:
        if (mFootArea == AREA_HARBOUR) {
            // Inside a village building the walker stays at the door; S steps out 4 units east
            // onto the village level.
            mFootY = Harbour::VillageFootY(mFootX);
            if (down) {
                mFootMode = FOOT_GROUND;
                mFootLevel = 1;
                mFootX += 4.0f;
                mFootY = Harbour::VillageFootY(mFootX);
            }
        } else if (const Harbour::IslandHut* hut = HutAt(mWorld.kind(), mFootHut)) {
            mFootX = hut->door;
            mFootY = hut->floorY;
            if (down) {
                mFootMode = FOOT_PLATFORM;
                mFootX = hut->door + 4.0f;
            }
        }
        break;

    case FOOT_PALM:
        if (up) {
            // Up and down together cancel exactly, each moving 0.35 of the trunk per second.
            mFootT = std::min(PALM_TOP, mFootT + PALM_CLIMB_PER_S * dt);
        }
        if (down) {
            mFootT = std::max(0.0f, mFootT - PALM_CLIMB_PER_S * dt);
        }
        if (PalmExists(mWorld.kind(), mFootPalm)) {
            float px = 0.0f, py = 0.0f;
            Harbour::IslandPalmTrunk(mWorld.kind(), mFootPalm, mFootT, px, py);
            // The walker is offset from the trunk point at the current height.
            mFootX = px - 2.5f;
            mFootY = py + 6.0f;
        }
        mFootFacing = 1;
        // The coconut message shows once per climb, since the flag is cleared when a palm climb
        // starts.
        if (mFootT >= PALM_TOP && !mFootGotCoconut) {
            mFootGotCoconut = true;
            showMessage("%s", Tr("You pick a coconut.", "Du pflückst eine Kokosnuss."));
        }
        // At the foot, S steps off 3 units west of the palm base.
        if (mFootT <= 0.0f && down) {
            mFootMode = FOOT_GROUND;
            if (PalmExists(mWorld.kind(), mFootPalm)) {
                mFootX = Harbour::IslandPalmBaseX(mWorld.kind(), mFootPalm) - 3.0f;
            }
            mFootY = Harbour::FootY(mWorld.kind(), mFootX);
        }
        break;
    }

    // The pontoon rides the waves: only walking along it counts as moving.
    const bool bobbing = mFootMode == FOOT_GROUND && mFootArea == AREA_RUIN && mFootLevel == 0;
    // E.g. 2 units along and 1 unit of height adds 3, so flights and palms also advance the walk
    // phase.
    const float moved = std::fabs(mFootX - xBefore) + (bobbing ? 0.0f : std::fabs(mFootY - yBefore));
    // This flag gates the ground footsteps in walkAshore.
    mFootMoving = moved > 0.01f;
    mFootWalk += WALK_CYCLE_PER_PX * moved;
}

void KelvoraEngine::walkAshore(int dtMs, float dir, bool upHeld, bool downHeld) {
    // Taps are consumed here, so a key pressed and released between frames still counts for one
    // update.
    const bool up = upHeld || mFootTapUp;
    const bool down = downHeld || mFootTapDown;
    mFootTapUp = false;
    mFootTapDown = false;
    // With the harbour panel open the walker gets no input but is still updated, so height and
    // movement stay current.
    if (mHarbourOpen) {
        updateOnFoot(dtMs, 0.0f, false, false);
    } else {
        updateOnFoot(dtMs, dir, up, down);
    }
    // A step every pi / 0.45 (about 7 units) of walking; the flights sound their own steps.
    const int step = static_cast<int>(std::floor(mFootWalk / PI_F));
    // On flights the index is only tracked, so leaving a flight plays no extra ground step.
    if (mFootMode == FOOT_STAIRS_UP || mFootMode == FOOT_STAIRS_DOWN) {
        mFootStepIndex = step;
        return;
    }
    // Clearing the tread index makes the next flight's first tread silent.
    mFootStairStep = -1;
    // A step sounds only on a new index, while moving and on a surface; the parity alternates
    // between 0 and 1.
    if (step != mFootStepIndex) {
        mFootStepIndex = step;
        const int surface = footSurface();
        if (surface >= 0 && mFootMoving) {
            footstep(surface, step & 1, mFootRunning);
        }
    }
}

void KelvoraEngine::updateFootPrompt() {
    // The state indexes PROMPTS; on foot it starts at 1 with a boat in reach, else 2, and more
    // specific places override it.
    int state = 0;
    if (!mOnFoot) {
        state = canDock() ? PROMPT_AFLOAT_DOCK : 0;
    } else {
        state = canBoard() ? 1 : 2;
        float sx0 = 0.0f, sy0 = 0.0f, sx1 = 0.0f, sy1 = 0.0f;
        AreaStairs(mWorld.kind(), mFootArea, sx0, sy0, sx1, sy1);
        const bool ground = mFootMode == FOOT_GROUND;
        if (mFootArea == AREA_HARBOUR && ground && mFootLevel == 1) {
            // Upper village level: the down-stairs prompt at the top of the flight, else plain
            // walking; a door in reach overrides both.
            state = Near(mFootX, sx1, STAIRS_REACH_PX) ? 6 : 7;
            for (const Harbour::VillageDoor& door : Doors()) {
                if (Near(mFootX, door.x, VILLAGE_DOOR_REACH_PX)) {
                    state = 12 + door.kind;
                }
            }
        } else if (mFootArea == AREA_HARBOUR && ground) {
            if (Near(mFootX, sx0, STAIRS_REACH_PX)) {
                state = 3;
            } else if (Near(mFootX, Harbour::HALL_WX, Harbour::HALL_DOOR_REACH)) {
                state = 11;
            }
        } else if (mFootArea == AREA_HARBOUR && mFootMode == FOOT_INSIDE) {
            state = 16;
        } else if (mFootArea == AREA_RUIN && ground) {
            if (mFootLevel == 1) {
                state = Near(mFootX, sx1, STAIRS_REACH_PX) ? 6 : 7;
            } else if (Near(mFootX, sx0, STAIRS_REACH_PX)) {
                state = 3;
            }
        } else if (mFootMode == FOOT_PLATFORM) {
            const Harbour::IslandHut* hut = HutAt(mWorld.kind(), mFootHut);
            if (hut && Near(mFootX, hut->door, HUT_DOOR_REACH_PX)) {
                state = 5;
            } else if (hut && mFootX < hut->x0 + 6.0f) {
                state = 6;
            } else {
                state = 7;
            }
        } else if (mFootMode == FOOT_INSIDE) {
            state = 8;
        } else if (mFootMode == FOOT_PALM) {
            state = 9;
        } else if (mFootMode == FOOT_STAIRS_UP || mFootMode == FOOT_STAIRS_DOWN) {
            state = 10;
        } else {
            // Beach ground: a hut ladder in reach wins over a palm, and with neither the boarding
            // prompt stays.
            bool atHut = false;
            for (const Harbour::IslandHut& hut : Huts(mWorld.kind())) {
                atHut = atHut || Near(mFootX, hut.stairsX, HUT_STAIRS_REACH_PX);
            }
            bool atPalm = false;
            for (int i = 0; i < Harbour::IslandPalmCount(mWorld.kind()) && !atHut; ++i) {
                atPalm = atPalm || Near(mFootX, Harbour::IslandPalmBaseX(mWorld.kind(), i), PALM_REACH_PX);
            }
            if (atHut) {
                state = 3;
            } else if (atPalm) {
                state = 4;
            }
        }
    }
    // The language is folded in so that switching it rebuilds the prompt even when the state is
    // unchanged; e.g. state 3 in a language of value 1 gives 103.
    const int key = static_cast<int>(CurrentLanguage()) * 100 + state;
    if (key == mShownFootPrompt || !mHudFootPrompt) {
        return;
    }
    mShownFootPrompt = key;
    mHudFootPrompt->updateText("%s", Say(PROMPTS[state]));
}

// Reports, without changing anything, where the walker would stand on the ground: a flight maps to
// its foot, a hut platform or hut to beside its ladder, a village building to its doorstep on
// level 1, a palm to beside its base.
void KelvoraEngine::footStandingPlace(int& area, int& level, float& x) const {
    area = mFootArea;
    level = mFootLevel;
    x = mFootX;
    switch (mFootMode) {
    case FOOT_STAIRS_UP:
    case FOOT_STAIRS_DOWN:
        level = 0;
        x = mStairX0 - STEP_OFF_PX * (mStairX1 > mStairX0 ? 1.0f : -1.0f);
        break;
    case FOOT_PLATFORM:
        if (const Harbour::IslandHut* hut = HutAt(mWorld.kind(), mFootHut)) {
            x = hut->stairsX - STEP_OFF_PX;
        }
        break;
    case FOOT_INSIDE:
        if (mFootArea == AREA_HARBOUR) {
            level = 1;
            x = mFootX + 4.0f;
        } else if (const Harbour::IslandHut* hut = HutAt(mWorld.kind(), mFootHut)) {
            x = hut->stairsX - STEP_OFF_PX;
        }
        break;
    case FOOT_PALM:
        if (PalmExists(mWorld.kind(), mFootPalm)) {
            x = Harbour::IslandPalmBaseX(mWorld.kind(), mFootPalm) - 3.0f;
        }
        break;
    case FOOT_GROUND:
        break;
    }
    // The beach has a single level.
    if (area == AREA_BEACH) {
        level = 0;
    }
}

// Puts the walker straight onto the ground, clamping the area to 0..2, the level to 0..1 (0 on the
// beach) and x into that level's walk range; a non-finite x lands at the range's west end.
void KelvoraEngine::placeAshore(int area, int level, float x, float facing) {
    mFootArea = std::clamp(area, 0, 2);
    mFootLevel = mFootArea == AREA_BEACH ? 0 : std::clamp(level, 0, 1);
    float lo = 0.0f, hi = 0.0f;
    WalkRange(mWorld.kind(), mFootArea, mFootLevel, lo, hi);
    mFootX = std::isfinite(x) ? std::clamp(x, lo, hi) : lo;
    mFootY = GroundY(mWorld.kind(), mFootArea, mFootLevel, mFootX, mWater);
    mFootFacing = facing < 0.0f ? -1 : 1;
    mOnFoot = true;
    mFootMode = FOOT_GROUND;
    mFootMoving = false;
    mFootT = 0.0f;
    mFootHut = -1;
    mFootPalm = -1;
    mFootStairStep = -1;
    mFootTapUp = false;
    mFootTapDown = false;
}
