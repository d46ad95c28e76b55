// One real engine per test suite, started on the dummy video and audio drivers without saving, for
// what really draws, plays sound or goes through the shell. Rules are tested on a Game instead
// (GameFixture.hpp).
#pragma once

#include "KelvoraEngine.hpp"
#include "ProcessState.hpp"

#include <gtest/gtest.h>

#include <string>

class HeadlessEngineTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        sEngine = new KelvoraEngine();
        sEngine->mLaunch.mNoSave = true;
        sEngine->mLaunch.mNoSplash = true;
        sEngine->init(1280, 720, nullptr);
    }
    static void TearDownTestSuite() {
        delete sEngine;
        sEngine = nullptr;
        ResetProcessState();
    }

    // The suite's engine, and its game.
    static KelvoraEngine& e() { return *sEngine; }
    static Game& game() { return sEngine->mGame; }
    // The message line as the HUD shows it last.
    static const std::string& message() { return sEngine->mHud.message(); }
    // A new game at x (world units) and hour (negative: the clock's own start), in English.
    static void newGame(float startX, float hour = -1.0f) {
        ResetProcessState();
        e().mLaunch.mStart.mStartX = startX;
        e().mLaunch.mStart.mStartHour = hour;
        e().resetGame();
    }
    // A key pressed and released through the shell's key table.
    static void press(SDL_Keycode key) {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.state = SDL_PRESSED;
        down.key.keysym.sym = key;
        e().handleEvent(down);
        SDL_Event up = down;
        up.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        e().handleEvent(up);
    }

    static inline KelvoraEngine* sEngine = nullptr;
};
