#pragma once

#include "Draw.hpp"

// Colour of the water column by depth (metres below mean sea level) in the
// current world, by day and dimmed for the time of day, and the fogging of
// things seen through the water.

// Stores the frame's daylight (clamped to 0 ... 1) for the night dimming.
void SetWaterLight(float daylight);
float WaterLight();

SDL_Color WaterColorAtDepthDay(float depthM);
SDL_Color WaterColorAtDepth(float depthM);
SDL_Color FoggedByDepth(SDL_Color c, float depthM);
SDL_Color FoggedByDepthDay(SDL_Color c, float depthM);
// An object under water seen with the given light visibility (0 ... 1); keeps c's alpha.
SDL_Color LitUnderwater(SDL_Color c, float depthM, float visibility);

// Depth keys of the home table, for the water gradient.
int WaterColorKeyCount();
float WaterColorKeyDepth(int i);
