// The engine's side of the sound: when the mixer holds, the reel's line rate.
#include "KelvoraEngine.hpp"

#include <cmath>

void KelvoraEngine::updateSoundPause() {
    mEngineSound.setPaused(mHelpOpen || !mWindowFocused);
}

float KelvoraEngine::lineRateMps(int stateBefore, int stateAfter, float lineBeforeM, float lineAfterM,
                                 int dtMs) {
    if (stateBefore != stateAfter || dtMs <= 0) {
        return 0.0f;
    }
    const float rate = 1000.0f * (lineAfterM - lineBeforeM) / static_cast<float>(dtMs);
    return std::isfinite(rate) ? rate : 0.0f;
}
