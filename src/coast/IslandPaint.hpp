// Painting the islands off the coast: the pieces shared by the island painters (and their tests).
// Everything here takes world coordinates in the island's art space through the Painter.
#pragma once

#include "HarbourPaint.hpp"

#include <functional>
#include <vector>

namespace Harbour {

// An arched opening in a ruin wall: a rectangle from `bottom` up to bottom - h + halfW, topped by a
// half circle of radius halfW, so the whole opening is h high.
struct RuinOpening {
    float cx;
    float bottom;
    float halfW;
    float h;
};

// The x range of the painter's space on screen through the view zoom, widened by margin.
void VisibleSpan(const Painter& p, float screenW, float margin, float& lo, float& hi);

// Whether (x, y) lies inside any of the openings.
bool InOpening(const std::vector<RuinOpening>& ops, float x, float y);

// One coursed stone wall over [x0, x1] standing on `ground`, up to its broken top top(x), with its
// openings cut out; `round` shades it like a tower.
void RuinWall(Painter& p, float x0, float x1, float ground, const std::function<float(float)>& top,
              const std::vector<RuinOpening>& ops, bool round, unsigned seed);

// The ruin at its unit size around (cx, ground): the caller sets the painter's scale.
void DrawRuin(Painter& p, float cx, float ground, unsigned seed);

// The beach island centred at art x cx.
void DrawBeachIsland(Painter& p, const IslandDef& isl, float cx);
// A hut on stilts whose platform spans [x0, x0 + w] above the sand at `ground`.
void DrawHut(Painter& p, float x0, float w, float ground, unsigned seed);
// The campfire standing on `ground` at x.
void DrawCampfire(Painter& p, float x, float ground);
// 0.35 by day ... 1 at night: how strongly the campfire's halo shows.
float CampfireGlow(float daylight);
// The flicker of the campfire's flames at time t (about 0.5 ... 1.1).
float CampfireFlicker(float t);

// The plank jetty's lamp post standing on the deck at (x, deckTop).
void DrawJettyLamp(Painter& p, float x, float deckTop);

} // namespace Harbour
