/*
 * Debug records from the LOG macros are built from a timestamp call and several text calls into a
 * stream chosen on first use. Once a log file is open, SDL log messages pass through LogToStderr
 * into that same file.
 */
#include "Log.hpp"

#include <cstdarg>
#include <ctime>
#include <sys/time.h>

FILE* extlib_debug_out = nullptr;
unsigned extlib_debug_filter = 143;

namespace {

FILE* DebugStream() {
    if (!extlib_debug_out) {
        extlib_debug_out = stdout;
    }
    return extlib_debug_out;
}

struct LocalNow {
    std::tm mTm{};
    long mMicros = 0;
};

LocalNow ReadLocalNow() {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    LocalNow now;
    time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &now.mTm);
    now.mMicros = tv.tv_usec;
    return now;
}

} // namespace

// Prints the local time with milliseconds and no newline; the macro appends the location and the
// message.
void _elDebugTS() {
    LocalNow now = ReadLocalNow();
    FILE* out = DebugStream();
    std::fprintf(out, "%d.%02d.%02d %02d:%02d:%02d.", now.mTm.tm_year + 1900, now.mTm.tm_mon + 1,
                 now.mTm.tm_mday, now.mTm.tm_hour, now.mTm.tm_min, now.mTm.tm_sec);
    std::fprintf(out, "%03ld", now.mMicros / 1000);
    std::fflush(out);
}

void _elDebug(int kind, const char* format, ...) {
    FILE* out = DebugStream();
    switch (kind) {
    case DEBUG_ERROR:
        std::fputs("error: ", out);
        break;
    case DEBUG_WARN:
        std::fputs("warn: ", out);
        break;
    case DEBUG_INFO:
        std::fputs("info: ", out);
        break;
    // Kind -1, which the macro passes for the location and the line end, gets no prefix.
    default:
        break;
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(out, format, args);
    va_end(args);
    std::fflush(out);
}

const char* LogPriorityName(int priority) {
    static const char* const sNames[] = {"VERBOSE", "DEBUG", "INFO", "WARN", "ERROR", "CRITICAL"};
    // SDL priorities run from 1 to 6; any other value gets an empty name.
    if (priority >= 1 && priority <= 6) {
        return sNames[priority - 1];
    }
    return "";
}

void LogToStderr(void* /*userdata*/, int /*category*/, SDL_LogPriority priority, const char* message) {
    LocalNow now = ReadLocalNow();
    char stamp[64];
    std::strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &now.mTm);
    std::fprintf(stderr, "%s.%03d %s: %s\n", stamp, static_cast<int>(now.mMicros / 1000),
                 LogPriorityName(priority), message ? message : "");
    std::fflush(stderr);
}

bool OpenLogFile(const char* utf8Path) {
    // Paths are UTF-8 already on this platform, so the plain C stream calls take them as they are.
    FILE* probe = std::fopen(utf8Path, "w");
    if (!probe) {
        return false;
    }
    std::fclose(probe);
    if (!std::freopen(utf8Path, "a", stdout)) {
        return false;
    }
    if (!std::freopen(utf8Path, "a", stderr)) {
        return false;
    }
    // Unbuffered, so lines from the two streams keep their order.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    SDL_LogSetOutputFunction(LogToStderr, nullptr);
    return true;
}
