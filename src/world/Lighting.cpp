/*
 * Sums the light falling on a world point for one frame. begin sets daylight and drops the
 * previous frame's lights, so it must run before the frame's add calls. at adds depth-faded
 * ambient light, quadratic point falloffs and cone contributions. The visibility queries map that
 * sum to 0 ... 1. The Daylight helpers grade scenery colours above water and cycle and describe
 * the floodlight modes.
 */
#include "Lighting.hpp"

#include "Lang.hpp"
#include "Units.hpp"

#include <algorithm>
#include <cmath>

namespace {

// The 0.6 power lifts dim light, so 0.1 becomes about 0.25. Zero or less returns 0 before pow can
// see a negative value, and anything from 1 up returns 1.
float Visibility(float light) {
    if (light <= 0.0f) {
        return 0.0f;
    }
    return std::min(1.0f, std::pow(light, 0.6f));
}

// Clamps before the cast, so 300 becomes 255 and -4 becomes 0; 254.9 truncates to 254.
Uint8 GradeChannel(float v) {
    v = std::clamp(v, 0.0f, 255.0f);
    return static_cast<Uint8>(static_cast<int>(v));
}

} // namespace

void Lighting::begin(float daylight) {
    mDaylight = daylight;
    mPoints.clear();
    mCones.clear();
}

void Lighting::addPoint(Vec2 pos, float radiusPx, float intensity) {
    mPoints.push_back({pos, radiusPx, intensity});
}

void Lighting::addCone(Vec2 origin, Vec2 dir, float halfAngle, float rangePx, float intensity) {
    // Storing the cosine lets at() compare a dot product directly, with no acos per query.
    mCones.push_back({origin, dir, std::cos(halfAngle), rangePx, intensity});
}

void Lighting::addLureLight(Vec2 lurePos) {
    addPoint(lurePos, LIGHT_LURE_RADIUS_PX, LIGHT_LURE_INTENSITY);
}

// World y grows downward, so (0, 1) points into the water below the keel.
void Lighting::addFloodlight(Vec2 keel) {
    Vec2 down;
    down.x = 0.0f;
    down.y = 1.0f;
    addCone(keel, down, LIGHT_FLOOD_HALF_ANGLE, LIGHT_FLOOD_RANGE_PX, LIGHT_FLOOD_INTENSITY);
    Vec2 glow = keel;
    glow.y += LIGHT_FLOOD_GLOW_OFFSET_PX;
    addPoint(glow, LIGHT_FLOOD_GLOW_RADIUS_PX, LIGHT_FLOOD_GLOW_INTENSITY);
}

float Lighting::ambientAt(float worldY) const {
    // Points at or above the surface count as depth 0. At full daylight, 38 m down gives e^-1 ≈
    // 0.37. At night only 0.07 remains at the surface, fading over 14 m.
    float d = worldY > 0.0f ? worldY / WORLD_UNITS_PER_M : 0.0f;
    return mDaylight * std::exp(-d / 38.0f) + (1.0f - mDaylight) * 0.07f * std::exp(-d / 14.0f);
}

float Lighting::at(Vec2 p) const {
    if (mFullBright) {
        return 1.0f;
    }
    float l = ambientAt(p.y);
    for (const PointLight& pl : mPoints) {
        float dx = p.x - pl.mPos.x;
        float dy = p.y - pl.mPos.y;
        float d = std::sqrt(dx * dx + dy * dy);
        if (d < pl.mRadius) {
            float k = 1.0f - d / pl.mRadius;
            // Quadratic falloff: halfway out to the radius gives a quarter of the intensity.
            l += pl.mIntensity * k * k;
        }
    }
    for (const ConeLight& cl : mCones) {
        float dx = p.x - cl.mOrigin.x;
        float dy = p.y - cl.mOrigin.y;
        float d = std::sqrt(dx * dx + dy * dy);
        // Skipping near-zero distances avoids dividing by d at the cone's tip.
        if (d < 0.001f || d > cl.mRange) {
            continue;
        }
        float c = (dx * cl.mDir.x + dy * cl.mDir.y) / d;
        if (c >= cl.mCosHalf) {
            // A cone of zero width (cos = 1) lights only its own axis, fully.
            float edge = cl.mCosHalf < 1.0f ? (c - cl.mCosHalf) / (1.0f - cl.mCosHalf) : 1.0f;
            float fall = 1.0f - d / cl.mRange;
            // edge runs from 0 at the rim to 1 on the axis and fall runs linearly to 0 at range.
            // Straight below the floodlight at 160 px, the cone adds 1 * 1.1 * 0.5 = 0.55.
            l += std::sqrt(std::max(0.0f, edge)) * cl.mIntensity * fall;
        }
    }
    return l;
}

float Lighting::visibilityAt(Vec2 p) const {
    return Visibility(at(p));
}

float Lighting::ambientVisibilityAt(float worldY) const {
    if (mFullBright) {
        return 1.0f;
    }
    // Ambient only: point and cone lights are not counted.
    return Visibility(ambientAt(worldY));
}

namespace Daylight {

float LandLight(float daylight) {
    // 0.16 at full night up to 1 at full daylight.
    return 0.16f + 0.84f * daylight;
}

SDL_Color LitLand(SDL_Color c, float landLight, float daylight, float twilight) {
    float l = landLight;
    float night = 1.0f - daylight;
    SDL_Color out;
    // Night shifts red down and blue up, and twilight warms red. At daylight 0 with no twilight,
    // red is scaled by 0.85 and blue by 1.35 on top of landLight.
    out.r = GradeChannel(c.r * l * (1.0f + 0.2f * twilight - 0.15f * night));
    out.g = GradeChannel(c.g * l * (1.0f + 0.03f * twilight));
    out.b = GradeChannel(c.b * l * (1.0f - 0.12f * twilight + 0.35f * night));
    out.a = c.a;
    return out;
}

// Any mode other than ON or OFF, out-of-range values included, behaves as automatic.
bool FloodlightOn(int mode, float daylight) {
    if (mode == FLOODLIGHT_ON) {
        return true;
    }
    if (mode == FLOODLIGHT_OFF) {
        return false;
    }
    return daylight < LIGHT_FLOOD_AUTO_DAYLIGHT;
}

// Cycles auto, on, off, auto. Out-of-range input is first wrapped into 0 ... 2, so -1 becomes 2
// and then 0, and 5 also leads to 0.
int NextFloodlightMode(int mode) {
    int m = mode % FLOODLIGHT_MODE_COUNT;
    if (m < 0) {
        m += FLOODLIGHT_MODE_COUNT;
    }
    return (m + 1) % FLOODLIGHT_MODE_COUNT;
}

const char* FloodlightModeMessage(int mode) {
    switch (mode) {
    case FLOODLIGHT_ON:
        return Tr("Floodlight: on", "Scheinwerfer: an");
    case FLOODLIGHT_OFF:
        return Tr("Floodlight: off", "Scheinwerfer: aus");
    // Automatic and any unknown mode share this message.
    default:
        return Tr("Floodlight: automatic", "Scheinwerfer: automatisch");
    }
}

} // namespace Daylight
