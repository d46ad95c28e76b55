// The deep-sea fish at the far east end of the home coast, where the seabed falls away: anglerfish,
// viperfish, gulper eels and dragonfish hovering over the bottom, and two schools of lanternfish.
// Drawn from sprite sheets with their light organs glowing on top; their own light keeps them faintly
// visible in total darkness, and they can be named. They touch nothing else. Stateless: every place
// is a function of the tables, the ground and the water clock. None of them live in the Southern
// Ocean.
#pragma once

#include "Assets.hpp"
#include "FrameView.hpp"

class World;

namespace DeepSea {

enum Kind { ANGLER = 0, VIPER = 1, GULPER = 2, DRAGON = 3, LANTERN = 4, KIND_COUNT = 5 };

constexpr int CREATURE_COUNT = 11;
constexpr int SCHOOL_COUNT = 2;
// Every sheet turns from the side view (row 0) to facing the viewer (the last row).
constexpr int SHEET_ROWS = 5;
// Nothing is placed unless the view reaches east of this world x and below this world y (80 m).
constexpr float ZONE_WEST_PX = 17400.0f;
constexpr float ZONE_TOP_PX = 800.0f;
// Seen at least this well however dark the water, by their own light.
constexpr float MIN_VISIBILITY = 0.32f;
constexpr float LANTERN_MIN_VISIBILITY = 0.3f;
// A lanternfish school swims its beat this many times per second.
constexpr float SCHOOL_SPEED = 0.022f;
// How far the hover may miss a body and still name it, world units.
constexpr float NAME_TOLERANCE_PX = 4.0f;

// One creature on its beat along the coast, hovering a fixed height over the ground.
struct Creature {
    Kind mKind;
    float mHomeM;  // centre of its beat, metres from the west end
    float mRangeM; // half width of its beat, metres
    float mAboveM; // height over the ground, metres
    float mSizePx; // body length, world units
    float mSpeed;  // beat cycles per second
    float mPhase;  // cycle offset, cycles
};

struct School {
    float mHomeM;
    float mRangeM;
    float mAboveM;
    int mCount;
    float mPhase; // cycles
};

// Sheet and body proportions per kind.
struct KindSprite {
    SheetId mSheet;
    float mPxPerLength; // sheet pixels per body length
    float mHeight;      // body height as a share of its length, for naming
    float mAnimRate;    // animation phase speed, radians per second
};

// Which cell of its sheet shows a body, and how light organs drawn in body coordinates follow it.
struct BodyCell {
    int mRow = 0; // 0 side view ... 4 facing the viewer
    int mCol = 0; // frame of the swimming cycle
    bool mMirrored = false;
    float mFacing = 1.0f;    // signed apparent length: -1 ... 1, negative when mirrored
    float mBendPhase = 0.0f; // animation phase of the frame shown, radians
};

const Creature& GetCreature(int i);
const School& GetSchool(int k);
const KindSprite& GetKindSprite(Kind kind);
const char* KindName(Kind kind);

// The five sheets, without silhouettes (engine start and shutdown).
void LoadSprites();
void UnloadSprites();

// Where a creature is at the water clock: on its beat, its height above the ground kept as the
// ground changes under it.
void CreaturePos(const World& world, const Creature& c, float time, float& wx, float& wy);
// Where member i of a lanternfish school is, and how long it is.
void LanternPos(const World& world, int school, int i, float time, float& wx, float& wy);
float LanternLength(int school, int i);
// The turn of a body at beat phase s (cycles): +1 moving right, -1 moving left, 0 (facing the
// viewer) at the ends of the beat.
float TurnFrom(float s);
// The cell shown for a turn and an animation phase (radians).
BodyCell CellFor(Kind kind, float turn, float anim);

// Bodies, then their light organs added on top. Home world only, and only where the view reaches
// the deep water at the east end.
void Draw(const FrameView& view);
// Localised name of the nearest body at the world point, or null; no light needed. Home world only.
const char* NameAt(const World& world, float wx, float wy, float time);

} // namespace DeepSea
