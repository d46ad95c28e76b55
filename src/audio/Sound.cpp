/*
 * Drives SDL_mixer on fixed channels. Loop chunks start silently on channels 0 to 5 at init, and
 * update then steers only their volumes; one-shots, steps and bird calls start on their own
 * channels when asked. Every start passes through play, and every volume through setChannelVolume,
 * which scales it by the effects or ambience percentage. Pause and volume settings given before
 * init are only stored until the device opens.
 */
#include "Sound.hpp"

#include "AssetFolder.hpp"
#include "Log.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// Logs a missing file and returns null; callers treat a null chunk as silence.
Mix_Chunk* LoadSound(const char* file) {
    const std::string path = AssetFile(file);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        LOG_ERROR("Can't load sound %s: %s", path.c_str(), Mix_GetError());
    }
    return chunk;
}

void FreeSound(Mix_Chunk*& chunk) {
    if (chunk) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
}

} // namespace

EngineSound::~EngineSound() {
    close();
}

void EngineSound::init() {
    if (mOpen) {
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LOG_INFO("No audio: %s", SDL_GetError());
        return;
    }
    // Mono, 16-bit little-endian. If the mixer fails to open, the audio subsystem is shut again
    // and mOpen stays false.
    if (Mix_OpenAudio(FREQUENCY_HZ, AUDIO_S16LSB, 1, CHUNK_SAMPLES) != 0) {
        LOG_INFO("No audio: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mOpen = true;
    Mix_AllocateChannels(CHANNEL_COUNT);
    for (int i = 0; i < LOOP_COUNT; ++i) {
        mLoops[i] = LoadSound(sLoops[i].mFile);
        if (mLoops[i]) {
            // Loop i plays forever on channel i, starting at volume zero; update fades it in.
            Mix_Volume(i, 0);
            play(i, mLoops[i], -1);
        }
    }
    mTurn = LoadSound(GetSoundAsset(SOUND_FILE_BOAT_TURN).mPath);
    mSplash = LoadSound(GetSoundAsset(SOUND_FILE_SPLASH).mPath);
    mRecord = LoadSound(GetSoundAsset(SOUND_FILE_RECORD).mPath);
    // Sets the one-shot channels' volumes now that the device is open; step and bird channels get
    // theirs on each play.
    setVolumes(mEffectsPct, mAmbiencePct);
    for (int surface = 0; surface < STEP_SURFACES; ++surface) {
        for (int foot = 0; foot < 2; ++foot) {
            mSteps[surface][foot] = LoadSound(sStepFiles[surface][foot]);
        }
    }
    for (int i = 0; i < BIRD_SOUNDS; ++i) {
        mBirds[i] = LoadSound(sBirdSounds[i].mFile);
    }
    // Starting a channel lifts its pause: a pause asked for before start-up takes hold only now.
    if (mPaused) {
        Mix_Pause(-1);
    }
}

void EngineSound::close() {
    if (!mOpen) {
        return;
    }
    // Halts every channel before the chunks are freed. mLastStarted is cleared so it keeps no
    // freed pointers, while mStarts keeps its counts.
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& loop : mLoops) {
        FreeSound(loop);
    }
    FreeSound(mTurn);
    FreeSound(mSplash);
    FreeSound(mRecord);
    for (auto& surface : mSteps) {
        for (Mix_Chunk*& step : surface) {
            FreeSound(step);
        }
    }
    for (Mix_Chunk*& bird : mBirds) {
        FreeSound(bird);
    }
    mLastStarted.fill(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
}

void EngineSound::play(int channel, Mix_Chunk* chunk, int loops) {
    // A failed start is not counted.
    if (Mix_PlayChannel(channel, chunk, loops) < 0) {
        return;
    }
    ++mStarts[channel];
    mLastStarted[channel] = chunk;
}

void EngineSound::setChannelVolume(int channel, float volume, int scalePct) {
    // volume is on the mixer's 0 ... 128 scale, so 26 at 50 % becomes 13.
    const float scaled = volume * static_cast<float>(scalePct) / 100.0f;
    Mix_Volume(channel, std::clamp(static_cast<int>(std::lround(scaled)), 0, MIX_MAX_VOLUME));
}

void EngineSound::update(float engineLoad, float speedMps, bool turning, float facing, float lineRateMps,
                         int dtMs) {
    if (!mOpen || dtMs <= 0) {
        return;
    }
    facing = Finite(facing);
    // mLastFacing updates even while paused, so a turn made during a pause does not sound
    // afterwards.
    if (turning && facing != mLastFacing && mTurn && !mPaused) {
        play(CHANNEL_TURN, mTurn, 0);
    }
    mLastFacing = facing;

    // A cross-fade of three engine loops: idle alone at rest, mid alone at half load, full alone at full.
    const float load = std::clamp(Finite(engineLoad), 0.0f, 1.0f);
    // At load 0.25 the weights are idle 0.5, mid 0.5, full 0; at load 0.75 they are idle 0, mid
    // 0.5, full 0.5. The three engine weights sum to 1.
    const float idle = std::max(0.0f, 1.0f - 2.0f * load);
    const float full = std::max(0.0f, 2.0f * load - 1.0f);
    const float wash = std::min(1.0f, std::max(0.0f, Finite(speedMps)) / WASH_FULL_MPS);
    // A positive rate weights the paying-out loop and a negative rate weights the winding loop.
    const float rate = Finite(lineRateMps);
    const float weights[LOOP_COUNT] = {
        idle,
        1.0f - idle - full,
        full,
        wash * wash,
        std::min(1.0f, std::max(0.0f, rate) / REEL_FULL_MPS),
        std::min(1.0f, std::max(0.0f, -rate) / REEL_FULL_MPS),
    };
    // Frame-rate independent smoothing.
    const float k = 1.0f - std::exp(-static_cast<float>(dtMs) / SMOOTHING_MS);
    for (int i = 0; i < LOOP_COUNT; ++i) {
        mVolumes[i] += (static_cast<float>(sLoops[i].mVolume) * weights[i] - mVolumes[i]) * k;
        setChannelVolume(i, mVolumes[i], mEffectsPct);
    }
}

void EngineSound::playSplash() {
    if (mOpen && mSplash && !mPaused) {
        play(CHANNEL_SPLASH, mSplash, 0);
    }
}

void EngineSound::playRecord() {
    if (mOpen && mRecord && !mPaused) {
        play(CHANNEL_RECORD, mRecord, 0);
    }
}

void EngineSound::playStep(int surface, int foot, float volume) {
    if (!mOpen || mPaused || surface < 0 || surface >= STEP_SURFACES) {
        return;
    }
    // foot & 1 maps any foot value to 0 or 1 and gives each foot its own channel, so one step does
    // not cut off the other.
    Mix_Chunk* step = mSteps[surface][foot & 1];
    if (!step) {
        return;
    }
    const int channel = CHANNEL_STEP + (foot & 1);
    setChannelVolume(channel, std::clamp(Finite(volume), 0.0f, 1.0f) * STEP_VOLUME, mEffectsPct);
    play(channel, step, 0);
}

void EngineSound::playBird(int sound, float volume) {
    if (!mOpen || mPaused || sound < 0 || sound >= BIRD_SOUNDS || !mBirds[sound]) {
        return;
    }
    // Three channels in turn: up to three calls overlap, and a fourth replaces the one started
    // longest ago.
    const int channel = CHANNEL_BIRD + mNextBirdChannel;
    mNextBirdChannel = (mNextBirdChannel + 1) % BIRD_CHANNELS;
    setChannelVolume(channel, std::clamp(Finite(volume), 0.0f, 1.0f) * sBirdSounds[sound].mVolume,
                     mAmbiencePct);
    play(channel, mBirds[sound], 0);
}

void EngineSound::setPaused(bool paused) {
    if (paused == mPaused) {
        return;
    }
    mPaused = paused;
    if (!mOpen) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void EngineSound::setVolumes(int effectsPct, int ambiencePct) {
    mEffectsPct = std::clamp(effectsPct, 0, 100);
    mAmbiencePct = std::clamp(ambiencePct, 0, 100);
    if (!mOpen) {
        return;
    }
    setChannelVolume(CHANNEL_TURN, TURN_VOLUME, mEffectsPct);
    setChannelVolume(CHANNEL_SPLASH, SPLASH_VOLUME, mEffectsPct);
    setChannelVolume(CHANNEL_RECORD, RECORD_VOLUME, mEffectsPct);
    for (int i = 0; i < LOOP_COUNT; ++i) {
        setChannelVolume(i, mVolumes[i], mEffectsPct);
    }
}
