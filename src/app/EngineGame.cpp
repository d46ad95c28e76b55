// A fresh game: world, clock, hold, money and camera back to their start.
#include "CRandom.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

#include <algorithm>
#include <cmath>

void KelvoraEngine::resetGame() {
    // Whatever was set from outside: a start that is not a number would carry NaN into the boat,
    // the camera and every painter that sizes its work by the view.
    float startX = std::isfinite(mStartX) ? std::clamp(mStartX, 45.0f, 19880.0f) : START_X_DEFAULT;
    if (mWorld.kind() != WORLD_HOME) {
        SetCurrentWorld(WORLD_HOME);
        mWorld.generate(WORLD_HOME, WorldSeedFor(WORLD_HOME), ProcessRandom());
        buildMinimap();
        updatePortalText();
    }
    mPortalMs = 0.0f;
    mParkedWorld = WORLD_HOME;
    mParkedX = 590.0f;
    mParkedFacing = 1;
    mBoat.reset(startX, 1.0f);
    mBoat.setVariant(BOAT_CUTTER);
    mWorld.resetGone();
    mRod.reset(mBoat.rodTipWorld());
    mFishes.generate(mWorld, WorldSeedFor(WORLD_HOME) + 1, ProcessRandom());
    mNet.reset();
    SeaLife::Reset();
    Forage::Reset();
    mStash = {};

    mCatches.clear();
    mMoneyCents = mStartMoneyCents;
    mLures = 10;
    mRod.setHasLure(true);
    mHarbourOpen = false;
    mOnFoot = false;
    mEquipment.reset();
    applyEquipment();
    mRod.mBrakeKg = BRAKE_DEFAULT_KG;

    mMessageMs = 0.0f;
    mTime = TimeOfDay();
    if (std::isfinite(mStartHour) && mStartHour >= 0.0f) {
        mTime.setHour(mStartHour);
    }
    mShownClockMinute = -1;
    updateCatchHud();

    const float W = static_cast<float>(GlobalScreenWidth);
    const float H = static_cast<float>(GlobalScreenHeight);
    mCamX = std::clamp(startX - W / 2.0f, 0.0f, 20000.0f - W);
    mCamY = -0.2f * H;
    mHudRefreshMs = 0;
    mAutosaveMs = 30000.0f;
    mResetArmedMs = 0.0f;
    updateCamera(100000);
}
