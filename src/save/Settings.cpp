/*
 * Reads and writes the player's preferences as INI text. Serialise writes a [settings] section,
 * then a [keys] section when there are key bindings. Parse walks the text line by line and
 * remembers which section it is in. It overwrites only the fields whose key and value it
 * recognises, so callers fill GameSettings with defaults first; volume and rumble lines left out
 * at their defaults then read back unchanged. Load reads at most MAX_FILE_BYTES through SafeFile
 * and parses the text. Save serialises and hands the text to SafeFile to replace the file.
 */
#include "Settings.hpp"

#include "SafeFile.hpp"

#include <algorithm>

namespace Settings {

namespace {

// Strips spaces, tabs and carriage returns from both ends. Dropping '\r' lets files with CRLF line
// ends parse, because Parse has already split on '\n'.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// A volume in percent: a whole number 0 ... 100 written in plain digits, else nothing changes.
void SetPercent(std::string_view value, int& field) {
    // At most three digits keeps pct at 999 or below, so the loop cannot overflow. "050" gives 50,
    // "101" is rejected by the range check, and "-5" or "5%" stop at the digit test.
    if (value.empty() || value.size() > 3) {
        return;
    }
    int pct = 0;
    for (char c : value) {
        if (c < '0' || c > '9') {
            return;
        }
        pct = pct * 10 + (c - '0');
    }
    if (pct <= 100) {
        field = pct;
    }
}

// Only the exact text "0" or "1" counts; "true", "yes" or "" leave the field as it was.
void SetFlag(std::string_view value, bool& field) {
    if (value == "0") {
        field = false;
    } else if (value == "1") {
        field = true;
    }
}

} // namespace

// Keeps everything up to and including the last '/' or '\', so "saves/game.sav" gives
// "saves/kelvora.ini". A bare "game.sav" gives the bare file name.
std::string PathNextTo(const std::string& savePath) {
    if (savePath.empty()) {
        return "";
    }
    const size_t slash = savePath.find_last_of("/\\");
    if (slash == std::string::npos) {
        return "kelvora.ini";
    }
    return savePath.substr(0, slash + 1) + "kelvora.ini";
}

// True exactly when SafeFile::CanOpen accepts the path.
bool Exists(const std::string& path) {
    return SafeFile::CanOpen(path);
}

std::string Serialise(const GameSettings& st) {
    static const char* const LIGHT[] = {"auto", "on", "off"};
    static const char* const ZOOM[] = {"1", "1.5", "2"};
    // An out-of-range mode or zoom falls back to index 0 ("auto" or "1") instead of reading past
    // the tables.
    const int light = st.mLightMode >= 0 && st.mLightMode <= 2 ? st.mLightMode : 0;
    const int zoom = st.mZoomLevel >= 0 && st.mZoomLevel <= 2 ? st.mZoomLevel : 0;
    std::string out = "[settings]\n";
    // Any language other than 1 is written as "en".
    out += std::string("language=") + (st.mLanguage == 1 ? "de" : "en") + "\n";
    out += std::string("fullscreen=") + (st.mFullscreen ? "1" : "0") + "\n";
    out += std::string("minimap=") + (st.mShowMinimap ? "1" : "0") + "\n";
    out += std::string("camera_follows_lure=") + (st.mCamFollowBait ? "1" : "0") + "\n";
    out += std::string("floodlight=") + LIGHT[light] + "\n";
    out += std::string("zoom=") + ZOOM[zoom] + "\n";
    // Only what differs from full volume, so a file of defaults keeps its seven lines.
    if (st.mEffectsVolumePct != 100) {
        // Clamped to the same 0 ... 100 that SetPercent accepts, so the written value reads back.
        // A stored 150 differs from 100, so it is written as "effects_volume=100".
        out += "effects_volume=" + std::to_string(std::clamp(st.mEffectsVolumePct, 0, 100)) + "\n";
    }
    if (st.mAmbienceVolumePct != 100) {
        out += "ambience_volume=" + std::to_string(std::clamp(st.mAmbienceVolumePct, 0, 100)) + "\n";
    }
    if (!st.mRumble) {
        out += "rumble=0\n";
    }
    if (st.mRumbleStrengthPct != 100) {
        out += "rumble_strength=" + std::to_string(std::clamp(st.mRumbleStrengthPct, 0, 100)) + "\n";
    }
    if (!st.mKeys.empty()) {
        out += "\n[keys]\n";
        for (const auto& [action, key] : st.mKeys) {
            // Spaces around '=' are fine, because Parse trims both sides of each pair.
            out += action + " = " + key + "\n";
        }
    }
    return out;
}

// A final line without '\n' is still read, because npos is replaced by the text size. Any unknown
// section header switches both flags off, so its lines are skipped. Headers must match exactly
// after trimming, so "[Settings]" counts as unknown.
void Parse(std::string_view text, GameSettings& st) {
    bool inSettings = false;
    bool inKeys = false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#' || line[0] == ';') {
            continue;
        }
        if (line[0] == '[') {
            inSettings = line == "[settings]";
            inKeys = line == "[keys]";
            continue;
        }
        // Splits at the first '=', so a value may itself contain '='.
        const size_t eq = line.find('=');
        if (!(inSettings || inKeys) || eq == std::string_view::npos) {
            continue;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if (inKeys) {
            // Appended in file order after any pairs already in st.mKeys; a repeated action gives
            // two entries.
            st.mKeys.emplace_back(key, value);
            continue;
        }
        // When a key appears twice, the later valid line wins, since each assignment overwrites.
        // Unknown keys fall through every branch untouched.
        if (key == "language") {
            if (value == "de") {
                st.mLanguage = 1;
            } else if (value == "en") {
                st.mLanguage = 0;
            }
        } else if (key == "fullscreen") {
            SetFlag(value, st.mFullscreen);
        } else if (key == "minimap") {
            SetFlag(value, st.mShowMinimap);
        } else if (key == "camera_follows_lure") {
            SetFlag(value, st.mCamFollowBait);
        } else if (key == "zoom") {
            if (value == "1") {
                st.mZoomLevel = 0;
            } else if (value == "1.5") {
                st.mZoomLevel = 1;
            } else if (value == "2") {
                st.mZoomLevel = 2;
            }
        } else if (key == "effects_volume") {
            SetPercent(value, st.mEffectsVolumePct);
        } else if (key == "ambience_volume") {
            SetPercent(value, st.mAmbienceVolumePct);
        } else if (key == "rumble") {
            SetFlag(value, st.mRumble);
        } else if (key == "rumble_strength") {
            SetPercent(value, st.mRumbleStrengthPct);
        } else if (key == "floodlight") {
            if (value == "auto") {
                st.mLightMode = 0;
            } else if (value == "on") {
                st.mLightMode = 1;
            } else if (value == "off") {
                st.mLightMode = 2;
            }
        }
    }
}

// On a read failure st is left as it was. A readable file full of unrecognised lines still returns
// true.
bool Load(const std::string& path, GameSettings& st, std::string& error) {
    std::string text;
    if (!SafeFile::ReadRegular(path, 0, MAX_FILE_BYTES, text, error)) {
        return false;
    }
    Parse(text, st);
    return true;
}

// For callers that don't need the error text.
bool Load(const std::string& path, GameSettings& st) {
    std::string error;
    return Load(path, st, error);
}

bool Save(const std::string& path, const GameSettings& st, std::string& error) {
    // Atomic like the save file: a torn settings file would silently reset every preference.
    return SafeFile::WriteReplacing(path, Serialise(st), false, error);
}

} // namespace Settings
