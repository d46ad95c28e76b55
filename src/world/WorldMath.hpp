#pragma once

// Small shared helpers of the sea model.
namespace WorldMath {

// Hermite smooth step: 0 below e0, 1 above e1.
inline float SmoothStep(float e0, float e1, float x) {
    float t = (x - e0) / (e1 - e0);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

// Soft band from startM to endM with soft edges of half-width w.
inline float ZoneWeight(float m, float startM, float endM, float w) {
    return SmoothStep(startM - w, startM + w, m) * (1.0f - SmoothStep(endM - w, endM + w, m));
}

} // namespace WorldMath
