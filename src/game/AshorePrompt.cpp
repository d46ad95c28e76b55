// The one-line prompt ashore (and afloat where one can go ashore): which one, and its text.
#include "Ashore.hpp"

#include "AshorePlaces.hpp"
#include "Boat.hpp"
#include "FishHall.hpp"
#include "KeyLabels.hpp"
#include "Lang.hpp"

using namespace AshorePlaces;

namespace {

// The English and German text of one prompt, chosen by Tr.
struct Bilingual {
    const char* mEn;
    const char* mDe;
};

// In the order of AshorePrompt.
constexpr Bilingual PROMPTS[] = {
    {"{ashore}: go ashore", "{ashore}: an Land gehen"},
    {"{left}/{right}: walk ({run}: run)  ·  {ashore}: board",
     "{left}/{right}: gehen ({run}: laufen)  ·  {ashore}: einsteigen"},
    {"{left}/{right}: walk  ·  back to the boat to board",
     "{left}/{right}: gehen  ·  zum Einsteigen zurück zum Boot"},
    {"{up}: climb the stairs", "{up}: Treppe hinauf"},
    {"{up}: climb the palm", "{up}: auf die Palme klettern"},
    {"{up}: enter the hut", "{up}: in die Hütte gehen"},
    {"{down}: go down the stairs", "{down}: Treppe hinunter"},
    {"{left}/{right}: walk", "{left}/{right}: gehen"},
    {"In the hut  ·  {down}: go outside", "In der Hütte  ·  {down}: hinausgehen"},
    {"{up}/{down}: climb up/down", "{up}/{down}: hinauf/hinunter klettern"},
    {"{up}/{down}: up/down the stairs", "{up}/{down}: Treppe hinauf/hinunter"},
    {"{up}: enter the fish hall", "{up}: in die Fischhalle"},
    {"{up}: knock and go in", "{up}: anklopfen und hinein"},
    {"{up}: enter the church", "{up}: in die Kirche"},
    {"{up}: enter the lighthouse", "{up}: in den Leuchtturm"},
    {"{up}: visit the keeper", "{up}: den Wärter besuchen"},
    {"Inside  ·  {down}: go outside", "Drinnen  ·  {down}: hinausgehen"},
    {"{hall}: fish hall  ·  {ashore}: go ashore", "{hall}: Fischhalle  ·  {ashore}: an Land gehen"},
};
constexpr int PROMPT_COUNT = static_cast<int>(sizeof(PROMPTS) / sizeof(PROMPTS[0]));
// Ties the table to the enum: a prompt added without its text stops the build.
static_assert(PROMPT_COUNT == static_cast<int>(AshorePrompt::FISH_HALL_OR_ASHORE) + 1);

// Every door in reach is checked, so of two in reach the last in the list wins; the kind is an
// offset from KNOCK, so kind 1 gives 12 + 1, ENTER_CHURCH.
AshorePrompt AtVillageDoor(AshorePrompt otherwise, float x) {
    AshorePrompt prompt = otherwise;
    for (const Harbour::VillageDoor& door : Doors()) {
        if (Near(x, door.x, VILLAGE_DOOR_REACH_PX)) {
            prompt = static_cast<AshorePrompt>(static_cast<int>(AshorePrompt::KNOCK) + door.kind);
        }
    }
    return prompt;
}

} // namespace

std::string PromptText(AshorePrompt prompt) {
    const int i = static_cast<int>(prompt);
    // A value outside the table falls back to the first prompt rather than reading past its end.
    const Bilingual& text = PROMPTS[i >= 0 && i < PROMPT_COUNT ? i : 0];
    return KeyText(Tr(text.mEn, text.mDe));
}

