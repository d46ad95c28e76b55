// Any bytes as a save file: the reader must not crash, and what it accepts must write out to a text
// that reads back to the same text.
#include "SaveGame.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    SaveState st;
    if (!SaveGame::Parse(text, st)) {
        return 0;
    }
    const std::string once = SaveGame::Serialise(st);
    SaveState again;
    if (!SaveGame::Parse(once, again) || SaveGame::Serialise(again) != once) {
        std::abort();
    }
    return 0;
}
