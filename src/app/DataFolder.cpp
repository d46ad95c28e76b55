/*
 * Looks for the game's data by building an ordered list of candidate folders and taking the first
 * one that holds any asset file. The search records every folder it tried, and DataMissingText
 * lists them for the player when none is found.
 */
#include "DataFolder.hpp"

#include "Assets.hpp"
#include "Lang.hpp"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> DataFolderCandidates(const std::string& exeDir, const char* envFolder) {
    std::vector<std::string> folders;
    // With no executable folder known, only the relative "data" is tried before the variable.
    if (exeDir.empty()) {
        folders.push_back("data");
    } else {
        const fs::path exe(exeDir);
        // lexically_normal folds ".." without touching the disk, so a missing folder still yields
        // a path to report.
        folders.push_back((exe / "data").lexically_normal().string());
        folders.push_back((exe / ".." / "share" / "kelvora").lexically_normal().string());
    }
    // A null or empty variable adds no candidate.
    if (envFolder && *envFolder) {
        folders.emplace_back(envFolder);
    }
    return folders;
}

bool HoldsGameData(const std::string& folder) {
    // The error code turns filesystem failures into "absent" instead of exceptions; one code is
    // shared by every check.
    std::error_code error;
    const auto has = [&](const char* assetPath) {
        return fs::is_regular_file(fs::path(folder) / AssetFileName(assetPath), error);
    };
    if (has(ASSET_FONT) || has(ASSET_SPLASH)) {
        return true;
    }
    for (const SheetAsset& sheet : ASSET_SHEETS) {
        if (has(sheet.mPath)) {
            return true;
        }
    }
    for (const SoundAsset& sound : ASSET_SOUNDS) {
        if (has(sound.mPath)) {
            return true;
        }
    }
    return false;
}

DataSearch FindDataFolder(const std::string& exeDir, const char* envFolder) {
    DataSearch search;
    for (const std::string& folder : DataFolderCandidates(exeDir, envFolder)) {
        search.mTried.push_back(folder);
        if (HoldsGameData(folder)) {
            search.mFolder = folder;
            // The search stops at the first hit, so mTried ends with the found folder; on failure
            // mFolder stays empty and mTried holds every candidate.
            break;
        }
    }
    return search;
}

std::string DataMissingText(const DataSearch& search) {
    std::string text = Tr("Kelvora cannot find its game data. Folders tried:",
                          "Kelvora findet seine Spieldaten nicht. Gesucht in:");
    for (const std::string& folder : search.mTried) {
        text += "\n  " + folder;
    }
    text += "\n";
    text += Tr("Install the game again, or set KELVORA_DATA to the folder that holds its data.",
               "Installiere das Spiel neu oder setze KELVORA_DATA auf den Ordner mit seinen Daten.");
    return text;
}
