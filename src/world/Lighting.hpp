#pragma once

#include "Vec2.hpp"

#include <SDL.h> // SDL_Color of the scenery grading below
#include <vector>

// Light under water for one frame: ambient daylight fading with depth, plus
// point lights (the lure's glow) and cone lights (the boat's floodlight).
// Positions are world px.

struct PointLight {
    Vec2 mPos;
    float mRadius;
    float mIntensity;
};

struct ConeLight {
    Vec2 mOrigin;
    Vec2 mDir;      // unit vector
    float mCosHalf; // cosine of the half opening angle
    float mRange;
    float mIntensity;
};

// Lights the engine adds each frame.
constexpr float LIGHT_LURE_RADIUS_PX = 55.0f;
constexpr float LIGHT_LURE_INTENSITY = 0.75f;
constexpr float LIGHT_FLOOD_HALF_ANGLE = 0.5f; // radians
constexpr float LIGHT_FLOOD_RANGE_PX = 320.0f;
constexpr float LIGHT_FLOOD_INTENSITY = 1.1f;
constexpr float LIGHT_FLOOD_GLOW_OFFSET_PX = 10.0f;
constexpr float LIGHT_FLOOD_GLOW_RADIUS_PX = 70.0f;
constexpr float LIGHT_FLOOD_GLOW_INTENSITY = 0.5f;
// Below this daylight the automatic floodlight switches on.
constexpr float LIGHT_FLOOD_AUTO_DAYLIGHT = 0.45f;

// Floodlight modes, persisted as "auto", "on", "off".
enum FloodlightMode {
    FLOODLIGHT_AUTO = 0,
    FLOODLIGHT_ON = 1,
    FLOODLIGHT_OFF = 2,
    FLOODLIGHT_MODE_COUNT = 3,
};

class Lighting {
  public:
    bool mFullBright = false; // every query answers fully lit
    float mDaylight = 1.0f;
    std::vector<PointLight> mPoints;
    std::vector<ConeLight> mCones;

    // Once per frame, before lights are added.
    void begin(float daylight);
    void addPoint(Vec2 pos, float radiusPx, float intensity);
    void addCone(Vec2 origin, Vec2 dir, float halfAngle, float rangePx, float intensity);
    void setFullBright(bool on) { mFullBright = on; }

    // The lure's glow at its position.
    void addLureLight(Vec2 lurePos);
    // The floodlight: a cone straight down from the keel and a glow just below it.
    void addFloodlight(Vec2 keel);

    float ambientAt(float worldY) const;
    // Unclamped light sum at p.
    float at(Vec2 p) const;
    // 0 ... 1, perceptual visibility of something at p.
    float visibilityAt(Vec2 p) const;
    float ambientVisibilityAt(float worldY) const;
};

namespace Daylight {

// mLandLight of the engine.
float LandLight(float daylight);
// Colour grading of scenery above water.
SDL_Color LitLand(SDL_Color c, float landLight, float daylight, float twilight);
// Whether the floodlight burns in the given mode.
bool FloodlightOn(int mode, float daylight);
int NextFloodlightMode(int mode);
// The message shown after toggling, in the current language.
const char* FloodlightModeMessage(int mode);

} // namespace Daylight
