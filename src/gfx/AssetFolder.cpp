#include "AssetFolder.hpp"

#include "Assets.hpp"

namespace {
// A preference of the process, like the language: set once at start, before anything is loaded.
std::string sAssetFolder = "data";
} // namespace

void SetAssetFolder(const std::string& folder) {
    sAssetFolder = folder.empty() ? std::string("data") : folder;
    while (sAssetFolder.size() > 1 && sAssetFolder.back() == '/') {
        sAssetFolder.pop_back();
    }
}

const std::string& AssetFolder() {
    return sAssetFolder;
}

std::string AssetFile(const char* assetPath) {
    const std::string_view path(assetPath);
    if (!path.starts_with(ASSET_FOLDER)) {
        return std::string(path);
    }
    const std::string_view name = path.substr(ASSET_FOLDER.size());
    return sAssetFolder == "/" ? "/" + std::string(name) : sAssetFolder + "/" + std::string(name);
}
