// The jellyfish of the home coast: swarms of moon jellies in the shallows, single compass, lion's
// mane and barrel jellies, and glowing helmet jellies far down. Pure decoration with names: their
// places are functions of a list generated once and the water clock. In the Southern Ocean nothing
// here is drawn or named.
#pragma once

#include "FrameView.hpp"

#include <vector>

class World;
class Lighting;

namespace Jellyfish {

enum Kind { MOON = 0, COMPASS = 1, LIONS_MANE = 2, BARREL = 3, HELMET = 4, KIND_COUNT = 5 };

// The sandbank off the beach island keeps free of single jellies, metres.
constexpr float SANDBANK_M = 1160.0f;
constexpr float SANDBANK_HALF_M = 80.0f;
// The bell's rim is seen slightly from above: circles round the bell axis are drawn as ellipses of
// this height-to-width ratio.
constexpr float VIEW_TILT = 0.16f;
// Below this light visibility a jelly is neither drawn nor named, unless it glows by itself.
constexpr float MIN_VISIBILITY = 0.04f;
// A helmet jelly is always seen at least this well, by its own light.
constexpr float HELMET_MIN_VISIBILITY = 0.32f;
// Keep-outs of Place, world units: the bell top under the mean surface, the lowest hanging part
// over the ground.
constexpr float SURFACE_GAP_PX = 15.0f;
constexpr float GROUND_GAP_PX = 4.0f;

struct KindDef {
    float mHeightK; // bell height as a share of the bell diameter
    float mMargin;  // where the marginal tentacles start beyond the rim, share of the radius
    float mPulseHz; // pulses per second
    float mBobPx;   // how far a pulse lifts the jelly, world units
    float mBelowK;  // how far the jelly hangs below its centre, share of the bell diameter
};

struct Jelly {
    Kind mKind = MOON;
    float mHomeM = 0.0f;  // centre of its stretch, metres from the west end
    float mRangeM = 0.0f; // half width of the stretch, metres
    float mDepthM = 0.0f; // mean depth, metres
    float mSizePx = 0.0f; // bell diameter, world units
    float mDrift = 0.0f;  // drift speed, radians per second
    float mDriftPhase = 0.0f;
    float mPulsePhase = 0.0f; // 0 ... 1
    unsigned mSeed = 0;
};

// Where a jelly is at a moment: the centre of its bell rim, how far the bell is contracted
// (0 ... 1), its drift speed along the coast (world units per second) and the ground under it.
struct JellyPose {
    float mX = 0.0f;
    float mY = 0.0f;
    float mContraction = 0.0f;
    float mVx = 0.0f;
    float mGroundY = 0.0f;
};

const KindDef& GetKindDef(Kind kind);
const char* KindName(Kind kind);

// Every jelly of the home coast, built on first use and kept for the run.
const std::vector<Jelly>& Jellies();
// Whether a place (metres) lies on the sandbank kept free of single jellies.
bool NearSandbank(float m);

// 0 ... 1 over the pulse cycle p (0 ... 1): a quick contraction, then a slow relaxation.
float Contraction(float p);
// The jelly's pose at the water clock: drifting over its stretch, bobbing with each pulse, kept
// under the surface and over the ground.
JellyPose Place(const World& world, const Jelly& j, float time);

// Bodies in one batch, the helmet jellies' glow in a second, additive one. Home world only.
void Draw(const FrameView& view);
// Localised name of the jelly at the world point, or null. Home world only.
const char* NameAt(const World& world, const Lighting& light, float wx, float wy, float time);

} // namespace Jellyfish
