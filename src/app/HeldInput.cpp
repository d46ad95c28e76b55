#include "HeldInput.hpp"

HeldInput HeldInputFromKeys(const Uint8* keys) {
    HeldInput held;
    if (!keys) {
        return held;
    }
    held.mLeft = keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT];
    held.mRight = keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT];
    held.mUp = keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP];
    held.mDown = keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN];
    held.mDragLooser = keys[SDL_SCANCODE_Q] != 0;
    held.mDragTighter = keys[SDL_SCANCODE_E] != 0;
    held.mTimeLapse = keys[SDL_SCANCODE_T] != 0;
    held.mShift = keys[SDL_SCANCODE_LSHIFT] || keys[SDL_SCANCODE_RSHIFT];
    return held;
}
