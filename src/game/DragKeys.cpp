#include "DragKeys.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Values within this share of a step count as on the grid.
constexpr float DRAG_GRID_SLACK = 0.01f;

// Change for one key: a step on the press, steady movement once the delay has passed.
float KeyDelta(float& heldMs, bool held, float brakeKg, int dir, float dtMs) {
    if (!held) {
        heldMs = -1.0f;
        return 0.0f;
    }
    float delta = 0.0f;
    if (heldMs < 0.0f) {
        heldMs = 0.0f;
        delta = DragGridStep(brakeKg, dir) - brakeKg;
    } else {
        const float steadyMs = std::max(0.0f, heldMs + dtMs - std::max(heldMs, DRAG_HOLD_DELAY_MS));
        delta = static_cast<float>(dir) * DRAG_KG_PER_S * steadyMs / 1000.0f;
    }
    heldMs += dtMs;
    return delta;
}

} // namespace

float DragGridStep(float brakeKg, int dir) {
    const float steps = brakeKg / DRAG_STEP_KG;
    if (dir > 0) {
        return (std::floor(steps + DRAG_GRID_SLACK) + 1.0f) * DRAG_STEP_KG;
    }
    return (std::ceil(steps - DRAG_GRID_SLACK) - 1.0f) * DRAG_STEP_KG;
}

float DragKeys::step(float brakeKg, bool looser, bool tighter, float dtMs) {
    const float dt = std::isfinite(dtMs) ? std::max(0.0f, dtMs) : 0.0f;
    float kg = brakeKg;
    kg += KeyDelta(mLooserMs, looser, kg, -1, dt);
    kg += KeyDelta(mTighterMs, tighter, kg, 1, dt);
    return kg;
}
