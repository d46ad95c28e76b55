// The two island jetties, drawn in front of the water: the beach island's plank jetty, and the
// ruin's floating pontoon with its gangway, stone landing and stairs.
#include "HarbourDraw.hpp"
#include "IslandPaint.hpp"

#include "Water.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace Harbour {
namespace {

// Slack added to both ends of the visibility tests in DrawIslandJetty and DrawRuinJetty, so a
// jetty is still drawn while it is just past the screen edge.
constexpr float CULL = 20.0f;
// Spacing of the plank jetty's piles: PaintJetty puts the first pile 4 in from x0 and adds one
// every PILE_STEP.
constexpr float PILE_STEP = 23.0f;
constexpr float PONTOON_DECK = 2.6f; // thickness of the pontoon's plank deck

// All of these except LANTERN and LAMP_HALO go through p.lit before drawing. The lamp draws those
// two as they stand.
const SDL_Color PILE = {78, 60, 44, 255};
const SDL_Color PLANKS = {118, 90, 62, 255};
const SDL_Color PLANK_EDGE = {156, 124, 88, 255};
const SDL_Color PLANK_GAP = {70, 52, 38, 255};
const SDL_Color SUNK = {30, 52, 60, 255}; // what wood turns to deep in the water
const SDL_Color IRON = {52, 52, 58, 255};
const SDL_Color LANTERN = {255, 214, 120, 255};
const SDL_Color LANTERN_GLASS = {150, 164, 172, 255};
const SDL_Color LAMP_HALO = {150, 110, 50, 255};
const SDL_Color FLOAT_BODY = {62, 70, 80, 255};
const SDL_Color CHAIN = {58, 56, 54, 255};
const SDL_Color STONE = {140, 132, 118, 255};
const SDL_Color STONE_JOINT = {92, 86, 78, 255};

// The clamp keeps the float inside the Uint8 range before the cast.
SDL_Color WithAlpha(SDL_Color c, float a) {
    c.a = static_cast<Uint8>(std::clamp(a, 0.0f, 255.0f));
    return c;
}

// A pile from just above the deck down to `bottom`, darkening and fading once under water.
void Pile(Painter& p, float x, float top, float bottom, float halfW) {
    // The water surface is taken as y 0, with y growing downward. If the pile ends above it
    // (bottom < 0), the waterline becomes `bottom`, so the whole pile is dry and the wet part is
    // skipped.
    const SDL_Color wood = p.lit(PILE);
    const float waterline = std::min(bottom, 0.0f);
    if (waterline > top) {
        p.rect(x - halfW, top, x + halfW, waterline, wood);
    }
    // The wet part runs from the waterline to `bottom`. It fades from a half-sunk tone at the top
    // to SUNK at alpha 40. For example, top -5 and bottom 12 give a dry -5..0 and a wet 0..12.
    if (bottom > waterline) {
        const SDL_Color sunk = p.lit(SUNK);
        p.rectV(x - halfW, waterline, x + halfW, bottom, MixColor(wood, sunk, 0.5f), WithAlpha(sunk, 40.0f));
    }
}

// A plank deck between x0 and x1 with its top at `top`, `thick` deep.
void Deck(Painter& p, float x0, float x1, float yTop0, float yTop1, float thick, float plankW) {
    const SDL_Color planks = p.lit(PLANKS);
    const SDL_Color edge = p.lit(PLANK_EDGE);
    const SDL_Color gap = p.lit(PLANK_GAP);
    // The front face runs from the two top heights down `thick`, so it can slope. Its lower
    // corners are darkened to 72%.
    p.quad(p.S(x0, yTop0), p.S(x1, yTop1), p.S(x1, yTop1 + thick), p.S(x0, yTop0 + thick), planks, planks,
           Scale(planks, 0.72f), Scale(planks, 0.72f));
    // A thin highlight just under the top edge follows the same slope.
    p.line(x0, yTop0 + 0.35f, x1, yTop1 + 0.35f, 0.7f, edge);
    const float len = x1 - x0;
    // Gaps are placed every plankW from x0. Any gap within 0.5 of x1 is left out, so the deck does
    // not end on a gap. plankW must be positive for the loop to stop.
    for (int k = 1;; ++k) {
        const float gx = x0 + plankW * static_cast<float>(k);
        if (gx >= x1 - 0.5f) {
            break;
        }
        // Gives the top's height at gx on the sloped top, so each gap hangs from the deck's real
        // edge.
        const float gy = yTop0 + (yTop1 - yTop0) * (gx - x0) / len;
        p.line(gx, gy + 0.7f, gx, gy + thick, 0.35f, gap);
    }
}

// A mooring chain hanging from (x, y) down to the bottom at y 120, fading out as it goes.
void Chain(Painter& p, float x, float y, float dir) {
    // There are 14 segments. Each one runs from the previous point to the next point on the curve.
    const SDL_Color chain = p.lit(CHAIN);
    const int links = 14;
    float px = x;
    float py = y;
    for (int i = 1; i <= links; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(links);
        // Sagging out from the float, then hanging steeply to the anchor.
        const float cxp = x + dir * 36.0f * (1.0f - (1.0f - f) * (1.0f - f));
        const float cyp = y + (120.0f - y) * f * f;
        // Alpha falls from about 214 on the first segment to 0 on the last.
        const float alpha = 230.0f * (1.0f - f);
        p.line(px, py, cxp, cyp, 0.9f, WithAlpha(chain, alpha));
        px = cxp;
        py = cyp;
    }
}

} // namespace

