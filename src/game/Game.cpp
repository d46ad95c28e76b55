// A game's life: built, reset to a new game, and stepped in the fixed order of the simulation.
#include "Game.hpp"

#include "KeyLabels.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "WaterColor.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Metres per second the line ran out (+) or in (-) over one step; 0 when the rod changed state.
float LineRateMps(int stateBefore, int stateAfter, float lineBeforeM, float lineAfterM, int dtMs) {
    if (stateBefore != stateAfter || dtMs <= 0) {
        return 0.0f;
    }
    const float rate = 1000.0f * (lineAfterM - lineBeforeM) / static_cast<float>(dtMs);
    return std::isfinite(rate) ? rate : 0.0f;
}

} // namespace

Game::Game() : Game(GameStart{}) {}

Game::Game(const GameStart& start) : mStart(start) {
    mWorld.generate(WORLD_HOME, WorldSeedFor(WORLD_HOME), mRng);
    reset();
}

float Game::gameMinutesTotal() const {
    return static_cast<float>(mTime.day() - 1) * static_cast<float>(TIME_MINUTES_PER_DAY) +
           mTime.hour() * 60.0f;
}

void Game::loadWorld(int world) {
    const int kind = KnownWorld(world);
    mWorld.generate(kind, WorldSeedFor(kind), mRng);
    mNet.reset();
    mRod.reset(mBoat.rodTipWorld());
    mFishes.generate(mWorld, WorldSeedFor(kind) + 1, mRng);
    SeaLife::Reset(mSeaLife, mRng);
    Forage::Reset(mForage, mRng);
}

void Game::reset() {
    // Whatever was set from outside: a start that is not a number would carry NaN into the boat,
    // the camera and every painter that sizes its work by the view.
    const float startX = std::isfinite(mStart.mStartX) ? std::clamp(mStart.mStartX, BOAT_MIN_X, BOAT_MAX_X)
                                                       : GAME_START_X_DEFAULT;
    if (mWorld.kind() != WORLD_HOME) {
        mWorld.generate(WORLD_HOME, WorldSeedFor(WORLD_HOME), mRng);
    }
    mVoyage.reset();
    mBoat.reset(startX, 1.0f);
    mBoat.setVariant(BOAT_CUTTER);
    mWorld.resetGone();
    mRod.reset(mBoat.rodTipWorld());
    mFishes.generate(mWorld, WorldSeedFor(WORLD_HOME) + 1, mRng);
    mNet.reset();
    SeaLife::Reset(mSeaLife, mRng);
    Forage::Reset(mForage, mRng);

    mHold.reset(mStart.mStartMoneyCents);
    mJournal.reset();
    mRod.setHasLure(true);
    mHallOpen = false;
    mAshore.reset();
    applyEquipment();
    mRod.mBrakeKg = BRAKE_DEFAULT_KG;
    mDragKeys.reset();

    mTime = TimeOfDay();
    if (std::isfinite(mStart.mStartHour) && mStart.mStartHour >= 0.0f) {
        mTime.setHour(mStart.mStartHour);
    }
    mLineRateMps = 0.0f;
    refreshDaylight();
}

// The light of the clock as it stands, so that a new or loaded game is drawn in its own light
// before its first step.
void Game::refreshDaylight() {
    mDaylight = mTime.daylight();
    mTwilight = mTime.twilight();
    mLandLight = Daylight::LandLight(mDaylight);
    mFloodlightOn = Daylight::FloodlightOn(mFloodlightMode, mDaylight);
}

