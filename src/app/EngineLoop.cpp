// The frame loop: time step, events, simulation steps in their fixed order, layers back to front.
#include "CRandom.hpp"
#include "DeepSea.hpp"
#include "Draw.hpp"
#include "Forage.hpp"
#include "FrameTiming.hpp"
#include "HarbourDraw.hpp"
#include "Ice.hpp"
#include "Islands.hpp"
#include "Jellyfish.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "Polar.hpp"
#include "SeaLife.hpp"

#include <algorithm>
#include <cmath>

void KelvoraEngine::run() {
    mLastFrameTicks = SDL_GetTicks();
    while (!mQuit) {
        runOneFrame();
    }
    saveGame();
}

void KelvoraEngine::runOneFrame() {
    Uint32 now = SDL_GetTicks();
    int dtMs = ClampFrameStep(now, mLastFrameTicks);
    mLastFrameTicks = now;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    updateTouchControls();
    if (mTestMode) {
        updateTestTour(dtMs);
    }
    update(dtMs);
    if (GlobalGameRenderer) {
        renderFrame();
    }
    if (mTestMode) {
        const Uint64 ticks = SDL_GetPerformanceCounter() - frameStart;
        recordTourFrame(static_cast<float>(1000.0 * static_cast<double>(ticks) /
                                           static_cast<double>(SDL_GetPerformanceFrequency())));
    }
    if (GlobalGameRenderer) {
        SDL_RenderPresent(GlobalGameRenderer);
    }

    int sleepMs = FrameSleepMs(SDL_GetTicks() - now);
    if (sleepMs > 0) {
        SDL_Delay(static_cast<Uint32>(sleepMs));
    }
}

void KelvoraEngine::update(int dtMs, const HeldInput& held) {
    const float dt = static_cast<float>(dtMs);
    if (mSplashActive) {
        mSplashMs += dt;
        if (mSplashMs >= SPLASH_END_MS) {
            mSplashActive = false;
            if (mSplashTex) {
                SDL_DestroyTexture(mSplashTex);
                mSplashTex = nullptr;
            }
        }
        return;
    }
    if (mHelpOpen) {
        return;
    }
    updatePortal(dt);

    bool shift = held.mShift;
    mFootRunning = mOnFoot && shift;
    bool devPan = mDevMode && shift && !mOnFoot;
    if (devPan) {
        devPanCamera(held, dt);
    }
    float throttle = 0.0f;
    if (!devPan) {
        throttle = (held.mRight ? 1.0f : 0.0f) - (held.mLeft ? 1.0f : 0.0f);
    }
    if (mHarbourOpen || mPortalMs > 0.0f) {
        throttle = 0.0f;
    }
    // On foot, walking takes the throttle; the boat gets none.
    if (mOnFoot) {
        walkAshore(dtMs, throttle, !devPan && held.mUp, !devPan && held.mDown);
        throttle = 0.0f;
    }

    bool allowTurn = mRod.mState == FishingRod::STATE_IDLE && !mOnFoot && !netOut();
    // Neither the hall's panel nor the passage through the arch leaves the gear to the player.
    const bool gearFree = !mHarbourOpen && mPortalMs <= 0.0f;
    bool giveLine = gearFree && !mOnFoot && !devPan && held.mDown;
    bool reel = gearFree && !mOnFoot && !devPan && held.mUp;
    if (mRod.isOut() || netOut()) {
        throttle *= 0.4f;
    }

    updateDaytime(dtMs, held.mTimeLapse);
    mWater.update(dtMs);
    mBoat.update(dtMs, throttle, mWater, 45.0f, 19880.0f, allowTurn, ProcessRandom());
    mBoat.setCaptainAboard(!mOnFoot);
    if (held.mDragLooser) {
        mRod.adjustBrake(-3.0f * dt / 1000.0f);
    }
    if (held.mDragTighter) {
        mRod.adjustBrake(3.0f * dt / 1000.0f);
    }
    mFishes.update(dtMs, mWorld, mWater, mBoat, mRod, ProcessRandom());

    bool netBoat = mBoat.variant() == BOAT_NET;
    const FishingRod::State rodStateBefore = mRod.mState;
    const float lineBeforeM = mRod.lineLengthM();
    float lineRate = 0.0f;
    mRod.update(dtMs, mBoat.rodTipWorld(), giveLine && !netBoat, reel && !netBoat, mWater, mWorld,
                ProcessRandom());
    if (netBoat) {
        const bool wasFull = mNet.isFull();
        // Once out, the net can be lowered while the boat turns; it cannot go out during a turn.
        const bool lower = giveLine && (mNet.isOut() || !mBoat.isTurning());
        const bool hauled = mNet.update(dtMs, lower, reel, mBoat.gantryWorld(), mBoat.mVx, mWater, mWorld,
                                        mFishes, ProcessRandom());
        if (mNet.enteredWater()) {
            mEngineSound.playSplash();
        }
        lineRate = mNet.rateMps();
        if (!wasFull && mNet.isFull()) {
            showMessage("%s", Tr("The net is full – W: haul it in.", "Das Netz ist voll – W: einholen."));
        }
        if (hauled) {
            netHauled();
        }
    }
    if (rodStateBefore == FishingRod::STATE_FLYING && mRod.mState == FishingRod::STATE_IN_WATER) {
        mEngineSound.playSplash();
    }
    if (!netBoat) {
        lineRate = lineRateMps(rodStateBefore, mRod.mState, lineBeforeM, mRod.lineLengthM(), dtMs);
    }
    mFishes.afterRodUpdate(mRod);
    const Vec2 netMouth = mNet.mouth();
    SeaLife::Update(dtMs, mWorld, mFishes, mRod, netOut() ? &netMouth : nullptr, mWater.mTime);
    static std::vector<Forage::SoundEvent> sBirdSounds;
    Forage::Sounds(mWater, mWater.mTime, mCamX + 0.5f * static_cast<float>(GlobalScreenWidth), 0.0f,
                   mDaylight, sBirdSounds);
    for (const Forage::SoundEvent& sound : sBirdSounds) {
        mEngineSound.playBird(sound.mSound, sound.mVolume);
        LOG_INFO("bird sound %d, volume %.2f", sound.mSound, sound.mVolume);
    }
    handleRodEvents();
    mBoat.setRodBend(mRod.mTension, mRod.pullDir());
    mEngineSound.update(mBoat.engineLoad(), mBoat.speedMps(), mBoat.isTurning(), mBoat.facingDir(), lineRate,
                        dtMs);
    updateLights();

    if (mMessageMs > 0.0f) {
        mMessageMs -= dt;
    }
    if (mResetArmedMs > 0.0f) {
        mResetArmedMs -= dt;
    }
    mAutosaveMs -= dt;
    if (mAutosaveMs <= 0.0f) {
        saveGame();
        mAutosaveMs = 30000.0f;
    }
    updateCamera(dtMs);
    updateHud(dtMs);
}

