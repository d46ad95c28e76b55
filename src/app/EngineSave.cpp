// The save game: found and loaded at start, written after every change to the player's property,
// every 30 seconds and at quit; R twice starts a new game.
#include "Forage.hpp"
#include "Islands.hpp"
#include "KelvoraEngine.hpp"
#include "Lang.hpp"
#include "Log.hpp"
#include "SaveGame.hpp"
#include "SeaLife.hpp"
#include "Seabed.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Cents to euros for messages, for example 12345 → 123.45.
float Euros(int cents) {
    return static_cast<float>(cents) / 100.0f;
}

} // namespace

// The day count starts at 1, so whole past days are day − 1. For example, day 3 at hour 6.5 gives
// 2·TIME_MINUTES_PER_DAY + 390.
float KelvoraEngine::gameMinutesTotal() const {
    return static_cast<float>(mTime.day() - 1) * static_cast<float>(TIME_MINUTES_PER_DAY) +
           mTime.hour() * 60.0f;
}

// Decides mSavePath, and an empty path stops every later write in saveGame. The path stays empty
// with no-save or when no path is found. A new game keeps the path but skips reading.
void KelvoraEngine::setupSaveGame() {
    mSavePath.clear();
    mSaveErrorShown = false;
    if (mNoSave) {
        return;
    }
    const std::string path = mSaveFileOverride.empty() ? SaveGame::DefaultPath() : mSaveFileOverride;
    if (path.empty()) {
        return;
    }
    LOG_INFO("savegame: %s", path.c_str());
    mSavePath = path;
    if (mNewGame) {
        return; // the file is not read; the next save puts it aside as the backup
    }
    SaveState st;
    const SaveGame::LoadResult loaded = SaveGame::Load(path, st);
    // LOAD_NOTHING returns here and keeps the path, so a fresh game can still be saved. Main,
    // backup and damaged-backup loads apply the state. An unreadable file starts fresh and only
    // shows a message.
    switch (loaded.mSource) {
    case SaveGame::LOAD_NOTHING:
        return;
    case SaveGame::LOAD_MAIN:
    case SaveGame::LOAD_BACKUP:
        if (loaded.mSource == SaveGame::LOAD_BACKUP) {
            LOG_WARN("savegame %s missing, loaded its backup", path.c_str());
        }
        LOG_INFO("game loaded: day %d, %d cents", st.mDay, st.mMoneyCents);
        applySaveState(st);
        showMessage(Tr("Game loaded – day %d, %.2f €", "Spielstand geladen – Tag %d, %.2f €"), st.mDay,
                    Euros(st.mMoneyCents));
        break;
    case SaveGame::LOAD_BACKUP_DAMAGED:
        LOG_ERROR("savegame damaged: %s", loaded.mError.c_str());
        LOG_INFO("game loaded from the backup: day %d, %d cents", st.mDay, st.mMoneyCents);
        applySaveState(st);
        showMessage(Tr("Saved game damaged – loaded the previous save (day %d, %.2f €).",
                       "Spielstand beschädigt – vorheriger Stand geladen (Tag %d, %.2f €)."),
                    st.mDay, Euros(st.mMoneyCents));
        break;
    case SaveGame::LOAD_UNREADABLE:
        LOG_ERROR("savegame unreadable: %s", loaded.mError.c_str());
        showMessage("%s", Tr("Saved game unreadable – new game, nothing will be saved.",
                             "Spielstand nicht lesbar – neues Spiel, es wird nicht gespeichert."));
        break;
    }
    // Reached for every outcome except LOAD_NOTHING.
    if (!loaded.mMayWrite) {
        mSavePath.clear(); // never write over what could not be read
    }
}

