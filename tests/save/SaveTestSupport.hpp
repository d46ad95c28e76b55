// A private temporary folder per test, removed with everything in it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// mkdtemp creates a folder with a unique name that only its owner can use; the path is empty if
// that fails.
class TempFolder {
  public:
    TempFolder() {
        char name[] = "/tmp/kelvora-save-XXXXXX";
        mPath = mkdtemp(name) ? name : "";
    }
    ~TempFolder() {
        std::error_code ec;
        // Owner permissions are restored first so remove_all can enter a folder a test made
        // read-only. The error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(mPath, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(mPath, ec);
    }
    std::string file(const std::string& name) const { return mPath + "/" + name; }
    const std::string& path() const { return mPath; }

  private:
    std::string mPath;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // Binary mode and truncation keep \r\n and NUL bytes exactly as given.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    // A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool FileThere(const std::string& path) {
    // symlink_status makes a dangling link count as present.
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}
