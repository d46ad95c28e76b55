// The catchable fish of the current world: species table, population, behaviour, fight and drawing.
#pragma once

#include "Assets.hpp"
#include "FrameView.hpp"
#include "Lang.hpp"
#include "Sprite.hpp"
#include "Vec2.hpp"

#include <array>
#include <vector>

class GameRandom;
class World;
class Water;
class Boat;
class FishingRod;
class Lighting;

enum FishSpeciesId {
    SPECIES_HERRING = 0,
    SPECIES_MACKEREL = 1,
    SPECIES_COD = 2,
    SPECIES_POLLACK = 3,
    SPECIES_WRASSE = 4,
    SPECIES_PLAICE = 5,
    SPECIES_GURNARD = 6,
    SPECIES_TOOTHFISH = 7,
    SPECIES_ICEFISH = 8,
    SPECIES_ROCKCOD = 9,
    SPECIES_COUNT = 10,
    SPECIES_FIRST_SOUTH = 7,
};

// Catch records extend the species ids with the seabed animals.
enum CatchKind {
    CATCH_CRAB = 10,
    CATCH_OCTOPUS = 11,
    CATCH_KIND_COUNT = 12,
};

struct FishSpecies {
    const char* mName; // German display name; the English names are in SpeciesName
    float mMinCm;
    float mMaxCm;
    float mWeightFactor; // kg = factor * cm^3 / 1e6
    float mDepthMinM;
    float mDepthMaxM;
    bool mNearBottom;
    float mCruiseMps;
    float mBurstMps;
    int mSchools;
    int mSchoolMin;
    int mSchoolMax;
    int mSolitary;
    float mHomeMinM;
    float mHomeMaxM;
    float mPerceptionM;
    float mCuriosity;
    float mAggression;
    float mInspectMs;
    float mBiteWindowMs;
    float mShyness;
    float mPullPerKg;
    float mPullBaseKg;
    float mStaminaS;
    float mJerksPerS;
    float mPricePerKg;  // euro
    float mRecoveryMin; // game minutes
    float mGroundGapMinM;
    float mGroundGapMaxM;
};

struct FishSprite {
    const char* mFile;
    int mCellW;
    int mCellH;
    float mPxPerLength; // sprite pixels per fish length
};

// Sheets hold tail-beat frames in columns and yaw steps (side view ... head-on) in rows; every
// species' sheet has the herring's grid.
constexpr int FISH_SHEET_COLUMNS = GetSheetAsset(SHEET_FISH_HERRING).mCols;
constexpr int FISH_SHEET_ROWS = GetSheetAsset(SHEET_FISH_HERRING).mRows;
// Below this light visibility a fish is neither drawn nor named.
constexpr float FISH_MIN_VISIBILITY = 0.04f;
// Fish never leave this stretch of the coast.
constexpr float FISH_MIN_X_PX = 900.0f;
constexpr float FISH_MAX_X_PX = 19980.0f;

struct Fish {
    enum State {
        STATE_SWIM = 0,
        STATE_INTERESTED = 1,
        STATE_BITING = 2,
        STATE_HOOKED = 3,
        STATE_FLEE = 4,
    };

    int mSpecies = 0;
    float mLengthCm = 0.0f;
    float mWeightKg = 0.0f;
    Vec2 mPos;
    Vec2 mVel; // px/s
    float mFacing = 1.0f;
    float mTurnPos = 1.0f; // animated heading, -1 ... +1
    int mSchool = -1;      // -1 for a solitary fish
    Vec2 mOffset;          // place in the school relative to its centre
    State mState = STATE_SWIM;
    float mStateMs = 0.0f;    // time inspected, or flee time left
    float mCooldownMs = 0.0f; // no new interest in the lure while positive
    float mStamina = 1.0f;
    float mTailPhase = 0.0f; // radians
    Vec2 mTarget;            // wander target, or the unit flee direction while fleeing
    float mTargetMs = 0.0f;  // wander target time left, or inspection time needed
    float mRunMs = 0.0f;
    Vec2 mRunDir{1.0f, 0.0f};
    float mRunIntensity = 0.0f;
    float mJerkMs = 0.0f;
    float mFastMs = 0.0f; // time the lure has been too fast to follow
    bool mAlive = true;
    float mRecoveryMin = 0.0f; // game minutes until it returns
    bool mRecoverySlowed = false;
    float mHomeX = 0.0f;   // px, solitary fish only
    bool mResting = false; // the wander target is a rest in place, kept for its whole time
};

struct FishSchool {
    int mSpecies = 0;
    Vec2 mCenter;
    float mDir = 1.0f;
    float mTargetDepthPx = 0.0f;
    float mDecisionMs = 0.0f;
    float mHomeMinPx = 0.0f;
    float mHomeMaxPx = 0.0f;
    float mScareMs = 0.0f;
    // Members are generated one after another, so they form one range of the fish list.
    int mFirstFish = 0;
    int mFishCount = 0;
};

struct CatchRecord {
    int mSpecies = 0; // species id, CATCH_CRAB or CATCH_OCTOPUS
    float mLengthCm = 0.0f;
    float mWeightKg = 0.0f;
};

