// Drawing and naming of everything on the seabed of a world (the bottom animals the trawl net
// took are left out until they come back).
#pragma once

#include "Draw.hpp"
#include "FrameView.hpp"

class World;
class Lighting;
struct SeaCritter;

// Seabed painters take the frame view like every other painter.
using SeabedView = FrameView;

namespace Seabed {

constexpr float FORMATION_STEP = 6.0f; // column width of formations and the ground strip
constexpr float LIGHT_X = -0.5f;       // towards the light, upper left
constexpr float LIGHT_Y = -0.866f;
constexpr float CRAB_RANGE_PX = 70.0f; // a crab walks this far either side of home
constexpr float RIPPLE_MAX_PX = 1.3f;  // sand ripples lift or lower the ground line at most this much

// Crab walk at `time`: world x and the leg-cycle driver (moves only while the crab does).
void CrabPose(const SeaCritter& critter, float time, float& x, float& step);
// Octopus outing at `time`: world x, height above the ground, and the crawl (+/- dist, 0 at rest).
void OctopusPose(const SeaCritter& critter, float time, float& x, float& lift, float& travel);
// World position of a critter's foot at `time`.
void CritterPos(const World& world, const SeaCritter& critter, float time, float& x, float& y);

// Unlit colour of the ground surface, and the sand ripple offset in world units.
SDL_Color SurfaceColor(const World& world, float worldX);
float RippleOffset(const World& world, float worldX);

// Localised name of the seabed thing at a world point, or null.
const char* NameAt(const World& world, float wx, float wy, float time);

// Painters; each flushes its own batch. Back to front: formations, ground, details.
void DrawFormations(const World& world, const SeabedView& view);
void DrawGround(const World& world, const SeabedView& view);
void DrawDetails(const World& world, const SeabedView& view);
void Draw(const World& world, const SeabedView& view);
// A crab or octopus hanging in the net at world position pos, on its own clock.
void DrawCaught(const SeaCritter& critter, Vec2 pos, float time, const SeabedView& view);

} // namespace Seabed
