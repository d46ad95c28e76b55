/*
 * Synthesises the boat and reel sounds as vectors of samples. Each loop is sized to hold whole
 * firings or clicks and built from an index-to-sample lambda that folds its index with i % n.
 * Loops then pass through RemoveMean, Normalise(…, 0.2) and RotateToQuietPoint. BoatTurn and
 * Splash are one-shots rendered once, normalised and then shaped with ShapeOneShot.
 */
#include "Dsp.hpp"
#include "Sounds.hpp"

#include <algorithm>

using namespace Dsp;

namespace Sounds {

namespace {

// Holds the settings for one throttle level; ENGINE_LEVELS holds the rows for idle, mid and full.
struct EngineLevel {
    float mFireHz;   // cylinder firings per second
    float mPipeHz;   // exhaust resonance
    float mKnock;    // combustion clatter
    float mRough;    // cycle-to-cycle unevenness
    float mBrightHz; // overall low-pass: the hull muffles an idling engine more
    float mWhine;    // turbo whine, only under load
};

constexpr EngineLevel ENGINE_LEVELS[3] = {
    {13.0f, 78.0f, 0.22f, 0.10f, 900.0f, 0.0f},
    {27.0f, 104.0f, 0.34f, 0.18f, 1500.0f, 0.010f},
    {44.0f, 132.0f, 0.50f, 0.30f, 2400.0f, 0.022f},
};

// A three-cylinder engine fires unevenly in a fixed pattern; that lope is its voice.
constexpr float CYLINDER_GAIN[3] = {1.0f, 0.82f, 0.92f};

} // namespace

// Each firing starts a ringing exhaust pulse, a short knock burst and a slower envelope for the
// mechanical rattle. These are summed with the crank hum and low-passed at mBrightHz, and the load
// whine is added afterwards.
std::vector<float> EngineLoop(int level) {
    // Levels outside 0..2 are clamped.
    const EngineLevel& e = ENGINE_LEVELS[std::clamp(level, 0, 2)];
    const unsigned seed = 1000u + static_cast<unsigned>(level) * 17u;
    const int period = static_cast<int>(std::lround(SR / e.mFireHz));
    // Rounding to a multiple of three keeps the cylinder pattern whole across the loop point. At
    // idle, 13 Hz at 22050 Hz gives a period of 1696; 44100 / 1696 / 3 ≈ 8.67 rounds to 9, so
    // there are 27 firings and n = 45792 samples, about 2.08 s.
    int events = static_cast<int>(std::lround(2.0f * SR / period / 3.0f)) * 3; // whole engine cycles, ~2 s
    const int n = events * period;
    // Each firing: small timing jitter and amplitude variation that repeat with the loop.
    std::vector<int> start(static_cast<size_t>(events));
    std::vector<float> gain(static_cast<size_t>(events));
    for (int k = 0; k < events; ++k) {
        // The jitter is mRough × 0.08 of a period per unit of noise, about 13.6 samples at idle.
        // It depends only on k, so the loop repeats exactly.
        start[static_cast<size_t>(k)] =
            k * period + static_cast<int>(Noise(k, seed + 1) * e.mRough * 0.08f * period);
        // The gain combines the fixed per-cylinder pattern with noise scaled by mRough.
        gain[static_cast<size_t>(k)] = CYLINDER_GAIN[k % 3] * (1.0f + e.mRough * Noise(k, seed + 2));
    }
    const float hum = LoopHz(e.mFireHz / 3.0f, n); // crank rotation
    const float whineHz = LoopHz(1650.0f + 400.0f * level, n);
    Biquad knockA, knockB, rattle, body;
    knockA.setBandPass(1900.0f, 3.0f);
    knockB.setBandPass(3100.0f, 4.0f);
    rattle.setBandPass(750.0f, 1.5f);
    body.setLowPass(e.mBrightHz, 0.8f);
    OnePole dc;
    dc.setLowPass(25.0f);
    // The exhaust ring decays with time constants of 18 ms at idle, 14 ms at mid and 10 ms at
    // full.
    const float pipeDecayS = 0.018f - 0.004f * level;
    auto gen = [&](int i) {
        // Folding i makes indices beyond n repeat the same waveform.
        int ii = i % n;
        float exhaust = 0.0f, knock = 0.0f, envelope = 0.0f;
        // The current firing and the two before it can still ring.
        int k0 = ii / period;
        // back runs from −1 to 2 so the next firing is included too, since negative jitter can
        // start it before its slot. Indices off either end wrap to the other end of the schedule
        // and shift time by ±n, so the last firings ring on across the loop point.
        for (int back = -1; back <= 2; ++back) {
            int k = k0 - back;
            int wrap = 0;
            if (k < 0) {
                k += events;
                wrap = n;
            } else if (k >= events) {
                k -= events;
                wrap = -n;
            }
            float t = (ii + wrap - start[static_cast<size_t>(k)]) / SR;
            // A firing more than 0.2 s old, or not yet started, adds nothing.
            if (t < 0.0f || t > 0.2f) {
                continue;
            }
            float g = gain[static_cast<size_t>(k)];
            // This is a pulse that rises from 0 to a peak of 1 at t = 4 ms and then dies away.
            float bump = (t / 0.004f) * std::exp(1.0f - t / 0.004f);
            exhaust += g * (std::exp(-t / pipeDecayS) * std::sin(TWO_PI * e.mPipeHz * t) + 0.7f * bump);
            float burst = std::exp(-t / 0.0035f);
            knock += g * burst;
            envelope += g * std::exp(-t / 0.03f);
        }
        float noise = Noise(ii, seed);
        float clatter =
            e.mKnock * knock * (0.6f * knockA.process(noise) + 0.4f * knockB.process(noise)) * 3.0f;
        float mech = (0.05f + 0.1f * e.mRough) * envelope * rattle.process(Noise(ii, seed + 5));
        float phase = static_cast<float>(ii) / SR;
        float low =
            0.18f * std::sin(TWO_PI * hum * phase) + 0.08f * std::sin(TWO_PI * 2.0f * hum * phase + 0.7f);
        float whine = e.mWhine * std::sin(TWO_PI * whineHz * phase);
        // The whine is added after the body low-pass, so the muffling does not dull it.
        float mix = body.process(exhaust + clatter + mech + low) + whine;
        return dc.highPass(mix);
    };
    std::vector<float> loop = RenderLoop(n, gen);
    RemoveMean(loop);
    Normalise(loop, 0.2f);
    RotateToQuietPoint(loop);
    return loop;
}

// Four seconds of noise, filtered into swash and rumble bands scaled by the slap rhythm, plus a
// hiss.
std::vector<float> WashLoop() {
    const int n = static_cast<int>(4.0f * SR);
    const unsigned seed = 2100u;
    Biquad hiss, swash, rumble;
    hiss.setBandPass(1400.0f, 0.7f);
    swash.setBandPass(420.0f, 0.9f);
    rumble.setLowPass(140.0f, 0.7f);
    const float waveA = LoopHz(0.75f, n), waveB = LoopHz(1.75f, n), waveC = LoopHz(3.0f, n);
    auto gen = [&](int i) {
        int ii = i % n;
        float t = ii / SR;
        float w = Noise(ii, seed);
        // Bow waves slap in an irregular but repeating rhythm.
        float slap = 0.65f + 0.25f * std::sin(TWO_PI * waveA * t) +
                     0.15f * std::sin(TWO_PI * waveB * t + 1.3f) +
                     0.08f * std::sin(TWO_PI * waveC * t + 0.4f);
        // slap stays between 0.17 and 1.13, so the water never falls silent. The fizz gain follows
        // it from about 0.61 up to 1.11.
        float fizz = 0.35f * hiss.process(w) * (0.6f + 0.4f * slap * slap);
        return slap * (0.8f * swash.process(w) + 1.4f * rumble.process(Noise(ii, seed + 1))) + fizz;
    };
    std::vector<float> loop = RenderLoop(n, gen);
    RemoveMean(loop);
    Normalise(loop, 0.2f);
    RotateToQuietPoint(loop);
    return loop;
}

std::vector<float> ReelLoop(bool winding) {
    // Running out: a fast, high ratchet. Winding in: slower, lower pawl clicks over a gear hum.
    const float clickHz = winding ? 13.0f : 29.0f;
    const float toneA = winding ? 1850.0f : 3300.0f;
    const float toneB = winding ? 2900.0f : 5200.0f;
    const float decayS = winding ? 0.0028f : 0.0016f;
    const unsigned seed = winding ? 3300u : 3200u;
    // Winding gives a period of 1696 samples and 26 clicks, so n = 44096; running out gives 760
    // and 58, so n = 44080. Both come to about 2 s of whole clicks.
    const int period = static_cast<int>(std::lround(SR / clickHz));
    const int clicks = static_cast<int>(std::lround(2.0f * clickHz));
    const int n = clicks * period;
    Biquad whir;
    whir.setBandPass(winding ? 520.0f : 900.0f, 2.0f);
    const float crank = LoopHz(winding ? 2.2f : 6.0f, n);
    auto gen = [&](int i) {
        int ii = i % n;
        int k = ii / period;
        // t is the time since the current click started, and each click k gets its own gain.
        float t = (ii - k * period) / SR;
        float g = 0.8f + 0.2f * Noise(k, seed + 1);
        float click = g * std::exp(-t / decayS) *
                      (std::sin(TWO_PI * toneA * t) + 0.6f * std::sin(TWO_PI * toneB * t + 0.5f) +
                       0.5f * Noise(ii, seed + 2) * std::exp(-t / 0.0006f));
        float phase = ii / SR;
        // The whir is band-passed noise with a slow crank-rate swell between 0.4 and 1.0.
        float spin = 0.12f * whir.process(Noise(ii, seed)) * (0.7f + 0.3f * std::sin(TWO_PI * crank * phase));
        return click + spin;
    };
    std::vector<float> loop = RenderLoop(n, gen);
    RemoveMean(loop);
    Normalise(loop, 0.2f);
    RotateToQuietPoint(loop);
    return loop;
}

std::vector<float> BoatTurn() {
    // The hull slewing round: a swelling swirl of water with a slow slosh.
    const int n = static_cast<int>(1.6f * SR);
    const unsigned seed = 4100u;
    Biquad sweep, low;
    low.setLowPass(220.0f, 0.7f);
    std::vector<float> v = Render(n, [&](int i) {
        float t = i / SR;
        float u = t / 1.6f;
        // The sweep filter is retuned every 32 samples. Its centre rises from 300 Hz to 1000 Hz at
        // about 38% of the length and is back at 300 Hz from 77% on.
        if (i % 32 == 0) {
            sweep.setBandPass(300.0f + 700.0f * std::sin(3.14159f * std::min(1.0f, u * 1.3f)), 1.2f);
        }
        // u / 0.3 reaches 1 at 30% of the length. The fade term starts rising at 35% and completes
        // at the end.
        float env = Smooth01(u / 0.3f) * (1.0f - Smooth01((u - 0.35f) / 0.65f));
        float slosh = 0.75f + 0.25f * std::sin(TWO_PI * 3.2f * t);
        return env * slosh * (sweep.process(Noise(i, seed)) + 0.9f * low.process(Noise(i, seed + 1)));
    });
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.2f);
    return v;
}