struct FishSave {
    float mX = 0.0f;
    float mY = 0.0f;
    float mLengthCm = 0.0f;
    float mWeightKg = 0.0f;
    float mFacing = 1.0f;
    float mRecoveryMin = 0.0f;
    bool mAlive = true;
    bool mRecoverySlowed = false;
};

struct SchoolSave {
    float mX = 0.0f;
    float mY = 0.0f;
    float mDir = 1.0f;
    float mTargetDepthPx = 0.0f;
};

// Species table and the functions derived from it. Out-of-range ids never index outside the tables.
const FishSpecies& GetFishSpecies(int id);
const FishSprite& GetFishSprite(int id);
// 1 for the Southern Ocean species, else 0.
int SpeciesWorld(int id);
// Names in the current language, or in the given one.
const char* SpeciesName(int id);
const char* SpeciesName(int id, Language lang);
const char* SpeciesShortName(int id);
const char* SpeciesShortName(int id, Language lang);
// Euro per kg at the fish hall, for every catch kind.
float CatchPricePerKg(int id);

// Fish are drawn and sensed at six times true scale.
float LengthPx(const Fish& fish);
float GroundGapM(int species, float t);
// Depth band a fish of the species keeps to at x, world px.
void DepthLimits(int species, float x, const World& world, const Water& water, float& yMin, float& yMax);
void DepthLimitsFrom(int species, float surfaceY, float groundY, float& yMin, float& yMax);
bool HabitatOk(int species, const World& world, float x);
// 0 ... 1 by lure speed (m/s) and the lure's height above the ground (m).
float LureAppealFor(int species, float speedMps, float heightM);
float LureAppeal(int species, const FishingRod& rod, const World& world);
// The fastest lure the species follows, m/s.
float ChaseLimitMps(int species);
float SpeciesActivity(int species, float daylight, float twilight);

class FishPopulation {
  public:
    std::vector<Fish> mFish;
    std::vector<FishSchool> mSchools;
    std::array<SpriteSheet, SPECIES_COUNT> mSheets;
    float mTime = 0.0f; // s, own clock
    int mInterestedCount = 0;
    float mViewCenterX = 0.0f;
    float mPendingRecoveryMin = 0.0f;
    float mDaylight = 1.0f;
    float mTwilight = 0.0f;
    std::vector<Vec2> mForage; // bait-ball attractors
    float mBoatX0 = 0.0f;
    float mBoatX1 = 0.0f;
    float mBoatRadiusPx = 0.0f;

    // Fills the population of the world's kind; the seed (the world seed + 1) seeds rng first.
    void generate(const World& world, unsigned seed, GameRandom& rng);

    // Once per frame, before the rod's update. Everything random draws from rng.
    void update(int dtMs, const World& world, const Water& water, const Boat& boat, FishingRod& rod,
                GameRandom& rng);
    // After the rod's update: the hooked fish sits at the lure.
    void afterRodUpdate(const FishingRod& rod);
    // For each rod event with a fish; true only for a landed fish (record filled).
    bool onRodEvent(int type, int fish, CatchRecord& landed, GameRandom& rng);
    // German species name of a fish for the rod-event log, "?" for an index that names no fish.
    const char* eventFishName(int fish) const;

    void setDaytime(float daylight, float twilight);
    void addRecoveryTime(float gameMinutes);
    void setForage(const std::vector<Vec2>& points);
    float activity(int species) const;

    // Predators, the net and the catch.
    void predatorNear(float x, float y, float radiusPx, GameRandom& rng);
    int findPrey(float x, float y, float radiusPx, float maxCm) const;
    bool canBeEaten(int fish) const;
    bool eatFish(int fish, GameRandom& rng);
    bool netFish(int fish, CatchRecord& record, GameRandom& rng);
    void releaseFish(int fish, GameRandom& rng);
    void scareAround(Vec2 where, float radiusPx, float strength, GameRandom& rng);
    void startFlee(int fish, Vec2 from, float durationMs, GameRandom& rng);

    void getState(std::vector<FishSave>& fishSaves, std::vector<SchoolSave>& schoolSaves) const;
    // Ignored (returns false) unless both lists match the current population in length.
    bool setState(const std::vector<FishSave>& fishSaves, const std::vector<SchoolSave>& schoolSaves);

    void loadSprites();
    void unloadSprites();
    void draw(const FrameView& view) const;
    // A fish outside the population (e.g. in the net bag).
    void drawCaught(int species, float lengthCm, Vec2 pos, float turnPos, float vx, float vy, float tailPhase,
                    const FrameView& view, float visibility) const;
    // Species id of the visible fish nearest to the point, or -1.
    int speciesAt(float wx, float wy, const Lighting& light) const;

  private:
    struct Frame;
    Fish newFish(int species, GameRandom& rng);
    void scareSchoolOf(const Fish& fish, float fromX);
    void updateSchool(FishSchool& school, float dt, const Frame& frame);
    void updateFish(int idx, float dt, int dtMs, const Frame& frame);
    void updateHooked(int idx, float dt, int dtMs, const Frame& frame);
    void updateFree(int idx, float dt, int dtMs, const Frame& frame);
    void chooseWanderTarget(Fish& fish, const Frame& frame);
    void updateDead(int idx, const Frame& frame);
    bool schoolHasLiving(int school) const;
    void respawn(int idx, const World& world, GameRandom& rng);
    void drawFish(const Fish& fish, const FrameView& view, float visibility) const;
};
