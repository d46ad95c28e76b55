/*
 * Loads the saved game at start, writes it on autosave and on request, and arms the press-twice
 * confirmation for a new game. setup decides mPath: it stays empty when saving is off, when no
 * path exists, or when the load result forbids writing, and save writes nothing while it is empty.
 * autosave counts down by frame time and calls save, which restarts the countdown. tickConfirm
 * runs down the window that confirmNewGame opens.
 */
#include "SaveKeeper.hpp"

#include "Game.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "SaveGame.hpp"

namespace {

// For example, 1234 cents give 12.34.
float Euros(int cents) {
    return static_cast<float>(cents) / 100.0f;
}

// Cuts at the last "/" or "\", so "dir/save.txt" gives "save.txt" and a bare name is returned
// whole.
std::string BaseName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Clears the previous path and flags first, so calling setup again starts from nothing loaded and
// no error shown.
void SaveKeeper::setup(bool noSave, bool newGame, const std::string& pathOverride, Game& game,
                       Events& events) {
    mPath.clear();
    mErrorShown = false;
    mHasLoaded = false;
    if (noSave) {
        return;
    }
    const std::string path = pathOverride.empty() ? SaveGame::DefaultPath() : pathOverride;
    if (path.empty()) {
        return;
    }
    LOG_INFO("savegame: %s", path.c_str());
    mPath = path;
    if (newGame) {
        return; // the file is not read; the next save puts it aside as the backup
    }
    SaveState& st = mState;
    const SaveGame::LoadResult loaded = SaveGame::Load(path, st);
    // A damaged save answered by its backup is reported as an error, while a missing main file
    // answered by its backup only gets a warning.
    switch (loaded.mSource) {
    case SaveGame::LOAD_NOTHING:
        return;
    case SaveGame::LOAD_MAIN:
    case SaveGame::LOAD_BACKUP:
        if (loaded.mSource == SaveGame::LOAD_BACKUP) {
            LOG_WARN("savegame %s missing, loaded its backup", path.c_str());
        }
        LOG_INFO("game loaded: day %d, %d cents", st.mDay, st.mMoneyCents);
        game.setState(st);
        mHasLoaded = true;
        events.say(Tr("Game loaded – day %d, %.2f €", "Spielstand geladen – Tag %d, %.2f €"), st.mDay,
                   static_cast<double>(Euros(st.mMoneyCents)));
        break;
    case SaveGame::LOAD_BACKUP_DAMAGED:
        LOG_ERROR("savegame damaged: %s", loaded.mError.c_str());
        LOG_INFO("game loaded from the backup: day %d, %d cents", st.mDay, st.mMoneyCents);
        game.setState(st);
        mHasLoaded = true;
        events.say(Tr("Saved game damaged – loaded the previous save (day %d, %.2f €).",
                      "Spielstand beschädigt – vorheriger Stand geladen (Tag %d, %.2f €)."),
                   st.mDay, static_cast<double>(Euros(st.mMoneyCents)));
        break;
    case SaveGame::LOAD_SET_ASIDE: {
        LOG_ERROR("savegame unreadable: %s", loaded.mError.c_str());
        LOG_WARN("savegame: kept as %s; a new game is saved in its place", loaded.mKeptAs.c_str());
        const std::string kept = BaseName(loaded.mKeptAs);
        events.say(Tr("Saved game unreadable – kept as %s; starting a new game.",
                      "Spielstand nicht lesbar – als %s aufbewahrt; neues Spiel beginnt."),
                   kept.c_str());
        break;
    }
    case SaveGame::LOAD_UNREADABLE:
        LOG_ERROR("savegame unreadable: %s", loaded.mError.c_str());
        events.say("%s", Tr("Saved game unreadable – new game, nothing will be saved.",
                            "Spielstand nicht lesbar – neues Spiel, es wird nicht gespeichert."));
        break;
    }
    // Applies after every outcome except LOAD_NOTHING, which returns early with mPath still set.
    if (!loaded.mMayWrite) {
        mPath.clear(); // never write over what could not be read
    }
}

// Runs down every frame; when it reaches zero, save restarts it.
void SaveKeeper::autosave(int dtMs, const Game& game, Events& out) {
    mAutosaveMs -= static_cast<float>(dtMs);
    if (mAutosaveMs <= 0.0f) {
        save(game, out);
    }
}

void SaveKeeper::save(const Game& game, Events& out) {
    // Restarted before the path check, so the autosave period repeats even while nothing can be
    // written.
    mAutosaveMs = SAVE_AUTOSAVE_MS;
    if (mPath.empty()) {
        return;
    }
    game.getState(mState);
    std::string error;
    if (SaveGame::Write(mPath, mState, error)) {
        LOG_INFO("saved: day %d, %d cents, %d fish", mState.mDay, mState.mMoneyCents,
                 static_cast<int>(mState.mCatches.size()));
        return;
    }
    LOG_ERROR("savegame write failed: %s", error.c_str());
    // Only the first failed write after setup is shown to the player; later failures are only
    // logged.
    if (!mErrorShown) {
        mErrorShown = true;
        out.say("%s", Tr("The game could not be saved.", "Spielstand konnte nicht gespeichert werden."));
    }
}

// Counts down only while armed, so the value does not drift further below zero.
void SaveKeeper::tickConfirm(int dtMs) {
    if (mResetArmedMs > 0.0f) {
        mResetArmedMs -= static_cast<float>(dtMs);
    }
}

// The first press arms the window and returns false. A second press before it runs out disarms it
// and returns true. The message warns of overwriting only when a save path is set.
bool SaveKeeper::confirmNewGame(Events& events) {
    if (mResetArmedMs <= 0.0f) {
        mResetArmedMs = SAVE_RESET_CONFIRM_MS;
        if (mPath.empty()) {
            events.say("%s", Tr("New game? Press R again to confirm.",
                                "Neues Spiel? Zum Bestätigen nochmal R drücken."));
        } else {
            events.say("%s", Tr("New game? Press R again – the saved game will be overwritten.",
                                "Neues Spiel? Nochmal R drücken – der Spielstand wird überschrieben."));
        }
        return false;
    }
    mResetArmedMs = 0.0f;
    return true;
}
