/*
 * Turns a scancode-indexed keyboard snapshot into the frame's held flags through the given
 * bindings. Each direction and running count when either the main or the alternate action is held.
 * The one-argument form uses a default-constructed bindings object.
 */
#include "HeldInput.hpp"

HeldInput HeldInputFromKeys(const Uint8* keys, const KeyBindings& bindings) {
    HeldInput held;
    // A null snapshot leaves every flag false.
    if (!keys) {
        return held;
    }
    auto any = [&](KeyAction a, KeyAction b) { return bindings.held(a, keys) || bindings.held(b, keys); };
    held.mLeft = any(KeyAction::LEFT, KeyAction::LEFT_ALT);
    held.mRight = any(KeyAction::RIGHT, KeyAction::RIGHT_ALT);
    held.mUp = any(KeyAction::UP, KeyAction::UP_ALT);
    held.mDown = any(KeyAction::DOWN, KeyAction::DOWN_ALT);
    held.mDragLooser = bindings.held(KeyAction::DRAG_LOOSER, keys);
    held.mDragTighter = bindings.held(KeyAction::DRAG_TIGHTER, keys);
    held.mTimeLapse = bindings.held(KeyAction::TIME_LAPSE, keys);
    held.mShift = any(KeyAction::RUN, KeyAction::RUN_ALT);
    return held;
}

HeldInput HeldInputFromKeys(const Uint8* keys) {
    static const KeyBindings sFirstKeys; // a constant: the first keys
    return HeldInputFromKeys(keys, sFirstKeys);
}
