// The fish hall's rules: what the panel says, what a sale brings and what a purchase costs. Plain
// values in, results and texts out, in the language asked for; the engine only applies them.
#pragma once

#include "Equipment.hpp"
#include "Fish.hpp"
#include "Lang.hpp"

#include <array>
#include <string>
#include <vector>

// Line slots of the hall panel.
enum HarbourLine {
    HL_TITLE = 0,
    HL_HEADER = 1,
    HL_TOTAL = 2,
    HL_EQUIP_TITLE = 3,
    HL_EQUIP_HEADER = 4,
    HL_EQUIP = 5,
    HL_LURES = 9,
    HL_BALANCE = 10,
    HL_HINT = 11,
    HL_CATCH = 12,
    HL_END = 24
};

constexpr int HARBOUR_LINE_COUNT = HL_END;

namespace FishHall {

// The panel lists at most this many species.
constexpr int CATCH_ROWS = 9;
// The hall door on the pier, and how close one must stand to open it.
constexpr float DOOR_X_PX = 790.0f;
constexpr float DOOR_REACH_PX = 14.0f;
// Where a boat can moor in front of the hall, and how slowly it must go.
constexpr float DOCK_MIN_X_PX = 600.0f;
constexpr float DOCK_MAX_X_PX = 1040.0f;
constexpr float DOCK_MAX_SPEED_MPS = 1.5f;

// The hold counted by catch kind. Records of unknown kind are left out of the kinds and totals.
struct HoldTally {
    std::array<int, CATCH_KIND_COUNT> mCount{};
    std::array<float, CATCH_KIND_COUNT> mKg{};
    std::array<int, CATCH_KIND_COUNT> mCents{};
    int mTotalCount = 0;
    int mTotalCents = 0;
};
HoldTally TallyHold(const std::vector<CatchRecord>& hold);
// Every record, in hold order.
float HoldWeightKg(const std::vector<CatchRecord>& hold);

// Standing at the hall door: harbour area, ground level, within reach of the door.
bool AtDoor(int footArea, int footLevel, float footX);
// Moored in front of the hall in the home world, nearly still, with the gear in (the rod idle and
// the net boat's trawl aboard).
bool CanDock(int world, float boatX, float speedMps, bool gearIn);
// Why the boat cannot moor, told by where it is.
const char* MooringHint(float boatX, Language lang);

// What the hall trades with.
struct Purse {
    int mMoneyCents = 0;
    int mLures = 0;
    Equipment mEquipment;
};

// Whether another pack of lures fits into the box.
bool LureBoxHasRoom(int lures);

// All panel lines; unused lines hold a single blank. Catch rows list the kinds in the hold first,
// then the empty kinds of `world` (crab and octopus belong to both).
std::array<std::string, HARBOUR_LINE_COUNT> PanelLines(const std::vector<CatchRecord>& hold,
                                                       const Purse& purse, int world, bool touchLayout,
                                                       Language lang);

// Selling the whole hold; nothing (count 0, no message) when it is empty.
struct Sale {
    int mCount = 0;
    int mCents = 0;
    std::string mMessage;
};
Sale SellHold(const std::vector<CatchRecord>& hold, Language lang);

// A purchase: done with the purse after it, refused with the reason, or ignored without a word.
struct Deal {
    bool mDone = false;
    int mPriceCents = 0;
    Purse mAfter;
    std::string mMessage;
};
Deal BuyUpgrade(const Purse& purse, int kind, Language lang);
Deal BuyLures(const Purse& purse, Language lang);

} // namespace FishHall
