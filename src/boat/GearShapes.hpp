// Small triangle shapes shared by the boat and rod painters, appended to a batch so that a whole
// layer goes to the renderer in one call.
#pragma once

#include "Draw.hpp"

namespace GearShapes {

void Disc(GeometryBatch& batch, Vec2 centre, float radius, SDL_Color colour, int segments);
// Radial gradient from inner at the centre to outer at the rim.
void Glow(GeometryBatch& batch, Vec2 centre, float radius, SDL_Color inner, SDL_Color outer, int segments);
// A straight stroke of the given width; nothing for a zero-length segment.
void Line(GeometryBatch& batch, Vec2 a, Vec2 b, float width, SDL_Color colour);
// Point t (0 ... 1) on the quadratic curve a -> b (control) -> c.
Vec2 Quadratic(Vec2 a, Vec2 b, Vec2 c, float t);

} // namespace GearShapes