void Game::step(int dtMs, const Controls& controls, Events& events) {
    const float dt = static_cast<float>(dtMs);
    if (mVoyage.stepPassage(dt)) {
        enterWorld(mWorld.kind() == WORLD_HOME ? WORLD_SOUTH : WORLD_HOME, events);
    }

    const bool onFoot = mAshore.onFoot();
    float throttle = (controls.mRight ? 1.0f : 0.0f) - (controls.mLeft ? 1.0f : 0.0f);
    if (mHallOpen || mVoyage.passageRunning()) {
        throttle = 0.0f;
    }
    // On foot, walking takes the throttle; the boat gets none.
    if (onFoot) {
        stepAshore(dtMs, throttle, controls, events);
        throttle = 0.0f;
    }

    const bool allowTurn = mRod.mState == FishingRod::STATE_IDLE && !onFoot && !netOut();
    // Neither the hall's panel nor the passage through the arch leaves the gear to the player.
    const bool gearFree = !mHallOpen && !mVoyage.passageRunning() && !onFoot;
    const bool giveLine = gearFree && controls.mDown;
    const bool reel = gearFree && controls.mUp;
    if (mRod.isOut() || netOut()) {
        throttle *= GAME_GEAR_THROTTLE;
    }

    stepDaytime(dtMs, controls.mTimeLapse);
    mWater.update(dtMs);
    mDance.step(dt / 1000.0f, mDaylight);
    mBoat.update(dtMs, throttle, mWater, BOAT_MIN_X, BOAT_MAX_X, allowTurn, mRng);
    mBoat.setCaptainAboard(!onFoot);
    mRod.adjustBrake(mDragKeys.step(mRod.brakeKg(), controls.mDragLooser, controls.mDragTighter, dt) -
                     mRod.brakeKg());
    mFishes.update(dtMs, mWorld, mWater, mBoat, mRod, mRng);
    stepGear(dtMs, giveLine, reel, events);

    mFishes.afterRodUpdate(mRod);
    const Vec2 netMouth = mNet.mouth();
    SeaLife::Update(mSeaLife, dtMs, mWorld, mFishes, mRod, netOut() ? &netMouth : nullptr, mWater.mTime,
                    mRng);
    Forage::Sounds(mForage, mWorld.kind(), mWater, mWater.mTime, controls.mListenX, 0.0f, mDaylight,
                   mBirdSounds, mRng);
    for (const Forage::SoundEvent& sound : mBirdSounds) {
        events.sound(SoundCue::BIRD, sound.mSound, 0, sound.mVolume);
        LOG_INFO("bird sound %d, volume %.2f", sound.mSound, sound.mVolume);
    }
    handleRodEvents(events);
    // A day at sea: afloat out of the harbour basin, or anywhere in the south.
    if (!onFoot && (mWorld.kind() != WORLD_HOME || mBoat.mX > FishHall::DOCK_MAX_X_PX)) {
        mJournal.atSea(mTime.day());
    }
    mBoat.setRodBend(mRod.mTension, mRod.pullDir());
    stepLights();
}

void Game::stepGear(int dtMs, bool giveLine, bool reel, Events& events) {
    const bool netBoat = mBoat.variant() == BOAT_NET;
    const FishingRod::State rodStateBefore = mRod.mState;
    const float lineBeforeM = mRod.lineLengthM();
    mRod.update(dtMs, mBoat.rodTipWorld(), giveLine && !netBoat, reel && !netBoat, mWater, mWorld, mRng);
    if (netBoat) {
        const bool wasFull = mNet.isFull();
        // Once out, the net can be lowered while the boat turns; it cannot go out during a turn.
        const bool lower = giveLine && (mNet.isOut() || !mBoat.isTurning());
        const bool hauled =
            mNet.update(dtMs, lower, reel, mBoat.gantryWorld(), mBoat.mVx, mWater, mWorld, mFishes, mRng);
        if (mNet.enteredWater()) {
            events.sound(SoundCue::SPLASH);
        }
        mLineRateMps = mNet.rateMps();
        if (!wasFull && mNet.isFull()) {
            events.message(
                KeyText(Tr("The net is full – {up}: haul it in.", "Das Netz ist voll – {up}: einholen.")));
        }
        if (hauled) {
            netHauled(events);
        }
    }
    if (rodStateBefore == FishingRod::STATE_FLYING && mRod.mState == FishingRod::STATE_IN_WATER) {
        events.sound(SoundCue::SPLASH);
    }
    if (!netBoat) {
        mLineRateMps = LineRateMps(rodStateBefore, mRod.mState, lineBeforeM, mRod.lineLengthM(), dtMs);
    }
}

void Game::stepDaytime(int dtMs, bool fastForward) {
    const float speed = fastForward ? TIME_FAST_FORWARD_SPEED : 1.0f;
    mTime.update(dtMs, speed);
    const float gameMinutes = GameMinutesFor(dtMs, speed);
    mFishes.addRecoveryTime(gameMinutes);
    mWorld.addRecovery(gameMinutes);
    Forage::Update(mForage, gameMinutes, mWater.mTime, mWorld, mFishes, mRng);
    Forage::Attractors(mForage, mWorld.kind(), mAttractors);
    mFishes.setForage(mAttractors);

    refreshDaylight();
    mFishes.setDaytime(mDaylight, mTwilight);
    mBoat.setAmbient(mDaylight, mTwilight);
}

void Game::stepLights() {
    mLight.setFullBright(mFullBright);
    mLight.begin(mDaylight);
    if (mRod.isInWater()) {
        mLight.addLureLight(mRod.mPos);
    }
    if (mFloodlightOn) {
        mLight.addFloodlight(mBoat.keelWorld());
    }
}

void Game::setFloodlightMode(int mode) {
    mFloodlightMode = mode >= 0 && mode <= 2 ? mode : 0;
    mFloodlightOn = Daylight::FloodlightOn(mFloodlightMode, mDaylight);
}

void Game::toggleFloodlight(Events& events) {
    setFloodlightMode(Daylight::NextFloodlightMode(mFloodlightMode));
    events.say("%s", Daylight::FloodlightModeMessage(mFloodlightMode));
}
