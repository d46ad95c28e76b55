// The engine sound on SDL's dummy audio driver: the loop mix the boat and the reel steer, the
// one-shots and their channels, pause, the player's volumes, and what happens without a device or
// without a file.
#include "Sound.hpp"
#include "Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// Non-finite inputs for the last two settle rows, which expect the same idle-only mix as the rest
// state.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();
// Used as one frame's dt: against the 120 ms glide checked below, e^(-100000/120) is zero in
// float, so one update lands every volume on its target.
constexpr int SETTLE_MS = 100000; // long enough for every loop to reach its target

// Collects the debug log while it lives.
class LogCapture {
  public:
    // Swaps the global debug stream for a temporary file and puts the old one back on destruction,
    // so only lines logged while the capture lives are collected.
    LogCapture() : mOld(extlib_debug_out), mFile(std::tmpfile()) { extlib_debug_out = mFile; }
    ~LogCapture() {
        extlib_debug_out = mOld;
        std::fclose(mFile);
    }
    // Rewinds and reads the whole file, so each call returns everything logged so far.
    std::string text() const {
        std::string out;
        std::rewind(mFile);
        char buf[512];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, mFile)) > 0;) {
            out.append(buf, n);
        }
        return out;
    }

  private:
    FILE* mOld;
    FILE* mFile;
};

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL picks the audio driver when its audio starts, so this has to come before init.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mSound.init();
        ASSERT_TRUE(mSound.isOpen()) << "the dummy driver opens; the data folder is the working folder";
        // The mixer marks a channel paused with the tick count, which reads 0 in the first
        // millisecond after SDL starts: a pause then would not show as one.
        while (SDL_GetTicks() == 0) {
            SDL_Delay(1);
        }
    }
    // One long frame, not turning and facing east, so the loops reach their targets and no turn
    // sound starts.
    void settle(float load, float speed, float rate) {
        mSound.update(load, speed, false, 1.0f, rate, SETTLE_MS);
    }

    EngineSound mSound;
};

// A file named twice would collapse in the set and fail the size check; with each asset found
// exactly once, the tables and the asset list name the same files.
TEST(SoundTables, EveryGeneratedSoundIsUsedOnceAndOnlyLoopsLoop) {
    std::set<std::string> used;
    std::set<std::string> loops;
    for (const EngineSound::LoopSound& loop : EngineSound::sLoops) {
        used.insert(loop.mFile);
        loops.insert(loop.mFile);
    }
    for (const auto& surface : EngineSound::sStepFiles) {
        used.insert(surface[0]);
        used.insert(surface[1]);
    }
    for (const EngineSound::BirdSoundFile& bird : EngineSound::sBirdSounds) {
        used.insert(bird.mFile);
    }
    used.insert(GetSoundAsset(SOUND_FILE_BOAT_TURN).mPath);
    used.insert(GetSoundAsset(SOUND_FILE_SPLASH).mPath);
    used.insert(GetSoundAsset(SOUND_FILE_RECORD).mPath);
    EXPECT_EQ(used.size(), static_cast<size_t>(SOUND_FILE_COUNT));
    for (const SoundAsset& asset : ASSET_SOUNDS) {
        EXPECT_EQ(used.count(asset.mPath), 1u) << asset.mPath;
        // An asset is marked looping exactly when sLoops names it.
        EXPECT_EQ(loops.count(asset.mPath), asset.mLoop ? 1u : 0u) << asset.mPath;
    }
}

// Loops start once at init and play on at volume 0 until update raises them; channels 6 to 13 keep
// preset volumes but have started nothing yet.
TEST_F(Sound, StartUpRunsEveryLoopSilentlyAndSetsTheEffectChannels) {
    for (int i = 0; i < EngineSound::LOOP_COUNT; ++i) {
        EXPECT_NE(mSound.mLoops[i], nullptr) << i;
        EXPECT_EQ(mSound.mStarts[i], 1) << i;
        EXPECT_EQ(Mix_Playing(i), 1) << i;
        EXPECT_EQ(Mix_Volume(i, -1), 0) << i;
    }
    // Fourteen channels: the loops, then turn (6), splash (7), the two step channels (8, 9), three
    // bird channels (10 to 12) and 13.
    EXPECT_EQ(Mix_AllocateChannels(-1), 14);
    EXPECT_EQ(Mix_Volume(6, -1), 84);
    EXPECT_EQ(Mix_Volume(7, -1), 100);
    EXPECT_EQ(Mix_Volume(13, -1), 90);
    for (int ch = 6; ch < 14; ++ch) {
        EXPECT_EQ(mSound.mStarts[ch], 0) << ch;
    }
    int freq = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_EQ(Mix_QuerySpec(&freq, &format, &channels), 1);
    EXPECT_EQ(freq, 22050);
    EXPECT_EQ(format, AUDIO_S16LSB);
    EXPECT_EQ(channels, 1);

    mSound.init(); // a second start opens nothing and starts no loop again
    EXPECT_EQ(mSound.mStarts[0], 1);
}

