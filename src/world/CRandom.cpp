#include "CRandom.hpp"

namespace {
unsigned sRandState = GAME_RAND_START_SEED;
}

void GameSrand(unsigned seed) {
    sRandState = seed;
}

int GameRand() {
    sRandState = sRandState * 214013u + 2531011u;
    return static_cast<int>((sRandState >> 16) & 0x7FFFu);
}

float Frand() {
    return static_cast<float>(GameRand()) / 32767.0f;
}

unsigned GameRandState() {
    return sRandState;
}
