// The frame loop: time step, events, the game's step and what it reports, camera, drawing.
#include "Draw.hpp"
#include "FrameTiming.hpp"
#include "Ice.hpp"
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "Scene.hpp"

#include <algorithm>
#include <cmath>

// Sets mLastFrameTicks first, so the first frame's step is measured from the loop's start. Frames
// run until mQuit is set, by an event handler or by the tour. After the loop the game is saved
// once more through mSaver.
void KelvoraEngine::run() {
    mLastFrameTicks = SDL_GetTicks();
    while (!mQuit) {
        runOneFrame();
    }
    mSaver.save(mGame, mEvents);
}

// A frame runs in this order: the clamped step from the ticks since the last frame, then all
// pending SDL events, touch controls and tour, react, update and drawing. Presenting and the sleep
// that paces the frame come last.
void KelvoraEngine::runOneFrame() {
    const Uint32 now = SDL_GetTicks();
    const int dtMs = ClampFrameStep(now, mLastFrameTicks);
    mLastFrameTicks = now;

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    // Taken after the event queue is drained, so the time the tour records covers the work from
    // touch controls through drawing. It leaves out event handling, presenting and sleeping.
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    updateTouchControls();
    if (mTour.on() && mTour.advance(dtMs, mGame, mDev, mEvents)) {
        mQuit = true;
    }
    // Acts on and clears what the input handlers and the tour raised, before the game step adds
    // its own events.
    react();
    update(dtMs);
    if (GlobalGameRenderer) {
        renderFrame();
    }
    if (mTour.on()) {
        const Uint64 ticks = SDL_GetPerformanceCounter() - frameStart;
        // The counter difference divided by its frequency gives seconds, and times 1000 gives
        // milliseconds. For example, 48,000 ticks at 3,000,000 per second is 16 ms.
        mTour.recordFrame(static_cast<float>(1000.0 * static_cast<double>(ticks) /
                                             static_cast<double>(SDL_GetPerformanceFrequency())));
    }
    if (GlobalGameRenderer) {
        SDL_RenderPresent(GlobalGameRenderer);
    }

    // The Uint32 difference is the frame's work time in ms and stays right across a tick-counter
    // wrap. The delay runs only when FrameSleepMs leaves a positive remainder.
    const int sleepMs = FrameSleepMs(SDL_GetTicks() - now);
    if (sleepMs > 0) {
        SDL_Delay(static_cast<Uint32>(sleepMs));
    }
}

void KelvoraEngine::update(int dtMs) {
    update(dtMs, heldInput());
}

// The splash and the open help page each take the whole update and return early. The game, sounds,
// autosave and camera do not advance behind them.
void KelvoraEngine::update(int dtMs, const HeldInput& held) {
    const float dt = static_cast<float>(dtMs);
    if (mSplash.active()) {
        mSplash.update(dt);
        return;
    }
    if (mHud.helpOpen()) {
        mHud.updatePaused(mGame, hudFrame());
        return;
    }
    // In developer mode Shift and the arrows pan the free camera instead of steering.
    const bool devPan = mDev.on() && held.mShift && !mGame.onFoot();
    Controls controls;
    controls.mLeft = held.mLeft;
    controls.mRight = held.mRight;
    controls.mUp = held.mUp;
    controls.mDown = held.mDown;
    // The arrows are copied first and cleared after pan has used them, so the same keys do not
    // also steer the boat.
    if (devPan) {
        mDev.pan(controls, dt, mCamera);
        controls.mLeft = controls.mRight = controls.mUp = controls.mDown = false;
    }
    controls.mDragLooser = held.mDragLooser;
    controls.mDragTighter = held.mDragTighter;
    controls.mTimeLapse = held.mTimeLapse;
    controls.mRun = held.mShift;
    // The screen's centre in world units, the camera's X plus half the screen width. For example,
    // 1000 + 0.5·1280 = 1640.
    controls.mListenX = mCamera.mCamX + 0.5f * static_cast<float>(GlobalScreenWidth);
    mGame.setFullBright(mDev.fullBright());

    mGame.step(dtMs, controls, mEvents);
    feelTension();
    const Boat& boat = mGame.mBoat;
    mEngineSound.update(boat.engineLoad(), boat.speedMps(), boat.isTurning(), boat.facingDir(),
                        mGame.lineRateMps(), dtMs);
    // Runs once after the step and again after autosave, so events from either are handled before
    // the camera and HUD update.
    react();
    mSaver.tickConfirm(dtMs);
    mSaver.autosave(dtMs, mGame, mEvents);
    react();
    updateCamera(dtMs);
    mHud.update(dtMs, mGame, hudFrame());
}

