/*
 * Wraps one file-scope GameRandom in free functions, so every caller of them shares a single
 * sequence and state.
 */
#include "CRandom.hpp"

namespace {
GameRandom sRandom;
}

GameRandom& ProcessRandom() {
    return sRandom;
}

void GameSrand(unsigned seed) {
    sRandom.seed(seed);
}

int GameRand() {
    return sRandom.next();
}

float Frand() {
    return sRandom.frand();
}

unsigned GameRandState() {
    return sRandom.state();
}
