#pragma once

#include "Islands.hpp"

#include <vector>

class GameRandom;

// The seabed model of one sea: depth profile, coastal zones,
// substrate mix and the lists of objects lying on the bottom. Everything is
// rebuilt from one seed by generate(); between calls the world is read-only.
// Positions are world px (10 per metre), y positive downwards.

struct SeaPlant {
    enum Type {
        SEAGRASS = 0,
        RED_ALGAE = 1,
        SEA_LETTUCE = 2,
    };
    Type mType = SEAGRASS;
    float mX = 0.0f;
    float mHeight = 0.0f;
    float mPhase = 0.0f;   // sway phase, radians
    int mColorVariant = 0; // 0 ... 2
    float mLift = 0.0f;    // px above the ground line (rock top under an alga)
    unsigned mSeed = 0;
};

struct SeaRock {
    float mX = 0.0f; // centre
    float mRadius = 0.0f;
    unsigned mSeed = 0;
};

struct SeaFormation {
    enum Type {
        RIDGE = 0,
        PINNACLE = 1,
        ARCH = 2,
        CORAL_MOUND = 3,
    };
    Type mType = RIDGE;
    float mX0 = 0.0f;
    float mX1 = 0.0f;
    std::vector<float> mTop; // height above the ground every ~6 px from mX0
    float mFog = 0.0f;
    // Cave of an arch, relative to the middle of the formation and the ground there.
    float mCaveX = 0.0f;
    float mCaveY = 0.0f;
    float mCaveRx = 0.0f;
    float mCaveRy = 0.0f;
    unsigned mSeed = 0;

    float topAt(float worldX) const;
};

// One segment or blob of a coral; foot at (0, 0), up is negative y.
struct CoralPart {
    float mAx = 0.0f;
    float mAy = 0.0f;
    float mBx = 0.0f;
    float mBy = 0.0f;
    float mWidth = 0.0f; // stroke width, or blob radius
    float mT = 0.0f;     // 0 at the base ... 1 at the tip
    bool mBlob = false;
};

struct SeaCoral {
    enum Type {
        LOPHELIA = 0,
        GORGONIAN = 1,
        SOFT_CORAL = 2,
        SPONGE = 3,
        SEA_PEN = 4,
        TYPE_COUNT = 5,
    };
    Type mType = LOPHELIA;
    float mX = 0.0f;
    float mLift = 0.0f;
    float mHeight = 0.0f;
    float mPhase = 0.0f;
    int mColor = 0;
    std::vector<CoralPart> mParts;
};

struct SeaKelp {
    enum Type {
        LAMINARIA = 0,
        SACCHARINA = 1,
    };
    Type mType = LAMINARIA;
    float mX = 0.0f;
    float mHeight = 0.0f;
    float mPhase = 0.0f;
    unsigned mSeed = 0;
};

struct SeaCritter {
    enum Type {
        SEA_STAR = 0,
        URCHIN = 1,
        ANEMONE = 2,
        MUSSELS = 3,
        CRAB = 4,
        OCTOPUS = 5,
    };
    Type mType = SEA_STAR;
    float mX = 0.0f;
    float mLift = 0.0f;
    float mSize = 0.0f;
    float mPhase = 0.0f;
    int mColor = 0;
    unsigned mSeed = 0;
};

enum WorldZone {
    ZONE_HARBOUR = 0,
    ZONE_SHALLOWS = 1,
    ZONE_ROCKY_COAST = 2,
    ZONE_REEF = 3,
    ZONE_OPEN_COAST = 4,
};

enum Substrate {
    SUBSTRATE_SAND = 0,
    SUBSTRATE_GRAVEL = 1,
    SUBSTRATE_ROCK = 2,
    SUBSTRATE_RUBBLE = 3,
    SUBSTRATE_MUD = 4,
    SUBSTRATE_COUNT = 5,
};

// Crabs and octopuses live only where the ground is at most this deep.
constexpr float CRAB_MAX_DEPTH_M = 60.0f;

class World {
  public:
    std::vector<SeaPlant> mPlants; // seagrass first, then algae
    std::vector<SeaRock> mRocks;   // in generation order
    std::vector<SeaFormation> mFormations;
    std::vector<SeaCoral> mCorals;
    std::vector<SeaKelp> mKelp;
    std::vector<SeaCritter> mCritters;
    unsigned mSeed = 1;

    World() = default;

    // Rebuilds every list for the world kind (anything unknown is the home coast) and clears the
    // taken critters. The seagrass draws from rng, seeded with the seed first.
    void generate(int worldKind, unsigned seed, GameRandom& rng);
    // Which world this sea is (a WorldKind).
    int kind() const { return mKind; }

    // Bottom animals taken by the net, indexed like mCritters: minutes until each comes back.
    bool isGone(int index) const;
    // A negative index is ignored; the list grows to hold a new one.
    void setGone(int index, float minutes);
    // Game minutes passing for every taken critter.
    void addRecovery(float minutes);
    void resetGone();
    const std::vector<float>& goneMinutes() const { return mGone; }

    // Seabed depth below mean sea level, metres.
    float groundDepthM(float worldX) const;
    float groundY(float worldX) const { return groundDepthM(worldX) * 10.0f; }
    WorldZone zoneAt(float worldX) const;
    static const char* zoneName(WorldZone zone);
    // Fills SUBSTRATE_COUNT weights that sum to 1.
    void substrateAt(float worldX, float* weights) const;
    // Height of the highest boulder surface above the ground at worldX, px.
    float rockTopAt(float worldX) const;
    // 0 ... 1, how snag-prone the bottom is.
    float snagAt(float worldX) const;
    // A large boulder within rangePx, or a hard bottom at worldX.
    bool rocksNear(float worldX, float rangePx) const;

  private:
    int mKind = WORLD_HOME;
    std::vector<float> mGone;

    float noise(float a, unsigned k) const;
    void generateSeagrass(GameRandom& rng);
    void generateRocks();
    void generateAlgae();
    void generateFormations();
    void generateKelp();
    void generateCorals();
    void generateCritters();
};
