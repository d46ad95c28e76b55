// The generated sounds: the format the mixer is opened with, loops that wrap without a click,
// one-shots that start and end silent, and an even loudness for the mixer to balance.
#include "Assets.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<SoundFileId> AllSounds() {
    std::vector<SoundFileId> ids;
    for (int i = 0; i < SOUND_FILE_COUNT; ++i) {
        ids.push_back(static_cast<SoundFileId>(i));
    }
    return ids;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

struct Wav {
    int mChannels = 0;
    int mRate = 0;
    int mBits = 0;
    int mFormat = 0;
    std::vector<int16_t> mSamples;
};

// Walks the RIFF chunks; false on anything malformed.
bool ReadWav(const std::string& path, Wav& w) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::vector<uint8_t> b;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        b.insert(b.end(), buf, buf + n);
    }
    std::fclose(f);
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return false;
    }
    bool haveFmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
        uint32_t len = U32(b, at + 4);
        if (at + 8 + len > b.size()) {
            return false;
        }
        if (id == "fmt " && len >= 16) {
            w.mFormat = U16(b, at + 8);
            w.mChannels = U16(b, at + 10);
            w.mRate = static_cast<int>(U32(b, at + 12));
            w.mBits = U16(b, at + 22);
            haveFmt = true;
        } else if (id == "data") {
            for (size_t i = 0; i + 1 < len; i += 2) {
                w.mSamples.push_back(static_cast<int16_t>(U16(b, at + 8 + i)));
            }
        }
        at += 8 + len + (len & 1);
    }
    return haveFmt && !w.mSamples.empty();
}

// Loudest 50 ms RMS, as a fraction of full scale.
double ShortTermLoudness(const std::vector<int16_t>& s) {
    const size_t win = 1102;
    double best = 0.0;
    for (size_t start = 0; start + win <= s.size(); start += win / 4) {
        double sum = 0.0;
        for (size_t i = start; i < start + win; ++i) {
            sum += static_cast<double>(s[i]) * s[i];
        }
        best = std::max(best, sum / win);
    }
    return std::sqrt(best) / 32768.0;
}

class AssetSoundTest : public ::testing::TestWithParam<SoundFileId> {};

TEST_P(AssetSoundTest, FormatSeamAndLoudness) {
    const SoundAsset& c = GetSoundAsset(GetParam());
    Wav w;
    ASSERT_TRUE(ReadWav(c.mPath, w)) << c.mPath;
    EXPECT_EQ(w.mFormat, 1);
    EXPECT_EQ(w.mChannels, 1);
    EXPECT_EQ(w.mRate, 22050);
    EXPECT_EQ(w.mBits, 16);
    const int first = w.mSamples.front(), last = w.mSamples.back();
    if (c.mLoop) {
        // Playing on from the last sample to the first must not jump: a click would be audible.
        EXPECT_LT(std::abs(first - last), 600) << c.mPath;
        EXPECT_GT(w.mSamples.size(), 22050u / 2) << c.mPath;
    } else {
        EXPECT_EQ(first, 0) << c.mPath;
        EXPECT_EQ(last, 0) << c.mPath;
    }
    // The mixer's volume table does the balancing, so files sit within about 4 dB of each other.
    double loud = ShortTermLoudness(w.mSamples);
    EXPECT_GT(loud, 0.13) << c.mPath;
    EXPECT_LT(loud, 0.3) << c.mPath;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, AssetSoundTest, ::testing::ValuesIn(AllSounds()),
                         [](const ::testing::TestParamInfo<SoundFileId>& info) {
                             return std::string(AssetStem(GetSoundAsset(info.param).mPath));
                         });

TEST(AssetSoundMixerTest, EveryFileLoadsThroughTheMixer) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        GTEST_SKIP() << "no mixer device: " << Mix_GetError();
    }
    for (const SoundAsset& c : ASSET_SOUNDS) {
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(c.mPath, "rb"), 1);
        EXPECT_NE(chunk, nullptr) << c.mPath << ": " << Mix_GetError();
        if (chunk) {
            // Opened at the file's own format, so nothing is resampled: 2 bytes per sample.
            Wav w;
            ASSERT_TRUE(ReadWav(c.mPath, w));
            EXPECT_EQ(chunk->alen, w.mSamples.size() * 2) << c.mPath;
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace
