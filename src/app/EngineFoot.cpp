// The engine's side of the walk ashore: what the walk reads of the boat, the gear and the world,
// the boats it moors and swaps, and where its messages, footsteps and prompt go.
#include "Draw.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"

AshoreInputs KelvoraEngine::ashoreInputs() const {
    return AshoreInputs{.mBoat = mBoat,
                        .mWater = mWater,
                        .mWorld = CurrentWorld(),
                        .mScreenW = GlobalScreenWidth,
                        .mParkedWorld = mParkedWorld,
                        .mParkedX = mParkedX,
                        .mRodIdle = mRod.mState == FishingRod::STATE_IDLE,
                        .mNetOut = netOut(),
                        .mHallOpen = mHarbourOpen};
}

void KelvoraEngine::ashoreEvents(const Events& events) {
    for (const std::string& message : events.mMessages) {
        showMessage("%s", message.c_str());
    }
    for (const SoundEvent& sound : events.mSounds) {
        if (sound.mCue == SoundCue::FOOTSTEP) {
            mEngineSound.playStep(sound.mA, sound.mB, sound.mVolume);
        }
    }
}

void KelvoraEngine::onFootToggle() {
    Events events;
    const AshoreAction action = mAshore.toggle(ashoreInputs(), events);
    if (action == AshoreAction::WENT_ASHORE) {
        mBoat.mVx = 0.0f; // moored where it lies, to be boarded again
    } else if (action == AshoreAction::BOARDED_PARKED) {
        // Take the other boat; the one that brought us stays where it is.
        const float leftX = mBoat.mX;
        const float leftFacing = mBoat.facingDir();
        mBoat.reset(mParkedX, static_cast<float>(mParkedFacing));
        mBoat.setVariant(mBoat.variant() == BOAT_CUTTER ? BOAT_NET : BOAT_CUTTER);
        mParkedX = leftX;
        mParkedFacing = leftFacing < 0.0f ? -1 : 1;
        mNet.reset();
        mRod.reset(mBoat.rodTipWorld());
    }
    ashoreEvents(events);
}

void KelvoraEngine::walkAshore(int dtMs, float dir, bool upHeld, bool downHeld, bool running) {
    Events events;
    if (mAshore.step(dtMs, dir, upHeld, downHeld, running, ashoreInputs(), events) ==
        AshoreAction::OPEN_FISH_HALL) {
        setHarbourOpen(true);
    }
    ashoreEvents(events);
}

void KelvoraEngine::updateFootPrompt() {
    const AshorePrompt prompt = mAshore.prompt(ashoreInputs());
    const int key = static_cast<int>(CurrentLanguage()) * 100 + static_cast<int>(prompt);
    if (key == mShownFootPrompt || !mHudFootPrompt) {
        return;
    }
    mShownFootPrompt = key;
    mHudFootPrompt->updateText("%s", PromptText(prompt));
}
