/*
 * Finds the executable's folder, makes relative paths absolute against the working directory, and
 * probes a library for one export.
 */
#include "Platform.hpp"

#include <SDL.h>
#include <climits>
#include <unistd.h>
#include <vector>

std::string ExecutableDir() {
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return {};
    }
    // readlink adds no terminator, so the string takes the returned length.
    std::string path(buffer.data(), static_cast<size_t>(length));
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {};
    }
    // An executable at the root gives "/".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string AbsolutePath(const std::string& path) {
    if (path.empty()) {
        return {};
    }
    if (path[0] == '/') {
        return path;
    }
    std::vector<char> buffer(PATH_MAX + 1, '\0');
    if (!getcwd(buffer.data(), buffer.size())) {
        return {};
    }
    std::string base(buffer.data());
    if (base.empty() || base.back() != '/') {
        base += '/';
    }
    // The path is joined without resolving . or .. parts.
    return base + path;
}

bool RunningUnderWine() {
    void* ntdll = SDL_LoadObject("ntdll.dll");
    if (!ntdll) {
        // Clears the failed load's error so it does not linger for SDL_GetError.
        SDL_ClearError();
        return false;
    }
    bool wine = SDL_LoadFunction(ntdll, "wine_get_version") != nullptr;
    SDL_UnloadObject(ntdll);
    return wine;
}
