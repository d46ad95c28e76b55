#include "Dsp.hpp"
#include "Sounds.hpp"

using namespace Dsp;

namespace Sounds {

std::vector<float> RecordChime() {
    // A bright rising fifth-and-octave on a small bell: struck partials that ring out, each note a
    // little louder than the last, over a soft shimmer.
    struct Note {
        float mStartS, mHz, mGain;
    };
    static const Note NOTES[] = {{0.0f, 784.0f, 0.7f}, {0.11f, 1175.0f, 0.8f}, {0.22f, 1568.0f, 1.0f}};
    // Bell partials relative to the struck note, with their decay times.
    static const float RATIOS[] = {1.0f, 2.0f, 2.76f, 5.4f};
    static const float DECAYS[] = {0.42f, 0.22f, 0.12f, 0.05f};
    static const float GAINS[] = {1.0f, 0.45f, 0.3f, 0.12f};
    const int n = static_cast<int>(1.1f * SR);
    const unsigned seed = 7300u;
    Biquad air;
    air.setBandPass(5200.0f, 1.2f);
    std::vector<float> v = Render(n, [&](int i) {
        const float t = i / SR;
        float s = 0.0f;
        for (const Note& note : NOTES) {
            const float nt = t - note.mStartS;
            if (nt < 0.0f) {
                continue;
            }
            const float attack = Smooth01(nt / 0.004f);
            for (int k = 0; k < 4; ++k) {
                s += note.mGain * GAINS[k] * attack * std::exp(-nt / DECAYS[k]) *
                     std::sin(TWO_PI * note.mHz * RATIOS[k] * nt);
            }
        }
        const float shimmer = 0.06f * std::exp(-t / 0.35f) * air.process(Noise(i, seed));
        return s + shimmer;
    });
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.25f);
    return v;
}

} // namespace Sounds
