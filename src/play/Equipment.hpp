// What the fish hall sells: four upgrades of line, reel, hold and engine, level by level.
#pragma once

#include "Lang.hpp"

enum EquipmentKind { EQUIP_LINE = 0, EQUIP_REEL = 1, EQUIP_HOLD = 2, EQUIP_ENGINE = 3, EQUIP_COUNT = 4 };

struct EquipmentTier {
    float mValue;
    int mPriceCents;
};

struct EquipmentInfo {
    const char* mName; // German display name
    const char* mUnit;
    const char* mValueFormat;
    int mTierCount;
    EquipmentTier mTiers[4];
};

const EquipmentInfo& GetEquipmentInfo(int kind);
const char* EquipmentName(int kind);
const char* EquipmentName(int kind, Language lang);

class Equipment {
  public:
    Equipment() { reset(); }
    void reset();
    float value(int kind) const;
    bool isMaxed(int kind) const;
    int nextPriceCents(int kind) const;
    float nextValue(int kind) const;

    int mLevel[EQUIP_COUNT];
};

constexpr int LURE_BOX_MAX = 50;
constexpr int LURE_PACK = 5;
constexpr int LURE_PACK_CENTS = 1000;
constexpr float KNOTS_PER_MPS = 1.94384f;
