// The engine's side of the camera: gathers what the camera follows and keeps its state.
#include "Ice.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"

// Gathers the camera's inputs from engine state. The island and ice lift follow the walker while
// on foot and the boat otherwise; ice lift applies only in the South world, and the free camera
// only in developer mode.
CameraInputs KelvoraEngine::cameraInputs() const {
    CameraInputs in;
    in.mScreenW = static_cast<float>(GlobalScreenWidth);
    in.mScreenH = static_cast<float>(GlobalScreenHeight);
    in.mOnFoot = mOnFoot;
    in.mFootX = mFootX;
    in.mFootY = mFootY;
    in.mBoatX = mBoat.mX;
    in.mBoatY = mBoat.mY;
    in.mBoatVx = mBoat.mVx;
    in.mSouth = mWorld.kind() == WORLD_SOUTH;
    float focusX = mOnFoot ? mFootX : mBoat.mX;
    in.mIslandLift = IslandViewLift(mWorld.kind(), focusX);
    in.mIceLift = in.mSouth ? Ice::ViewLift(focusX) : 0.0f;
    in.mNetOut = netOut();
    in.mNetMiddle = mNet.bagMiddle();
    in.mFollowBait = mCamFollowBait;
    in.mRodOut = mRod.isOut();
    in.mLure = mRod.mPos;
    in.mDevFreeCam = mDevMode && mDevCamFree;
    in.mDevCamX = mDevCamX;
    in.mDevCamY = mDevCamY;
    in.mZoomLevel = mZoomLevel;
    return in;
}

// Runs the camera on copies of the engine's fields with dt in seconds and writes them back. The
// developer position is taken back only while free, so its clamped value carries into the next
// frame.
void KelvoraEngine::updateCamera(int dtMs) {
    CameraState cam{mCamX, mCamY, mZoom, mViewOX, mViewOY};
    CameraInputs in = cameraInputs();
    Camera::Update(cam, in, static_cast<float>(dtMs) / 1000.0f);
    if (in.mDevFreeCam) {
        mDevCamX = in.mDevCamX;
        mDevCamY = in.mDevCamY;
    }
    mCamX = cam.mCamX;
    mCamY = cam.mCamY;
    mZoom = cam.mZoom;
    mViewOX = cam.mViewOX;
    mViewOY = cam.mViewOY;
}

// A zoom-only pass that writes back the zoom and the view offset but leaves the camera position as
// it was.
void KelvoraEngine::updateZoom(int dtMs) {
    CameraState cam{mCamX, mCamY, mZoom, mViewOX, mViewOY};
    Camera::UpdateZoom(cam, cameraInputs(), static_cast<float>(dtMs) / 1000.0f);
    mZoom = cam.mZoom;
    mViewOX = cam.mViewOX;
    mViewOY = cam.mViewOY;
}