// The lamp is built as a 22-high iron post, a base plate, and a lantern centred 24.5 above the
// deck with a cap, a bottom band and a triangular roof.
void DrawJettyLamp(Painter& p, float x, float deckTop) {
    const SDL_Color iron = p.lit(IRON);
    p.rect(x - 0.8f, deckTop - 22.0f, x + 0.8f, deckTop, iron);
    p.rect(x - 1.8f, deckTop - 1.2f, x + 1.8f, deckTop, iron);
    const float ly = deckTop - 24.5f;
    // Below 0.6 daylight the glass shows the unlit LANTERN colour and a halo. The halo is scaled
    // by 1 - daylight, so it starts at 0.4 strength and reaches full strength at night.
    const bool burning = p.v.mDaylight < 0.6f;
    p.rect(x - 2.6f, ly - 3.6f, x + 2.6f, ly - 2.6f, iron);
    p.rect(x - 2.0f, ly - 2.6f, x + 2.0f, ly + 2.6f, burning ? LANTERN : p.lit(LANTERN_GLASS));
    p.rect(x - 2.4f, ly + 2.6f, x + 2.4f, ly + 3.2f, iron);
    p.tri(p.S(x - 2.8f, ly - 3.6f), p.S(x + 2.8f, ly - 3.6f), p.S(x, ly - 6.0f), iron);
    if (burning) {
        p.halo(x, ly, 34.0f, Scale(LAMP_HALO, 1.0f - p.v.mDaylight));
    }
}

// Piles are drawn first, then the dark underside, deck and lamp go over them.
void PaintJetty(Painter& p, const World& world, float x0, float x1, float deck) {
    for (int k = 0;; ++k) {
        // For example, x0 0 and x1 50 give piles at 4 and 27; the next one, at 50, is past 46 and
        // ends the loop.
        const float x = x0 + 4.0f + PILE_STEP * static_cast<float>(k);
        if (x > x1 - 4.0f) {
            break;
        }
        // A pile reaches 3 below the ground at its x, but never ends less than 2 below the deck.
        Pile(p, x, deck - 2.0f, std::max(world.groundY(x) + 3.0f, deck + 2.0f), 1.6f);
    }
    // The dark strip under the deck reaches x1 + 6, as the deck itself does.
    p.rect(x0, deck + 1.0f, x1 + 6.0f, deck + 2.2f, p.lit(PLANK_GAP));
    // The deck top is at deck - 3, 4 deep, with 6-wide planks. The lamp stands on that same top.
    Deck(p, x0, x1 + 6.0f, deck - 3.0f, deck - 3.0f, 4.0f, 6.0f);
    DrawJettyLamp(p, x0 + 10.0f, deck - 3.0f);
}

// Pile lengths come from the world's ground height, so nothing is drawn without a world or without
// the beach island.
void DrawIslandJetty(const HarbourView& v, float screenW) {
    if (!v.mWorld || !HasBeachIsland(v.mWorldIndex)) {
        return;
    }
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    IslandJetty(v.mWorldIndex, x0, x1, deck);
    // The jetty is culled when the camera is past its east end, or when its west end lies more
    // than a screen width (plus CULL) to the camera's right.
    if (v.mCamX > x1 + CULL || x0 - v.mCamX > screenW + CULL) {
        return;
    }
    Painter p(v);
    PaintJetty(p, *v.mWorld, x0, x1, deck);
    p.flush();
}