// Every value from the file is clamped or checked before use. The saved world is built before
// stashes, fish, sharks and forage are set, since those lists belong to that world.
void KelvoraEngine::applySaveState(const SaveState& st) {
    mMoneyCents = std::clamp(st.mMoneyCents, 0, SaveGame::MAX_MONEY_CENTS);
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        mEquipment.mLevel[k] = std::clamp(st.mEquipLevel[k], 0, GetEquipmentInfo(k).mTierCount - 1);
    }
    applyEquipment();
    mCatches = st.mCatches;

    // A save made in the other world builds that world first; its lists below are that world's.
    const int world = st.mWorld == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;
    if (world != mWorld.kind()) {
        loadWorldData(world);
    }
    for (int w = 0; w < SaveState::WORLDS; ++w) {
        // The active world's stash is emptied and the others are copied. fillSaveState writes
        // stashes for the inactive worlds only.
        mStash[w] = w == mWorld.kind() ? WorldStash{} : st.mStash[w];
    }
    mParkedWorld = st.mParkedWorld == WORLD_SOUTH ? WORLD_SOUTH : WORLD_HOME;

    // When setState rejects the saved fish and schools, the world keeps the population it already
    // has.
    if (!mFishes.setState(st.mFish, st.mSchools)) {
        LOG_WARN("savegame: %d fish and %d schools do not fit world %d, keeping its fresh population",
                 static_cast<int>(st.mFish.size()), static_cast<int>(st.mSchools.size()), mWorld.kind());
    }
    SeaLife::SetState(st.mSharks);
    Forage::SetState(st.mForage);
    // A negative water time counts as not stored and leaves the current one in place.
    if (st.mWaterTime >= 0.0f) {
        mWater.mTime = st.mWaterTime;
    }

    mTime = TimeOfDay();
    mTime.setDay(std::clamp(st.mDay, 1, SaveGame::MAX_DAY));
    // The hour is capped at 23.99, so it never reaches 24.
    mTime.setHour(std::clamp(st.mHour, 0.0f, 23.99f));
    mShownClockMinute = -1;

    // A non-finite X falls back to START_X_DEFAULT, and a finite one is clamped to 45–19880. Any
    // facing that is not negative, including 0 and NaN, becomes 1.
    const float boatX = std::isfinite(st.mBoatX) ? std::clamp(st.mBoatX, 45.0f, 19880.0f) : START_X_DEFAULT;
    mBoat.reset(boatX, st.mBoatFacing < 0.0f ? -1.0f : 1.0f);
    mBoat.setVariant(st.mBoatKind == 1 ? BOAT_NET : BOAT_CUTTER);
    // A negative or non-finite parked X falls back to 590.
    mParkedX =
        st.mParkedX >= 0.0f && std::isfinite(st.mParkedX) ? std::clamp(st.mParkedX, 45.0f, 19880.0f) : 590.0f;
    mParkedFacing = st.mParkedFacing < 0.0f ? -1 : 1;

    mNet.reset();
    mWorld.resetGone();
    for (const GoneCritter& c : st.mGoneCritters) {
        // Indices outside the current critter list are skipped, so a save from a changed world
        // cannot index past it.
        if (c.mIndex >= 0 && c.mIndex < static_cast<int>(mWorld.mCritters.size())) {
            mWorld.setGone(c.mIndex, c.mMinutes);
        }
    }

    mRod.reset(mBoat.rodTipWorld());
    mRod.mBrakeKg = std::clamp(st.mBrakeKg, 0.5f, 14.0f);
    // A negative count means none was stored and gives 10, and larger counts are capped at 50. For
    // example, 80 → 50 and −1 → 10. The rod holds a lure only when the count is above zero.
    mLures = st.mLures >= 0 ? std::min(st.mLures, 50) : 10;
    mRod.setHasLure(mLures > 0);

    // The walker's state is first put back on board, so a failed or skipped placeAshore leaves the
    // player afloat.
    mOnFoot = false;
    mFootMode = FOOT_GROUND;
    // A player saved ashore stands again where the walkable ranges allow; there is nowhere to walk in
    // the south.
    if (st.mOnFoot && mWorld.kind() == WORLD_HOME) {
        placeAshore(st.mFootArea, st.mFootLevel, st.mFootX, st.mFootFacing);
    }

    if (!mSettingsLoaded) {
        // Files from before the settings file carried these preferences.
        mBoatLightMode = st.mLightMode >= 0 && st.mLightMode <= 2 ? st.mLightMode : 0;
        mShowMinimap = st.mShowMinimap;
        mCamFollowBait = st.mCamFollowBait;
        // The save's language is used only if it names one, no start language was chosen and it
        // differs from the current one.
        if (st.mLanguage >= 0 && mStartLanguage < 0 && st.mLanguage != CurrentLanguage()) {
            setLanguage(st.mLanguage, false);
        }
    }
    mHudRefreshMs = 0;
    // A 100 s step for the camera after the boat and walker moved.
    updateCamera(100000);
    updateCatchHud();
}

