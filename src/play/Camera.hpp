// Which stretch of the coast is on screen: following, harbour framing, view lift, zoom easing.
#pragma once

#include "Units.hpp"
#include "Vec2.hpp"

constexpr float CAMERA_MAX_BOTTOM = 1050.0f; // lowest world y the screen's lower edge may reach
constexpr float CAMERA_ZOOM_LEVELS[3] = {1.0f, 1.5f, 2.0f};

struct CameraState {
    float mCamX = 0.0f;
    float mCamY = 0.0f;
    float mZoom = 1.0f;
    float mViewOX = 0.0f;
    float mViewOY = 0.0f;

    // Between the unzoomed screen (camera only) and the zoomed screen the player sees.
    float zoomX(float sx) const { return mZoom * (sx - mViewOX); }
    float zoomY(float sy) const { return mZoom * (sy - mViewOY); }
    float unzoomX(float x) const { return mViewOX + x / mZoom; }
    float unzoomY(float y) const { return mViewOY + y / mZoom; }
};

// Everything the camera looks at in one frame (world units, seconds).
struct CameraInputs {
    float mScreenW = 1280.0f;
    float mScreenH = 720.0f;
    bool mOnFoot = false;
    float mFootX = 0.0f;
    float mFootY = 0.0f;
    float mBoatX = 0.0f;
    float mBoatY = 0.0f;
    float mBoatVx = 0.0f; // world units per second
    bool mSouth = false;
    float mIslandLift = 0.0f; // IslandViewLift at the focus
    float mIceLift = 0.0f;    // the ice's view lift at the focus (south only)
    bool mFollowBait = true;
    bool mNetOut = false;
    Vec2 mNetMiddle;
    bool mRodOut = false;
    Vec2 mLure;
    bool mDevFreeCam = false;
    float mDevCamX = 0.0f;
    float mDevCamY = 0.0f;
    int mZoomLevel = 0;
};

namespace Camera {

// 1 west of x 1150 fading to 0 east of x 1900 (smoothstepped); 0 in the south.
float HarbourFraming(float focusX, bool south);

// One camera step; also clamps the free developer camera position in `in` (written back by caller).
void Update(CameraState& cam, CameraInputs& in, float dtS);
void UpdateZoom(CameraState& cam, const CameraInputs& in, float dtS);

} // namespace Camera
