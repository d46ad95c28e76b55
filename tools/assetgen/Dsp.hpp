// Small signal-processing helpers for the synthesised sounds.
#pragma once

#include "Draw.hpp"
#include "Wav.hpp"

#include <cmath>
#include <functional>
#include <vector>

namespace Dsp {

constexpr float SR = static_cast<float>(Wav::SAMPLE_RATE_HZ);
constexpr float TWO_PI = 6.28318531f;

// Deterministic white noise in [-1, 1].
inline float Noise(int i, unsigned seed) {
    return Hash1D(i, seed);
}
inline float Rand01(int i, unsigned seed) {
    return 0.5f * (Hash1D(i, seed) + 1.0f);
}

// Second-order filter section (the usual cookbook forms).
struct Biquad {
    float mB0 = 1, mB1 = 0, mB2 = 0, mA1 = 0, mA2 = 0;
    float mZ1 = 0, mZ2 = 0;

    float process(float x) {
        float y = mB0 * x + mZ1;
        mZ1 = mB1 * x - mA1 * y + mZ2;
        mZ2 = mB2 * x - mA2 * y;
        return y;
    }
    void setBandPass(float hz, float q) {
        float w = TWO_PI * hz / SR, al = std::sin(w) / (2 * q), a0 = 1 + al;
        set(al / a0, 0, -al / a0, -2 * std::cos(w) / a0, (1 - al) / a0);
    }
    void setLowPass(float hz, float q) {
        float w = TWO_PI * hz / SR, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        set((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0, -2 * c / a0, (1 - al) / a0);
    }
    void setHighPass(float hz, float q) {
        float w = TWO_PI * hz / SR, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        set((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0);
    }
    void set(float b0, float b1, float b2, float a1, float a2) {
        mB0 = b0;
        mB1 = b1;
        mB2 = b2;
        mA1 = a1;
        mA2 = a2;
    }
};

struct OnePole {
    float mA = 1, mY = 0;
    void setLowPass(float hz) { mA = 1.0f - std::exp(-TWO_PI * hz / SR); }
    float lowPass(float x) { return mY += mA * (x - mY); }
    float highPass(float x) { return x - lowPass(x); }
};

inline float Smooth01(float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return t * t * (3 - 2 * t);
}

// A frequency nudged so that it completes a whole number of cycles in n samples.
inline float LoopHz(float hz, int n) {
    float cycles = std::round(hz * n / SR);
    return (cycles < 1 ? 1 : cycles) * SR / n;
}

// Renders n samples of a loop from a generator whose inputs repeat every n samples. The
// generator runs three periods so that filter states settle, and the last period is kept.
inline std::vector<float> RenderLoop(int n, const std::function<float(int)>& gen) {
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < 3 * n; ++i) {
        float v = gen(i);
        if (i >= 2 * n) {
            out[static_cast<size_t>(i - 2 * n)] = v;
        }
    }
    return out;
}

inline std::vector<float> Render(int n, const std::function<float(int)>& gen) {
    std::vector<float> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        out[static_cast<size_t>(i)] = gen(i);
    }
    return out;
}

// Rotates a loop so that it starts where the wave is quiet and flat; it still wraps seamlessly.
void RotateToQuietPoint(std::vector<float>& loop);
// Scales to a common short-term loudness, then limits peaks softly.
void Normalise(std::vector<float>& v, float targetRms);
// One-shots start at zero and fade out to exactly zero.
void ShapeOneShot(std::vector<float>& v, float fadeOutS);
// Removes any DC offset of a loop (keeps it periodic).
void RemoveMean(std::vector<float>& v);

} // namespace Dsp
