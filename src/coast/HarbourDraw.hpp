// The painted coast of the home world: the harbour hill and village, the pier and the fish hall,
// the islands standing off the coast and their jetties, and the people on them. Each painter builds
// its own pass, draws and flushes.
#pragma once

#include "FrameView.hpp"

class World;

namespace Harbour {

class Painter;

// The distant sea stacks and the harbour hill with its buildings; returns the world y of the
// lighthouse lantern, or -200 when the harbour is out of view.
float DrawBackdrop(const HarbourView& v, float screenW, float lighthouseX);
// The world y of the hill lighthouse's lantern, the same as DrawBackdrop returns when it draws.
float LanternWorldY(float lighthouseX);
// Returns the world y of the centre of the hall's name board.
float DrawFishHall(const HarbourView& v, float hallX, float halfWidth, float deckY, float pierEndX);
// The moored boat, the crane and the surf rocks by the pier.
void DrawWaterfront(const HarbourView& v, float screenW, float deckY);
// The hills along the horizon of the home world, tinted by the sky's blend towards dusk and day.
void DrawHorizonHills(const HarbourView& v, float toTwilight, float toDay);
// The lighthouse's pulsing glow and, in the dark, its turning beam, added to what is there.
void DrawLighthouseLight(const HarbourView& v, float lampX, float lampY);
// The pier's deck on its piles, and the bollard at its end.
void DrawPier(const HarbourView& v, float screenW);
void DrawBollard(const HarbourView& v);

// Every island of the current world, far to near.
void DrawIslands(const HarbourView& v, float screenW);
void DrawIslandJetty(const HarbourView& v, float screenW);
void DrawRuinJetty(const HarbourView& v, float screenW);
void PaintJetty(Painter& p, const World& world, float x0, float x1, float deck);

// People on the pier.
void DrawPierPeople(const HarbourView& v, float deckY);
// The player ashore.
void DrawPlayer(const HarbourView& v, float x, float footY, float facing, float walk, bool moving,
                bool running);

} // namespace Harbour
