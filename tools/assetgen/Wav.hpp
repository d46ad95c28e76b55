// Mono 16-bit PCM WAV output and the small amount of DSP shared by the synthesised sounds.
#pragma once

#include <string>
#include <vector>

namespace Wav {

constexpr int SAMPLE_RATE_HZ = 22050;

// Samples are floats in -1 … 1; they are clamped and rounded to 16 bits.
bool WriteMono16(const std::string& path, const std::vector<float>& samples);

} // namespace Wav
