#include "SaveGame.hpp"

#include "SafeFile.hpp"

#include <SDL.h>
#include <cstdio>

namespace SaveGame {

std::string DefaultPath() {
    char* folder = SDL_GetPrefPath("Brannok", "kelvora");
    if (!folder) {
        return "";
    }
    std::string path = std::string(folder) + "savegame.txt";
    SDL_free(folder);
    return path;
}

bool Exists(const std::string& path) {
    return SafeFile::CanOpen(path);
}

namespace {

bool ReadText(const std::string& path, std::string& text, SaveState& out, std::string& error) {
    if (!SafeFile::ReadRegular(path, 1, MAX_FILE_BYTES, text, error)) {
        return false;
    }
    if (!Parse(text, out)) {
        error = path + ": no valid version line";
        return false;
    }
    return true;
}

// A file cut off while being written ends without a line end, or holds zeros where the data
// never arrived.
bool LooksTorn(const std::string& text) {
    return text.empty() || text.back() != '\n' || text.find('\0') != std::string::npos;
}

} // namespace

bool Read(const std::string& path, SaveState& out, std::string& error) {
    std::string text;
    return ReadText(path, text, out, error);
}

bool Read(const std::string& path, SaveState& out) {
    std::string error;
    return Read(path, out, error);
}

bool Write(const std::string& path, const SaveState& st, std::string& error) {
    return SafeFile::WriteReplacing(path, Serialise(st), true, error);
}

LoadResult Load(const std::string& path, SaveState& out) {
    LoadResult result;
    const std::string backup = SafeFile::BackupPath(path);
    const bool mainThere = SafeFile::IsPresent(path);
    const bool backupThere = SafeFile::IsPresent(backup);
    if (!mainThere && !backupThere) {
        return result;
    }

    std::string mainText;
    SaveState mainState;
    std::string mainError;
    const bool mainGood = mainThere && ReadText(path, mainText, mainState, mainError);
    if (mainGood && !LooksTorn(mainText)) {
        out = std::move(mainState);
        result.mSource = LOAD_MAIN;
        return result;
    }
    if (!mainThere) {
        mainError = path + ": missing";
    } else if (mainGood) {
        mainError = path + ": cut short";
    }

    std::string backupText;
    SaveState backupState;
    std::string backupError;
    if (backupThere && ReadText(backup, backupText, backupState, backupError)) {
        if (mainThere) {
            // Keep the damaged file for a look, out of the way of the next save.
            std::string moveError;
            result.mKeptAs = SafeFile::MoveAside(path, DAMAGED_SUFFIX, moveError);
            if (result.mKeptAs.empty()) {
                // Saving now would push the damaged file over the good backup.
                mainError += "; could not move it aside: " + moveError;
                result.mMayWrite = false;
            }
            result.mSource = LOAD_BACKUP_DAMAGED;
        } else {
            result.mSource = LOAD_BACKUP;
        }
        result.mError = mainError;
        out = std::move(backupState);
        return result;
    }
    if (mainGood) {
        // Cut short, but nothing better exists: what could be read is the player's best state.
        out = std::move(mainState);
        result.mSource = LOAD_MAIN;
        return result;
    }
    result.mError = mainThere ? mainError : backupError;
    if (mainThere && backupThere) {
        result.mError += "; backup: " + backupError;
    }
    // Nothing here can be read. The files are kept for a look but out of the way, so that the
    // player's new game is saved; only a file that will not move keeps saving off.
    std::string keptMain;
    std::string keptBackup;
    std::string moveError;
    if (mainThere) {
        keptMain = SafeFile::MoveAside(path, DAMAGED_SUFFIX, moveError);
    }
    if ((!mainThere || !keptMain.empty()) && backupThere) {
        keptBackup = SafeFile::MoveAside(backup, DAMAGED_SUFFIX, moveError);
    }
    if ((mainThere && keptMain.empty()) || (backupThere && keptBackup.empty())) {
        result.mSource = LOAD_UNREADABLE;
        result.mMayWrite = false;
        result.mError += "; could not move it aside: " + moveError;
        result.mKeptAs = keptMain;
        return result;
    }
    result.mSource = LOAD_SET_ASIDE;
    result.mKeptAs = mainThere ? keptMain : keptBackup;
    return result;
}

} // namespace SaveGame
