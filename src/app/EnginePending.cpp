// Engine actions whose systems are still to be built. Each body says what will go there; the key
// table and the frame loop already call them in their final places.
#include "KelvoraEngine.hpp"

#include "Draw.hpp"
#include "Forage.hpp"
#include "Lang.hpp"

// seam(ashore): go ashore or aboard.
void KelvoraEngine::onFootToggle() {}
// seam(touch): the on-screen buttons.
void KelvoraEngine::updateTouchControls() {}
