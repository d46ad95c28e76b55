// Any bytes as a settings file: no crash, and the settings it yields write out to a fixpoint.
#include "Settings.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameSettings st;
    Settings::Parse(std::string_view(reinterpret_cast<const char*>(data), size), st);
    const std::string once = Settings::Serialise(st);
    GameSettings again;
    Settings::Parse(once, again);
    if (once.empty() || once.size() > 511 || Settings::Serialise(again) != once) {
        std::abort();
    }
    return 0;
}
