// Engine actions whose systems are still to be built. Each body says what will go there; the key
// table and the frame loop already call them in their final places.
#include "KelvoraEngine.hpp"

#include "Draw.hpp"
#include "Forage.hpp"
#include "Lang.hpp"

// seam(dev): the other developer shortcuts.
bool KelvoraEngine::handleDevKey(SDL_Keycode key) {
    if (key == SDLK_b) {
        // A bait ball 15 m ahead of the boat.
        Forage::SpawnAt(mWorld, mBoat.mX + 150.0f * mBoat.facingDir());
        showMessage("%s", Tr("DEV: bait ball", "DEV: Futterfischballen"));
        return true;
    }
    return false;
}
// seam(touch): the on-screen buttons.
void KelvoraEngine::updateTouchControls() {}
// seam(tour): the unattended tour through both worlds.
void KelvoraEngine::updateTestTour(int) {}
