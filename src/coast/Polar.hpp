// The Southern Ocean's wildlife: king penguins standing and one walking on the near tabular berg,
// gentoo penguins and fur seals resting on floes, six groups of penguins swimming and porpoising,
// two leopard seals patrolling under water and three albatrosses soaring low over the waves.
//
// Decoration with names: no effect on fish or play, and no state but the berg penguins' list,
// built on first use. Every position is a pure function of the tables, the water clock and the sea
// surface. The engine calls these only in the Southern Ocean. The animals stand on the ice, so
// they live beside it in this layer. Positions are world units of 0.1 m.
#pragma once

#include "FrameView.hpp"
#include "Vec2.hpp"

class Water;
class Lighting;

namespace Polar {

enum Kind { KING = 0, GENTOO = 1 };

constexpr int BERG_BIRD_COUNT = 7;
constexpr int GROUP_COUNT = 6;
constexpr int LEOPARD_COUNT = 2;
constexpr int ALBATROSS_COUNT = 3;
// Below this light visibility nothing under water is drawn or named.
constexpr float MIN_VISIBILITY = 0.04f;
// Floes narrower than this carry nothing.
constexpr float FLOE_MIN_RIDE_W = 15.0f;

// A penguin on the berg at a moment.
struct LandBirdPlace {
    Kind mKind = KING;
    float mX = 0.0f;
    float mFacing = 1.0f; // +1 east, -1 west
    bool mWalking = false;
    float mWalkPhase = 0.0f; // radians
    float mPhase = 0.0f;     // the bird's own 0 ... 1
};

// What rests on a floe.
enum FloeRider { RIDER_NONE = 0, RIDER_FUR_SEAL = 1, RIDER_GENTOOS = 2 };

// A swimming penguin at a moment.
struct SwimmerPlace {
    float mX = 0.0f;
    float mY = 0.0f;
    float mFacing = 1.0f;
    float mPitch = 0.0f; // nose up is positive
    bool mAirborne = false;
    float mSplash = 0.0f; // 0 ... 1 around leaving and re-entering the water
};

struct LeopardPlace {
    float mX = 0.0f;
    float mY = 0.0f;
    float mFacing = 1.0f;
    float mWave = 0.0f; // body wave, -1 ... 1
};

struct AlbatrossPose {
    float mX = 0.0f;
    float mY = 0.0f;
    Vec2 mFwd;               // projected flight direction
    Vec2 mTip;               // projected direction to the right wing tip
    bool mTopVisible = true; // the upper side of the wings faces the viewer
    float mScale = 1.0f;     // perspective size
    float mHeight = 0.0f;    // above the local wave, world units
};

// Penguins on the near tabular berg: where bird i (0 ... BERG_BIRD_COUNT - 1) is at time t.
LandBirdPlace BergBirdAt(int i, float t);
// Which animals a floe of width w (its index i) carries; `count` is the number of penguins.
FloeRider FloeRiderOf(int floe, float w, int& count);
int GroupMembers(int group);
Kind GroupKind(int group);
SwimmerPlace SwimmerAt(int group, int member, const Water& water, float t);
LeopardPlace LeopardAt(int i, float t);
AlbatrossPose AlbatrossAt(int i, const Water& water, float t);
bool AlbatrossWandering(int i);

// Penguins on the near tabular berg; right after the bergs.
void DrawOnBerg(const HarbourView& view, float W);
// Seals and penguins on the floes; right after the floes.
void DrawOnFloes(const HarbourView& view, float W);
// Swimming penguins and leopard seals; after the jellyfish.
void DrawUnderwater(const HarbourView& view, const Lighting& light, float W, float H);
// Leaping penguins with their splashes, and the albatrosses; after the other birds.
void DrawAir(const HarbourView& view, float W);

// The animal at a world point, or null. Without a sea surface only leopard seals are found.
const char* NameAt(const HarbourView& view, const Lighting& light, float wx, float wy);

} // namespace Polar
