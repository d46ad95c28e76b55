/*
 * Turns two tick readings into a frame step bounded to 1 ... 100 ms and a sleep that pads short
 * frames to 16 ms. It also maps the splash clock to the image, backdrop and hint alphas and to the
 * skip target.
 */
#include "FrameTiming.hpp"

#include <algorithm>
#include <cmath>

int ClampFrameStep(Uint32 nowTicks, Uint32 lastTicks) {
    // Unsigned subtraction still gives the right gap when the tick counter wraps; a stall is cut
    // to 100 ms and a zero gap becomes 1.
    Uint32 elapsed = nowTicks - lastTicks;
    if (elapsed > static_cast<Uint32>(FRAME_MAX_STEP_MS)) {
        return FRAME_MAX_STEP_MS;
    }
    return std::max(FRAME_MIN_STEP_MS, static_cast<int>(elapsed));
}

int FrameSleepMs(Uint32 elapsedMs) {
    return elapsedMs < static_cast<Uint32>(FRAME_TARGET_MS) ? FRAME_TARGET_MS - static_cast<int>(elapsedMs)
                                                            : 0;
}

float SplashImageAlpha(float t) {
    if (t < SPLASH_FADE_IN_MS) {
        return std::max(0.0f, t / SPLASH_FADE_IN_MS);
    }
    return SplashBackdropAlpha(t);
}

float SplashBackdropAlpha(float t) {
    if (t <= SPLASH_HOLD_END_MS) {
        return 1.0f;
    }
    return std::max(0.0f, 1.0f - (t - SPLASH_HOLD_END_MS) / SPLASH_FADE_OUT_MS);
}

float SplashHintAlpha(float t) {
    if (t <= SPLASH_HINT_START_MS || t >= SPLASH_HOLD_END_MS) {
        return -1.0f;
    }
    // With the sine in -1 ... 1, the hint pulses between 0.10 and 1.00.
    return 0.55f + 0.45f * std::sin((t - SPLASH_FADE_IN_MS) * 0.004f);
}

float SplashSkip(float t) {
    return t < SPLASH_HOLD_END_MS ? SPLASH_HOLD_END_MS : t;
}
