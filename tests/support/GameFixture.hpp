// A game of its own per test, without SDL: the rules are tested on a Game value.
#pragma once

#include "Game.hpp"
#include "GameEvents.hpp"
#include "Lang.hpp"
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

// A saved game with values out of range in several places (boat x, lures) and a catch.
inline SaveState SomeSavedGame() {
    SaveState st;
    st.mMoneyCents = 12345;
    st.mDay = 3;
    st.mHour = 14.5f;
    st.mEquipLevel = {2, 1, 1, 0};
    st.mBoatX = 10.0f;   // west of the first place a boat can be
    st.mParkedX = -1.0f; // never parked
    st.mLures = 500;
    st.mCatches.push_back({1, 30.0f, 0.4f});
    return st;
}

class GameTest : public ::testing::Test {
  protected:
    Game mGame;
    Events mEvents;

    // A new game with the boat at x (world units), in English.
    void newGameAt(float startX) {
        SetLanguage(LANG_EN);
        GameStart start;
        start.mStartX = startX;
        mGame.setStart(start);
        mGame.reset();
    }

    // The last message the game reported, or empty.
    std::string lastMessage() const {
        return mEvents.mMessages.empty() ? std::string() : mEvents.mMessages.back();
    }
};
