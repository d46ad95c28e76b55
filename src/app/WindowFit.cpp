/*
 * Sizes the window in whole multiples of the smallest integer rectangle with the logical shape,
 * and checks whether a size plus its frame fits the usable area.
 */
#include "WindowFit.hpp"

#include <algorithm>
#include <numeric>

WindowSize FitWindowSize(int usableW, int usableH, int logicalW, int logicalH) {
    if (usableW <= 0 || usableH <= 0 || logicalW <= 0 || logicalH <= 0) {
        return {logicalW, logicalH};
    }
    // Whole steps of the smallest size with the logical shape keep the picture undistorted.
    const int steps = std::gcd(logicalW, logicalH);
    const int stepW = logicalW / steps;
    const int stepH = logicalH / steps;
    const int minSteps = std::min(steps, (WINDOW_MIN_W_PX + stepW - 1) / stepW);
    const int roomW = (usableW - WINDOW_FRAME_W_PX) / stepW;
    const int roomH = (usableH - WINDOW_FRAME_H_PX) / stepH;
    // For 1280×720 (step 16×9, 20 to 80 steps) in 1366×728: roomW 84, roomH 76, giving 1216×684.
    const int k = std::clamp(std::min(roomW, roomH), minSteps, steps);
    return {stepW * k, stepH * k};
}

bool WindowFits(int w, int h, int usableW, int usableH) {
    return w + WINDOW_FRAME_W_PX <= usableW && h + WINDOW_FRAME_H_PX <= usableH;
}