// Every pontoon height comes from RuinFloatDeckY with the water state, so nothing is drawn without
// water.
void DrawRuinJetty(const HarbourView& v, float screenW) {
    const int world = v.mWorldIndex;
    if (!v.mWater || !HasRuinIsland(world)) {
        return;
    }
    const Water& water = *v.mWater;
    float x0 = 0.0f;
    float x1 = 0.0f;
    float deck = 0.0f;
    RuinJetty(world, x0, x1, deck);
    float bottomX = 0.0f;
    float bottomY = 0.0f;
    float topX = 0.0f;
    float topY = 0.0f;
    RuinStairs(world, bottomX, bottomY, topX, topY);
    // The east bound is the stair top. The west bound is widened by 90 so the west mooring chain,
    // which swings 36 west of x0, is not cut off.
    if (v.mCamX > topX + CULL || (x0 - 90.0f) - v.mCamX > screenW + CULL) {
        return;
    }
    Painter p(v);
    const float floatEnd = RuinFloatEndX(world);
    const float gangEnd = RuinGangwayEndX(world);
    // The pontoon from x0 to floatEnd is split into RUIN_FLOAT_SECTIONS equal lengths.
    const float len = (floatEnd - x0) / static_cast<float>(RUIN_FLOAT_SECTIONS);

    // Chains are drawn first so the pontoon covers their tops. They hang from the deck's
    // underside, the west one swinging west and the east one east.
    Chain(p, x0 + 1.0f, RuinFloatDeckY(world, x0, water) + PONTOON_DECK, -1.0f);
    Chain(p, floatEnd - 1.0f, RuinFloatDeckY(world, floatEnd, water) + PONTOON_DECK, 1.0f);

    // Four rigid sections, each riding the waves on two floats.
    const SDL_Color floatBody = p.lit(FLOAT_BODY);
    for (int i = 0; i < RUIN_FLOAT_SECTIONS; ++i) {
        // Each section is inset 0.3 at both ends, which leaves a 0.6 gap between neighbours. Its
        // deck is straight between the wave heights at its two ends, so a section tilts rather
        // than bends.
        const float a = x0 + len * static_cast<float>(i) + 0.3f;
        const float b = x0 + len * static_cast<float>(i + 1) - 0.3f;
        const float ya = RuinFloatDeckY(world, a, water);
        const float yb = RuinFloatDeckY(world, b, water);
        for (float f : {0.3f, 0.7f}) {
            const float fx = a + f * (b - a);
            // Floats sit at 30% and 70% along the tilted line, below the deck's underside. They
            // are drawn before the deck so the deck covers their tops.
            const float fy = ya + f * (yb - ya) + PONTOON_DECK + 1.8f;
            p.disc(fx, fy, 5.0f, 2.4f, Scale(floatBody, 1.15f), Scale(floatBody, 0.7f), 12);
        }
        Deck(p, a, b, ya, yb, PONTOON_DECK, 3.2f);
    }

    // The gangway from the pontoon's end up to the landing.
    const SDL_Color iron = p.lit(IRON);
    // The gangway slopes from the pontoon's moving end height to the landing top. It overlaps the
    // pontoon by 1 and the landing by 0.5 so no seam shows.
    const float gy0 = RuinFloatDeckY(world, floatEnd, water);
    const float gy1 = bottomY + 1.0f;
    Deck(p, floatEnd - 1.0f, gangEnd + 0.5f, gy0, gy1, 1.6f, 2.5f);
    // The handrail runs 7 above the gangway, with a post at each end.
    p.line(floatEnd, gy0 - 7.0f, gangEnd, gy1 - 7.0f, 0.6f, iron);
    p.line(floatEnd + 0.4f, gy0, floatEnd + 0.4f, gy0 - 7.0f, 0.6f, iron);
    p.line(gangEnd - 0.4f, gy1, gangEnd - 0.4f, gy1 - 7.0f, 0.6f, iron);

    // The stone landing and its quay wall, fading into the water.
    const SDL_Color stone = p.lit(STONE);
    const SDL_Color joint = p.lit(STONE_JOINT);
    // This equals gy1, so the gangway meets the landing flush.
    const float landTop = bottomY + 1.0f;
    // The quay wall runs from the landing top down to y 70 and fades to transparent, half-dark
    // stone.
    p.rectV(gangEnd, landTop, x1 + 2.0f, 70.0f, stone, WithAlpha(Scale(stone, 0.5f), 0.0f));
    p.rect(gangEnd, landTop, x1 + 2.0f, landTop + 0.8f, Scale(stone, 1.15f));
    // Three joints are drawn 4 apart, each fainter than the last: alpha 195, 135 and 75.
    for (int row = 1; row < 4; ++row) {
        const float y = landTop + 4.0f * static_cast<float>(row);
        p.rect(gangEnd, y - 0.25f, x1 + 2.0f, y + 0.25f,
               WithAlpha(joint, 255.0f - 60.0f * static_cast<float>(row)));
    }

    DrawStairs(p, bottomX, bottomY, topX, topY);

    // The lamp stands on the pontoon's wave-following deck height at its x, so it rises and falls
    // with the pontoon.
    DrawJettyLamp(p, x0 + 10.0f, RuinFloatDeckY(world, x0 + 10.0f, water));
    p.flush();
}

} // namespace Harbour
