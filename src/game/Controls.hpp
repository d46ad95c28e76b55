// What the player holds this step, already translated from keys, touch buttons or a test: the game
// reads no keyboard. Single presses (taps) are game commands called between steps.
#pragma once

struct Controls {
    bool mLeft = false;        // throttle back, walk left
    bool mRight = false;       // throttle ahead, walk right
    bool mUp = false;          // reel in, haul the net, up on foot
    bool mDown = false;        // give line, lower the net, down on foot
    bool mDragLooser = false;  // drag looser: a step per tap, steadily while held
    bool mDragTighter = false; // drag tighter, likewise
    bool mTimeLapse = false;   // the clock 60 times faster
    bool mRun = false;         // on foot: run
    float mListenX = 0.0f;     // world x of the surface point the player hears from (the screen centre)
};
