/*
 * Moves the camera each frame. Update builds a target from the walker or the boat, with lookahead,
 * harbour framing, a view lift and an optional pull toward the net or lure. It then eases the
 * camera toward that target and clamps it to the world and to a vertical band. The free developer
 * camera skips the easing and writes its clamped position back into the inputs. UpdateZoom then
 * eases the zoom and the zoom origin, so the zoomed view keeps its focus on screen.
 */
#include "Camera.hpp"

#include "MathUtil.hpp"

#include <algorithm>
#include <cmath>

namespace Camera {

float HarbourFraming(float focusX, bool south) {
    if (south) {
        return 0.0f;
    }
    // Smoothstep of a linear ramp from x 1150 to 1900. For example, focusX 1300 gives h 0.8, and
    // then 0.64 × (3 − 1.6) = 0.896.
    float h = 1.0f - std::clamp((focusX - 1150.0f) / 750.0f, 0.0f, 1.0f);
    return h * h * (3.0f - 2.0f * h);
}

void Update(CameraState& cam, CameraInputs& in, float dtS) {
    const float W = in.mScreenW;
    const float H = in.mScreenH;
    float focusX = in.mOnFoot ? in.mFootX : in.mBoatX;
    float lookahead = in.mOnFoot ? 0.0f : 1.2f * in.mBoatVx;
    float targetX = focusX - W / 2.0f + lookahead;

    float h = HarbourFraming(focusX, in.mSouth);
    float k = in.mOnFoot ? 0.5f : 0.8f;
    // Fully in the harbour (h = 1), the lookahead is dropped and the focus sits at k of the screen
    // width from the left. For the boat that is 0.8 W, so most of the view lies west of the boat.
    targetX += (focusX - k * W - targetX) * h;

    float lift = std::max(in.mIslandLift, 0.34f * h);
    if (in.mSouth) {
        lift = std::max(lift, std::max(0.08f, in.mIceLift));
    }
    if (in.mOnFoot) {
        lift = std::max(lift, 0.45f);
    }
    // Lift is a share of screen height, and more lift puts the camera higher. On foot, lift is at
    // least 0.45, so baseY is at most −0.65 H.
    float baseY = -(0.2f + lift) * H;
    float targetY = baseY;

    if (in.mFollowBait) {
        if (in.mNetOut) {
            targetX += 0.5f * (in.mNetMiddle.x - W / 2.0f - targetX);
            // baseY is the highest the view may sit, so following the net or lure can only pull it
            // down.
            targetY = std::max(baseY, in.mNetMiddle.y - H / 2.0f);
        } else if (in.mRodOut) {
            targetX += 0.65f * (in.mLure.x - W / 2.0f - targetX);
            targetY = std::max(baseY, in.mLure.y - 0.42f * H);
        }
    }

    if (in.mDevFreeCam) {
        // The clamped values are written into `in` so the caller can keep them.
        in.mDevCamX = std::clamp(in.mDevCamX, 0.0f, WORLD_LENGTH_PX - W);
        in.mDevCamY = std::clamp(in.mDevCamY, -0.6f * H, CAMERA_MAX_BOTTOM - H);
        cam.mCamX = in.mDevCamX;
        cam.mCamY = in.mDevCamY;
    } else {
        cam.mCamX += SmoothingFactor(2.5f * dtS) * (targetX - cam.mCamX);
        cam.mCamY += SmoothingFactor(2.0f * dtS) * (targetY - cam.mCamY);
        cam.mCamX = std::clamp(cam.mCamX, 0.0f, WORLD_LENGTH_PX - W);
        // The max is applied last, so baseY wins if it lies below CAMERA_MAX_BOTTOM − H.
        cam.mCamY = std::max(std::min(cam.mCamY, CAMERA_MAX_BOTTOM - H), baseY);
    }
    UpdateZoom(cam, in, dtS);
}

void UpdateZoom(CameraState& cam, const CameraInputs& in, float dtS) {
    const float W = in.mScreenW;
    const float H = in.mScreenH;
    float target = CAMERA_ZOOM_LEVELS[std::clamp(in.mZoomLevel, 0, 2)];
    float k = SmoothingFactor(6.0f * dtS);
    // Easing in log space makes zooming in and out equally fast in ratio terms. Within 0.002 of
    // the target the zoom snaps to it.
    cam.mZoom = std::exp(std::log(cam.mZoom) + (std::log(target) - std::log(cam.mZoom)) * k);
    if (std::fabs(cam.mZoom - target) < 0.002f) {
        cam.mZoom = target;
    }

    Vec2 f;
    if (in.mDevFreeCam) {
        f = {W / 2.0f, H / 2.0f};
    } else {
        Vec2 world;
        if (in.mFollowBait && in.mNetOut) {
            world = in.mNetMiddle;
        } else if (in.mFollowBait && in.mRodOut) {
            world = in.mLure;
        } else if (in.mOnFoot) {
            world = {in.mFootX, in.mFootY - 12.0f};
        } else {
            world = {in.mBoatX, in.mBoatY - 28.0f};
        }
        f = {world.x - cam.mCamX, world.y - cam.mCamY};
    }
    float c = 1.0f - 1.0f / cam.mZoom;
    Vec2 q{f.x + (W / 2.0f - f.x) * c, f.y + (H / 2.0f - f.y) * c};
    // The zoomed screen shows f at zoom × (f − o) = q. q moves from f toward the screen centre as
    // zoom grows. At zoom 1, c is 0, so o is 0. At zoom 2, the focus appears halfway between its
    // unzoomed place and the centre.
    Vec2 o{f.x - q.x / cam.mZoom, f.y - q.y / cam.mZoom};
    float m = SmoothingFactor(5.0f * dtS);
    cam.mViewOX += (o.x - cam.mViewOX) * m;
    cam.mViewOY += (o.y - cam.mViewOY) * m;
    // The origin stays within 0 … W − W/zoom, so the zoomed view never leaves the unzoomed screen.
    cam.mViewOX = std::clamp(cam.mViewOX, 0.0f, W - W / cam.mZoom);
    cam.mViewOY = std::clamp(cam.mViewOY, 0.0f, H - H / cam.mZoom);
}

} // namespace Camera
