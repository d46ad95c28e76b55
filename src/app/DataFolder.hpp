// Where the game finds its data: beside the executable (the build folder), then ../share/kelvora
// relative to it (an installed game), then the folder named by the KELVORA_DATA variable.
#pragma once

#include <string>
#include <vector>

struct DataSearch {
    std::string mFolder;             // the first folder that holds the data; empty if none does
    std::vector<std::string> mTried; // every folder looked at, in order
};

// `exeDir` may be empty (the executable's folder is unknown): then "data" under the working folder
// stands in for both folders beside it. `envFolder` is the variable's value, or null.
std::vector<std::string> DataFolderCandidates(const std::string& exeDir, const char* envFolder);

// A folder holds the data when any file of the asset tables is in it; a damaged or partial set is
// still used, and each missing file is reported where it is loaded.
bool HoldsGameData(const std::string& folder);

DataSearch FindDataFolder(const std::string& exeDir, const char* envFolder);

// What the player is told when no folder holds the data, in the current language.
std::string DataMissingText(const DataSearch& search);