void KelvoraEngine::render() {
    if (!GlobalGameRenderer) {
        return;
    }
    renderFrame();
    SDL_RenderPresent(GlobalGameRenderer);
}

void KelvoraEngine::renderFrame() {
    SDL_SetRenderDrawColor(GlobalGameRenderer, 0, 0, 0, 255);
    SDL_RenderClear(GlobalGameRenderer);
    SetViewZoom(mZoom, mViewOX, mViewOY);

    const FrameView view = frameView();
    const bool south = view.mWorldIndex == WORLD_SOUTH;
    renderSky(view);
    renderDistantLand(view);
    // seam(scenery): distant land and the islands.
    Harbour::DrawIslands(view, view.mW);
    if (south) {
        Ice::DrawBergs(view, view.mW);
        Polar::DrawOnBerg(view, view.mW);
    }
    if (!south) {
        renderBackdrop(view); // the harbour backdrop; its lamp height goes to mLampY
    }
    renderWater(view);
    if (south) {
        Ice::DrawBergsUnderwater(view, view.mW, view.mH);
    }
    renderLightRays(view);
    renderBoatLight(view);
    renderSeabed(view);
    Forage::DrawUnderwater(view);
    mFishes.draw(view);
    SeaLife::Draw(view);
    DeepSea::Draw(view);
    Jellyfish::Draw(view);
    if (south) {
        Polar::DrawUnderwater(view, mLight, view.mW, view.mH);
    }
    renderCoast(view);
    Forage::DrawHarbourGulls(view);
    if (south) {
        Ice::DrawFloes(view, view.mW);
        Polar::DrawOnFloes(view, view.mW);
    }
    // Home: the beach island's jetty and the ruin's pontoon, in front of the water.
    if (!south) {
        Harbour::DrawIslandJetty(view, view.mW);
        Harbour::DrawRuinJetty(view, view.mW);
    }
    Forage::DrawBirds(view);
    if (south) {
        Polar::DrawAir(view, view.mW);
    }
    if (mParkedWorld == mWorld.kind()) {
        int parkedVariant = mBoat.variant() == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER;
        float tilt = 0.35f * std::atan(mWater.surfaceSlope(mParkedX));
        mBoat.drawParked(parkedVariant, mParkedX, static_cast<float>(mParkedFacing),
                         mWater.surfaceY(mParkedX), tilt, view);
    }
    if (mBoat.variant() == BOAT_NET) {
        mNet.draw(view, mBoat.gantryWorld(), mFishes);
    }
    mBoat.drawSmoke(view);
    mBoat.drawWake(view);
    mBoat.draw(view);
    if (mOnFoot && mFootMode != FOOT_INSIDE) {
        Harbour::DrawPlayer(view, mFootX, mFootY, static_cast<float>(mFootFacing), mFootWalk, mFootMoving,
                            mFootRunning);
    }
    if (mBoat.variant() == BOAT_CUTTER) {
        mRod.draw(view);
    }
    renderSurfaceOverlay(view);

    ResetViewZoom();
    renderHud();

    if (mPortalMs > 0.0f) {
        const float W = static_cast<float>(GlobalScreenWidth);
        const float H = static_cast<float>(GlobalScreenHeight);
        const int alpha = portalFadeAlpha();
        FillRectGradient(0, 0, W, H, Rgba(4, 8, 14, alpha), Rgba(4, 8, 14, alpha));
    }
    renderSplash();
}
