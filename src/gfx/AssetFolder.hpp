// The folder the data files are read from. Until the shell names another one it is "data/" under
// the working folder, which the asset tables' paths already name.
#pragma once

#include <string>

void SetAssetFolder(const std::string& folder);
const std::string& AssetFolder();

// Where a file of the asset tables is read from: "data/boat.png" -> "<folder>/boat.png".
std::string AssetFile(const char* assetPath);
