/*
 * Simulates the home world's large animals: sharks, rays and the inking reaction of octopuses.
 * Update is the per-frame entry point. It builds the rays once per world seed, gives unplaced
 * sharks a height, then moves each shark between wandering waypoints and chases after prey from
 * FishPopulation, which it eats and scares. Octopuses are then checked against the rod, the net
 * mouth and the sharks. Reset must run first; GetState and SetState carry shark position, facing
 * and hunger through saves. Rays are not simulated: PlaceRay derives their pose from time alone,
 * and NameAt hit-tests sharks and rays for a name.
 */
#include "SeaLife.hpp"

#include "CRandom.hpp"
#include "Fish.hpp"
#include "FishingRod.hpp"
#include "Hash.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "Lighting.hpp"
#include "Log.hpp"
#include "MathUtil.hpp"
#include "Seabed.hpp"
#include "Units.hpp"
#include "World.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace SeaLife {
namespace {

// clang-format off
constexpr KindInfo sKinds[KIND_COUNT] = {
    {SHEET_SEA_BLUE,    180.0f, 0.13f, 4.0f},
    {SHEET_SEA_DOGFISH, 110.0f, 0.10f, 5.0f},
    {SHEET_SEA_HAMMER,  180.0f, 0.13f, 4.0f},
    {SHEET_SEA_RAY,     120.0f, 0.22f, 2.2f},
};

// Indexed by shark number in UpdateShark, Reset and SetState. A negative mDepthM means that far
// above the ground (see SharkDepthY).
constexpr SharkDef sSharkDefs[SHARK_COUNT] = {
    {BLUE_SHARK, 1500.0f,  90.0f, 14.0f, 75.0f, 0.9f,  8.0f, 60.0f},
    {BLUE_SHARK, 1720.0f, 110.0f, 22.0f, 85.0f, 0.8f,  8.0f, 60.0f},
    {DOGFISH,     860.0f,  50.0f, -3.0f, 40.0f, 0.7f,  5.5f, 35.0f},
    {DOGFISH,     930.0f,  45.0f, -5.0f, 43.0f, 0.7f,  5.5f, 35.0f},
    {DOGFISH,    1380.0f,  60.0f, -4.0f, 45.0f, 0.7f,  5.5f, 35.0f},
    {DOGFISH,    1440.0f,  50.0f, -7.0f, 41.0f, 0.7f,  5.5f, 35.0f},
    {HAMMERHEAD, 1045.0f,  25.0f, 14.0f, 70.0f, 0.85f, 7.5f, 60.0f},
    {HAMMERHEAD, 1275.0f,  30.0f, 12.0f, 80.0f, 0.85f, 7.5f, 60.0f},
};
// clang-format on

constexpr float RAY_FIRST_M = 130.0f;
// Candidates every 45 m from 130 m up to below 1990 m, which gives 42 spots, numbered n = 1..42 in
// BuildRays.
constexpr float RAY_STEP_M = 45.0f;
constexpr float RAY_LAST_M = 1990.0f;

// The step is capped at maxStep either way, so it never overshoots the target.
float MoveTowards(float value, float target, float maxStep) {
    return value + Clamp(target - value, -maxStep, maxStep);
}

float Finite(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// mX is copied from the critter and later serves as the lookup key in OctopusFright.
void BuildOctopuses(State& state, const World& world) {
    state.mOctopus.clear();
    for (int i = 0; i < static_cast<int>(world.mCritters.size()); ++i) {
        const SeaCritter& c = world.mCritters[i];
        if (c.mType == SeaCritter::OCTOPUS) {
            OctopusState o;
            o.mX = c.mX;
            o.mCritter = i;
            state.mOctopus.push_back(o);
        }
    }
}

bool Within(Vec2 p, float x, float y, float radius) {
    float dx = p.x - x;
    float dy = p.y - y;
    return dx * dx + dy * dy < radius * radius;
}

// The octopus list is built only when empty, so after Reset it comes from whatever world is
// current on the next update.
void UpdateOctopus(State& state, float dt, const World& world, const FishingRod& rod, const Vec2* netMouth,
                   float time) {
    // Built lazily after each reset, from whatever world is current by then.
    if (state.mOctopus.empty()) {
        BuildOctopuses(state, world);
    }
    // OCTOPUS_SCARE_M scaled by 10 world units per metre, the same scale used elsewhere for shark
    // sight and leash.
    const float radius = OCTOPUS_SCARE_M * 10.0f;
    for (int k = 0; k < static_cast<int>(state.mOctopus.size()); ++k) {
        OctopusState& o = state.mOctopus[k];
        // Fright falls linearly from 1 to 0 over OCTOPUS_CALM_S.
        o.mFright = std::max(0.0f, o.mFright - dt / OCTOPUS_CALM_S);
        o.mCooldown -= dt;
        // Cooldown keeps counting down even while an octopus is skipped, so a gone octopus can ink
        // again as soon as it returns.
        if (o.mCooldown > 0.0f || o.mCritter < 0 || o.mCritter >= static_cast<int>(world.mCritters.size()) ||
            world.isGone(o.mCritter)) {
            continue;
        }
        float x = 0.0f;
        float y = 0.0f;
        Seabed::CritterPos(world, world.mCritters[o.mCritter], time, x, y);
        // The scare test point sits 10 units above the critter's seabed position.
        const float testY = y - 10.0f;

        bool scared = rod.isInWater() && Within(rod.mPos, x, testY, radius);
        scared = scared || (netMouth && Within(*netMouth, x, testY, radius));
        // Sharks with negative mY have not been placed yet and are ignored.
        for (int i = 0; i < SHARK_COUNT && !scared; ++i) {
            const Shark& s = state.mSharks[i];
            scared = s.mY >= 0.0f && Within({s.mX, s.mY}, x, testY, radius);
        }
        if (!scared) {
            continue;
        }
        o.mFright = 1.0f;
        o.mCooldown = OCTOPUS_COOLDOWN_S;
        InkCloud cloud;
        cloud.mX = x;
        cloud.mY = testY - 4.0f;
        // The seed depends only on the octopus index, so a given octopus's ink clouds look alike.
        cloud.mSeed = 37u * static_cast<unsigned>(k) + 11u;
        state.mInk.push_back(cloud);
        LOG_INFO("octopus at %.0f inks", x);
    }
    for (InkCloud& cloud : state.mInk) {
        cloud.mAge += dt;
    }
    // Clouds are dropped once older than INK_LIFE_S.
    std::erase_if(state.mInk, [](const InkCloud& c) { return c.mAge > INK_LIFE_S; });
}

void UpdateShark(State& state, int i, float dt, const World& world, FishPopulation& fish,
                 GameRandom& random) {
    Shark& s = state.mSharks[i];
    const SharkDef& d = sSharkDefs[i];
    const float homeX = WORLD_UNITS_PER_M * d.mHomeM;
    const float rangeX = WORLD_UNITS_PER_M * d.mRangeM;
    const float cruise = WORLD_UNITS_PER_M * d.mCruiseMps;

    // Hunger counts down. At zero a prey search runs: a miss retries after SHARK_LOOK_AGAIN_S, a
    // hit starts the chase timer.
    s.mHunger -= dt;
    if (s.mPrey < 0 && s.mHunger <= 0.0f) {
        s.mPrey = fish.findPrey(s.mX, s.mY, SHARK_SIGHT_M * 10.0f, d.mMaxPreyCm);
        if (s.mPrey < 0) {
            s.mHunger = SHARK_LOOK_AGAIN_S;
        } else {
            s.mChase = SHARK_CHASE_S;
        }
    }

    float targetX = s.mX;
    float targetY = s.mY;
    float targetSpeed = cruise;
    if (s.mPrey < 0) {
        s.mWayMs -= 1000.0f * dt;
        // A new waypoint is chosen when the timer expires or the shark comes within 30 units of
        // it. It lands uniformly within home ± range and lasts 25..55 s.
        if (s.mWayMs <= 0.0f || std::fabs(s.mWayX - s.mX) < 30.0f) {
            float r = random.frand();
            float r2 = random.frand();
            s.mWayX = homeX + (2.0f * r - 1.0f) * rangeX;
            s.mWayMs = 25000.0f + 30000.0f * r2;
        }
        targetX = s.mWayX;
        targetY = SharkDepthY(world, d, s.mX);
    } else {
        // The chase ends when the prey can no longer be eaten, the timer runs out, or the prey
        // strays beyond the leash around home.
        s.mChase -= dt;
        // The index is read only once the population vouches for it.
        bool goOn = fish.canBeEaten(s.mPrey) && s.mChase > 0.0f &&
                    std::fabs(fish.mFish[s.mPrey].mPos.x - homeX) < SHARK_LEASH_M * 10.0f + rangeX;
        if (goOn) {
            const Vec2 prey = fish.mFish[s.mPrey].mPos;
            targetX = prey.x;
            targetY = prey.y;
            targetSpeed = WORLD_UNITS_PER_M * d.mBurstMps;
            // The mouth sits 0.42 of the body length ahead of the centre along the yaw.
            float mouthX = s.mX + std::cos(s.mYaw) * 0.42f * d.mSizePx;
            float dx = prey.x - mouthX;
            float dy = prey.y - s.mY;
            // Bite radius squared is 36 + 0.04*size². A size of 100 gives 436, about 20.9 units.
            if (dx * dx + dy * dy < 36.0f + 0.04f * d.mSizePx * d.mSizePx) {
                int eaten = s.mPrey;
                fish.eatFish(eaten, random);
                s.mPrey = -1;
                s.mHunger = SHARK_FED_MIN_S + (SHARK_FED_MAX_S - SHARK_FED_MIN_S) * random.frand();
                LOG_INFO("shark %d ate fish %d", i, eaten);
            }
        } else {
            // Losing the prey without eating it sets a short SHARK_MISS_S wait before the next
            // search.
            s.mPrey = -1;
            s.mHunger = SHARK_MISS_S;
        }
    }

    // Steering.
    const bool hunting = s.mPrey >= 0;
    const float dx = targetX - s.mX;
    const float dy = targetY - s.mY;
    // Yaw only ever aims at 0 (right) or PI (left). The dead band of 4 units when hunting and 20
    // when cruising stops the shark flipping back and forth around its target.
    if (std::fabs(dx) > (hunting ? 4.0f : 20.0f)) {
        s.mWantYaw = dx > 0.0f ? 0.0f : PI_F;
    }
    s.mYaw = MoveTowards(s.mYaw, s.mWantYaw, (hunting ? 2.2f : 0.8f) * dt);

    const float side = std::cos(s.mYaw);
    const float ground = world.groundY(s.mX);
    // Using at least 60 units of run for dx limits steep dives. Pitch is capped at ±0.45 rad and
    // scaled by |cos yaw|, so it fades while the shark turns side-on.
    float wantPitch = Clamp(std::atan2(dy, std::max(std::fabs(dx), 60.0f)), -0.45f, 0.45f) * std::fabs(side);
    // Since y grows downward, a positive pitch pushes a shark that is too high back down.
    if (s.mY < SHARK_TOP_PX) {
        wantPitch = std::max(wantPitch, 0.15f);
    }
    // Applied last: over shallow ground keeping off the bottom matters more than the surface.
    if (s.mY > ground - 30.0f) {
        wantPitch = std::min(wantPitch, -0.15f);
    }
    s.mPitch = MoveTowards(s.mPitch, wantPitch, (hunting ? 1.4f : 0.35f) * dt);

    // A hunting shark changes speed fast. A cruising shark sheds extra speed at 9 per second but
    // gains it at only 2.
    float accel = hunting ? 45.0f : (s.mSpeed > targetSpeed ? 9.0f : 2.0f);
    s.mSpeed = MoveTowards(s.mSpeed, targetSpeed, accel * dt);

    s.mVx = s.mSpeed * side * std::cos(s.mPitch);
    s.mVy = s.mSpeed * std::sin(s.mPitch);
    s.mX += s.mVx * dt;
    // Clamped against the ground at the new x, not the old one.
    s.mY = ClampSharkY(s.mY + s.mVy * dt, world.groundY(s.mX));
    s.mFacing = s.mYaw < 0.5f * PI_F ? 1.0f : -1.0f;

    // Effort is the fraction of the way from cruise to burst speed. The max(1, …) guards a
    // definition where the two speeds are equal.
    float effort = Clamp(
        (s.mSpeed - cruise) / std::max(1.0f, WORLD_UNITS_PER_M * (d.mBurstMps - d.mCruiseMps)), 0.0f, 1.0f);
    // Tail phase runs at 0.4 to 1.6 times the kind's animation rate, depending on effort.
    s.mTail += sKinds[d.mKind].mAnimRate * dt * (0.4f + 1.2f * effort);

    // Fish are scared from a wider radius while the shark hunts than while it cruises.
    fish.predatorNear(s.mX, s.mY, (hunting ? SCARE_HUNT_M : SCARE_CRUISE_M) * 10.0f, random);
}

} // namespace

void BuildRays(const World& world, std::vector<Animal>& out) {
    out.clear();
    int n = 1;
    for (float m = RAY_FIRST_M; m < RAY_LAST_M; m += RAY_STEP_M, ++n) {
        const float x = WORLD_UNITS_PER_M * m;
        float w[SUBSTRATE_COUNT] = {};
        world.substrateAt(x, w);
        const float depth = world.groundDepthM(x);
        if (w[SUBSTRATE_SAND] + w[SUBSTRATE_MUD] < 0.5f || depth < 5.0f || depth > 80.0f ||
            Hash01(n, 41) > 0.45f) {
            continue;
        }
        Animal a;
        a.mKind = RAY;
        a.mHomeM = m;
        a.mRangeM = 8.0f + 8.0f * Hash01(n, 42);
        // Negative, so PlaceRay keeps the ray 0.5..1.3 m above the bottom.
        a.mDepthM = -(0.5f + 0.8f * Hash01(n, 43));
        a.mSizePx = 44.0f + 22.0f * Hash01(n, 44);
        a.mSpeed = 0.006f + 0.006f * Hash01(n, 45);
        a.mPhase = 6.28f * Hash01(n, 46);
        out.push_back(a);
    }
}

namespace {

// The hit box shared by sharks and rays, with a tolerance of 4 world units.
bool Hits(float wx, float wy, float x, float y, float sizePx, Kind kind) {
    // The box's half width is 4 + size/2 and its half height is 4 + size times the kind's
    // mHalfHeight.
    return std::fabs(wx - x) <= 4.0f + 0.5f * sizePx &&
           std::fabs(wy - y) <= 4.0f + sizePx * sKinds[kind].mHalfHeight;
}

} // namespace

const KindInfo& GetKindInfo(Kind kind) {
    // An out-of-range kind falls back to entry 0 rather than reading past the table; GetSharkDef
    // and GetShark do the same.
    return sKinds[kind >= 0 && kind < KIND_COUNT ? kind : 0];
}

const SharkDef& GetSharkDef(int i) {
    return sSharkDefs[i >= 0 && i < SHARK_COUNT ? i : 0];
}

// Tr picks between the English and German names. Kinds outside the four named ones have no name
// and return null.
const char* KindName(Kind kind) {
    switch (kind) {
    case BLUE_SHARK:
        return Tr("Blue shark", "Blauhai");
    case DOGFISH:
        return Tr("Spiny dogfish", "Dornhai");
    case HAMMERHEAD:
        return Tr("Hammerhead shark", "Hammerhai");
    case RAY:
        return Tr("Thornback ray", "Nagelrochen");
    default:
        return nullptr;
    }
}

// A positive depth is measured from y = 0, a negative one up from the ground. Either way the
// result stays at least 25 units above the ground.
float SharkDepthY(const World& world, const SharkDef& def, float x) {
    const float ground = world.groundY(x);
    float y = WORLD_UNITS_PER_M * def.mDepthM;
    if (def.mDepthM < 0.0f) {
        y += ground;
    }
    return std::min(y, ground - 25.0f);
}

// When groundY - SHARK_GROUND_GAP_PX lies above SHARK_TOP_PX, the outer min wins, so clearance
// from the bottom takes priority.
float ClampSharkY(float y, float groundY) {
    // Written out rather than std::clamp: over very shallow ground the bounds cross.
    return std::min(std::max(y, SHARK_TOP_PX), groundY - SHARK_GROUND_GAP_PX);
}

// Three randoms are drawn per shark, in order, so changing this loop shifts every later draw from
// the generator. Start x lies within home ± 0.8 range and hunger within 20..120 s.
void Reset(State& state, GameRandom& random) {
    for (int i = 0; i < SHARK_COUNT; ++i) {
        const SharkDef& d = sSharkDefs[i];
        float r1 = random.frand();
        float r2 = random.frand();
        float r3 = random.frand();
        Shark s;
        s.mX = WORLD_UNITS_PER_M * (d.mHomeM + (1.6f * r1 - 0.8f) * d.mRangeM);
        // -1 marks the shark as unplaced; Update sets its cruising depth on the first frame.
        s.mY = -1.0f;
        s.mYaw = r2 < 0.5f ? 0.0f : PI_F;
        s.mWantYaw = s.mYaw;
        s.mSpeed = WORLD_UNITS_PER_M * d.mCruiseMps;
        s.mHunger = 20.0f + 100.0f * r3;
        s.mWayX = s.mX;
        state.mSharks[i] = s;
    }
    state.mInk.clear();
    // Clearing the octopus list makes UpdateOctopus rebuild it against the world current at the
    // next update.
    state.mOctopus.clear();
}

void Update(State& state, int dtMs, const World& world, FishPopulation& fish, const FishingRod& rod,
            const Vec2* netMouth, float time, GameRandom& random) {
    if (world.kind() != WORLD_HOME) {
        return;
    }
    // Rays are rebuilt whenever the world's seed changes, not only once.
    if (!state.mRaysBuilt || state.mRaysSeed != world.mSeed) {
        BuildRays(world, state.mRays);
        state.mRaysBuilt = true;
        state.mRaysSeed = world.mSeed;
    }
    const float dt = static_cast<float>(dtMs) / 1000.0f;
    for (int i = 0; i < SHARK_COUNT; ++i) {
        Shark& s = state.mSharks[i];
        if (s.mY < 0.0f) {
            s.mY = SharkDepthY(world, sSharkDefs[i], s.mX);
        }
        UpdateShark(state, i, dt, world, fish, random);
    }
    UpdateOctopus(state, dt, world, rod, netMouth, time);
}

// One record per shark, in index order, which SetState relies on.
void GetState(const State& state, std::vector<SharkSave>& out) {
    out.clear();
    for (const Shark& s : state.mSharks) {
        SharkSave save;
        save.mX = s.mX;
        save.mY = s.mY;
        save.mFacing = s.mFacing;
        save.mHungerS = s.mHunger;
        out.push_back(save);
    }
}

// A list of the wrong length is ignored entirely. Prey, chase and waypoint state are not saved;
// each restored shark starts at cruise speed with a fresh Shark default for the rest.
void SetState(State& state, const std::vector<SharkSave>& in) {
    if (in.size() != SHARK_COUNT) {
        return;
    }
    for (int i = 0; i < SHARK_COUNT; ++i) {
        const SharkSave& rec = in[i];
        const Shark& before = state.mSharks[i];
        Shark s;
        // A damaged record keeps what the shark had; an unknown height places it afresh.
        s.mX = Clamp(Finite(rec.mX, before.mX), 0.0f, WORLD_LENGTH_PX); // kept on the coast
        // A non-finite height becomes -1, so Update re-places the shark at its cruising depth.
        s.mY = Finite(rec.mY, -1.0f);
        s.mFacing = rec.mFacing < 0.0f ? -1.0f : 1.0f;
        s.mYaw = s.mFacing > 0.0f ? 0.0f : PI_F;
        s.mWantYaw = s.mYaw;
        s.mSpeed = WORLD_UNITS_PER_M * sSharkDefs[i].mCruiseMps;
        s.mHunger = Finite(rec.mHungerS, before.mHunger);
        s.mWayX = s.mX;
        state.mSharks[i] = s;
    }
}

// Matches by exact float equality with the home x copied in BuildOctopuses. It returns 0 when
// nothing matches or the list is not built yet.
float OctopusFright(const State& state, float homeX) {
    for (const OctopusState& o : state.mOctopus) {
        if (o.mX == homeX) {
            return o.mFright;
        }
    }
    return 0.0f;
}

// Takes an untyped pointer so callers need not know State; null gives 0.
float OctopusFrightOf(const void* state, float homeX) {
    return state ? OctopusFright(*static_cast<const State*>(state), homeX) : 0.0f;
}

const Shark& GetShark(const State& state, int i) {
    return state.mSharks[i >= 0 && i < SHARK_COUNT ? i : 0];
}

const std::vector<InkCloud>& GetInk(const State& state) {
    return state.mInk;
}

// When the cache is stale, the rays are built into the caller's scratch, and the returned
// reference then points at that scratch.
const std::vector<Animal>& Rays(const State& state, const World& world, std::vector<Animal>& scratch) {
    if (state.mRaysBuilt && state.mRaysSeed == world.mSeed) {
        return state.mRays;
    }
    BuildRays(world, scratch);
    return scratch;
}

// x swings sinusoidally around home ± range, one cycle every 1/mSpeed time units. A negative depth
// rides above the ground; a positive one is measured from y = 0 with a slow drift, kept 30 units
// above the ground. A small bob is then added on top.
AnimalPose PlaceRay(const World& world, const Animal& ray, float time) {
    const float s = ray.mPhase + ray.mSpeed * time;
    AnimalPose pose;
    pose.mX = WORLD_UNITS_PER_M * (ray.mHomeM + std::sin(TWO_PI_F * s) * ray.mRangeM);
    const float ground = world.groundY(pose.mX);
    if (ray.mDepthM < 0.0f) {
        pose.mY = ground + WORLD_UNITS_PER_M * ray.mDepthM;
    } else {
        pose.mY = std::min(WORLD_UNITS_PER_M * (ray.mDepthM + 2.0f * std::sin(0.13f * time + ray.mPhase)),
                           ground - 30.0f);
    }
    pose.mY += 2.0f * std::sin(0.5f * time + 2.0f * ray.mPhase);
    // 5*cos saturates at ±1 except near the swing's ends, and smoothstep eases yaw from 0 to PI
    // there. The ray faces right while x increases (cos > 0) and left while it decreases.
    const float turn = Clamp(5.0f * std::cos(TWO_PI_F * s), -1.0f, 1.0f);
    const float u = 0.5f * (1.0f - turn);
    pose.mYaw = PI_F * u * u * (3.0f - 2.0f * u);
    pose.mTail = ray.mPhase + GetKindInfo(ray.mKind).mAnimRate * time;
    return pose;
}

// Sharks are checked before rays, and the first visible hit wins. Unplaced sharks and anything
// below MIN_VISIBILITY give no name.
const char* NameAt(const State& state, const World& world, const Lighting& light, float wx, float wy,
                   float time) {
    if (world.kind() != WORLD_HOME) {
        return nullptr;
    }
    for (int i = 0; i < SHARK_COUNT; ++i) {
        const Shark& s = state.mSharks[i];
        const SharkDef& d = sSharkDefs[i];
        if (s.mY < 0.0f || !Hits(wx, wy, s.mX, s.mY, d.mSizePx, d.mKind)) {
            continue;
        }
        if (light.visibilityAt({s.mX, s.mY}) >= MIN_VISIBILITY) {
            return KindName(d.mKind);
        }
    }
    // A local scratch means a stale ray cache is rebuilt on every call until Update refreshes it.
    std::vector<Animal> scratch;
    for (const Animal& ray : Rays(state, world, scratch)) {
        const AnimalPose pose = PlaceRay(world, ray, time);
        if (Hits(wx, wy, pose.mX, pose.mY, ray.mSizePx, ray.mKind) &&
            light.visibilityAt({pose.mX, pose.mY}) >= MIN_VISIBILITY) {
            return KindName(ray.mKind);
        }
    }
    return nullptr;
}

} // namespace SeaLife
