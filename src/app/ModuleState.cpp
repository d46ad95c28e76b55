#include "ModuleState.hpp"

#include "CRandom.hpp"
#include "Draw.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "SeaLife.hpp"
#include "WaterColor.hpp"

void ResetModuleState() {
    // Before the generator is re-seeded: the sharks' fresh start and the balls' first waits draw
    // from it.
    SeaLife::Reset();
    Forage::Reset();
    Forage::ResetSoundClock();
    GameSrand(GAME_RAND_START_SEED);
    SetLanguage(LANG_EN);
    SetCurrentWorld(WORLD_HOME);
    SetWaterLight(1.0f);
    ResetViewZoom();
    ResetSubmittedTriangles();
    SetCoverageCounting(false);
}
