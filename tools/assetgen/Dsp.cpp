/*
 * In-place post-processing of synthesised sample buffers: turning a loop to start at a quiet
 * point, loudness normalisation with a soft peak limit, fades for one-shot sounds, and DC removal
 * for loops.
 */
#include "Dsp.hpp"

#include <algorithm>

namespace Dsp {

void RotateToQuietPoint(std::vector<float>& loop) {
    const size_t n = loop.size();
    if (n < 2) {
        return;
    }
    size_t best = 0;
    float bestScore = 1e9f;
    for (size_t k = 0; k < n; ++k) {
        float prev = loop[(k + n - 1) % n];
        // The score adds the sample, its wrapped predecessor and twice the step between them. The
        // lowest score wins, and ties keep the earliest index.
        float score = std::fabs(loop[k]) + std::fabs(prev) + 2.0f * std::fabs(loop[k] - prev);
        if (score < bestScore) {
            bestScore = score;
            best = k;
        }
    }
    std::rotate(loop.begin(), loop.begin() + static_cast<long>(best), loop.end());
}

void Normalise(std::vector<float>& v, float targetRms) {
    const size_t win = static_cast<size_t>(0.05f * SR);
    const size_t hop = win / 4;
    double loudest = 0.0;
    // A buffer no longer than one 50 ms window uses the mean square of all its samples; an empty
    // one gives 0 and is returned unchanged.
    if (v.size() <= win) {
        double s = 0;
        for (float x : v) {
            s += x * x;
        }
        loudest = v.empty() ? 0.0 : s / v.size();
    } else {
        for (size_t start = 0; start + win <= v.size(); start += hop) {
            double s = 0;
            for (size_t i = start; i < start + win; ++i) {
                s += v[i] * v[i];
            }
            loudest = std::max(loudest, s / win);
        }
    }
    float rms = static_cast<float>(std::sqrt(loudest));
    if (rms <= 1e-9f) {
        return;
    }
    float gain = targetRms / rms;
    for (float& x : v) {
        // A tanh soft clip scaled by 0.96 keeps every output sample below 0.96 in magnitude.
        x = 0.96f * std::tanh(x * gain / 0.96f);
    }
}

void ShapeOneShot(std::vector<float>& v, float fadeOutS) {
    if (v.empty()) {
        return;
    }
    const size_t fadeIn = std::min(v.size(), static_cast<size_t>(0.0015f * SR));
    for (size_t i = 0; i < fadeIn; ++i) {
        v[i] *= static_cast<float>(i) / fadeIn;
    }
    const size_t fadeOut = std::min(v.size(), static_cast<size_t>(fadeOutS * SR));
    for (size_t i = 0; i < fadeOut; ++i) {
        float t = static_cast<float>(i) / fadeOut; // 0 at the end
        // A raised-cosine gain: 0 on the last sample, rising to 1 fadeOut samples from the end.
        v[v.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * t);
    }
    v.front() = 0.0f;
    v.back() = 0.0f;
}

void RemoveMean(std::vector<float>& v) {
    if (v.empty()) {
        return;
    }
    double s = 0;
    for (float x : v) {
        s += x;
    }
    float m = static_cast<float>(s / v.size());
    for (float& x : v) {
        x -= m;
    }
}

} // namespace Dsp
