/*
 * Writes each generated file in one call and reports failure through the log. It also maps an
 * asset name to its place in the data folder.
 */
#include "FileOut.hpp"

#include "Assets.hpp"
#include "Log.hpp"

#include <cstdio>

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        LOG_ERROR("can't write %s", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write.
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        LOG_ERROR("short write on %s", path.c_str());
    }
    return ok;
}

std::string AssetOutPath(const std::string& dataDir, const char* assetPath) {
    return dataDir + "/" + AssetFileName(assetPath);
}
