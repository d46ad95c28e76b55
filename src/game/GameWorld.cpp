// The passage through the rock arch and the switch between the two worlds; the developer's jumps.
#include "Game.hpp"

#include "Lang.hpp"
#include "Log.hpp"

#include <algorithm>
#include <cmath>

// The world being left is captured before loadWorld rebuilds, because the capture reads the live
// lists; the boat's variant and facing are read beforehand too. The entered world's stash is
// thawed only when valid and is then emptied, so it never thaws twice. The boat always comes out
// at VOYAGE_ARCH_X.
void Game::enterWorld(int world, Events& events) {
    const int w = KnownWorld(world);
    const int here = mWorld.kind();
    mVoyage.mStash[here] = CaptureWorld(mWorld, mFishes, mSeaLife, mForage, gameMinutesTotal());
    const int kind = mBoat.variant();
    const float facing = mBoat.facingDir();
    loadWorld(w);
    WorldStash& stash = mVoyage.mStash[w];
    if (stash.mValid) {
        RestoreWorld(stash, gameMinutesTotal(), w, LivingWorld{mWorld, mFishes, mSeaLife, mForage, mRng});
    }
    stash = WorldStash{};

    mBoat.reset(VOYAGE_ARCH_X, facing);
    mBoat.setVariant(kind);
    mRod.reset(mBoat.rodTipWorld());

    if (w == WORLD_SOUTH) {
        events.say("%s", Tr("The Southern Ocean", "Das Südmeer"));
    } else {
        events.say("%s", Tr("The home coast", "Die Heimatküste"));
    }
    LOG_INFO("world: entered %d", w);
    events.enteredWorld(w);
    events.wantSave(SaveReason::WORLD_ENTERED);
}

bool Game::canEnterPortal() const {
    return !mAshore.onFoot() && !mHallOpen && !mVoyage.passageRunning() &&
           mRod.mState == FishingRod::STATE_IDLE && !netOut() &&
           mBoat.speedMps() < VOYAGE_ARCH_MAX_SPEED_MPS &&
           std::fabs(mBoat.mX - VOYAGE_ARCH_X) < VOYAGE_ARCH_HALF_WIDTH_PX;
}

// Does nothing unless canEnterPortal holds. The passage here only starts Voyage's countdown.
void Game::startPortal() {
    if (canEnterPortal()) {
        mVoyage.startPassage();
    }
}

// A non-finite target falls back to BOAT_MIN_X. A net that is out is hauled first, so netHauled
// deals with its bag before mNet.reset discards it.
void Game::teleport(float worldX, Events& events) {
    const float x = std::isfinite(worldX) ? std::clamp(worldX, BOAT_MIN_X, BOAT_MAX_X) : BOAT_MIN_X;
    mAshore.leave();
    mHallOpen = false;
    if (netOut()) {
        netHauled(events);
    }
    mNet.reset();
    mBoat.reset(x, mBoat.facingDir());
    mRod.reset(mBoat.rodTipWorld());
    events.jumped();
}
