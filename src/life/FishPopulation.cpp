/*
 * Builds and manages the fish population. generate creates schools and solitary fish for the
 * species of the current world from a reseeded random source. The other methods apply outside
 * effects (fleeing, scaring, predators, eating, netting, release, daytime, forage and recovery
 * time) and save or restore state. Fish of one school occupy a contiguous range of the fish list
 * recorded in the school, and updateFree and schoolHasLiving walk that range. getState and
 * setState exchange records by index, so a restore needs the same generated layout.
 */
#include "CRandom.hpp"
#include "Fish.hpp"
#include "Islands.hpp"
#include "MathUtil.hpp"
#include "Units.hpp"
#include "World.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Upper bound on the habitat redraws for a solitary fish's home.
constexpr int SOLITARY_MAX_REDRAWS = 80;

bool Finite(float v) {
    return std::isfinite(v);
}

} // namespace

// Creates an unplaced fish with random size, facing and tail phase; callers then set its position,
// school and home.
Fish FishPopulation::newFish(int species, GameRandom& rng) {
    const FishSpecies& sp = GetFishSpecies(species);
    Fish fish;
    fish.mSpecies = species;
    float r = rng.frand();
    // Squaring makes small fish commoner.
    fish.mLengthCm = sp.mMinCm + (sp.mMaxCm - sp.mMinCm) * r * r;
    // Weight grows with the cube of length: factor 10 and 50 cm give 1.25 kg.
    fish.mWeightKg = sp.mWeightFactor * fish.mLengthCm * fish.mLengthCm * fish.mLengthCm / 1000000.0f;
    fish.mFacing = rng.frand() < 0.5f ? -1.0f : 1.0f;
    fish.mTurnPos = fish.mFacing;
    fish.mTailPhase = rng.frand() * 6.28f;
    return fish;
}

void FishPopulation::generate(const World& world, unsigned seed, GameRandom& rng) {
    // Reseeding first makes the same seed and world produce the same population; any earlier fish,
    // schools and counters are discarded.
    rng.seed(seed);
    mPendingRecoveryMin = 0.0f;
    mFish.clear();
    mSchools.clear();
    mInterestedCount = 0;
    const int worldKind = world.kind();

    for (int id = 0; id < SPECIES_COUNT; ++id) {
        if (SpeciesWorld(id) != worldKind) {
            continue;
        }
        const FishSpecies& sp = GetFishSpecies(id);
        float hMin = WORLD_UNITS_PER_M * sp.mHomeMinM;
        float hMax = WORLD_UNITS_PER_M * sp.mHomeMaxM;

        for (int k = 0; k < sp.mSchools; ++k) {
            FishSchool school;
            school.mSpecies = id;
            // One school goes at a random spot in each equal slice of the home range; range
            // 0..3000 with 3 schools places school 1 between 1000 and 2000.
            float x = hMin +
                      (rng.frand() + static_cast<float>(k)) * (hMax - hMin) / static_cast<float>(sp.mSchools);
            school.mHomeMinPx = std::max(hMin, x - 1500.0f);
            school.mHomeMaxPx = std::min(hMax, x + 1500.0f);
            float depth = WORLD_UNITS_PER_M * (sp.mDepthMinM + rng.frand() * (sp.mDepthMaxM - sp.mDepthMinM));
            // The start depth stays at least 30 px above the ground.
            school.mTargetDepthPx = std::min(depth, world.groundY(x) - 30.0f);
            school.mCenter = {x, school.mTargetDepthPx};
            school.mDir = rng.frand() < 0.5f ? -1.0f : 1.0f;
            school.mDecisionMs = 2000.0f + 6000.0f * rng.frand();
            school.mScareMs = 0.0f;
            school.mFirstFish = static_cast<int>(mFish.size());
            // The school size is drawn from mSchoolMin to mSchoolMax inclusive.
            int count = sp.mSchoolMin + rng.next() % (sp.mSchoolMax - sp.mSchoolMin + 1);
            school.mFishCount = count;
            int schoolIndex = static_cast<int>(mSchools.size());
            for (int m = 0; m < count; ++m) {
                Fish fish = newFish(id, rng);
                fish.mSchool = schoolIndex;
                float a = rng.frand() * TWO_PI_F;
                // The square root spreads fish evenly over an ellipse of 90 by 32 px.
                float r = std::sqrt(rng.frand());
                fish.mOffset = {std::cos(a) * r * 90.0f, std::sin(a) * r * 32.0f};
                fish.mPos = {school.mCenter.x + fish.mOffset.x, school.mCenter.y + fish.mOffset.y};
                fish.mFacing = school.mDir;
                fish.mTurnPos = school.mDir;
                mFish.push_back(fish);
            }
            mSchools.push_back(school);
        }

        for (int n = 0; n < sp.mSolitary; ++n) {
            Fish fish = newFish(id, rng);
            float x = WORLD_UNITS_PER_M * (sp.mHomeMinM + rng.frand() * (sp.mHomeMaxM - sp.mHomeMinM));
            // A species without suitable ground keeps its last draw.
            for (int redraw = 0; redraw < SOLITARY_MAX_REDRAWS && !HabitatOk(id, world, x); ++redraw) {
                x = WORLD_UNITS_PER_M * (sp.mHomeMinM + rng.frand() * (sp.mHomeMaxM - sp.mHomeMinM));
            }
            fish.mPos = {x, world.groundY(x) - WORLD_UNITS_PER_M * GroundGapM(id, rng.frand())};
            fish.mTarget = fish.mPos;
            fish.mHomeX = x;
            mFish.push_back(fish);
        }
    }
}