// Load cross-fades idle into mid over 0 to 0.5 and mid into full over 0.5 to 1, clamped outside:
// at 0.25, idle is 26 * 0.5 = 13 and mid 58 * 0.5 = 29. Wash at speed 3 is a quarter of the 46 it
// holds from 6 up, and negative speed gives none. A positive line rate raises the give loop, a
// negative one the wind loop.
TEST_F(Sound, SettledLoopsFollowLoadSpeedAndLineRate) {
    struct Case {
        float mLoad, mSpeed, mRate;
        float mLoops[EngineSound::LOOP_COUNT]; // idle, mid, full, wash, give, wind
    };
    const Case cases[] = {
        {-0.5f, 0.0f, 0.0f, {26, 0, 0, 0, 0, 0}}, {0.25f, 0.0f, 0.0f, {13, 29, 0, 0, 0, 0}},
        {0.5f, 0.0f, 0.0f, {0, 58, 0, 0, 0, 0}},  {0.75f, 0.0f, 0.0f, {0, 29, 44, 0, 0, 0}},
        {1.7f, 0.0f, 0.0f, {0, 0, 88, 0, 0, 0}},  {0.0f, 3.0f, 0.0f, {26, 0, 0, 11.5f, 0, 0}},
        {0.0f, 6.0f, 0.0f, {26, 0, 0, 46, 0, 0}}, {0.0f, 9.0f, 0.0f, {26, 0, 0, 46, 0, 0}},
        {0.0f, -4.0f, 0.0f, {26, 0, 0, 0, 0, 0}}, {0.0f, 0.0f, -1.5f, {26, 0, 0, 0, 0, 33}},
        {0.0f, 0.0f, 4.5f, {26, 0, 0, 0, 62, 0}}, {0.0f, 0.0f, 1.5f, {26, 0, 0, 0, 31, 0}},
        {NaN, INF, NaN, {26, 0, 0, 0, 0, 0}},     {INF, NaN, -INF, {26, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "load " << c.mLoad << ", speed " << c.mSpeed << ", rate " << c.mRate);
        settle(c.mLoad, c.mSpeed, c.mRate);
        for (int i = 0; i < EngineSound::LOOP_COUNT; ++i) {
            EXPECT_NEAR(mSound.mVolumes[i], c.mLoops[i], 1e-4f) << "loop " << i;
            EXPECT_EQ(Mix_Volume(i, -1), static_cast<int>(std::lround(c.mLoops[i]))) << "loop " << i;
        }
        // Each engine loop over its full level sums to 1 in every row: at load 0.75, 29/58 + 44/88
        // = 1, so the cross-fade never drops or doubles the engine.
        EXPECT_NEAR(mSound.mVolumes[0] / 26 + mSound.mVolumes[1] / 58 + mSound.mVolumes[2] / 88, 1.0f, 1e-5f);
    }
}

// The glide is exponential in frame time: 16 ms toward 88 gives 88 * (1 - e^(-16/120)) = 10.98,
// mixer 11; 120 ms gives 88 * (1 - e^-1) = 55.63, and ten 12 ms frames give the same, so splitting
// frames changes nothing.
TEST_F(Sound, LoopsGlideWithATimeConstantOf120Ms) {
    mSound.update(1.0f, 0.0f, false, 1.0f, 0.0f, 16);
    EXPECT_NEAR(mSound.mVolumes[2], 10.98f, 0.01f);
    EXPECT_EQ(Mix_Volume(2, -1), 11);

    settle(0.0f, 0.0f, 0.0f);
    mSound.update(1.0f, 0.0f, false, 1.0f, 0.0f, 120);
    EXPECT_NEAR(mSound.mVolumes[2], 55.63f, 0.01f);

    settle(0.0f, 0.0f, 0.0f);
    for (int step = 0; step < 10; ++step) {
        mSound.update(1.0f, 0.0f, false, 1.0f, 0.0f, 12);
    }
    EXPECT_NEAR(mSound.mVolumes[2], 55.63f, 0.01f);
    EXPECT_NEAR(mSound.mVolumes[0], 26.0f * std::exp(-1.0f), 0.01f);

    // A frame of no time (or of negative time) moves nothing.
    const float before = mSound.mVolumes[2];
    // After settling east this frame would be a flip at speed 6, yet neither the turn sound nor
    // the wash moves.
    for (int dtMs : {0, -16}) {
        mSound.update(0.0f, 6.0f, true, -1.0f, -3.0f, dtMs);
        EXPECT_EQ(mSound.mVolumes[2], before);
        EXPECT_EQ(mSound.mVolumes[3], 0.0f);
        EXPECT_EQ(mSound.mStarts[6], 0);
    }
}

// The turn sound starts on channel 6 when facing changes sign while turning is set. A change with
// the flag off starts nothing but is still remembered, so frame 6 starts nothing.
TEST_F(Sound, TurnSoundsOncePerFlipWhileTurning) {
    struct Frame {
        bool mTurning;
        float mFacing;
        int mStarts; // turn effects so far
    };
    const Frame frames[] = {
        {true, 1.0f, 0},                     // turning, facing not flipped yet
        {true, -1.0f, 1},                    // the flip
        {true, -1.0f, 1},                    // holding the turn
        {false, -1.0f, 1},                   // turn over
        {false, 1.0f, 1},                    // facing changed without turning (a reset)
        {true, 1.0f, 1},   {true, -1.0f, 2}, // the next flip
        {true, 1.0f, 3},                     // and straight back
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        mSound.update(0.0f, 0.0f, frames[i].mTurning, frames[i].mFacing, 0.0f, 16);
        EXPECT_EQ(mSound.mStarts[6], frames[i].mStarts) << "frame " << i;
    }
    EXPECT_EQ(mSound.mLastStarted[6], mSound.mTurn);
}

TEST_F(Sound, StepsGoToTheirFootsChannel) {
    struct Case {
        int mSurface, mFoot;
        float mVolume;
        int mChannel; // -1: nothing plays
        int mSampleFoot;
        int mMixerVolume;
    };
    // Odd feet (1, -1, 5) use channel 9 and sample 1, even feet channel 8 and sample 0. Loudness
    // is clamped and scales 50: 0.75 gives 37.5, rounded to 38. Surfaces 4 and -1 start nothing.
    const Case cases[] = {
        {0, 0, 0.75f, 8, 0, 38}, {3, 1, 0.75f, 9, 1, 38}, {1, -1, 1.0f, 9, 1, 50}, {2, 2, 1.7f, 8, 0, 50},
        {2, 5, -1.0f, 9, 1, 0},  {4, 0, 1.0f, -1, 0, 0},  {-1, 0, 1.0f, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "surface " << c.mSurface << ", foot " << c.mFoot);
        const auto before = mSound.mStarts;
        mSound.playStep(c.mSurface, c.mFoot, c.mVolume);
        for (int ch = 0; ch < EngineSound::CHANNEL_COUNT; ++ch) {
            EXPECT_EQ(mSound.mStarts[ch], before[ch] + (ch == c.mChannel ? 1 : 0)) << "channel " << ch;
        }
        if (c.mChannel >= 0) {
            EXPECT_EQ(mSound.mLastStarted[c.mChannel], mSound.mSteps[c.mSurface][c.mSampleFoot]);
            EXPECT_EQ(Mix_Volume(c.mChannel, -1), c.mMixerVolume);
        }
    }
}

// Calls rotate over channels 10, 11 and 12 and wrap; each sound has its own level scaled by
// loudness, sound 2 at half loudness giving 30.
TEST_F(Sound, BirdCallsTakeTurnsOnThreeChannels) {
    const int sounds[] = {0, 2, 3, 4};
    const int channels[] = {10, 11, 12, 10};
    for (int i = 0; i < 4; ++i) {
        mSound.playBird(sounds[i], 0.5f);
        EXPECT_EQ(mSound.mLastStarted[channels[i]], mSound.mBirds[sounds[i]]) << "call " << i;
    }
    EXPECT_EQ(mSound.mStarts[10], 2);
    EXPECT_EQ(mSound.mStarts[11], 1);
    EXPECT_EQ(mSound.mStarts[12], 1);
    EXPECT_EQ(Mix_Volume(10, -1), 48); // the gannet's dive at half loudness
    EXPECT_EQ(Mix_Volume(11, -1), 30);

    // Unknown sounds neither play nor take a channel's turn.
    for (int sound : {5, -1, 1000}) {
        mSound.playBird(sound, 1.0f);
    }
    // Rejected ids leave the rotation at index 1, so sound 1 next lands on channel 11.
    EXPECT_EQ(mSound.mNextBirdChannel, 1);
    EXPECT_EQ(mSound.mStarts[10] + mSound.mStarts[11] + mSound.mStarts[12], 4);
    mSound.playBird(1, 2.0f);
    EXPECT_EQ(mSound.mStarts[11], 2);
    EXPECT_EQ(Mix_Volume(11, -1), 64);
}

// While paused the loops are held and nothing new starts, bird rotation included, yet update still
// moves the loop volumes. The flip made while paused is remembered, so resuming still facing west
// starts no turn sound.
TEST_F(Sound, PauseHoldsEveryChannelAndDropsOneShots) {
    mSound.playBird(0, 1.0f);
    mSound.setPaused(true);
    for (int ch = 0; ch < EngineSound::LOOP_COUNT; ++ch) {
        EXPECT_EQ(Mix_Paused(ch), 1) << ch;
    }
    const auto before = mSound.mStarts;
    mSound.playSplash();
    mSound.playRecord();
    mSound.playStep(0, 0, 1.0f);
    mSound.playBird(1, 1.0f);
    mSound.update(1.0f, 6.0f, true, -1.0f, 3.0f, SETTLE_MS); // the flip comes while paused
    EXPECT_EQ(mSound.mStarts, before);
    EXPECT_EQ(mSound.mNextBirdChannel, 1);
    EXPECT_EQ(Mix_Volume(2, -1), 88) << "the loops keep following while paused";
    EXPECT_EQ(Mix_Paused(2), 1);

    mSound.setPaused(false);
    for (int ch = 0; ch < EngineSound::LOOP_COUNT; ++ch) {
        EXPECT_EQ(Mix_Paused(ch), 0) << ch;
    }
    mSound.update(1.0f, 6.0f, true, -1.0f, 3.0f, 16); // already flipped: no late turn sound
    EXPECT_EQ(mSound.mStarts[6], 0);
    mSound.playSplash();
    EXPECT_EQ(mSound.mStarts[7], 1);
    EXPECT_EQ(mSound.mLastStarted[7], mSound.mSplash);
    mSound.playRecord();
    EXPECT_EQ(mSound.mStarts[EngineSound::CHANNEL_RECORD], 1);
    EXPECT_NE(mSound.mRecord, nullptr);
    EXPECT_EQ(mSound.mLastStarted[EngineSound::CHANNEL_RECORD], mSound.mRecord);
}

// mVolumes keeps the mix; the percentages scale only what reaches the mixer. The first scales
// loops and effects (88 -> 44, 46 -> 23, 84 -> 42, step 50 -> 25), the second the birds (24).
// Later updates apply it too (mid 58 -> 29), and values clamp to 0..100.
TEST_F(Sound, PlayerVolumesScaleTheChannelsNotTheMix) {
    settle(1.0f, 6.0f, 0.0f);
    mSound.setVolumes(50, 25);
    EXPECT_EQ(mSound.mVolumes[2], 88.0f);
    EXPECT_EQ(Mix_Volume(2, -1), 44);
    EXPECT_EQ(Mix_Volume(3, -1), 23);
    EXPECT_EQ(Mix_Volume(6, -1), 42);
    EXPECT_EQ(Mix_Volume(7, -1), 50);
    EXPECT_EQ(Mix_Volume(EngineSound::CHANNEL_RECORD, -1), 45);
    mSound.playStep(0, 0, 1.0f);
    EXPECT_EQ(Mix_Volume(8, -1), 25);
    mSound.playBird(4, 1.0f);
    EXPECT_EQ(Mix_Volume(10, -1), 24);
    settle(0.5f, 0.0f, 0.0f);
    EXPECT_EQ(Mix_Volume(1, -1), 29);

    mSound.setVolumes(150, -3);
    EXPECT_EQ(mSound.mEffectsPct, 100);
    EXPECT_EQ(mSound.mAmbiencePct, 0);
    EXPECT_EQ(Mix_Volume(6, -1), 84);
    mSound.playBird(4, 1.0f);
    EXPECT_EQ(Mix_Volume(11, -1), 0);
}

// After close every call, a second close included, changes nothing and the volumes stay put. The
// start counters survive, so reopening shows mStarts[0] = 2, one idle start per open.
TEST_F(Sound, CloseFreesEverythingAndLeavesEveryCallHarmless) {
    mSound.close();
    EXPECT_FALSE(mSound.isOpen());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    for (Mix_Chunk* loop : mSound.mLoops) {
        EXPECT_EQ(loop, nullptr);
    }
    EXPECT_EQ(mSound.mTurn, nullptr);
    EXPECT_EQ(mSound.mSplash, nullptr);
    for (auto& surface : mSound.mSteps) {
        EXPECT_EQ(surface[0], nullptr);
        EXPECT_EQ(surface[1], nullptr);
    }
    for (Mix_Chunk* bird : mSound.mBirds) {
        EXPECT_EQ(bird, nullptr);
    }
    mSound.close();
    const auto starts = mSound.mStarts;
    mSound.update(1.0f, 6.0f, true, -1.0f, 3.0f, 100);
    mSound.playSplash();
    mSound.playStep(0, 0, 1.0f);
    mSound.playBird(0, 1.0f);
    mSound.setPaused(true);
    mSound.setVolumes(10, 10);
    EXPECT_EQ(mSound.mStarts, starts);
    EXPECT_EQ(mSound.mVolumes[2], 0.0f);

    // It opens again after a close.
    mSound.setPaused(false);
    mSound.init();
    EXPECT_TRUE(mSound.isOpen());
    EXPECT_EQ(mSound.mStarts[0], 2);
}

// An unknown driver makes init fail quietly: an info line, no error, SDL's audio shut again, and
// all later calls leave volumes and counters at zero.
TEST(SoundWithout, NoDeviceLeavesTheGameSilent) {
    SDL_setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    LogCapture log;
    EngineSound sound;
    sound.init();
    // Put back right after init, the only call that reads it, so later tests still get the dummy
    // driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(sound.isOpen());
    EXPECT_NE(log.text().find(" info: No audio: "), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("error:"), std::string::npos) << log.text();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    sound.update(1.0f, 6.0f, true, -1.0f, 3.0f, 1000);
    sound.playSplash();
    sound.playStep(0, 0, 1.0f);
    sound.playBird(0, 1.0f);
    for (float v : sound.mVolumes) {
        EXPECT_EQ(v, 0.0f);
    }
    for (int starts : sound.mStarts) {
        EXPECT_EQ(starts, 0);
    }
    sound.close();
}

// A data folder of links to every asset but the wash: only that load fails, logged once, its
// channel stays silent and everything else works.
TEST(SoundWithout, AMissingFileSilencesOnlyItsOwnSound) {
    // A data folder of links to the real files, all but the hull's wash.
    namespace fs = std::filesystem;
    const fs::path home = fs::current_path();
    const fs::path dir = fs::path(testing::TempDir()) / "kelvora_sound_nowash";
    // Clears a folder left by an earlier run, since create_symlink throws when the link already
    // exists.
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (int i = 0; i < SOUND_FILE_COUNT; ++i) {
        if (i != SOUND_FILE_WATER_WASH) {
            const char* path = GetSoundAsset(static_cast<SoundFileId>(i)).mPath;
            fs::create_symlink(home / path, dir / path);
        }
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    LogCapture log;
    EngineSound sound;
    // Switched only around init, which reads the relative asset paths, and put back before any
    // fatal check can end the test.
    fs::current_path(dir);
    sound.init();
    fs::current_path(home);
    ASSERT_TRUE(sound.isOpen());
    const std::string text = log.text();
    EXPECT_NE(text.find(" error: Can't load sound data/water_wash.wav: "), std::string::npos) << text;
    // The first and last 'error:' are the same match, so exactly one was logged.
    EXPECT_EQ(text.find("error:"), text.rfind("error:")) << "one record, for the one file";

    EXPECT_EQ(sound.mLoops[3], nullptr);
    EXPECT_EQ(sound.mStarts[3], 0);
    EXPECT_EQ(Mix_Playing(3), 0);
    for (int i : {0, 1, 2, 4, 5}) {
        EXPECT_EQ(Mix_Playing(i), 1) << i;
    }
    sound.update(1.0f, 6.0f, false, 1.0f, 0.0f, SETTLE_MS);
    EXPECT_EQ(Mix_Volume(2, -1), 88);
    EXPECT_EQ(Mix_Playing(3), 0);
    sound.playSplash();
    sound.playStep(3, 1, 1.0f);
    sound.playBird(4, 1.0f);
    // Splash on 7, surface 3 with foot 1 on 9 and the bird on 10: one start each.
    EXPECT_EQ(sound.mStarts[7] + sound.mStarts[9] + sound.mStarts[10], 3);
    sound.close();
    fs::remove_all(dir);
}

} // namespace
