// The engine's sky, water and light passes: each hands the frame view to its painter.
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"
#include "Sky.hpp"

// The sky alone also gets the game clock mTime, beside the view.
void KelvoraEngine::renderSky(const FrameView& view) {
    Sky::DrawSky(view, mTime);
}

void KelvoraEngine::renderWater(const FrameView& view) {
    Sky::DrawWater(view);
}

void KelvoraEngine::renderLightRays(const FrameView& view) {
    Sky::DrawLightRays(view);
}

// The boat light is skipped entirely while it is off; when on, it is drawn at the keel's position
// in world coordinates.
void KelvoraEngine::renderBoatLight(const FrameView& view) {
    if (mBoatLightOn) {
        Sky::DrawBoatLight(view, boatKeelWorld());
    }
}

void KelvoraEngine::renderSurfaceOverlay(const FrameView& view) {
    Sky::DrawSurfaceOverlay(view);
}

// The view gathers camera, screen size and lighting for one frame. The world, water, light and
// octopus fields point into live objects, so a view is only good while they exist. mTime is the
// water's own clock, while mHour comes from the game clock.
FrameView KelvoraEngine::frameView() const {
    FrameView view;
    view.mCamX = mCamX;
    view.mCamY = mCamY;
    view.mW = static_cast<float>(GlobalScreenWidth);
    view.mH = static_cast<float>(GlobalScreenHeight);
    view.mZoom = mZoom;
    view.mViewOX = mViewOX;
    view.mViewOY = mViewOY;
    view.mTime = mWater.mTime;
    view.mHour = mTime.hour();
    view.mLight = &mLight;
    view.mLandLight = mLandLight;
    view.mDaylight = mDaylight;
    view.mTwilight = mTwilight;
    view.mWorld = &mWorld;
    view.mWater = &mWater;
    view.mWorldIndex = mWorld.kind();
    view.mOctopusFright = &SeaLife::OctopusFright;
    return view;
}

void KelvoraEngine::renderSeabed(const FrameView& view) {
    Seabed::Draw(mWorld, view);
}
