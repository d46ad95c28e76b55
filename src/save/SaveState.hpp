// Everything the save file holds, as plain data. Defaults are those of a fresh game.
#pragma once

#include "Fish.hpp"
#include "Forage.hpp"
#include "Journal.hpp"
#include "SeaLife.hpp"
#include "WorldStash.hpp"

#include <array>
#include <vector>

struct SaveState {
    static constexpr int EQUIP_KINDS = 4;
    static constexpr int WORLDS = 2;

    int mMoneyCents = 0;
    std::array<int, EQUIP_KINDS> mEquipLevel{};
    int mDay = 1;
    float mHour = 7.5f;
    float mBoatX = 0.0f;
    float mBoatFacing = 1.0f;
    std::vector<GoneCritter> mGoneCritters;
    float mParkedX = -1.0f; // negative: not set
    float mParkedFacing = 1.0f;
    int mBoatKind = 0; // 0 rod boat, 1 net boat
    float mBrakeKg = 3.0f;
    int mLures = -1; // negative: not set
    bool mOnFoot = false;
    int mFootArea = 0;
    int mFootLevel = 0;
    float mFootX = 0.0f;
    float mFootFacing = 1.0f;
    // Preferences older files carried; read, never written (the settings file holds them now).
    int mLightMode = 0;
    bool mCamFollowBait = true;
    int mLanguage = -1; // 0 English, 1 German, -1 not set
    bool mShowMinimap = true;
    std::vector<CatchRecord> mCatches;
    std::vector<FishSave> mFish;
    std::vector<SchoolSave> mSchools;
    float mWaterTime = -1.0f; // negative: not set
    std::vector<SharkSave> mSharks;
    std::vector<Forage::ForageSave> mForage;
    int mWorld = 0;
    int mParkedWorld = 0;
    std::array<WorldStash, WORLDS> mStash;
    Journal mJournal;
};
