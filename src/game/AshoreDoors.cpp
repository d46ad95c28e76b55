// Behind the doors, up on the hut platforms and the palms: the greetings and the coconut.
#include "Ashore.hpp"

#include "AshorePlaces.hpp"
#include "Lang.hpp"

#include <algorithm>

using namespace AshorePlaces;

namespace {

// An English and a German text; Say picks one by the current language.
struct Bilingual {
    const char* mEn;
    const char* mDe;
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

// Picked by the door visits plus the hut's index, modulo 3: with four visits so far, hut 1 greets
// with entry 2.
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

// The caller picks the greeting from the count before this visit, so the first door ever entered
// reads row 0; village doors and huts share one count.
void EnterDoor(AshoreState& s, const char* greeting, Events& events) {
    s.mMode = FootMode::INSIDE;
    ++s.mHutVisits;
    events.say("%s", greeting);
}

} // namespace

// Keeps the door's kind and snaps the walker onto its x; the kind picks the row, the visits
// alternate the column.
void Ashore::enterVillageDoor(const Harbour::VillageDoor& door, Events& events) {
    mState.mDoorKind = door.kind;
    mState.mX = door.x;
    EnterDoor(mState, Say(VILLAGE_GREETINGS[door.kind][mState.mHutVisits % 2]), events);
}

void Ashore::moveOnPlatform(float dt, float dir, bool up, bool down, int screenW, Events& events) {
    AshoreState& s = mState;
    const Harbour::IslandHut* hut = hutAt(s.mHut, screenW);
    if (!hut) {
        return; // no such hut: stand where we are
    }
    // Walks the floor with 1.5 px kept clear of either edge; the height is pinned to the floor,
    // which is flat.
    walkAlong(dt, dir, hut->x0 + 1.5f, hut->x0 + hut->w - 1.5f);
    s.mY = hut->floorY;
    // Up wins when both keys are held; a door kind of -1 marks a hut's door rather than a village
    // one.
    if (up && Near(s.mX, hut->door, HUT_DOOR_REACH_PX)) {
        s.mDoorKind = -1;
        EnterDoor(s, Say(HUT_GREETINGS[(s.mHutVisits + s.mHut) % 3]), events);
    } else if (down && s.mX < hut->x0 + 6.0f) {
        startFlight(hut->stairsX, hut->stairsY, hut->x0 + 1.5f, hut->floorY, false);
    }
}

// Inside, only down does anything: it leads out 4 px east of the door, in the harbour onto the
// village level, on the beach onto the hut's platform.
void Ashore::stayInside(bool down, int screenW) {
    AshoreState& s = mState;
    if (s.mArea == ASHORE_AREA_HARBOUR) {
        s.mY = Harbour::VillageFootY(s.mX);
        if (down) {
            s.mMode = FootMode::GROUND;
            s.mLevel = 1;
            s.mX += 4.0f;
            s.mY = Harbour::VillageFootY(s.mX);
        }
    } else if (const Harbour::IslandHut* hut = hutAt(s.mHut, screenW)) {
        s.mX = hut->door;
        s.mY = hut->floorY;
        if (down) {
            s.mMode = FootMode::PLATFORM;
            s.mX = hut->door + 4.0f;
        }
    }
}

// Up and down held together cancel out unless a bound clips one of them; at 0.35 a second the top
// at 0.82 takes about 2.3 s.
void Ashore::climbPalm(float dt, bool up, bool down, Events& events) {
    AshoreState& s = mState;
    if (up) {
        s.mClimbT = std::min(PALM_TOP, s.mClimbT + PALM_CLIMB_PER_S * dt);
    }
    if (down) {
        s.mClimbT = std::max(0.0f, s.mClimbT - PALM_CLIMB_PER_S * dt);
    }
    if (PalmExists(s.mPalm)) {
        float px = 0.0f, py = 0.0f;
        Harbour::IslandPalmTrunk(ASHORE_WORLD, s.mPalm, s.mClimbT, px, py);
        s.mX = px - 2.5f;
        s.mY = py + 6.0f;
    }
    s.mFacing = 1;
    // Once per climb: starting a climb clears the flag, so each new climb to the top picks
    // another.
    if (s.mClimbT >= PALM_TOP && !s.mGotCoconut) {
        s.mGotCoconut = true;
        events.say("%s", Tr("You pick a coconut.", "Du pflückst eine Kokosnuss."));
    }
    // Stepping off needs down pressed at the foot, and puts the walker 3 px west of the palm's
    // base on the beach ground.
    if (s.mClimbT <= 0.0f && down) {
        s.mMode = FootMode::GROUND;
        if (PalmExists(s.mPalm)) {
            s.mX = Harbour::IslandPalmBaseX(ASHORE_WORLD, s.mPalm) - 3.0f;
        }
        s.mY = Harbour::FootY(ASHORE_WORLD, s.mX);
    }
}
