// The save file: key=value lines of text, written whole to a temporary file and put in place of
// the old one in a single rename, the file before it kept as a backup.
#pragma once

#include "SaveState.hpp"

#include <string>
#include <string_view>

namespace SaveGame {

constexpr int VERSION = 3;
constexpr size_t MAX_FILE_BYTES = 1048576;
constexpr int MAX_MONEY_CENTS = 1000000000; // so that sums of cents can't overflow
constexpr int MAX_DAY = 1000000;            // so that game minutes stay exact enough in a float

// The text of a state, in the file's line order.
std::string Serialise(const SaveState& st);
// Reads a file's text. False (and `out` unchanged) when no valid version is found; bad records
// are dropped and out-of-range values clamped.
bool Parse(std::string_view text, SaveState& out);

// Where the game keeps its save file; empty when the system offers no preference folder.
std::string DefaultPath();
// True when the file can be opened for reading.
bool Exists(const std::string& path);
// False, with `error` set, when the file is missing, no regular file, of the wrong size or unparsable.
bool Read(const std::string& path, SaveState& out, std::string& error);
bool Read(const std::string& path, SaveState& out);
// Replaces the file (keeping the one before as path.bak); false with `error` set on any failure.
bool Write(const std::string& path, const SaveState& st, std::string& error);

enum LoadSource {
    LOAD_NOTHING,        // neither the file nor its backup is there: a fresh game
    LOAD_MAIN,           // the save file itself
    LOAD_BACKUP,         // the save file is missing; its backup was read
    LOAD_BACKUP_DAMAGED, // the save file was damaged and moved to path.damaged; the backup was read
    LOAD_SET_ASIDE,      // nothing could be read; every file there was moved aside: a fresh game
    LOAD_UNREADABLE      // nothing could be read, nor moved out of the way: never write over it
};

struct LoadResult {
    LoadSource mSource = LOAD_NOTHING;
    std::string mError;    // why the save file (and the backup) could not be used
    std::string mKeptAs;   // where a damaged file was moved (the save file's new name if it had one)
    bool mMayWrite = true; // false: saving must stay off, or it would replace what could not be read
};

// Finds the newest good state: the save file, else its backup. A save file cut short (its last
// byte is no line end) or holding a NUL byte counts as damaged only while a good backup exists.
// Damaged files go to path.damaged (path.bak.damaged for the backup), or the next free .1, .2 ...
LoadResult Load(const std::string& path, SaveState& out);

inline constexpr const char* DAMAGED_SUFFIX = ".damaged";
inline std::string DamagedPath(const std::string& path) {
    return path + DAMAGED_SUFFIX;
}

} // namespace SaveGame
