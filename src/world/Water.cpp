/*
 * Sums three fixed sine waves, each travelling at its own speed, into the surface height and its
 * slope, both scaled by mRoughness. update advances the one time value that both read.
 */
#include "Water.hpp"

#include "MathUtil.hpp"

#include <cmath>

namespace {

struct WaveComponent {
    float mAmplitude;  // px
    float mWavelength; // px
    float mSpeed;      // px per second
};

const WaveComponent sWaves[] = {
    {4.5f, 460.0f, 36.0f},
    {1.6f, 190.0f, -24.0f},
    {0.6f, 70.0f, 16.0f},
};
constexpr int sWaveCount = static_cast<int>(sizeof(sWaves) / sizeof(sWaves[0]));

} // namespace

void Water::update(int dtMs) {
    mTime += static_cast<float>(dtMs) / 1000.0f;
}

float Water::surfaceY(float worldX) const {
    float sum = 0.0f;
    for (int i = 0; i < sWaveCount; ++i) {
        const WaveComponent& w = sWaves[i];
        float k = TWO_PI_F / w.mWavelength;
        // A negative speed makes that component travel towards smaller x.
        sum += w.mAmplitude * std::sin((worldX - w.mSpeed * mTime) * k);
    }
    return mRoughness * sum;
}

float Water::surfaceSlope(float worldX) const {
    float sum = 0.0f;
    for (int i = 0; i < sWaveCount; ++i) {
        const WaveComponent& w = sWaves[i];
        float k = TWO_PI_F / w.mWavelength;
        // The derivative of the matching term in surfaceY (amplitude times wavenumber times the
        // cosine of the same phase), so slope and height stay consistent.
        sum += w.mAmplitude * k * std::cos((worldX - w.mSpeed * mTime) * k);
    }
    return mRoughness * sum;
}
