// The window's size on the desktop: the largest size of the game's shape that fits the display's
// usable area with room for the title bar, never larger than the logical size the game draws in.
#pragma once

struct WindowSize {
    int mW = 0;
    int mH = 0;
};

// Room the window manager's title bar and frame take around the client area.
constexpr int WINDOW_FRAME_W_PX = 8;
constexpr int WINDOW_FRAME_H_PX = 40;
// Smaller than this the HUD cannot be read: even a tinier screen gets this width.
constexpr int WINDOW_MIN_W_PX = 320;

// usableW × usableH: the display's usable area (panels taken off); zero or less when unknown,
// which gives the logical size.
WindowSize FitWindowSize(int usableW, int usableH, int logicalW, int logicalH);

// Whether a window of w × h with its frame fits the usable area.
bool WindowFits(int w, int h, int usableW, int usableH);
