// Engine actions whose systems are still to be built. Each body says what will go there; the key
// table and the frame loop already call them in their final places.
#include "KelvoraEngine.hpp"

#include "Draw.hpp"

void KelvoraEngine::toggleFullscreen() {
    if (!GlobalGameWindow) {
        return;
    }
    bool full = (SDL_GetWindowFlags(GlobalGameWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(GlobalGameWindow, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The choice is stored in the settings file once settings are saved.
}

void KelvoraEngine::onResetKey() {}   // R twice: new game
void KelvoraEngine::onFootToggle() {} // go ashore or aboard
bool KelvoraEngine::canEnterPortal() const {
    return false;
} // at the rock arch
void KelvoraEngine::startPortal() {}      // begins the passage to the other world
void KelvoraEngine::updatePortalText() {} // portal prompt in the current language
bool KelvoraEngine::handleDevKey(SDL_Keycode) {
    return false;
} // developer shortcuts
void KelvoraEngine::updateTouchControls() {} // on-screen buttons
void KelvoraEngine::updateTestTour(int) {}   // unattended tour through both worlds
void KelvoraEngine::loadSettings() {}        // reads the settings file
void KelvoraEngine::saveSettings() {}        // writes the settings file
void KelvoraEngine::setupSaveGame() {}       // finds and loads the save file
void KelvoraEngine::saveGame() {}            // writes the save file
