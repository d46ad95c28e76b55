// The window on the desktop: created at a size that fits the display, and made to fit again when
// it comes back from full screen. Drawing keeps the logical size; the renderer scales.
#include "KelvoraEngine.hpp"
#include "Log.hpp"
#include "WindowFit.hpp"

#include <cstring>

namespace {

// The dummy and offscreen drivers have no screen to fit: their display size is made up, and the
// tools that read their frames expect the logical size.
bool HasRealScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

} // namespace

WindowSize KelvoraEngine::startWindowSize(int width, int height) const {
    if (!mLaunch.mFitWindow || !HasRealScreen()) {
        return {width, height};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        LOG_WARN("display size unknown, window %dx%d: %s", width, height, SDL_GetError());
        return {width, height};
    }
    const WindowSize size = FitWindowSize(usable.w, usable.h, width, height);
    LOG_INFO("window: %dx%d on a usable %dx%d", size.mW, size.mH, usable.w, usable.h);
    return size;
}

void KelvoraEngine::fitWindowToDisplay() {
    if (!GlobalGameWindow || !mLaunch.mFitWindow || !HasRealScreen()) {
        return;
    }
    const int display = SDL_GetWindowDisplayIndex(GlobalGameWindow);
    SDL_Rect usable{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        LOG_WARN("display size unknown, window left as it is: %s", SDL_GetError());
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(GlobalGameWindow, &w, &h);
    if (WindowFits(w, h, usable.w, usable.h)) {
        return;
    }
    const WindowSize size = FitWindowSize(usable.w, usable.h, GlobalScreenWidth, GlobalScreenHeight);
    SDL_SetWindowSize(GlobalGameWindow, size.mW, size.mH);
    SDL_SetWindowPosition(GlobalGameWindow, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    LOG_INFO("window: %dx%d fitted to a usable %dx%d", size.mW, size.mH, usable.w, usable.h);
}