void FishPopulation::setDaytime(float daylight, float twilight) {
    mDaylight = daylight;
    mTwilight = twilight;
}

// Minutes accumulate until the next update, where every dead fish subtracts the total.
void FishPopulation::addRecoveryTime(float gameMinutes) {
    mPendingRecoveryMin += gameMinutes;
}

void FishPopulation::setForage(const std::vector<Vec2>& points) {
    mForage = points;
}

float FishPopulation::activity(int species) const {
    return SpeciesActivity(species, mDaylight, mTwilight);
}

// Turns fish idx into a fleeing fish whose mTarget holds a unit direction away from from; hooked
// fish and bad indices are left alone.
void FishPopulation::startFlee(int idx, Vec2 from, float durationMs, GameRandom& rng) {
    if (idx < 0 || idx >= static_cast<int>(mFish.size())) {
        return;
    }
    Fish& fish = mFish[idx];
    if (fish.mState == Fish::STATE_HOOKED) {
        return;
    }
    float dx = fish.mPos.x - from.x;
    float dy = fish.mPos.y - from.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A fish exactly at the source flees to a random side.
    if (len < 0.001f) {
        dx = rng.frand() < 0.5f ? -1.0f : 1.0f;
        dy = 0.3f;
        len = 1.0f;
    }
    // Always away and downwards.
    float fx = dx / len;
    // The downward part is at least 0.25; a source straight above (dx 0, dy 1) gives fy 0.75,
    // normalised to {0,1}.
    float fy = 0.25f + 0.5f * std::max(0.0f, dy / len);
    float fl = std::sqrt(fx * fx + fy * fy);
    fish.mTarget = {fx / fl, fy / fl};
    fish.mState = Fish::STATE_FLEE;
    fish.mStateMs = durationMs;
    // The lure cooldown lasts at least 6 s beyond the flee.
    fish.mCooldownMs = std::max(fish.mCooldownMs, 6000.0f + durationMs);
}

