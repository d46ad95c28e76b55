// The game's audio: six endless loops whose volumes follow the boat and the reel, one-shot
// effects, footsteps and seabird calls, on a fixed set of mixer channels. Without an audio device
// or a sound file the game runs on silently: every call then returns at once.
#pragma once

#include "Assets.hpp"

#include <SDL_mixer.h>
#include <array>

class EngineSound {
  public:
    static constexpr int LOOP_COUNT = 6;
    static constexpr int BIRD_SOUNDS = 5;   // indexed like Forage::BirdSound
    static constexpr int STEP_SURFACES = 4; // wood, sand, ground, stone
    static constexpr int CHANNEL_COUNT = 14;
    static constexpr int CHANNEL_TURN = 6;
    static constexpr int CHANNEL_SPLASH = 7;
    static constexpr int CHANNEL_STEP = 8;  // 8 and 9, by foot
    static constexpr int CHANNEL_BIRD = 10; // 10, 11, 12, round robin
    static constexpr int BIRD_CHANNELS = 3;
    static constexpr int CHANNEL_RECORD = 13;
    static constexpr int TURN_VOLUME = 84;
    static constexpr int SPLASH_VOLUME = 100;
    static constexpr int RECORD_VOLUME = 90;
    static constexpr int STEP_VOLUME = 50;
    static constexpr float SMOOTHING_MS = 120.0f; // time constant of the loop volumes
    static constexpr float WASH_FULL_MPS = 6.0f;
    static constexpr float REEL_FULL_MPS = 3.0f;
    static constexpr int FREQUENCY_HZ = 22050;
    static constexpr int CHUNK_SAMPLES = 1024;

    struct LoopSound {
        const char* mFile;
        int mVolume; // mixer volume at full weight, of 128
    };
    struct BirdSoundFile {
        const char* mFile;
        int mVolume;
    };
    // clang-format off
    // Loop channels 0 ... 5: engine idle, mid, full; wash; line running out; line winding in.
    static constexpr LoopSound sLoops[LOOP_COUNT] = {
        {GetSoundAsset(SOUND_FILE_ENGINE_IDLE).mPath, 26},
        {GetSoundAsset(SOUND_FILE_ENGINE_MID).mPath,  58},
        {GetSoundAsset(SOUND_FILE_ENGINE_FULL).mPath, 88},
        {GetSoundAsset(SOUND_FILE_WATER_WASH).mPath,  46},
        {GetSoundAsset(SOUND_FILE_REEL_GIVE).mPath,   62},
        {GetSoundAsset(SOUND_FILE_REEL_WIND).mPath,   66},
    };
    // Footsteps: surface (wood, sand, ground, stone) x foot.
    static constexpr const char* sStepFiles[STEP_SURFACES][2] = {
        {GetSoundAsset(SOUND_FILE_STEP_WOOD_1).mPath,   GetSoundAsset(SOUND_FILE_STEP_WOOD_2).mPath},
        {GetSoundAsset(SOUND_FILE_STEP_SAND_1).mPath,   GetSoundAsset(SOUND_FILE_STEP_SAND_2).mPath},
        {GetSoundAsset(SOUND_FILE_STEP_GROUND_1).mPath, GetSoundAsset(SOUND_FILE_STEP_GROUND_2).mPath},
        {GetSoundAsset(SOUND_FILE_STEP_STONE_1).mPath,  GetSoundAsset(SOUND_FILE_STEP_STONE_2).mPath},
    };
    // Bird calls: two gull calls, the gull's laugh, the gannet's call and its dive.
    static constexpr BirdSoundFile sBirdSounds[BIRD_SOUNDS] = {
        {GetSoundAsset(SOUND_FILE_GULL_CALL_1).mPath,  64},
        {GetSoundAsset(SOUND_FILE_GULL_CALL_2).mPath,  64},
        {GetSoundAsset(SOUND_FILE_GULL_CALL_3).mPath,  60},
        {GetSoundAsset(SOUND_FILE_GANNET_CALL).mPath,  56},
        {GetSoundAsset(SOUND_FILE_GANNET_DIVE).mPath,  96},
    };
    // clang-format on

    EngineSound() = default;
    ~EngineSound();
    EngineSound(const EngineSound&) = delete;
    EngineSound& operator=(const EngineSound&) = delete;

    void init();
    void close();
    void update(float engineLoad, float speedMps, bool turning, float facing, float lineRateMps, int dtMs);
    void playSplash();
    void playRecord(); // the journal's chime
    void playStep(int surface, int foot, float volume);
    void playBird(int sound, float volume);

    // While paused (help panel open, window without focus) every channel holds; one-shots asked
    // for meanwhile are dropped, the loops' volumes keep following.
    void setPaused(bool paused);
    bool isPaused() const { return mPaused; }
    // The player's effect (loops, turn, splash, steps) and ambience (bird calls) volumes, 0 ... 100 %.
    void setVolumes(int effectsPct, int ambiencePct);
    bool isOpen() const { return mOpen; }

    std::array<Mix_Chunk*, LOOP_COUNT> mLoops{};
    std::array<float, LOOP_COUNT> mVolumes{};
    Mix_Chunk* mTurn = nullptr;
    Mix_Chunk* mSplash = nullptr;
    Mix_Chunk* mRecord = nullptr;
    Mix_Chunk* mSteps[STEP_SURFACES][2] = {};
    std::array<Mix_Chunk*, BIRD_SOUNDS> mBirds{};
    int mNextBirdChannel = 0;
    float mLastFacing = 1.0f;
    bool mOpen = false;

    bool mPaused = false;
    int mEffectsPct = 100;
    int mAmbiencePct = 100;
    // What each channel was last asked to play, and how often: the tests listen through these.
    std::array<int, CHANNEL_COUNT> mStarts{};
    std::array<Mix_Chunk*, CHANNEL_COUNT> mLastStarted{};

  private:
    void play(int channel, Mix_Chunk* chunk, int loops);
    void setChannelVolume(int channel, float volume, int scalePct);
};
