#include "ModuleState.hpp"

#include "CRandom.hpp"
#include "Draw.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Seabed.hpp"
#include "WaterColor.hpp"

void ResetModuleState() {
    GameSrand(GAME_RAND_START_SEED);
    SetLanguage(LANG_EN);
    SetCurrentWorld(WORLD_HOME);
    SetWaterLight(1.0f);
    Seabed::ResetGone();
    ResetViewZoom();
    ResetSubmittedTriangles();
    SetCoverageCounting(false);
}
