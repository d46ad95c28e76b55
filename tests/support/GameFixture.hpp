// A game of its own per test, without SDL: the rules are tested on a Game value.
#pragma once

#include "Game.hpp"
#include "GameEvents.hpp"
#include "SaveGame.hpp"

#include <gtest/gtest.h>

#include <string>

// The whole saved state as text: two games are in the same state when these are equal.
inline std::string SavedText(const Game& game) {
    SaveState st;
    game.getState(st);
    return SaveGame::Serialise(st);
}

// Steps a game for `ms` milliseconds in frames of `frameMs`, with the same controls throughout.
inline void StepFor(Game& game, int ms, const Controls& controls, Events& events, int frameMs = 16) {
    for (int t = 0; t < ms; t += frameMs) {
        game.step(frameMs, controls, events);
    }
}

class GameTest : public ::testing::Test {
  protected:
    Game mGame;
    Events mEvents;

    // The last message the game reported, or empty.
    std::string lastMessage() const { return mEvents.mMessages.empty() ? std::string() : mEvents.mMessages.back(); }
};
