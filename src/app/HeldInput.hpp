// What is held down this frame: read once at the top of every update, so the simulation never asks
// the keyboard itself and a test (or the touch buttons) can hold keys without one.
#pragma once

#include "KeyBindings.hpp"

#include <SDL.h>

struct HeldInput {
    bool mLeft = false;        // A or Left: throttle back, walk left
    bool mRight = false;       // D or Right: throttle ahead, walk right
    bool mUp = false;          // W or Up: reel in, haul the net, up on foot
    bool mDown = false;        // S or Down: give line, lower the net, down on foot
    bool mDragLooser = false;  // Q
    bool mDragTighter = false; // E
    bool mTimeLapse = false;   // T
    bool mShift = false;       // either Shift: run on foot, pan the developer camera
};

// From SDL's keyboard state, indexed by scancode, through the player's bindings.
HeldInput HeldInputFromKeys(const Uint8* keys, const KeyBindings& bindings);
// The same with the first keys.
HeldInput HeldInputFromKeys(const Uint8* keys);
