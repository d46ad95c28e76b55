/*
 * Synthesises the footsteps for four surfaces and the seabird sounds, and writes every sound file.
 * Footsteps come from decaying resonant modes and filtered noise. Calls are built by AddNote,
 * which adds one harmonic note along an interpolated pitch contour into a preallocated buffer, so
 * several notes can follow or overlap in one vector. WriteAll maps each SoundFileId to its
 * generator through Synthesise and writes it as 16-bit mono WAV.
 */
#include "Assets.hpp"
#include "Dsp.hpp"
#include "FileOut.hpp"
#include "Sounds.hpp"

#include <algorithm>

using namespace Dsp;

namespace Sounds {

namespace {

// Damped resonances: the body of a knock.
struct Mode {
    float mHz, mDecayS, mGain;
};

// Returns a sum of decaying sines; pitch scales every mode's frequency but not its decay.
float Modes(const Mode* modes, int count, float t, float pitch) {
    float s = 0.0f;
    for (int k = 0; k < count; ++k) {
        s += modes[k].mGain * std::exp(-t / modes[k].mDecayS) * std::sin(TWO_PI * modes[k].mHz * pitch * t);
    }
    return s;
}

std::vector<float> WoodStep(unsigned seed, float pitch) {
    // Hollow planks: a heel thump and a lighter toe tap a moment later.
    static const Mode PLANK[] = {
        {118, 0.06f, 1.0f}, {247, 0.045f, 0.65f}, {512, 0.028f, 0.35f}, {1180, 0.012f, 0.2f}};
    Biquad click;
    click.setHighPass(2000.0f, 0.7f);
    return Render(static_cast<int>(0.3f * SR), [&](int i) {
        float t = i / SR;
        // The toe tap starts 55 ms after the heel, at 0.45 gain and 6% higher. A 3 ms burst of
        // high-passed noise gives the first click.
        float toe = t - 0.055f;
        float s = Modes(PLANK, 4, t, pitch);
        if (toe > 0.0f) {
            s += 0.45f * Modes(PLANK, 4, toe, pitch * 1.06f);
        }
        return s + 0.8f * std::exp(-t / 0.003f) * click.process(Noise(i, seed));
    });
}

std::vector<float> SandStep(unsigned seed, float pitch) {
    // Many grains giving way: sparse crackles under a soft low thud.
    Biquad grit, thud;
    grit.setBandPass(2600.0f * pitch, 0.8f);
    thud.setLowPass(160.0f, 0.7f);
    return Render(static_cast<int>(0.32f * SR), [&](int i) {
        float t = i / SR;
        float density = 0.25f * Smooth01(t / 0.02f) * std::exp(-t / 0.07f);
        // A sample becomes a grain when Rand01 falls below density, and grains are noise scaled by
        // 3. Density climbs over about 20 ms toward at most 0.25 and decays with a 70 ms time
        // constant.
        float grain = Rand01(i, seed) < density ? Noise(i, seed + 1) * 3.0f : 0.0f;
        return grit.process(grain) + 2.2f * std::exp(-t / 0.05f) * thud.process(Noise(i, seed + 2));
    });
}

std::vector<float> GroundStep(unsigned seed, float pitch) {
    // Packed earth: a dull thud with a little rustle of grass.
    Biquad dull, rustle;
    dull.setLowPass(260.0f * pitch, 0.7f);
    rustle.setBandPass(1500.0f * pitch, 0.9f);
    return Render(static_cast<int>(0.26f * SR), [&](int i) {
        float t = i / SR;
        float body = 2.5f * std::exp(-t / 0.035f) * dull.process(Noise(i, seed));
        // An 86 Hz sine, moved by pitch, gives the thud a tone.
        float knock = 0.6f * std::exp(-t / 0.04f) * std::sin(TWO_PI * 86.0f * pitch * t);
        float leaves =
            0.25f * Smooth01(t / 0.015f) * std::exp(-t / 0.06f) * rustle.process(Noise(i, seed + 1));
        return body + knock + leaves;
    });
}

std::vector<float> StoneStep(unsigned seed, float pitch) {
    // A hard heel click on stone, a ringing tick and a short scuff of the sole.
    Biquad tick, scuff;
    tick.setBandPass(3800.0f * pitch, 1.2f);
    scuff.setBandPass(2200.0f * pitch, 0.9f);
    return Render(static_cast<int>(0.24f * SR), [&](int i) {
        float t = i / SR;
        float heel = 2.2f * std::exp(-t / 0.006f) * tick.process(Noise(i, seed));
        float ring = 0.35f * std::exp(-t / 0.012f) * std::sin(TWO_PI * 1750.0f * pitch * t);
        // The scuff is a half-sine from 30 ms to 100 ms and zero after that.
        float rub = t > 0.03f ? 0.5f * std::sin(3.14159f * std::min(1.0f, (t - 0.03f) / 0.07f)) : 0.0f;
        // This 105 Hz component does not follow pitch.
        float low = 0.45f * std::exp(-t / 0.02f) * std::sin(TWO_PI * 105.0f * t);
        return heel + ring + rub * scuff.process(Noise(i, seed + 1)) + low;
    });
}

// One voiced note: a harmonic tone along a pitch contour, shaped by a formant, with the
// rough amplitude flutter that makes seabird calls sound harsh.
struct Voice {
    // The defaults are the gull's voice. The laugh copies it and changes the roughness and breath,
    // while the gannet sets its own values.
    float mFormantHz = 2300.0f;
    float mFormantWidthHz = 900.0f;
    float mTilt = 0.6f;
    float mRoughHz = 55.0f;
    float mRoughDepth = 0.3f;
    float mBreath = 0.08f;
};

// Adds one note into out starting at startS. Samples past the end of out are dropped, so a note
// too long for its buffer is cut short. contour needs at least two points, which are spread evenly
// over the note.
void AddNote(std::vector<float>& out, float startS, float lenS, const float* contour, int points,
             const Voice& v, float gain, unsigned seed) {
    const int first = static_cast<int>(startS * SR);
    const int count = static_cast<int>(lenS * SR);
    Biquad breath;
    breath.setBandPass(v.mFormantHz, 1.0f);
    float phase = 0.0f;
    for (int i = 0; i < count && first + i < static_cast<int>(out.size()); ++i) {
        float u = static_cast<float>(i) / count;
        float pos = u * (points - 1);
        // k is clamped to points − 2 so contour[k + 1] stays in range at the last sample. With six
        // points and u = 0.5, pos = 2.5, and the pitch is halfway (eased) from contour[2] to
        // contour[3].
        int k = std::min(points - 2, static_cast<int>(pos));
        float f0 = contour[k] + (contour[k + 1] - contour[k]) * Smooth01(pos - k);
        // Accumulating the phase keeps the waveform continuous while the pitch glides.
        phase += TWO_PI * f0 / SR;
        // Wrapping by 64 whole cycles keeps the float small. Each harmonic uses a whole-number
        // multiple of phase, so none of them jumps.
        if (phase > TWO_PI * 64) {
            phase -= TWO_PI * 64;
        }
        float tone = 0.0f;
        // The loop adds at most 14 harmonics and none above 0.45 of the sample rate, about 9.9 kHz
        // at 22050 Hz. A 1380 Hz fundamental gets 7.
        for (int h = 1; h * f0 < 0.45f * SR && h <= 14; ++h) {
            float d = (h * f0 - v.mFormantHz) / v.mFormantWidthHz;
            // Harmonic amplitude falls as h^−tilt and is weighted from 0.4 up to 2.0 near the
            // formant.
            float a = std::pow(static_cast<float>(h), -v.mTilt) * (0.4f + 1.6f * std::exp(-d * d));
            tone += a * std::sin(h * phase);
        }
        // The attack covers the first 8% of the note and the release the last 30%.
        float env = Smooth01(u / 0.08f) * (1.0f - Smooth01((u - 0.7f) / 0.3f));
        // The flutter lowers the tone by up to mRoughDepth, cycling at mRoughHz.
        float flutter = 1.0f - v.mRoughDepth * (0.5f + 0.5f * std::sin(TWO_PI * v.mRoughHz * i / SR));
        float air = v.mBreath * breath.process(Noise(i, seed)) * 4.0f;
        out[static_cast<size_t>(first + i)] += gain * env * (flutter * tone * 0.3f + air);
    }
}

std::vector<float> Finish(std::vector<float> v) {
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.06f);
    return v;
}

} // namespace

