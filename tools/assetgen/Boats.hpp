// The boat model, for the sheets and for the start-screen picture.
#pragma once

#include "Model3D.hpp"

namespace Boats {

// Paints the cutter (or the net boat) in boat-local units through the view; the glow pass
// leaves only the lit windows and lamps, `litAtNight` paints the boat with them lit.
void PaintModel(bool net, const View& view, const Light& light, bool glowPass, bool litAtNight = false);

} // namespace Boats
