// Bait balls: their schedule, where they form, the fish they draw, what is kept of them, and the
// calls and splashes of their birds.
#include "Forage.hpp"

#include "CRandom.hpp"
#include "Fish.hpp"
#include "ForageInternal.hpp"
#include "Islands.hpp"
#include "Log.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "Water.hpp"
#include "World.hpp"

#include <array>
#include <cmath>

namespace Forage {

namespace {

// A ball needs at least 15 m of water and must stay 120 m or more from the sandbank at 1160 m.
constexpr float MIN_DEPTH_M = 15.0f;
constexpr float SANDBANK_M = 1160.0f;
constexpr float SANDBANK_CLEARANCE_M = 120.0f;
constexpr int SPAWN_TRIES = 30;
// After SPAWN_TRIES failed places, the slot waits this many game minutes.
constexpr float SPAWN_RETRY_MIN = 30.0f;
// Each slot's first wait after a new game: base + span * r game minutes.
constexpr float FIRST_WAIT_BASE[MAX_BALLS] = {10.0f, 90.0f, 200.0f};
constexpr float FIRST_WAIT_SPAN[MAX_BALLS] = {20.0f, 60.0f, 100.0f};
// The scan for one ball stops once the list holds more than this many positions.
constexpr size_t PREDATOR_SCAN_LIMIT = 31;
// Each Sounds call advances at most this far, so a long pause cannot turn into a burst of call
// chances.
constexpr float SOUND_STEP_MAX_S = 0.25f;
// After any gull call, no other gull may call for this many seconds.
constexpr float GULL_QUIET_S = 0.5f;
// Birds quieter than this at the listener produce no event.
constexpr float MIN_VOLUME = 0.03f;

bool Finite(float v) {
    return std::isfinite(v);
}

// Only checks that the values are finite and the radius is positive; SetState checks the order of
// age and life.
bool ValidRecord(const ForageSave& s) {
    return Finite(s.mX) && Finite(s.mDepthPx) && Finite(s.mRadius) && Finite(s.mAge) && Finite(s.mLife) &&
           Finite(s.mWait) && s.mRadius > 0.0f;
}

int GullSound(GameRandom& random) {
    float r = random.frand();
    // A call is 45 % the first gull sound, 30 % the second and 25 % the laugh.
    return r < 0.45f ? SOUND_GULL_1 : (r < 0.75f ? SOUND_GULL_2 : SOUND_GULL_LAUGH);
}

void Emit(std::vector<SoundEvent>& out, int sound, float volume) {
    out.push_back({sound, volume});
}

} // namespace

// --- Small functions ---

float Smooth(float t) {
    // Clamped smoothstep: 0.5 gives 0.5, and 0.25 gives 0.15625.
    t = Clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Strength(const Ball& b) {
    // The negated test also rejects a NaN life.
    if (!b.mActive || !(b.mLife > 0.0f)) {
        return 0.0f;
    }
    // For a 200-minute life the ball builds up over the first 24 minutes and fades from minute 160
    // to 200; at age 12 the build-up factor is Smooth(0.5) = 0.5.
    float grow = Smooth(b.mAge / (0.12f * b.mLife));
    float fade = Smooth((b.mAge - 0.8f * b.mLife) / (0.2f * b.mLife));
    return grow * (1.0f - fade);
}

Vec2 Center(const Ball& b, float time) {
    // The seed shifts the phases so that balls drift apart, up to ±60 units sideways and ±15 units
    // up and down.
    float seed = static_cast<float>(b.mSeed);
    return {b.mX + 60.0f * std::sin(0.03f * time + 0.37f * seed),
            b.mDepthPx + 15.0f * std::sin(0.05f * time + 1.3f * seed)};
}

float Radius(const Ball& b) {
    // The radius is 60 % of mRadius at zero strength and grows to 100 % at full strength.
    return (0.6f + 0.4f * Strength(b)) * b.mRadius;
}

// Strength 0.25 gives no birds and 0.6 gives all of them; daylight counts from 0.2 and is full
// from 0.4.
float Presence(const Ball& b, float daylight) {
    // (daylight - 0.2) / 0.2 written as 5 d - 1, which rounds daylight 0.3 to exactly half presence.
    return Smooth((Strength(b) - 0.25f) / 0.35f) * Smooth(5.0f * daylight - 1.0f);
}

// --- State ---

void Reset(State& state, GameRandom& random) {
    for (int i = 0; i < MAX_BALLS; ++i) {
        state.mBalls[i] = Ball{};
        // Slot 0 first tries after 10 to 30 game minutes, slot 1 after 90 to 150 and slot 2 after
        // 200 to 300.
        state.mBalls[i].mWait = FIRST_WAIT_BASE[i] + FIRST_WAIT_SPAN[i] * random.frand();
    }
    state.mPredators.clear();
}

void ResetSoundClock(State& state) {
    state.mLastTime = -1.0f;
    state.mGullQuietS = 0.0f;
}

void GetState(const State& state, std::vector<ForageSave>& out) {
    out.clear();
    for (const Ball& b : state.mBalls) {
        // One record per slot, in slot order and including inactive slots, which is the count
        // SetState expects.
        out.push_back({b.mActive, b.mX, b.mDepthPx, b.mRadius, b.mAge, b.mLife, b.mWait, b.mSeed});
    }
}

void SetState(State& state, const std::vector<ForageSave>& in, GameRandom& random) {
    // Any other count drops the saved balls and starts a fresh schedule.
    if (in.size() != static_cast<size_t>(MAX_BALLS)) {
        Reset(state, random);
        return;
    }
    for (int i = 0; i < MAX_BALLS; ++i) {
        const ForageSave& s = in[i];
        Ball b;
        // A record that fails validation leaves a default Ball: inactive with a wait of 0, so the
        // first Update with positive minutes spawns it.
        if (ValidRecord(s)) {
            // A ball already at or past its life loads as inactive.
            b.mActive = s.mActive && s.mLife > 0.0f && s.mLife > s.mAge;
            b.mX = s.mX;
            b.mDepthPx = s.mDepthPx;
            b.mRadius = s.mRadius;
            b.mAge = s.mAge;
            b.mLife = s.mLife;
            // Active balls keep no wait; inactive ones resume the saved countdown.
            b.mWait = b.mActive ? 0.0f : s.mWait;
            // Replaces a saved seed of 0 with 1, keeping a ball's seed from ever being 0.
            b.mSeed = s.mSeed != 0 ? s.mSeed : 1;
        }
        state.mBalls[i] = b;
    }
    state.mPredators.clear();
}

const Ball& GetBall(const State& state, int i) {
    // Out-of-range indices get this default, inactive ball.
    static const Ball NONE;
    return i >= 0 && i < MAX_BALLS ? state.mBalls[i] : NONE;
}

const std::vector<Vec2>& Predators(const State& state) {
    return state.mPredators;
}

// --- Forming balls ---

bool Place(State& state, int i, const World& world, float x, GameRandom& random) {
    // The negated range test also rejects a NaN x.
    if (i < 0 || i >= MAX_BALLS || !(x >= 0.0f && x <= WORLD_LENGTH_PX)) {
        return false;
    }
    float depthM = world.groundDepthM(x);
    if (!(depthM >= MIN_DEPTH_M) || std::fabs(x / WORLD_UNITS_PER_M - SANDBANK_M) < SANDBANK_CLEARANCE_M) {
        return false;
    }
    Ball& b = state.mBalls[i];
    b.mX = x;
    // The home depth is 4 m down to min(14, ground − 8) m; over 30 m of water that is 4 to 14 m,
    // and at the 15 m minimum it is 4 to 7 m.
    b.mDepthPx = WORLD_UNITS_PER_M * (4.0f + random.frand() * (std::min(14.0f, depthM - 8.0f) - 4.0f));
    // The radius is 45 to 70 units, the life 120 to 240 game minutes, and the seed at least 1.
    b.mRadius = 45.0f + 25.0f * random.frand();
    b.mAge = 0.0f;
    b.mLife = 120.0f + 120.0f * random.frand();
    b.mSeed = static_cast<unsigned>(random.frand() * 100000.0f) + 1u;
    b.mActive = true;
    LOG_INFO("forage: ball at %.0f m, depth %.0f m, %.0f min", b.mX / WORLD_UNITS_PER_M,
             b.mDepthPx / WORLD_UNITS_PER_M, b.mLife);
    return true;
}

void Spawn(State& state, int i, const World& world, GameRandom& random) {
    if (i < 0 || i >= MAX_BALLS) {
        return;
    }
    for (int t = 0; t < SPAWN_TRIES; ++t) {
        // Candidate x lies between 300 and 1750 m along the coast.
        if (Place(state, i, world, WORLD_UNITS_PER_M * (300.0f + 1450.0f * random.frand()), random)) {
            return;
        }
    }
    // The slot stays inactive and retries once this wait runs out in Update.
    state.mBalls[i].mWait = SPAWN_RETRY_MIN;
}

void SpawnAt(State& state, const World& world, float x, GameRandom& random) {
    if (world.kind() != WORLD_HOME) {
        return;
    }
    bool placed = Place(state, 0, world, x, random);
    // Searches outward in 20 m steps, trying the right side before the left, out to 380 m.
    for (float d = 20.0f; !placed && d < 400.0f; d += 20.0f) {
        placed = Place(state, 0, world, x + WORLD_UNITS_PER_M * d, random) ||
                 Place(state, 0, world, x - WORLD_UNITS_PER_M * d, random);
    }
    // Setting the age to the end of the build-up gives the ball full strength at once.
    state.mBalls[0].mAge = 0.12f * state.mBalls[0].mLife;
}

// --- Per frame ---

void Update(State& state, float gameMinutes, float time, const World& world, const FishPopulation& fish,
            GameRandom& random) {
    if (world.kind() != WORLD_HOME) {
        return;
    }
    // Ageing and the schedule advance only for positive, finite minutes, but the predators below
    // are gathered on every call.
    if (Finite(gameMinutes) && gameMinutes > 0.0f) {
        for (int i = 0; i < MAX_BALLS; ++i) {
            Ball& b = state.mBalls[i];
            if (b.mActive) {
                b.mAge += gameMinutes;
                if (b.mAge >= b.mLife) {
                    b.mActive = false;
                    // An expired ball's slot waits 60 to 180 game minutes before its next try.
                    b.mWait = 60.0f + 120.0f * random.frand();
                }
            } else {
                b.mWait -= gameMinutes;
                if (b.mWait <= 0.0f) {
                    Spawn(state, i, world, random);
                }
            }
        }
    }

    std::vector<Vec2>& predators = state.mPredators;
    // The list is rebuilt on each call, so a non-finite time leaves it empty.
    predators.clear();
    if (!Finite(time)) {
        return;
    }
    for (const Ball& b : state.mBalls) {
        if (!b.mActive) {
            continue;
        }
        const Vec2 c = Center(b, time);
        // A square box test: a ball at radius 70 looks 154 units to each side of its drifting
        // centre.
        const float range = Radius(b) * PREDATOR_RANGE;
        for (const Fish& f : fish.mFish) {
            if (!f.mAlive || (f.mSpecies != SPECIES_MACKEREL && f.mSpecies != SPECIES_POLLACK)) {
                continue;
            }
            if (std::fabs(f.mPos.x - c.x) < range && std::fabs(f.mPos.y - c.y) < range) {
                predators.push_back(f.mPos);
            }
            if (predators.size() > PREDATOR_SCAN_LIMIT) {
                break;
            }
        }
    }
}

// Uses the fixed home position rather than the drifting Center.
void Attractors(const State& state, int world, std::vector<Vec2>& out) {
    out.clear();
    if (world != WORLD_HOME) {
        return;
    }
    for (const Ball& b : state.mBalls) {
        if (Strength(b) > 0.2f) {
            out.push_back({b.mX, b.mDepthPx});
        }
    }
}

void BirdSpots(const State& state, int world, float daylight, std::vector<float>& out) {
    out.clear();
    if (world != WORLD_HOME) {
        return;
    }
    for (const Ball& b : state.mBalls) {
        if (Presence(b, daylight) > 0.5f) {
            out.push_back(b.mX);
        }
    }
}

float Loudness(float x, float y, float listenX, float listenY) {
    // Vertical distance counts 0.7 as much as horizontal; at 40 m v is 0.5 and the result about
    // 0.354.
    float dM = std::hypot(x - listenX, 0.7f * (y - listenY)) / WORLD_UNITS_PER_M;
    float v = std::max(0.0f, 1.0f - dM / 80.0f);
    return v * std::sqrt(v);
}

void Sounds(State& state, int world, const Water& water, float time, float listenX, float listenY,
            float daylight, std::vector<SoundEvent>& out, GameRandom& random) {
    out.clear();
    float& lastTime = state.mLastTime;
    float& gullQuietS = state.mGullQuietS;
    if (world != WORLD_HOME) {
        // Time spent away must not come back as a burst of dives on return.
        lastTime = -1.0f;
        return;
    }
    if (!Finite(time)) {
        return;
    }
    // The first call after a reset only records the time; later gaps are clamped to 0 to 0.25 s.
    float dt = lastTime < 0.0f ? 0.0f : Clamp(time - lastTime, 0.0f, SOUND_STEP_MAX_S);
    // prev is the time of the previous call, used for the gannet dive crossing test below.
    const float prev = lastTime < 0.0f ? time : lastTime;
    lastTime = time;
    if (dt <= 0.0f) {
        return;
    }
    gullQuietS = std::max(0.0f, gullQuietS - dt);

    BirdPose pose;
    for (int i = 0; i < HARBOUR_GULL_COUNT; ++i) {
        // Each visible harbour gull calls with a chance of dt/15 per call, roughly once per 15
        // seconds, subject to the shared quiet period.
        if (gullQuietS <= 0.0f && HarbourGull(i, time, daylight, pose) && random.frand() < dt / 15.0f) {
            float v = Loudness(pose.mX, pose.mY, listenX, listenY);
            if (v >= MIN_VOLUME) {
                Emit(out, GullSound(random), v);
                gullQuietS = GULL_QUIET_S;
            }
        }
    }

    for (const Ball& b : state.mBalls) {
        const float p = Presence(b, daylight);
        if (p <= 0.0f) {
            continue;
        }
        for (int k = 0; k < GULLS; ++k) {
            // Ball gulls call with a chance of dt/12 per call, scaled down by presence.
            if (gullQuietS <= 0.0f && random.frand() < dt * p / 12.0f &&
                BallBird(b, water, GULL, k, time, daylight, pose)) {
                float v = Loudness(pose.mX, pose.mY, listenX, listenY);
                if (v >= MIN_VOLUME) {
                    Emit(out, GullSound(random), v);
                    gullQuietS = GULL_QUIET_S;
                }
            }
        }
        for (int k = 0; k < GANNETS; ++k) {
            if (!BallBird(b, water, GANNET, k, time, daylight, pose)) {
                continue;
            }
            float v = Loudness(pose.mX, pose.mY, listenX, listenY);
            if (v < MIN_VOLUME) {
                continue;
            }
            float periodS = 1.0f;
            float offset = 0.0f;
            detail::DiveCycle(b, k, periodS, offset);
            // The cycle crossed the moment of entering the water since the last call.
            bool entered =
                std::floor(time / periodS + offset - 0.74f) > std::floor(prev / periodS + offset - 0.74f);
            // The splash sounds only at full presence; otherwise a flying gannet may call with a
            // chance of dt/40.
            if (p >= 1.0f && entered) {
                Emit(out, SOUND_GANNET_DIVE, v);
            } else if (pose.mPose == FLY && random.frand() < dt / 40.0f) {
                Emit(out, SOUND_GANNET_CALL, v);
            }
        }
    }
}

} // namespace Forage