std::vector<float> Step(int surface, int variant) {
    // Each surface and variant gets its own seed: 5000 + 100 × surface + 7 × variant.
    const unsigned seed = 5000u + static_cast<unsigned>(surface) * 100u + static_cast<unsigned>(variant) * 7u;
    // Variant 0 is pitched 5% low; any other variant is 7% high.
    const float pitch = variant == 0 ? 0.95f : 1.07f;
    std::vector<float> v;
    switch (surface) {
    case 0:
        v = WoodStep(seed, pitch);
        break;
    case 1:
        v = SandStep(seed, pitch);
        break;
    case 2:
        v = GroundStep(seed, pitch);
        break;
    // Any surface other than 0, 1 or 2 is rendered as stone.
    default:
        v = StoneStep(seed, pitch);
        break;
    }
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.05f);
    return v;
}

std::vector<float> GullCall(int which) {
    Voice gull;
    // which 0 and 1 pick the two calls; any other value gives the laugh.
    if (which == 0) {
        // A long, falling "kee-yow".
        std::vector<float> v(static_cast<size_t>(0.9f * SR), 0.0f);
        static const float CONTOUR[] = {880, 1340, 1380, 1250, 1120, 760};
        AddNote(v, 0.02f, 0.78f, CONTOUR, 6, gull, 1.0f, 6001);
        return Finish(v);
    }
    if (which == 1) {
        // Two short "kyow" notes, the second a little lower.
        std::vector<float> v(static_cast<size_t>(0.8f * SR), 0.0f);
        static const float A[] = {980, 1420, 1300, 900};
        static const float B[] = {930, 1330, 1200, 820};
        AddNote(v, 0.02f, 0.3f, A, 4, gull, 1.0f, 6002);
        AddNote(v, 0.42f, 0.3f, B, 4, gull, 0.9f, 6003);
        return Finish(v);
    }
    // The laugh: a run of harsh "ha" notes, quickening and falling.
    Voice laugh = gull;
    laugh.mRoughHz = 72.0f;
    laugh.mRoughDepth = 0.5f;
    laugh.mBreath = 0.14f;
    std::vector<float> v(static_cast<size_t>(1.35f * SR), 0.0f);
    // The seven notes shorten from 0.14 s to 0.092 s, their peak falls from 1320 to 1050 Hz, and
    // 45 ms gaps separate them. The last one ends at about 1.10 s, inside the 1.35 s buffer.
    float t = 0.02f;
    for (int j = 0; j < 7; ++j) {
        float len = 0.14f - 0.008f * j;
        float top = 1320.0f - 45.0f * j;
        const float note[] = {top * 0.78f, top, top * 0.9f, top * 0.7f};
        AddNote(v, t, len, note, 4, laugh, 1.0f - 0.05f * j, 6010u + static_cast<unsigned>(j));
        t += len + 0.045f;
    }
    return Finish(v);
}

