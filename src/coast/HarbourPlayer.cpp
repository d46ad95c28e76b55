// The player ashore: an adult in a yellow oilskin coat, drawn like every other figure.
#include "Figures.hpp"
#include "HarbourDraw.hpp"
#include "HarbourPaint.hpp"

#include <cmath>

namespace Harbour {
namespace {

constexpr unsigned PLAYER_LOOK = 12;
// Beyond this many units off the screen edge nothing of the figure can show.
constexpr float CULL_MARGIN = 40.0f;

} // namespace

void DrawPlayer(const HarbourView& v, float x, float footY, float facing, float walk, bool moving,
                bool running) {
    const float sx = x - v.mCamX;
    const float sy = footY - v.mCamY;
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx < -CULL_MARGIN || sx > v.mW + CULL_MARGIN ||
        sy < -CULL_MARGIN || sy > v.mH + CULL_MARGIN) {
        return;
    }
    Painter p(v);
    DrawPerson(p, x, footY, facing < 0.0f ? -1.0f : 1.0f, walk, moving, PLAYER_LOOK, 1.0f, PERSON_ADULT,
               running);
    p.flush();
}

} // namespace Harbour
