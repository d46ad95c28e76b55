// The save keeper: finds and loads the saved game at start, and decides when to write it: after
// every event that changes what the player owns, every 30 seconds and at quit. It is the only part
// of the game that touches the save file.
#pragma once

#include "GameEvents.hpp"
#include "SaveState.hpp"

#include <string>

class Game;

constexpr float SAVE_AUTOSAVE_MS = 30000.0f;
constexpr float SAVE_RESET_CONFIRM_MS = 3000.0f; // R must come again within this

class SaveKeeper {
  public:
    // Where to save: nowhere with `noSave`, else the override or the default path. With `newGame`
    // nothing is read (the next save puts the old file aside as the backup). Loads into the game
    // and tells what happened in the events.
    void setup(bool noSave, bool newGame, const std::string& pathOverride, Game& game, Events& events);
    // Counts the autosave period down and saves when it has run out.
    void autosave(int dtMs, const Game& game, Events& out);
    // Writes now (quit, a new game); failures are logged each time and told once.
    void save(const Game& game, Events& out);
    // The R key: the first press asks, a second one within the confirm time says yes.
    bool confirmNewGame(Events& events);
    void tickConfirm(int dtMs);

    bool saving() const { return !mPath.empty(); }
    const std::string& path() const { return mPath; }
    // The save file a loaded game came from said this; -1 when nothing was loaded.
    int loadedLanguage() const { return mLoadedLanguage; }
    const SaveState& loaded() const { return mState; }
    bool hasLoaded() const { return mHasLoaded; }

  private:
    std::string mPath;
    bool mErrorShown = false;
    float mAutosaveMs = SAVE_AUTOSAVE_MS;
    float mResetArmedMs = 0.0f;
    int mLoadedLanguage = -1;
    bool mHasLoaded = false;
    SaveState mState; // what was loaded at start, then what each save wrote (rebuilt whole by getState)
};