// Scares the fish's school for 2.5 s, heading away from fromX; solitary fish change nothing here.
void FishPopulation::scareSchoolOf(const Fish& fish, float fromX) {
    if (fish.mSchool < 0 || fish.mSchool >= static_cast<int>(mSchools.size())) {
        return;
    }
    FishSchool& school = mSchools[fish.mSchool];
    school.mScareMs = 2500.0f;
    school.mDir = fish.mPos.x >= fromX ? 1.0f : -1.0f;
}

void FishPopulation::scareAround(Vec2 where, float radiusPx, float strength, GameRandom& rng) {
    for (int i = 0; i < static_cast<int>(mFish.size()); ++i) {
        Fish& fish = mFish[i];
        if (!fish.mAlive || (fish.mState != Fish::STATE_SWIM && fish.mState != Fish::STATE_INTERESTED)) {
            continue;
        }
        // The radius scales with shyness, so a species with shyness 0 is never scared.
        float r = GetFishSpecies(fish.mSpecies).mShyness * radiusPx * strength;
        float dx = fish.mPos.x - where.x;
        float dy = fish.mPos.y - where.y;
        if (dx * dx + dy * dy < r * r) {
            startFlee(i, where, 1500.0f + 1500.0f * rng.frand(), rng);
            scareSchoolOf(fish, where.x);
        }
    }
}

// Same as scareAround, but with a fixed radius that does not depend on shyness.
void FishPopulation::predatorNear(float x, float y, float radiusPx, GameRandom& rng) {
    for (int i = 0; i < static_cast<int>(mFish.size()); ++i) {
        Fish& fish = mFish[i];
        if (!fish.mAlive || (fish.mState != Fish::STATE_SWIM && fish.mState != Fish::STATE_INTERESTED)) {
            continue;
        }
        float dx = fish.mPos.x - x;
        float dy = fish.mPos.y - y;
        if (dx * dx + dy * dy < radiusPx * radiusPx) {
            startFlee(i, {x, y}, 1500.0f + 1500.0f * rng.frand(), rng);
            scareSchoolOf(fish, x);
        }
    }
}

bool FishPopulation::canBeEaten(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(mFish.size())) {
        return false;
    }
    const Fish& fish = mFish[idx];
    // Hooked and biting fish are tied to the rod, so predators and nets skip them.
    return fish.mAlive && fish.mState != Fish::STATE_HOOKED && fish.mState != Fish::STATE_BITING;
}

// Returns the nearest edible fish no longer than maxCm that lies strictly inside the radius, or
// -1.
int FishPopulation::findPrey(float x, float y, float radiusPx, float maxCm) const {
    int best = -1;
    float bestD2 = radiusPx * radiusPx;
    for (int i = 0; i < static_cast<int>(mFish.size()); ++i) {
        const Fish& fish = mFish[i];
        if (fish.mLengthCm > maxCm || !canBeEaten(i)) {
            continue;
        }
        float dx = fish.mPos.x - x;
        float dy = fish.mPos.y - y;
        float d2 = dx * dx + dy * dy;
        if (d2 < bestD2) {
            bestD2 = d2;
            best = i;
        }
    }
    return best;
}

bool FishPopulation::eatFish(int idx, GameRandom& rng) {
    if (!canBeEaten(idx)) {
        return false;
    }
    Fish& fish = mFish[idx];
    fish.mAlive = false;
    fish.mState = Fish::STATE_SWIM;
    // Recovery takes 70% to 130% of the species period.
    fish.mRecoveryMin = (0.7f + 0.6f * rng.frand()) * GetFishSpecies(fish.mSpecies).mRecoveryMin;
    fish.mRecoverySlowed = false;
    return true;
}

bool FishPopulation::netFish(int idx, CatchRecord& record, GameRandom& rng) {
    if (!canBeEaten(idx)) {
        return false;
    }
    const Fish& fish = mFish[idx];
    record.mSpecies = fish.mSpecies;
    record.mLengthCm = fish.mLengthCm;
    record.mWeightKg = fish.mWeightKg;
    // The record is filled before eatFish marks the fish dead.
    return eatFish(idx, rng);
}

