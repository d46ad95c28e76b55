// The player ashore: an adult in a yellow oilskin coat, drawn like every other figure (and, like
// them, not at all when off the screen).
#include "Figures.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

namespace Harbour {
namespace {

constexpr unsigned PLAYER_LOOK = 12;

} // namespace

void DrawPlayer(const HarbourView& v, float x, float footY, float facing, float walk, bool moving,
                bool running) {
    Painter p(v);
    DrawPerson(p, x, footY, facing < 0.0f ? -1.0f : 1.0f, walk, moving, PLAYER_LOOK, 1.0f, PERSON_ADULT,
               running);
    p.flush();
}

} // namespace Harbour