void KelvoraEngine::fillSaveState(SaveState& st) const {
    // st is cleared first, because saveGame reuses one static SaveState and nothing from the last
    // save may remain.
    st = SaveState();
    st.mMoneyCents = mMoneyCents;
    for (int k = 0; k < EQUIP_COUNT; ++k) {
        st.mEquipLevel[k] = mEquipment.mLevel[k];
    }
    st.mDay = mTime.day();
    st.mHour = mTime.hour();
    st.mBoatX = mBoat.mX;
    st.mBoatFacing = mBoat.facingDir();
    const std::vector<float>& gone = mWorld.goneMinutes();
    for (size_t i = 0; i < gone.size(); ++i) {
        // Only critters with time left are stored, each with its index, as applySaveState reads
        // them back.
        if (gone[i] > 0.0f) {
            st.mGoneCritters.push_back({static_cast<int>(i), gone[i]});
        }
    }
    st.mParkedX = mParkedX;
    st.mParkedFacing = static_cast<float>(mParkedFacing);
    // 1 marks the net boat and 0 the cutter, matching applySaveState.
    st.mBoatKind = mBoat.variant() == BOAT_NET ? 1 : 0;
    st.mBrakeKg = mRod.brakeKg();
    st.mLures = mLures;
    st.mOnFoot = mOnFoot;
    if (mOnFoot) {
        // On stairs, a platform, a palm or inside: the place to stand on the ground.
        footStandingPlace(st.mFootArea, st.mFootLevel, st.mFootX);
        st.mFootFacing = static_cast<float>(mFootFacing);
    }

    // The hold, then what of the net's bag still fits in it, item by item as a haul would.
    st.mCatches = mCatches;
    float holdKg = holdWeightKg();
    const float capacityKg = holdCapacityKg();
    for (const NetGear::Item& item : mNet.bag()) {
        // Bag items are taken in order while they fit. For example, with a 40 kg hold, 50 kg
        // capacity and a bag of 6, 8 and 3 kg: 6 fits (46), 8 does not (54), and 3 fits (49).
        if (holdKg + item.mRecord.mWeightKg <= capacityKg) {
            st.mCatches.push_back(item.mRecord);
            holdKg += item.mRecord.mWeightKg;
        } else if (item.mCritter >= 0) {
            // Let go, as a haul would: back on the seabed.
            std::erase_if(st.mGoneCritters, [&](const GoneCritter& c) { return c.mIndex == item.mCritter; });
        }
    }

    st.mWorld = mWorld.kind();
    st.mParkedWorld = mParkedWorld;
    for (int w = 0; w < SaveState::WORLDS; ++w) {
        // The active world's stash is left empty, matching applySaveState.
        if (w != st.mWorld) {
            st.mStash[w] = mStash[w];
        }
    }
    mFishes.getState(st.mFish, st.mSchools);
    SeaLife::GetState(st.mSharks);
    Forage::GetState(st.mForage);
    st.mWaterTime = mWater.mTime;
}

void KelvoraEngine::saveGame() {
    // The 30 s autosave timer restarts even when nothing is written, so a missing path is not
    // retried every frame.
    mAutosaveMs = 30000.0f;
    if (mSavePath.empty()) {
        return;
    }
    static SaveState sState; // reused: its lists keep their capacity from save to save
    fillSaveState(sState);
    std::string error;
    if (SaveGame::Write(mSavePath, sState, error)) {
        LOG_INFO("saved: day %d, %d cents, %d fish", sState.mDay, sState.mMoneyCents,
                 static_cast<int>(sState.mCatches.size()));
        return;
    }
    LOG_ERROR("savegame write failed: %s", error.c_str());
    // The failure message appears once until setupSaveGame clears mSaveErrorShown. Later failures
    // are only logged.
    if (!mSaveErrorShown) {
        mSaveErrorShown = true;
        showMessage("%s", Tr("The game could not be saved.", "Spielstand konnte nicht gespeichert werden."));
    }
}

// The first press arms a 3 s window. A second press while mResetArmedMs is still above zero resets
// the game and saves at once, overwriting the file when a path exists.
void KelvoraEngine::onResetKey() {
    if (mResetArmedMs <= 0.0f) {
        mResetArmedMs = 3000.0f;
        if (mSavePath.empty()) {
            showMessage("%s", Tr("New game? Press R again to confirm.",
                                 "Neues Spiel? Zum Bestätigen nochmal R drücken."));
        } else {
            showMessage("%s", Tr("New game? Press R again – the saved game will be overwritten.",
                                 "Neues Spiel? Nochmal R drücken – der Spielstand wird überschrieben."));
        }
        return;
    }
    resetGame();
    showMessage("%s", Tr("New game started.", "Neues Spiel gestartet."));
    saveGame();
}