void FishPopulation::releaseFish(int idx, GameRandom& rng) {
    if (idx < 0 || idx >= static_cast<int>(mFish.size())) {
        return;
    }
    Fish& fish = mFish[idx];
    fish.mAlive = true;
    fish.mState = Fish::STATE_SWIM;
    // The 40 s cooldown survives startFlee, which only raises the cooldown.
    fish.mCooldownMs = 40000.0f;
    startFlee(idx, {fish.mPos.x + 10.0f * fish.mFacing, fish.mPos.y - 10.0f}, 3000.0f, rng);
}

// Exports positions, sizes, facing and recovery per fish and centre, direction and depth per
// school, in list order.
void FishPopulation::getState(std::vector<FishSave>& fishSaves, std::vector<SchoolSave>& schoolSaves) const {
    fishSaves.clear();
    schoolSaves.clear();
    fishSaves.reserve(mFish.size());
    schoolSaves.reserve(mSchools.size());
    for (const Fish& fish : mFish) {
        FishSave s;
        s.mX = fish.mPos.x;
        s.mY = fish.mPos.y;
        s.mLengthCm = fish.mLengthCm;
        s.mWeightKg = fish.mWeightKg;
        s.mFacing = fish.mFacing;
        s.mRecoveryMin = fish.mRecoveryMin;
        s.mAlive = fish.mAlive;
        s.mRecoverySlowed = fish.mRecoverySlowed;
        fishSaves.push_back(s);
    }
    for (const FishSchool& school : mSchools) {
        SchoolSave s;
        s.mX = school.mCenter.x;
        s.mY = school.mCenter.y;
        s.mDir = school.mDir;
        s.mTargetDepthPx = school.mTargetDepthPx;
        schoolSaves.push_back(s);
    }
}

bool FishPopulation::setState(const std::vector<FishSave>& fishSaves,
                              const std::vector<SchoolSave>& schoolSaves) {
    // A count mismatch returns false and changes nothing.
    if (fishSaves.size() != mFish.size() || schoolSaves.size() != mSchools.size()) {
        return false;
    }
    for (size_t i = 0; i < mSchools.size(); ++i) {
        const SchoolSave& s = schoolSaves[i];
        FishSchool& school = mSchools[i];
        // A record with broken numbers keeps the generated values.
        if (!Finite(s.mX) || !Finite(s.mY) || !Finite(s.mDir) || !Finite(s.mTargetDepthPx)) {
            continue;
        }
        school.mCenter = {s.mX, s.mY};
        school.mDir = s.mDir < 0.0f ? -1.0f : 1.0f;
        school.mTargetDepthPx = s.mTargetDepthPx;
    }
    for (size_t i = 0; i < mFish.size(); ++i) {
        const FishSave& s = fishSaves[i];
        Fish& fish = mFish[i];
        if (!Finite(s.mX) || !Finite(s.mY) || !Finite(s.mLengthCm) || !Finite(s.mWeightKg) ||
            !Finite(s.mFacing) || !Finite(s.mRecoveryMin)) {
            continue;
        }
        fish.mPos = {s.mX, s.mY};
        fish.mLengthCm = s.mLengthCm;
        fish.mWeightKg = s.mWeightKg;
        fish.mFacing = s.mFacing < 0.0f ? -1.0f : 1.0f;
        fish.mTurnPos = fish.mFacing;
        fish.mRecoveryMin = s.mRecoveryMin;
        fish.mAlive = s.mAlive;
        fish.mRecoverySlowed = s.mRecoverySlowed;
        // Restored fish start at rest and swimming, with a zero target timer so a solitary fish
        // picks a new wander target on its next update.
        fish.mVel = {0.0f, 0.0f};
        fish.mState = Fish::STATE_SWIM;
        fish.mTarget = fish.mPos;
        fish.mTargetMs = 0.0f;
        fish.mResting = false;
    }
    return true;
}
