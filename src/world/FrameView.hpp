// What every painter needs to know about the frame being drawn: built once per frame by the engine
// and handed by const reference to each of them. Positions are world units; a world point is drawn
// at (x - mCamX, y - mCamY) before the view zoom.
#pragma once

class World;
class Water;
class Lighting;

struct FrameView {
    float mCamX = 0.0f; // world x of the screen's left edge
    float mCamY = 0.0f; // world y of the screen's top edge
    float mW = 1280.0f; // screen size in pixels
    float mH = 720.0f;
    float mZoom = 1.0f; // view zoom about (mViewOX, mViewOY), applied after the camera
    float mViewOX = 0.0f;
    float mViewOY = 0.0f;
    float mTime = 0.0f;               // water clock, seconds
    float mHour = 12.0f;              // clock hour, 0 ... 24
    const Lighting* mLight = nullptr; // null: everything fully visible
    // Grading of scenery above the waterline (the engine's mLandLight, mDaylight, mTwilight).
    float mLandLight = 1.0f;
    float mDaylight = 1.0f;
    float mTwilight = 0.0f;
    const World* mWorld = nullptr; // the current world
    const Water* mWater = nullptr; // its sea surface
    int mWorldIndex = 0;           // which world that is (home or south)
    float mDancePhase = 0.0f;      // the hula dancers' phase, kept by the game
    // How frightened the octopus living at a home x is (0 ... 1); null: always calm.
    // Asked with mFrightSource, the sea life's state it belongs to.
    float (*mOctopusFright)(const void* source, float homeX) = nullptr;
    const void* mFrightSource = nullptr;
};

// The scenery painters (harbour, islands, ice, polar animals) take the same view.
using HarbourView = FrameView;
