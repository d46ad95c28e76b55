#pragma once

#include "Draw.hpp"
#include "FrameView.hpp"

// Colour of the water column by depth (metres below mean sea level) in a world, by day and dimmed
// for the frame's daylight, and the fogging of things seen through the water.

// The frame's daylight clamped to 0 ... 1: how far the water is dimmed for the night.
float WaterLightOf(const FrameView& view);

SDL_Color WaterColorAtDepthDay(int world, float depthM);
SDL_Color WaterColorAtDepth(const FrameView& view, float depthM);
SDL_Color FoggedByDepth(const FrameView& view, SDL_Color c, float depthM);
SDL_Color FoggedByDepthDay(int world, SDL_Color c, float depthM);
// An object under water seen with the given light visibility (0 ... 1); keeps c's alpha.
SDL_Color LitUnderwater(const FrameView& view, SDL_Color c, float depthM, float visibility);

// Depth keys of the home table, for the water gradient.
int WaterColorKeyCount();
float WaterColorKeyDepth(int i);