std::vector<float> GannetCall() {
    // A hoarse, pulsing "urrah-urrah-urrah".
    Voice g;
    g.mFormantHz = 950.0f;
    g.mFormantWidthHz = 700.0f;
    g.mTilt = 0.35f;
    g.mRoughHz = 31.0f;
    g.mRoughDepth = 0.85f;
    g.mBreath = 0.25f;
    std::vector<float> v(static_cast<size_t>(1.15f * SR), 0.0f);
    static const float SYLLABLE[] = {230, 320, 300, 240};
    // Three 0.3 s syllables start at 0.02, 0.38 and 0.74 s, each 10% quieter than the one before;
    // the last ends at 1.04 s.
    for (int j = 0; j < 3; ++j) {
        AddNote(v, 0.02f + 0.36f * j, 0.3f, SYLLABLE, 4, g, 1.0f - 0.1f * j,
                6100u + static_cast<unsigned>(j));
    }
    return Finish(v);
}

std::vector<float> GannetDive() {
    // Air rushing past the folded wings, then the plunge and a burst of bubbles.
    const int n = static_cast<int>(1.5f * SR);
    const float hitS = 0.62f;
    const unsigned seed = 6200u;
    Biquad rush, crash, froth;
    crash.setHighPass(500.0f, 0.7f);
    froth.setLowPass(700.0f, 0.8f);
    std::vector<float> v = Render(n, [&](int i) {
        float t = i / SR;
        float s = 0.0f;
        if (t < hitS + 0.05f) {
            if (i % 32 == 0) {
                // Up to the hit, the rush filter's centre climbs from 450 to 2450 Hz and is
                // retuned every 32 samples.
                rush.setBandPass(450.0f + 2000.0f * Smooth01(t / hitS), 1.4f);
            }
            // The swell rises with the square of the approach and fades out in the 50 ms after the
            // hit.
            float swell = Smooth01(t / hitS) * Smooth01(t / hitS) * (1.0f - Smooth01((t - hitS) / 0.05f));
            s += 0.9f * swell * rush.process(Noise(i, seed));
        }
        float d = t - hitS;
        if (d >= 0.0f) {
            s += 1.6f * std::exp(-d / 0.06f) * crash.process(Noise(i, seed + 1));
            // The plop's pitch starts at 160 Hz and falls toward 70 Hz within a few tens of
            // milliseconds.
            float plopHz = 70.0f + 90.0f * std::exp(-d / 0.05f);
            s += 0.9f * std::exp(-d / 0.13f) * std::sin(TWO_PI * plopHz * d);
            // The froth gain is redrawn every 200 samples, because i / 200 is integer division.
            s += 0.8f * std::exp(-d / 0.35f) * froth.process(Noise(i, seed + 2)) *
                 (0.6f + 0.4f * Noise(i / 200, seed + 3));
        }
        return s;
    });
    Normalise(v, 0.2f);
    ShapeOneShot(v, 0.2f);
    return v;
}

