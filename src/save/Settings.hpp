// Player preferences in a small INI file beside the save file, so a new game or a damaged save
// keeps them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct GameSettings {
    int mLanguage = 0; // 0 English, 1 German
    bool mFullscreen = false;
    bool mShowMinimap = true;
    bool mCamFollowBait = true;
    int mLightMode = 0;           // floodlight: 0 automatic, 1 on, 2 off
    int mZoomLevel = 0;           // 0, 1, 2 for 1x, 1.5x, 2x
    int mEffectsVolumePct = 100;  // engine, wash, reel, splashes, steps
    int mAmbienceVolumePct = 100; // bird calls
    bool mRumble = true;          // the pad shakes on a bite, a snap, a landed fish, a taut line
    int mRumbleStrengthPct = 100;
    // The [keys] section as `action = key name` pairs in file order, read and written unchecked:
    // the shell knows the actions and the key names.
    std::vector<std::pair<std::string, std::string>> mKeys;
};

namespace Settings {

constexpr size_t MAX_FILE_BYTES = 65536;

// The settings file's path beside the save file; empty for an empty save path.
std::string PathNextTo(const std::string& savePath);
bool Exists(const std::string& path);

std::string Serialise(const GameSettings& st);
// Sets only the fields whose key and value it recognises.
void Parse(std::string_view text, GameSettings& st);

// False when the file can't be read (missing, no regular file, over 64 KiB); an empty file loads.
bool Load(const std::string& path, GameSettings& st);
bool Load(const std::string& path, GameSettings& st, std::string& error);
// Replaces the file in one rename; false with `error` set on failure.
bool Save(const std::string& path, const GameSettings& st, std::string& error);

} // namespace Settings
