#include "DragFlash.hpp"

#include "Lang.hpp"

#include <cmath>
#include <cstdio>

namespace {

// Changes smaller than this are rounding, not a move of the drag.
constexpr float DRAG_FLASH_MIN_KG = 1e-4f;

} // namespace

bool DragFlash::update(float brakeKg, float dtMs) {
    if (!std::isfinite(brakeKg)) {
        return false;
    }
    if (mLeftMs > 0.0f && std::isfinite(dtMs)) {
        mLeftMs -= dtMs;
    }
    if (mSeenKg < 0.0f) {
        mSeenKg = brakeKg;
        return false;
    }
    if (std::fabs(brakeKg - mSeenKg) <= DRAG_FLASH_MIN_KG) {
        return false;
    }
    mSeenKg = brakeKg;
    mLeftMs = DRAG_FLASH_MS;
    // The text shows tenths: it is rebuilt only when those change.
    if (std::lround(brakeKg * 10.0f) == std::lround(mShownKg * 10.0f)) {
        return false;
    }
    mShownKg = brakeKg;
    return true;
}

void DragFlash::forget() {
    mSeenKg = -1.0f;
    mShownKg = -1.0f;
    mLeftMs = 0.0f;
}

std::string DragFlashText(float brakeKg) {
    char text[48];
    std::snprintf(text, sizeof(text), Tr("Drag %.1f kg", "Bremse %.1f kg"), static_cast<double>(brakeKg));
    return text;
}
