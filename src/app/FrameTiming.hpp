// Pure timing rules of the frame loop and the start screen, kept apart so they can be tested.
#pragma once

#include <SDL.h>

constexpr int FRAME_MIN_STEP_MS = 1;
constexpr int FRAME_MAX_STEP_MS = 100;
constexpr int FRAME_TARGET_MS = 16;

constexpr float SPLASH_FADE_IN_MS = 700.0f;
constexpr float SPLASH_HOLD_END_MS = 4500.0f;
constexpr float SPLASH_FADE_OUT_MS = 900.0f;
constexpr float SPLASH_END_MS = SPLASH_HOLD_END_MS + SPLASH_FADE_OUT_MS;
constexpr float SPLASH_HINT_START_MS = 1300.0f;

// Elapsed milliseconds between two tick readings, clamped to 1 ... 100.
int ClampFrameStep(Uint32 nowTicks, Uint32 lastTicks);
// How long to sleep after a frame that took `elapsedMs`.
int FrameSleepMs(Uint32 elapsedMs);

float SplashImageAlpha(float splashMs);    // 0 ... 1
float SplashBackdropAlpha(float splashMs); // 0 ... 1
// Alpha of the pulsing hint, or a negative value while it is hidden.
float SplashHintAlpha(float splashMs);
// A key press on the start screen jumps straight to the fade-out unless it has begun.
float SplashSkip(float splashMs);