// Each call consumes mEvents once and clears them at the end. A second call in the same frame
// therefore sees only events raised since the first.
void KelvoraEngine::react() {
    if (mEvents.mSave != SaveReason::NONE) {
        mSaver.save(mGame, mEvents);
    }
    for (const SoundEvent& sound : mEvents.mSounds) {
        switch (sound.mCue) {
        case SoundCue::SPLASH:
            mEngineSound.playSplash();
            break;
        case SoundCue::FOOTSTEP:
            mEngineSound.playStep(sound.mA, sound.mB, sound.mVolume);
            break;
        case SoundCue::BIRD:
            mEngineSound.playBird(sound.mA, sound.mVolume);
            break;
        case SoundCue::RECORD:
            mEngineSound.playRecord();
            break;
        }
    }
    mHud.react(mEvents, mGame, hudFrame());
    feelEvents();
    if (mEvents.mJumped) {
        mDev.followBoat();
        // After a jump, the camera follows the boat again and gets a single 100 s step, far longer
        // than any frame.
        updateCamera(100000);
        mHud.refreshStatusSoon();
    }
    mEvents.clear();
}

CameraInputs KelvoraEngine::cameraInputs() const {
    const Game& g = mGame;
    CameraInputs in;
    in.mScreenW = static_cast<float>(GlobalScreenWidth);
    in.mScreenH = static_cast<float>(GlobalScreenHeight);
    in.mOnFoot = g.onFoot();
    in.mFootX = g.ashore().x();
    in.mFootY = g.ashore().y();
    in.mBoatX = g.mBoat.mX;
    in.mBoatY = g.mBoat.mY;
    in.mBoatVx = g.mBoat.mVx;
    in.mSouth = g.worldKind() == WORLD_SOUTH;
    // The island and ice lifts use the walker's X ashore and the boat's X afloat. The ice lift
    // applies only in the south world.
    const float focusX = in.mOnFoot ? in.mFootX : g.mBoat.mX;
    in.mIslandLift = IslandViewLift(g.worldKind(), focusX);
    in.mIceLift = in.mSouth ? Ice::ViewLift(focusX) : 0.0f;
    in.mNetOut = g.netOut();
    in.mNetMiddle = g.mNet.bagMiddle();
    in.mFollowBait = mPrefs.mFollowBait;
    in.mRodOut = g.mRod.isOut();
    in.mLure = g.mRod.mPos;
    // Developer mode may change the gathered inputs here. The zoom level is set after this call,
    // so any change it makes to the zoom is overwritten.
    mDev.cameraInputs(in);
    in.mZoomLevel = mPrefs.mZoomLevel;
    return in;
}

void KelvoraEngine::updateCamera(int dtMs) {
    CameraInputs in = cameraInputs();
    Camera::Update(mCamera, in, static_cast<float>(dtMs) / 1000.0f);
    mDev.cameraClamped(in);
}

HudFrame KelvoraEngine::hudFrame() const {
    HudFrame frame;
    frame.mCamera = mCamera;
    frame.mTouchLayout = mTouch.isEnabled();
    frame.mShowChart = mPrefs.mShowChart;
    frame.mFollowBait = mPrefs.mFollowBait;
    frame.mDevMode = mDev.on();
    frame.mDevCamFree = mDev.camFreeFlag();
    frame.mDevFullBright = mDev.fullBrightFlag();
    // The highlighted hall row is reported only while a pad is connected, and -1 otherwise.
    frame.mPadHallRow = mPad.connected() ? mPadHallRow : -1;
    return frame;
}

FrameView KelvoraEngine::frameView() const {
    return SceneView(mGame, mCamera);
}

// Draws and presents on its own, with no update. It does nothing when there is no renderer.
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
    // The scene is drawn under the camera's zoom and offset. The zoom is reset before the HUD and
    // controls, so they draw in screen coordinates.
    SetViewZoom(mCamera.mZoom, mCamera.mViewOX, mCamera.mViewOY);
    DrawScene(frameView(), mGame, SceneExtras{mHud.hallSign()});
    ResetViewZoom();
    mHud.draw(mGame, hudFrame(), mTouch);
    mControls.draw();

    const int fade = mGame.voyage().fadeAlpha();
    if (fade > 0) {
        const float W = static_cast<float>(GlobalScreenWidth);
        const float H = static_cast<float>(GlobalScreenHeight);
        // The same colour at both ends gives a flat dark veil. It lies over the HUD, and only the
        // splash is drawn above it.
        FillRectGradient(0, 0, W, H, Rgba(4, 8, 14, fade), Rgba(4, 8, 14, fade));
    }
    mSplash.draw();
}