namespace {

// SOUND_FILE_COUNT and any id not listed give an empty vector.
std::vector<float> Synthesise(SoundFileId id) {
    switch (id) {
    case SOUND_FILE_ENGINE_IDLE:
        return EngineLoop(0);
    case SOUND_FILE_ENGINE_MID:
        return EngineLoop(1);
    case SOUND_FILE_ENGINE_FULL:
        return EngineLoop(2);
    case SOUND_FILE_WATER_WASH:
        return WashLoop();
    case SOUND_FILE_REEL_GIVE:
        return ReelLoop(false);
    case SOUND_FILE_REEL_WIND:
        return ReelLoop(true);
    case SOUND_FILE_BOAT_TURN:
        return BoatTurn();
    case SOUND_FILE_SPLASH:
        return Splash();
    case SOUND_FILE_STEP_WOOD_1:
        return Step(0, 0);
    case SOUND_FILE_STEP_WOOD_2:
        return Step(0, 1);
    case SOUND_FILE_STEP_SAND_1:
        return Step(1, 0);
    case SOUND_FILE_STEP_SAND_2:
        return Step(1, 1);
    case SOUND_FILE_STEP_GROUND_1:
        return Step(2, 0);
    case SOUND_FILE_STEP_GROUND_2:
        return Step(2, 1);
    case SOUND_FILE_STEP_STONE_1:
        return Step(3, 0);
    case SOUND_FILE_STEP_STONE_2:
        return Step(3, 1);
    case SOUND_FILE_GULL_CALL_1:
        return GullCall(0);
    case SOUND_FILE_GULL_CALL_2:
        return GullCall(1);
    case SOUND_FILE_GULL_CALL_3:
        return GullCall(2);
    case SOUND_FILE_GANNET_CALL:
        return GannetCall();
    case SOUND_FILE_GANNET_DIVE:
        return GannetDive();
    case SOUND_FILE_RECORD:
        return RecordChime();
    case SOUND_FILE_COUNT:
        break;
    }
    return {};
}

} // namespace

bool WriteAll(const std::string& dataDir) {
    bool ok = true;
    for (int i = 0; i < SOUND_FILE_COUNT; ++i) {
        const SoundFileId id = static_cast<SoundFileId>(i);
        // The write is called before && ok, so every file is still attempted after a failure.
        ok = Wav::WriteMono16(AssetOutPath(dataDir, GetSoundAsset(id).mPath), Synthesise(id)) && ok;
    }
    return ok;
}

} // namespace Sounds
