// A frame view for painter tests: camera, screen size and, where a painter needs them, the light
// model and the sea surface.
#pragma once

#include "FrameView.hpp"

inline FrameView FrameViewAt(float camX, float camY, float w = 1280.0f, float h = 720.0f,
                             const Lighting* light = nullptr, const Water* water = nullptr) {
    FrameView view;
    view.mCamX = camX;
    view.mCamY = camY;
    view.mW = w;
    view.mH = h;
    view.mLight = light;
    view.mWater = water;
    return view;
}
