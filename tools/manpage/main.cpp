// Writes the game's manual page from its option table.
// Usage: kelvora_manpage <en|de> <version> <date YYYY-MM-DD> <output file>
#include "Options.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 5 || (std::string(argv[1]) != "en" && std::string(argv[1]) != "de")) {
        std::fprintf(stderr, "usage: kelvora_manpage <en|de> <version> <date> <output file>\n");
        return 2;
    }
    const std::filesystem::path out(argv[4]);
    std::error_code error;
    std::filesystem::create_directories(out.parent_path(), error);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << ManPage(std::string(argv[1]) == "de" ? 1 : 0, argv[2], argv[3]);
    file.close();
    if (!file) {
        std::fprintf(stderr, "kelvora_manpage: can't write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
