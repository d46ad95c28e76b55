/*
 * Keeps each world alive across the passage. CaptureWorld freezes the live fish, sharks, gone
 * critters and bait balls into a WorldStash stamped with the game minute. RestoreWorld thaws one
 * into a rebuilt world, aged by the minutes since. Voyage times the passage: startPassage sets the
 * countdown, stepPassage runs it down and signals the world switch once, and fadeAlpha derives the
 * darkening from the same countdown.
 */
#include "Voyage.hpp"

#include "Fish.hpp"
#include "Log.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

int KnownWorld(int world) {
    return world == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;
}

WorldStash CaptureWorld(const World& world, const FishPopulation& fishes, const SeaLife::State& seaLife,
                        const Forage::State& forage, float nowMin) {
    WorldStash stash;
    stash.mValid = true;
    stash.mLeftAtMin = nowMin;
    fishes.getState(stash.mFish, stash.mSchools);
    SeaLife::GetState(seaLife, stash.mSharks);
    const std::vector<float>& gone = world.goneMinutes();
    // Only critters with time still to stay away are stashed, keyed by their index in the world's
    // list.
    for (size_t i = 0; i < gone.size(); ++i) {
        if (gone[i] > 0.0f) {
            stash.mGoneCritters.push_back({static_cast<int>(i), gone[i]});
        }
    }
    Forage::GetState(forage, stash.mForage);
    return stash;
}

void RestoreWorld(const WorldStash& stash, float nowMin, int worldKind, LivingWorld living) {
    const int w = KnownWorld(worldKind);
    float elapsed = 0.0f;
    // elapsed stays 0 when either clock is not finite or the clock has not moved forward.
    if (std::isfinite(stash.mLeftAtMin) && std::isfinite(nowMin) && nowMin > stash.mLeftAtMin) {
        elapsed = nowMin - stash.mLeftAtMin;
    }

    if (!living.mFishes.setState(stash.mFish, stash.mSchools)) {
        LOG_WARN("world %d: %d stashed fish and %d schools do not fit its population, keeping it fresh", w,
                 static_cast<int>(stash.mFish.size()), static_cast<int>(stash.mSchools.size()));
    }
    if (elapsed > 0.0f) {
        living.mFishes.addRecoveryTime(elapsed);
    }

    // Sharks that never took their places (the south's idle ones) are not written to the save file:
    // none at all is no damage.
    if (stash.mSharks.size() == static_cast<size_t>(SeaLife::SHARK_COUNT)) {
        SeaLife::SetState(living.mSeaLife, stash.mSharks);
    } else if (!stash.mSharks.empty()) {
        LOG_WARN("world %d: %d stashed sharks, keeping them fresh", w,
                 static_cast<int>(stash.mSharks.size()));
    }

    // Entries whose index lies outside the rebuilt world's list, or whose minutes are not finite,
    // are counted and dropped.
    const int critterCount = static_cast<int>(living.mWorld.mCritters.size());
    int dropped = 0;
    for (const GoneCritter& c : stash.mGoneCritters) {
        if (c.mIndex < 0 || c.mIndex >= critterCount || !std::isfinite(c.mMinutes)) {
            ++dropped;
            continue;
        }
        // A critter away for less than the elapsed time is already back and is not set. For
        // example, 30 minutes gone with 45 elapsed leaves -15.
        const float left = c.mMinutes - elapsed;
        if (left > 0.0f) {
            living.mWorld.setGone(c.mIndex, left);
        }
    }
    if (dropped > 0) {
        LOG_WARN("world %d: %d stashed critters name no critter, dropped", w, dropped);
    }

    // Bait balls survive only an absence shorter than VOYAGE_FORAGE_KEEP_MIN. After a longer one
    // the fresh balls stay without a warning, and a list of the wrong size is reported.
    if (elapsed < VOYAGE_FORAGE_KEEP_MIN) {
        if (stash.mForage.size() == static_cast<size_t>(Forage::MAX_BALLS)) {
            Forage::SetState(living.mForage, stash.mForage, living.mRng);
        } else if (!stash.mForage.empty()) {
            LOG_WARN("world %d: %d stashed bait balls, keeping them fresh", w,
                     static_cast<int>(stash.mForage.size()));
        }
    }
}

void Voyage::reset() {
    *this = Voyage();
}

void Voyage::startPassage() {
    mPortalMs = VOYAGE_PASSAGE_MS;
    mPortalSwitched = false;
}

// Returns true on exactly one step per passage: the first step that takes the remaining time to
// VOYAGE_SWITCH_MS or below. A single 1000 ms step from 1800 leaves 800 and switches at once.
bool Voyage::stepPassage(float dtMs) {
    if (mPortalMs <= 0.0f) {
        return false;
    }
    mPortalMs = std::max(0.0f, mPortalMs - dtMs);
    if (mPortalMs <= VOYAGE_SWITCH_MS && !mPortalSwitched) {
        mPortalSwitched = true;
        return true;
    }
    return false;
}

int Voyage::fadeAlpha() const {
    if (mPortalMs <= 0.0f) {
        return 0;
    }
    // Darkens towards the switch, then clears again.
    float t = mPortalMs > VOYAGE_SWITCH_MS ? (VOYAGE_PASSAGE_MS - mPortalMs) / VOYAGE_SWITCH_MS
                                           : mPortalMs / VOYAGE_SWITCH_MS;
    t = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep scaled to 255: t rises from 0 to 1 as the time runs from 1800 down to 900 ms,
    // then falls back to 0. At 1350 ms, t = 0.5 and gives 127.
    return static_cast<int>(255.0f * t * t * (3.0f - 2.0f * t));
}
