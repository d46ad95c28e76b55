// The two log channels: SDL's log (start-up and test-mode lines) and the debug log on stdout.
#pragma once

#include <SDL.h>
#include <cstdio>

// Debug-log stream (stdout until first use) and filter mask: 1 errors, 2 warnings, 4 information.
extern FILE* extlib_debug_out;
extern unsigned extlib_debug_filter;

enum DebugKind { DEBUG_ERROR = 1, DEBUG_WARN = 2, DEBUG_INFO = 4 };

void _elDebugTS();
void _elDebug(int kind, const char* format, ...) SDL_PRINTF_VARARG_FUNC(2);

// Strips the folders from __FILE__ so records name the source file only.
constexpr const char* LogSourceName(const char* path) {
    const char* name = path;
    for (const char* p = path; *p; ++p) {
        if (*p == '/' || *p == '\\') {
            name = p + 1;
        }
    }
    return name;
}

#define KELVORA_DEBUG_RECORD(kind, ...)                                                                      \
    do {                                                                                                     \
        if (extlib_debug_filter & (kind)) {                                                                  \
            _elDebugTS();                                                                                    \
            _elDebug(-1, " %s:%d: %s ", LogSourceName(__FILE__), __LINE__, __func__);                        \
            _elDebug((kind), __VA_ARGS__);                                                                   \
            _elDebug(-1, "\n");                                                                              \
        }                                                                                                    \
    } while (0)

#define LOG_ERROR(...) KELVORA_DEBUG_RECORD(DEBUG_ERROR, __VA_ARGS__)
#define LOG_WARN(...) KELVORA_DEBUG_RECORD(DEBUG_WARN, __VA_ARGS__)
#define LOG_INFO(...) KELVORA_DEBUG_RECORD(DEBUG_INFO, __VA_ARGS__)

// SDL log output used while a log file is open: "date time.ms PRIORITY: message".
void LogToStderr(void* userdata, int category, SDL_LogPriority priority, const char* message);
const char* LogPriorityName(int priority);

// Redirects stdout, stderr and the SDL log into the file (created or truncated).
bool OpenLogFile(const char* utf8Path);
