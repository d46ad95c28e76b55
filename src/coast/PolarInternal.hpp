// What the polar painters share with the animals' places and names.
#pragma once

#include "Polar.hpp"

#include <SDL.h>

namespace Polar {

// How a penguin kind looks: standing height and swimming length (world units) and its colours.
struct Look {
    float mHeight;
    float mLength;
    SDL_Color mBack;
    SDL_Color mBelly;
    SDL_Color mHead;
    SDL_Color mBill;
    SDL_Color mFeet;
};

const Look& LookOf(Kind kind);
// World y of a berg penguin's feet: on the berg's top, lifted a little with each waddling step.
float BergBirdFeetY(const Water& water, const LandBirdPlace& p);
// Offset of gentoo k of `count` along a floe of width w (0 for a single one).
float GentooOffset(float w, int k, int count);
// World x range a swimming group patrols.
void GroupStretch(int group, float& x0, float& x1);
unsigned LeopardSeed(int i);
float AlbatrossSpan(int i);

} // namespace Polar
