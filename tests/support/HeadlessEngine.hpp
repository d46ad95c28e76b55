// One real engine per test suite, started on the dummy video and audio drivers without saving.
#pragma once

#include "KelvoraEngine.hpp"

#include <gtest/gtest.h>

class HeadlessEngineTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        sEngine = new KelvoraEngine();
        sEngine->mNoSave = true;
        sEngine->mNoSplash = true;
        sEngine->init(1280, 720, nullptr);
    }
    static void TearDownTestSuite() {
        delete sEngine;
        sEngine = nullptr;
    }

    static inline KelvoraEngine* sEngine = nullptr;
};
