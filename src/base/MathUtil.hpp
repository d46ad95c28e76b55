// The small math every module shares: pi, clamping and frame-rate independent smoothing.
#pragma once

#include <algorithm>
#include <cmath>

constexpr float PI_F = 3.1415927f;
constexpr float TWO_PI_F = 2.0f * PI_F;

// v limited to lo ... hi (a NaN comes out as hi).
inline float Clamp(float v, float lo, float hi) {
    return std::max(lo, std::min(hi, v));
}

// v limited to 0 ... 1, with a NaN or an infinity taken as 0 (an alpha, a share).
inline float Clamp01(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

// Share of the way to its target that a smoothed value covers in one step, 1 - e^(-k dt).
// Callers pass k * dt as they compute it, so the product is rounded once, as it always was.
inline float SmoothingFactor(float rateTimesDt) {
    return 1.0f - std::exp(-rateTimesDt);
}
