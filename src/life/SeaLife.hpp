// The larger animals of the home coast: eight sharks that patrol, hunt and eat the player's fish,
// thornback rays gliding over sand and mud, and the octopuses' fright and ink. Everything that
// changes lives in a State the game owns and hands in; in the Southern Ocean nothing here updates,
// draws or names anything.
#pragma once

#include "Assets.hpp"
#include "FrameView.hpp"
#include "Vec2.hpp"

#include <array>
#include <vector>

class GameRandom;
class World;
class Lighting;
class FishPopulation;
class FishingRod;

// What the save file and the world stash keep of one shark.
struct SharkSave {
    float mX = 0.0f;      // world units
    float mY = 0.0f;      // world units; below 0 = not yet placed
    float mFacing = 1.0f; // +1 / -1
    float mHungerS = 0.0f;
};

namespace SeaLife {

constexpr int SHARK_COUNT = 8;
constexpr float SHARK_SIGHT_M = 35.0f;
constexpr float SHARK_CHASE_S = 9.0f;
constexpr float SHARK_MISS_S = 40.0f;
constexpr float SHARK_FED_MIN_S = 120.0f;
constexpr float SHARK_FED_MAX_S = 300.0f;
constexpr float SHARK_LOOK_AGAIN_S = 3.0f;
constexpr float SHARK_LEASH_M = 50.0f;
constexpr float SCARE_CRUISE_M = 6.0f;
constexpr float SCARE_HUNT_M = 14.0f;
constexpr float OCTOPUS_SCARE_M = 8.0f;
constexpr float OCTOPUS_COOLDOWN_S = 45.0f;
constexpr float OCTOPUS_CALM_S = 12.0f; // a full fright fades in this time
constexpr float INK_LIFE_S = 8.0f;
// Below this light visibility an animal is neither drawn nor named.
constexpr float MIN_VISIBILITY = 0.04f;
// A shark keeps at least this far below the mean surface and above the ground, world units.
constexpr float SHARK_TOP_PX = 30.0f;
constexpr float SHARK_GROUND_GAP_PX = 15.0f;

enum Kind { BLUE_SHARK = 0, DOGFISH = 1, HAMMERHEAD = 2, RAY = 3, KIND_COUNT = 4 };

struct SharkDef {
    Kind mKind;
    float mHomeM;  // centre of the patrol stretch, metres from the west end
    float mRangeM; // half width of the stretch
    float mDepthM; // >= 0: cruising depth below the surface; < 0: height above the ground
    float mSizePx; // body length, world units
    float mCruiseMps;
    float mBurstMps;
    float mMaxPreyCm;
};

struct Shark {
    float mX = 0.0f;
    float mY = 0.0f; // below 0: not yet placed
    float mVx = 0.0f;
    float mVy = 0.0f;
    float mFacing = 1.0f;
    float mTail = 0.0f;    // tail-beat phase, radians
    float mYaw = 0.0f;     // 0 facing right in side view, pi facing left, between: turning head-on
    float mPitch = 0.0f;   // nose down is positive
    float mSpeed = 0.0f;   // world units per second
    float mHunger = 60.0f; // seconds until it looks for prey again
    float mChase = 0.0f;
    int mPrey = -1; // fish index, -1 = none
    float mWayX = 0.0f;
    float mWayMs = 0.0f;
    // The heading it last decided on; kept while the target lies nearly straight above or below,
    // so a shark never stalls head-on to the viewer. Not saved.
    float mWantYaw = 0.0f;
};

struct InkCloud {
    float mX = 0.0f;
    float mY = 0.0f;
    float mAge = 0.0f; // s
    unsigned mSeed = 0;
};

// A thornback ray; its place is a pure function of the world and the water clock.
struct Animal {
    Kind mKind = RAY;
    float mHomeM = 0.0f;
    float mRangeM = 0.0f;
    float mDepthM = 0.0f; // negative: height above the ground
    float mSizePx = 0.0f;
    float mSpeed = 0.0f; // patrol cycles per second
    float mPhase = 0.0f;
};

struct AnimalPose {
    float mX = 0.0f;
    float mY = 0.0f;
    float mYaw = 0.0f;
    float mTail = 0.0f;
};

// Sheet layout and body proportions per kind.
struct KindInfo {
    SheetId mSheet;
    float mPxPerLength; // sheet pixels per body length
    float mHalfHeight;  // half the hit-box height as a share of the body length
    float mAnimRate;    // tail-beat phase speed, radians per second
};

// One octopus of the current world; its home x is also its key.
struct OctopusState {
    float mX = 0.0f;
    float mFright = 0.0f;   // 0 ... 1
    float mCooldown = 0.0f; // s until it can ink again
    int mCritter = -1;      // index into World::mCritters
};

// Everything the sea life remembers between steps; one per game.
struct State {
    std::array<Shark, SHARK_COUNT> mSharks{};
    std::vector<InkCloud> mInk;
    // Built from the world's critters on the first step after a reset.
    std::vector<OctopusState> mOctopus;
    // The rays of the world last stepped, a function of its seed: rebuilt when the seed changes.
    std::vector<Animal> mRays;
    unsigned mRaysSeed = 0;
    bool mRaysBuilt = false;
};

const KindInfo& GetKindInfo(Kind kind);
const SharkDef& GetSharkDef(int i);
const char* KindName(Kind kind);

// New random start for every shark; clears the ink and the octopuses' fright.
void Reset(State& state, GameRandom& random);
// One step; netMouth is the trawl's mouth while the net is out, else null; time is the water clock.
void Update(State& state, int dtMs, const World& world, FishPopulation& fish, const FishingRod& rod,
            const Vec2* netMouth, float time, GameRandom& random);

void GetState(const State& state, std::vector<SharkSave>& out);
// Takes exactly SHARK_COUNT records; any other count leaves the sharks as they are.
void SetState(State& state, const std::vector<SharkSave>& in);

// Fright (0 ... 1) of the octopus living at home x exactly, 0 for any other x.
float OctopusFright(const State& state, float homeX);
// The same for the frame view, which carries the state as an untyped source.
float OctopusFrightOf(const void* state, float homeX);

void LoadSprites();
void UnloadSprites();
// Rays, then sharks, then the ink clouds.
void Draw(const FrameView& view, const State& state);
// Localised name of the shark or ray at the world point, or null.
const char* NameAt(const State& state, const World& world, const Lighting& light, float wx, float wy,
                   float time);

// Cruising depth of a shark at x: never closer than 2.5 m to the ground.
float SharkDepthY(const World& world, const SharkDef& def, float x);
// y kept 3 m under the mean surface and 1.5 m over the ground; over ground too shallow for both
// the ground wins.
float ClampSharkY(float y, float groundY);

// Read-only views of the state, for tests and the developer panel.
const Shark& GetShark(const State& state, int i);
const std::vector<InkCloud>& GetInk(const State& state);
// The rays of a world: built from its seabed every time.
void BuildRays(const World& world, std::vector<Animal>& out);
// The state's rays when its last step was in this world, else the world's built into scratch.
const std::vector<Animal>& Rays(const State& state, const World& world, std::vector<Animal>& scratch);
AnimalPose PlaceRay(const World& world, const Animal& ray, float time);

} // namespace SeaLife
