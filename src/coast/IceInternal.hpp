// What the ice's painters share with its shapes and names.
#pragma once

#include "Ice.hpp"

namespace Ice {

// Freeboard of floe i (0 for a bad index).
float FloeThickness(int i);
// Screen y of a berg's waterline at screen x: near bergs ride the waves, far ones sit on the mean
// surface, and so do all of them without a sea surface.
float Waterline(const HarbourView& view, const Berg& b, float screenX);

} // namespace Ice
