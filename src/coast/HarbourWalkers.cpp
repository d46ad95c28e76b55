// The harbour's people. Nobody walks here yet: doors stay shut and the figure layers are empty
// until the villagers, anglers and islanders get their routes.
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

namespace Harbour {

float DoorOpen(const Painter&, float) {
    return 0.0f;
}

void DrawWalkers(Painter&, int, float) {}

void DrawPierPeople(const HarbourView&, float) {}

} // namespace Harbour
