// The walk ashore from the game's side: what the walk reads of the boat, the gear and the world,
// and the boats it moors and swaps.
#include "Game.hpp"

AshoreInputs Game::ashoreInputs() const {
    return AshoreInputs{.mBoat = mBoat,
                        .mWater = mWater,
                        .mWorld = mWorld.kind(),
                        .mScreenW = static_cast<int>(mScreenW),
                        .mParkedWorld = mVoyage.mParkedWorld,
                        .mParkedX = mVoyage.mParkedX,
                        .mRodIdle = mRod.mState == FishingRod::STATE_IDLE,
                        .mNetOut = netOut(),
                        .mHallOpen = mHallOpen};
}

bool Game::canGoAshore() const {
    return mAshore.canGoAshore(ashoreInputs());
}

bool Game::canBoard() const {
    return mAshore.canBoard(ashoreInputs());
}

AshorePrompt Game::ashorePrompt() const {
    return mAshore.prompt(ashoreInputs());
}

void Game::toggleAshore(Events& events) {
    const AshoreAction action = mAshore.toggle(ashoreInputs(), events);
    if (action == AshoreAction::WENT_ASHORE) {
        mBoat.mVx = 0.0f; // moored where it lies, to be boarded again
    } else if (action == AshoreAction::BOARDED_PARKED) {
        // Take the other boat; the one that brought us stays where it is.
        const float leftX = mBoat.mX;
        const float leftFacing = mBoat.facingDir();
        mBoat.reset(mVoyage.mParkedX, static_cast<float>(mVoyage.mParkedFacing));
        mBoat.setVariant(mBoat.variant() == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER);
        mVoyage.mParkedX = leftX;
        mVoyage.mParkedFacing = leftFacing < 0.0f ? -1 : 1;
        mNet.reset();
        mRod.reset(mBoat.rodTipWorld());
    }
}

void Game::tapUp() {
    mAshore.tapUp();
}

void Game::tapDown() {
    mAshore.tapDown();
}

void Game::stepAshore(int dtMs, float dir, const Controls& controls, Events& events) {
    if (mAshore.step(dtMs, dir, controls.mUp, controls.mDown, controls.mRun, ashoreInputs(), events) ==
        AshoreAction::OPEN_FISH_HALL) {
        mHallOpen = true;
    }
}
