// The clock, daylight and the light model as the engine drives them each frame.
#include "Forage.hpp"
#include "KelvoraEngine.hpp"
#include "Seabed.hpp"
#include "WaterColor.hpp"

// Advances the game clock each frame and hands the resulting daylight and twilight to fish, world,
// foraging, water, land and boat. Fast-forward scales the clock and the game minutes fed to
// recovery and foraging alike. updateLights reads the daylight and floodlight flag stored here,
// and lit tints land colours from the same stored values, so both see this frame's light only when
// called after it.
void KelvoraEngine::updateDaytime(int dtMs, bool fastForward) {
    float speed = fastForward ? TIME_FAST_FORWARD_SPEED : 1.0f;
    mTime.update(dtMs, speed);
    float gameMinutes = GameMinutesFor(dtMs, speed);
    mFishes.addRecoveryTime(gameMinutes);
    mWorld.addRecovery(gameMinutes);
    Forage::Update(gameMinutes, mWater.mTime, mWorld, mFishes);
    // Kept static so its storage is reused from frame to frame.
    static std::vector<Vec2> sAttractors;
    Forage::Attractors(sAttractors);
    mFishes.setForage(sAttractors);

    mDaylight = mTime.daylight();
    mTwilight = mTime.twilight();
    mLandLight = Daylight::LandLight(mDaylight);
    SetWaterLight(mDaylight);
    mFishes.setDaytime(mDaylight, mTwilight);
    mBoat.setAmbient(mDaylight, mTwilight);
    mBoatLightOn = Daylight::FloodlightOn(mBoatLightMode, mDaylight);
}

void KelvoraEngine::updateLights() {
    mLight.setFullBright(mDevMode && mDevFullBright);
    mLight.begin(mDaylight);
    if (mRod.isInWater()) {
        mLight.addLureLight(mRod.mPos);
    }
    if (mBoatLightOn) {
        mLight.addFloodlight(mBoat.keelWorld());
    }
}

SDL_Color KelvoraEngine::lit(SDL_Color c) const {
    return Daylight::LitLand(c, mLandLight, mDaylight, mTwilight);
}

void KelvoraEngine::onLightToggle() {
    mBoatLightMode = Daylight::NextFloodlightMode(mBoatLightMode);
    saveSettings();
    showMessage("%s", Daylight::FloodlightModeMessage(mBoatLightMode));
}
