#pragma once

// The everyday random generator. It is a plain linear congruential generator
// written out here (not the C library's) because the seagrass layout depends
// on its exact sequence on every platform. Each game owns one and hands it to
// whatever draws from it, so two games never share a sequence.

constexpr int GAME_RAND_MAX = 32767;
// The state a fresh game starts from.
constexpr unsigned GAME_RAND_START_SEED = 1;

class GameRandom {
  public:
    GameRandom() = default;
    explicit GameRandom(unsigned seed) : mState(seed) {}

    // Sets the generator state to the seed itself.
    void seed(unsigned seed) { mState = seed; }
    // Next value in 0 ... GAME_RAND_MAX.
    int next() {
        mState = mState * 214013u + 2531011u;
        return static_cast<int>((mState >> 16) & 0x7FFFu);
    }
    // next() / 32767: 0 ... 1 inclusive.
    float frand() { return static_cast<float>(next()) / 32767.0f; }
    unsigned state() const { return mState; }

  private:
    unsigned mState = GAME_RAND_START_SEED;
};
