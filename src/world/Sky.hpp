// Painters of the sky (gradient, stars, clouds, sun and moon), the water body, the light shafts
// and drifting particles, the boat's floodlight and the sea surface seen from below.
#pragma once

#include "Draw.hpp"
#include "FrameView.hpp"

class TimeOfDay;

namespace Sky {

constexpr int CLOUD_COUNT = 5;

// Gradient and stars, then the sun and the moon, then the clouds in front of them.
void DrawSky(const FrameView& view, const TimeOfDay& clock);
// Where things of the sky stand on screen: cloud i (0 ... CLOUD_COUNT - 1) and the two discs.
Vec2 CloudCentre(const FrameView& view, int i);
Vec2 SunCentre(const FrameView& view, const TimeOfDay& clock);
Vec2 MoonCentre(const FrameView& view, const TimeOfDay& clock);
// How far the sky has turned from night towards dusk and from dusk towards day (0 ... 1 each), for
// scenery on the horizon that takes the sky's tint.
void BlendFactors(const TimeOfDay& clock, float& toTwilight, float& toDay);
void DrawWater(const FrameView& view);
// Shafts of daylight under the surface and the particles drifting in them.
void DrawLightRays(const FrameView& view);
// The floodlight's beam and glow under the keel (world position).
void DrawBoatLight(const FrameView& view, Vec2 keel);
void DrawSurfaceOverlay(const FrameView& view);

} // namespace Sky
