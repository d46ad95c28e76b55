// The game as the save file sees it: gathered into a SaveState and put back from one. The world the
// player is in is captured like a stash; the other world's stash is kept as it is.
#include "Game.hpp"

#include "Log.hpp"
#include "SaveGame.hpp"

#include <algorithm>
#include <cmath>

void Game::getState(SaveState& st) const {
    st = SaveState();
    st.mMoneyCents = mHold.moneyCents();
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        st.mEquipLevel[k] = mHold.equipment().mLevel[k];
    }
    st.mDay = mTime.day();
    st.mHour = mTime.hour();
    st.mBoatX = mBoat.mX;
    st.mBoatFacing = mBoat.facingDir();

    WorldStash here = CaptureWorld(mWorld, mFishes, mSeaLife, mForage, gameMinutesTotal());
    st.mGoneCritters = std::move(here.mGoneCritters);
    st.mParkedX = mVoyage.mParkedX;
    st.mParkedFacing = static_cast<float>(mVoyage.mParkedFacing);
    st.mBoatKind = mBoat.variant() == BOAT_NET ? 1 : 0;
    st.mBrakeKg = mRod.brakeKg();
    st.mLures = mHold.lures();
    st.mOnFoot = mAshore.onFoot();
    if (st.mOnFoot) {
        // On stairs, a platform, a palm or inside: the place to stand on the ground.
        mAshore.standingPlace(st.mFootArea, st.mFootLevel, st.mFootX);
        st.mFootFacing = static_cast<float>(mAshore.facing());
    }

    // The hold, then what of the net's bag still fits in it, item by item as a haul would.
    st.mCatches = mHold.catches();
    float holdKg = mHold.weightKg();
    const float capacityKg = mHold.capacityKg();
    for (const NetGear::Item& item : mNet.bag()) {
        if (holdKg + item.mRecord.mWeightKg <= capacityKg) {
            st.mCatches.push_back(item.mRecord);
            holdKg += item.mRecord.mWeightKg;
        } else if (item.mCritter >= 0) {
            // Let go, as a haul would: back on the seabed.
            std::erase_if(st.mGoneCritters, [&](const GoneCritter& c) { return c.mIndex == item.mCritter; });
        }
    }

    st.mWorld = mWorld.kind();
    st.mParkedWorld = mVoyage.mParkedWorld;
    for (int w = 0; w < SaveState::WORLDS; ++w) {
        if (w != st.mWorld) {
            st.mStash[w] = mVoyage.mStash[w];
        }
    }
    st.mFish = std::move(here.mFish);
    st.mSchools = std::move(here.mSchools);
    st.mSharks = std::move(here.mSharks);
    st.mForage = std::move(here.mForage);
    st.mWaterTime = mWater.mTime;
    st.mJournal = mJournal;
}

void Game::setState(const SaveState& st) {
    mHold.setState(st.mCatches, st.mMoneyCents, st.mLures, st.mEquipLevel.data());
    mJournal = st.mJournal; // a file without journal lines brings an empty one
    applyEquipment();

    // A save made in the other world builds that world first; its lists below are that world's.
    const int world = KnownWorld(st.mWorld);
    if (world != mWorld.kind()) {
        loadWorld(world);
    }
    for (int w = 0; w < SaveState::WORLDS; ++w) {
        mVoyage.mStash[w] = w == world ? WorldStash{} : st.mStash[w];
    }
    mVoyage.mParkedWorld = KnownWorld(st.mParkedWorld);

    mTime = TimeOfDay();
    mTime.setDay(std::clamp(st.mDay, 1, SaveGame::MAX_DAY));
    mTime.setHour(std::clamp(st.mHour, 0.0f, 23.99f));
    refreshDaylight();

    const float boatX =
        std::isfinite(st.mBoatX) ? std::clamp(st.mBoatX, BOAT_MIN_X, BOAT_MAX_X) : GAME_START_X_DEFAULT;
    mBoat.reset(boatX, st.mBoatFacing < 0.0f ? -1.0f : 1.0f);
    mBoat.setVariant(st.mBoatKind == 1 ? BOAT_NET : BOAT_CUTTER);
    mVoyage.mParkedX = st.mParkedX >= 0.0f && std::isfinite(st.mParkedX)
                           ? std::clamp(st.mParkedX, BOAT_MIN_X, BOAT_MAX_X)
                           : VOYAGE_PARKED_X_DEFAULT;
    mVoyage.mParkedFacing = st.mParkedFacing < 0.0f ? -1 : 1;

    mNet.reset();
    mWorld.resetGone();
    // The world the player is in, as a stash left just now.
    WorldStash here;
    here.mValid = true;
    here.mLeftAtMin = gameMinutesTotal();
    here.mFish = st.mFish;
    here.mSchools = st.mSchools;
    here.mSharks = st.mSharks;
    here.mGoneCritters = st.mGoneCritters;
    here.mForage = st.mForage;
    RestoreWorld(here, gameMinutesTotal(), world, LivingWorld{mWorld, mFishes, mSeaLife, mForage, mRng});
    if (st.mWaterTime >= 0.0f) {
        mWater.mTime = st.mWaterTime;
    }

    mRod.reset(mBoat.rodTipWorld());
    mRod.mBrakeKg = std::clamp(st.mBrakeKg, BRAKE_MIN_KG, BRAKE_MAX_KG);
    mRod.setHasLure(mHold.lures() > 0);

    mHallOpen = false;
    mAshore.leave();
    // A player saved ashore stands again where the walkable ranges allow; there is nowhere to walk in
    // the south.
    if (st.mOnFoot && world == WORLD_HOME) {
        mAshore.placeAshore(st.mFootArea, st.mFootLevel, st.mFootX, st.mFootFacing, mWater);
    }
}
