#pragma once

// The process-wide everyday random generator. It is a plain linear
// congruential generator written out here (not the C library's) because the
// seagrass layout depends on its exact sequence on every platform.

constexpr int GAME_RAND_MAX = 32767;
// The state a fresh process starts from.
constexpr unsigned GAME_RAND_START_SEED = 1;

// Sets the generator state to the seed itself.
void GameSrand(unsigned seed);

// Next value in 0 ... GAME_RAND_MAX.
int GameRand();

// GameRand() / 32767: 0 ... 1 inclusive.
float Frand();

// Raw state, for tests and diagnostics.
unsigned GameRandState();
