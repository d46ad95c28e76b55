#pragma once

// Stateless integer hash scaled to [0, 1). Creatures and scenery derive their
// per-object variation from it so that nothing flickers between frames.
float Hash01(int i, unsigned seed);
