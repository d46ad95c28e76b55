/*
 * Places the deep-sea life of the home world from constant tables: single creatures sway sideways
 * around a home distance, and lantern schools scatter their members by hash around a swaying
 * centre. All of them sit at a height above the ground that is looked up at the time of the call.
 * Positions depend only on the time, so repeated calls with the same time agree. CellFor maps a
 * turn value and an animation phase to a sheet row, column and mirroring. NameAt hit-tests a point
 * against every creature and lantern and returns the translated name of the nearest one. Bad
 * indices fall back to the first entry, and non-finite times become zero.
 */
#include "DeepSea.hpp"

#include "Hash.hpp"
#include "Islands.hpp"
#include "Lang.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "World.hpp"

#include <cmath>

namespace DeepSea {
namespace {

// clang-format off
constexpr Creature sCreatures[CREATURE_COUNT] = {
    // kind   homeM    rangeM aboveM sizePx speed  phase
    {ANGLER, 1780.0f,  6.0f,  1.5f,  36.0f, 0.02f,  0.0f},
    {ANGLER, 1880.0f,  5.0f,  2.0f,  30.0f, 0.025f, 2.0f},
    {ANGLER, 1960.0f,  4.0f,  1.5f,  40.0f, 0.018f, 4.1f},
    {VIPER,  1800.0f, 25.0f,  7.0f,  44.0f, 0.03f,  1.0f},
    {VIPER,  1900.0f, 30.0f, 10.0f,  40.0f, 0.026f, 3.3f},
    {VIPER,  1965.0f, 18.0f,  5.0f,  48.0f, 0.034f, 5.0f},
    {GULPER, 1830.0f, 22.0f,  8.0f, 100.0f, 0.016f, 0.7f},
    {GULPER, 1935.0f, 20.0f, 12.0f,  90.0f, 0.019f, 2.6f},
    {DRAGON, 1760.0f, 20.0f,  6.0f,  48.0f, 0.024f, 1.9f},
    {DRAGON, 1850.0f, 26.0f,  9.0f,  44.0f, 0.021f, 4.4f},
    {DRAGON, 1985.0f, 12.0f,  4.0f,  52.0f, 0.028f, 0.3f},
};

// Each school's centre sways with the shared SCHOOL_SPEED rather than a speed of its own, and its
// members are placed round that centre by LanternPos.
constexpr School sSchools[SCHOOL_COUNT] = {
    {1815.0f, 30.0f, 12.0f, 11, 0.5f},
    {1915.0f, 25.0f, 15.0f,  9, 3.0f},
};

// The height is a fraction of the body length; Consider uses it for the hit box, so a viper 44 px
// long is about 7 px tall.
constexpr KindSprite sSprites[KIND_COUNT] = {
    // sheet              pxPerLength height animRate
    {SHEET_DEEP_ANGLER,   96.0f, 0.72f,  0.7f},
    {SHEET_DEEP_VIPER,   112.0f, 0.165f, 3.0f},
    {SHEET_DEEP_GULPER,  110.0f, 0.4f,   0.5f},
    {SHEET_DEEP_DRAGON,  120.0f, 0.13f,  2.4f},
    {SHEET_DEEP_LANTERN,  56.0f, 0.28f,  6.0f},
};
// clang-format on

static_assert(GetSheetAsset(SHEET_DEEP_ANGLER).mRows == SHEET_ROWS &&
                  GetSheetAsset(SHEET_DEEP_VIPER).mRows == SHEET_ROWS &&
                  GetSheetAsset(SHEET_DEEP_GULPER).mRows == SHEET_ROWS &&
                  GetSheetAsset(SHEET_DEEP_DRAGON).mRows == SHEET_ROWS &&
                  GetSheetAsset(SHEET_DEEP_LANTERN).mRows == SHEET_ROWS,
              "every deep-sea sheet turns in five rows");

// English and German names, indexed by Kind and chosen through Tr.
struct KindText {
    const char* mEn;
    const char* mDe;
};
constexpr KindText sNames[KIND_COUNT] = {
    {"Anglerfish", "Anglerfisch"},  {"Viperfish", "Viperfisch"},      {"Gulper eel", "Pelikanaal"},
    {"Dragonfish", "Drachenfisch"}, {"Lanternfish", "Laternenfisch"},
};

// Members scatter this far round their school's centre, world units.
constexpr float SCHOOL_SPREAD_X_PX = 140.0f;
// Members lie within half of each spread on either side of the centre, since the hash is shifted
// by one half before it is scaled.
constexpr float SCHOOL_SPREAD_Y_PX = 70.0f;
// A small sideways sway for each member, with its phase offset by the member's index.
constexpr float SCHOOL_WOBBLE_PX = 6.0f;

// Eases the yaw so the turn starts and ends slowly; t is clamped to [0, 1] first.
float Smoothstep(float t) {
    t = Clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// A NaN or infinite time would make every sine NaN and place creatures nowhere.
float SafeTime(float time) {
    return std::isfinite(time) ? time : 0.0f;
}

int SafeSchool(int k) {
    return k >= 0 && k < SCHOOL_COUNT ? k : 0;
}

// One full sway cycle takes 1 / SCHOOL_SPEED time units, and the result is converted from metres
// to world units.
float SchoolCentreX(const School& s, float time) {
    return WORLD_UNITS_PER_M * (s.mHomeM + std::sin(TWO_PI_F * (s.mPhase + SCHOOL_SPEED * time)) * s.mRangeM);
}

// A candidate for the name: inside its box, and nearer than the best so far.
void Consider(Kind kind, float x, float y, float len, float wx, float wy, float& bestD2, int& best) {
    // The box is half the length wide on each side and half of height × length tall, widened by
    // NAME_TOLERANCE_PX; an angler 36 px long has a half-height of about 13 px before tolerance.
    const float height = sSprites[kind].mHeight;
    if (std::fabs(wx - x) > 0.5f * len + NAME_TOLERANCE_PX ||
        std::fabs(wy - y) > 0.5f * height * len + NAME_TOLERANCE_PX) {
        return;
    }
    const float d2 = (wx - x) * (wx - x) + (wy - y) * (wy - y);
    // Strict less-than keeps the earlier candidate on a tie.
    if (d2 < bestD2) {
        bestD2 = d2;
        best = kind;
    }
}

} // namespace

// An out-of-range index returns creature 0 instead of reading outside the table.
const Creature& GetCreature(int i) {
    return sCreatures[i >= 0 && i < CREATURE_COUNT ? i : 0];
}

const School& GetSchool(int k) {
    return sSchools[SafeSchool(k)];
}

const KindSprite& GetKindSprite(Kind kind) {
    return sSprites[kind >= 0 && kind < KIND_COUNT ? kind : ANGLER];
}

const char* KindName(Kind kind) {
    const KindText& t = sNames[kind >= 0 && kind < KIND_COUNT ? kind : ANGLER];
    return Tr(t.mEn, t.mDe);
}

void CreaturePos(const World& world, const Creature& c, float time, float& wx, float& wy) {
    time = SafeTime(time);
    // Creature 0 (home 1780 m, range 6 m, speed 0.02) sways between 1774 m and 1786 m, with one
    // cycle every 50 time units.
    wx = WORLD_UNITS_PER_M * (c.mHomeM + std::sin(TWO_PI_F * (c.mPhase + c.mSpeed * time)) * c.mRangeM);
    // The creature floats mAboveM metres above the ground under itself, plus a 4-px vertical bob.
    wy = world.groundY(wx) - WORLD_UNITS_PER_M * c.mAboveM + 4.0f * std::sin(0.6f * time + 3.0f * c.mPhase);
}

void LanternPos(const World& world, int school, int i, float time, float& wx, float& wy) {
    time = SafeTime(time);
    school = SafeSchool(school);
    const School& s = sSchools[school];
    const float centre = SchoolCentreX(s, time);
    const float fi = static_cast<float>(i);
    // The seeds 700, 710 and 720, plus the school index, give separate hash streams for x, y and
    // length, so these values do not repeat one another.
    const unsigned k = static_cast<unsigned>(school);
    wx = centre + SCHOOL_SPREAD_X_PX * (Hash01(i, k + 700u) - 0.5f) +
         SCHOOL_WOBBLE_PX * std::sin(0.9f * time + fi);
    // The ground is taken under the school's centre, not under each member, so the whole school
    // shares one floor height.
    wy = world.groundY(centre) - WORLD_UNITS_PER_M * s.mAboveM +
         SCHOOL_SPREAD_Y_PX * (Hash01(i, k + 710u) - 0.5f) + 4.0f * std::cos(0.7f * time + 1.3f * fi);
}

float LanternLength(int school, int i) {
    return 13.0f + 4.0f * Hash01(i, static_cast<unsigned>(SafeSchool(school)) + 720u);
}

// Because the cosine is multiplied by 4 and then clamped, the turn stays at ±1 for most of the
// cycle and crosses between them only where the cosine is near zero (s near 0.25 and 0.75).
float TurnFrom(float s) {
    return Clamp(4.0f * std::cos(TWO_PI_F * s), -1.0f, 1.0f);
}

BodyCell CellFor(Kind kind, float turn, float anim) {
    const int cols = GetSheetAsset(GetKindSprite(kind).mSheet).mCols;
    BodyCell cell;
    // A turn of 1 gives yaw 0, a turn of 0 gives π/2 and a turn of −1 gives π; a yaw past π/2 is
    // folded back and drawn mirrored.
    float yaw = PI_F * Smoothstep(0.5f * (1.0f - Clamp(turn, -1.0f, 1.0f)));
    if (yaw > 0.5f * PI_F) {
        cell.mMirrored = true;
        yaw = PI_F - yaw;
    }
    const float rows = static_cast<float>(SHEET_ROWS - 1);
    // Example: turn 0.5 → t 0.25 → smoothstep 0.156 → yaw 0.49 → 0.3125 × 4 = 1.25 → row 1.
    cell.mRow = static_cast<int>(std::lround(Clamp(yaw / (0.5f * PI_F) * rows, 0.0f, rows)));
    float a = std::isfinite(anim) ? std::fmod(anim, TWO_PI_F) : 0.0f;
    if (a < 0.0f) {
        a += TWO_PI_F;
    }
    // The phase is wrapped into [0, 2π) first; the modulo stops float rounding from reaching
    // column cols.
    cell.mCol = static_cast<int>(a / TWO_PI_F * static_cast<float>(cols)) % cols;
    cell.mBendPhase = static_cast<float>(cell.mCol) * TWO_PI_F / static_cast<float>(cols);
    // Row 0 gives facing 1 and the last row (4) gives cos(π/2) = 0; mirroring flips the sign.
    const float facing = std::cos(static_cast<float>(cell.mRow) * PI_F / 8.0f);
    cell.mFacing = cell.mMirrored ? -facing : facing;
    return cell;
}

const char* NameAt(const World& world, float wx, float wy, float time) {
    // Only the home world has these creatures, and a non-finite point names nothing.
    if (world.kind() != WORLD_HOME || !std::isfinite(wx) || !std::isfinite(wy)) {
        return nullptr;
    }
    time = SafeTime(time);
    float bestD2 = INFINITY;
    int best = -1;
    for (const Creature& c : sCreatures) {
        // Its whole beat first: the ground is looked up only near the pointer.
        if (std::fabs(wx - WORLD_UNITS_PER_M * c.mHomeM) >
            WORLD_UNITS_PER_M * c.mRangeM + 0.5f * c.mSizePx + NAME_TOLERANCE_PX) {
            continue;
        }
        float x = 0.0f;
        float y = 0.0f;
        CreaturePos(world, c, time, x, y);
        Consider(c.mKind, x, y, c.mSizePx, wx, wy, bestD2, best);
    }
    for (int k = 0; k < SCHOOL_COUNT; ++k) {
        const School& s = sSchools[k];
        // The reach covers half the spread, the wobble, a fixed 10 and the tolerance, so no member
        // near the point is skipped.
        const float reach = 0.5f * SCHOOL_SPREAD_X_PX + SCHOOL_WOBBLE_PX + 10.0f + NAME_TOLERANCE_PX;
        if (std::fabs(wx - WORLD_UNITS_PER_M * s.mHomeM) > WORLD_UNITS_PER_M * s.mRangeM + reach) {
            continue;
        }
        for (int i = 0; i < s.mCount; ++i) {
            float x = 0.0f;
            float y = 0.0f;
            LanternPos(world, k, i, time, x, y);
            Consider(LANTERN, x, y, LanternLength(k, i), wx, wy, bestD2, best);
        }
    }
    // best stays −1 when no box contains the point, and the result is then nullptr.
    return best >= 0 ? KindName(static_cast<Kind>(best)) : nullptr;
}

} // namespace DeepSea
