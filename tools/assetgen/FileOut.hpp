// Writing a generated file in one piece.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes all bytes to path (created or truncated); logs and returns false on any failure.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Where a game asset goes in the generator's data folder: "data/fish_cod.png" -> dataDir/fish_cod.png.
std::string AssetOutPath(const std::string& dataDir, const char* assetPath);
