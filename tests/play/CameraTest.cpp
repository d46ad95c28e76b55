/*
 * Checks the camera's update functions against hand-computed positions on a 1280 by 720 view. Each
 * test fills a CameraInputs, runs Camera::Update or Camera::UpdateZoom on a CameraState, and
 * compares the resulting offsets. Most tests settle with a 100-second step, so the exponential
 * easing has fully reached its target and the expected values are plain arithmetic. One test
 * instead takes a single short step to pin the easing rate. The zoom test steps in small frames to
 * check that the view origin stays inside the screen on every frame.
 */
#include "Camera.hpp"

#include <gtest/gtest.h>

namespace {

// Only the boat's x is set and every other input keeps its default, so with no speed the
// horizontal target is the boat centred, x minus 640.
CameraInputs BoatAt(float x) {
    CameraInputs in;
    in.mBoatX = x;
    return in;
}

// A 100 s step drives the easing factor to zero: at the rate shown in EasingIsExponential,
// exp(-2.5 * 100) underflows, so the camera lands exactly on its target.
void Settle(CameraState& cam, CameraInputs& in) {
    Camera::Update(cam, in, 100.0f);
}

} // namespace

TEST(Camera, HorizontalClampsAndHarbourFraming) {
    struct Case {
        float boatX;
        float camX;
    };
    // Each row starts from a fresh camera; the east-end value 18720 puts the view's right edge at
    // 18720 + 1280 = 20000.
    const Case cases[] = {
        {45.0f, 0.0f},                 // west end
        {1000.0f, 0.0f},               // harbour: 1000 - 0.8 * 1280 = -24, clamped
        {19880.0f, 18720.0f},          // east end
        {10000.0f, 10000.0f - 640.0f}, // open coast at rest: centred
    };
    for (const Case& c : cases) {
        CameraState cam;
        CameraInputs in = BoatAt(c.boatX);
        Settle(cam, in);
        EXPECT_NEAR(cam.mCamX, c.camX, 0.01f) << c.boatX;
    }
    // HarbourFraming is 1 at 1150, 0 at 1900 and 0.5 half-way at 1525, so it falls linearly
    // between them; with the second argument true it is 0 even deep in the harbour.
    EXPECT_FLOAT_EQ(Camera::HarbourFraming(1150.0f, false), 1.0f);
    EXPECT_FLOAT_EQ(Camera::HarbourFraming(1900.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(Camera::HarbourFraming(1525.0f, false), 0.5f);
    EXPECT_FLOAT_EQ(Camera::HarbourFraming(1000.0f, true), 0.0f);
}

TEST(Camera, LookAheadAndViewLift) {
    CameraState cam;
    CameraInputs in = BoatAt(10000.0f);
    in.mBoatVx = 50.0f;
    Settle(cam, in);
    // A speed of 50 shifts the settled view 60 ahead of the centred position 9360.
    EXPECT_NEAR(cam.mCamX, 10000.0f - 640.0f + 60.0f, 0.01f);
    EXPECT_NEAR(cam.mCamY, -0.2f * 720.0f, 0.01f);

    // The lift adds straight to the vertical fraction: -(0.2 + 0.1) * 720 = -216.
    in.mIslandLift = 0.1f;
    Settle(cam, in);
    EXPECT_NEAR(cam.mCamY, -0.3f * 720.0f, 0.01f);

    // mIslandLift is still 0.1 here, yet on foot the expected height is -0.65 * 720 = -468.
    in.mOnFoot = true;
    in.mFootX = 10000.0f;
    Settle(cam, in);
    EXPECT_NEAR(cam.mCamY, -0.65f * 720.0f, 0.01f);
}

TEST(Camera, FollowsTheLureDownOnlyWhenAsked) {
    CameraState cam;
    CameraInputs in = BoatAt(10000.0f);
    // mFollowBait is left at its default, so following the lure here relies on that default being
    // true.
    in.mRodOut = true;
    in.mLure = {9800.0f, 500.0f};
    Settle(cam, in);
    EXPECT_NEAR(cam.mCamY, 500.0f - 0.42f * 720.0f, 0.01f); // lure at 42 % of the screen height
    // The view moves 65 % of the way from the boat-centred x to the lure-centred x: 9360 + 0.65 *
    // (-200) = 9230.
    float expectX = (10000.0f - 640.0f) + 0.65f * ((9800.0f - 640.0f) - (10000.0f - 640.0f));
    EXPECT_NEAR(cam.mCamX, expectX, 0.01f);

    in.mFollowBait = false;
    Settle(cam, in);
    EXPECT_NEAR(cam.mCamY, -0.2f * 720.0f, 0.01f);

    // Never lower than the deepest allowed view.
    in.mFollowBait = true;
    in.mLure = {9800.0f, 5000.0f};
    Settle(cam, in);
    // 1050 - 720 = 330 is the lowest allowed top edge, so the view's bottom never goes past 1050;
    // the developer camera is held to the same 330.
    EXPECT_NEAR(cam.mCamY, 1050.0f - 720.0f, 0.01f);
}

TEST(Camera, EasingIsExponential) {
    CameraState cam;
    cam.mCamX = 9000.0f;
    cam.mCamY = -144.0f;
    CameraInputs in = BoatAt(10000.0f);
    // Starting 360 short of the target, one 0.1 s step closes 1 - e^-0.25, about 22 % of the gap,
    // ending near 9079.6, which fixes the rate at 2.5 per second.
    Camera::Update(cam, in, 0.1f);
    float target = 10000.0f - 640.0f;
    EXPECT_NEAR(cam.mCamX, 9000.0f + (1.0f - std::exp(-0.25f)) * (target - 9000.0f), 0.01f);
}

TEST(Camera, ZoomLandsOnEachLevelAndStaysInsideTheScreen) {
    CameraState cam;
    CameraInputs in = BoatAt(10000.0f);
    Settle(cam, in);
    // Levels 1, 2 and back to 0, each given 200 frames of 0.016 s, 3.2 s in all, to arrive.
    for (int level : {1, 2, 0}) {
        in.mZoomLevel = level;
        for (int i = 0; i < 200; ++i) {
            Camera::Update(cam, in, 0.016f);
            EXPECT_GE(cam.mViewOX, 0.0f);
            // At zoom 2 the visible width is 640, so the origin must stay within 0..640; the small
            // tolerance absorbs float rounding.
            EXPECT_LE(cam.mViewOX, 1280.0f - 1280.0f / cam.mZoom + 0.001f);
            EXPECT_GE(cam.mViewOY, 0.0f);
            EXPECT_LE(cam.mViewOY, 720.0f - 720.0f / cam.mZoom + 0.001f);
        }
        // Exact comparison: the zoom must snap to the table value rather than creep towards it.
        EXPECT_EQ(cam.mZoom, CAMERA_ZOOM_LEVELS[level]); // snapped exactly
    }
    // At zoom 2 the focus (the boat, 28 px above its origin) is drawn half-way to the screen centre.
    in.mZoomLevel = 2;
    cam.mZoom = 2.0f;
    Camera::UpdateZoom(cam, in, 100.0f);
    float fx = 10000.0f - cam.mCamX;
    // The left side is where the focus is drawn after zooming; if the boat is centred, fx is 640
    // and the check forces mViewOX to 320.
    EXPECT_NEAR(2.0f * (fx - cam.mViewOX), (fx + 640.0f) / 2.0f, 0.01f);
    // The wanted vertical origin lies above the screen and is clamped to its top.
    EXPECT_FLOAT_EQ(cam.mViewOY, 0.0f);
}

TEST(Camera, DeveloperFreeCameraIsClamped) {
    CameraState cam;
    CameraInputs in = BoatAt(10000.0f);
    in.mDevFreeCam = true;
    in.mDevCamX = -50.0f;
    in.mDevCamY = 5000.0f;
    // A single 0.016 s step is enough because the free camera takes the requested position without
    // easing, after clamping it.
    Camera::Update(cam, in, 0.016f);
    // Update writes the clamped values back into the inputs, which are passed by reference: -50
    // becomes 0 and 5000 becomes 330.
    EXPECT_FLOAT_EQ(in.mDevCamX, 0.0f);
    EXPECT_FLOAT_EQ(in.mDevCamY, 330.0f);
    EXPECT_FLOAT_EQ(cam.mCamX, 0.0f);
    EXPECT_FLOAT_EQ(cam.mCamY, 330.0f);
}