AshorePrompt Ashore::prompt(const AshoreInputs& in) const {
    const AshoreState& s = mState;
    if (!s.mOnFoot) {
        // Afloat, the fish hall is offered beside going ashore when the boat may dock there with
        // the rod idle and the net in; otherwise the go-ashore prompt is returned either way.
        const bool gearIn = in.mRodIdle && !in.mNetOut;
        return FishHall::CanDock(in.mWorld, in.mBoat.mX, in.mBoat.speedMps(), gearIn)
                   ? AshorePrompt::FISH_HALL_OR_ASHORE
                   : AshorePrompt::GO_ASHORE;
    }
    // The ground prompt where nothing closer applies: board when a boat is in reach, else the hint
    // to walk back.
    const AshorePrompt walking = canBoard(in) ? AshorePrompt::BOARD : AshorePrompt::BACK_TO_BOAT;
    float sx0 = 0.0f, sy0 = 0.0f, sx1 = 0.0f, sy1 = 0.0f;
    AreaStairs(s.mArea, sx0, sy0, sx1, sy1);
    const bool ground = s.mMode == FootMode::GROUND;
    const bool harbour = s.mArea == ASHORE_AREA_HARBOUR;
    // On the village level a door in reach overrides the stairs-down prompt.
    if (harbour && ground && s.mLevel == 1) {
        return AtVillageDoor(
            Near(s.mX, sx1, STAIRS_REACH_PX) ? AshorePrompt::DOWN_STAIRS : AshorePrompt::WALK, s.mX);
    }
    if (harbour && ground) {
        // On the pier the stairs come before the hall's door, in the same order as moveOnGround
        // acts on up.
        if (Near(s.mX, sx0, STAIRS_REACH_PX)) {
            return AshorePrompt::CLIMB_STAIRS;
        }
        return Near(s.mX, Harbour::HALL_WX, Harbour::HALL_DOOR_REACH) ? AshorePrompt::ENTER_FISH_HALL
                                                                      : walking;
    }
    if (harbour && s.mMode == FootMode::INSIDE) {
        return AshorePrompt::INSIDE;
    }
    // The ruin has no doors: only its flight changes the prompt.
    if (s.mArea == ASHORE_AREA_RUIN && ground) {
        if (s.mLevel == 1) {
            return Near(s.mX, sx1, STAIRS_REACH_PX) ? AshorePrompt::DOWN_STAIRS : AshorePrompt::WALK;
        }
        return Near(s.mX, sx0, STAIRS_REACH_PX) ? AshorePrompt::CLIMB_STAIRS : walking;
    }
    switch (s.mMode) {
    // Mirrors moveOnPlatform: the door within 5 px first, then the west 6 px where down leads to
    // the ladder.
    case FootMode::PLATFORM: {
        const Harbour::IslandHut* hut = hutAt(s.mHut, in.mScreenW);
        if (hut && Near(s.mX, hut->door, HUT_DOOR_REACH_PX)) {
            return AshorePrompt::ENTER_HUT;
        }
        return hut && s.mX < hut->x0 + 6.0f ? AshorePrompt::DOWN_STAIRS : AshorePrompt::WALK;
    }
    case FootMode::INSIDE:
        return AshorePrompt::IN_HUT;
    case FootMode::PALM:
        return AshorePrompt::PALM_UP_DOWN;
    // The harbour's and the ruin's flights end up here too, as only their ground and the harbour's
    // inside are handled above.
    case FootMode::STAIRS_UP:
    case FootMode::STAIRS_DOWN:
        return AshorePrompt::STAIRS_UP_DOWN;
    case FootMode::GROUND:
        break;
    }
    // On the beach: a hut's ladder first, then a palm.
    for (const Harbour::IslandHut& hut : huts(in.mScreenW)) {
        if (Near(s.mX, hut.stairsX, HUT_STAIRS_REACH_PX)) {
            return AshorePrompt::CLIMB_STAIRS;
        }
    }
    for (int i = 0; i < Harbour::IslandPalmCount(ASHORE_WORLD); ++i) {
        if (Near(s.mX, Harbour::IslandPalmBaseX(ASHORE_WORLD, i), PALM_REACH_PX)) {
            return AshorePrompt::CLIMB_PALM;
        }
    }
    return walking;
}
