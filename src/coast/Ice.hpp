// The ice of the Southern Ocean: the mountain range on the horizon, nine icebergs (six far ones
// drawn with parallax, three near ones floating in the play plane with a large mass under water)
// and the floes drifting on the waves. Also tells the camera how far to lift its view near tall
// bergs, the chart where the bergs are, the polar animals where to stand, and names bergs and floes.
//
// Module-level tables and free functions; the only state is the floe list, built on first use.
// Positions are world units of 0.1 m; a berg's width and height are screen pixels, which equal
// world units for the near bergs.
#pragma once

#include "FrameView.hpp"

#include <SDL.h>
#include <vector>

class Water;

namespace Ice {

enum BergKind { BERG_TABULAR = 0, BERG_DOME = 1, BERG_PINNACLE = 2 };

struct Berg {
    BergKind mKind;
    float mAnchorM;    // centre x, metres from the west end
    float mParallax;   // 1 = in the play plane; below 1 = farther away, moving slower
    float mWidth;      // pixels
    float mHeight;     // pixels above the waterline
    float mUnderDepth; // pixels below the waterline; 0 = no submerged part drawn
    unsigned mSeed;    // shape noise
};

constexpr int BERG_COUNT = 9;
// A berg this close to the play plane floats in it.
constexpr float NEAR_PARALLAX = 0.999f;

struct MapMark {
    float mX; // world units
    float mW; // the berg's width
    float mH; // the berg's height
};

const Berg& BergAt(int i); // 0 <= i < BERG_COUNT
bool IsNear(const Berg& b);
// Height above the waterline at the berg's own coordinate u (-1 ... 1 across its width), with
// roughness; 0 outside.
float BergTop(const Berg& b, float u);
// The same silhouette without the roughness, for shading slopes.
float BergShape(const Berg& b, float u);
// Depth of the submerged mass below the waterline; it is 1.3 times as wide, so 0 for |u| >= 1.3.
float BergBottom(const Berg& b, float u);
// Screen x of the berg's centre for a camera at camX on a screen W wide.
float BergScreenX(const Berg& b, float W, float camX);

// The ice light: bluish at night, warm at dusk; haze > 0 pulls it towards the distant air colour.
SDL_Color LitColor(const HarbourView& view, SDL_Color c, float haze);

// The mountains on the horizon, drawn last in the sky pass (screen y of the horizon; the sky's
// blend factors). Nothing when horizon <= 0.
void DrawMountains(float W, float horizon, float camX, float toTwilight, float toDay);
// Above-water parts of all bergs, far to near; after the islands, before the water.
void DrawBergs(const HarbourView& view, float W);
// Submerged parts of the near bergs; right after the water body.
void DrawBergsUnderwater(const HarbourView& view, float W, float H);
// The floes; after the underwater creatures, before the birds. Needs a sea surface.
void DrawFloes(const HarbourView& view, float W);

// Fraction of the screen height the camera should keep above the water near a berg (0 ... 0.3).
float ViewLift(float boatX);

int FloeCount();
// Where floe i is now: centre x, y of its top surface, width and tilt (radians). False for a bad i.
bool FloeAt(int i, const Water& water, float time, float& x, float& topY, float& w, float& angle);

// The near tabular berg and the walkable span of its top (world x).
const Berg& NearTabular();
void NearTabularTop(float& x0, float& x1);
// World y where feet stand on the near tabular berg at x; it rides the waves.
float NearTabularTopY(const Water& water, float x);

// One mark per berg, in table order.
void MapMarks(std::vector<MapMark>& out);

// "Iceberg", its submerged part or "Ice floe" at a world point, or null.
const char* NameAt(const HarbourView& view, float W, float wx, float wy);

} // namespace Ice
