/*
 * Builds a whole mono 16-bit PCM WAV file in memory, a 44-byte RIFF header followed by the
 * samples, and writes it with one call. The helpers append little-endian 16- and 32-bit values and
 * four-character tags in header-field order.
 */
#include "Wav.hpp"

#include "FileOut.hpp"

#include <cmath>
#include <cstdint>

namespace Wav {

namespace {

// Low byte first, since WAV fields are little-endian.
void Put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, (v >> 16) & 0xFFFF);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

} // namespace

bool WriteMono16(const std::string& path, const std::vector<float>& samples) {
    const unsigned dataBytes = static_cast<unsigned>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size is the file length minus the 8 bytes of this tag and field: 44 − 8 = 36, plus
    // the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, SAMPLE_RATE_HZ);
    // Byte rate is the sample rate times 2 bytes per mono sample; block align is 2 and bit depth
    // is 16.
    Put32(out, SAMPLE_RATE_HZ * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        float c = s < -1.0f ? -1.0f : (s > 1.0f ? 1.0f : s);
        // After clamping, 1.0 gives 32767 and −1.0 gives −32767. The int16 cast and mask keep the
        // two's-complement bits, so −1 becomes 0xFFFF.
        int v = static_cast<int>(std::lround(c * 32767.0f));
        Put16(out, static_cast<unsigned>(static_cast<int16_t>(v)) & 0xFFFF);
    }
    return WriteWholeFile(path, out);
}

} // namespace Wav