std::vector<float> Splash() {
    // A plunk: a broadband hit, a few rising bubble chirps, then settling droplets.
    const int n = static_cast<int>(0.8f * SR);
    const unsigned seed = 4200u;
    Biquad hit, drops;
    hit.setHighPass(600.0f, 0.7f);
    drops.setBandPass(2600.0f, 1.5f);
    struct Bubble {
        float mStartS, mHz, mLenS, mGain;
    };
    Bubble bubbles[7];
    for (int k = 0; k < 7; ++k) {
        // Multiplying two random values biases bubble starts toward the impact, within 10 ms to
        // 0.29 s.
        bubbles[k] = {0.01f + 0.28f * Rand01(k, seed + 1) * Rand01(k, seed + 5),
                      380.0f + 520.0f * Rand01(k, seed + 2), 0.03f + 0.05f * Rand01(k, seed + 3),
                      0.25f + 0.35f * Rand01(k, seed + 4)};
    }
    std::vector<float> v = Render(n, [&](int i) {
        float t = i / SR;
        float w = Noise(i, seed);
        float impact = std::exp(-t / 0.045f) * hit.process(w) * 1.4f;
        // The droplet loudness is redrawn every 90 samples, because i / 90 is integer division.
        float tail = 0.35f * std::exp(-t / 0.25f) * drops.process(Noise(i, seed + 9)) *
                     (0.5f + 0.5f * Noise(i / 90, seed + 10));
        float bub = 0.0f;
        for (const Bubble& b : bubbles) {
            float bt = t - b.mStartS;
            if (bt < 0.0f || bt > b.mLenS) {
                continue;
            }
            // A bubble's pitch rises as it shrinks: 1 + 1.4 u times the start frequency.
            float ph = TWO_PI * (b.mHz * bt + 0.7f * b.mHz * bt * bt / b.mLenS);
            // Each bubble has a half-sine envelope over its lifetime.
            bub += b.mGain * std::sin(3.14159f * bt / b.mLenS) * std::sin(ph);
        }
        return impact + tail + bub;
    });
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.15f);
    return v;
}

} // namespace Sounds
