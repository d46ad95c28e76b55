#include "CommandLine.hpp"

#include "Log.hpp"
#include "Units.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

bool StartsWithDashes(const char* arg) {
    return arg[0] == '-' && arg[1] == '-';
}

// Plain decimal numbers only ("90", "-5", "0.29", "1e3"): what strtod would also read ("0x10", "nan",
// "inf", leading blanks) is refused, and so is anything left over after the number ("12abc").
bool ParseDecimal(const std::string& text, double& out) {
    if (text.empty() || text.find_first_not_of("+-0123456789.eE") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return false; // nothing read, trailing characters, or beyond double ("1e400")
    }
    out = value;
    return true;
}

// A whole int, optionally signed; overflow is refused rather than wrapped.
bool ParseWholeInt(std::string_view text, int& out) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && first != last;
}

// The value as it goes into the log: bounded, without control characters, cut on a UTF-8 boundary.
std::string LoggableValue(const std::string& value) {
    constexpr size_t MAX_BYTES = 48;
    std::string shown = value;
    if (shown.size() > MAX_BYTES) {
        size_t cut = MAX_BYTES;
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        shown = shown.substr(0, cut) + "...";
    }
    for (char& c : shown) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

void WarnIgnored(const char* option, const std::string& value, const char* reason) {
    LOG_WARN("ignoring --%s value \"%s\": %s", option, LoggableValue(value).c_str(), reason);
}

} // namespace

CommandLine::CommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!arg) {
            break;
        }
        if (!StartsWithDashes(arg)) {
            m_arguments.emplace_back(arg);
            continue;
        }
        std::string name(arg + 2);
        if (i + 1 < argc && argv[i + 1] && !StartsWithDashes(argv[i + 1])) {
            m_options[name] = argv[i + 1];
            ++i;
        } else {
            m_flags.push_back(name);
        }
    }
}

bool CommandLine::hasFlag(const std::string& name) const {
    for (const std::string& flag : m_flags) {
        if (flag == name) {
            return true;
        }
    }
    return false;
}

bool CommandLine::hasOption(const std::string& name) const {
    return m_options.count(name) != 0;
}

std::string CommandLine::getOption(const std::string& name, const std::string& defaultValue) const {
    auto it = m_options.find(name);
    return it == m_options.end() ? defaultValue : it->second;
}

bool ParseStartHour(const std::string& text, float& hourOut) {
    size_t colon = text.find(':');
    std::string_view all(text);
    int hour = 0;
    int minute = 0;
    if (!ParseWholeInt(all.substr(0, colon), hour)) {
        return false;
    }
    if (colon != std::string::npos && !ParseWholeInt(all.substr(colon + 1), minute)) {
        return false;
    }
    hourOut = static_cast<float>(hour) + static_cast<float>(minute) / 60.0f;
    return true;
}

bool ParseStartX(const std::string& text, float& startXOut) {
    double metres = 0.0;
    if (!ParseDecimal(text, metres)) {
        return false;
    }
    // The engine clamps every finite start to the sailing range; here it only has to stay a finite
    // float (a double beyond float range does not convert).
    constexpr double FAR_OUT_M = 1e30;
    startXOut = WORLD_UNITS_PER_M * static_cast<float>(std::clamp(metres, -FAR_OUT_M, FAR_OUT_M));
    return true;
}

bool ParseMoneyCents(const std::string& text, int& centsOut) {
    double euro = 0.0;
    if (!ParseDecimal(text, euro)) {
        return false;
    }
    // Truncated toward zero: 0.29 euro is 28.999... cents and gives 28. The bounds keep the cast defined.
    double cents = euro * 100.0;
    constexpr double LOWEST = static_cast<double>(std::numeric_limits<int>::min()) - 1.0;
    constexpr double HIGHEST = static_cast<double>(std::numeric_limits<int>::max()) + 1.0;
    if (!(cents > LOWEST && cents < HIGHEST)) {
        return false;
    }
    centsOut = static_cast<int>(cents);
    return true;
}

StartParams ReadStartParams(const CommandLine& cl, const std::string& absoluteSaveFile) {
    StartParams p;
    // A value that is not a usable number counts as not given; the option still is a test option.
    if (cl.hasOption("start")) {
        std::string value = cl.getOption("start", "");
        if (!ParseStartX(value, p.mStartX)) {
            WarnIgnored("start", value, "not a number in range");
        }
    }
    if (cl.hasOption("money")) {
        std::string value = cl.getOption("money", "");
        if (!ParseMoneyCents(value, p.mStartMoneyCents)) {
            WarnIgnored("money", value, "not a number in range");
        }
    }
    bool testOptions = cl.hasOption("start") || cl.hasOption("time") || cl.hasOption("money");
    p.mNewGame = cl.hasFlag("new");
    p.mSaveFileOverride = absoluteSaveFile;
    p.mNoSave = cl.hasFlag("nosave") || (testOptions && absoluteSaveFile.empty());
    p.mNoSplash = cl.hasFlag("nosplash") || testOptions;
    if (cl.hasFlag("testmode")) {
        p.mTestMode = true;
        p.mNoSave = true;
        p.mNoSplash = true;
    }
    p.mDevMode = cl.hasFlag("dev");
    if (cl.hasOption("lang")) {
        p.mStartLanguage = cl.getOption("lang", "") == "de" ? 1 : 0;
    }
    if (cl.hasOption("time")) {
        std::string value = cl.getOption("time", "");
        if (!ParseStartHour(value, p.mStartHour)) {
            WarnIgnored("time", value, "not a time as HH or HH:MM");
        }
    }
    return p;
}
