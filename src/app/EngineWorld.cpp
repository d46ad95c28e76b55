// The two worlds: building one, freezing the world being left and thawing the one arrived in, and
// the passage through the rock arch that joins them.
#include "CRandom.hpp"
#include "Forage.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ARCH_X = 18500.0f;           // the passage, world units; the boat comes out here
constexpr float ARCH_HALF_WIDTH_PX = 300.0f; // within 30 m of it
constexpr float ARCH_MAX_SPEED_MPS = 1.5f;
constexpr float PASSAGE_MS = 1800.0f;
constexpr float PASSAGE_SWITCH_MS = 900.0f; // the screen is fully dark here: the world changes
constexpr float FORAGE_KEEP_MIN = 60.0f;    // bait balls wait this long for the player to come back

// Anything but a known world is the home coast, so a bad index never reaches the stash.
int KnownWorld(int world) {
    return world == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;
}

} // namespace

void KelvoraEngine::loadWorldData(int world) {
    SetCurrentWorld(world);
    mWorld.generate(world, WorldSeedFor(world), ProcessRandom());
    const int current = mWorld.kind();
    buildMinimap();

    mNet.reset();
    mWorld.resetGone();
    mRod.reset(mBoat.rodTipWorld());

    mFishes.generate(mWorld, WorldSeedFor(current) + 1, ProcessRandom());
    SeaLife::Reset();
    Forage::Reset();
    updatePortalText();
}

void KelvoraEngine::stashWorld() {
    WorldStash& stash = mStash[KnownWorld(mWorld.kind())];
    stash = WorldStash{};
    stash.mValid = true;
    stash.mLeftAtMin = gameMinutesTotal();
    mFishes.getState(stash.mFish, stash.mSchools);
    SeaLife::GetState(stash.mSharks);
    const std::vector<float>& gone = mWorld.goneMinutes();
    for (size_t i = 0; i < gone.size(); ++i) {
        if (gone[i] > 0.0f) {
            stash.mGoneCritters.push_back({static_cast<int>(i), gone[i]});
        }
    }
    Forage::GetState(stash.mForage);
}

void KelvoraEngine::restoreWorld(int world) {
    const int w = KnownWorld(world);
    WorldStash& stash = mStash[w];
    if (!stash.mValid) {
        return;
    }
    // A clock that went backwards, or a broken time in an old save, counts as no time away.
    const float now = gameMinutesTotal();
    float elapsed = 0.0f;
    if (std::isfinite(stash.mLeftAtMin) && std::isfinite(now) && now > stash.mLeftAtMin) {
        elapsed = now - stash.mLeftAtMin;
    }

    if (!mFishes.setState(stash.mFish, stash.mSchools)) {
        LOG_WARN("world %d: %d stashed fish and %d schools do not fit its population, keeping it fresh", w,
                 static_cast<int>(stash.mFish.size()), static_cast<int>(stash.mSchools.size()));
    }
    if (elapsed > 0.0f) {
        mFishes.addRecoveryTime(elapsed);
    }

    // Sharks that never took their places (the south's idle ones) are not written to the save file:
    // none at all is no damage.
    if (stash.mSharks.size() == static_cast<size_t>(SeaLife::SHARK_COUNT)) {
        SeaLife::SetState(stash.mSharks);
    } else if (!stash.mSharks.empty()) {
        LOG_WARN("world %d: %d stashed sharks, keeping them fresh", w,
                 static_cast<int>(stash.mSharks.size()));
    }

    const int critterCount = static_cast<int>(mWorld.mCritters.size());
    int dropped = 0;
    for (const GoneCritter& c : stash.mGoneCritters) {
        if (c.mIndex < 0 || c.mIndex >= critterCount || !std::isfinite(c.mMinutes)) {
            ++dropped;
            continue;
        }
        const float left = c.mMinutes - elapsed;
        if (left > 0.0f) {
            mWorld.setGone(c.mIndex, left);
        }
    }
    if (dropped > 0) {
        LOG_WARN("world %d: %d stashed critters name no critter, dropped", w, dropped);
    }

    if (elapsed < FORAGE_KEEP_MIN) {
        if (stash.mForage.size() == static_cast<size_t>(Forage::MAX_BALLS)) {
            Forage::SetState(stash.mForage);
        } else if (!stash.mForage.empty()) {
            LOG_WARN("world %d: %d stashed bait balls, keeping them fresh", w,
                     static_cast<int>(stash.mForage.size()));
        }
    }
    stash = WorldStash{};
}

void KelvoraEngine::enterWorld(int world) {
    const int w = KnownWorld(world);
    stashWorld();
    const int kind = mBoat.variant();
    const float facing = mBoat.facingDir();
    loadWorldData(w);
    restoreWorld(w);

    mBoat.reset(ARCH_X, facing);
    mBoat.setVariant(kind);
    mRod.reset(mBoat.rodTipWorld());

    mDevCamFree = false;
    updateCamera(100000);

    if (w == WORLD_SOUTH) {
        showMessage("%s", Tr("The Southern Ocean", "Das Südmeer"));
    } else {
        showMessage("%s", Tr("The home coast", "Die Heimatküste"));
    }
    LOG_INFO("world: entered %d", w);
    saveGame();
}

bool KelvoraEngine::canEnterPortal() const {
    return !mOnFoot && !mHarbourOpen && mPortalMs <= 0.0f && mRod.mState == FishingRod::STATE_IDLE &&
           !netOut() && mBoat.speedMps() < ARCH_MAX_SPEED_MPS &&
           std::fabs(mBoat.mX - ARCH_X) < ARCH_HALF_WIDTH_PX;
}

void KelvoraEngine::startPortal() {
    if (!canEnterPortal()) {
        return;
    }
    mPortalMs = PASSAGE_MS;
    mPortalSwitched = false;
    mCatchListOpen = false;
}

void KelvoraEngine::updatePortal(float dtMs) {
    if (mPortalMs <= 0.0f) {
        return;
    }
    mPortalMs = std::max(0.0f, mPortalMs - dtMs);
    if (mPortalMs <= PASSAGE_SWITCH_MS && !mPortalSwitched) {
        mPortalSwitched = true;
        enterWorld(mWorld.kind() == WORLD_HOME ? WORLD_SOUTH : WORLD_HOME);
    }
}

int KelvoraEngine::portalFadeAlpha() const {
    if (mPortalMs <= 0.0f) {
        return 0;
    }
    // Darkens towards the switch, then clears again.
    float t = mPortalMs > PASSAGE_SWITCH_MS ? (PASSAGE_MS - mPortalMs) / PASSAGE_SWITCH_MS
                                            : mPortalMs / PASSAGE_SWITCH_MS;
    t = std::clamp(t, 0.0f, 1.0f);
    return static_cast<int>(255.0f * t * t * (3.0f - 2.0f * t));
}

void KelvoraEngine::updatePortalText() {
    if (!mHudPortal) {
        return;
    }
    if (mWorld.kind() == WORLD_SOUTH) {
        mHudPortal->updateText("%s", Tr("↑: sail through the rock arch back to the home coast",
                                        "↑: durch den Felsbogen zurück zur Heimatküste"));
    } else {
        mHudPortal->updateText("%s", Tr("↑: sail through the rock arch to the Southern Ocean",
                                        "↑: durch den Felsbogen ins Südmeer"));
    }
}
